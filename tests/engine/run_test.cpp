// Whole runs over small projects: cancelled runs, file errors, the backup,
// the Main.pb probe, odd encodings and repeated runs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include "core/model.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::Lines;
using hwtest::TempProject;

// The six files that a default run writes, in the order that ReadyTail expects their Write File
// lines.
const QStringList kGenerated = {QStringLiteral("Main.pb"),        QStringLiteral("CommonFile.pb"),
                                QStringLiteral("EventMain.pb"),   QStringLiteral("EventMenu.pb"),
                                QStringLiteral("EventGadget.pb"), QStringLiteral("EventWindow.pb")};

// One window with one button is the smallest form that runs to the end; the title goes into the
// OpenWindow line so the encoding tests can vary it.
QByteArray OneWindowForm(const QString& title = QStringLiteral("T")) {
  return Lines({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"%1\", #PB_Window_SystemMenu)").arg(title),
                QStringLiteral("  ButtonGadget(#Button_0, 5, 5, 90, 25, \"OK\")"), QStringLiteral("EndProcedure")});
}

// Written as the project file on disk; tests compare it byte for byte to show that a cancelled or
// failing run never rewrote it.
const QByteArray kProjectOnDisk = "[FILES]\nkept as it was\n\n";

// A project folder with a project file on disk and the given common files.
struct Fixture {
  // Its folder() ends in a separator, which the string joins in d() and in the tests rely on.
  TempProject dir;
  // Records the log lines and dialog calls; both run overloads share it, so a test reads a single
  // log.
  CapturingHost host;
  hw::Model model;

  // QMap iterates its keys in sorted order, so the common files reach the model sorted by name.
  explicit Fixture(const QMap<QString, QByteArray>& commonFiles, hw::Switches switches = hw::DefaultSwitches()) {
    QStringList paths;
    for (auto it = commonFiles.cbegin(); it != commonFiles.cend(); ++it) {
      dir.write(it.key(), it.value());
      paths.append(dir.path(it.key()));
    }
    dir.write(QStringLiteral("project.pbm"), kProjectOnDisk);
    // The model points at the project file written just above, so a successful run can rewrite it.
    model = hwtest::MakeModel(dir.path(QStringLiteral("project.pbm")), paths, switches);
  }
  hw::RunResult run() { return hwtest::Run(model, host); }
  // Takes a FaultyFileSystem or another file system, to make chosen operations fail.
  hw::RunResult run(hw::FileSystem& fs) { return hwtest::Run(model, host, fs); }
  // The project folder with its trailing separator, for building absolute paths.
  QString d() const { return dir.folder(); }
};

// The first four log lines of any run that gets past the Main.pb probe; the probe result is the
// third entry, which the probe tests vary.
QStringList Step1Head(const QString& probe = QStringLiteral(" -> Main.pb not found.")) {
  return {QStringLiteral("Generate Code Step 1 ..."), QStringLiteral("- Check Main.pb"), probe,
          QStringLiteral("- Load Files...")};
}

// The expected tail of a successful run: the Write Files header, one Write File line per file with
// its native path, then Ready. and a blank line; folder must end in a separator.
QStringList ReadyTail(const QString& folder, const QStringList& written = kGenerated) {
  QStringList t = {QStringLiteral("- Write Files...")};
  for (const QString& f : written) t.append(QStringLiteral(" -> Write File ") + hw::NativePath(folder + f));
  t << QStringLiteral("Ready.") << QString();
  return t;
}

// ---------------------------------------------------------------------------
// Cancelled runs

TEST(RunCancel, ProjectWithoutCommonFilesWritesNothing) {
  // With no common files the run stops after loading and has nothing to generate.
  Fixture f({});
  EXPECT_EQ(f.run(), hw::RunResult::Cancelled);
  EXPECT_EQ(f.host.lines, (Step1Head() + QStringList{QStringLiteral("None Files to Generate."),
                                                     QStringLiteral("Cancel."), QString()}));
  // Only the project file remains: no generated file and no Backup folder appear.
  EXPECT_EQ(f.dir.files(), QStringList{QStringLiteral("project.pbm")});
  EXPECT_FALSE(f.dir.exists(QStringLiteral("Backup")));
  EXPECT_EQ(f.dir.read(QStringLiteral("project.pbm")), kProjectOnDisk);
}

struct CancelCase {
  const char* name;
  QMap<QString, QByteArray> files;
  QString errorLine;  // the line before "Cancel."
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class RunCancelOnForm : public ::testing::TestWithParam<CancelCase> {};

TEST_P(RunCancelOnForm, StopsInStepOneAndLeavesTheFolderAlone) {
  Fixture f(GetParam().files);
  // A previous run's constants stay in the project after a cancelled run.
  f.model.ProjectWindows = QStringList{QStringLiteral("Window_Old")};
  EXPECT_EQ(f.run(), hw::RunResult::Cancelled);
  // Every case fails while interpreting, so the log is the step-one head, Interpret code, the
  // case's error line and Cancel.
  EXPECT_EQ(f.host.lines, (Step1Head() + QStringList{QStringLiteral("- Interpret code..."), GetParam().errorLine,
                                                     QStringLiteral("Cancel."), QString()}));
  // Adding project.pbm to the form names and sorting the result gives the list that files() is
  // compared against.
  QStringList expectedFiles = GetParam().files.keys();
  expectedFiles.append(QStringLiteral("project.pbm"));
  expectedFiles.sort();
  EXPECT_EQ(f.dir.files(), expectedFiles);
  EXPECT_FALSE(f.dir.exists(QStringLiteral("Backup")));
  EXPECT_EQ(f.dir.read(QStringLiteral("project.pbm")), kProjectOnDisk);
  // The cancelled run leaves the project windows as they were set before it started.
  EXPECT_EQ(f.model.ProjectWindows, QStringList{QStringLiteral("Window_Old")});
}

// The valid one-window form, shared as the good common file by many tests.
const QByteArray kWin1 = OneWindowForm();

// Each case is a form that interpreting rejects; the lambda uses the case name as the test name,
// so a failure shows which form it was.
INSTANTIATE_TEST_SUITE_P(
    Forms, RunCancelOnForm,
    ::testing::Values(
        CancelCase{"PBAnyWindow",
                   {{QStringLiteral("A.pbf"),
                     Lines({QStringLiteral("Procedure OpenWindow_0()"),
                            QStringLiteral("  OpenWindow(#pb_any, 0, 0, 100, 100, \"T\")"),
                            QStringLiteral("EndProcedure")})}},
                   QStringLiteral(" -> Error: Find OpenWindow with '#PB_Any', Not supported. Stop!")},
        // The second file opens the same window again, in other letters.
        CancelCase{"DuplicateWindow",
                   {{QStringLiteral("A.pbf"), kWin1},
                    {QStringLiteral("B.pbf"),
                     Lines({QStringLiteral("Procedure OpenWindow_0b()"),
                            QStringLiteral("  OpenWindow(#WINDOW_0, x, y, 10, 10, \"T\")"),
                            QStringLiteral("EndProcedure")})}},
                   QStringLiteral(" -> Error: Find duplicate WindowID(#WINDOW_0). Stop!")},
        CancelCase{"DuplicateMenu",
                   {{QStringLiteral("A.pbf"),
                     Lines({QStringLiteral("Procedure OpenWindow_0()"),
                            QStringLiteral("  OpenWindow(#Window_0, x, y, 10, 10, \"T\")"),
                            QStringLiteral("  CreateMenu(0, WindowID(#Window_0))"),
                            QStringLiteral("  CreatePopupMenu(#Menu)"), QStringLiteral("EndProcedure")})}},
                   QStringLiteral(" -> Error: Find duplicate MenuID(#Window_0_Menu). Stop!")},
        CancelCase{"DuplicateStatusBar",
                   {{QStringLiteral("A.pbf"),
                     Lines({QStringLiteral("Procedure OpenWindow_0()"),
                            QStringLiteral("  OpenWindow(#Window_0, x, y, 10, 10, \"T\")"),
                            QStringLiteral("  CreateStatusBar(0, WindowID(#Window_0))"),
                            QStringLiteral("  CreateStatusBar(0, WindowID(#Window_0))"), QStringLiteral("EndProcedure")})}},
                   QStringLiteral(" -> Error: Find duplicate StatusBarID(#Window_0_StatusBar). Stop!")},
        CancelCase{"DuplicateToolBar",
                   {{QStringLiteral("A.pbf"),
                     Lines({QStringLiteral("Procedure OpenWindow_0()"),
                            QStringLiteral("  OpenWindow(#Window_0, x, y, 10, 10, \"T\")"),
                            QStringLiteral("  CreateToolBar(0, WindowID(#Window_0))"),
                            QStringLiteral("  CreateToolBar(0, WindowID(#Window_0))"), QStringLiteral("EndProcedure")})}},
                   QStringLiteral(" -> Error: Find duplicate ToolBarID(#Window_0_ToolBar). Stop!")}),
    [](const ::testing::TestParamInfo<CancelCase>& param) { return std::string(param.param.name); });

TEST(RunCancel, UnnamedProjectThatIsNotSavedCancelsSilently) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  f.model.ProjectNamed = false;  // and the host's Save As gives no name
  EXPECT_EQ(f.run(), hw::RunResult::Cancelled);
  // Nothing is logged before Cancel., so the run stops before step one begins.
  EXPECT_EQ(f.host.lines, (QStringList{QStringLiteral("Cancel."), QString()}));
  // Neither a backup nor any generated file is created.
  EXPECT_EQ(f.dir.files(), (QStringList{QStringLiteral("Form.pbf"), QStringLiteral("project.pbm")}));
}

