/*
 * Names a form's project file and writes a new project from the given switches and files, each
 * stored relative to the project file's folder when it lies inside it.
 */
#include "core/newproject.h"

#include <QFileInfo>

#include "core/filesystem.h"
#include "core/projectpaths.h"

namespace hw {

QString ProjectFileFor(const QString& formPath) {
  const QFileInfo info(formPath);
  // With no "/" this is -1, so the folder part is empty: "Main.pbf" gives "Main.pbm", and
  // "a/Main.v2.pbf" keeps its complete base name, giving "a/Main.v2.pbm".
  const qsizetype slash = formPath.lastIndexOf(QLatin1Char('/'));
  return formPath.left(slash + 1) + info.completeBaseName() + QStringLiteral(".pbm");
}

SaveStatus CreateProject(FileSystem& fs, const QString& path, const QStringList& files, const Switches& switches,
                         QString* err, Model* written) {
  Model model;
  model.Switch = switches;
  const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
  for (const QString& file : files) model.CommonFileList.append(ProjectEntry(folder, file));
  const SaveStatus status = SaveProject(model, fs, path, false, err);
  // The model is handed back whatever the status.
  if (written) *written = std::move(model);
  return status;
}

}  // namespace hw
