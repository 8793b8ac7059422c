#pragma once
// The desktop's own lines in the run log, beside the run's (whose texts
// stay as they are: the command line prints the same and scripts read
// them): the pairs the binding dialog bound, and the save of the project
// file by a run or an applied review.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/filesystem.h"
#include "core/model.h"

namespace hw {

// "Bound <kind> <old> → <new>" for each pair.
QStringList BoundLines(const QList<Rename>& pairs);

// The project file's stamp before a run writes, to tell afterwards whether
// the run saved it.
class ProjectSaveNote {
 public:
  void Before(FileSystem& fs, const QString& projectFile);
  // " -> Project file saved: <path>" when the file was written since
  // Before(); empty otherwise.
  QString After(FileSystem& fs, const QString& projectFile) const;

 private:
  FileStamp before_;
};

}  // namespace hw