TEST(RunCancel, FormWithoutWindowStopsBeforeWriting) {
  Fixture f({{QStringLiteral("Tools.pb"),
              Lines({QStringLiteral("Procedure Helper()"), QStringLiteral("  ButtonGadget(#B, 1, 1, 9, 9, \"x\")"),
                     QStringLiteral("EndProcedure")})}});
  EXPECT_EQ(f.run(), hw::RunResult::Cancelled);
  // There must be at least three lines, because the third-last one is read below.
  ASSERT_GE(f.host.lines.size(), 3);
  // Only the head is pinned; the error text is not, only its prefix on the third-last line.
  EXPECT_EQ(f.host.lines.mid(0, 5), (Step1Head() + QStringList{QStringLiteral("- Interpret code...")}));
  EXPECT_TRUE(f.host.lines[f.host.lines.size() - 3].startsWith(QLatin1String(" -> Error: ")))
      << f.host.logText().toStdString();
  EXPECT_EQ(f.host.lines.mid(f.host.lines.size() - 2), (QStringList{QStringLiteral("Cancel."), QString()}));
  EXPECT_EQ(f.dir.files(), (QStringList{QStringLiteral("Tools.pb"), QStringLiteral("project.pbm")}));
  EXPECT_EQ(f.dir.read(QStringLiteral("project.pbm")), kProjectOnDisk);
}

TEST(RunWarnings, DuplicateMenuItemAndToolBarButtonOnlyWarn) {
  Fixture f({{QStringLiteral("A.pbf"),
              Lines({QStringLiteral("Procedure OpenWindow_0()"),
                     QStringLiteral("  OpenWindow(#Window_0, x, y, 10, 10, \"T\")"),
                     QStringLiteral("  CreateMenu(0, WindowID(#Window_0))"),
                     QStringLiteral("  MenuItem(#Item_1, \"One\")"), QStringLiteral("  MenuItem(#ITEM_1, \"Again\")"),
                     QStringLiteral("  CreateToolBar(0, WindowID(#Window_0))"),
                     QStringLiteral("  ToolBarStandardButton(#Item_1, #PB_ToolBarIcon_New)"),
                     QStringLiteral("EndProcedure")})}});
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // The second MenuItem reuses the constant in other letters, and the toolbar button reuses
  // Item_1. Each reuse logs one warning, and step two still starts.
  const QStringList expected = Step1Head() + QStringList{
      QStringLiteral("- Interpret code..."),
      QStringLiteral(" -> Warning: Find duplicate MenuItemID(#Window_0_ITEM_1) by MenuItem."),
      QStringLiteral(" -> Warning: Find duplicate MenuItemID(#Window_0_Item_1) by ToolbarButton."),
      QStringLiteral("Generate Code Step 2 ...")};
  EXPECT_EQ(f.host.lines.mid(0, expected.size()), expected);
  // Only the first spelling, Item_1, is kept: the count is one, and the model holds one menu item.
  EXPECT_TRUE(f.host.lines.contains(QStringLiteral(" -> Count MenuItem: 1")));
  EXPECT_EQ(f.model.MenuItems, QStringList{QStringLiteral("Window_0_Item_1")});
}

// ---------------------------------------------------------------------------
// File errors

// Without one of its common files the next form's window would become the
// main window: every such file is named, and the run stops before writing
// (the backup keeps its good copy).
TEST(RunFileErrors, MissingOrUnreadableCommonFilesStopTheRunAndKeepTheBackup) {
  // Locked.pbf exists but its read will be refused; Gone.pbf is never written at all.
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}, {QStringLiteral("Locked.pbf"), "Procedure X()\n"}});
  const QString missing = f.d() + QStringLiteral("Gone.pbf");
  const QString locked = f.d() + QStringLiteral("Locked.pbf");
  // A backup copy placed in advance, which the failed run must leave untouched.
  f.dir.write(QStringLiteral("Backup/Locked.pbf"), "good copy\n");
  // The list order sets the order of the error lines: the missing file first, then the locked one,
  // with the readable form between them not reported.
  f.model.CommonFileList = {missing, f.d() + QStringLiteral("Form.pbf"), locked};
  hwtest::FaultyFileSystem fs;
  // Only reads of the locked path fail; every other operation passes through.
  fs.failRead = [&](const QString& p) { return p == locked; };
  EXPECT_EQ(f.run(fs), hw::RunResult::Cancelled);
  // Both errors are logged before Cancel., so every common file is checked rather than stopping at
  // the first failure.
  const QStringList expected = Step1Head() + QStringList{
      QStringLiteral("Error ") + hw::NativePath(missing) + QStringLiteral(": Errorcode: 1 (No such file or directory)"),
      QStringLiteral("Error ") + hw::NativePath(locked) + QStringLiteral(": Errorcode: 1 (Permission denied)"),
      QStringLiteral("Cancel."), QString()};
  EXPECT_EQ(f.host.lines, expected) << f.host.logText().toStdString();
  EXPECT_EQ(f.dir.files(), (QStringList{QStringLiteral("Form.pbf"), QStringLiteral("Locked.pbf"),
                                        QStringLiteral("project.pbm")}));
  EXPECT_EQ(f.dir.read(QStringLiteral("Backup/Locked.pbf")), "good copy\n");
  EXPECT_EQ(f.dir.read(QStringLiteral("project.pbm")), kProjectOnDisk);
}

