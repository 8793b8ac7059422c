// The commit of a run's writes. Nothing replaces a target until every new
// file is complete on disk, so a full disk, a read-only file or any other
// failure leaves the project as it was.

#include "output/writeplan.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "output/commitrecord.h"

namespace hw {
namespace {

struct Pending {
  QString target;
  QString temp;
  bool existed = false;
  // What the target held, for the way back: a second name of the old file
  // (no copy at all), or where the file system has no hard links its bytes.
  QString aside;
  QByteArray before;
  bool keepAside = false;  // putting it back failed
  bool copy = false;       // a backup copy
  bool removal = false;    // removed, not replaced
};

void LogFileError(RunHost& host, const QString& path, const QString& reason) {
  host.Log(QStringLiteral(" -> Error File ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
}

// The whole file beside its target: written, forced to disk and closed.
bool Stage(FileSystem& fs, const QString& target, const QByteArray& bytes, QString* tempPath, QString* err) {
  std::unique_ptr<TempFile> temp = fs.CreateTemp(target, err);
  if (!temp) return false;
  *tempPath = temp->path();
  if (temp->Write(bytes, err) && temp->Flush(err) && temp->Close(err)) return true;
  temp.reset();
  fs.Remove(*tempPath, nullptr);
  tempPath->clear();
  return false;
}

// Keeps what the target holds now, so that it can be put back.
bool KeepOld(FileSystem& fs, Pending& p, QString* err) {
  p.existed = fs.IsFile(p.target);
  if (!p.existed || fs.LinkToTemp(p.target, &p.aside, nullptr)) return true;
  p.aside.clear();
  return fs.ReadFile(p.target, &p.before, err);
}

// Puts back what a replaced target held before the run.
bool Restore(FileSystem& fs, Pending& p, QString* err) {
  if (!p.existed) return fs.Remove(p.target, err);
  if (!p.aside.isEmpty()) {
    if (!fs.Rename(p.aside, p.target, err)) return false;
    p.aside.clear();
    return true;
  }
  QString temp;
  if (!Stage(fs, p.target, p.before, &temp, err)) return false;
  if (fs.Rename(temp, p.target, err)) return true;
  fs.Remove(temp, nullptr);
  return false;
}

}  // namespace

void WritePlan::Add(const QString& path, QByteArray bytes, bool announce, const QString& note) {
  for (PlannedWrite& w : files) {
    if (w.path == path) {
      w.bytes = std::move(bytes);
      w.announce = w.announce || announce;
      if (!note.isEmpty()) w.note = note;
      return;
    }
  }
  files.append({path, std::move(bytes), announce, note});
}

const PlannedWrite* WritePlan::find(const QString& path) const {
  for (const PlannedWrite& w : files)
    if (w.path == path) return &w;
  return nullptr;
}

void DiscardPlan(WritePlan& plan, FileSystem& fs) {
  for (const StagedCopy& c : plan.copies) fs.Remove(c.temp, nullptr);
  plan.copies.clear();
}

void RemoveLeftoverTemps(const QString& folder, FileSystem& fs) {
  const QString base = folder.isEmpty() ? QStringLiteral("./") : folder;
  for (const QString& dir : {base, base + QStringLiteral("Backup/"), base + QStringLiteral("Backup/History/")}) {
    QStringList names;
    if (!fs.ListFiles(dir, &names)) continue;
    for (const QString& name : names)
      if (name.startsWith(QLatin1String(kTempPrefix)) && name.endsWith(QLatin1String(kTempSuffix)))
        fs.Remove(dir + name, nullptr);
  }
}

namespace {

// Marks the planned files whose target already holds exactly their bytes;
// true when at least one file would change.
bool MarkUnchanged(WritePlan& plan, FileSystem& fs) {
  bool changes = false;
  for (PlannedWrite& w : plan.files) {
    QByteArray current;
    w.unchanged = fs.Read(w.path, &current, nullptr) == ReadStatus::Ok && current == w.bytes;
    changes = changes || !w.unchanged;
  }
  return changes;
}

void LogWritten(const WritePlan& plan, RunHost& host) {
  for (const PlannedWrite& w : plan.files) {
    if (!w.announce) continue;
    host.Log((w.unchanged ? QStringLiteral(" -> Unchanged File ") : QStringLiteral(" -> Write File ")) + NativePath(w.path));
    if (!w.note.isEmpty() && !w.unchanged) host.Log(w.note);
  }
}

QString RecordPath(const QString& folder) {
  return (folder.isEmpty() ? QStringLiteral("./") : folder) + QLatin1String(kCommitRecordName);
}

// The record is written whole beside its name and renamed into place, so it
// is either complete or absent; its folder is forced to disk with it.
bool WriteRecord(FileSystem& fs, const QString& path, const QList<RecordStep>& steps, QString* err) {
  return fs.WriteFile(path, CommitRecordBytes(steps), err) && fs.SyncFolder(QFileInfo(path).path(), err);
}

}  // namespace

bool CommitPlan(WritePlan& plan, FileSystem& fs, RunHost& host, const QString& recordFolder) {
  // A run that changes nothing writes nothing, the backup included: Backup/
  // keeps the files as they were before the last run that changed some.
  plan.removals.removeIf([&](const QString& path) { return !fs.IsFile(path); });
  const bool changes = plan.marked ? std::any_of(plan.files.begin(), plan.files.end(),
                                                 [](const PlannedWrite& w) { return !w.unchanged; })
                                   : MarkUnchanged(plan, fs);
  if (!changes && plan.removals.isEmpty()) {
    DiscardPlan(plan, fs);
    LogWritten(plan, host);
    return true;
  }

  QList<Pending> pending;
  pending.reserve(plan.copies.size() + plan.files.size());
  for (const StagedCopy& c : plan.copies) {
    Pending p;
    p.target = c.target;
    p.temp = c.temp;
    p.copy = true;
    pending.append(p);
  }
  plan.copies.clear();

  QString failed, reason;
  for (const PlannedWrite& w : plan.files) {
    if (w.unchanged) continue;
    Pending p;
    p.target = w.path;
    if (!Stage(fs, w.path, w.bytes, &p.temp, &reason)) {
      failed = w.path;
      break;
    }
    pending.append(p);
  }
  for (const QString& path : plan.removals) {
    Pending p;
    p.target = path;
    p.removal = true;
    pending.append(p);
  }
  // The old content of every target, in case a rename fails half-way.
  for (qsizetype i = 0; failed.isEmpty() && i < pending.size(); ++i)
    if (!KeepOld(fs, pending[i], &reason)) failed = pending[i].target;

  // From here on a run that is cut short is completed by the next one.
  const QString record = RecordPath(recordFolder);
  if (failed.isEmpty()) {
    QList<RecordStep> forward;
    for (const Pending& p : pending)
      forward.append(p.removal ? RecordStep{RecordStep::Remove, QString(), p.target}
                               : RecordStep{RecordStep::Move, p.temp, p.target});
    for (const Pending& p : pending)
      if (!p.aside.isEmpty()) forward.append({RecordStep::Remove, QString(), p.aside});
    if (!WriteRecord(fs, record, forward, &reason)) {
      failed = record;
      fs.Remove(record, nullptr);
    }
  }

  qsizetype renamed = 0;
  while (failed.isEmpty() && renamed < pending.size()) {
    Pending& p = pending[renamed];
    // Each target, a backup copy too, is replaced in one step: at every
    // moment it is the old file or the new one.
    if (p.removal ? fs.Remove(p.target, &reason) : fs.Rename(p.temp, p.target, &reason)) {
      ++renamed;
      continue;
    }
    failed = p.target;
  }
  // The second names have served. Restore clears the name it put back; one
  // that could not be put back is left on disk rather than lose the bytes.
  auto dropAsides = [&] {
    for (const Pending& p : pending)
      if (!p.aside.isEmpty() && !p.keepAside) fs.Remove(p.aside, nullptr);
  };
  if (failed.isEmpty()) {
    // The new names reach the disk before the record that completes them
    // goes; a folder that cannot be forced leaves the record, which the
    // next run finds already carried out.
    bool synced = true;
    QSet<QString> folders;
    for (const Pending& p : pending) folders.insert(QFileInfo(p.target).path());
    for (const QString& folder : folders) synced = fs.SyncFolder(folder, nullptr) && synced;
    dropAsides();
    if (synced) fs.Remove(record, nullptr);
    LogWritten(plan, host);
    return true;
  }

  LogFileError(host, failed, reason);
  if (renamed > 0) {
    // The way back replaces the record before anything is undone, so that a
    // run cut short while it puts the old files back finishes putting them
    // back. Old bytes held only in memory are staged first.
    QList<RecordStep> back;
    for (qsizetype i = renamed; i < pending.size(); ++i)
      if (!pending[i].temp.isEmpty()) back.append({RecordStep::Remove, QString(), pending[i].temp});
    for (qsizetype i = renamed - 1; i >= 0; --i) {
      Pending& p = pending[i];
      if (p.existed && p.aside.isEmpty()) {
        QString temp, err;
        if (Stage(fs, p.target, p.before, &temp, &err)) p.aside = temp;
      }
      if (!p.existed) back.append({RecordStep::Remove, QString(), p.target});
      else if (!p.aside.isEmpty()) back.append({RecordStep::Move, p.aside, p.target});
    }
    if (!WriteRecord(fs, record, back, nullptr)) fs.Remove(record, nullptr);
  } else {
    // Nothing was replaced: the record must not put in place what is left.
    fs.Remove(record, nullptr);
  }
  for (qsizetype i = renamed; i < pending.size(); ++i)
    if (!pending[i].temp.isEmpty()) fs.Remove(pending[i].temp, nullptr);
  for (qsizetype i = renamed - 1; i >= 0; --i) {
    QString err;
    if (Restore(fs, pending[i], &err)) continue;
    pending[i].keepAside = true;
    host.Log(QStringLiteral(" -> Error File ") + NativePath(pending[i].target) + QStringLiteral(" / ") + ErrorText(err) +
               QStringLiteral(" - cannot be put back; its previous content is in the Backup folder."));
  }
  dropAsides();
  if (!std::any_of(pending.begin(), pending.end(), [](const Pending& p) { return p.keepAside; }))
    fs.Remove(record, nullptr);
  return false;
}

}  // namespace hw
