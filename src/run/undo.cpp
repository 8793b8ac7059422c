#include "run/undo.h"

#include "core/filesystem.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "output/writeplan.h"
#include "run/run.h"

namespace hw {

bool PreviewUndo(const QString& projectFolder, FileSystem& fs, UndoPlan* plan) {
  const QList<HistoryEntry> entries = ReadHistory(projectFolder, fs);
  if (entries.isEmpty()) return false;
  plan->entry = entries.last();
  plan->editedSince.clear();
  for (const HistoryFile& f : plan->entry.files) {
    QByteArray now;
    if (fs.Read(f.path, &now, nullptr) != ReadStatus::Ok || !SameAsRecorded(now, f.afterHash)) plan->editedSince.append(f.path);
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
  if (!lock) return end(UndoResult::Failed);
  if (!CompleteInterruptedRun(projectFolder, fs, host)) return end(UndoResult::Failed);

  UndoPlan undo;
  if (!PreviewUndo(projectFolder, fs, &undo)) {
    host.Log(QStringLiteral(" -> No run to undo."));
    return end(UndoResult::NothingToUndo);
  }
  if (!undo.editedSince.isEmpty()) {
    for (const QString& path : undo.editedSince)
      host.Log((force ? QStringLiteral(" -> Warning: ") : QStringLiteral(" -> Error: ")) + NativePath(path) +
               QStringLiteral(" was changed after that run."));
    if (!force) {
      host.Log(QStringLiteral(" -> Nothing was undone; undo anyway to lose those changes."));
      return end(UndoResult::Refused);
    }
  }

  WritePlan plan;
  for (const HistoryFile& f : undo.entry.files) {
    if (!f.existed) {
      plan.removals.append(f.path);
      continue;
    }
    QByteArray before;
    QString reason;
    if (!fs.ReadFile(f.beforeFile, &before, &reason)) {
      host.Log(QStringLiteral(" -> Error File ") + NativePath(f.beforeFile) + QStringLiteral(" / ") + ErrorText(reason));
      return end(UndoResult::Failed);
    }
    plan.Add(f.path, std::move(before));
  }
  // The entry goes with the undo: the next undo takes the run before it.
  QStringList entryFiles{undo.entry.manifest};
  for (const HistoryFile& f : undo.entry.files)
    if (f.existed) entryFiles.append(f.beforeFile);
  const QStringList removedFiles = plan.removals;
  plan.removals += entryFiles;
  if (!CommitPlan(plan, fs, host, projectFolder)) return end(UndoResult::Failed);
  for (const PlannedWrite& w : plan.files)
    host.Log((w.unchanged ? QStringLiteral(" -> Unchanged File ") : QStringLiteral(" -> Restore File ")) + NativePath(w.path));
  for (const QString& path : removedFiles) host.Log(QStringLiteral(" -> Remove File ") + NativePath(path));
  return end(UndoResult::Undone);
}

}  // namespace hw
