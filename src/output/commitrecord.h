#pragma once
// The record a commit keeps on disk while it replaces files. Before the
// first target is replaced, the commit writes (and forces to disk) one line
// per target: the complete, synced new file that goes in its place, a
// second name of its old file, and fingerprints of the old and the new
// bytes. A run killed half-way leaves the record; whoever takes the
// project's lock next resolves it:
// - every target still holds its old or already its new bytes: the run is
//   completed, so the project is wholly as after it;
// - a target holds anything else (the developer edited it after the
//   crash): nothing of theirs is touched, and every target that holds the
//   run's new bytes gets its old ones back, so the project is as before the
//   run and the edit stays.
// A commit whose rename fails marks the record "back" before it starts to
// put files back; such a record is always resolved towards the old files.
// Paths inside the record's folder are stored relative to it, so a moved
// or copied project resolves its record in itself.

#include <QByteArray>
#include <QList>
#include <QString>

namespace hw {

class FileSystem;

// The name of the record in the project folder.
inline constexpr char kCommitRecordName[] = ".hookwright.commit";

struct RecordTarget {
  QString path;    // the file replaced, or removed when staged is empty
  QString staged;  // the new file to put in its place
  QString aside;   // a second name of the old file; empty when there was none
  bool existed = false;  // the target existed before the run
  // Whether the fingerprints below are checked: a file of the run's own (a
  // backup copy, the history) is put in place without looking.
  bool checked = true;
  QByteArray oldHash;  // ContentHash of the old bytes (when existed)
  QByteArray newHash;  // ContentHash of the new bytes (when staged)
};

struct CommitRecord {
  bool back = false;  // the old files are being put back
  QList<RecordTarget> targets;
};

// Every path that starts with folder (with its trailing "/") is written
// relative to it, and read back below the folder it is found in.
QByteArray CommitRecordBytes(const CommitRecord& record, const QString& folder);
// False when the bytes are not a complete record. Records of earlier
// versions (plain lists of moves and removals) are read as unchecked
// targets.
bool ParseCommitRecord(const QByteArray& bytes, const QString& folder, CommitRecord* record);

enum class RecordStatus {
  None,        // no record
  Completed,   // the interrupted run's files were put in place
  AlreadyDone, // every file was in place already (only the record was left)
  PutBack,     // a failed commit's way back was finished
  RolledBack,  // a target had changed since: the project is as before the run
  Failed,
};

struct RecordOutcome {
  RecordStatus status = RecordStatus::None;
  QString path;    // RolledBack: the target that changed; Failed: the file
  QString reason;  // Failed: the system's reason
};

// The record's path in folder (with its trailing "/").
QString CommitRecordPath(const QString& folder);

// Looks for a record in folder (with its trailing "/") and resolves it;
// the record goes once that is durable. Only for the holder of the
// project's lock. With Failed the record stays for the next attempt.
RecordOutcome CompleteInterruptedCommit(const QString& folder, FileSystem& fs);

}  // namespace hw
