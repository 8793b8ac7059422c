#include "core/filesystem.h"
#include "core/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QRandomGenerator>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>

#include "core/winfiles.h"
#endif

namespace hw {

QString SystemReason(int code) {
#ifdef Q_OS_WIN
  return QString::fromStdString(std::generic_category().message(code));
#else
  return qt_error_string(code);
#endif
}

namespace {

// A path for the C++ library: in the file name encoding of the system, on
// Windows in UTF-16, so that any name reaches the system as it is.
std::filesystem::path StdPath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}


// Why an existing file is marked read-only, or an empty text when it is
// not: on POSIX systems no write permission for its owner, which holds for
// root too (who may write any file, but a file its owner made read-only is
// not to be replaced behind their back); on Windows the read-only
// attribute (which QFileInfo::isWritable reports).
QString ReadOnlyReason(const QString& path) {
#ifdef Q_OS_UNIX
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
    return SystemReason(EACCES);
#else
  Q_UNUSED(path);
#endif
  return QString();
}

// Why target may not be replaced, or an empty text when it may.
QString ReplaceRefusal(const QString& target) {
  const QFileInfo info(target);
  if (info.isDir()) return SystemReason(EISDIR);
  if (!info.exists()) return QString();
#ifdef Q_OS_UNIX
  if (::access(QFile::encodeName(target).constData(), W_OK) != 0) return SystemReason(errno);
  if (const QString readOnly = ReadOnlyReason(target); !readOnly.isEmpty()) return readOnly;
#else
  if (!info.isWritable()) return SystemReason(EACCES);
  if (const QString held = win::HeldOpenReason(target); !held.isEmpty()) return held;
#endif
  return QString();
}

// A name in the folder of target that no file has yet.
QString TempNameBeside(const QString& target, const QString& tag = QString()) {
  const QString dir = QFileInfo(target).path();
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const QString lead = dir + QLatin1Char('/') + QLatin1String(kTempPrefix) + (tag.isEmpty() ? QString() : tag + QLatin1Char('-'));
  QString name;
  do {
    QString suffix;
    for (int i = 0; i < 8; ++i) suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(36)]);
    name = lead + suffix + QLatin1String(kTempSuffix);
  } while (QFileInfo::exists(name));
  return name;
}

class RealTempFile : public TempFile {
 public:
  explicit RealTempFile(const QString& path) : file_(path) {}
  bool Open(QFileDevice::Permissions permissions, bool keepPermissions, QString* err) {
    // Unbuffered: every write reaches the system at once and reports its
    // own failure, instead of a buffer failing unnoticed at close.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return Fail(err);
    if (keepPermissions && !file_.setPermissions(permissions)) return Fail(err);
    return true;
  }
  QString path() const override { return file_.fileName(); }
  bool Write(const QByteArray& bytes, QString* err) override {
    if (file_.write(bytes) != bytes.size()) return Fail(err);
    return true;
  }
  bool Flush(QString* err) override {
#if defined(Q_OS_UNIX)
    if (::fsync(file_.handle()) != 0) {
      if (err) *err = SystemReason(errno);
      return false;
    }
#elif defined(Q_OS_WIN)
    if (::_commit(file_.handle()) != 0) {
      if (err) *err = SystemReason(errno);
      return false;
    }
#endif
    return true;
  }
  bool Close(QString* err) override {
    file_.close();
    if (file_.error() != QFileDevice::NoError) return Fail(err);
    return true;
  }

 private:
  bool Fail(QString* err) {
    if (err) *err = file_.errorString();
    return false;
  }
  QFile file_;
};

}  // namespace

bool RealFileSystem::WriteFile(const QString& path, const QByteArray& contents, QString* err) {
  std::unique_ptr<TempFile> temp = CreateTemp(path, QString(), err);
  if (!temp) return false;
  const QString tempPath = temp->path();
  const bool written = temp->Write(contents, err) && temp->Flush(err) && temp->Close(err);
  temp.reset();
  if (written && Rename(tempPath, path, err)) return true;
  Remove(tempPath, nullptr);
  return false;
}

std::unique_ptr<TempFile> RealFileSystem::CreateTemp(const QString& target, const QString& tag, QString* err) {
  const QString refusal = ReplaceRefusal(target);
  if (!refusal.isEmpty()) {
    if (err) *err = refusal;
    return nullptr;
  }
  const QFileInfo info(target);
  auto temp = std::make_unique<RealTempFile>(TempNameBeside(target, tag));
  if (!temp->Open(info.permissions(), info.exists(), err)) {
    const QString path = temp->path();
    temp.reset();
    if (QFileInfo::exists(path)) QFile::remove(path);
    return nullptr;
  }
  return temp;
}

bool RealFileSystem::CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) {
  QString refusal = ReplaceRefusal(target);
  if (refusal.isEmpty() && QFileInfo(from).size() > kMaxFileSize) refusal = SystemReason(EFBIG);
  if (!refusal.isEmpty()) {
    if (err) *err = refusal;
    return false;
  }
  // The kernel copies the bytes; the copy is forced to disk like every
  // other staged file, since a commit cut short completes with it.
  namespace fs = std::filesystem;
  const QString temp = TempNameBeside(target);
  const fs::path tempName = StdPath(temp);
  std::error_code ec;
  fs::copy_file(StdPath(from), tempName, ec);
  // The copy is the run's own file, which the next run replaces: it never
  // takes over a read-only mark of the file copied.
  if (!ec) fs::permissions(tempName, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  if (!ec) {
#if defined(Q_OS_UNIX)
    const int fd = ::open(tempName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) ec = std::error_code(errno, std::generic_category());
    if (fd >= 0) ::close(fd);
#endif
  }
  if (ec) {
    if (err) *err = QString::fromStdString(ec.message());
    fs::remove(tempName, ec);
    return false;
  }
  *tempPath = temp;
  return true;
}

bool RealFileSystem::LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) {
#if defined(Q_OS_UNIX)
  const QByteArray from = QFile::encodeName(target);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const QString temp = TempNameBeside(target, tag);
    if (::link(from.constData(), QFile::encodeName(temp).constData()) == 0) {
      *tempPath = temp;
      return true;
    }
    if (errno != EEXIST) break;  // a name taken since it was chosen: try another
  }
  if (err) *err = SystemReason(errno);
  return false;
