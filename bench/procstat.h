#pragma once
// Clocks, memory figures of the running process and child processes for the
// benchmark (Linux).

#include <QByteArray>
#include <string>
#include <vector>

namespace bench {

// Seconds on a monotonic clock.
double Now();
// User plus system CPU seconds of this process so far.
double CpuNow();
// Minor page faults of this process so far (first touches of new memory).
long PageFaultsNow();

struct MemStatus {
  long hwmKb = -1;  // peak resident set since exec or the last ResetPeak()
  long rssKb = -1;  // current resident set
};
MemStatus ReadMem();

// Resets the peak resident set to the current one (/proc/self/clear_refs);
// false when the kernel does not allow it.
bool ResetPeak();

struct ProcResult {
  bool started = false;
  int exitCode = -1;   // -1 when killed by a signal
  int signal = 0;
  double wallSec = 0;  // from spawn to reaping
  double cpuSec = 0;   // user plus system CPU time of the child
  long pageFaults = 0; // minor page faults of the child
  long maxRssKb = 0;   // getrusage of the child (an upper bound: see .cpp)
  QByteArray out;      // its standard output, when captured
};

// Runs argv[0] with the arguments; standard output is captured or discarded,
// standard error is passed through.
ProcResult RunProcess(const std::vector<std::string>& argv, bool captureOutput);

// Microseconds per first touch of a fresh page of memory on this machine
// (virtual machines can be far slower here than bare hardware).
double PageFaultMicros();

// The path of the running executable.
std::string SelfPath();

}  // namespace bench
