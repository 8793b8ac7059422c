/*
 * Builds the guidance the command line prints besides the run log. NotAProjectFile handles a file
 * given as a project that has no [FILES] section: it works out a project path next to that file,
 * asks the file system whether that project already exists, and prints a ready-made 'new' command
 * and the 'generate' command to follow it. ReportNewProject lists the common files that 'new'
 * wrote and warns when two image switches contradict each other.
 */
#include "cli/guidance.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "cli/bindreport.h"
#include "cli/cli.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/projectpaths.h"

namespace hw {

bool HasFilesSection(const Model& loaded) { return loaded.ProjectHasFiles; }

QString ShellWord(const QString& text) { return ShellQuoted(text); }

int NotAProjectFile(QTextStream& err, const QString& fileArg, FileSystem& fs) {
  const QFileInfo info(fileArg);
  const QString suffix = info.suffix().toLower();
  // Only a .pbf or .pb file is put into the 'new' command as a common file; for any other file the
  // command shows the placeholder FORM.pbf... instead.
  const bool source = suffix == QLatin1String("pbf") || suffix == QLatin1String("pb");
  // The project goes next to the file, named after it, as the user wrote it.
  QString project = fileArg;
  // A .pbm name is kept as given; any other file gets its folder prefix and its complete base name
  // with .pbm, so "forms/main.pbf" becomes "forms/main.pbm" and "a.b.pb" becomes "a.b.pbm".
  if (suffix != QLatin1String("pbm")) {
    // "/" separates folders everywhere, "\\" too on Windows.
    const qsizetype slash = std::max(fileArg.lastIndexOf(QLatin1Char('/')), fileArg.lastIndexOf(QDir::separator()));
    // With no separator in the name, slash is -1, so the left part is empty and the project has no
    // folder prefix.
    const QString dir = fileArg.left(slash + 1);
    project = dir + info.completeBaseName() + QStringLiteral(".pbm");
  }
  QString command = QStringLiteral("hookwright-cli new ") + ShellWord(project) + QLatin1Char(' ') +
                    (source ? ShellWord(fileArg) : QStringLiteral("FORM.pbf..."));
  // 'new' overwrites an existing project file only with --force, so the suggested command includes
  // it when that project file already exists.
  if (fs.IsFile(QFileInfo(project).absoluteFilePath())) command += QStringLiteral(" --force");
  err << "hookwright-cli: " << fileArg << " is not a project file (it has no [FILES] section)\n"
      << "To make a project file" << (source ? " for it" : "") << ", run: " << command << '\n'
      << "then: hookwright-cli generate " << ShellWord(project) << '\n';
  return ExitUsage;
}

void ReportNewProject(QTextStream& out, QTextStream& err, const Model& written, const QString& path) {
  out << "Wrote " << NativePath(path) << " with " << written.CommonFileList.size()
      << (written.CommonFileList.size() == 1 ? " file:\n" : " files:\n");
  for (const QString& file : written.CommonFileList) out << "  " << NativePath(file) << '\n';
  if (written.sw(SwImageInclude) && written.sw(SwImageNull))
    err << "hookwright-cli: warning: both Image_Include and Image_Null are 1: the images are compiled into the "
           "program, but every image gadget is created without its image; set one of them to 0\n";
}

}  // namespace hw
