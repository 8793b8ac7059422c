#include "cli/dryrun.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include "cli/cli.h"
#include "output/unifieddiff.h"
#include "core/filesystem.h"
#include "core/projectpaths.h"
#include "output/writeplan.h"

namespace hw {
namespace {

void WriteRaw(QTextStream& out, const QByteArray& bytes) {
  out.flush();
  if (QIODevice* device = out.device()) device->write(bytes);
  else out << QString::fromUtf8(bytes);  // a stream on a string, in tests
}

}  // namespace

int ReportDryRun(const QString& projectFolder, const WritePlan& plan, FileSystem& fs, QTextStream& out,
                 QTextStream& err) {
  const QDir root(projectFolder);
  // An include file outside the project folder cannot be named from it for
  // patch -p1: it follows the project's patch, each under a line naming its
  // own folder, where patch -p1 applies it.
  QList<const PlannedWrite*> outside;
  bool changes = false;
  auto show = [&](const PlannedWrite& w, const QString& name, const QByteArray& heading) {
    QByteArray before;
    const bool existed = fs.IsFile(w.path);
    QString reason;
    if (existed && !fs.ReadFile(w.path, &before, &reason)) {
      err << "hookwright-cli: cannot read " << NativePath(w.path) << ": " << reason << '\n';
      return false;
    }
    const QByteArray diff = UnifiedDiff(name, before, existed, w.bytes);
    if (diff.isEmpty()) return true;
    changes = true;
    WriteRaw(out, heading + diff);
    return true;
  };
  for (const PlannedWrite& w : plan.files) {
    const QString name = root.relativeFilePath(w.path);
    if (name.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(name)) {
      outside.append(&w);
      continue;
    }
    if (!show(w, name, QByteArray())) return ExitCancelled;
  }
  for (const PlannedWrite* w : outside) {
    const QFileInfo info(w->path);
    const QByteArray heading = "# Outside the project folder: " + NativePath(info.absolutePath()).toUtf8() + '\n';
    if (!show(*w, info.fileName(), heading)) return ExitCancelled;
  }
  out.flush();
  return changes ? ExitChanges : ExitReady;
}

}  // namespace hw