TEST(RunFileErrors, UnwritableFolderStopsTheRunAtTheBackup) {
  // Every write and every create is refused, so the first copy the run attempts, the backup of
  // Form.pbf, fails.
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {1, 1, 1, 0, 0, 1, 1});  // Multilang on: eight files
  hwtest::FaultyFileSystem fs;
  fs.failWrite = [](const QString&) { return true; };
  fs.failCreate = [](const QString&) { return true; };
  EXPECT_EQ(f.run(fs), hw::RunResult::Cancelled);

  const QStringList tail = {QStringLiteral("- Make Backup..."), QStringLiteral("- Error CopyDirectory"),
                            QStringLiteral(" -> Error File ") + hw::NativePath(f.d() + QStringLiteral("Form.pbf")) +
                                QStringLiteral(" > ") + hw::NativePath(f.d() + QStringLiteral("Backup/Form.pbf")) +
                                QStringLiteral(" / Errorcode: 1 (refused by the test)"),
                            QStringLiteral("Cancel."), QString()};
  ASSERT_GE(f.host.lines.size(), tail.size());
  EXPECT_EQ(f.host.lines.mid(f.host.lines.size() - tail.size()), tail) << f.host.logText().toStdString();
  // The run never reaches Write Files, so no generated file is attempted.
  EXPECT_EQ(f.host.lines.count(QStringLiteral("- Write Files...")), 0);
  EXPECT_EQ(f.dir.files(), (QStringList{QStringLiteral("Form.pbf"), QStringLiteral("project.pbm")}));
  EXPECT_EQ(f.dir.read(QStringLiteral("project.pbm")), kProjectOnDisk);
  // ProjectWindows ends empty after the cancelled run.
  EXPECT_EQ(f.model.ProjectWindows, QStringList());
}

// One file that cannot be written (a read-only file, a file system error)
// cancels the whole run: no other file, not even the project file, changes.
struct OneFileCase {
  const char* name;
  const char* file;
};

void PrintTo(const OneFileCase& c, std::ostream* os) { *os << c.name; }

class RunOneFileFails : public ::testing::TestWithParam<OneFileCase> {};

TEST_P(RunOneFileFails, NothingIsWrittenAndTheReasonIsLogged) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  // An existing developer event file, so one case refuses a file that already has content.
  f.dir.write(QStringLiteral("EventMain.pb"), "; my EventMain.pb\n");
  // A snapshot of every file below the folder, compared whole after the run.
  const QMap<QString, QByteArray> before = hwtest::FilesBelow(f.d());
  const QString target = f.d() + QString::fromLatin1(GetParam().file);
  hwtest::FaultyFileSystem fs;
  // Only the target's write is refused. Comparing with before also shows that no backup file and
  // no other generated file is left.
  fs.failWrite = [&](const QString& p) { return p == target; };
  EXPECT_EQ(f.run(fs), hw::RunResult::Cancelled);
  const QStringList tail = {QStringLiteral("- Write Files..."),
                            QStringLiteral(" -> Error File ") + hw::NativePath(target) +
                                QStringLiteral(" / Errorcode: 1 (write refused by test)"),
                            QStringLiteral("Cancel."), QString()};
  EXPECT_EQ(f.host.lines.mid(f.host.lines.size() - tail.size()), tail) << f.host.logText().toStdString();
  EXPECT_EQ(hwtest::FilesBelow(f.d()), before);
  EXPECT_EQ(f.model.ProjectWindows, QStringList());
}

// The cases are the first generated file, an existing event file, the last event file written and
// the project file itself.
INSTANTIATE_TEST_SUITE_P(Files, RunOneFileFails,
                         ::testing::Values(OneFileCase{"MainProgram", "Main.pb"},
                                           OneFileCase{"ExistingEventFile", "EventMain.pb"},
                                           OneFileCase{"LastEventFile", "EventWindow.pb"},
                                           OneFileCase{"ProjectFile", "project.pbm"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RealFileSystemWrite, ReplacesWholeAndFailsWithoutTouchingAnything) {
  TempProject dir;
  hw::RealFileSystem fs;
  dir.write(QStringLiteral("a.pb"), "old content that is longer\n");
  // Shorter content replaces the longer file whole, with no old tail left.
  EXPECT_TRUE(fs.WriteFile(dir.path(QStringLiteral("a.pb")), "new\n", nullptr));
  EXPECT_EQ(dir.read(QStringLiteral("a.pb")), "new\n");
  EXPECT_EQ(dir.files(), QStringList{QStringLiteral("a.pb")});  // no temporary left behind

  QString err;
  // Writing into a missing folder fails and fills the error text, and the folder is not created.
  EXPECT_FALSE(fs.WriteFile(dir.path(QStringLiteral("missing/b.pb")), "x\n", &err));
  EXPECT_FALSE(err.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.path(QStringLiteral("missing"))));
  // A directory with the target's name cannot be replaced by a file, and the directory must
  // survive.
  QDir().mkdir(dir.path(QStringLiteral("folder.pb")));
  EXPECT_FALSE(fs.WriteFile(dir.path(QStringLiteral("folder.pb")), "x\n", nullptr));
  EXPECT_TRUE(QFileInfo(dir.path(QStringLiteral("folder.pb"))).isDir());
}

TEST(RunFileErrors, MissingIncludeFileIsNamedAndNeverCreated) {
  const QByteArray main = Lines({QStringLiteral("IncludeFile \"CommonFile.pb\""),
                                 QStringLiteral("IncludeFile \"Strings.pbi\""),
                                 QStringLiteral("  Open_Window_0()"), QStringLiteral("  If WindowID(#Window_0)")});
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {1, 1, 1, 0, 0, 1, 0});
  f.dir.write(QStringLiteral("Main.pb"), main);
  // The missing include file does not stop the run.
  EXPECT_EQ(f.run(), hw::RunResult::Ready) << f.host.logText().toStdString();
  EXPECT_FALSE(f.dir.exists(QStringLiteral("Strings.pbi")));
  // Exactly one warning names the missing file, by its native path in the project folder.
  EXPECT_EQ(f.host.lines.count(QStringLiteral(" -> Warning: include file ") +
                               hw::NativePath(f.d() + QStringLiteral("Strings.pbi")) +
                               QStringLiteral(" not found; left alone.")),
            1)
      << f.host.logText().toStdString();
  // The missing file is not recorded; CommonFile.pb, a generated file, is not listed either.
  EXPECT_TRUE(f.model.IncludeFiles.isEmpty());
}

// ---------------------------------------------------------------------------
// Backup

TEST(RunBackup, CopiesThePbFilesOfTheFolderAsTheyWereBeforeTheRun) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  const QByteArray oldMain = "; the developer's Main.pb\n";
  f.dir.write(QStringLiteral("Main.pb"), oldMain);
  // Not a source file, so it must not appear in Backup.
  f.dir.write(QStringLiteral("notes.txt"), "not a source\n");
  // A file whose extension only starts with pb is copied as well.
  f.dir.write(QStringLiteral("x.pbak"), "copied too\n");
  // An empty source is copied as an empty file.
  f.dir.write(QStringLiteral("Empty.pbi"), "");
  // A file in a sub-folder does not appear in the backup listing below.
  f.dir.write(QStringLiteral("sub/Inner.pb"), "in a sub-folder\n");
  // A file of an older backup that no longer exists in the folder stays in Backup.
  f.dir.write(QStringLiteral("Backup/Removed.pb"), "from an older run\n");
  // An older backup of Main.pb is overwritten by the current one.
  f.dir.write(QStringLiteral("Backup/Main.pb"), "older backup\n");
  EXPECT_EQ(f.run(), hw::RunResult::Ready);

  const QString backup = f.d() + QStringLiteral("Backup");
  // Sorted by name; History appears besides the copied sources.
  EXPECT_EQ(QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            (QStringList{QStringLiteral("Empty.pbi"), QStringLiteral("Form.pbf"), QStringLiteral("History"),
                         QStringLiteral("Main.pb"), QStringLiteral("Removed.pb"), QStringLiteral("project.pbm"),
                         QStringLiteral("x.pbak")}));
  // The backup holds Main.pb as it was before the run, not what the run wrote.
  EXPECT_EQ(hwtest::ReadBytes(backup + QStringLiteral("/Main.pb")), oldMain);
  EXPECT_EQ(hwtest::ReadBytes(backup + QStringLiteral("/project.pbm")), kProjectOnDisk);
  EXPECT_EQ(hwtest::ReadBytes(backup + QStringLiteral("/Form.pbf")), kWin1);
  EXPECT_EQ(hwtest::ReadBytes(backup + QStringLiteral("/Empty.pbi")), QByteArray());
  EXPECT_FALSE(f.host.lines.contains(QStringLiteral("- Error CopyDirectory")));
}