#elif defined(Q_OS_WIN)
  const QString temp = TempNameBeside(target, tag);
  if (!win::HardLink(target, temp, err)) return false;
  *tempPath = temp;
  return true;
#else
  Q_UNUSED(target);
  Q_UNUSED(tag);
  Q_UNUSED(tempPath);
  if (err) *err = SystemReason(ENOSYS);
  return false;
#endif
}

bool RealFileSystem::Rename(const QString& from, const QString& to, QString* err) {
#ifdef Q_OS_WIN
  return win::Rename(from, to, err);
#else
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::rename(StdPath(from), StdPath(to), ec);
  if (ec) {
    if (err) *err = QString::fromStdString(ec.message());
    return false;
  }
  return true;
#endif
}

bool RealFileSystem::Remove(const QString& path, QString* err) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const bool removed = fs::remove(StdPath(path), ec);
  if (!removed) {
    if (err) *err = ec ? QString::fromStdString(ec.message()) : SystemReason(ENOENT);
    return false;
  }
  return true;
}

bool RealFileSystem::SyncFolder(const QString& dir, QString* err) {
#if defined(Q_OS_UNIX)
  const int fd = ::open(QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    if (err) *err = SystemReason(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
#else
  // Renames are durable once they return on Windows' file systems.
  Q_UNUSED(dir);
  Q_UNUSED(err);
#endif
  return true;
}

bool RealFileSystem::CreateIfMissing(const QString& path, QString* err) {
  if (QFileInfo(path).isFile()) return true;
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) {
    if (err) *err = f.errorString();
    return false;
  }
  return true;
}

bool RealFileSystem::IsFile(const QString& path) { return QFileInfo(path).isFile(); }

bool RealFileSystem::IsDir(const QString& path) { return QFileInfo(path).isDir(); }

FileStamp RealFileSystem::Stamp(const QString& path) {
  FileStamp stamp;
#if defined(Q_OS_UNIX)
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.size = st.st_size;
  stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.id = quint64(st.st_ino) ^ (quint64(st.st_dev) << 40);
#else
  const QFileInfo info(path);
  if (!info.exists()) return stamp;
  stamp.exists = true;
  stamp.size = info.size();
  stamp.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
  return stamp;
}

QString RealFileSystem::LinkTarget(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() ? info.symLinkTarget() : QString();
}

bool RealFileSystem::MakeOwnerOnlyDir(const QString& path) {
  return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {

// Why no file can be made or renamed in dir; empty when it can.
QString FolderRefusal(const QString& dir) {
#ifdef Q_OS_UNIX
  if (::access(QFile::encodeName(dir).constData(), W_OK | X_OK) != 0) return SystemReason(errno);
#else
  if (!QFileInfo(dir).isWritable()) return SystemReason(EACCES);
#endif
  return QString();
}

}  // namespace

bool RealFileSystem::CanWrite(const QString& path, QString* err) {
  QString reason;
  const QFileInfo info(path);
  if (info.exists() || info.isSymLink()) {
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0) reason = SystemReason(errno);
    else reason = ReadOnlyReason(path);
#else
    if (!info.isWritable()) reason = SystemReason(EACCES);
    if (reason.isEmpty() && info.isFile()) reason = win::HeldOpenReason(path);
#endif
    // A folder is written into; a file is replaced from its folder.
    if (reason.isEmpty()) reason = FolderRefusal(info.isDir() ? path : info.absolutePath());
  } else {
    // The nearest folder that exists gets the new file or folder.
    QString dir = info.absolutePath();
    while (!QFileInfo(dir).exists() && QFileInfo(dir).absolutePath() != dir) dir = QFileInfo(dir).absolutePath();
    if (!QFileInfo(dir).isDir()) reason = SystemReason(ENOTDIR);
    else reason = FolderRefusal(dir);
  }
  if (!reason.isEmpty() && err) *err = reason;
  return reason.isEmpty();
}

bool RealFileSystem::ListFiles(const QString& dir, QStringList* names) {
  // Regular files and links to them: a link that points nowhere, a named
  // pipe or a device holds nothing to copy.
#if defined(Q_OS_UNIX)
  // Read with the system's own calls, which say when a listing fails; a
  // folder that cannot be opened or read to its end is not an empty one.
  const QByteArray path = QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir);
  DIR* d = ::opendir(path.constData());
  if (!d) return false;
  QStringList found;
  bool ok = true;
  for (;;) {
    errno = 0;
    const struct dirent* e = ::readdir(d);
    if (!e) {
      ok = errno == 0;
      break;
    }
    const char* name = e->d_name;
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
    if (e->d_type != DT_REG) {
      if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
      struct stat st;
      if (::fstatat(::dirfd(d), name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    }
    found.append(QFile::decodeName(name));
  }
  ::closedir(d);
  if (!ok) return false;
  found.sort();
  *names = std::move(found);
  return true;
#else
  QDir d(dir);
  if (!d.exists() || !d.isReadable()) return false;
  *names = d.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  return true;
#endif
}

}  // namespace hw
