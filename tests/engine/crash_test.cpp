// A run cut short at any moment: the disk is frozen at each operation of a
// rename run in turn (the process "dies" there), then the next run finds the
// project wholly as before or wholly as after the run. The same with a real
// SIGKILL at each rename of the command line, and the record that puts a
// failed commit back.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/contenthash.h"
#include "core/filesystem.h"
#include "output/commitrecord.h"
#include "crashingfilesystem.h"
#include "renameproject.h"
#include "run/run.h"
#include "run/undo.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::CrashingFileSystem;
using hwtest::ProjectFiles;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::RenameProject;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

// Each file is as before the run or as after it (or absent in that state).
::testing::AssertionResult EachFileOldOrNew(const Snapshot& before, const Snapshot& after, const Snapshot& now) {
  QStringList mixed;
  QStringList names = before.keys() + after.keys() + now.keys();
  names.removeDuplicates();
  for (const QString& name : names) {
    const bool isOld = before.contains(name) == now.contains(name) && before.value(name) == now.value(name);
    const bool isNew = after.contains(name) == now.contains(name) && after.value(name) == now.value(name);
    if (!isOld && !isNew) mixed.append(name);
  }
  if (mixed.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "neither old nor new: " << mixed.join(QStringLiteral(", ")).toStdString();
}

// The next plain run (as a before-compile tool starts it, with no bindings)
// finds the project wholly old or wholly new; when it was old, the run with
// the bindings makes it new. Returns false (with test failures) otherwise.
void ExpectWhollyOldOrNew(const RenameProject& project, const QString& folder, const Snapshot& before,
                          const Snapshot& after) {
  hw::RealFileSystem fs;
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, project.pbm()));
  CapturingHost plain;
  plain.bindingResult = 2;  // a binding question ends the run, as on the command line
  const hw::RunResult result = hwtest::Run(m, plain, fs);
  const Snapshot now = ProjectFiles(folder);
  if (result == hw::RunResult::Ready) {
    EXPECT_TRUE(SameFolder(after, now)) << plain.logText().toStdString();
    for (const QString& line : plain.lines) EXPECT_FALSE(line.startsWith(QLatin1String(" -> Write File "))) << line.toStdString();
    return;
  }
  EXPECT_TRUE(SameFolder(before, now)) << plain.logText().toStdString();
  PerKindHost again;
  EXPECT_EQ(project.run(fs, again), hw::RunResult::Ready) << again.logText().toStdString();
  EXPECT_TRUE(SameFolder(after, ProjectFiles(folder)));
}

struct CrashFixture {
  TempProject dir;
  RenameProject project{dir.folder()};
  Snapshot before, after;
  int ops = 0;
  QStringList opLog;

  // Prepares the project and learns the run's result and its operations.
  void SetUp() {
    ASSERT_NO_FATAL_FAILURE(project.prepare());
    before = ProjectFiles(dir.folder());
    CrashingFileSystem counting;
    PerKindHost host;
    ASSERT_EQ(project.run(counting, host), hw::RunResult::Ready) << host.logText().toStdString();
    after = ProjectFiles(dir.folder());
    ASSERT_FALSE(SameFolder(before, after));
    ops = counting.ops;
    opLog = counting.log;
    hwtest::RestoreFolder(dir.folder(), before);
  }
};

}  // namespace

TEST(CrashConsistency, ARunKilledAtAnyOperationLeavesTheProjectWhollyOldOrWhollyNew) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  CrashFixture f;
  ASSERT_NO_FATAL_FAILURE(f.SetUp());
  for (const char* op : {"rename ", "unlink ", "link ", "copy ", "sync "})
    EXPECT_TRUE(std::any_of(f.opLog.begin(), f.opLog.end(), [&](const QString& l) { return l.startsWith(op); })) << op;
  int completed = 0;
  for (int k = 1; k <= f.ops; ++k) {
    SCOPED_TRACE("killed at " + std::to_string(k) + ": " + f.opLog[k - 1].toStdString());
    hwtest::RestoreFolder(f.dir.folder(), f.before);
    CrashingFileSystem fs;
    fs.crashAt = k;
    PerKindHost host;
    f.project.run(fs, host);
    EXPECT_TRUE(EachFileOldOrNew(f.before, f.after, ProjectFiles(f.dir.folder())));

    // The next run completes what the record names before it reads anything.
    hw::Model m;
    ASSERT_TRUE(hwtest::LoadModel(m, f.project.pbm()));
    const bool record = f.dir.exists(QLatin1String(hw::kCommitRecordName));
    ASSERT_NO_FATAL_FAILURE(ExpectWhollyOldOrNew(f.project, f.dir.folder(), f.before, f.after));
    if (record) ++completed;
    EXPECT_FALSE(f.dir.exists(QLatin1String(hw::kCommitRecordName)));
    EXPECT_TRUE(FilesBelow(f.dir.folder()).keys().filter(QLatin1String(hw::kTempPrefix)).isEmpty())
        << FilesBelow(f.dir.folder()).keys().join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_GT(completed, 0);
}

