// What the developer wrote survives every way a run can meet the disk: an
// edit made after a crash, a save that lands while a run works, a read or a
// listing that fails, a history entry that cannot be read, a project moved
// or copied after a crash, staged files left beside an include file, a dry
// run over a crashed run, and a folder that cannot be forced to disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/filesystem.h"
#include "core/model.h"
#include "crashingfilesystem.h"
#include "output/commitrecord.h"
#include "output/runhistory.h"
#include "output/writeplan.h"
#include "renameproject.h"
#include "run/run.h"
#include "run/undo.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::CrashingFileSystem;
using hwtest::FaultyFileSystem;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::ProjectFiles;
using hwtest::RenameProject;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

const QByteArray kEdit = "; the developer's line\n";

// The rename run of RenameProject, prepared, with the operations of its
// commit learnt and the files before and after it.
struct RenameRun {
  TempProject dir;
  RenameProject project{dir.folder()};
  Snapshot before, after;
  QStringList opLog;

  void SetUp() {
    ASSERT_NO_FATAL_FAILURE(project.prepare());
    before = ProjectFiles(dir.folder());
    CrashingFileSystem counting;
    PerKindHost host;
    ASSERT_EQ(project.run(counting, host), hw::RunResult::Ready) << host.logText().toStdString();
    after = ProjectFiles(dir.folder());
    opLog = counting.log;
    hwtest::RestoreFolder(dir.folder(), before);
  }
  QString path(const QString& name) const { return dir.path(name); }
  // The 1-based number of the n-th rename after the commit record was
  // written (n from 1).
  int RenameAfterRecord(int n) const {
    const qsizetype record = opLog.indexOf(QStringLiteral("write ") + path(QLatin1String(hw::kCommitRecordName)));
    int seen = 0;
    for (qsizetype i = record; record >= 0 && i < opLog.size(); ++i)
      if (opLog[i].startsWith(QLatin1String("rename ")) && ++seen == n) return int(i) + 1;
    return 0;
  }
  int Renames() const { return int(opLog.filter(QStringLiteral("rename ")).size()); }
  // The run killed just before operation k.
  void CrashAt(int k) {
    CrashingFileSystem fs;
    fs.crashAt = k;
    PerKindHost host;
    project.run(fs, host);
  }
  bool NoLeftovers() const {
    const QStringList names = FilesBelow(dir.folder()).keys();
    return std::none_of(names.begin(), names.end(), [](const QString& n) {
      return n.contains(QLatin1String(hw::kTempPrefix)) || n.endsWith(QLatin1String(hw::kCommitRecordName));
    });
  }
};

// The snapshot with one file's bytes replaced.
Snapshot With(Snapshot s, const QString& name, const QByteArray& bytes) {
  s.insert(name, bytes);
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// An edit made after a crash is never overwritten by completing the run.

TEST(AfterACrash, AnEditMadeBeforeTheNextRunIsKept) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  // Killed before the first rename, after one, and before the last one
  // (EventGadget.pb may hold the old or the new bytes when it is edited).
  for (const int n : {1, 2, r.Renames()}) {
    SCOPED_TRACE("killed at rename " + std::to_string(n) + " after the record");
    hwtest::RestoreFolder(r.dir.folder(), r.before);
    const int k = r.RenameAfterRecord(n);
    ASSERT_GT(k, 0);
    r.CrashAt(k);
    ASSERT_TRUE(r.dir.exists(QLatin1String(hw::kCommitRecordName)));
    const QByteArray edited = r.dir.read(QStringLiteral("EventGadget.pb")) + kEdit;
    r.dir.write(QStringLiteral("EventGadget.pb"), edited);

    // The next run, as a before-compile tool starts it: no bindings.
    hw::Model m;
    ASSERT_TRUE(hwtest::LoadModel(m, r.project.pbm()));
    CapturingHost plain;
    plain.bindingResult = 2;
    hwtest::Run(m, plain);
    EXPECT_TRUE(plain.lines.contains(QStringLiteral(" -> Warning: an interrupted run was not completed because ") +
                                     hw::NativePath(r.path(QStringLiteral("EventGadget.pb"))) +
                                     QStringLiteral(" changed after it; the project is as before that run.")))
        << plain.logText().toStdString();
    EXPECT_TRUE(SameFolder(With(r.before, QStringLiteral("EventGadget.pb"), edited), ProjectFiles(r.dir.folder())));
    EXPECT_TRUE(r.NoLeftovers());

    // The run with the bindings then takes the edit in.
    PerKindHost again;
    hw::RealFileSystem real;
    ASSERT_EQ(r.project.run(real, again), hw::RunResult::Ready) << again.logText().toStdString();
    EXPECT_TRUE(r.dir.read(QStringLiteral("EventGadget.pb")).contains(kEdit));
  }
}

