#include "output/commitrecord.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QSet>

#include "core/filesystem.h"

namespace hw {
namespace {

constexpr char kHeader[] = "Hookwright commit record 1";
constexpr char kEnd[] = "end";

// Paths may hold any character; in the record they are percent-encoded so
// that a tab or a line end in a name cannot break a line.
QByteArray Encode(const QString& path) { return path.toUtf8().toPercentEncoding("/"); }
QString Decode(const QByteArray& field) { return QString::fromUtf8(QByteArray::fromPercentEncoding(field)); }

QString FolderOf(const QString& path) { return QFileInfo(path).path(); }

}  // namespace

QByteArray CommitRecordBytes(const QList<RecordStep>& steps) {
  QByteArray out = QByteArray(kHeader) + '\n';
  for (const RecordStep& s : steps) {
    if (s.kind == RecordStep::Move) out += "move\t" + Encode(s.from) + '\t' + Encode(s.path) + '\n';
    else out += "remove\t" + Encode(s.path) + '\n';
  }
  out += QByteArray(kEnd) + '\n';
  return out;
}

bool ParseCommitRecord(const QByteArray& bytes, QList<RecordStep>* steps) {
  QByteArrayList lines = bytes.split('\n');
  // The record ends with a line end, which leaves an empty last field.
  if (lines.size() < 3 || !lines.last().isEmpty()) return false;
  lines.removeLast();
  if (lines.first() != kHeader || lines.last() != kEnd) return false;
  steps->clear();
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    const QByteArrayList fields = lines[i].split('\t');
    if (fields.size() == 3 && fields[0] == "move" && !fields[1].isEmpty() && !fields[2].isEmpty())
      steps->append({RecordStep::Move, Decode(fields[1]), Decode(fields[2])});
    else if (fields.size() == 2 && fields[0] == "remove" && !fields[1].isEmpty())
      steps->append({RecordStep::Remove, QString(), Decode(fields[1])});
    else
      return false;
  }
  return true;
}

bool CarryOutRecord(const QList<RecordStep>& steps, FileSystem& fs, QString* failed, QString* err) {
  QStringList folders;
  QSet<QString> seen;
  for (const RecordStep& s : steps) {
    if (s.kind == RecordStep::Move) {
      if (!fs.IsFile(s.from)) continue;  // moved before
      if (!fs.Rename(s.from, s.path, err)) {
        *failed = s.path;
        return false;
      }
    } else {
      if (!fs.IsFile(s.path)) continue;
      if (!fs.Remove(s.path, err)) {
        *failed = s.path;
        return false;
      }
    }
    const QString folder = FolderOf(s.path);
    if (!seen.contains(folder)) {
      seen.insert(folder);
      folders.append(folder);
    }
  }
  // The new names must be on disk before the record that names them goes.
  for (const QString& folder : folders) {
    if (!fs.SyncFolder(folder, err)) {
      *failed = folder;
      return false;
    }
  }
  return true;
}

RecordStatus CompleteInterruptedCommit(const QString& folder, FileSystem& fs, QString* failed, QString* err) {
  const QString path = (folder.isEmpty() ? QStringLiteral("./") : folder) + QLatin1String(kCommitRecordName);
  QByteArray bytes;
  const ReadStatus status = fs.Read(path, &bytes, err);
  if (status == ReadStatus::Missing) return RecordStatus::None;
  QList<RecordStep> steps;
  if (status != ReadStatus::Ok) {
    *failed = path;
    return RecordStatus::Failed;
  }
  if (!ParseCommitRecord(bytes, &steps)) {
    *failed = path;
    *err = QStringLiteral("not a complete commit record");
    return RecordStatus::Failed;
  }
  if (!CarryOutRecord(steps, fs, failed, err)) return RecordStatus::Failed;
  if (!fs.Remove(path, err)) {
    *failed = path;
    return RecordStatus::Failed;
  }
  return RecordStatus::Completed;
}

}  // namespace hw
