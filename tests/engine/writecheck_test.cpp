// The check before binding: a run that has to ask the user finds every file
// it cannot write before the first question, names it and stops, so that
// no binding work is thrown away by a commit that would fail.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/filesystem.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "output/writeplan.h"
#include "run/run.h"
#include "renameproject.h"
#include "testsupport.h"

namespace {

using hwtest::FaultyFileSystem;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::RenameProject;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

const QString kStop = QStringLiteral(
    " -> Error: the run cannot write the files above; make them writable and generate again. Nothing was asked or "
    "written. Stop!");

QString ErrorLine(const QString& path, const QString& reason = QStringLiteral("Permission denied")) {
  return QStringLiteral(" -> Error File ") + hw::NativePath(path) + QStringLiteral(" / Errorcode: 1 (") + reason + QLatin1Char(')');
}

// The log from Step 2 on.
QStringList FromStep2(const QStringList& log) {
  const qsizetype at = log.indexOf(QStringLiteral("Generate Code Step 2 ..."));
  return at < 0 ? QStringList() : log.mid(at);
}

// Runs the named test of this binary once more as an unprivileged user
// (nobody), for tests that root would pass without looking at permissions.
::testing::AssertionResult PassesAsNobody(const char* test) {
#ifdef Q_OS_UNIX
  QProcess p;
  p.start(QStringLiteral("setpriv"),
          {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
           QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
           QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
  if (!p.waitForFinished(120000)) return ::testing::AssertionFailure() << "setpriv did not finish";
  const QByteArray out = p.readAllStandardOutput() + p.readAllStandardError();
  if (p.exitCode() != 0 || !out.contains("[  PASSED  ] 1 test.")) return ::testing::AssertionFailure() << out.toStdString();
  return ::testing::AssertionSuccess();
#else
  Q_UNUSED(test);
  return ::testing::AssertionFailure() << "no POSIX users";
#endif
}

bool IsRoot() {
#ifdef Q_OS_UNIX
  return ::geteuid() == 0;
#else
  return false;
#endif
}

bool OwnerMayWrite(const QString& path) { return QFileInfo(path).permissions() & QFile::WriteOwner; }

}  // namespace

TEST(WriteCheck, ATargetThatCannotBeWrittenStopsTheRunBeforeAnyQuestion) {
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const Snapshot before = FilesBelow(dir.folder());
  const struct {
    const char* target;  // relative to the project folder
    const char* reason;
  } cases[] = {
      {"EventGadget.pb", "Permission denied"},
      {"Main.pb", "Permission denied"},
      {"CommonFile.pb", "Read-only file system"},
      {"tools.pbi", "Permission denied"},  // an include file the bindings change
      {"project.pbm", "Permission denied"},
      {"Backup", "Permission denied"},
      {"Backup/History", "Permission denied"},
      {"Backup/Form.pbf", "Permission denied"},  // a backup copy
      {"Backup/tools.pbi", "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const QString locked = dir.path(QString::fromLatin1(c.target));
    FaultyFileSystem fs;
    fs.readOnly = [&](const QString& path) { return path == locked; };
    fs.readOnlyReason = QString::fromLatin1(c.reason);
    PerKindHost host;
    EXPECT_EQ(project.run(fs, host), hw::RunResult::Cancelled);
    EXPECT_TRUE(host.dialogCalls.isEmpty());
    EXPECT_EQ(host.askCalls, 0);
    EXPECT_EQ(FromStep2(host.lines),
              (QStringList{QStringLiteral("Generate Code Step 2 ..."), QStringLiteral("- Check Constants..."),
                           ErrorLine(locked, fs.readOnlyReason), kStop, QStringLiteral("Cancel."), QString()}))
        << host.logText().toStdString();
    EXPECT_TRUE(fs.writeAttempts.isEmpty());
    EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
  }
}

TEST(WriteCheck, EveryTargetIsNamedAndOnlyIncludeFilesABindingCanChangeAreChecked) {
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  // A second include file that holds none of the missing names: no binding
  // changes it, so a read-only copy of it holds up nothing.
  QByteArray main = dir.read(QStringLiteral("Main.pb"));
  main.replace("IncludeFile \"tools.pbi\"\n", "IncludeFile \"tools.pbi\"\nXIncludeFile \"plain.pbi\"\n");
  dir.write(QStringLiteral("Main.pb"), main);
  dir.write(QStringLiteral("plain.pbi"), "Procedure Helper()\n  ProcedureReturn 1\nEndProcedure\n");
  const Snapshot before = FilesBelow(dir.folder());

  FaultyFileSystem fs;
  fs.readOnly = [&](const QString& path) {
    return path == dir.path(QStringLiteral("EventMenu.pb")) || path == dir.path(QStringLiteral("plain.pbi")) ||
           path == dir.path(QStringLiteral("EventWindow.pb"));
  };
  PerKindHost host;
  EXPECT_EQ(project.run(fs, host), hw::RunResult::Cancelled);
  EXPECT_TRUE(host.dialogCalls.isEmpty());
  // Both read-only generated files, in the order of the check.
  EXPECT_EQ(FromStep2(host.lines).mid(2, 3),
            (QStringList{ErrorLine(dir.path(QStringLiteral("EventMenu.pb"))),
                         ErrorLine(dir.path(QStringLiteral("EventWindow.pb"))), kStop}))
      << host.logText().toStdString();
  for (const char* name : {"Main.pb", "CommonFile.pb", "EventMain.pb", "EventGadget.pb", "tools.pbi", "project.pbm",
                           "Backup", "Backup/History", "Backup/Main.pb", "Backup/plain.pbi"})
    EXPECT_TRUE(fs.canWriteChecks.contains(dir.path(QString::fromLatin1(name)))) << name;
  EXPECT_FALSE(fs.canWriteChecks.contains(dir.path(QStringLiteral("plain.pbi"))));
  EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));

  // With the event files writable, the untouched read-only include file
  // lets the run ask and finish.
  FaultyFileSystem plainOnly;
  plainOnly.readOnly = [&](const QString& path) { return path == dir.path(QStringLiteral("plain.pbi")); };
  PerKindHost asked;
  EXPECT_EQ(project.run(plainOnly, asked), hw::RunResult::Ready) << asked.logText().toStdString();
  EXPECT_EQ(asked.askCalls, 2);  // the window first, then the rest
  EXPECT_EQ(dir.read(QStringLiteral("plain.pbi")), before.value(QStringLiteral("plain.pbi")));
}

TEST(WriteCheck, RunsThatAskNothingOrWriteNothingAreNotChecked) {
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const QString locked = dir.path(QStringLiteral("EventGadget.pb"));

  // A dry run writes nothing: it asks as always.
  {
    hw::Model m;
    hw::BuildCommandSets(m);
    hw::RealFileSystem real;
    ASSERT_TRUE(hw::LoadProject(m, real, project.pbm()));
    m.ProjectFile = project.pbm();
    FaultyFileSystem fs;
    fs.readOnly = [&](const QString& path) { return path == locked; };
    PerKindHost host;
    hw::WritePlan plan;
    hw::RunContext ctx{m, host, fs};
    ctx.dryRun = &plan;
    EXPECT_EQ(hw::RunGeneration(ctx), hw::RunResult::Ready) << host.logText().toStdString();
    EXPECT_EQ(host.askCalls, 2);
    EXPECT_TRUE(fs.canWriteChecks.isEmpty());
  }

  // Once bound, the next run asks nothing: a read-only file whose bytes
  // stay as they are holds up nothing.
  {
    hw::RealFileSystem real;
    PerKindHost first;
    ASSERT_EQ(project.run(real, first), hw::RunResult::Ready) << first.logText().toStdString();
    FaultyFileSystem fs;
    fs.readOnly = [&](const QString& path) { return path == locked; };
    PerKindHost host;
    EXPECT_EQ(project.run(fs, host), hw::RunResult::Ready) << host.logText().toStdString();
    EXPECT_EQ(host.askCalls, 0);
    EXPECT_TRUE(fs.canWriteChecks.isEmpty());
    EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Unchanged File ") + hw::NativePath(locked)));
  }
}

TEST(WriteCheck, RealFileSystemTellsWhatCannotBeWritten) {
#ifdef Q_OS_UNIX
  if (::geteuid() == 0) {
    // Root may write anything: the test runs again as an unprivileged user.
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) GTEST_SKIP() << "needs setpriv";
    EXPECT_TRUE(PassesAsNobody("WriteCheck.RealFileSystemTellsWhatCannotBeWritten"));
    return;
  }
#endif
  TempProject dir;
  hw::RealFileSystem fs;
  dir.write(QStringLiteral("file.pb"), "x");
  dir.write(QStringLiteral("locked/inside.pb"), "x");
  QString reason;
  EXPECT_TRUE(fs.CanWrite(dir.path(QStringLiteral("file.pb")), &reason));
  EXPECT_TRUE(fs.CanWrite(dir.path(QStringLiteral("new.pb")), &reason));
  EXPECT_TRUE(fs.CanWrite(dir.path(QStringLiteral("Backup/History/x")), &reason));  // folders yet to be made
  ASSERT_TRUE(QFile::setPermissions(dir.path(QStringLiteral("file.pb")), QFile::ReadOwner));
  EXPECT_FALSE(fs.CanWrite(dir.path(QStringLiteral("file.pb")), &reason));
  EXPECT_EQ(reason, QStringLiteral("Permission denied"));
#ifdef Q_OS_UNIX
  // On Windows a folder's read-only attribute keeps nothing out of it.
  ASSERT_TRUE(QFile::setPermissions(dir.path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner));
  for (const char* name : {"locked/inside.pb", "locked/new.pb", "locked/sub/new.pb", "locked"}) {
    reason.clear();
    EXPECT_FALSE(fs.CanWrite(dir.path(QString::fromLatin1(name)), &reason)) << name;
    EXPECT_EQ(reason, QStringLiteral("Permission denied")) << name;
  }
  QFile::setPermissions(dir.path(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
}

TEST(WriteCheck, AReallyReadOnlyEventFileStopsTheCommandLineBeforeBinding) {
  if (const std::string why = hwtest::NoUnprivilegedUser(); !why.empty()) GTEST_SKIP() << why;
  for (const bool withBinds : {false, true}) {
    SCOPED_TRACE(withBinds ? "with --bind" : "without --bind");
    TempProject dir;
    const RenameProject project(dir.folder());
    ASSERT_NO_FATAL_FAILURE(project.prepare());
    ASSERT_TRUE(hwtest::GiveToNobody(dir.folder()));
    const QString locked = dir.path(QStringLiteral("EventGadget.pb"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner));
    const Snapshot before = FilesBelow(dir.folder());

    const hwtest::CliResult r = hwtest::RunCliAsNobody(QStringList{QStringLiteral("generate"), project.pbm()} +
                                               (withBinds ? RenameProject::bindOptions() : QStringList()));
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith((ErrorLine(locked) + QLatin1Char('\n') + kStop + QStringLiteral("\nCancel.\n\n")).toUtf8()))
        << r.out.toStdString();
    // Stopped before the binding: no stop message about unbound names, no
    // suggestion, no pair reported as bound.
    EXPECT_FALSE(r.err.contains("missing and not bound")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("bound nothing")) << r.err.toStdString();
    EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
  }
}

// A file its owner made read-only (0444) is never replaced, by root either,
// who could write it: a run that asks stops before the first question
// naming it, one that asks nothing stops at the commit naming it, and the
// file keeps its bytes and its mode. As root the test runs once more as an
// unprivileged user.
TEST(WriteCheck, AReadOnlyTargetStopsTheRunAsRootAndAsAnotherUser) {
#ifndef Q_OS_UNIX
  GTEST_SKIP() << "the owner's write permission is a POSIX mode bit";
#else
  if (IsRoot()) {
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
      ADD_FAILURE() << "as root, the unprivileged half needs setpriv";
    } else {
      EXPECT_TRUE(PassesAsNobody("WriteCheck.AReadOnlyTargetStopsTheRunAsRootAndAsAnotherUser"));
    }
  }
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  hw::RealFileSystem fs;
  const QString events = dir.path(QStringLiteral("EventGadget.pb"));
  ASSERT_TRUE(QFile::setPermissions(events, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  QString reason;
  EXPECT_FALSE(fs.CanWrite(events, &reason));
  EXPECT_EQ(reason, QStringLiteral("Permission denied"));
  Snapshot before = FilesBelow(dir.folder());

  // The rename run asks: it stops before the question.
  PerKindHost asking;
  EXPECT_EQ(project.run(fs, asking), hw::RunResult::Cancelled);
  EXPECT_TRUE(asking.dialogCalls.isEmpty());
  EXPECT_EQ(asking.askCalls, 0);
  EXPECT_EQ(FromStep2(asking.lines),
            (QStringList{QStringLiteral("Generate Code Step 2 ..."), QStringLiteral("- Check Constants..."),
                         ErrorLine(events), kStop, QStringLiteral("Cancel."), QString()}))
      << asking.logText().toStdString();
  EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
  EXPECT_FALSE(OwnerMayWrite(events));

  // Bound, the next change of the form asks nothing: the commit refuses.
  ASSERT_TRUE(QFile::setPermissions(events, QFile::ReadOwner | QFile::WriteOwner));
  PerKindHost bound;
  ASSERT_EQ(project.run(fs, bound), hw::RunResult::Ready) << bound.logText().toStdString();
  QByteArray form = dir.read(QStringLiteral("Form.pbf"));
  ASSERT_TRUE(form.contains("\"OK\")"));
  dir.write(QStringLiteral("Form.pbf"), form.replace("\"OK\")", "\"Fine\")"));
  const QString common = dir.path(QStringLiteral("CommonFile.pb"));
  ASSERT_TRUE(QFile::setPermissions(common, QFile::ReadOwner));
  before = FilesBelow(dir.folder());
  PerKindHost plain;
  EXPECT_EQ(project.run(fs, plain), hw::RunResult::Cancelled);
  EXPECT_EQ(plain.askCalls, 0);
  EXPECT_TRUE(plain.lines.contains(ErrorLine(common))) << plain.logText().toStdString();
  EXPECT_TRUE(hwtest::EndsCancelled(plain.lines));
  EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
  EXPECT_FALSE(OwnerMayWrite(common));
  QFile::setPermissions(common, QFile::ReadOwner | QFile::WriteOwner);
#endif
}

// A read-only source's backup copy is writable, so the next run can
// replace it.
TEST(WriteCheck, ABackupCopyOfAReadOnlyFileIsWritable) {
  TempProject dir;
  dir.write(QStringLiteral("source.pb"), "x");
  const QString source = dir.path(QStringLiteral("source.pb"));
  ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner));
  hw::RealFileSystem fs;
  QString temp, reason;
  ASSERT_TRUE(fs.CopyToTemp(source, dir.path(QStringLiteral("copy.pb")), &temp, &reason)) << reason.toStdString();
  EXPECT_TRUE(OwnerMayWrite(temp));
  EXPECT_EQ(hwtest::ReadBytes(temp), QByteArray("x"));
  QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
}