// The same with the command line killed by a real SIGKILL at each rename.
TEST(AfterACrash, TheCommandLineKilledAndAnEditBeforeTheNextRun) {
  const QString strace = hwtest::StracePath();
  if (strace.isEmpty()) GTEST_SKIP() << hwtest::NoStraceHere();
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  const QStringList args = QStringList{QStringLiteral("generate"), r.project.pbm()} + RenameProject::bindOptions();
  int edited = 0;
  for (int n = 1; n < 60; ++n) {
    SCOPED_TRACE("killed at rename " + std::to_string(n));
    hwtest::RestoreFolder(r.dir.folder(), r.before);
    QProcess p;
    p.setProcessEnvironment(hwtest::TracedEnvironment());
    p.start(strace, QStringList{QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                QStringLiteral("-e"), QStringLiteral("trace=rename"), QStringLiteral("-e"),
                                QStringLiteral("inject=rename:signal=SIGKILL:when=%1").arg(n), QStringLiteral(HW_CLI_PATH)} +
                        args);
    ASSERT_TRUE(p.waitForFinished(60000));
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) break;  // no rename left to kill
    if (!r.dir.exists(QLatin1String(hw::kCommitRecordName))) continue;
    const QByteArray bytes = r.dir.read(QStringLiteral("EventGadget.pb")) + kEdit;
    r.dir.write(QStringLiteral("EventGadget.pb"), bytes);
    const hwtest::CliResult next = hwtest::RunCliBinary({QStringLiteral("generate"), r.project.pbm()});
    EXPECT_TRUE((next.out + next.err).contains("was not completed because")) << next.out.toStdString();
    EXPECT_EQ(r.dir.read(QStringLiteral("EventGadget.pb")), bytes);
    EXPECT_TRUE(SameFolder(With(r.before, QStringLiteral("EventGadget.pb"), bytes), ProjectFiles(r.dir.folder())));
    ++edited;
  }
  EXPECT_GT(edited, 2);
}

// ---------------------------------------------------------------------------
// A save that lands while a run works is never overwritten.

namespace {

// The developer's IDE saving EventGadget.pb (in place) at one moment of the
// run.
struct Saver {
  QString path;
  bool saved = false;
  QByteArray bytes;
  void Save() {
    if (saved) return;
    saved = true;
    bytes = hwtest::ReadBytes(path) + kEdit;
    hwtest::WriteBytes(path, bytes);
  }
};

enum class Moment { BindingDialog, Staging, Record, AfterFirstRename };

class SavingFileSystem : public hw::RealFileSystem {
 public:
  SavingFileSystem(Saver& saver, Moment moment, const QString& record) : saver_(saver), moment_(moment), record_(record) {}
  std::unique_ptr<hw::TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) override {
    if (moment_ == Moment::Staging && !target.contains(QLatin1String("/Backup/"))) saver_.Save();
    return RealFileSystem::CreateTemp(target, tag, err);
  }
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override {
    if (moment_ == Moment::Record && path == record_) saver_.Save();
    return RealFileSystem::WriteFile(path, contents, err);
  }
  bool Rename(const QString& from, const QString& to, QString* err) override {
    const bool done = RealFileSystem::Rename(from, to, err);
    // The record's own rename (it is written whole beside its name) is not
    // one of the commit's.
    if (moment_ == Moment::AfterFirstRename && done && to != record_) saver_.Save();
    return done;
  }

