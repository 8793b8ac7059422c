#pragma once
// Which file becomes the project: the one named on the command line or the
// last one, and what a drop onto the common-file list holds. A form or any
// other file without a [FILES] section is never taken for a project.

#include <QString>
#include <QStringList>

#include "core/projectfile.h"

namespace hw {

class FileSystem;

struct DroppedFiles {
  QStringList sources;  // *.pb* other than *.pbm, in the order dropped
  QString project;      // the first project file
  QStringList refused;  // one line per file left out, saying why
};
DroppedFiles SortDroppedFiles(FileSystem& fs, const QStringList& paths);

struct StartChoice {
  QString path;   // empty: a fresh project
  bool given = false;  // named on the command line
  ProjectFileKind kind = ProjectFileKind::Missing;
  QString missing;  // the last project of the settings file, not there any more
};
// The first command-line argument (absolute) when there is one, else the
// last project of the settings file when it is still a project file.
StartChoice ChooseStart(FileSystem& fs, const QStringList& arguments, const QString& settingsFile);

}  // namespace hw
