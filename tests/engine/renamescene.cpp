/*
 * Builds the rebind scene in a TempProject. firstRun writes the form and a minimal project file
 * and runs once. developerWorks then puts the developer's include lines into Main.pb and swaps in
 * the renamed form. renameRun reloads the project and runs again with the three pairings answered,
 * on disk or on a given file system. The calls must come in that order, because each step reads
 * what the one before it wrote.
 */
#include "renamescene.h"

#include "core/model.h"

namespace hwtest {
namespace {

QString DataPath(const QString& name) { return TestDataDir() + QStringLiteral("/rebind/") + name; }

}  // namespace

const QStringList& RenameScene::BindOptions() {
  // Built once on the first call and returned by reference, so every caller shares one list.
  static const QStringList options = {
      QStringLiteral("--bind"), QStringLiteral("window:Window_0=frmMain"),
      QStringLiteral("--bind"), QStringLiteral("menuitem:frmMain_MenuItem_Open=frmMain_mnuOpen"),
      QStringLiteral("--bind"), QStringLiteral("gadget:frmMain_Button_0=frmMain_btnOk")};
  return options;
}

QByteArray RenameScene::Tools() { return ReadBytes(DataPath(QStringLiteral("tools.pbi"))); }

QByteArray RenameScene::RenamedTools() { return ReadBytes(DataPath(QStringLiteral("expected/tools.pbi"))); }

::testing::AssertionResult RenameScene::firstRun() const {
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  // The project names Form.pbf relative to the project folder and has no @DIR@ to substitute.
  dir.write(QStringLiteral("project.pbm"), "[FILES]\nForm.pbf\n\n");
  hw::Model m;
  // A load failure is passed straight back as the assertion result, with its own message.
  if (auto loaded = LoadModel(m, pbm()); !loaded) return loaded;
  CapturingHost host;
  // Any result other than Ready fails, and the message carries the whole log.
  if (Run(m, host) != hw::RunResult::Ready)
    return ::testing::AssertionFailure() << "first run: " << host.logText().toStdString();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RenameScene::developerWorks(const QByteArray& includeLines) const {
  QByteArray main = dir.read(QStringLiteral("Main.pb"));
  const QByteArray placeholder = ";IncludeFile \"???.pb\"\n";
  // Exactly one placeholder is required; with none nothing would be replaced, and with several
  // every copy would get the include lines.
  if (main.count(placeholder) != 1) return ::testing::AssertionFailure() << "Main.pb has no include placeholder";
  dir.write(QStringLiteral("Main.pb"), main.replace(placeholder, includeLines));
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form_renamed.pbf"))));
  return ::testing::AssertionSuccess();
}

hw::RunResult RenameScene::renameRun(CapturingHost& log, hw::FileSystem* fs) const {
  // The dialog's answers, kind by kind, as the developer binds them.
  PerKindHost host;
  host.todoByKind[hw::KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  host.todoByKind[hw::KindMenuItem] = {QStringLiteral("frmMain_MenuItem_Open > frmMain_mnuOpen")};
  host.todoByKind[hw::KindGadget] = {QStringLiteral("frmMain_Button_0 > frmMain_btnOk")};
  hw::Model m;
  // When the project does not load, the engine never runs and the result is Cancelled.
  if (!LoadModel(m, pbm())) return hw::RunResult::Cancelled;
  hw::RealFileSystem real;
  // With no file system given, the run works on disk through real, which lives until the call
  // returns.
  const hw::RunResult result = fs ? Run(m, host, *fs) : Run(m, host, real);
  // Only the log lines are copied to the caller's host; the PerKindHost itself stays local.
  log.lines = host.lines;
  return result;
}

}  // namespace hwtest
