// The lock that keeps two runs off one project: a lock file held with the
// system's own file lock (flock on Unix, LockFileEx on Windows). The system
// lets go of it when its holder ends in whatever way, killed or cut off by
// a power failure included, so a lock file that nobody holds is one a run
// left behind, whatever it holds (nothing, a process that has ended): the
// next run takes it over. The file names its holder for the message of a
// run that finds it held, in the lines QLockFile writes, which older
// versions of Hookwright took their lock with; they take flock on the file
// too, so either version keeps the other out.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>

#include "core/winfiles.h"
#endif

#include "core/filesystem.h"
#include "core/systemreason.h"

namespace hw {
namespace {

// Attempts at the lock when others take and release it at the same moment:
// each lost race means another run took it meanwhile, so a few are plenty.
constexpr int kAttempts = 32;

QString ProgramName() {
#if defined(Q_OS_LINUX)
  const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  if (!exe.isEmpty()) return QFileInfo(exe).fileName();
#endif
  return QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
}

// Who holds the lock, in QLockFile's lines: process id, program, computer,
// the machine's and the boot's ids.
QByteArray HolderLines() {
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + ProgramName().toUtf8() + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
         QSysInfo::bootUniqueId() + '\n';
}

struct Holder {
  qint64 pid = 0;
  QString host;
};

// The holder a lock file names; false when it names none (empty, cut off,
// anything else).
bool ReadHolder(const QString& path, Holder* holder) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = file.read(4096).split('\n');
  if (lines.size() < 3) return false;
  bool ok = false;
  holder->pid = lines[0].toLongLong(&ok);
  holder->host = QString::fromUtf8(lines[2]);
  return ok && holder->pid > 0;
}

QString HolderText(const QString& path) {
  Holder h;
  if (!ReadHolder(path, &h)) return QStringLiteral("another process");
  return QStringLiteral("process %1 on %2").arg(h.pid).arg(h.host.isEmpty() ? QStringLiteral("this computer") : h.host);
}

std::unique_ptr<FolderLock> Fail(LockStatus* status, QString* err, LockStatus what, const QString& reason) {
  *status = what;
  if (err) *err = reason;
  return nullptr;
}

#if defined(Q_OS_UNIX)

// Whether fd is still the file the path names: a holder that lets go
// removes the name first, so an open file that lost its name (or whose name
// went to a new file) is nobody's lock any more.
bool StillNamed(int fd, const QByteArray& path) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// Whether a lock file that nobody holds names a process that still runs on
// this computer: QLockFile lets go of its lock before it removes the file,
// so that is most often an older version just ending its run.
bool NamesLiveProcess(const QString& path) {
  Holder h;
  if (!ReadHolder(path, &h) || (!h.host.isEmpty() && h.host != QSysInfo::machineHostName())) return false;
  if (h.pid == QCoreApplication::applicationPid()) return false;
  return ::kill(pid_t(h.pid), 0) == 0 || errno == EPERM;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

int TryFlock(int fd) {
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  return r;
}

class UnixFolderLock : public FolderLock {
 public:
  UnixFolderLock(QByteArray path, int fd, bool tookOver) : path_(std::move(path)), fd_(fd), tookOver_(tookOver) {}
  ~UnixFolderLock() override {
    // The name goes while the lock is still held, so nobody can take the
    // file that is about to be let go of.
    if (StillNamed(fd_, path_)) ::unlink(path_.constData());
    ::close(fd_);
  }
  bool tookOver() const override { return tookOver_; }

 private:
  QByteArray path_;
  int fd_;
  bool tookOver_;
};

std::unique_ptr<FolderLock> TakeLock(const QString& lockPath, LockStatus* status, QString* err) {
  const QByteArray path = QFile::encodeName(lockPath);
  bool tookOver = false;
  int liveWaits = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (TryFlock(fd) != 0) {
        const int code = errno;
        // Another run took the fresh file for one left behind and removes it.
        if (code != EWOULDBLOCK && StillNamed(fd, path)) ::unlink(path.constData());
        ::close(fd);
        if (code == EWOULDBLOCK) continue;
        return Fail(status, err, LockStatus::Failed, SystemReason(code));
      }
      if (!StillNamed(fd, path)) {
        ::close(fd);
        continue;
      }
      if (!WriteAll(fd, HolderLines())) {
        const int code = errno ? errno : ENOSPC;
        ::unlink(path.constData());
        ::close(fd);
        return Fail(status, err, LockStatus::Failed, SystemReason(code));
      }
      // The holder's lines need not reach the disk: after a power cut the
      // lock is nobody's, whatever the file holds.
      *status = LockStatus::Locked;
      return std::make_unique<UnixFolderLock>(path, fd, tookOver);
    }
    if (errno != EEXIST) return Fail(status, err, LockStatus::Failed, SystemReason(errno));

    // A lock file is there: held, or left behind.
    const int old = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (old < 0) {
      if (errno == ENOENT) continue;  // let go of meanwhile
      return Fail(status, err, LockStatus::Failed, SystemReason(errno));
    }
    if (TryFlock(old) != 0) {
      const int code = errno;
      ::close(old);
      if (code == EWOULDBLOCK) return Fail(status, err, LockStatus::HeldByOther, HolderText(lockPath));
      return Fail(status, err, LockStatus::Failed, SystemReason(code));
    }
    if (!StillNamed(old, path)) {
      ::close(old);
      continue;
    }
    if (NamesLiveProcess(lockPath) && liveWaits < 10) {
      ++liveWaits;
      ::close(old);
      QThread::msleep(10);
      continue;
    }
    // Nobody holds it: its run ended without letting go. It is removed
    // while held, so that no other run takes it meanwhile, and the next
    // attempt makes a fresh one.
    if (::unlink(path.constData()) != 0) {
      const int code = errno;
      ::close(old);
      return Fail(status, err, LockStatus::Failed, SystemReason(code));
    }
    ::close(old);
    tookOver = true;
  }
  return Fail(status, err, LockStatus::HeldByOther, HolderText(lockPath));
}