TEST(RunBackup, NewBackupFolderIsOwnerOnly) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "NTFS keeps the rights in an ACL, which QFileInfo::permissions() does not read";
#endif
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  const QFileInfo info(f.d() + QStringLiteral("Backup"));
  ASSERT_TRUE(info.isDir());
  // Any group or other right on the folder fails the test, and the owner must have all three
  // rights.
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(info.permissions() & others, QFile::Permissions());
  EXPECT_TRUE(info.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

TEST(RunBackup, FailureStopsTheRunBeforeAnythingIsWritten) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}, {QStringLiteral("Other.pb"), "; x\n"}});
  // An older backup of Form.pbf that must come back unchanged after the failed run.
  f.dir.write(QStringLiteral("Backup/Form.pbf"), "older copy\n");
  const QMap<QString, QByteArray> before = hwtest::FilesBelow(f.d());
  const QString other = f.d() + QStringLiteral("Other.pb");
  hwtest::FaultyFileSystem fs;
  // Only the copy to Backup/Other.pb is refused, so the other copies of the backup succeed before
  // it.
  fs.failWrite = [&](const QString& p) { return p == f.d() + QStringLiteral("Backup/Other.pb"); };
  EXPECT_EQ(f.run(fs), hw::RunResult::Cancelled);
  const QStringList tail = {QStringLiteral("- Make Backup..."), QStringLiteral("- Error CopyDirectory"),
                            QStringLiteral(" -> Error File ") + hw::NativePath(other) + QStringLiteral(" > ") +
                                hw::NativePath(f.d() + QStringLiteral("Backup/Other.pb")) +
                                QStringLiteral(" / Errorcode: 1 (refused by the test)"),
                            QStringLiteral("Cancel."), QString()};
  EXPECT_EQ(f.host.lines.mid(f.host.lines.size() - tail.size()), tail) << f.host.logText().toStdString();
  // The copy of Form.pbf made before the failure is not left behind either.
  EXPECT_EQ(hwtest::FilesBelow(f.d()), before);

  // The second case: the Backup folder itself cannot be created.
  Fixture g({{QStringLiteral("Form.pbf"), kWin1}});
  hwtest::FaultyFileSystem noDir;
  noDir.failMkdir = [](const QString&) { return true; };
  EXPECT_EQ(g.run(noDir), hw::RunResult::Cancelled);
  EXPECT_TRUE(g.host.lines.contains(QStringLiteral(" -> Error File ") + hw::NativePath(g.d() + QStringLiteral("Backup")) +
                                    QStringLiteral(" / Errorcode: 1 (the folder cannot be created)")))
      << g.host.logText().toStdString();
  // No generated file appears.
  EXPECT_EQ(g.dir.files(), (QStringList{QStringLiteral("Form.pbf"), QStringLiteral("project.pbm")}));
}

// ---------------------------------------------------------------------------
// Main.pb probe and text encodings

struct ProbeCase {
  const char* name;
  QByteArray bytes;  // Main.pb; null for no file
  // The third log line that the probe must print.
  const char* line;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class RunMainProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(RunMainProbe, LogsTheMarkAndRunsToTheEnd) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  // Null bytes write no Main.pb at all; empty but not null bytes write a zero-byte file.
  if (!GetParam().bytes.isNull()) f.dir.write(QStringLiteral("Main.pb"), GetParam().bytes);
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // value() gives an empty string past the end, so a short log fails the comparison instead of
  // crashing.
  EXPECT_EQ(f.host.lines.value(2), QString::fromLatin1(GetParam().line));
  const QByteArray main = f.dir.read(QStringLiteral("Main.pb"));
  // Whatever mark the old file had, the written Main.pb starts with the UTF-8 mark.
  EXPECT_TRUE(main.startsWith("\xEF\xBB\xBF"));
  // An empty Main.pb is the developer's: it stays empty, only the mark is added.
  if (GetParam().bytes.isEmpty() && !GetParam().bytes.isNull()) {
    EXPECT_EQ(main, QByteArray("\xEF\xBB\xBF"));
  }
}

// The UTF-16 and UTF-32 cases pass an explicit length, because their bytes contain NULs that would
// end a C string.
INSTANTIATE_TEST_SUITE_P(
    Marks, RunMainProbe,
    ::testing::Values(
        ProbeCase{"Missing", QByteArray(), " -> Main.pb not found."},
        ProbeCase{"Empty", QByteArray(""), " -> No BOM found."},
        ProbeCase{"OneByte", QByteArray(";"), " -> No BOM found."},
        ProbeCase{"NoMark", QByteArray(";-TOP\n"), " -> No BOM found."},
        ProbeCase{"Utf8", QByteArray("\xEF\xBB\xBF;-TOP\n"), " -> UTF-8 BOM found."},
        ProbeCase{"Utf16LE", QByteArray("\xFF\xFE;\0-\0\n\0", 8), " -> UTF-16 (Little Endian) BOM found."},
        ProbeCase{"Utf16BE", QByteArray("\xFE\xFF\0;\0-\0\n", 8), " -> UTF-16 (Big Endian) BOM found."},
        ProbeCase{"Utf32LE", QByteArray("\xFF\xFE\0\0;\0\0\0\n\0\0\0", 12), " -> UTF-32 (Little Endian) BOM found."},
        ProbeCase{"Utf32BE", QByteArray("\0\0\xFE\xFF\0\0\0;\0\0\0\n", 12), " -> UTF-32 (Big Endian) BOM found."}),
    [](const ::testing::TestParamInfo<ProbeCase>& param) { return std::string(param.param.name); });

// Writes each UTF-16 code unit low byte first, after the FF FE mark when one is asked for; for
// example ö, U+00F6, gives F6 00.
QByteArray Utf16LE(const QString& text, bool mark) {
  QByteArray out = mark ? QByteArray("\xFF\xFE") : QByteArray();
  for (QChar c : text) {
    out += char(c.unicode() & 0xFF);
    out += char(c.unicode() >> 8);
  }
  return out;
}

// Writes each code unit high byte first and always adds the FE FF mark; for example P, U+0050,
// gives 00 50.
QByteArray Utf16BE(const QString& text) {
  QByteArray out("\xFE\xFF");
  for (QChar c : text) {
    out += char(c.unicode() >> 8);
    out += char(c.unicode() & 0xFF);
  }
  return out;
}

