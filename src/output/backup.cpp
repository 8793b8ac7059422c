// Before anything is updated, the project folder's source files are copied
// into its Backup folder (one generation, refreshed by every run that changes
// something). The copies are a precondition of the run: they go into place
// with the run's own files, and a copy that fails stops the run before
// anything is written. A copy that already holds its file's bytes (most forms
// between two runs) stays as it is.

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "output/output.h"
#include "output/writeplan.h"

namespace hw {

namespace {

bool SameBytes(FileSystem& fs, const QString& from, const QString& copy) {
  if (!fs.IsFile(copy) || !fs.LinkTarget(copy).isEmpty()) return false;
  QByteArray a, b;
  return fs.Read(copy, &b, nullptr) == ReadStatus::Ok && fs.Read(from, &a, nullptr) == ReadStatus::Ok && a == b;
}

}  // namespace

bool MakeBackup(Model& m, RunHost& host, FileSystem& fs, WritePlan& plan) {
  const QString folder = m.projectFolder();
  const QString backup = folder + QStringLiteral("Backup");
  auto fail = [&](const QString& line) {
    host.Log(QStringLiteral("- Error CopyDirectory"));
    host.Log(line);
    DiscardPlan(plan, fs);
    return false;
  };
  fs.MakeOwnerOnlyDir(backup);  // an existing folder is fine
  if (!fs.IsDir(backup))
    return fail(QStringLiteral(" -> Error File ") + NativePath(backup) + QStringLiteral(" / ") +
                ErrorText(QStringLiteral("the folder cannot be created")));
  QStringList names;
  const QString listed = folder.isEmpty() ? QStringLiteral(".") : folder;
  if (!fs.ListFiles(listed, &names))
    return fail(QStringLiteral(" -> Error File ") + NativePath(listed) + QStringLiteral(" / ") +
                ErrorText(QStringLiteral("the folder cannot be read")));
  for (const QString& name : names) {
    // "*.pb*": the name holds ".pb" followed by anything.
    if (!name.contains(QLatin1String(".pb"), Qt::CaseInsensitive)) continue;
    const QString from = folder + name, to = backup + QLatin1Char('/') + name;
    if (SameBytes(fs, from, to)) continue;
    QString temp, err;
    if (!fs.CopyToTemp(from, to, &temp, &err))
      return fail(QStringLiteral(" -> Error File ") + NativePath(from) + QStringLiteral(" > ") + NativePath(to) + QStringLiteral(" / ") +
                  ErrorText(err));
    plan.copies.append({to, temp});
  }
  return true;
}

}  // namespace hw
