#include "output/runhistory.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QHash>
#include <algorithm>

#include "core/contenthash.h"
#include "core/filesystem.h"
#include "output/writeplan.h"

namespace hw {
namespace {

constexpr char kHeader[] = "Hookwright run history 1";
constexpr char kEnd[] = "end";
constexpr char kManifestSuffix[] = ".run";
constexpr char kOldSuffix[] = ".old";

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

bool ParseManifest(const QByteArray& bytes, const QString& projectFolder, const QString& history, HistoryEntry* e) {
  QByteArrayList lines = bytes.split('\n');
  if (lines.size() < 3 || !lines.last().isEmpty()) return false;
  lines.removeLast();
  if (lines.first() != kHeader || lines.last() != kEnd) return false;
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    const QByteArrayList f = lines[i].split('\t');
    if (f.size() != 5 || f[0] != "file" || (f[1] != "0" && f[1] != "1") || f[4].isEmpty()) return false;
    HistoryFile file;
    file.existed = f[1] == "1";
    file.afterHash = QByteArray::fromHex(f[2]);
    if (file.existed) file.beforeFile = history + Decode(f[3]);
    const QString path = Decode(f[4]);
    file.path = path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')) ? path : Folder(projectFolder) + path;
    e->files.append(file);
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

bool PlanHistoryEntry(const QString& projectFolder, WritePlan& plan, FileSystem& fs, QString* failed) {
  struct Change {
    const PlannedWrite* w;
    bool existed;
    QByteArray before;
  };
  QList<Change> changes;
  for (PlannedWrite& w : plan.files) {
    // Most files of a run are unchanged (EventGadget.pb of a large project
    // among them): they are compared, not copied.
    QByteArray current;
    bool same = false;
    const bool existed = fs.ReadIfChanged(w.path, w.bytes, &current, &same, nullptr) == ReadStatus::Ok;
    w.unchanged = existed && same;
    if (!w.unchanged) changes.append({&w, existed, std::move(current)});
  }
  plan.marked = true;
  if (changes.isEmpty()) return true;

  const QString history = HistoryFolder(projectFolder);
  for (const QString& dir : {Folder(projectFolder) + QStringLiteral("Backup"), history.chopped(1)}) {
    fs.MakeOwnerOnlyDir(dir);  // an existing folder is fine
    if (!fs.IsDir(dir)) {
      *failed = dir;
      return false;
    }
  }
  int number = 1;
  QStringList names;
  if (fs.ListFiles(history, &names))
    for (const QString& name : names) number = std::max(number, NumberOf(name) + 1);

  const QString entry = EntryName(number);
  QByteArray manifest = QByteArray(kHeader) + '\n';
  QList<PlannedWrite> added;
  for (qsizetype i = 0; i < changes.size(); ++i) {
    const Change& c = changes[i];
    QString stored = c.w->path;
    if (!projectFolder.isEmpty() && stored.startsWith(projectFolder)) stored = stored.mid(projectFolder.size());
    QString oldName = QStringLiteral("-");
    if (c.existed) {
      oldName = entry + QLatin1Char('-') + QString::number(i + 1) + QLatin1String(kOldSuffix);
      added.append(PlannedWrite{history + oldName, c.before, false, QString()});
    }
    manifest += "file\t" + QByteArray(c.existed ? "1" : "0") + '\t' + HashOf(c.w->bytes).toHex() + '\t' +
                Encode(oldName) + '\t' + Encode(stored) + '\n';
  }
  manifest += QByteArray(kEnd) + '\n';
  added.append(PlannedWrite{history + entry + QLatin1String(kManifestSuffix), manifest, false, QString()});
  for (PlannedWrite& w : added) plan.files.append(std::move(w));
  return true;
}

QList<HistoryEntry> ReadHistory(const QString& projectFolder, FileSystem& fs) {
  const QString history = HistoryFolder(projectFolder);
  QList<HistoryEntry> entries;
  QStringList names;
  if (!fs.ListFiles(history, &names)) return entries;
  for (const QString& name : names) {
    if (!name.endsWith(QLatin1String(kManifestSuffix)) || name.size() != 6 + 4 || !NumberOf(name)) continue;
    QByteArray bytes;
    HistoryEntry e;
    e.number = NumberOf(name);
    e.manifest = history + name;
    if (fs.Read(e.manifest, &bytes, nullptr) == ReadStatus::Ok && ParseManifest(bytes, projectFolder, history, &e))
      entries.append(e);
  }
  std::sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) { return a.number < b.number; });
  return entries;
}

void PruneHistory(const QString& projectFolder, FileSystem& fs) {
  const QString history = HistoryFolder(projectFolder);
  const QList<HistoryEntry> entries = ReadHistory(projectFolder, fs);
  QHash<int, bool> keep;
  for (qsizetype i = std::max<qsizetype>(0, entries.size() - kKeptRuns); i < entries.size(); ++i)
    keep.insert(entries[i].number, true);
  QStringList names;
  if (!fs.ListFiles(history, &names)) return;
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