TEST(RunEncodings, CommonFilesAreDecodedByTheirMarkOrContent) {
  const QString title = QStringLiteral("Gr\u00F6\u00DFe");  // "Größe"
  // The form as text, so every case re-encodes the same characters.
  const QString form = QString::fromUtf8(OneWindowForm(title));
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"utf8 with mark", "\xEF\xBB\xBF" + form.toUtf8()},
      {"utf8 without mark", form.toUtf8()},
      {"8-bit (not valid utf8)", form.toLatin1()},
      {"utf16 little endian", Utf16LE(form, true)},
      {"utf16 little endian, CR LF", Utf16LE(QString(form).replace(QLatin1String("\n"), QLatin1String("\r\n")), true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({{QStringLiteral("Form.pbf"), c.bytes}});
    EXPECT_EQ(f.run(), hw::RunResult::Ready);
    // However the file was encoded, its one window is found.
    EXPECT_EQ(f.model.Windows, QStringList{QStringLiteral("Window_0")});
    const QByteArray common = f.dir.read(QStringLiteral("CommonFile.pb"));
    // The title must come out in UTF-8 in CommonFile.pb, and the generated line uses #PB_Ignore
    // where the form had x and y.
    const QByteArray line = "  OpenWindow(#Window_0, #PB_Ignore, #PB_Ignore, width, height, \"" + title.toUtf8() +
                            "\", #PB_Window_SystemMenu)\n";
    EXPECT_TRUE(common.contains(line)) << common.toStdString();
  }
}

TEST(RunEncodings, OddCommonFilesDoNotBreakTheRun) {
  QByteArray binary;
  // 4096 bytes from a fixed formula: i = 0 gives 13, and i = 1 gives 7932 % 256 = 252. Because
  // 7919 is odd, every byte value, NUL among them, appears 16 times.
  for (int i = 0; i < 4096; ++i) binary += char((i * 7919 + 13) % 256);
  // Bytes that are not valid UTF-8 inside a string of an otherwise plain source file.
  const QByteArray invalidUtf8 = "Procedure Broken()\n  Debug \"\xC3\x28\xE2\x82\"\nEndProcedure\n";
  // The letter prefixes fix the order of the files in the sorted map, and so the order of the
  // warnings checked below.
  Fixture f({{QStringLiteral("A_Form.pbf"), kWin1},
             {QStringLiteral("B_Empty.pbf"), QByteArray()},
             {QStringLiteral("D_Invalid.pb"), invalidUtf8},
             {QStringLiteral("E_Utf16BE.pbf"), Utf16BE(QStringLiteral("Procedure X()\nEndProcedure\n"))},
             {QStringLiteral("F_MarkOnly.pbf"), QByteArray("\xEF\xBB\xBF")},
             {QStringLiteral("G_HalfMark.pbf"), QByteArray("\xFF")}});
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // Only A_Form.pbf has a window; none of the odd files adds one.
  EXPECT_EQ(f.model.Windows, QStringList{QStringLiteral("Window_0")});
  // The invalid bytes come through one character per byte (0x82 is
  // Windows-1252's low quote).
  EXPECT_TRUE(f.dir.read(QStringLiteral("CommonFile.pb")).contains("  Debug \"\xC3\x83(\xC3\xA2\xE2\x80\x9A\"\n"));
  // The forms without a window are named, the plain source is not.
  EXPECT_EQ(f.host.lines.filter(QStringLiteral("Warning")),
            (QStringList{" -> Warning: No window found in B_Empty.pbf.", " -> Warning: No window found in E_Utf16BE.pbf.",
                         " -> Warning: No window found in F_MarkOnly.pbf.", " -> Warning: No window found in G_HalfMark.pbf."}));

  // Binary bytes (NUL among them) are no text: such a file stops the run.
  Fixture b({{QStringLiteral("A_Form.pbf"), kWin1}, {QStringLiteral("C_Binary.pbf"), binary}});
  // Unlike the odd text files above, binary content cancels the run.
  EXPECT_EQ(b.run(), hw::RunResult::Cancelled);
  EXPECT_TRUE(b.host.lines.contains(QStringLiteral(" -> Error: C_Binary.pbf is not a text file. Stop!")))
      << b.host.logText().toStdString();
}

// A Windows-1252 event file without a mark keeps its typographic
// characters: byte for byte with 8-bit output, as the same characters in
// UTF-8 output.
TEST(RunEncodings, Windows1252EventFileKeepsItsCharacters) {
  // \x80, \x96, \x84 and \x93 are Windows-1252 typographic bytes; the UTF-8 case expects them as
  // the euro sign, en dash, low double quote and left double quote.
  const QByteArray mine = "Procedure Mine()\n  Debug \"\x80 5 \x96 \x84Preis\x93\"\nEndProcedure\n";
  const struct {
    const char* name;
    int utf8;
    QByteArray start;
  } cases[] = {
      {"8-bit output", 0, mine},
      {"UTF-8 output", 1,
       "\xEF\xBB\xBFProcedure Mine()\n  Debug \"\xE2\x82\xAC 5 \xE2\x80\x93 \xE2\x80\x9EPreis\xE2\x80\x9C\"\n"
       "EndProcedure\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the sixth switch differs between the cases: 0 for 8-bit output, 1 for UTF-8 output.
    Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {0, 0, 0, 0, 0, c.utf8, 0});
    f.dir.write(QStringLiteral("EventGadget.pb"), mine);
    EXPECT_EQ(f.run(), hw::RunResult::Ready);
    const QByteArray after = f.dir.read(QStringLiteral("EventGadget.pb"));
    // Only the start is pinned: the developer's procedure comes first and the generated handler
    // comes after it.
    EXPECT_TRUE(after.startsWith(c.start)) << after.toStdString();
    EXPECT_TRUE(after.contains("Procedure EventGadget_")) << after.toStdString();
  }
}

// A developer's file whose bytes do not match its mark cannot be read and
// written back as it is: it stays unchanged (an event file gets none of its
// new handlers), the log says so, and the run goes on.
TEST(RunEncodings, FileWithBytesThatDoNotMatchItsMarkIsLeftUnchanged) {
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"Main.pb", "\xEF\xBB\xBF  Open_Window_0()\n  If WindowID(#Window_0)\n; Gr\xF6\xDF" "e\n"},
      {"EventGadget.pb", "\xEF\xBB\xBFProcedure Mine()\n  Debug \"\x80\"\nEndProcedure\n"},
      {"EventWindow.pb", "\xFF\xFEP\0r\0o"},  // UTF-16 cut in the middle of a character
      {"LoadLanguage.pb", "\xEF\xBB\xBF; \xC3\n#MaxLanguage = 0\nDataSection\n  DefaultLanguage:\n  EndDefaultLanguage:\n"},
      {"Catalog", "\xEF\xBB\xBF" "Default;Language\n\"Cancel\";\"Abbruch \x96 sofort\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The third switch turns Multilang on and the sixth turns on UTF-8, so LoadLanguage.pb and
    // Catalog are files the run reads too.
    Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {0, 0, 1, 0, 0, 1, 0});
    f.dir.write(QString::fromLatin1(c.name), c.bytes);
    EXPECT_EQ(f.run(), hw::RunResult::Ready) << f.host.logText().toStdString();
    // The file keeps its exact bytes, mismatched mark and all.
    EXPECT_EQ(f.dir.read(QString::fromLatin1(c.name)), c.bytes);
    const QString path = hw::NativePath(f.d() + QString::fromLatin1(c.name));
    EXPECT_TRUE(f.host.lines.contains(QStringLiteral(" -> Warning: ") + path +
                                      QStringLiteral(" holds bytes that do not match its byte-order mark; left unchanged.")))
        << f.host.logText().toStdString();
    // No Write File line names the file, so it was skipped rather than rewritten with the same
    // bytes.
    EXPECT_FALSE(f.host.lines.contains(QStringLiteral(" -> Write File ") + path));
    // One bad file does not stop the others from being written.
    EXPECT_TRUE(f.dir.exists(QStringLiteral("CommonFile.pb")));  // the rest is written
  }
  // Valid text behind the mark is updated as usual.
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {0, 0, 0, 0, 0, 1, 0});
  // A control case: the same mark with valid UTF-8 behind it does get its handler.
  f.dir.write(QStringLiteral("EventGadget.pb"), "\xEF\xBB\xBFProcedure Mine()\nEndProcedure\n");
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  EXPECT_TRUE(f.dir.read(QStringLiteral("EventGadget.pb")).contains("Procedure EventGadget_"));
  EXPECT_FALSE(f.host.logText().contains(QLatin1String("do not match")));
}

