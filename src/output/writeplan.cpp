// The commit of a run's writes. Nothing replaces a target until every new
// file is complete on disk, so a full disk, a read-only file or any other
// failure leaves the project as it was; and nothing replaces bytes the run
// has not seen, so a file saved while the run worked stops it instead of
// being lost.

#include "output/writeplan.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>

#include "core/contenthash.h"
#include "core/filesystem.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "output/commitrecord.h"

namespace hw {

FileState FileState::Of(ReadStatus status, const QByteArray& bytes) {
  FileState s;
  s.known = status != ReadStatus::Unreadable;
  s.exists = status == ReadStatus::Ok;
  if (s.exists) s.hash = ContentHash(bytes);
  return s;
}

void LogChangedWhileRunning(RunHost& host, const QString& path) {
  host.Log(QStringLiteral(" -> Error: ") + NativePath(path) +
           QStringLiteral(" changed while Hookwright was running; nothing was written. Stop!"));
}

QString TempTag(const QString& folder) {
  const QFileInfo info(folder.isEmpty() ? QStringLiteral(".") : folder);
  QString path = info.canonicalFilePath();
  if (path.isEmpty()) path = info.absoluteFilePath();
  const QByteArray name = path.toUtf8();
  return QStringLiteral("%1").arg(Xxh64(name.constData(), size_t(name.size())) & 0xffffffffu, 8, 16, QLatin1Char('0'));
}

namespace {

void LogFileError(RunHost& host, const QString& path, const QString& reason) {
  host.Log(QStringLiteral(" -> Error File ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
}

// Looks at a target before the commit: its stamp first, then its bytes, so
// that a change after the look shows in the stamp.
bool Look(FileSystem& fs, RunHost& host, const QString& path, const FileState& expected, TargetCheck* check,
          QByteArray* current) {
  QByteArray bytes;
  QString reason;
  const FileStamp stamp = fs.Stamp(path);
  const ReadStatus status = fs.Read(path, &bytes, &reason);
  if (status == ReadStatus::Unreadable) {
    LogFileError(host, path, reason);
    return false;
  }
  const FileState found = FileState::Of(status, bytes);
  // A file the read did not find but the stamp did (or the other way
  // round) is changing under the run's hands.
  if ((expected.known && !(found == expected)) || found.exists != stamp.exists) {
    LogChangedWhileRunning(host, path);
    return false;
  }
  *check = {true, stamp, found};
  if (current) *current = std::move(bytes);
  return true;
}

struct Pending {
  QString target;
  QString temp;   // the new file; empty for a removal
  QString aside;  // a second name of the old file, or a copy of its bytes
  bool existed = false;
  bool copy = false;     // a backup copy: the run's own file, not checked
  bool removal = false;  // removed, not replaced
  TargetCheck check;
  QByteArray newHash;
  FileStamp after;        // what the rename left there
  bool keepAside = false;  // putting it back failed
};

// The whole file beside its target: written, forced to disk and closed.
bool Stage(FileSystem& fs, const QString& target, const QString& tag, const QByteArray& bytes, QString* tempPath,
           QString* err) {
  std::unique_ptr<TempFile> temp = fs.CreateTemp(target, tag, err);
  if (!temp) return false;
  *tempPath = temp->path();
  if (temp->Write(bytes, err) && temp->Flush(err) && temp->Close(err)) return true;
  temp.reset();
  fs.Remove(*tempPath, nullptr);
  tempPath->clear();
  return false;
}

// Keeps what the target holds now under a second name, so that it can be
// put back by this run or by the one that resolves its record: a hard link
// (no copy at all), or where the file system has none a staged copy.
bool KeepOld(FileSystem& fs, Pending& p, const QString& tag, QString* err) {
  if (!p.existed) return true;
  if (fs.LinkToTemp(p.target, tag, &p.aside, nullptr)) return true;
  p.aside.clear();
  QByteArray before;
  if (!fs.ReadFile(p.target, &before, err)) return false;
  return Stage(fs, p.target, tag, before, &p.aside, err);
}

bool IsOwnTemp(const QString& name, const QString& lead) {
  return name.startsWith(lead) && name.endsWith(QLatin1String(kTempSuffix));
}

}  // namespace

bool CheckTarget(PlannedWrite& w, FileSystem& fs, RunHost& host, QByteArray* current) {
  return Look(fs, host, w.path, w.expected, &w.check, current);
}

void WritePlan::Add(const QString& path, QByteArray bytes, bool announce, const QString& note) {
  for (PlannedWrite& w : files) {
    if (w.path == path) {
      w.bytes = std::move(bytes);
      w.announce = w.announce || announce;
      if (!note.isEmpty()) w.note = note;
      return;
    }
  }
  PlannedWrite w;
  w.path = path;
  w.bytes = std::move(bytes);
  w.announce = announce;
  w.note = note;
  files.append(std::move(w));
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

namespace {

// Removes the temporary files whose names start with lead in dir.
void RemoveTemps(FileSystem& fs, const QString& dir, const QString& lead) {
  QStringList names;
  if (!fs.ListFiles(dir, &names)) return;
  for (const QString& name : names)
    if (IsOwnTemp(name, lead)) fs.Remove(dir + name, nullptr);
}

QString Clean(const QString& dir) { return QDir::cleanPath(QFileInfo(dir).absoluteFilePath()); }

// The folders a run of the project in folder owns: every temporary file in
// them is its own.
QStringList OwnFolders(const QString& folder) {
  const QString base = folder.isEmpty() ? QStringLiteral("./") : folder;
  return {base, base + QStringLiteral("Backup/"), base + QStringLiteral("Backup/History/")};
}

// Removes the project's tagged temporary files from the other folders.
void RemoveTaggedLeftovers(const QString& folder, FileSystem& fs, const QStringList& otherFolders) {
  const QString tagged = QLatin1String(kTempPrefix) + TempTag(folder) + QLatin1Char('-');
  QSet<QString> seen;
  for (const QString& own : OwnFolders(folder)) seen.insert(Clean(own));
  for (const QString& other : otherFolders) {
    const QString clean = Clean(other);
    if (seen.contains(clean)) continue;
    seen.insert(clean);
    RemoveTemps(fs, other.endsWith(QLatin1Char('/')) ? other : other + QLatin1Char('/'), tagged);
  }
}

}  // namespace

void RemoveLeftoverTemps(const QString& folder, FileSystem& fs, const QStringList& otherFolders) {
  for (const QString& own : OwnFolders(folder)) RemoveTemps(fs, own, QLatin1String(kTempPrefix));
  RemoveTaggedLeftovers(folder, fs, otherFolders);
}

namespace {

// Marks the planned files whose target already holds exactly their bytes,
// looking at every target on the way; false (logged) when one cannot be
// read or changed since the run read it.
bool MarkUnchanged(WritePlan& plan, FileSystem& fs, RunHost& host) {
  for (PlannedWrite& w : plan.files) {
    QByteArray current;
    if (!CheckTarget(w, fs, host, &current)) return false;
    w.unchanged = w.check.found.exists && current == w.bytes;
  }
  plan.marked = true;
  return true;
}

void LogWritten(const WritePlan& plan, RunHost& host) {
  for (const PlannedWrite& w : plan.files) {
    if (!w.announce) continue;
    host.Log((w.unchanged ? QStringLiteral(" -> Unchanged File ") : QStringLiteral(" -> Write File ")) + NativePath(w.path));
    if (!w.note.isEmpty() && !w.unchanged) host.Log(w.note);
  }
}

// The record is written whole beside its name and renamed into place, so it
// is either complete or absent; its folder is forced to disk with it.
bool WriteRecord(FileSystem& fs, const QString& folder, const CommitRecord& record, QString* err) {
  const QString path = CommitRecordPath(folder);
  const QString base = folder.isEmpty() ? QStringLiteral("./") : folder;
  return fs.WriteFile(path, CommitRecordBytes(record, base), err) && fs.SyncFolder(QFileInfo(path).path(), err);
}

CommitRecord RecordOf(const QList<Pending>& pending, bool back) {
  CommitRecord record;
  record.back = back;
  for (const Pending& p : pending) {
    RecordTarget t;
    t.path = p.target;
    t.staged = p.temp;
    t.aside = p.aside;
    t.existed = p.existed;
    t.checked = !p.copy;
    t.oldHash = p.check.found.hash;
    t.newHash = p.newHash;
    record.targets.append(t);
  }
  return record;
}

// The folders of the targets, each once, in the order first met.
QStringList FoldersOf(const QList<Pending>& pending) {
  QStringList folders;
  QSet<QString> seen;
  for (const Pending& p : pending) {
    const QString folder = QFileInfo(p.target).path();
    if (!seen.contains(folder)) {
      seen.insert(folder);
      folders.append(folder);
    }
  }
  return folders;
}

}  // namespace

bool CommitPlan(WritePlan& plan, FileSystem& fs, RunHost& host, const QString& recordFolder) {
  // A run that changes nothing writes nothing, the backup included: Backup/
  // keeps the files as they were before the last run that changed some.
  plan.removals.removeIf([&](const PlannedRemoval& r) { return !fs.IsFile(r.path); });
  if (!plan.marked && !MarkUnchanged(plan, fs, host)) {
    DiscardPlan(plan, fs);
    return false;
  }
  const bool changes = std::any_of(plan.files.begin(), plan.files.end(), [](const PlannedWrite& w) { return !w.unchanged; });
  if (!changes && plan.removals.isEmpty()) {
    DiscardPlan(plan, fs);
    LogWritten(plan, host);
    return true;
  }

  const QString tag = TempTag(recordFolder);
  QList<Pending> pending;
  pending.reserve(plan.copies.size() + plan.files.size() + plan.removals.size());
  for (const StagedCopy& c : plan.copies) {
    Pending p;
    p.target = c.target;
    p.temp = c.temp;
    p.copy = true;
    p.existed = fs.IsFile(c.target);
    pending.append(p);
  }
  plan.copies.clear();

  QString failed, reason;
  bool stopped = false;  // logged already
  auto dropTemps = [&] {
    for (const Pending& p : pending) {
      if (!p.temp.isEmpty()) fs.Remove(p.temp, nullptr);
      if (!p.aside.isEmpty()) fs.Remove(p.aside, nullptr);
    }
  };
  for (PlannedWrite& w : plan.files) {
    if (w.unchanged) continue;
    if (!w.check.done && !CheckTarget(w, fs, host)) {
      stopped = true;
      break;
    }
    Pending p;
    p.target = w.path;
    p.check = w.check;
    p.existed = w.check.found.exists;
    p.newHash = ContentHash(w.bytes);
    pending.append(p);
  }
  for (qsizetype i = 0; !stopped && i < plan.removals.size(); ++i) {
    Pending p;
    p.target = plan.removals[i].path;
    p.removal = true;
    p.existed = true;
    if (!Look(fs, host, p.target, plan.removals[i].expected, &p.check, nullptr)) stopped = true;
    else pending.append(p);
  }
  if (stopped) {
    dropTemps();
    return false;
  }

  // Leftovers of earlier runs in the other folders this one writes to.
  QStringList others;
  for (const Pending& p : pending) others.append(QFileInfo(p.target).path());
  others.removeDuplicates();
  RemoveTaggedLeftovers(recordFolder, fs, others);

  // Every new file complete on disk, and every old one kept under a second
  // name, before anything is replaced.
  for (Pending& p : pending) {
    if (!p.copy && !p.removal) {
      const PlannedWrite* w = plan.find(p.target);
      if (!Stage(fs, p.target, tag, w->bytes, &p.temp, &reason)) {
        failed = p.target;
        break;
      }
    }
  }
  for (qsizetype i = 0; failed.isEmpty() && i < pending.size(); ++i)
    if (!KeepOld(fs, pending[i], tag, &reason)) failed = pending[i].target;

  // From here on a run that is cut short is resolved by the next one.
  if (failed.isEmpty() && !WriteRecord(fs, recordFolder, RecordOf(pending, false), &reason)) {
    failed = CommitRecordPath(recordFolder);
    fs.Remove(failed, nullptr);
  }
  // Every checked target is still what was looked at, before the first
  // rename and again right before its own.
  QString changed;
  for (qsizetype i = 0; failed.isEmpty() && changed.isEmpty() && i < pending.size(); ++i)
    if (!pending[i].copy && !(fs.Stamp(pending[i].target) == pending[i].check.stamp)) changed = pending[i].target;

  qsizetype renamed = 0;
  while (failed.isEmpty() && changed.isEmpty() && renamed < pending.size()) {
    Pending& p = pending[renamed];
    if (!p.copy && !(fs.Stamp(p.target) == p.check.stamp)) {
      changed = p.target;
      break;
    }
    // Each target, a backup copy too, is replaced in one step: at every
    // moment it is the old file or the new one.
    if (!(p.removal ? fs.Remove(p.target, &reason) : fs.Rename(p.temp, p.target, &reason))) {
      failed = p.target;
      break;
    }
    p.after = fs.Stamp(p.target);
    ++renamed;
  }

  if (failed.isEmpty() && changed.isEmpty()) {
    // The new names reach the disk before the record that completes them
    // goes; a folder that cannot be forced leaves the record, which the
    // next run finds carried out already.
    bool synced = true;
    for (const QString& folder : FoldersOf(pending)) {
      QString why;
      if (fs.SyncFolder(folder, &why)) continue;
      synced = false;
      host.Log(QStringLiteral(" -> Warning: the files written to ") + NativePath(folder) +
               QStringLiteral(" cannot be forced to disk (") + ErrorText(why) +
               QStringLiteral("); they are in place, but a power cut now could lose them."));
    }
    for (const Pending& p : pending)
      if (!p.aside.isEmpty()) fs.Remove(p.aside, nullptr);
    if (synced) fs.Remove(CommitRecordPath(recordFolder), nullptr);
    LogWritten(plan, host);
    return true;
  }

  if (!changed.isEmpty()) LogChangedWhileRunning(host, changed);
  else LogFileError(host, failed, reason);
  const QString record = CommitRecordPath(recordFolder);
  if (renamed > 0) {
    // The way back replaces the record before anything is undone, so that a
    // run cut short while it puts the old files back finishes putting them
    // back.
    WriteRecord(fs, recordFolder, RecordOf(pending.mid(0, renamed), true), nullptr);
  } else {
    // Nothing was replaced: the record must not put in place what is left.
    fs.Remove(record, nullptr);
  }
  for (qsizetype i = renamed - 1; i >= 0; --i) {
    Pending& p = pending[i];
    // A file saved over the new one since is the developer's: it stays.
    if (!p.copy && !(fs.Stamp(p.target) == p.after)) {
      host.Log(QStringLiteral(" -> Warning: ") + NativePath(p.target) +
               QStringLiteral(" changed after it was written; left as it is."));
      continue;
    }
    QString err;
    const bool back = p.existed ? fs.Rename(p.aside, p.target, &err) : fs.Remove(p.target, &err);
    if (back) {
      p.aside.clear();
      continue;
    }
    p.keepAside = true;
    host.Log(QStringLiteral(" -> Error File ") + NativePath(p.target) + QStringLiteral(" / ") + ErrorText(err) +
             QStringLiteral(" - cannot be put back; its previous content is in the Backup folder."));
  }
  const bool kept = std::any_of(pending.begin(), pending.end(), [](const Pending& p) { return p.keepAside; });
  for (qsizetype i = 0; i < pending.size(); ++i) {
    const Pending& p = pending[i];
    if (i >= renamed && !p.temp.isEmpty()) fs.Remove(p.temp, nullptr);
    if (!p.aside.isEmpty() && !p.keepAside) fs.Remove(p.aside, nullptr);
  }
  // A way back that could not be finished stays for the next run.
  if (!kept && renamed > 0) fs.Remove(record, nullptr);
  return false;
}

}  // namespace hw
