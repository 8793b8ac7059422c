#include "output/formcopies.h"

#include <QSet>
#include <QStringList>

#include "core/filesystem.h"
#include "output/runhistory.h"

namespace hw {
namespace {

constexpr char kHeader[] = "Hookwright run forms 2";
constexpr char kEnd[] = "end";

QString Folder(const QString& projectFolder) { return projectFolder.isEmpty() ? QStringLiteral("./") : projectFolder; }

// The entry number of "000012.run" / "000012.forms", or 0.
int EntryNumber(const QString& name, QLatin1StringView suffix) {
  if (name.size() != 6 + suffix.size() || !name.endsWith(suffix)) return 0;
  bool ok = false;
  const int n = name.left(6).toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

QList<std::pair<QString, QByteArray>> FormCopies(const QString& projectFolder, const QString& entry,
                                                 const QList<ReadForm>& forms) {
  if (forms.isEmpty()) return {};
  // One file for all of them: a run of many forms writes (and forces to
  // disk) one more file, not one per form.
  qsizetype size = 64;
  for (const ReadForm& f : forms) size += f.bytes.size() + f.path.size() + 32;
  QByteArray bundle;
  bundle.reserve(size);
  bundle += QByteArray(kHeader) + '\n';
  for (const ReadForm& f : forms) {
    QString stored = f.path;
    if (!projectFolder.isEmpty() && stored.startsWith(projectFolder)) stored = stored.mid(projectFolder.size());
    bundle += "form\t" + stored.toUtf8().toPercentEncoding("/") + '\t' + QByteArray::number(f.bytes.size()) + '\n';
    bundle += f.bytes;
    bundle += '\n';
  }
  bundle += QByteArray(kEnd) + '\n';
  return {{entry + QStringLiteral(".forms"), bundle}};
}

namespace {

// The forms of a bundle FormCopies made; false when it is not whole.
bool ParseBundle(const QByteArray& bytes, const QString& projectFolder, QList<ReadForm>* forms) {
  qsizetype at = 0;
  auto line = [&](QByteArray* out) {
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0) return false;
    *out = bytes.mid(at, end - at);
    at = end + 1;
    return true;
  };
  QByteArray text;
  if (!line(&text) || text != kHeader) return false;
  while (line(&text)) {
    if (text == kEnd) return at == bytes.size();
    const QByteArrayList f = text.split('\t');
    bool ok = false;
    const qsizetype size = f.size() == 3 && f[0] == "form" ? f[2].toLongLong(&ok) : -1;
    if (!ok || size < 0 || size > bytes.size() - at - 1 || bytes[at + size] != '\n') return false;
    ReadForm form;
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(f[1]));
    form.path = path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')) ? path : Folder(projectFolder) + path;
    form.bytes = bytes.mid(at, size);
    at += size + 1;
    forms->append(std::move(form));
  }
  return false;
}

}  // namespace

QList<ReadForm> PreviousForms(const QString& projectFolder, FileSystem& fs) {
  const QString history = HistoryFolder(projectFolder);
  QStringList names;
  if (!fs.IsDir(history) || !fs.ListFiles(history, &names)) return {};
  // The complete entries, less those a forced undo took back: they stay in
  // the history behind the undo's own entry, but the project is as before
  // them.
  QSet<int> complete;
  QSet<int> takenBack;
  for (const HistoryEntry& e : ReadHistory(projectFolder, fs).entries) {
    complete.insert(e.number);
    if (e.undoes > 0) takenBack.insert(e.undoes);
  }
  complete.subtract(takenBack);
  QList<int> withForms;
  for (const QString& name : names)
    if (const int n = EntryNumber(name, QLatin1StringView(".forms"))) withForms.append(n);
  std::sort(withForms.begin(), withForms.end(), std::greater<int>());
  for (const int n : withForms) {
    if (!complete.contains(n)) continue;  // an entry an undo took back, or one cut short or unreadable
    QByteArray bytes;
    if (fs.Read(history + QStringLiteral("%1.forms").arg(n, 6, 10, QLatin1Char('0')), &bytes, nullptr) != ReadStatus::Ok)
      return {};
    QList<ReadForm> forms;
    if (!ParseBundle(bytes, projectFolder, &forms)) return {};
    return forms;
  }
  return {};
}

}  // namespace hw