TEST(RunEncodings, EightBitOutputFallsBackToUtf8ForWideCharacters) {
  const QString title = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");  // Cyrillic
  // All switches 0 means 8-bit output; the form itself is UTF-8 with a mark.
  Fixture f({{QStringLiteral("Form.pbf"), "\xEF\xBB\xBF" + OneWindowForm(title)}}, {0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  const QByteArray common = f.dir.read(QStringLiteral("CommonFile.pb"));
  // CommonFile.pb holds characters above U+00FF, so it alone is written as UTF-8 with a mark.
  EXPECT_TRUE(common.startsWith("\xEF\xBB\xBF;-TOP\n"));
  EXPECT_TRUE(common.contains("\"" + title.toUtf8() + "\""));
  // The other files hold nothing above U+00FF and stay 8-bit.
  EXPECT_TRUE(f.dir.read(QStringLiteral("Main.pb")).startsWith(";-TOP\n"));
  qsizetype warnings = 0;
  // Each bool counts as 0 or 1, and exactly one warning line is allowed in the whole log.
  for (const QString& l : f.host.lines) warnings += l.startsWith(QLatin1String(" -> Warning: "));
  EXPECT_EQ(warnings, 1) << f.host.logText().toStdString();
}

TEST(RunEncodings, EightBitOutputOfAnEmptyListIsAnEmptyFile) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {0, 0, 0, 0, 0, 0, 0});
  // In 8-bit output an empty developer Main.pb stays zero bytes, with no mark added.
  f.dir.write(QStringLiteral("Main.pb"), "");
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  EXPECT_TRUE(f.dir.exists(QStringLiteral("Main.pb")));
  EXPECT_EQ(f.dir.read(QStringLiteral("Main.pb")), QByteArray());
}

TEST(RunEncodings, EightBitOutputWritesLatin1BytesForExistingUtf8Code) {
  // A developer's EventGadget.pb in UTF-8 with mark, run with Utf8 off.
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {0, 0, 0, 0, 0, 0, 0});
  // Written as UTF-8 with a mark; ß is the two bytes C3 9F here.
  const QByteArray gadget = "\xEF\xBB\xBF; Schlie\xC3\x9F" "en\nProcedure EventGadget_Window_0_Button_0()\nEndProcedure\n";
  f.dir.write(QStringLiteral("EventGadget.pb"), gadget);
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // The mark is dropped and ß becomes the single Latin-1 byte DF.
  EXPECT_EQ(f.dir.read(QStringLiteral("EventGadget.pb")),
            QByteArray("; Schlie\xDF" "en\nProcedure EventGadget_Window_0_Button_0()\nEndProcedure\n"));
}

// ---------------------------------------------------------------------------
// Paths and switches

TEST(RunPaths, RelativeCommonFileIsFoundInTheProjectFolder) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  // A bare file name, found through the folder of the project file.
  f.model.CommonFileList = {QStringLiteral("Form.pbf")};
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  EXPECT_EQ(f.model.Windows, QStringList{QStringLiteral("Window_0")});
  // No line may start with "Error ", the form of the line logged for a common file that cannot be
  // read.
  for (const QString& l : f.host.lines) EXPECT_FALSE(l.startsWith(QLatin1String("Error "))) << l.toStdString();
}

TEST(RunSwitches, MultilangOffLeavesLanguageFilesAlone) {
  // The third switch is 0: Multilang is off.
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, {1, 1, 0, 0, 0, 1, 1});
  const QByteArray catalog = "Default;Language\n\"OK\";\"Okay\"\n";
  const QByteArray loader = "; my loader\n#MaxLanguage = 99\n";
  f.dir.write(QStringLiteral("Catalog"), catalog);
  f.dir.write(QStringLiteral("LoadLanguage.pb"), loader);
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // The developer's language files stay byte for byte as they were.
  EXPECT_EQ(f.dir.read(QStringLiteral("Catalog")), catalog);
  EXPECT_EQ(f.dir.read(QStringLiteral("LoadLanguage.pb")), loader);
  const QStringList tail = ReadyTail(f.d());
  // The tail lists only the six default files, so no language file is written.
  EXPECT_EQ(f.host.lines.mid(f.host.lines.size() - tail.size()), tail);
  // The generated common file does not refer to the loader either.
  EXPECT_FALSE(f.dir.read(QStringLiteral("CommonFile.pb")).contains("LoadLanguage.pb"));
}

TEST(RunSwitches, MultilangWithEmptyMapWritesHeaderOnlyCatalog) {
  Fixture f({{QStringLiteral("Form.pbf"),
              Lines({QStringLiteral("Procedure OpenWindow_0()"),
                     QStringLiteral("  OpenWindow(#Window_0, x, y, 10, 10, \"Title\")"), QStringLiteral("EndProcedure")})}},
            {0, 0, 1, 0, 0, 0, 0});
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // This form has no button and so adds no key; the catalog is only its header line.
  EXPECT_EQ(f.dir.read(QStringLiteral("Catalog")), QByteArray("Default;Language\n"));
  const QByteArray loader = f.dir.read(QStringLiteral("LoadLanguage.pb"));
  // With no keys, MaxLanguage is 0 and the block between the labels is empty.
  EXPECT_TRUE(loader.contains("\n#MaxLanguage = 0\n"));
  EXPECT_TRUE(loader.contains("\n  DefaultLanguage:\n  EndDefaultLanguage:\n"));
}

// ---------------------------------------------------------------------------
// Language files of an existing project (Multilang on, 8-bit output so the
// bytes are easy to state).

const hw::Switches kMultilang8Bit = {0, 0, 1, 0, 0, 0, 0};

TEST(RunLanguage, CatalogIsReadBackAndRewrittenInItsOwnLayout) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, kMultilang8Bit);  // the form adds the key OK
  f.dir.write(QStringLiteral("Catalog"),
              "\xEF\xBB\xBF" "Default;Language\n"
              "\"Open\";\"\xC3\x96" "ffnen\"\n"  // UTF-8 after the mark
              "Close\n"                          // no quotes, no semicolon
              ";\"no key\"\n"                    // skipped
              "\"Quote\";\"a;b\"\n"              // a semicolon inside the quotes
              "\"Case\";\"case\"\n"              // differs in letter case only
              "\"Open\";\"Auf\"\r\n"             // a later line wins
              "  \"Spaced\" ;x\n"                // blanks around quotes do not count
              "\"Greeting\";\"Sag \"\"Hallo\"\"\"\n");  // doubled quotes
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // The catalog is read back and written without a mark in 8-bit output. Every field is quoted and
  // CR LF becomes LF. Keys keep their first-seen order with the later value, and the form's OK is
  // added last.
  EXPECT_TRUE(hwtest::SameBytes(QByteArray("Default;Language\n"
                                           "\"Open\";\"Auf\"\n"
                                           "\"Close\";\"\"\n"
                                           "\"Quote\";\"a;b\"\n"
                                           "\"Case\";\"case\"\n"
                                           "\"Spaced\";\"x\"\n"
                                           "\"Greeting\";\"Sag \"\"Hallo\"\"\"\n"
                                           "\"OK\";\"\"\n"),
                                f.dir.read(QStringLiteral("Catalog"))));
  const QByteArray loader = f.dir.read(QStringLiteral("LoadLanguage.pb"));
  // MaxLanguage is the key count: Open, Close, Quote, Case, Spaced, Greeting and OK make seven.
  EXPECT_TRUE(loader.contains("\n#MaxLanguage = 7\n"));
  // The Data.s lines follow the same key order as the catalog.
  EXPECT_TRUE(loader.contains("  DefaultLanguage:\n  Data.s \"Open\"\n  Data.s \"Close\"\n  Data.s \"Quote\"\n"
                              "  Data.s \"Case\"\n  Data.s \"Spaced\"\n  Data.s \"Greeting\"\n  Data.s \"OK\"\n"
                              "  EndDefaultLanguage:\n"))
      << loader.toStdString();
}

