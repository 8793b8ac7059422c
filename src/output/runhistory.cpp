#include "output/runhistory.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QSet>
#include <algorithm>

#include "core/contenthash.h"
#include "core/filesystem.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "output/formcopies.h"
#include "output/writeplan.h"

namespace hw {
namespace {

// The second version adds the pairs a run bound ("bound" lines) and the
// entry a forced undo took back ("undoes").
constexpr char kHeader[] = "Hookwright run history 2";
// File lines only.
constexpr char kHeaderV1[] = "Hookwright run history 1";
constexpr char kEnd[] = "end";
constexpr char kManifestSuffix[] = ".run";
constexpr char kOldSuffix[] = ".old";
// The fingerprint field of a file the run removed.
constexpr char kNothing[] = "-";

QByteArray Encode(const QString& path) { return path.toUtf8().toPercentEncoding("/"); }
QString Decode(const QByteArray& field) { return QString::fromUtf8(QByteArray::fromPercentEncoding(field)); }

QString Folder(const QString& projectFolder) { return projectFolder.isEmpty() ? QStringLiteral("./") : projectFolder; }

QString EntryName(int number) { return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')); }

// The entry number a history file belongs to, or 0.
int NumberOf(const QString& name) {
  if (name.size() < 7) return 0;
  bool ok = false;
  const int n = name.left(6).toInt(&ok);
  return ok && n > 0 && (name[6] == u'.' || name[6] == u'-') ? n : 0;
}

bool ParseFile(const QByteArrayList& f, const QString& projectFolder, const QString& history, HistoryEntry* e) {
  if (f.size() != 5 || (f[1] != "0" && f[1] != "1") || f[4].isEmpty()) return false;
  HistoryFile file;
  file.existed = f[1] == "1";
  file.removed = f[2] == kNothing;
  if (file.removed && !file.existed) return false;
  if (!file.removed) file.afterHash = QByteArray::fromHex(f[2]);
  if (file.existed) file.beforeFile = history + Decode(f[3]);
  const QString path = Decode(f[4]);
  file.path = path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')) ? path : Folder(projectFolder) + path;
  e->files.append(file);
  return true;
}

bool ParseManifest(const QByteArray& bytes, const QString& projectFolder, const QString& history, HistoryEntry* e) {
  QByteArrayList lines = bytes.split('\n');
  if (lines.size() < 3 || !lines.last().isEmpty()) return false;
  lines.removeLast();
  const bool v1 = lines.first() == kHeaderV1;
  if ((!v1 && lines.first() != kHeader) || lines.last() != kEnd) return false;
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    const QByteArrayList f = lines[i].split('\t');
    if (f[0] == "file") {
      if (!ParseFile(f, projectFolder, history, e)) return false;
    } else if (v1) {
      return false;
    } else if (f[0] == "undoes" && f.size() == 2) {
      bool ok = false;
      e->undoes = f[1].toInt(&ok);
      if (!ok || e->undoes <= 0) return false;
    } else if (f[0] == "bound" && f.size() == 4) {
      bool ok = false;
      const int kind = f[1].toInt(&ok);
      if (!ok) return false;
      e->bound.append(Rename{Decode(f[2]), Decode(f[3]), kind});
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

QString HistoryFolder(const QString& projectFolder) { return Folder(projectFolder) + QStringLiteral("Backup/History/"); }

// The fingerprint costs a fraction of a millisecond per megabyte, where a
// SHA-256 took a tenth of a whole run on large projects.
QByteArray HashOf(const QByteArray& bytes) { return ContentHash(bytes); }

bool SameAsRecorded(const QByteArray& bytes, const QByteArray& recorded) {
  if (recorded.size() == 32) return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == recorded;
  return HashOf(bytes) == recorded;
}

bool PlanHistoryEntry(const QString& projectFolder, WritePlan& plan, FileSystem& fs, RunHost& host,
                      const EntryInfo& info) {
  struct Change {
    QString path;
    bool existed;
    bool removed;
    QByteArray after;  // what the commit leaves there (not for a removal)
    QByteArray before;
  };
  auto fileError = [&](const QString& path, const QString& reason) {
    host.Log(QStringLiteral(" -> Error File ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
    return false;
  };
  QList<Change> changes;
  for (PlannedWrite& w : plan.files) {
    // Most files of a run are unchanged (EventGadget.pb of a large project
    // among them): they are compared, not copied. The stamp is taken first,
    // so that a save after the read shows when the commit looks again.
    QByteArray current;
    QString reason;
    bool same = false;
    const FileStamp stamp = fs.Stamp(w.path);
    const ReadStatus status = fs.ReadIfChanged(w.path, w.bytes, &current, &same, &reason);
    // A file that is there but cannot be read is never taken for one the
    // run creates: its old bytes would be missing from the entry, and an
    // undo would remove it.
    if (status == ReadStatus::Unreadable) return fileError(w.path, reason);
    const bool existed = status == ReadStatus::Ok;
    w.unchanged = existed && same;
    if (w.unchanged) continue;
    const FileState found = FileState::Of(status, current);
    if ((w.expected.known && !(found == w.expected)) || existed != stamp.exists) {
      LogChangedWhileRunning(host, w.path);
      return false;
    }
    w.check = {true, stamp, found};
    changes.append({w.path, existed, false, w.bytes, std::move(current)});
  }
  for (const PlannedRemoval& r : plan.removals) {
    QByteArray current;
    QString reason;
    const ReadStatus status = fs.Read(r.path, &current, &reason);
    if (status == ReadStatus::Unreadable) return fileError(r.path, reason);
    if (status == ReadStatus::Missing) continue;  // nothing to remove, nothing to keep
    // The commit looks again before it removes the file: what is kept here
    // is what it removes.
    if (r.expected.known && !(FileState::Of(status, current) == r.expected)) {
      LogChangedWhileRunning(host, r.path);
      return false;
    }
    changes.append({r.path, true, true, QByteArray(), std::move(current)});
  }
  plan.marked = true;
  if (changes.isEmpty()) return true;

  const QString history = HistoryFolder(projectFolder);
  for (const QString& dir : {Folder(projectFolder) + QStringLiteral("Backup"), history.chopped(1)}) {
    fs.MakeOwnerOnlyDir(dir);  // an existing folder is fine
    if (!fs.IsDir(dir)) return fileError(dir, QStringLiteral("the folder cannot be created"));
  }
  // The new entry's number follows every entry there is: a folder that
  // cannot be listed could hide the one it would overwrite.
  int number = 1;
  QStringList names;
  if (!fs.ListFiles(history, &names)) return fileError(history, QStringLiteral("the folder cannot be read"));
  for (const QString& name : names) number = std::max(number, NumberOf(name) + 1);

  const QString entry = EntryName(number);
  // An entry with nothing but its files keeps the first version's form,
  // which earlier versions of Hookwright read too.
  const bool plain = info.undoes == 0 && info.bound.isEmpty();
  QByteArray manifest = QByteArray(plain ? kHeaderV1 : kHeader) + '\n';
  if (info.undoes > 0) manifest += "undoes\t" + QByteArray::number(info.undoes) + '\n';
  for (const Rename& r : info.bound)
    manifest += "bound\t" + QByteArray::number(r.Kind) + '\t' + Encode(r.OldName) + '\t' + Encode(r.NewName) + '\n';
  QList<PlannedWrite> added;
  auto add = [&](const QString& path, const QByteArray& bytes) {
    PlannedWrite w;
    w.path = path;
    w.bytes = bytes;
    added.append(std::move(w));
  };
  for (qsizetype i = 0; i < changes.size(); ++i) {
    const Change& c = changes[i];
    QString stored = c.path;
    if (!projectFolder.isEmpty() && stored.startsWith(projectFolder)) stored = stored.mid(projectFolder.size());
    QString oldName = QStringLiteral("-");
    if (c.existed) {
      oldName = entry + QLatin1Char('-') + QString::number(i + 1) + QLatin1String(kOldSuffix);
      add(history + oldName, c.before);
    }
    const QByteArray after = c.removed ? QByteArray(kNothing) : HashOf(c.after).toHex();
    manifest += "file\t" + QByteArray(c.existed ? "1" : "0") + '\t' + after + '\t' + Encode(oldName) + '\t' +
                Encode(stored) + '\n';
  }
  manifest += QByteArray(kEnd) + '\n';
  for (const auto& [path, bytes] : FormCopies(projectFolder, entry, plan.forms)) add(history + path, bytes);
  add(history + entry + QLatin1String(kManifestSuffix), manifest);
  for (PlannedWrite& w : added) plan.files.append(std::move(w));
  return true;
}

History ReadHistory(const QString& projectFolder, FileSystem& fs) {
  const QString history = HistoryFolder(projectFolder);
  History h;
  QStringList names;
  if (!fs.ListFiles(history, &names)) {
    h.listed = !fs.IsDir(history.chopped(1));  // no history yet
    if (!h.listed) h.reason = QStringLiteral("the folder cannot be read");
    return h;
  }
  h.listed = true;
  for (const QString& name : names) {
    if (!name.endsWith(QLatin1String(kManifestSuffix)) || name.size() != 6 + 4 || !NumberOf(name)) continue;
    QByteArray bytes;
    QString reason;
    HistoryEntry e;
    e.number = NumberOf(name);
    e.manifest = history + name;
    const ReadStatus status = fs.Read(e.manifest, &bytes, &reason);
    // A manifest listed but not found cannot be told from the newest entry
    // either: leaving it out would make an older run the last one.
    if (status != ReadStatus::Ok) {
      h.unreadable.append({name, reason.isEmpty() ? QStringLiteral("the file is gone") : reason});
    } else if (!ParseManifest(bytes, projectFolder, history, &e)) {
      h.unreadable.append({name, QStringLiteral("not a complete entry")});
    } else {
      // The manifest is written by the run's commit: its time is the run's.
      const FileStamp stamp = fs.Stamp(e.manifest);
      if (stamp.exists) e.time = QDateTime::fromMSecsSinceEpoch(stamp.modified / 1000000, Qt::UTC);
      h.entries.append(e);
    }
  }
  std::sort(h.entries.begin(), h.entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) { return a.number < b.number; });
  return h;
}

void WarnUnreadable(const History& history, RunHost& host) {
  for (const UnreadableEntry& u : history.unreadable)
    host.Log(QStringLiteral(" -> Warning: history entry ") + u.name + QStringLiteral(" cannot be read: ") + u.reason +
             QStringLiteral("; kept."));
}

void PruneHistory(const QString& projectFolder, FileSystem& fs, RunHost& host) {
  const QString history = HistoryFolder(projectFolder);
  const History h = ReadHistory(projectFolder, fs);
  WarnUnreadable(h, host);
  if (!h.listed) {
    host.Log(QStringLiteral(" -> Warning: ") + NativePath(history) + QStringLiteral(" / ") + ErrorText(h.reason) +
             QStringLiteral("; older runs were not removed from the history."));
    return;
  }
  QSet<int> keep;
  for (qsizetype i = std::max<qsizetype>(0, h.entries.size() - kKeptRuns); i < h.entries.size(); ++i) {
    keep.insert(h.entries[i].number);
    // Undoing a forced undo makes the run it took back the last one again.
    if (h.entries[i].undoes > 0) keep.insert(h.entries[i].undoes);
  }
  for (const UnreadableEntry& u : h.unreadable) keep.insert(NumberOf(u.name));
  QSet<int> judged;
  for (const HistoryEntry& e : h.entries) judged.insert(e.number);
  QStringList names;
  if (!fs.ListFiles(history, &names)) return;
  // An entry whose manifest appeared since the first listing is not
  // judged on this one.
  for (const QString& name : names)
    if (name.endsWith(QLatin1String(kManifestSuffix)) && name.size() == 6 + 4 && NumberOf(name) &&
        !judged.contains(NumberOf(name)))
      keep.insert(NumberOf(name));
  // The manifest goes last, so an entry is never complete with files gone.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.endsWith(QLatin1String(kManifestSuffix)) < b.endsWith(QLatin1String(kManifestSuffix));
  });
  for (const QString& name : names) {
    const int n = NumberOf(name);
    if (n && !keep.contains(n)) fs.Remove(history + name, nullptr);
  }
}

}  // namespace hw
