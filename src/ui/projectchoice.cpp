/*
 * Sorts dropped files into sources, one project and refusals, and picks the project to open at
 * start from the arguments or the settings.
 */
#include "ui/projectchoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/filesystem.h"
#include "core/projectpaths.h"
#include "core/settings.h"

namespace hw {
namespace {

// Any suffix starting with "pb" except "pbm", in any case; for example "a.PBF" counts and "a.pbm"
// does not.
bool IsSourceName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix.startsWith(QLatin1String("pb")) && suffix != QLatin1String("pbm");
}

}  // namespace

// Folders are refused, sources are collected, the first real project is kept, and each later
// project is refused with its own message.
DroppedFiles SortDroppedFiles(FileSystem& fs, const QStringList& paths) {
  DroppedFiles d;
  for (const QString& p : paths) {
    if (fs.IsDir(p))
      d.refused << QCoreApplication::translate("hw::MainWindow", "%1 is a folder").arg(NativePath(p));
    else if (IsSourceName(p))
      d.sources << p;
    else if (ClassifyProjectFile(fs, p) != ProjectFileKind::Project)
      d.refused << QCoreApplication::translate("hw::MainWindow", "%1 is not a project file").arg(NativePath(p));
    else if (d.project.isEmpty())
      d.project = p;
    else
      d.refused << QCoreApplication::translate("hw::MainWindow", "%1: only one project opens at a time").arg(NativePath(p));
  }
  return d;
}

// The first argument other than the macOS "-psn_" one decides the start, even when it names no
// file. Without one, the remembered project is chosen, and a remembered absolute path that has
// vanished is reported in missing.
StartChoice ChooseStart(FileSystem& fs, const QStringList& arguments, const QString& settingsFile) {
  StartChoice c;
  for (const QString& arg : arguments) {
    if (arg.startsWith(QLatin1String("-psn_"))) continue;  // added by macOS when it launches a bundle
    c.path = QFileInfo(arg).absoluteFilePath();
    c.given = true;
    c.kind = ClassifyProjectFile(fs, c.path);
    return c;
  }
  c.path = ChooseStartProject({}, settingsFile);
  if (!c.path.isEmpty()) c.kind = ClassifyProjectFile(fs, c.path);
  const QString last = ReadPathSetting(settingsFile, QStringLiteral("Path"), QStringLiteral("Project"));
  // A fresh project's "project.pbm" names no file; a path does.
  if (c.path.isEmpty() && QFileInfo(last).isAbsolute() && !PathExists(fs, last)) c.missing = last;
  if (c.kind == ProjectFileKind::Other) c.path.clear();  // the next start begins afresh
  return c;
}

}  // namespace hw
