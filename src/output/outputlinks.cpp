// A generated file or the Backup folder that is a symbolic link would be
// written through to wherever the link points, possibly far outside the
// project (a folder cloned from someone else's repository can hold such a
// link). The run refuses them before anything is written; the developer
// removes the link.

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "output/output.h"

namespace hw {

bool CheckOutputLinks(const Model& m, RunHost& host, FileSystem& fs) {
  QStringList names = {QStringLiteral("Main.pb"),        QStringLiteral("CommonFile.pb"),
                       QStringLiteral("EventMain.pb"),   QStringLiteral("EventMenu.pb"),
                       QStringLiteral("EventGadget.pb"), QStringLiteral("EventWindow.pb"),
                       QStringLiteral("Backup")};
  if (m.sw(SwMultilang)) names << QStringLiteral("LoadLanguage.pb") << QStringLiteral("Catalog");
  bool ok = true;
  for (const QString& name : names) {
    const QString path = m.projectFolder() + name;
    const QString target = fs.LinkTarget(path);
    if (target.isEmpty()) continue;
    host.Log(QStringLiteral(" -> Error: ") + NativePath(path) + QStringLiteral(" is a symbolic link to ") + NativePath(target) +
             QStringLiteral("; Hookwright does not write through links. Remove the link and generate again."));
    ok = false;
  }
  // The project file is saved with the run: replacing a link by a file
  // would quietly part it from the file it points to.
  const QString projectTarget = m.ProjectFile.isEmpty() ? QString() : fs.LinkTarget(m.ProjectFile);
  if (!projectTarget.isEmpty()) {
    host.Log(QStringLiteral(" -> Error: ") + NativePath(m.ProjectFile) + QStringLiteral(" is a symbolic link to ") + NativePath(projectTarget) +
             QStringLiteral("; Hookwright does not write through links. Open the project file it points to, or "
                            "replace the link by a copy."));
    ok = false;
  }
  return ok;
}

}  // namespace hw