TEST(CrashConsistency, TheNextRunSaysThatItCompletedAnInterruptedRun) {
  CrashFixture f;
  ASSERT_NO_FATAL_FAILURE(f.SetUp());
  // Killed at the first rename after the record was written.
  const qsizetype record = f.opLog.indexOf(QStringLiteral("write ") + f.dir.path(QLatin1String(hw::kCommitRecordName)));
  ASSERT_GE(record, 0) << f.opLog.join(QLatin1Char('\n')).toStdString();
  qsizetype firstRename = record;
  while (firstRename < f.opLog.size() && !f.opLog[firstRename].startsWith(QLatin1String("rename "))) ++firstRename;
  ASSERT_LT(firstRename, f.opLog.size());
  CrashingFileSystem fs;
  fs.crashAt = int(firstRename) + 2;  // the first rename is done, the second is not
  PerKindHost host;
  f.project.run(fs, host);
  ASSERT_TRUE(f.dir.exists(QLatin1String(hw::kCommitRecordName)));

  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, f.project.pbm()));
  CapturingHost plain;
  plain.bindingResult = 2;
  EXPECT_EQ(hwtest::Run(m, plain), hw::RunResult::Ready) << plain.logText().toStdString();
  EXPECT_TRUE(plain.lines.contains(QStringLiteral(" -> Note: an interrupted run was completed.")));
  EXPECT_TRUE(plain.dialogCalls.isEmpty());  // the project file was read after the completion
  EXPECT_TRUE(SameFolder(f.after, ProjectFiles(f.dir.folder())));
}

TEST(CrashConsistency, AFailedCommitKilledWhilePuttingFilesBackEndsWhollyOld) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  CrashFixture f;
  ASSERT_NO_FATAL_FAILURE(f.SetUp());
  const int renames = int(f.opLog.filter(QRegularExpression(QStringLiteral("^rename "))).size());
  ASSERT_GT(renames, 2);
  // The last rename of the commit fails: every other target is replaced and
  // must be put back. Each operation of the way back is cut short in turn.
  CrashingFileSystem counting;
  counting.failRenameAt = renames;
  PerKindHost failing;
  ASSERT_EQ(f.project.run(counting, failing), hw::RunResult::Cancelled);
  EXPECT_TRUE(SameFolder(f.before, ProjectFiles(f.dir.folder())));
  // The failing rename (1-based operation number), then the way back.
  int failedAt = 0;
  for (int i = 0, seen = 0; i < counting.log.size() && !failedAt; ++i)
    if (counting.log[i].startsWith(QLatin1String("rename ")) && ++seen == renames) failedAt = i + 1;
  ASSERT_GT(counting.ops, failedAt + 1);
  for (int k = failedAt + 1; k <= counting.ops; ++k) {
    SCOPED_TRACE("killed at " + std::to_string(k) + ": " + counting.log[k - 1].toStdString());
    hwtest::RestoreFolder(f.dir.folder(), f.before);
    CrashingFileSystem fs;
    fs.failRenameAt = renames;
    fs.crashAt = k;
    PerKindHost host;
    f.project.run(fs, host);
    EXPECT_TRUE(EachFileOldOrNew(f.before, f.after, ProjectFiles(f.dir.folder())));
    ASSERT_NO_FATAL_FAILURE(ExpectWhollyOldOrNew(f.project, f.dir.folder(), f.before, f.after));
  }
}

