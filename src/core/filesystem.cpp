#include "core/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>

namespace hw {

bool RealFileSystem::ReadFile(const QString& path, QByteArray* contents, QString* err) {
  QFile f(path);
  if (QFileInfo(path).isDir()) {
    if (err) *err = QStringLiteral("is a folder");
    return false;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    if (err) *err = f.errorString();
    return false;
  }
  if (f.size() > kMaxFileSize) {
    if (err) *err = QStringLiteral("file too large");
    return false;
  }
  QByteArray data = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    if (err) *err = f.errorString();
    return false;
  }
  *contents = std::move(data);
  return true;
}

bool RealFileSystem::WriteFile(const QString& path, const QByteArray& contents, QString* err) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    if (err) *err = f.errorString();
    return false;
  }
  if (f.write(contents) != contents.size()) {
    if (err) *err = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    if (err) *err = f.errorString();
    return false;
  }
  return true;
}

bool RealFileSystem::CopyFile(const QString& from, const QString& to, QString* err) {
  QByteArray bytes;
  if (!ReadFile(from, &bytes, err)) return false;
  // Write a temporary file beside the target, then rename it over the target
  // (an atomic replacement on the same file system).
  QTemporaryFile temp(to + QStringLiteral(".XXXXXX"));
  temp.setAutoRemove(true);
  if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
    if (err) *err = temp.errorString();
    return false;
  }
  temp.close();
  std::error_code ec;
  std::filesystem::rename(temp.fileName().toStdString(), to.toStdString(), ec);
  if (ec) {
    if (err) *err = QString::fromStdString(ec.message());
    return false;
  }
  temp.setAutoRemove(false);  // it is the target now
  QFile::setPermissions(to, QFile::permissions(from));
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

bool RealFileSystem::MakeOwnerOnlyDir(const QString& path) {
  return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool RealFileSystem::ListFiles(const QString& dir, QStringList* names) {
  QDir d(dir);
  if (!d.exists() || !d.isReadable()) return false;
  *names = d.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  return true;
}

}  // namespace hw
