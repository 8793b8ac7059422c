#pragma once
// A file system that "dies" at a chosen operation, for the tests of runs
// cut short: the real disk until the k-th operation that changes it, then
// nothing reaches the disk any more.

#include <QString>
#include <QStringList>
#include <memory>

#include "core/filesystem.h"
#include "renameproject.h"

namespace hwtest {

// The real disk until the k-th operation that changes it; from there on
// nothing reaches the disk any more, as when the process was killed just
// before that operation. Every operation after that fails.
class CrashingFileSystem : public hw::FileSystem {
 public:
  int crashAt = 0;     // 0: never
  int failRenameAt = 0;  // the n-th rename fails (and is not done), without a crash
  int ops = 0;         // operations that change the disk, counted so far
  int renames = 0;
  QStringList log;     // "op path" of every counted operation

  bool crashed() const { return crashAt > 0 && ops >= crashAt; }

  hw::ReadStatus Read(const QString& path, QByteArray* contents, QString* err) override {
    return real_.Read(path, contents, err);
  }
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override {
    return Count("write", path, err) && real_.WriteFile(path, contents, err);
  }
  bool CreateIfMissing(const QString& path, QString* err) override {
    return Count("create", path, err) && real_.CreateIfMissing(path, err);
  }
  bool IsFile(const QString& path) override { return real_.IsFile(path); }
  bool IsDir(const QString& path) override { return real_.IsDir(path); }
  hw::FileStamp Stamp(const QString& path) override { return real_.Stamp(path); }
  bool CanWrite(const QString& path, QString* err) override { return real_.CanWrite(path, err); }
  QString LinkTarget(const QString& path) override { return real_.LinkTarget(path); }
  bool MakeOwnerOnlyDir(const QString& path) override {
    return Count("mkdir", path, nullptr) && real_.MakeOwnerOnlyDir(path);
  }
  bool ListFiles(const QString& dir, QStringList* names) override { return real_.ListFiles(dir, names); }
  std::unique_ptr<hw::TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) override;
  bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) override {
    return Count("copy", target, err) && real_.CopyToTemp(from, target, tempPath, err);
  }
  bool LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) override {
    return Count("link", target, err) && real_.LinkToTemp(target, tag, tempPath, err);
  }
  bool Rename(const QString& from, const QString& to, QString* err) override {
    if (!Count("rename", to, err)) return false;
    if (++renames == failRenameAt) {
      if (err) *err = QStringLiteral("simulated rename failure");
      return false;
    }
    return real_.Rename(from, to, err);
  }
  bool Remove(const QString& path, QString* err) override {
    return Count("unlink", path, err) && real_.Remove(path, err);
  }
  bool SyncFolder(const QString& dir, QString* err) override {
    return Count("sync", dir, err) && real_.SyncFolder(dir, err);
  }
  std::unique_ptr<hw::FolderLock> Lock(const QString& path, hw::LockStatus* status, QString* err) override {
    return real_.Lock(path, status, err);
  }

  // Counts one operation; false when the process is dead by then.
  bool Count(const char* op, const QString& path, QString* err) {
    if (crashed()) {
      if (err) *err = QStringLiteral("the process was killed");
      return false;
    }
    ++ops;
    log.append(QString::fromLatin1(op) + QLatin1Char(' ') + path);
    if (!crashed()) return true;
    if (err) *err = QStringLiteral("the process was killed");
    return false;
  }

 private:
  hw::RealFileSystem real_;
};

// The project's own files, without what a run keeps only while it works:
// its lock, its temporary files and its commit record.
Snapshot ProjectFiles(const QString& folder);

}  // namespace hwtest