// An undo forced over an edit, killed at each operation: resolved, the
// project is wholly as before it (the edit in place) or wholly undone with
// the edit kept in the history, which the next undo puts back.
TEST(CrashConsistency, AForcedUndoKilledAtAnyOperationLosesNoEdit) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  CrashFixture f;
  ASSERT_NO_FATAL_FAILURE(f.SetUp());
  hw::RealFileSystem real;
  PerKindHost bound;
  ASSERT_EQ(f.project.run(real, bound), hw::RunResult::Ready);
  const QByteArray edited = f.dir.read(QStringLiteral("EventGadget.pb")) + "; my own line\n";
  f.dir.write(QStringLiteral("EventGadget.pb"), edited);
  const Snapshot start = FilesBelow(f.dir.folder());
  const Snapshot old = ProjectFiles(f.dir.folder());
  CrashingFileSystem counting;
  CapturingHost learn;
  ASSERT_EQ(hw::UndoLastRun(f.dir.folder(), counting, learn, true), hw::UndoResult::Undone) << learn.logText().toStdString();
  const Snapshot undone = ProjectFiles(f.dir.folder());
  ASSERT_GT(counting.ops, 0);
  for (int k = 1; k <= counting.ops; ++k) {
    SCOPED_TRACE("killed at " + std::to_string(k) + ": " + counting.log[k - 1].toStdString());
    hwtest::RestoreFolder(f.dir.folder(), start);
    CrashingFileSystem fs;
    fs.crashAt = k;
    CapturingHost killed;
    hw::UndoLastRun(f.dir.folder(), fs, killed, true);
    CapturingHost resolve;
    ASSERT_TRUE(hw::CompleteInterruptedRun(f.dir.folder(), real, resolve)) << resolve.logText().toStdString();
    const Snapshot now = ProjectFiles(f.dir.folder());
    if (SameFolder(old, now)) continue;
    EXPECT_TRUE(SameFolder(undone, now)) << SameFolder(old, now).message();
    CapturingHost again;
    ASSERT_EQ(hw::UndoLastRun(f.dir.folder(), real, again, false), hw::UndoResult::Undone) << again.logText().toStdString();
    EXPECT_EQ(f.dir.read(QStringLiteral("EventGadget.pb")), edited);
  }
}

// The real thing: the command line killed by SIGKILL at each rename it
// makes, through strace's fault injection.
TEST(CrashConsistency, TheCommandLineKilledAtEachRename) {
  const QString strace = hwtest::StracePath();
  if (strace.isEmpty()) GTEST_SKIP() << hwtest::NoStraceHere();
  CrashFixture f;
  ASSERT_NO_FATAL_FAILURE(f.SetUp());
  const QStringList args = QStringList{QStringLiteral("generate"), f.project.pbm()} + RenameProject::bindOptions();
  bool finished = false;
  int killed = 0;
  for (int n = 1; !finished && n < 100; ++n) {
    SCOPED_TRACE("rename " + std::to_string(n));
    hwtest::RestoreFolder(f.dir.folder(), f.before);
    QProcess p;
    p.setProcessEnvironment(hwtest::TracedEnvironment());
    p.start(strace, QStringList{QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                QStringLiteral("-e"), QStringLiteral("trace=rename"), QStringLiteral("-e"),
                                QStringLiteral("inject=rename:signal=SIGKILL:when=%1").arg(n),
                                QStringLiteral(HW_CLI_PATH)} +
                        args);
    ASSERT_TRUE(p.waitForFinished(60000));
    // strace ends as the traced program did: killed by the same signal.
    finished = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!finished) ++killed;
    EXPECT_TRUE(EachFileOldOrNew(f.before, f.after, ProjectFiles(f.dir.folder())));
    ASSERT_NO_FATAL_FAILURE(ExpectWhollyOldOrNew(f.project, f.dir.folder(), f.before, f.after));
  }
  EXPECT_TRUE(finished);
  EXPECT_GT(killed, 3);
}

