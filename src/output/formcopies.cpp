#include "output/formcopies.h"

#include <QSet>
#include <QStringList>

#include "core/filesystem.h"
#include "output/runhistory.h"

namespace hw {
namespace {

constexpr char kHeader[] = "Hookwright run forms 1";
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
  QList<std::pair<QString, QByteArray>> files;
  if (forms.isEmpty()) return files;
  QByteArray list = QByteArray(kHeader) + '\n';
  for (qsizetype i = 0; i < forms.size(); ++i) {
    const QString copy = entry + QStringLiteral("-form-") + QString::number(i + 1) + QStringLiteral(".pbf");
    QString stored = forms[i].path;
    if (!projectFolder.isEmpty() && stored.startsWith(projectFolder)) stored = stored.mid(projectFolder.size());
    list += "form\t" + copy.toUtf8().toPercentEncoding("/") + '\t' + stored.toUtf8().toPercentEncoding("/") + '\n';
    files.append({copy, forms[i].bytes});
  }
  list += QByteArray(kEnd) + '\n';
  files.append({entry + QStringLiteral(".forms"), list});
  return files;
}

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
    QByteArrayList lines = bytes.split('\n');
    if (lines.size() < 3 || lines.first() != kHeader || !lines.last().isEmpty() || lines[lines.size() - 2] != kEnd)
      return {};
    QList<ReadForm> forms;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
      const QByteArrayList f = lines[i].split('\t');
      if (f.size() != 3 || f[0] != "form") return {};
      const QString copy = QString::fromUtf8(QByteArray::fromPercentEncoding(f[1]));
      const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(f[2]));
      if (copy.contains(QLatin1Char('/'))) return {};  // copies sit in the history folder itself
      ReadForm form;
      form.path = path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')) ? path : Folder(projectFolder) + path;
      if (fs.Read(history + copy, &form.bytes, nullptr) != ReadStatus::Ok) return {};
      forms.append(std::move(form));
    }
    return forms;
  }
  return {};
}

}  // namespace hw
