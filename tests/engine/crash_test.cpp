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

#include "core/filesystem.h"
#include "output/commitrecord.h"
#include "renameproject.h"
#include "run/run.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::RenameProject;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

// The real disk until the k-th operation that changes it; from there on
// nothing reaches the disk any more, as when the process was killed just
// before that operation. Every operation after that fails.
class CrashingFileSystem : public hw::FileSystem {
 public:
  int crashAt = 0;     // 0: never
  int failRenameAt = 0;  // the n-th rename fails (and is not done), without a crash
  int ops = 0;         // operations that change the disk, counted so far
  int renames = 0;
  QStringList log;     // "op path" of every counted operation

  bool crashed() const { return crashAt > 0 && ops >= crashAt; }

  hw::ReadStatus Read(const QString& path, QByteArray* contents, QString* err) override {
    return real_.Read(path, contents, err);
  }
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override {
    return Count("write", path, err) && real_.WriteFile(path, contents, err);
  }
  bool CreateIfMissing(const QString& path, QString* err) override {
    return Count("create", path, err) && real_.CreateIfMissing(path, err);
  }
  bool IsFile(const QString& path) override { return real_.IsFile(path); }
  bool IsDir(const QString& path) override { return real_.IsDir(path); }
  bool CanWrite(const QString& path, QString* err) override { return real_.CanWrite(path, err); }
  QString LinkTarget(const QString& path) override { return real_.LinkTarget(path); }
  bool MakeOwnerOnlyDir(const QString& path) override {
    return Count("mkdir", path, nullptr) && real_.MakeOwnerOnlyDir(path);
  }
  bool ListFiles(const QString& dir, QStringList* names) override { return real_.ListFiles(dir, names); }
  std::unique_ptr<hw::TempFile> CreateTemp(const QString& target, QString* err) override;
  bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) override {
    return Count("copy", target, err) && real_.CopyToTemp(from, target, tempPath, err);
  }
  bool LinkToTemp(const QString& target, QString* tempPath, QString* err) override {
    return Count("link", target, err) && real_.LinkToTemp(target, tempPath, err);
  }
  bool Rename(const QString& from, const QString& to, QString* err) override {
    if (!Count("rename", to, err)) return false;
    if (++renames == failRenameAt) {
      if (err) *err = QStringLiteral("simulated rename failure");
      return false;
    }
    return real_.Rename(from, to, err);
  }
  bool Remove(const QString& path, QString* err) override {
    return Count("unlink", path, err) && real_.Remove(path, err);
  }
  bool SyncFolder(const QString& dir, QString* err) override {
    return Count("sync", dir, err) && real_.SyncFolder(dir, err);
  }
  std::unique_ptr<hw::FolderLock> Lock(const QString& path, hw::LockStatus* status, QString* err) override {
    return real_.Lock(path, status, err);
  }

  // Counts one operation; false when the process is dead by then.
  bool Count(const char* op, const QString& path, QString* err) {
    if (crashed()) {
      if (err) *err = QStringLiteral("the process was killed");
      return false;
    }
    ++ops;
    log.append(QString::fromLatin1(op) + QLatin1Char(' ') + path);
    if (!crashed()) return true;
    if (err) *err = QStringLiteral("the process was killed");
    return false;
  }

 private:
  hw::RealFileSystem real_;
};

class CrashingTempFile : public hw::TempFile {
 public:
  CrashingTempFile(CrashingFileSystem& fs, std::unique_ptr<hw::TempFile> real, const QString& target)
      : fs_(fs), real_(std::move(real)), target_(target) {}
  QString path() const override { return real_->path(); }
  bool Write(const QByteArray& bytes, QString* err) override {
    return fs_.Count("write", target_, err) && real_->Write(bytes, err);
  }
  bool Flush(QString* err) override { return fs_.Count("flush", target_, err) && real_->Flush(err); }
  bool Close(QString* err) override { return fs_.Count("close", target_, err) && real_->Close(err); }

 private:
  CrashingFileSystem& fs_;
  std::unique_ptr<hw::TempFile> real_;
  QString target_;
};

std::unique_ptr<hw::TempFile> CrashingFileSystem::CreateTemp(const QString& target, QString* err) {
  if (!Count("create", target, err)) return nullptr;
  std::unique_ptr<hw::TempFile> real = real_.CreateTemp(target, err);
  if (!real) return nullptr;
  return std::make_unique<CrashingTempFile>(*this, std::move(real), target);
}

// The project's own files, without what a run keeps only while it works:
// its lock, its temporary files and its commit record.
Snapshot ProjectFiles(const QString& folder) {
  Snapshot all = FilesBelow(folder);
  all.removeIf([](const auto& entry) {
    const QString name = QFileInfo(entry.key()).fileName();
    return name == QLatin1String(hw::kLockFileName) || name == QLatin1String(hw::kCommitRecordName) ||
           (name.startsWith(QLatin1String(hw::kTempPrefix)) && name.endsWith(QLatin1String(hw::kTempSuffix)));
  });
  return all;
}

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

// The real thing: the command line killed by SIGKILL at each rename it
// makes, through strace's fault injection.
TEST(CrashConsistency, TheCommandLineKilledAtEachRename) {
#ifndef Q_OS_LINUX
  GTEST_SKIP() << "strace's fault injection is Linux's";
#endif
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
  if (QProcess::execute(strace, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")}) != 0)
    GTEST_SKIP() << "strace cannot trace here";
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
  const QList<hw::RecordStep> steps = {
      {hw::RecordStep::Move, QStringLiteral("/p/.hookwright-a.tmp"), QStringLiteral("/p/with\ttab and blank.pb")},
      {hw::RecordStep::Move, QStringLiteral("/p/Backup/.hookwright-b.tmp"), QStringLiteral("/p/Backup/line\nend%41.pb")},
      {hw::RecordStep::Remove, QString(), QStringLiteral("/p/Ünïcode ∑.pbi")},
  };
  const QByteArray bytes = hw::CommitRecordBytes(steps);
  QList<hw::RecordStep> read;
  ASSERT_TRUE(hw::ParseCommitRecord(bytes, &read));
  ASSERT_EQ(read.size(), steps.size());
  for (qsizetype i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(read[i].kind, steps[i].kind);
    EXPECT_EQ(read[i].from, steps[i].from);
    EXPECT_EQ(read[i].path, steps[i].path);
  }
  // Anything but a whole record is refused rather than half carried out.
  for (const QByteArray& broken : {bytes.left(bytes.size() - 1), bytes.left(bytes.indexOf("remove")), QByteArray(),
                                   QByteArray("move\ta\tb\nend\n"), bytes + "move\tx\n"})
    EXPECT_FALSE(hw::ParseCommitRecord(broken, &read)) << broken.toStdString();
}

TEST(CommitRecord, ARecordThatCannotBeCarriedOutStopsTheRunAndStays) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/rebind/Form.pbf")));
  dir.write(QStringLiteral("project.pbm"), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/rebind/project.pbm"))
                                               .replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  // A move into a folder that is gone cannot be done.
  dir.write(QStringLiteral(".hookwright-x.tmp"), "new\n");
  const QByteArray record = hw::CommitRecordBytes(
      {{hw::RecordStep::Move, dir.path(QStringLiteral(".hookwright-x.tmp")), dir.path(QStringLiteral("gone/Main.pb"))}});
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