TEST(CommitRecord, PathsOfAnyShapeSurviveTheRecord) {
  hw::CommitRecord record;
  auto target = [](const QString& path, const QString& staged, const QString& aside, bool checked) {
    hw::RecordTarget t;
    t.path = path;
    t.staged = staged;
    t.aside = aside;
    t.existed = !aside.isEmpty();
    t.checked = checked;
    if (checked && t.existed) t.oldHash = hw::ContentHash("old");
    if (checked && !staged.isEmpty()) t.newHash = hw::ContentHash("new");
    return t;
  };
  record.targets = {
      target(QStringLiteral("/p/with\ttab and blank.pb"), QStringLiteral("/p/.hookwright-a.tmp"),
             QStringLiteral("/p/.hookwright-c.tmp"), true),
      target(QStringLiteral("/p/Backup/line\nend%41.pb"), QStringLiteral("/p/Backup/.hookwright-b.tmp"), QString(), false),
      target(QStringLiteral("/p/Ünïcode ∑.pbi"), QString(), QStringLiteral("/p/.hookwright-d.tmp"), true),
      target(QStringLiteral("/elsewhere/lib/tools.pbi"), QStringLiteral("/elsewhere/lib/.hookwright-e.tmp"),
             QStringLiteral("/elsewhere/lib/.hookwright-f.tmp"), true),
  };
  const QByteArray bytes = hw::CommitRecordBytes(record, QStringLiteral("/p/"));
  // Inside the project folder the record names files relative to it.
  EXPECT_FALSE(bytes.contains("/p/")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("/elsewhere/lib/tools.pbi")) << bytes.toStdString();
  // Read back in another folder (the project moved), the paths follow it.
  hw::CommitRecord read;
  ASSERT_TRUE(hw::ParseCommitRecord(bytes, QStringLiteral("/moved/"), &read));
  ASSERT_EQ(read.targets.size(), record.targets.size());
  for (qsizetype i = 0; i < record.targets.size(); ++i) {
    const hw::RecordTarget& a = record.targets[i];
    const hw::RecordTarget& b = read.targets[i];
    auto moved = [](QString p) { return p.startsWith(QLatin1String("/p/")) ? QStringLiteral("/moved/") + p.mid(3) : p; };
    EXPECT_EQ(b.path, moved(a.path));
    EXPECT_EQ(b.staged, a.staged.isEmpty() ? QString() : moved(a.staged));
    EXPECT_EQ(b.aside, a.aside.isEmpty() ? QString() : moved(a.aside));
    EXPECT_EQ(b.existed, a.existed);
    EXPECT_EQ(b.checked, a.checked);
    EXPECT_EQ(b.oldHash, a.oldHash);
    EXPECT_EQ(b.newHash, a.newHash);
  }
  // Anything but a whole record is refused rather than half carried out.
  for (const QByteArray& broken : {bytes.left(bytes.size() - 1), bytes.left(bytes.indexOf("target")), QByteArray(),
                                   QByteArray("target\ta\tb\nend\n"), bytes + "target\tx\n",
                                   QByteArray(bytes).replace("forward", "sideways")})
    EXPECT_FALSE(hw::ParseCommitRecord(broken, QStringLiteral("/p/"), &read)) << broken.toStdString();
}

// Records of the first version are plain lists of moves and removals, still
// carried out by a newer version.
TEST(CommitRecord, ARecordOfTheFirstVersionIsStillCarriedOut) {
  TempProject dir;
  dir.write(QStringLiteral(".hookwright-x.tmp"), "new\n");
  dir.write(QStringLiteral("Main.pb"), "old\n");
  dir.write(QStringLiteral(".hookwright-y.tmp"), "old\n");
  dir.write(QLatin1String(hw::kCommitRecordName),
            "Hookwright commit record 1\nmove\t" + dir.path(QStringLiteral(".hookwright-x.tmp")).toUtf8() + "\t" +
                dir.path(QStringLiteral("Main.pb")).toUtf8() + "\nremove\t" +
                dir.path(QStringLiteral(".hookwright-y.tmp")).toUtf8() + "\nend\n");
  hw::RealFileSystem fs;
  EXPECT_EQ(hw::CompleteInterruptedCommit(dir.folder(), fs).status, hw::RecordStatus::Completed);
  EXPECT_EQ(dir.files(), QStringList{QStringLiteral("Main.pb")});
  EXPECT_EQ(dir.read(QStringLiteral("Main.pb")), "new\n");
}

TEST(CommitRecord, ARecordThatCannotBeCarriedOutStopsTheRunAndStays) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/rebind/Form.pbf")));
  dir.write(QStringLiteral("project.pbm"), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/rebind/project.pbm"))
                                               .replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  // A move into a folder that is gone cannot be done.
  dir.write(QStringLiteral(".hookwright-x.tmp"), "new\n");
  hw::RecordTarget move;
  move.path = dir.path(QStringLiteral("gone/Main.pb"));
  move.staged = dir.path(QStringLiteral(".hookwright-x.tmp"));
  move.newHash = hw::ContentHash("new\n");
  const QByteArray record = hw::CommitRecordBytes({false, {move}}, dir.folder());
  dir.write(QLatin1String(hw::kCommitRecordName), record);
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
  CapturingHost host;
  EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Cancelled);
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Error: an interrupted run cannot be completed. Stop!")))
      << host.logText().toStdString();
  EXPECT_EQ(dir.read(QLatin1String(hw::kCommitRecordName)), record);
  EXPECT_TRUE(dir.exists(QStringLiteral(".hookwright-x.tmp")));
  EXPECT_FALSE(dir.exists(QStringLiteral("Main.pb")));
}
