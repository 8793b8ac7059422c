// Before a run asks the user to bind anything, every file it may write is
// checked: a read-only event file found only by the commit would throw away
// the bindings the user just made. The commit stays the final word; this
// check only moves the usual failures in front of the questions.

#include <QSet>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "interpreter/fingerprints.h"
#include "interpreter/passes.h"
#include "output/output.h"

namespace hw {
namespace {

// Texts one of whose occurrences a binding of the missing names can
// rename: the names themselves (a window's also starts its objects' names
// and its Open_ call), and for a name under a window the part after the
// window's prefix, which is the form variable of an object the designer
// kept in a variable.
QStringList RenameNeedles(const Model& m, const QStringList& missing) {
  QSet<QString> windows(m.Windows.begin(), m.Windows.end());
  for (const QString& w : m.ProjectWindows) windows.insert(w);
  QStringList needles;
  for (const QString& name : missing) {
    needles.append(name);
    const QString window = PrefixWindow(name, windows);
    if (!window.isEmpty()) needles.append(name.mid(window.size() + 1));
  }
  return needles;
}

// An include file that holds none of the needles keeps its bytes whatever
// the user binds; one that cannot be read is taken as one that may change.
bool MayChange(FileSystem& fs, const QString& path, const QStringList& needles) {
  QByteArray bytes;
  if (fs.Read(path, &bytes, nullptr) != ReadStatus::Ok) return true;
  TextFormat format;
  const QString text = DecodeDetected(bytes, &format);
  for (const QString& n : needles)
    if (!n.isEmpty() && text.contains(n, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

QStringList WriteTargets(const Model& m, FileSystem& fs) {
  const QString folder = m.projectFolder();
  QStringList targets;
  for (const char* name : {"Main.pb", "CommonFile.pb", "EventMain.pb", "EventMenu.pb", "EventGadget.pb",
                           "EventWindow.pb"})
    targets.append(folder + QString::fromLatin1(name));
  if (m.sw(SwMultilang)) targets << folder + QStringLiteral("LoadLanguage.pb") << folder + QStringLiteral("Catalog");

  const QStringList needles = RenameNeedles(m, MissingOldNames(m));
  for (const QString& include : m.IncludeFiles)
    if (!targets.contains(include) && MayChange(fs, include, needles)) targets.append(include);

  if (!m.CommonFileList.isEmpty() && !m.ProjectFile.isEmpty()) targets.append(m.ProjectFile);

  // The backup: its folder, the history of runs inside it, and a copy of
  // every "*.pb*" file of the project folder.
  const QString backup = folder + QStringLiteral("Backup");
  targets << backup << backup + QStringLiteral("/History");
  QStringList names;
  if (fs.ListFiles(folder.isEmpty() ? QStringLiteral(".") : folder, &names))
    for (const QString& name : names)
      if (name.contains(QLatin1String(".pb"), Qt::CaseInsensitive)) targets.append(backup + QLatin1Char('/') + name);
  return targets;
}

bool CheckWriteTargets(const Model& m, RunHost& host, FileSystem& fs) {
  bool ok = true;
  for (const QString& path : WriteTargets(m, fs)) {
    QString reason;
    if (fs.CanWrite(path, &reason)) continue;
    host.Log(QStringLiteral(" -> Error File ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
    ok = false;
  }
  if (!ok)
    host.Log(QStringLiteral(" -> Error: the run cannot write the files above; make them writable and generate "
                            "again. Nothing was asked or written. Stop!"));
  return ok;
}

}  // namespace hw
