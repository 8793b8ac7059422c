/*
 * Measures this process (monotonic and CPU time, minor faults, resident memory from
 * /proc/self/status) and runs child programs with posix_spawn, gathering their exit status, rusage
 * and optionally their standard output. ResetPeak followed later by ReadMem gives the peak for the
 * stretch in between.
 */
#include "procstat.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace bench {

double Now() {
  using Clock = std::chrono::steady_clock;
  // The epoch of steady_clock is arbitrary, so only differences of two readings mean anything.
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double CpuNow() {
  struct rusage ru {};
  ::getrusage(RUSAGE_SELF, &ru);
  // Microseconds are summed before dividing, so a carry comes out right: 600000 + 700000 gives 1.3
  // seconds.
  return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

long PageFaultsNow() {
  struct rusage ru {};
  ::getrusage(RUSAGE_SELF, &ru);
  return ru.ru_minflt;
}

MemStatus ReadMem() {
  MemStatus m;
  FILE* f = std::fopen("/proc/self/status", "r");
  // Without /proc both figures stay -1, as do fields absent from the file.
  if (!f) return m;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    long v = 0;
    if (std::sscanf(line, "VmHWM: %ld", &v) == 1) m.hwmKb = v;
    if (std::sscanf(line, "VmRSS: %ld", &v) == 1) m.rssKb = v;
  }
  std::fclose(f);
  return m;
}

bool ResetPeak() {
  const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Success needs the single byte to be accepted; a refusal leaves the peak unchanged.
  const bool ok = ::write(fd, "5", 1) == 1;
  ::close(fd);
  return ok;
}

double PageFaultMicros() {
  const size_t bytes = size_t(16) << 20;
  const long faults0 = PageFaultsNow();
  // The clock starts before mmap, so the mapping cost is part of the time.
  const double t0 = Now();
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return -1;
  // Volatile keeps the page touches from being optimized away.
  volatile char* c = static_cast<char*>(p);
  for (size_t i = 0; i < bytes; i += 4096) c[i] = 1;
  const double dt = Now() - t0;
  const long faults = PageFaultsNow() - faults0;
  ::munmap(p, bytes);
  // Divides by the faults the kernel counted, not by the 4096 touches: 4096 faults in 8 ms give
  // about 1.95 µs.
  return faults > 0 ? dt * 1e6 / double(faults) : -1;
}

std::string SelfPath() {
  char buf[4096];
  // readlink adds no terminator, so one byte is kept for it; longer paths are cut short.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return buf;
}

// Note on maxRssKb: Linux carries the spawning process's resident peak into
// the child's rusage at exec, so for a child smaller than this process the
// figure is this process's peak. Children that matter report their own
// VmHWM instead; the figure is kept for programs we cannot instrument.
ProcResult RunProcess(const std::vector<std::string>& argv, bool captureOutput) {
  ProcResult r;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int pipefd[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (captureOutput) {
    if (::pipe2(pipefd, O_CLOEXEC) != 0) return r;
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }

  const double t0 = Now();
  pid_t pid = 0;
  // The path is taken as given, with no PATH search.
  const int rc = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read below never sees end of file.
  if (captureOutput) ::close(pipefd[1]);
  if (rc != 0) {
    if (captureOutput) ::close(pipefd[0]);
    std::fprintf(stderr, "hookwright_bench: cannot start %s: %s\n", args[0], std::strerror(rc));
    return r;
  }
  r.started = true;
  if (captureOutput) {
    char buf[8192];
    for (;;) {
      const ssize_t n = ::read(pipefd[0], buf, sizeof buf);
      if (n > 0) {
        r.out.append(buf, n);
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    ::close(pipefd[0]);
  }
  int status = 0;
  struct rusage ru {};
  // Retries interrupted waits; the rusage filled in covers this child only.
  while (::wait4(pid, &status, 0, &ru) < 0 && errno == EINTR) {
  }
  r.wallSec = Now() - t0;
  r.maxRssKb = ru.ru_maxrss;
  r.pageFaults = ru.ru_minflt;
  r.cpuSec = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  // A signalled child leaves exitCode at -1.
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  return r;
}

}  // namespace bench
