#pragma once
// What a run will write. Steps 3 and 4 only plan their files; at the end of
// the run the plan is put on disk all together or not at all.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace hw {

class FileSystem;
class RunHost;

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
  QStringList removals;
  // The unchanged files are marked already (see runhistory.h).
  bool marked = false;
  // The backup, copied before the plan is complete.
  QList<StagedCopy> copies;

  // Plans a file; a second call for the same path replaces the bytes.
  void Add(const QString& path, QByteArray bytes, bool announce = false, const QString& note = QString());
  const PlannedWrite* find(const QString& path) const;
};

// Writes every planned file whose bytes differ from its target in full
// beside the target, records the moves in recordFolder (see
// commitrecord.h), then renames the backup copies and the files into place.
// When no file would change, nothing is written and the backup copies are
// dropped. On any failure the log names the file and the system's reason,
// the temporary files are removed, a target already replaced gets its old
// bytes back, and the result is false. The plan's copies are used up either
// way.
bool CommitPlan(WritePlan& plan, FileSystem& fs, RunHost& host, const QString& recordFolder);

// Removes the temporary files of a plan that will not be committed.
void DiscardPlan(WritePlan& plan, FileSystem& fs);

// Removes the temporary files that a run which ended half-way (killed, a
// power cut) left in folder, its Backup folder and the run history. Only for the holder of
// the project's lock.
void RemoveLeftoverTemps(const QString& folder, FileSystem& fs);

}  // namespace hw
