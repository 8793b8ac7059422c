/*
 * Runs measured programs from a helper process forked early and talks to it over two pipes. The
 * parent writes a request as a 32-bit argument count followed by each argument's 32-bit length and
 * bytes. The helper runs the request with RunProcess and writes back one fixed-size Reply. The
 * helper exits when the request pipe reaches end of file, which the destructor causes by closing
 * its ends before waiting for the child.
 */
#include "launcher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace bench {
namespace {

// What a run reports back through the pipe.
struct Reply {
  int started, exitCode, signal;
  double wallSec, cpuSec;
  long pageFaults, maxRssKb;
};

bool WriteAll(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    // Interrupted calls are retried; any other negative result, or zero, ends the transfer as a
    // failure.
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= size_t(w);
  }
  return true;
}

bool ReadAll(int fd, void* data, size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    const ssize_t r = ::read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    // A result of 0 means end of file: the other end closed before n bytes arrived.
    if (r <= 0) return false;
    p += r;
    n -= size_t(r);
  }
  return true;
}

// The launcher process: reads an argument list, runs it, answers; ends when
// the benchmark closes the pipe.
[[noreturn]] void Serve(int requests, int replies) {
  for (;;) {
    std::uint32_t count = 0;
    // End of file at a request boundary is the normal shutdown, hence exit status 0; a break in
    // the middle of a request exits 1.
    if (!ReadAll(requests, &count, sizeof count)) ::_exit(0);
    std::vector<std::string> argv(count);
    for (std::string& a : argv) {
      std::uint32_t size = 0;
      if (!ReadAll(requests, &size, sizeof size)) ::_exit(1);
      a.resize(size);
      if (size > 0 && !ReadAll(requests, a.data(), size)) ::_exit(1);
    }
    const ProcResult r = RunProcess(argv, false);
    // The Reply goes over the pipe as raw bytes; both ends come from one fork of the same program,
    // so they share the struct's layout.
    const Reply reply{r.started ? 1 : 0, r.exitCode, r.signal, r.wallSec, r.cpuSec, r.pageFaults, r.maxRssKb};
    if (!WriteAll(replies, &reply, sizeof reply)) ::_exit(1);
  }
}

}  // namespace

Launcher::Launcher() {
  int toLauncher[2], fromLauncher[2];
  // O_CLOEXEC keeps these pipe ends from being inherited by the programs that the launcher execs.
  if (::pipe2(toLauncher, O_CLOEXEC) != 0) return;
  if (::pipe2(fromLauncher, O_CLOEXEC) != 0) {
    ::close(toLauncher[0]);
    ::close(toLauncher[1]);
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(toLauncher[1]);
    ::close(fromLauncher[0]);
    // Serve never returns, so the child never reaches the parent's code below.
    Serve(toLauncher[0], fromLauncher[1]);
  }
  ::close(toLauncher[0]);
  ::close(fromLauncher[1]);
  if (pid < 0) {
    ::close(toLauncher[1]);
    ::close(fromLauncher[0]);
    return;
  }
  pid_ = pid;
  request_ = toLauncher[1];
  reply_ = fromLauncher[0];
}

Launcher::~Launcher() {
  if (pid_ <= 0) return;
  ::close(request_);
  ::close(reply_);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

ProcResult Launcher::Run(const std::vector<std::string>& argv) {
  // Without a launcher process, Run spawns the program from this process instead.
  if (pid_ <= 0) return RunProcess(argv, false);
  ProcResult r;
  const std::uint32_t count = std::uint32_t(argv.size());
  bool ok = WriteAll(request_, &count, sizeof count);
  for (const std::string& a : argv) {
    const std::uint32_t size = std::uint32_t(a.size());
    ok = ok && WriteAll(request_, &size, sizeof size) && WriteAll(request_, a.data(), a.size());
  }
  Reply reply{};
  // Any pipe failure returns a default-constructed ProcResult.
  if (!ok || !ReadAll(reply_, &reply, sizeof reply)) return r;
  r.started = reply.started != 0;
  r.exitCode = reply.exitCode;
  r.signal = reply.signal;
  r.wallSec = reply.wallSec;
  r.cpuSec = reply.cpuSec;
  r.pageFaults = reply.pageFaults;
  r.maxRssKb = reply.maxRssKb;
  return r;
}

}  // namespace bench
