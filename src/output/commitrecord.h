#pragma once
// The record a commit keeps on disk while it replaces files. Before the
// first target is replaced, the commit writes (and forces to disk) the list
// of moves that puts every complete, synced new file in place. A run killed
// half-way leaves the record; whoever takes the project's lock next carries
// it out, so the project is either wholly as before the run or wholly as
// after it. A commit whose rename fails writes the moves of the way back in
// its place before it starts to undo.

#include <QList>
#include <QString>

namespace hw {

class FileSystem;

// The name of the record in the project folder.
inline constexpr char kCommitRecordName[] = ".hookwright.commit";

struct RecordStep {
  enum Kind { Move, Remove };
  Kind kind = Move;
  QString from;  // Move: the file to put in place; done when it is gone
  QString path;  // Move: the target it replaces; Remove: the file to remove
};

// Every step may be carried out again: a move whose source is gone and a
// removal of a missing file are done already.
QByteArray CommitRecordBytes(const QList<RecordStep>& steps);
// False when the bytes are not a complete record.
bool ParseCommitRecord(const QByteArray& bytes, QList<RecordStep>* steps);

// Carries out the steps in order, then forces the folders they changed to
// disk. Stops at the first step that fails (its path and the reason in
// *failed and *err).
bool CarryOutRecord(const QList<RecordStep>& steps, FileSystem& fs, QString* failed, QString* err);

enum class RecordStatus { None, Completed, Failed };

// Looks for a record in folder (with its trailing "/") and carries it out;
// the record goes once every step is done. Only for the holder of the
// project's lock. With Failed, *failed names the file and *err the reason;
// the record stays for the next attempt.
RecordStatus CompleteInterruptedCommit(const QString& folder, FileSystem& fs, QString* failed, QString* err);

}  // namespace hw
