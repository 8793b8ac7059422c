/*
 * Helpers for the rename scenario. SameFolder compares two path-to-bytes snapshots and tags each
 * differing path as gone, changed or new. RestoreFolder deletes files missing from a snapshot and
 * then writes every snapshot entry back. EndsCancelled checks the end of a log.
 * RenameProject::prepare copies the fixtures, runs the engine once and then makes the developer's
 * edits; run then loads the project and answers the binding dialog kind by kind.
 */
#include "renameproject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "core/model.h"
#include "core/projectfile.h"

namespace hwtest {
namespace {

// Every fixture of this scenario is read from the rebind folder of the test data.
QString DataPath(const QString& name) { return TestDataDir() + QStringLiteral("/rebind/") + name; }

}  // namespace

::testing::AssertionResult SameFolder(const Snapshot& expected, const Snapshot& actual) {
  // Collects one tagged entry per key, so the failure message lists all differences at once
  // instead of stopping at the first.
  QStringList differ;
  for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
    if (!actual.contains(it.key())) differ.append(it.key() + QStringLiteral(" (gone)"));
    else if (actual.value(it.key()) != it.value()) differ.append(it.key() + QStringLiteral(" (changed)"));
  }
  // This second pass only finds keys missing from expected, so a key is never reported twice.
  for (auto it = actual.cbegin(); it != actual.cend(); ++it)
    if (!expected.contains(it.key())) differ.append(it.key() + QStringLiteral(" (new)"));
  if (differ.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differ.join(QStringLiteral(", ")).toStdString();
}

void RestoreFolder(const QString& root, const Snapshot& snapshot) {
  // Hidden files are included, so dot files not in the snapshot are removed as well.
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Snapshot keys are relative paths without a leading separator, so root must end in a
    // separator for the joined path below to match.
    if (!snapshot.contains(QDir(root).relativeFilePath(path))) QFile::remove(path);
  }
  // Every snapshot file is rewritten, even one that is unchanged, which restores its exact bytes.
  for (auto s = snapshot.cbegin(); s != snapshot.cend(); ++s) WriteBytes(root + s.key(), s.value());
}

bool EndsCancelled(const QStringList& log) {
  // Only the last two entries are compared, so a log with fewer than two lines never counts as
  // cancelled.
  return log.size() >= 2 && log.mid(log.size() - 2) == QStringList{QStringLiteral("Cancel."), QString()};
}

void RenameProject::prepare() const {
  // folder_ ends in a separator; dropping that last character gives the directory text that
  // replaces @DIR@ in the project fixture.
  const QByteArray dirText = folder_.chopped(1).toUtf8();
  WriteBytes(folder_ + QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  WriteBytes(pbm(), ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dirText));
  hw::RealFileSystem fs;
  PerKindHost first;
  // The first run must reach Ready, or later steps would edit files that were never generated.
  ASSERT_EQ(run(fs, first), hw::RunResult::Ready) << first.logText().toStdString();
  QByteArray main = ReadBytes(folder_ + QStringLiteral("Main.pb"));
  // The generated Main.pb must hold this commented-out include line, because the replacement below
  // only touches that exact text.
  ASSERT_TRUE(main.contains(";IncludeFile \"???.pb\"\n"));
  WriteBytes(folder_ + QStringLiteral("Main.pb"), main.replace(";IncludeFile \"???.pb\"\n", "IncludeFile \"tools.pbi\"\n"));
  WriteBytes(folder_ + QStringLiteral("tools.pbi"), ReadBytes(DataPath(QStringLiteral("tools.pbi"))));
  // The renamed form is swapped in only after the first run, so the next run finds the new names
  // against the project's stored old ones.
  WriteBytes(folder_ + QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form_renamed.pbf"))));
}

hw::RunResult RenameProject::run(hw::FileSystem& fs, PerKindHost& host) const {
  hw::Model m;
  hw::BuildCommandSets(m);
  EXPECT_TRUE(hw::LoadProject(m, fs, pbm()));
  m.ProjectFile = pbm();
  host.todoByKind[hw::KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  host.todoByKind[hw::KindMenuItem] = {QStringLiteral("frmMain_MenuItem_Open > frmMain_mnuOpen")};
  host.todoByKind[hw::KindGadget] = {QStringLiteral("frmMain_Button_0 > frmMain_btnOk")};
  // Each kind gets exactly one pairing, in the "old > new" form the host answers with.
  return Run(m, host, fs);
}

QStringList RenameProject::bindOptions() {
  return {QStringLiteral("--bind"), QStringLiteral("window:Window_0=frmMain"),
          QStringLiteral("--bind"), QStringLiteral("menuitem:frmMain_MenuItem_Open=frmMain_mnuOpen"),
          QStringLiteral("--bind"), QStringLiteral("gadget:frmMain_Button_0=frmMain_btnOk")};
}

}  // namespace hwtest
