// The commit of a run's writes. Nothing replaces a target until every new
// file is complete on disk, so a full disk, a read-only file or any other
// failure leaves the project as it was.

#include "output/writeplan.h"

#include <memory>

#include "core/filesystem.h"
#include "core/host.h"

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
};

void LogFileError(RunHost& host, const QString& path, const QString& reason) {
  host.Log(QStringLiteral(" -> Error File ") + path + QStringLiteral(" / ") + ErrorText(reason));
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
  for (const QString& dir : {base, base + QStringLiteral("Backup/")}) {
    QStringList names;
    if (!fs.ListFiles(dir, &names)) continue;
    for (const QString& name : names)
      if (name.startsWith(QLatin1String(kTempPrefix)) && name.endsWith(QLatin1String(kTempSuffix)))
        fs.Remove(dir + name, nullptr);
  }
}

bool CommitPlan(WritePlan& plan, FileSystem& fs, RunHost& host) {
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
    Pending p;
    p.target = w.path;
    if (!Stage(fs, w.path, w.bytes, &p.temp, &reason)) {
      failed = w.path;
      break;
    }
    pending.append(p);
  }
  // The old content of every target, in case a rename fails half-way.
  for (qsizetype i = 0; failed.isEmpty() && i < pending.size(); ++i)
    if (!KeepOld(fs, pending[i], &reason)) failed = pending[i].target;
  qsizetype renamed = 0;
  while (failed.isEmpty() && renamed < pending.size()) {
    Pending& p = pending[renamed];
    // An old backup copy goes first: replacing a file by rename makes some
    // file systems force the new one to disk, which a copy does not need.
    const bool removed = p.copy && p.existed && fs.Remove(p.target, nullptr);
    if (fs.Rename(p.temp, p.target, &reason)) {
      ++renamed;
      continue;
    }
    failed = p.target;
    QString err;
    if (removed && !Restore(fs, p, &err)) {
      p.keepAside = true;
      host.Log(QStringLiteral(" -> Error File ") + p.target + QStringLiteral(" / ") + ErrorText(err));
    }
  }
  // The second names have served. Restore clears the name it put back; one
  // that could not be put back is left on disk rather than lose the bytes.
  auto dropAsides = [&] {
    for (const Pending& p : pending)
      if (!p.aside.isEmpty() && !p.keepAside) fs.Remove(p.aside, nullptr);
  };
  if (failed.isEmpty()) {
    dropAsides();
    for (const PlannedWrite& w : plan.files) {
      if (!w.announce) continue;
      host.Log(QStringLiteral(" -> Write File ") + w.path);
      if (!w.note.isEmpty()) host.Log(w.note);
    }
    return true;
  }

  LogFileError(host, failed, reason);
  for (qsizetype i = renamed; i < pending.size(); ++i)
    if (!pending[i].temp.isEmpty()) fs.Remove(pending[i].temp, nullptr);
  for (qsizetype i = renamed - 1; i >= 0; --i) {
    QString err;
    if (Restore(fs, pending[i], &err)) continue;
    pending[i].keepAside = true;
    host.Log(QStringLiteral(" -> Error File ") + pending[i].target + QStringLiteral(" / ") + ErrorText(err) +
               QStringLiteral(" - cannot be put back; its previous content is in the Backup folder."));
  }
  dropAsides();
  return false;
}

}  // namespace hw
