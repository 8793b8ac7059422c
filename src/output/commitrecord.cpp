#include "output/commitrecord.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/contenthash.h"
#include "core/filesystem.h"

namespace hw {
namespace {

constexpr char kHeader[] = "Hookwright commit record 2";
constexpr char kHeaderV1[] = "Hookwright commit record 1";
constexpr char kForward[] = "forward";
constexpr char kBack[] = "back";
constexpr char kEnd[] = "end";

// Paths may hold any character; in the record they are percent-encoded so
// that a tab or a line end in a name cannot break a line.
QByteArray Encode(const QString& path, const QString& folder) {
  if (path.isEmpty()) return QByteArrayLiteral("-");
  const QString stored = !folder.isEmpty() && path.startsWith(folder) ? path.mid(folder.size()) : path;
  return stored.toUtf8().toPercentEncoding("/");
}
QString Decode(const QByteArray& field, const QString& folder) {
  if (field == "-") return QString();
  const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(field));
  return QDir::isAbsolutePath(path) ? path : folder + path;
}

QByteArray HashField(bool present, bool checked, const QByteArray& hash) {
  if (!present) return QByteArrayLiteral("-");
  return checked ? hash.toHex() : QByteArrayLiteral("*");
}

QString FolderOf(const QString& path) { return QFileInfo(path).path(); }

QString Base(const QString& folder) { return folder.isEmpty() ? QStringLiteral("./") : folder; }

// Reads a record of the first version: moves of staged files over their
// targets and removals, all carried out without looking.
bool ParseV1(const QByteArrayList& lines, const QString& folder, CommitRecord* record) {
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    const QByteArrayList f = lines[i].split('\t');
    RecordTarget t;
    t.checked = false;
    if (f.size() == 3 && f[0] == "move" && !f[1].isEmpty() && !f[2].isEmpty()) {
      t.staged = Decode(f[1], folder);
      t.path = Decode(f[2], folder);
    } else if (f.size() == 2 && f[0] == "remove" && !f[1].isEmpty()) {
      t.path = Decode(f[1], folder);
      t.existed = true;
    } else {
      return false;
    }
    record->targets.append(t);
  }
  return true;
}

// What a target holds, measured against the record.
enum class Held { Old, New, Other };

struct Observed {
  Held held = Held::Other;
  FileStamp stamp;
};

bool Observe(FileSystem& fs, const RecordTarget& t, Observed* o, QString* reason) {
  o->stamp = fs.Stamp(t.path);
  if (!t.checked) {
    // A file of the run's own is told by the names around it: its staged
    // file still there, or (once that is gone) its old file put back
    // already, is the old state.
    bool old;
    if (t.staged.isEmpty()) old = o->stamp.exists;
    else if (fs.IsFile(t.staged)) old = true;
    else if (t.existed) old = t.aside.isEmpty() || !fs.IsFile(t.aside);
    else old = !o->stamp.exists;
    o->held = old ? Held::Old : Held::New;
    return true;
  }
  QByteArray bytes;
  const ReadStatus status = fs.Read(t.path, &bytes, reason);
  if (status == ReadStatus::Unreadable) return false;
  const bool exists = status == ReadStatus::Ok;
  const QByteArray hash = exists ? ContentHash(bytes) : QByteArray();
  if (exists != o->stamp.exists) {
    o->held = Held::Other;  // changing while it is looked at
  } else if (exists == t.existed && (!exists || hash == t.oldHash)) {
    // Old bytes with their new file gone cannot be completed any more.
    o->held = t.staged.isEmpty() || fs.IsFile(t.staged) ? Held::Old : Held::Other;
  } else if (t.staged.isEmpty() ? !exists : exists && hash == t.newHash) {
    o->held = Held::New;
  } else {
    o->held = Held::Other;
  }
  return true;
}

class Resolver {
 public:
  Resolver(FileSystem& fs, RecordOutcome* out) : fs_(fs), out_(out) {}

  bool Fail(const QString& path, const QString& reason) {
    out_->status = RecordStatus::Failed;
    out_->path = path;
    out_->reason = reason;
    return false;
  }

  void Touched(const QString& path) {
    const QString folder = FolderOf(path);
    if (!seen_.contains(folder)) {
      seen_.insert(folder);
      folders_.append(folder);
    }
  }

  // Puts the new files in place, in the record's order. A target that
  // changes under the completion's hands sends it back: *changed names it.
  bool Forward(const CommitRecord& r, QList<Observed>& seen, QString* changed) {
    for (qsizetype i = 0; i < r.targets.size(); ++i) {
      const RecordTarget& t = r.targets[i];
      if (seen[i].held != Held::Old) continue;
      if (!t.staged.isEmpty() && !fs_.IsFile(t.staged)) continue;  // put in place already
      QString reason;
      if (t.checked && !(fs_.Stamp(t.path) == seen[i].stamp)) {
        *changed = t.path;
        return true;
      }
      const bool done = t.staged.isEmpty() ? fs_.Remove(t.path, &reason) : fs_.Rename(t.staged, t.path, &reason);
      if (!done) return Fail(t.path, reason);
      seen[i].held = Held::New;
      seen[i].stamp = fs_.Stamp(t.path);
      Touched(t.path);
      ++moved_;
    }
    return true;
  }

