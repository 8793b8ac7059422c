// Before anything is updated, the project folder's source files are copied
// into its Backup folder (one generation, replaced on every run).

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "output/output.h"

namespace hw {

void MakeBackup(Model& m, RunHost& host, FileSystem& fs) {
  const QString folder = m.projectFolder();
  const QString backup = folder + QStringLiteral("Backup");
  fs.MakeOwnerOnlyDir(backup);  // an existing folder is fine

  bool ok = fs.IsDir(backup);
  QStringList names;
  if (!fs.ListFiles(folder.isEmpty() ? QStringLiteral(".") : folder, &names)) ok = false;
  if (ok) {
    for (const QString& name : names) {
      // "*.pb*": the name holds ".pb" followed by anything.
      if (!name.contains(QLatin1String(".pb"), Qt::CaseInsensitive)) continue;
      if (!fs.CopyFile(folder + name, backup + QLatin1Char('/') + name, nullptr)) ok = false;
    }
  }
  if (!ok) host.Log(QStringLiteral("- Error CopyDirectory"));
}

}  // namespace hw
