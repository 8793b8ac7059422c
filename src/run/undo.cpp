/*
 * Takes back the project's newest run in two phases. PreviewUndo reads the history and checks
 * every file of its last entry against the hash recorded after that run, without writing anything.
 * UndoLastRun takes the project's lock, completes any interrupted commit, and calls PreviewUndo.
 * It stops if the history cannot be read wholly, or if files were edited and force is not set.
 * Otherwise it builds one WritePlan that restores the backup bytes and removes the files the run
 * created. A normal undo also removes the entry's own history files, while a forced undo adds an
 * entry that keeps the edits, and everything goes through a single CommitPlan.
 */
#include "run/undo.h"

#include "core/filesystem.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "output/writeplan.h"
#include "run/run.h"

namespace hw {

// The plan is reset first, so nothing from a caller's earlier preview survives. The result is true
// with blocked filled when the history cannot be read wholly; it is false only when nothing blocks
// and there is no entry.
bool PreviewUndo(const QString& projectFolder, FileSystem& fs, UndoPlan* plan) {
  *plan = UndoPlan();
  const History history = ReadHistory(projectFolder, fs);
  // An entry that cannot be read may be the newest: which run is the last
  // one is not known, so none is taken back.
  for (const UnreadableEntry& u : history.unreadable)
    plan->blocked.append(QStringLiteral(" -> Warning: history entry ") + u.name + QStringLiteral(" cannot be read: ") +
                         u.reason + QStringLiteral("; kept."));
  if (!history.listed)
    plan->blocked.append(QStringLiteral(" -> Error File ") + NativePath(HistoryFolder(projectFolder)) +
                         QStringLiteral(" / ") + ErrorText(history.reason));
  // A blocked history reports true, so the caller logs the reasons instead of "No run to undo.".
  if (!plan->blocked.isEmpty()) return true;
  if (history.entries.isEmpty()) return false;
  plan->entry = history.entries.last();
  for (const HistoryFile& f : plan->entry.files) {
    QByteArray now;
    QString reason;
    const ReadStatus status = fs.Read(f.path, &now, &reason);
    // The loop goes on after an unreadable file, so every such file is listed in blocked.
    if (status == ReadStatus::Unreadable) {
      plan->blocked.append(QStringLiteral(" -> Error File ") + NativePath(f.path) + QStringLiteral(" / ") + ErrorText(reason));
      continue;
    }
    // Each readable file's present state becomes the expected state of the commit, so the undo
    // replaces it only while it still holds these bytes.
    plan->found.insert(f.path, FileState::Of(status, now));
    // A file the run removed counts as left only while it is still missing; a file it wrote counts
    // only while it is present with the recorded hash. A written file the developer deleted reads
    // Missing, so it lands in editedSince.
    const bool asLeft = f.removed ? status == ReadStatus::Missing
                                  : status == ReadStatus::Ok && SameAsRecorded(now, f.afterHash);
    if (!asLeft) plan->editedSince.append(f.path);
  }
  return true;
}

UndoResult UndoLastRun(const QString& projectFolder, FileSystem& fs, RunHost& host, bool force) {
  auto end = [&](UndoResult result) {
    host.Log(result == UndoResult::Undone ? QStringLiteral("Ready.") : QStringLiteral("Cancel."));
    host.Log(QString());
    return result;
  };
  host.Log(QStringLiteral("Undo Last Run ..."));
  LockStatus status = LockStatus::Failed;
  const std::unique_ptr<FolderLock> lock = LockProject(projectFolder, fs, host, &status);
  if (status == LockStatus::HeldByOther) return end(UndoResult::Locked);
  // With any status other than HeldByOther, a null lock means LockProject could not take it and
  // has already logged why.
  if (!lock) return end(UndoResult::Failed);
  // An interrupted commit is resolved first, so the history's last entry is the run that is
  // actually in place.
  if (!CompleteInterruptedRun(projectFolder, fs, host)) return end(UndoResult::Failed);

  UndoPlan undo;
  if (!PreviewUndo(projectFolder, fs, &undo)) {
    host.Log(QStringLiteral(" -> No run to undo."));
    return end(UndoResult::NothingToUndo);
  }
  if (!undo.blocked.isEmpty()) {
    for (const QString& line : undo.blocked) host.Log(line);
    host.Log(QStringLiteral(" -> Error: the run history cannot be read wholly; nothing was undone. Stop!"));
    return end(UndoResult::Failed);
  }
  if (!undo.editedSince.isEmpty()) {
    for (const QString& path : undo.editedSince)
      host.Log((force ? QStringLiteral(" -> Warning: ") : QStringLiteral(" -> Error: ")) + NativePath(path) +
               QStringLiteral(" was changed after that run."));
    if (!force) {
      host.Log(QStringLiteral(" -> Nothing was undone; a forced undo replaces those changes and keeps them in the run "
                              "history."));
      return end(UndoResult::Refused);
    }
  }

  WritePlan plan;
  for (const HistoryFile& f : undo.entry.files) {
    // A file that did not exist before the run is removed, but only while it holds what
    // PreviewUndo found.
    if (!f.existed) {
      plan.removals.append({f.path, undo.found.value(f.path)});
      continue;
    }
    QByteArray before;
    QString reason;
    // A backup copy that cannot be read ends the undo before anything is written.
    if (!fs.ReadFile(f.beforeFile, &before, &reason)) {
      host.Log(QStringLiteral(" -> Error File ") + NativePath(f.beforeFile) + QStringLiteral(" / ") + ErrorText(reason));
      return end(UndoResult::Failed);
    }
    plan.Add(f.path, std::move(before));
    for (PlannedWrite& w : plan.files)
      if (w.path == f.path) w.expected = undo.found.value(f.path);
  }
  // Counted before the history entry is planned, so the log at the end names only these restored
  // writes, the first restored entries of plan.files.
  const qsizetype restored = plan.files.size();
  QStringList removedFiles;
  // Copied now, before the non-forced branch adds the history's own files to removals, so the log
  // names only project files.
  for (const PlannedRemoval& r : plan.removals) removedFiles.append(r.path);
  const bool keepEdits = !undo.editedSince.isEmpty();
  if (keepEdits) {
    // What the undo replaces or removes becomes an entry of its own, in the
    // same commit: undoing it brings the edits back. The entry taken back
    // stays behind it, so that it is the last run again after that.
    EntryInfo info;
    // Links the new entry to the one it takes back.
    info.undoes = undo.entry.number;
    if (!PlanHistoryEntry(projectFolder, plan, fs, host, info)) {
      DiscardPlan(plan, fs);
      return end(UndoResult::Failed);
    }
  } else {
    // The entry goes with the undo: the next undo takes the run before it.
    // Its files are the history's, looked at by nobody else.
    plan.removals.append({undo.entry.manifest, FileState()});
    for (const HistoryFile& f : undo.entry.files)
      if (f.existed) plan.removals.append({f.beforeFile, FileState()});
  }
  // Restores, removals and the history change form one commit: either all of them happen or none
  // do.
  if (!CommitPlan(plan, fs, host, projectFolder)) return end(UndoResult::Failed);
  for (const PlannedWrite& w : plan.files.mid(0, restored))
    host.Log((w.unchanged ? QStringLiteral(" -> Unchanged File ") : QStringLiteral(" -> Restore File ")) + NativePath(w.path));
  for (const QString& path : removedFiles) host.Log(QStringLiteral(" -> Remove File ") + NativePath(path));
  if (keepEdits) {
    host.Log(QStringLiteral(" -> Note: the changes made after that run are kept in the run history; undo again to "
                            "get them back."));
    // Only a forced undo adds an entry, so only then can the history have grown past its limit.
    PruneHistory(projectFolder, fs, host);
  }
  return end(UndoResult::Undone);
}

}  // namespace hw
