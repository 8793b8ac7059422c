#pragma once
// The seam between the engine and the disk. The engine reads and writes
// files only through this interface, so tests can make any file fail.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace hw {

// A new file beside the file it will replace, written in full before the
// rename that puts it in place. Every step reports failure with the
// system's reason; the file is closed (not removed) when the object goes.
class TempFile {
 public:
  virtual ~TempFile() = default;
  virtual QString path() const = 0;
  // Writes all of bytes, or fails.
  virtual bool Write(const QByteArray& bytes, QString* err) = 0;
  // Forces what was written onto the disk.
  virtual bool Flush(QString* err) = 0;
  virtual bool Close(QString* err) = 0;
};

// Held while it exists; the lock file goes with it.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
  // Whether taking it removed a lock file that nobody held: one left by a
  // run that ended without letting go (killed, a power cut).
  virtual bool tookOver() const { return false; }
};

enum class LockStatus { Locked, HeldByOther, Failed };

// Temporary files beside their targets are named ".hookwright-<random>.tmp",
// or with a tag ".hookwright-<tag>-<random>.tmp": a run tags the files it
// stages so that it can tell its own leftovers in a folder other projects
// write to as well.
inline constexpr char kTempPrefix[] = ".hookwright-";
inline constexpr char kTempSuffix[] = ".tmp";

// What a file looks like from outside, without reading it: equal stamps
// mean the file was not replaced or written in between (as far as the
// file system's clock can tell).
struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  // Nanoseconds where the system has them. (Not the status change time: a
  // second name given to the file changes that.)
  qint64 modified = 0;
  quint64 id = 0;  // the file's number on its device
  bool operator==(const FileStamp&) const = default;
};

// What reading a file found. Only a path where nothing exists is Missing;
// anything there that cannot be read whole (no permission, a folder, a
// named pipe or device, over the size limit) is Unreadable.
enum class ReadStatus { Ok, Missing, Unreadable };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads the whole of a regular file; *err gets the reason when it is not Ok.
  virtual ReadStatus Read(const QString& path, QByteArray* contents, QString* err) = 0;
  // Reads the file unless it holds exactly the expected bytes: *same says
  // which, and contents gets the file's bytes only when they differ. This
  // one reads the whole file; a file system may compare it a block at a
  // time, so that an unchanged file is never copied.
  virtual ReadStatus ReadIfChanged(const QString& path, const QByteArray& expected, QByteArray* contents, bool* same,
                                   QString* err);
  // Read for callers to whom a missing file is as bad as an unreadable one.
  bool ReadFile(const QString& path, QByteArray* contents, QString* err) {
    return Read(path, contents, err) == ReadStatus::Ok;
  }
  // Replaces the file atomically: either the whole new content is on disk
  // afterwards, or the old file is left as it was.
  virtual bool WriteFile(const QString& path, const QByteArray& contents, QString* err) = 0;
  // Creates an empty file when none exists; true when the file exists after.
  virtual bool CreateIfMissing(const QString& path, QString* err) = 0;
  virtual bool IsFile(const QString& path) = 0;
  virtual bool IsDir(const QString& path) = 0;
  // The stamp of what is at path now; exists is false when nothing is.
  virtual FileStamp Stamp(const QString& path) = 0;
  // Where a symbolic link points (also when its target is gone); empty when
  // the path itself is no link.
  virtual QString LinkTarget(const QString& path) = 0;
  // Creates a folder readable, writable and searchable by its owner only.
  virtual bool MakeOwnerOnlyDir(const QString& path) = 0;
  // Names of the plain files directly inside a folder; false when the folder
  // does not exist or cannot be read whole (a listing that fails half-way
  // is never taken for a shorter folder).
  virtual bool ListFiles(const QString& dir, QStringList* names) = 0;
  // Whether a run could put a new file at path, as a commit does (a
  // temporary file in the same folder renamed over it): an existing file
  // the user may write and that is not marked read-only (no write
  // permission for its owner, also when the user is root; the read-only
  // attribute on Windows), in a folder the user may write; where nothing
  // exists yet (a folder included), the nearest existing folder above it
  // must be writable. False with the system's reason in *err otherwise.
  virtual bool CanWrite(const QString& path, QString* err) = 0;

  // Staged replacement: a fresh temporary file in the folder of target,
  // with target's permissions when it exists, named with tag when it is not
  // empty. Fails when target exists and the user may not write it or it is
  // marked read-only (see CanWrite), so that a read-only file is never
  // replaced behind the user's back.
  virtual std::unique_ptr<TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) = 0;
  // Copies from into a fresh temporary file beside target (checked as
  // CreateTemp does) and forces the copy to disk; its name goes to
  // *tempPath. The copy is writable by its owner even when from is not.
  virtual bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) = 0;
  // A second name for the existing file target: a hard link beside it under
  // a fresh temporary name, which goes to *tempPath. It keeps the file's
  // content when a rename replaces target, without copying a byte. False
  // where the file system has no hard links.
  virtual bool LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) = 0;
  // Moves from over to in one step, replacing to.
  virtual bool Rename(const QString& from, const QString& to, QString* err) = 0;
  virtual bool Remove(const QString& path, QString* err) = 0;
  // Forces a folder's entries (names created, renamed or removed in it) to
  // disk.
  virtual bool SyncFolder(const QString& dir, QString* err) = 0;

  // Takes the lock file at path. With HeldByOther, *err names the holder;
  // a lock file that no live process holds is taken over (tookOver()).
  virtual std::unique_ptr<FolderLock> Lock(const QString& path, LockStatus* status, QString* err) = 0;
};

class RealFileSystem : public FileSystem {
 public:
  // Files larger than this are refused as unreadable; no form or source
  // file comes near it and it keeps a stray binary from exhausting memory.
  static constexpr qint64 kMaxFileSize = qint64(256) << 20;

  // Opens nothing but regular files, so a named pipe or a device never
  // blocks the run or feeds it endless bytes.
  ReadStatus Read(const QString& path, QByteArray* contents, QString* err) override;
  ReadStatus ReadIfChanged(const QString& path, const QByteArray& expected, QByteArray* contents, bool* same,
                           QString* err) override;
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override;
  bool CreateIfMissing(const QString& path, QString* err) override;
  bool IsFile(const QString& path) override;
  bool IsDir(const QString& path) override;
  FileStamp Stamp(const QString& path) override;
  QString LinkTarget(const QString& path) override;
  bool MakeOwnerOnlyDir(const QString& path) override;
  bool ListFiles(const QString& dir, QStringList* names) override;
  bool CanWrite(const QString& path, QString* err) override;
  std::unique_ptr<TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) override;
  bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) override;
  bool LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) override;
  bool Rename(const QString& from, const QString& to, QString* err) override;
  bool Remove(const QString& path, QString* err) override;
  bool SyncFolder(const QString& dir, QString* err) override;
  std::unique_ptr<FolderLock> Lock(const QString& path, LockStatus* status, QString* err) override;
};

}  // namespace hw
