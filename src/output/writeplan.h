#pragma once
// What a run will write. Steps 3 and 4 only plan their files; at the end of
// the run the plan is put on disk all together or not at all.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/filesystem.h"
#include "core/model.h"

namespace hw {

class RunHost;

// What a file held when the run read it, so that the commit never replaces
// bytes the run has not seen.
struct FileState {
  bool known = false;  // false: nothing is expected of the file
  bool exists = false;
  QByteArray hash;  // ContentHash of its bytes
  static FileState Of(ReadStatus status, const QByteArray& bytes);
  bool operator==(const FileState&) const = default;
};

// What the commit found at a target just before it put the new file there.
struct TargetCheck {
  bool done = false;
  FileStamp stamp;
  FileState found;
};

struct PlannedWrite {
  QString path;
  QByteArray bytes;
  // Logged as " -> Write File <path>" once it is on disk, followed by the
  // note when there is one.
  bool announce = false;
  QString note;
  // The target holds these bytes already: the commit leaves it alone and
  // logs " -> Unchanged File <path>" instead.
  bool unchanged = false;
  // What the run read from the target; the commit stops when it holds
  // anything else by then.
  FileState expected = {};
  TargetCheck check = {};
};

// A file the commit removes, as long as it still holds what is expected.
struct PlannedRemoval {
  QString path;
  FileState expected;
};

// A copy already on disk as a temporary file beside its target, waiting for
// the rename that puts it in place.
struct StagedCopy {
  QString target;
  QString temp;
};

struct WritePlan {
  QList<PlannedWrite> files;
  // Files the commit removes, as one of its steps (an undo removes the
  // files the run it takes back created).
  QList<PlannedRemoval> removals;
  // The unchanged files are marked already (see runhistory.h).
  bool marked = false;
  // The backup, copied before the plan is complete.
  QList<StagedCopy> copies;
  // The forms the run read; its history entry keeps a copy of them.
  QList<ReadForm> forms;

  // Plans a file; a second call for the same path replaces the bytes.
  void Add(const QString& path, QByteArray bytes, bool announce = false, const QString& note = QString());
  const PlannedWrite* find(const QString& path) const;
};

// Writes every planned file whose bytes differ from its target in full
// beside the target, records the moves in recordFolder (see
// commitrecord.h), then renames the backup copies and the files into place.
// When no file would change, nothing is written and the backup copies are
// dropped. Each target is checked against what the run read of it (its
// expected state) before the first rename and again right before its own:
// one that changed stops the commit with " -> Error: <path> changed while
// Hookwright was running; nothing was written. Stop!". On any failure the
// log names the file and the reason, the temporary files are removed, a
// target already replaced gets its old bytes back, and the result is
// false. The plan's copies are used up either way.
bool CommitPlan(WritePlan& plan, FileSystem& fs, RunHost& host, const QString& recordFolder);

// Reads what a target holds now and checks it against what the run read of
// it, noting the result in w.check. False, logged, when the file cannot be
// read or holds something else.
bool CheckTarget(PlannedWrite& w, FileSystem& fs, RunHost& host, QByteArray* current = nullptr);

// The stop of a run whose target changed under its hands.
void LogChangedWhileRunning(RunHost& host, const QString& path);

// The tag of the temporary files a run of the project in folder stages.
QString TempTag(const QString& folder);

// Removes the temporary files of a plan that will not be committed.
void DiscardPlan(WritePlan& plan, FileSystem& fs);

// Removes the temporary files that a run which ended half-way (killed, a
// power cut) left in folder, its Backup folder and the run history, and
// those with the project's tag in the other folders given (where the
// developer's include files are). Only for the holder of the project's
// lock, once no commit record is left.
void RemoveLeftoverTemps(const QString& folder, FileSystem& fs, const QStringList& otherFolders = {});

}  // namespace hw
