#include "cli/dryrun.h"

#include <QDir>
#include <QIODevice>

#include "cli/cli.h"
#include "cli/unifieddiff.h"
#include "core/filesystem.h"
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
  bool changes = false;
  for (const PlannedWrite& w : plan.files) {
    QByteArray before;
    const bool existed = fs.IsFile(w.path);
    QString reason;
    if (existed && !fs.ReadFile(w.path, &before, &reason)) {
      err << "hookwright-cli: cannot read " << w.path << ": " << reason << '\n';
      return ExitCancelled;
    }
    const QByteArray diff = UnifiedDiff(root.relativeFilePath(w.path), before, existed, w.bytes);
    if (diff.isEmpty()) continue;
    changes = true;
    WriteRaw(out, diff);
  }
  out.flush();
  return changes ? ExitChanges : ExitReady;
}

}  // namespace hw
