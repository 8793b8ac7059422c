/*
 * The desktop's log texts are produced here. BoundLines formats one line per bound pair.
 * ProjectSaveNote compares the project file's stamp taken by Before with a fresh stamp in After to
 * tell whether the file was written in between, so Before must run first.
 */
#include "ui/runloglines.h"

#include <QCoreApplication>

#include "core/projectpaths.h"
#include "interpreter/passes.h"

namespace hw {
namespace {

struct Texts {
  // This gives tr() the translation context hw::RunLogLines.
  Q_DECLARE_TR_FUNCTIONS(hw::RunLogLines)
};

}  // namespace

QStringList BoundLines(const QList<Rename>& pairs) {
  QStringList lines;
  for (const Rename& r : pairs)
    lines << Texts::tr("Bound %1 %2 → %3").arg(KindWord(r.Kind), r.OldName.trimmed(), r.NewName.trimmed());
  return lines;
}

void ProjectSaveNote::Before(FileSystem& fs, const QString& projectFile) {
  // With no project file, a default stamp is kept, and After returns empty for it.
  before_ = projectFile.isEmpty() ? FileStamp() : fs.Stamp(projectFile);
}

QString ProjectSaveNote::After(FileSystem& fs, const QString& projectFile) const {
  if (projectFile.isEmpty()) return QString();
  const FileStamp now = fs.Stamp(projectFile);
  // A file that is gone, or whose stamp equals the one from Before, gives no line.
  if (!now.exists || now == before_) return QString();
  return Texts::tr(" -> Project file saved: %1").arg(NativePath(projectFile));
}

}  // namespace hw