TEST(RunLanguage, ExistingLoaderKeepsItsOwnLinesAndGetsNewDefaults) {
  // In the first case both #MaxLanguage lines with a blank before the equals sign become
  // "#MaxLanguage = 1", and the trailing comment is dropped. "=5" without the blank and the
  // indented "= 42" stay. The stale Data.s lines between the labels are replaced by OK's.
  const struct {
    const char* what;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"both labels",
       "; my loader\n#MaxLanguage = 7\n#MaxLanguage =3 ; again\n#MaxLanguage=5\nDataSection\n  ; texts\n  DefaultLanguage:\n"
       "  Data.s \"stale\"\n  Data.s \"stale 2\"\n  EndDefaultLanguage:\n  #MaxLanguage = 42\nEndDataSection\n",
       "; my loader\n#MaxLanguage = 1\n#MaxLanguage = 1\n#MaxLanguage=5\nDataSection\n  ; texts\n  DefaultLanguage:\n"
       "  Data.s \"OK\"\n  EndDefaultLanguage:\n  #MaxLanguage = 42\nEndDataSection\n"},
      // Without its end label the block has no safe end: nothing changes.
      {"end label missing",
       "#MaxLanguage = 0\nDataSection\n  DefaultLanguage:\n  Data.s \"stale\"\n  ; stale too\nEndDataSection\n; tail\n",
       "#MaxLanguage = 0\nDataSection\n  DefaultLanguage:\n  Data.s \"stale\"\n  ; stale too\nEndDataSection\n; tail\n"},
      // A loader written with the older header comments keeps them.
      {"older header comments",
       "; Quillmark LoadLanguage\n\n; Constant Allways Overwrite\n#MaxLanguage = 0\n\nDataSection\n"
       "  ; Part Allways Overwrite\n  DefaultLanguage:\n  EndDefaultLanguage:\n  ; End Part Allways Overwrite\n"
       "EndDataSection\n",
       "; Quillmark LoadLanguage\n\n; Constant Allways Overwrite\n#MaxLanguage = 1\n\nDataSection\n"
       "  ; Part Allways Overwrite\n  DefaultLanguage:\n  Data.s \"OK\"\n  EndDefaultLanguage:\n"
       "  ; End Part Allways Overwrite\nEndDataSection\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, kMultilang8Bit);
    f.dir.write(QStringLiteral("LoadLanguage.pb"), c.before);
    EXPECT_EQ(f.run(), hw::RunResult::Ready);
    // SameBytes compares the whole loader, so every line that is kept is checked too.
    EXPECT_TRUE(hwtest::SameBytes(c.after, f.dir.read(QStringLiteral("LoadLanguage.pb"))));
  }
}

TEST(RunLanguage, LoaderWithoutLabelsDoesNotBreakTheRun) {
  // One loader has no labels and the other only the start label; either way the run finishes and
  // the file is still there.
  for (const QByteArray& loader : {QByteArray("#MaxLanguage = 3\n; no labels at all\n"),
                                   QByteArray("#MaxLanguage = 3\n  DefaultLanguage:\n  Data.s \"x\"\n")}) {
    Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, kMultilang8Bit);
    f.dir.write(QStringLiteral("LoadLanguage.pb"), loader);
    EXPECT_EQ(f.run(), hw::RunResult::Ready);
    EXPECT_TRUE(f.dir.exists(QStringLiteral("LoadLanguage.pb")));
  }
}

TEST(RunLanguage, KeysComeFromTheIncludeFilesThatMainNames) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}}, kMultilang8Bit);
  const QString d = f.d();
  // Each include file holds one MyLanguage call whose key must reach the catalog.
  auto withKey = [](const char* key) { return QByteArray("x$ = MyLanguage(\"") + key + "\")\n"; };
  f.dir.write(QStringLiteral("lib/tools.pbi"), withKey("FromIncludePath"));
  f.dir.write(QStringLiteral("data.pbi"), withKey("FromProjectFolder"));
  f.dir.write(QStringLiteral("sub/rel.pbi"), withKey("FromSubFolder"));
  f.dir.write(QStringLiteral("Main.pb"),
              Lines({QStringLiteral("IncludeFile \"data.pbi\""),           // project folder
                     QStringLiteral("IncludeFile \"sub/rel.pbi\""),        // project folder too
                     QStringLiteral("IncludePath \"lib/\""),
                     QStringLiteral("XIncludeFile \"tools.pbi\""),         // include path + name
                     QStringLiteral("IncludeFile \"EventGadget.pb\""),     // generated, skipped
                     QStringLiteral("; IncludeFile \"commented.pbi\""),    // behind a comment
                     QStringLiteral("includefile \"lower.pbi\""),          // keywords are case-sensitive
                     QStringLiteral("a$ = \"x\" : IncludeFile \"quoted.pbi\""),
                     QStringLiteral("IncludeFile\"nospace.pbi\""),
                     QStringLiteral("  Open_Window_0()"), QStringLiteral("  If WindowID(#Window_0)")}));
  EXPECT_EQ(f.run(), hw::RunResult::Ready);
  // Only the three real include lines count, in Main.pb order and as absolute paths; the generated
  // EventGadget.pb is not listed.
  EXPECT_EQ(f.model.IncludeFiles, (QStringList{d + QStringLiteral("data.pbi"), d + QStringLiteral("sub/rel.pbi"),
                                               d + QStringLiteral("lib/tools.pbi")}));
  // The form's key comes first, then the keys in include-file order, each with an empty
  // translation.
  EXPECT_EQ(f.dir.read(QStringLiteral("Catalog")),
            QByteArray("Default;Language\n\"OK\";\"\"\n\"FromProjectFolder\";\"\"\n\"FromSubFolder\";\"\"\n"
                       "\"FromIncludePath\";\"\"\n"));
  // Names that are not include lines were not taken.
  for (const char* name : {"commented.pbi", "lower.pbi", "quoted.pbi", "nospace.pbi"})
    EXPECT_FALSE(f.host.logText().contains(QString::fromLatin1(name))) << name;
}

// ---------------------------------------------------------------------------
// A renamed window, bound in the dialog, carries the developer's code along.

