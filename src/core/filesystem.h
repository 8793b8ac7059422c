#pragma once
// The seam between the engine and the disk. The engine reads and writes
// files only through this interface, so tests can make any file fail.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hw {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads the whole file. False (with a reason in *err) when it cannot be
  // opened or read.
  virtual bool ReadFile(const QString& path, QByteArray* contents, QString* err) = 0;
  // Replaces the file atomically: either the whole new content is on disk
  // afterwards, or the old file is left as it was.
  virtual bool WriteFile(const QString& path, const QByteArray& contents, QString* err) = 0;
  // Copies a file, replacing the target atomically but without forcing it
  // to disk (backups need no more).
  virtual bool CopyFile(const QString& from, const QString& to, QString* err) = 0;
  // Creates an empty file when none exists; true when the file exists after.
  virtual bool CreateIfMissing(const QString& path, QString* err) = 0;
  virtual bool IsFile(const QString& path) = 0;
  virtual bool IsDir(const QString& path) = 0;
  // Creates a folder readable, writable and searchable by its owner only.
  virtual bool MakeOwnerOnlyDir(const QString& path) = 0;
  // Names of the plain files directly inside a folder; false when the folder
  // cannot be read.
  virtual bool ListFiles(const QString& dir, QStringList* names) = 0;
};

class RealFileSystem : public FileSystem {
 public:
  // Files larger than this are refused as unreadable; no form or source
  // file comes near it and it keeps a stray binary from exhausting memory.
  static constexpr qint64 kMaxFileSize = qint64(256) << 20;

  bool ReadFile(const QString& path, QByteArray* contents, QString* err) override;
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override;
  bool CopyFile(const QString& from, const QString& to, QString* err) override;
  bool CreateIfMissing(const QString& path, QString* err) override;
  bool IsFile(const QString& path) override;
  bool IsDir(const QString& path) override;
  bool MakeOwnerOnlyDir(const QString& path) override;
  bool ListFiles(const QString& dir, QStringList* names) override;
};

}  // namespace hw