 private:
  Saver& saver_;
  Moment moment_;
  QString record_;
};

class SavingHost : public PerKindHost {
 public:
  explicit SavingHost(Saver* saver) : saver_(saver) {}
  int AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) override {
    if (saver_) saver_->Save();
    return PerKindHost::AskBindings(questions, pairs);
  }

 private:
  Saver* saver_;
};

}  // namespace

TEST(SaveDuringARun, TheSaveSurvivesTheRunStopsAndTheNextRunTakesItIn) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  const QString target = r.path(QStringLiteral("EventGadget.pb"));
  const struct {
    Moment moment;
    const char* name;
  } cases[] = {
      {Moment::BindingDialog, "while the binding dialog is open"},
      {Moment::Staging, "while the new files are staged"},
      {Moment::Record, "while the commit record is written"},
      {Moment::AfterFirstRename, "after the first file was put in place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hwtest::RestoreFolder(r.dir.folder(), r.before);
    Saver saver{target};
    SavingFileSystem fs(saver, c.moment, r.path(QLatin1String(hw::kCommitRecordName)));
    SavingHost host(c.moment == Moment::BindingDialog ? &saver : nullptr);
    EXPECT_EQ(r.project.run(fs, host), hw::RunResult::Cancelled) << host.logText().toStdString();
    ASSERT_TRUE(saver.saved);
    EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Error: ") + hw::NativePath(target) +
                                    QStringLiteral(" changed while Hookwright was running; nothing was written. Stop!")))
        << host.logText().toStdString();
    EXPECT_TRUE(hwtest::EndsCancelled(host.lines));
    EXPECT_TRUE(SameFolder(With(r.before, QStringLiteral("EventGadget.pb"), saver.bytes), ProjectFiles(r.dir.folder())));
    EXPECT_TRUE(r.NoLeftovers());

    PerKindHost again;
    hw::RealFileSystem real;
    ASSERT_EQ(r.project.run(real, again), hw::RunResult::Ready) << again.logText().toStdString();
    EXPECT_TRUE(r.dir.read(QStringLiteral("EventGadget.pb")).contains(kEdit));
  }
}

// ---------------------------------------------------------------------------
// A read or a listing that fails is an error, never an absence.

namespace {

// Notes when the run reaches its last step, where it reads the targets
// again for the history.
class StepHost : public PerKindHost {
 public:
  void Log(const QString& line) override {
    if (line == QLatin1String("- Write Files...")) writing = true;
    PerKindHost::Log(line);
  }
  bool writing = false;
};

}  // namespace

TEST(FailingReads, ATargetThatCannotBeReadForTheHistoryStopsTheRun) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  const QString target = r.path(QStringLiteral("EventGadget.pb"));
  const Snapshot all = FilesBelow(r.dir.folder());
  StepHost host;
  FaultyFileSystem fs;
  fs.failRead = [&](const QString& path) { return host.writing && path == target; };
  EXPECT_EQ(r.project.run(fs, host), hw::RunResult::Cancelled);
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Error File ") + hw::NativePath(target) +
                                  QStringLiteral(" / Errorcode: 1 (Permission denied)")))
      << host.logText().toStdString();
  // Nothing written: no history entry that would call the file new.
  EXPECT_TRUE(SameFolder(all, FilesBelow(r.dir.folder())));
}