TEST(RunRename, BoundWindowRenamesPrefixesProceduresConstantsAndOpenCalls) {
  Fixture f({{QStringLiteral("Form.pbf"),
              Lines({QStringLiteral("Procedure OpenfrmMain()"),
                     QStringLiteral("  OpenWindow(#frmMain, x, y, 200, 100, \"T\", #PB_Window_SystemMenu)"),
                     QStringLiteral("  ButtonGadget(#btnOk, 5, 5, 90, 25, \"OK\")"), QStringLiteral("EndProcedure")})}},
            {0, 0, 0, 0, 0, 0, 0});
  // The project remembers the old window and its gadget, so the form's frmMain reads as a rename
  // of Window_0.
  f.model.ProjectWindows = {QStringLiteral("Window_0")};
  f.model.ProjectGadgets = {QStringLiteral("Window_0_btnOk")};
  f.dir.write(QStringLiteral("Main.pb"), "  Open_Window_0()\n  If WindowID(#Window_0)\n");
  f.dir.write(QStringLiteral("EventGadget.pb"),
              "Procedure EventGadget_Window_0_btnOk()\n  SetGadgetText(#Window_0_btnOk, \"x\")\nEndProcedure\n");
  f.dir.write(QStringLiteral("EventWindow.pb"),
              "Procedure EventSize_Window_0()\n  Resize_Window_0()\nEndProcedure\n"
              "Procedure EventExit_Window_0()\n  ExitApplication = 1\nEndProcedure\n");
  // The host answers the window dialog with this pairing.
  f.host.bindingTodo = {QStringLiteral("Window_0 > frmMain")};
  EXPECT_EQ(f.run(), hw::RunResult::Ready) << f.host.logText().toStdString();

  ASSERT_EQ(f.host.dialogCalls.size(), 1);  // the gadget follows its window without a dialog
  EXPECT_EQ(f.host.dialogCalls[0].kind, 1);
  EXPECT_EQ(f.host.dialogCalls[0].oldEntries, QStringList{QStringLiteral("Window_0")});
  EXPECT_EQ(f.host.dialogCalls[0].newEntries, QStringList{QStringLiteral("frmMain")});
  // The open call and the window constant in Main.pb follow the new name.
  EXPECT_EQ(f.dir.read(QStringLiteral("Main.pb")), QByteArray("  Open_frmMain()\n  If WindowID(#frmMain)\n"));
  // The gadget's handler and its constant get the window's new prefix.
  EXPECT_EQ(f.dir.read(QStringLiteral("EventGadget.pb")),
            QByteArray("Procedure EventGadget_frmMain_btnOk()\n  SetGadgetText(#frmMain_btnOk, \"x\")\nEndProcedure\n"));
  // Both the window handlers and the resize call are renamed.
  EXPECT_EQ(f.dir.read(QStringLiteral("EventWindow.pb")),
            QByteArray("Procedure EventSize_frmMain()\n  Resize_frmMain()\nEndProcedure\n"
                       "Procedure EventExit_frmMain()\n  ExitApplication = 1\nEndProcedure\n"));
}

TEST(RunRename, CancelledDialogCancelsTheRunAndWritesNothing) {
  Fixture f({{QStringLiteral("Form.pbf"), kWin1}});
  f.model.ProjectWindows = {QStringLiteral("Window_0")};
  f.model.ProjectMenus = {QStringLiteral("Window_0_Menu")};
  f.model.ProjectGadgets = {QStringLiteral("Window_0_Gone")};
  // With this answer from the dialog, the run is cancelled.
  f.host.bindingResult = 2;
  EXPECT_EQ(f.run(), hw::RunResult::Cancelled);
  // The menus and the gadgets in one question, cancelled as a whole.
  ASSERT_EQ(f.host.dialogCalls.size(), 2);
  EXPECT_EQ(f.host.askCalls, 1);
  EXPECT_EQ(f.host.dialogCalls[0].kind, 2);
  EXPECT_EQ(f.host.dialogCalls[1].kind, 6);
  // The binding dialog is closed once after the cancel.
  EXPECT_EQ(f.host.closeBindingCalls, 1);
  const QStringList tail = {QStringLiteral("Generate Code Step 2 ..."), QStringLiteral("- Check Constants..."),
                            QStringLiteral("Cancel."), QString()};
  // The run stops in step two at Check Constants, before the backup or any writing.
  EXPECT_EQ(f.host.lines.mid(f.host.lines.size() - tail.size()), tail);
  EXPECT_EQ(f.dir.files(), (QStringList{QStringLiteral("Form.pbf"), QStringLiteral("project.pbm")}));
  EXPECT_FALSE(f.dir.exists(QStringLiteral("Backup")));
}

// ---------------------------------------------------------------------------
// Repeated runs: every golden project, run twice, ends byte-identical.

QMap<QString, QByteArray> TopLevelFiles(const TempProject& dir) {
  // Only top-level files, by name; Backup is compared separately.
  QMap<QString, QByteArray> out;
  for (const QString& name : dir.files()) out.insert(name, dir.read(name));
  return out;
}

class RunTwice : public ::testing::TestWithParam<std::string> {};

QMap<QString, QByteArray> BackupFiles(const TempProject& dir) {
  QMap<QString, QByteArray> files = hwtest::FilesBelow(dir.folder());
  // Keeps only the paths under Backup/, relative to the project folder.
  files.removeIf([](const auto& f) { return !f.key().startsWith(QLatin1String("Backup/")); });
  return files;
}

TEST_P(RunTwice, SecondRunChangesNothing) {
  // Each golden case's input folder is copied into a fresh temporary project.
  const QString input = hwtest::TestDataDir() + QStringLiteral("/golden/") + QString::fromStdString(GetParam()) +
                        QStringLiteral("/input");
  TempProject dir;
  const QMap<QString, QByteArray> inputs = hwtest::FilesBelow(input, dir.folder().chopped(1));
  for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) dir.write(it.key(), it.value());
  hw::Model model;
  const QString pbm = dir.path(QStringLiteral("project.pbm"));
  ASSERT_TRUE(hwtest::LoadModel(model, pbm));

  CapturingHost first;
  ASSERT_EQ(hwtest::Run(model, first), hw::RunResult::Ready) << first.logText().toStdString();
  // The outputs and the backup of the first run are the baseline for the second.
  const QMap<QString, QByteArray> afterFirst = TopLevelFiles(dir);
  const QMap<QString, QByteArray> backupAfterFirst = BackupFiles(dir);

  // The second run starts from the saved project, as after a restart.
  hw::Model again;
  ASSERT_TRUE(hwtest::LoadModel(again, pbm));
  CapturingHost second;
  ASSERT_EQ(hwtest::Run(again, second), hw::RunResult::Ready) << second.logText().toStdString();
  // The reloaded project already knows every name, so no binding dialog opens.
  EXPECT_TRUE(second.dialogCalls.isEmpty());

  const QMap<QString, QByteArray> afterSecond = TopLevelFiles(dir);
  EXPECT_EQ(afterSecond.keys(), afterFirst.keys());
  for (auto f = afterFirst.cbegin(); f != afterFirst.cend(); ++f)
    EXPECT_TRUE(hwtest::SameBytes(f.value(), afterSecond.value(f.key()))) << f.key().toStdString();
  // A run that changes nothing leaves the backup of the first run alone.
  EXPECT_EQ(BackupFiles(dir), backupAfterFirst);
  // Same log, except that Main.pb now exists with a mark of its own and
  // every file is unchanged.
  QStringList a = first.lines, b = second.lines;
  // Index 2 is the probe entry in Step1Head's layout, removed from both logs.
  a.removeAt(2);
  b.removeAt(2);
  // Each Write File line of the first run must match an Unchanged File line of the second, one for
  // one.
  a.replaceInStrings(QStringLiteral(" -> Write File "), QStringLiteral(" -> Unchanged File "));
  EXPECT_EQ(a, b);
}

// One test per golden case, named after the case.
INSTANTIATE_TEST_SUITE_P(GoldenInputs, RunTwice, ::testing::ValuesIn(hwtest::GoldenCases()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