  // Gives every target that holds the run's new bytes its old ones back.
  bool Back(const CommitRecord& r, const QList<Observed>& seen) {
    for (qsizetype i = r.targets.size() - 1; i >= 0; --i) {
      const RecordTarget& t = r.targets[i];
      if (seen[i].held != Held::New) continue;
      QString reason;
      if (t.existed && t.aside.isEmpty()) return Fail(t.path, QStringLiteral("its old content is not kept"));
      if (t.checked && !(fs_.Stamp(t.path) == seen[i].stamp)) continue;  // changed since: left as it is
      if (!t.existed) {
        if (seen[i].stamp.exists && !fs_.Remove(t.path, &reason)) return Fail(t.path, reason);
      } else if (!fs_.Rename(t.aside, t.path, &reason)) {
        return Fail(t.path, reason);
      }
      Touched(t.path);
    }
    return true;
  }

  // Removes the record's staged files and second names that are still
  // there, forces the changed folders to disk, then removes the record.
  bool Finish(const CommitRecord& r, const QString& recordPath) {
    for (const RecordTarget& t : r.targets) {
      for (const QString& extra : {t.staged, t.aside}) {
        if (extra.isEmpty() || !fs_.IsFile(extra)) continue;
        QString reason;
        if (!fs_.Remove(extra, &reason)) return Fail(extra, reason);
        Touched(extra);
      }
    }
    // The new names must be on disk before the record that names them goes.
    for (const QString& folder : folders_) {
      QString reason;
      if (!fs_.SyncFolder(folder, &reason)) return Fail(folder, reason);
    }
    QString reason;
    if (!fs_.Remove(recordPath, &reason)) return Fail(recordPath, reason);
    return true;
  }

  // How many targets the completion put in place.
  int moved() const { return moved_; }

 private:
  FileSystem& fs_;
  RecordOutcome* out_;
  int moved_ = 0;
  QStringList folders_;
  QSet<QString> seen_;
};

}  // namespace

QString CommitRecordPath(const QString& folder) { return Base(folder) + QLatin1String(kCommitRecordName); }

QByteArray CommitRecordBytes(const CommitRecord& record, const QString& folder) {
  QByteArray out = QByteArray(kHeader) + '\n' + (record.back ? kBack : kForward) + '\n';
  for (const RecordTarget& t : record.targets) {
    out += "target\t" + Encode(t.path, folder) + '\t' + Encode(t.staged, folder) + '\t' + Encode(t.aside, folder) +
           '\t' + HashField(t.existed, t.checked, t.oldHash) + '\t' +
           HashField(!t.staged.isEmpty(), t.checked, t.newHash) + '\n';
  }
  out += QByteArray(kEnd) + '\n';
  return out;
}

bool ParseCommitRecord(const QByteArray& bytes, const QString& folder, CommitRecord* record) {
  QByteArrayList lines = bytes.split('\n');
  // The record ends with a line end, which leaves an empty last field.
  if (lines.size() < 3 || !lines.last().isEmpty()) return false;
  lines.removeLast();
  if (lines.last() != kEnd) return false;
  *record = CommitRecord();
  if (lines.first() == kHeaderV1) return ParseV1(lines, folder, record);
  if (lines.first() != kHeader || lines.size() < 3 || (lines[1] != kForward && lines[1] != kBack)) return false;
  record->back = lines[1] == kBack;
  for (qsizetype i = 2; i + 1 < lines.size(); ++i) {
    const QByteArrayList f = lines[i].split('\t');
    if (f.size() != 6 || f[0] != "target" || f[1] == "-" || f[1].isEmpty()) return false;
    RecordTarget t;
    t.path = Decode(f[1], folder);
    t.staged = Decode(f[2], folder);
    t.aside = Decode(f[3], folder);
    t.existed = f[4] != "-";
    t.checked = f[4] != "*" && f[5] != "*";
    if (t.checked) {
      t.oldHash = t.existed ? QByteArray::fromHex(f[4]) : QByteArray();
      t.newHash = t.staged.isEmpty() ? QByteArray() : QByteArray::fromHex(f[5]);
      if ((t.existed && t.oldHash.isEmpty()) || (!t.staged.isEmpty() && t.newHash.isEmpty())) return false;
    }
    if (t.staged.isEmpty() != (f[5] == "-") || (!t.existed && t.staged.isEmpty())) return false;
    record->targets.append(t);
  }
  return true;
}

RecordOutcome CompleteInterruptedCommit(const QString& folder, FileSystem& fs) {
  RecordOutcome out;
  const QString path = CommitRecordPath(folder);
  QByteArray bytes;
  QString reason;
  const ReadStatus status = fs.Read(path, &bytes, &reason);
  if (status == ReadStatus::Missing) return out;
  Resolver resolver(fs, &out);
  if (status != ReadStatus::Ok) {
    resolver.Fail(path, reason);
    return out;
  }
  CommitRecord record;
  if (!ParseCommitRecord(bytes, Base(folder), &record)) {
    resolver.Fail(path, QStringLiteral("not a complete commit record"));
    return out;
  }

  QList<Observed> seen(record.targets.size());
  QString changed;
  for (qsizetype i = 0; i < record.targets.size(); ++i) {
    if (!Observe(fs, record.targets[i], &seen[i], &reason)) {
      resolver.Fail(record.targets[i].path, reason);
      return out;
    }
    if (seen[i].held == Held::Other && changed.isEmpty()) changed = record.targets[i].path;
  }
  if (!record.back && changed.isEmpty()) {
    if (!resolver.Forward(record, seen, &changed)) return out;
  }
  if (record.back || !changed.isEmpty()) {
    if (!resolver.Back(record, seen)) return out;
  }
  if (!resolver.Finish(record, path)) return out;
  if (record.back) out.status = RecordStatus::PutBack;
  else if (!changed.isEmpty()) out.status = RecordStatus::RolledBack, out.path = changed;
  else out.status = resolver.moved() > 0 ? RecordStatus::Completed : RecordStatus::AlreadyDone;
  return out;
}

}  // namespace hw