// The real file system: a listing of the project folder that fails (an
// injected I/O error) is not an empty folder, so the backup stops the run.
TEST(FailingReads, AProjectFolderThatCannotBeListedStopsTheBackup) {
  const QString strace = hwtest::StracePath();
  if (strace.isEmpty()) GTEST_SKIP() << hwtest::NoStraceHere();
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  const Snapshot all = FilesBelow(r.dir.folder());
  QProcess p;
  p.setProcessEnvironment(hwtest::TracedEnvironment());
  p.start(strace, QStringList{QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-P"),
                              r.dir.folder().chopped(1), QStringLiteral("-e"), QStringLiteral("trace=getdents64"),
                              QStringLiteral("-e"), QStringLiteral("inject=getdents64:error=EIO"), QStringLiteral(HW_CLI_PATH),
                              QStringLiteral("generate"), r.project.pbm()} +
                      RenameProject::bindOptions());
  ASSERT_TRUE(p.waitForFinished(60000));
  const QByteArray out = p.readAllStandardOutput();
  EXPECT_EQ(p.exitCode(), 1) << out.toStdString();
  EXPECT_TRUE(out.contains("- Error CopyDirectory")) << out.toStdString();
  EXPECT_TRUE(SameFolder(all, FilesBelow(r.dir.folder())));
}

// ---------------------------------------------------------------------------
// History entries that cannot be read are kept, and undo waits for them.

namespace {

QStringList HistoryFiles(const QString& folder) {
  return QDir(hw::HistoryFolder(folder)).entryList(QDir::Files, QDir::Name);
}

}  // namespace

TEST(HistorySafety, AnEntryThatCannotBeReadIsKeptAndUndoRefuses) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  const QStringList entriesBefore = HistoryFiles(r.dir.folder());
  ASSERT_FALSE(entriesBefore.isEmpty());
  FaultyFileSystem fs;
  fs.failRead = [](const QString& path) { return path.endsWith(QLatin1String(".run")) && QFileInfo::exists(path); };
  PerKindHost host;
  ASSERT_EQ(r.project.run(fs, host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Warning: history entry 000002.run cannot be read: Permission denied; kept.")))
      << host.logText().toStdString();
  const QStringList entriesAfter = HistoryFiles(r.dir.folder());
  for (const QString& name : entriesBefore) EXPECT_TRUE(entriesAfter.contains(name)) << name.toStdString();
  EXPECT_TRUE(entriesAfter.contains(QStringLiteral("000002.run")));

  // Which run is the last one is not known while an entry is unreadable.
  const Snapshot now = FilesBelow(r.dir.folder());
  CapturingHost undoLog;
  EXPECT_EQ(hw::UndoLastRun(r.dir.folder(), fs, undoLog, true), hw::UndoResult::Failed);
  EXPECT_TRUE(undoLog.lines.contains(
      QStringLiteral(" -> Error: the run history cannot be read wholly; nothing was undone. Stop!")))
      << undoLog.logText().toStdString();
  EXPECT_TRUE(SameFolder(now, FilesBelow(r.dir.folder())));
  // Readable again, the undo takes back the rename run.
  hw::RealFileSystem real;
  CapturingHost undone;
  EXPECT_EQ(hw::UndoLastRun(r.dir.folder(), real, undone, false), hw::UndoResult::Undone) << undone.logText().toStdString();
  EXPECT_EQ(r.dir.read(QStringLiteral("EventGadget.pb")), r.before.value(QStringLiteral("EventGadget.pb")));
}

TEST(HistorySafety, AHistoryFolderThatCannotBeListed) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  const QString history = hw::HistoryFolder(r.dir.folder());
  const QStringList entriesBefore = HistoryFiles(r.dir.folder());
  ASSERT_FALSE(entriesBefore.isEmpty());
  // In the last step the first listing plans the new entry's number, the
  // next ones prune.
  for (const int failing : {1, 2}) {
    SCOPED_TRACE(failing == 1 ? "while the entry is planned" : "while the history is pruned");
    hwtest::RestoreFolder(r.dir.folder(), r.before);
    const Snapshot all = FilesBelow(r.dir.folder());
    int listings = 0;
    StepHost host;
    FaultyFileSystem fs;
    fs.failList = [&](const QString& dir) { return host.writing && dir == history && ++listings == failing; };
    const hw::RunResult result = r.project.run(fs, host);
    if (failing == 1) {
      EXPECT_EQ(result, hw::RunResult::Cancelled);
      EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Error File ") + hw::NativePath(history) +
                                      QStringLiteral(" / Errorcode: 1 (the folder cannot be read)")))
          << host.logText().toStdString();
      EXPECT_TRUE(SameFolder(all, FilesBelow(r.dir.folder())));
    } else {
      EXPECT_EQ(result, hw::RunResult::Ready) << host.logText().toStdString();
      EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Warning: ") + hw::NativePath(history) +
                                      QStringLiteral(" / Errorcode: 1 (the folder cannot be read); older runs were not "
                                                     "removed from the history.")))
          << host.logText().toStdString();
      const QStringList entriesAfter = HistoryFiles(r.dir.folder());
      for (const QString& name : entriesBefore) EXPECT_TRUE(entriesAfter.contains(name)) << name.toStdString();
    }
  }
}

