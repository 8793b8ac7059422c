#include "core/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
  // Copy into a fresh file beside the target (the kernel copies the bytes),
  // then move it into place. The old copy is removed first: replacing a file
  // by rename or truncation makes some file systems flush it to disk at once,
  // which a backup copy does not need.
  namespace fs = std::filesystem;
  const fs::path source = from.toStdString(), target = to.toStdString();
  const fs::path part = target.string() + ".part";
  std::error_code ec;
  if (QFileInfo(from).size() > kMaxFileSize) ec = std::make_error_code(std::errc::file_too_large);
  if (!ec) fs::remove(part, ec);
  if (!ec) fs::copy_file(source, part, ec);
  if (!ec) fs::remove(target, ec);
  if (!ec) fs::rename(part, target, ec);
  if (ec) {
    if (err) *err = QString::fromStdString(ec.message());
    fs::remove(part, ec);
    return false;
  }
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
