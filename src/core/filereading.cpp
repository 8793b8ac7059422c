// Reading files: only regular ones, never waiting on a pipe or a device,
// within the size limit; and comparing a file with the bytes a run plans
// for it without copying it when the two agree.

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/filesystem.h"
#include "core/systemreason.h"

namespace hw {
namespace {

#if defined(Q_OS_UNIX)
// Why something that is not a regular file cannot be read as one.
QString KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return SystemReason(EISDIR);
  if (S_ISFIFO(mode)) return QStringLiteral("Is a named pipe");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("Is a device");
  if (S_ISSOCK(mode)) return QStringLiteral("Is a socket");
  return QStringLiteral("Not a regular file");
}
#endif

ReadStatus Unreadable(QString* err, const QString& reason) {
  if (err) *err = reason;
  return ReadStatus::Unreadable;
}

#if defined(Q_OS_UNIX)
struct Closer {
  int fd;
  ~Closer() { ::close(fd); }
};

// Opens a regular file for reading. The kind is looked at before opening
// (opening a device can have effects of its own) and again on the open
// file, which may have been swapped in between; the open never waits for a
// writer of a named pipe.
ReadStatus OpenRegular(const QString& path, int* fd, struct stat* st, QString* err) {
  const QByteArray name = QFile::encodeName(path);
  if (::stat(name.constData(), st) != 0) {
    if (errno == ENOENT) {
      if (err) *err = SystemReason(ENOENT);
      return ReadStatus::Missing;
    }
    return Unreadable(err, SystemReason(errno));
  }
  if (!S_ISREG(st->st_mode)) return Unreadable(err, KindReason(st->st_mode));
  *fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (*fd < 0) return Unreadable(err, SystemReason(errno));
  QString reason;
  if (::fstat(*fd, st) != 0) reason = SystemReason(errno);
  else if (!S_ISREG(st->st_mode)) reason = KindReason(st->st_mode);
  else if (st->st_size > RealFileSystem::kMaxFileSize) reason = SystemReason(EFBIG);
  if (reason.isEmpty()) return ReadStatus::Ok;
  ::close(*fd);
  return Unreadable(err, reason);
}

// Reads the rest of the open file into data after its first used bytes.
// The file may grow while it is read: the limit holds for what is read.
ReadStatus ReadRest(int fd, QByteArray& data, qsizetype used, QString* err) {
  for (;;) {
    if (used == data.size()) {
      if (data.size() > RealFileSystem::kMaxFileSize) return Unreadable(err, SystemReason(EFBIG));
      data.resize(std::min<qsizetype>(std::max<qsizetype>(2 * data.size(), 4096), RealFileSystem::kMaxFileSize + 1));
    }
    const ssize_t n = ::read(fd, data.data() + used, size_t(data.size() - used));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Unreadable(err, SystemReason(errno));
    }
    if (n == 0) break;
    used += n;
  }
  if (used > RealFileSystem::kMaxFileSize) return Unreadable(err, SystemReason(EFBIG));
  data.truncate(used);
  return ReadStatus::Ok;
}
#endif

}  // namespace

ReadStatus RealFileSystem::Read(const QString& path, QByteArray* contents, QString* err) {
#if defined(Q_OS_UNIX)
  int fd = -1;
  struct stat st;
  if (const ReadStatus s = OpenRegular(path, &fd, &st, err); s != ReadStatus::Ok) return s;
  const Closer closer{fd};
  // One byte more than its size lets the read that finds the end land in
  // the buffer instead of doubling it.
  QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
  if (const ReadStatus s = ReadRest(fd, data, 0, err); s != ReadStatus::Ok) return s;
  *contents = std::move(data);
  return ReadStatus::Ok;
#else
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) {
    if (err) *err = QStringLiteral("No such file or directory");
    return ReadStatus::Missing;
  }
  if (info.isDir()) return Unreadable(err, QStringLiteral("Is a directory"));
  if (!info.isFile()) return Unreadable(err, QStringLiteral("Not a regular file"));
  if (info.size() > kMaxFileSize) return Unreadable(err, QStringLiteral("File too large"));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    // Worded as the system's other reasons are, without the full stop.
    QString reason = f.errorString();
    if (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
    return Unreadable(err, reason);
  }
  QByteArray data = f.read(kMaxFileSize + 1);
  if (f.error() != QFileDevice::NoError) return Unreadable(err, f.errorString());
  if (data.size() > kMaxFileSize) return Unreadable(err, QStringLiteral("File too large"));
  *contents = std::move(data);
  return ReadStatus::Ok;
#endif
}

ReadStatus RealFileSystem::ReadIfChanged(const QString& path, const QByteArray& expected, QByteArray* contents,
                                         bool* same, QString* err) {
#if defined(Q_OS_UNIX)
  int fd = -1;
  struct stat st;
  if (const ReadStatus s = OpenRegular(path, &fd, &st, err); s != ReadStatus::Ok) return s;
  const Closer closer{fd};
  QByteArray data;
  qsizetype used = 0;
  if (qsizetype(st.st_size) == expected.size()) {
    // Compared a block at a time while the two agree; from the first
    // difference on, the file is read as it is.
    char block[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, block, sizeof block);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Unreadable(err, SystemReason(errno));
      }
      if (n == 0 && used == expected.size()) {
        *same = true;
        contents->clear();
        return ReadStatus::Ok;
      }
      if (n == 0 || used + n > expected.size() ||
          std::memcmp(block, expected.constData() + used, size_t(n)) != 0) {
        data.reserve(std::max<qsizetype>(expected.size(), used + n) + 1);
        data.append(expected.constData(), used).append(block, n);
        used += n;
        break;
      }
      used += n;
    }
    data.resize(used + 1);  // room for the read that finds the end
  } else {
    data.resize(qsizetype(st.st_size) + 1);
  }
  if (const ReadStatus s = ReadRest(fd, data, used, err); s != ReadStatus::Ok) return s;
  *same = false;
  *contents = std::move(data);
  return ReadStatus::Ok;
#else
  return FileSystem::ReadIfChanged(path, expected, contents, same, err);
#endif
}

ReadStatus FileSystem::ReadIfChanged(const QString& path, const QByteArray& expected, QByteArray* contents,
                                     bool* same, QString* err) {
  QByteArray bytes;
  const ReadStatus status = Read(path, &bytes, err);
  if (status != ReadStatus::Ok) return status;
  *same = bytes == expected;
  *contents = *same ? QByteArray() : std::move(bytes);
  return status;
}

}  // namespace hw