// ---------------------------------------------------------------------------
// A project moved or copied after a crash resolves its record in itself.

TEST(AfterACrash, AMovedOrCopiedProjectCompletesInItself) {
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "copied" : "moved");
    RenameRun r;
    ASSERT_NO_FATAL_FAILURE(r.SetUp());
    r.CrashAt(r.RenameAfterRecord(2));
    ASSERT_TRUE(r.dir.exists(QLatin1String(hw::kCommitRecordName)));
    const Snapshot crashed = FilesBelow(r.dir.folder());
    TempProject elsewhere;
    const QString target = elsewhere.folder() + QStringLiteral("Demo/");
    if (copy) {
      for (auto it = crashed.cbegin(); it != crashed.cend(); ++it) hwtest::WriteBytes(target + it.key(), it.value());
    } else {
      ASSERT_TRUE(QDir().rename(r.dir.folder().chopped(1), target.chopped(1)));
    }
    hw::RealFileSystem fs;
    EXPECT_EQ(hw::CompleteInterruptedCommit(target, fs).status, hw::RecordStatus::Completed);
    EXPECT_TRUE(SameFolder(r.after, ProjectFiles(target)));
    // The original folder is gone, or exactly as the crash left it.
    if (copy) EXPECT_TRUE(SameFolder(crashed, FilesBelow(r.dir.folder())));
    else EXPECT_FALSE(QFileInfo::exists(r.dir.folder()));
    if (!copy) QDir().rename(target.chopped(1), r.dir.folder().chopped(1));  // for the folder's own clean-up
  }
}

// ---------------------------------------------------------------------------
// Staged files of a run cut short beside an include file in a sub-folder
// are removed by the next run that writes there; another project's are not.