#elif defined(Q_OS_WIN)

const wchar_t* Native(const QString& native) { return reinterpret_cast<const wchar_t*>(native.utf16()); }

// The lock covers one byte far beyond the holder's lines, so that a run
// that finds it held can still read them.
OVERLAPPED LockedRange() {
  OVERLAPPED range{};
  range.Offset = 0;
  range.OffsetHigh = 1;
  return range;
}

class WindowsFolderLock : public FolderLock {
 public:
  WindowsFolderLock(QString path, HANDLE handle, bool tookOver)
      : path_(std::move(path)), handle_(handle), tookOver_(tookOver) {}
  ~WindowsFolderLock() override {
    OVERLAPPED range = LockedRange();
    UnlockFileEx(handle_, 0, 1, 0, &range);
    CloseHandle(handle_);
    // Fails, leaving the file, when another run has opened it meanwhile
    // (nobody shares deleting it): that run holds it now.
    DeleteFileW(Native(path_));
  }
  bool tookOver() const override { return tookOver_; }

 private:
  QString path_;
  HANDLE handle_;
  bool tookOver_;
};

std::unique_ptr<FolderLock> TakeLock(const QString& lockPath, LockStatus* status, QString* err) {
  const QString native = QDir::toNativeSeparators(lockPath);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Without FILE_SHARE_DELETE: nobody removes the file while it is open,
    // neither another run nor an older version taking it for stale.
    const HANDLE handle = CreateFileW(Native(native), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      // An older version's lock shares no writing; a file being deleted
      // cannot be opened for a moment.
      if (code == ERROR_SHARING_VIOLATION) return Fail(status, err, LockStatus::HeldByOther, HolderText(lockPath));
      if (code == ERROR_ACCESS_DENIED && attempt + 1 < kAttempts && QFileInfo::exists(lockPath)) {
        Sleep(10);
        continue;
      }
      return Fail(status, err, LockStatus::Failed, win::ErrorReason(code));
    }
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    OVERLAPPED range = LockedRange();
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
      const DWORD code = GetLastError();
      CloseHandle(handle);
      if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING)
        return Fail(status, err, LockStatus::HeldByOther, HolderText(lockPath));
      return Fail(status, err, LockStatus::Failed, win::ErrorReason(code));
    }
    // Held now; a file that was there held nothing, whatever it says.
    const QByteArray lines = HolderLines();
    DWORD written = 0;
    const bool ok = SetFilePointer(handle, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
                    SetEndOfFile(handle) && WriteFile(handle, lines.constData(), DWORD(lines.size()), &written, nullptr) &&
                    written == DWORD(lines.size());
    if (!ok) {
      const DWORD code = GetLastError();
      UnlockFileEx(handle, 0, 1, 0, &range);
      CloseHandle(handle);
      DeleteFileW(Native(native));
      return Fail(status, err, LockStatus::Failed, win::ErrorReason(code));
    }
    *status = LockStatus::Locked;
    return std::make_unique<WindowsFolderLock>(native, handle, existed);
  }
  return Fail(status, err, LockStatus::HeldByOther, HolderText(lockPath));
}

#endif

}  // namespace

std::unique_ptr<FolderLock> RealFileSystem::Lock(const QString& path, LockStatus* status, QString* err) {
  return TakeLock(path, status, err);
}

}  // namespace hw
