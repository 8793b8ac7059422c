#pragma once
// Starts the measured programs from a small process of its own. Linux
// carries the resident peak of the process that spawns a program into that
// program's rusage, so a program spawned by the benchmark (tens of MiB by
// then) would report the benchmark's peak whenever its own is smaller: uic's
// figure came out 10 MiB too high that way. The launcher is forked when the
// benchmark starts, while it is small, and spawns every measured run.

#include <string>
#include <sys/types.h>
#include <vector>

#include "procstat.h"

namespace bench {

class Launcher {
 public:
  Launcher();  // forks the launcher; without one, Run spawns directly
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Runs argv with standard output discarded (standard error passed
  // through); the result carries no output.
  ProcResult Run(const std::vector<std::string>& argv);
  // Whether runs go through the launcher process.
  bool separate() const { return pid_ > 0; }

 private:
  int request_ = -1, reply_ = -1;
  pid_t pid_ = -1;
};

}  // namespace bench