TEST(Leftovers, StagedFilesBesideAnIncludeInASubFolderAreRemoved) {
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  dir.write(QStringLiteral("lib/tools.pbi"), dir.read(QStringLiteral("tools.pbi")));
  QFile::remove(dir.path(QStringLiteral("tools.pbi")));
  QByteArray main = dir.read(QStringLiteral("Main.pb"));
  ASSERT_TRUE(main.contains("IncludeFile \"tools.pbi\""));
  dir.write(QStringLiteral("Main.pb"), main.replace("IncludeFile \"tools.pbi\"", "IncludeFile \"lib/tools.pbi\""));
  const QString foreign = dir.path(QStringLiteral("lib/.hookwright-0badc0de-abcdefgh.tmp"));
  hwtest::WriteBytes(foreign, "another project's run\n");
  const Snapshot before = FilesBelow(dir.folder());

  CrashingFileSystem counting;
  PerKindHost learn;
  ASSERT_EQ(project.run(counting, learn), hw::RunResult::Ready) << learn.logText().toStdString();
  const qsizetype staging = counting.log.indexOf(QStringLiteral("close ") + dir.path(QStringLiteral("lib/tools.pbi")));
  ASSERT_GE(staging, 0) << counting.log.join(QLatin1Char('\n')).toStdString();
  hwtest::RestoreFolder(dir.folder(), before);
  CrashingFileSystem crashing;
  crashing.crashAt = int(staging) + 2;  // the include's new file is complete, nothing more
  PerKindHost killed;
  project.run(crashing, killed);
  auto ours = [&] {
    return QDir(dir.path(QStringLiteral("lib"))).entryList({QStringLiteral(".hookwright-") + hw::TempTag(dir.folder()) + QStringLiteral("-*")},
                                                           QDir::Files | QDir::Hidden);
  };
  ASSERT_EQ(ours().size(), 1);

  PerKindHost again;
  hw::RealFileSystem fs;
  ASSERT_EQ(project.run(fs, again), hw::RunResult::Ready) << again.logText().toStdString();
  EXPECT_TRUE(ours().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(foreign));
}

// ---------------------------------------------------------------------------
// A dry run over a crashed run writes nothing; a folder that cannot be
// forced to disk after a commit is said at once, not as a crash later.

TEST(AfterACrash, ADryRunLeavesTheRecordAndSaysSo) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  r.CrashAt(r.RenameAfterRecord(2));
  ASSERT_TRUE(r.dir.exists(QLatin1String(hw::kCommitRecordName)));
  const Snapshot crashed = FilesBelow(r.dir.folder());
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, r.project.pbm()));
  CapturingHost host;
  host.bindingResult = 2;
  hw::RealFileSystem fs;
  hw::WritePlan plan;
  hw::RunGeneration(hw::RunContext{m, host, fs, &plan});
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Note: an interrupted run will be completed by the next run.")))
      << host.logText().toStdString();
  EXPECT_FALSE(host.lines.contains(QStringLiteral(" -> Note: an interrupted run was completed.")));
  EXPECT_TRUE(SameFolder(crashed, FilesBelow(r.dir.folder())));

  const hwtest::CliResult cli = hwtest::RunCliBinary({QStringLiteral("generate"), r.project.pbm(), QStringLiteral("--dry-run")});
  EXPECT_TRUE((cli.out + cli.err).contains("an interrupted run will be completed by the next run")) << cli.out.toStdString();
  EXPECT_TRUE(SameFolder(crashed, FilesBelow(r.dir.folder())));
}

TEST(SyncFailure, IsReportedAtOnceAndNotTakenForAnInterruptedRunLater) {
  RenameRun r;
  ASSERT_NO_FATAL_FAILURE(r.SetUp());
  FaultyFileSystem fs;
  fs.failSync = [](const QString& dir) { return dir.endsWith(QLatin1String("History")); };
  PerKindHost host;
  ASSERT_EQ(r.project.run(fs, host), hw::RunResult::Ready) << host.logText().toStdString();
  const QString warning = QStringLiteral(" -> Warning: the files written to ") +
                          hw::NativePath(hw::HistoryFolder(r.dir.folder()).chopped(1)) +
                          QStringLiteral(" cannot be forced to disk (Errorcode: 1 (Input/output error)); they are in "
                                         "place, but a power cut now could lose them.");
  EXPECT_TRUE(host.lines.contains(warning)) << host.logText().toStdString();
  EXPECT_TRUE(SameFolder(r.after, ProjectFiles(r.dir.folder())));

  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, r.project.pbm()));
  CapturingHost next;
  EXPECT_EQ(hwtest::Run(m, next), hw::RunResult::Ready) << next.logText().toStdString();
  for (const QString& line : next.lines) EXPECT_FALSE(line.contains(QLatin1String("interrupted run"))) << line.toStdString();
  EXPECT_TRUE(r.NoLeftovers());
}
