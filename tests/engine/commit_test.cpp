// All-or-nothing runs: a second run with bound renames made to fail at each
// single disk operation in turn, the same run on a really full disk, and
// the lock that keeps two runs on one project apart.

#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/model.h"
#include "core/projectfile.h"
#include "run/run.h"
#include "renameproject.h"
#include "testsupport.h"

namespace {

using hwtest::FaultyFileSystem;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::ReadBytes;
using hwtest::TempProject;

// Builds paths into the "rebind" subfolder of the test data, so DataPath("Form.pbf") gives
// TestDataDir() + "/rebind/Form.pbf".
QString DataPath(const QString& name) { return hwtest::TestDataDir() + QStringLiteral("/rebind/") + name; }

using hwtest::EndsCancelled;
using hwtest::RenameProject;
using hwtest::SameFolder;
using hwtest::Snapshot;

// Puts the folder back to a snapshot taken by FilesBelow, so each faulted run starts from the same
// prepared files.
void Restore(const QString& root, const Snapshot& snapshot) { hwtest::RestoreFolder(root, snapshot); }

}  // namespace

// A fault-free run first records every disk operation in order. The same run is then repeated once
// per recorded operation, each time failing that one operation, and must end Cancelled with the
// folder unchanged. All of this is done twice: with hard links and without them.
TEST(CommitFaults, EveryFailedOperationOfARenameRunLeavesEveryFileAsItWas) {
  // A non-empty reason skips the test, since it runs the whole project once per recorded operation
  // in each of the two passes.
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const Snapshot before = FilesBelow(dir.folder());
  // Snapshot keys are paths relative to the project folder, so a file in a subfolder is looked up
  // as "Backup/Form.pbf".
  ASSERT_TRUE(before.contains(QStringLiteral("Backup/Form.pbf")));

  // A run without faults counts the operations and must change the files.
  // Without hard links the old files are staged as copies, so the two ways
  // are counted apart.
  for (const bool hardLinks : {true, false}) {
    // The previous pass ended with a successful run that changed the files, so each pass starts
    // again from the prepared state.
    Restore(dir.folder(), before);
    FaultyFileSystem counting;
    counting.noHardLinks = !hardLinks;
    PerKindHost ok;
    // The counting run must succeed, or its list of operations would stop short and the fault loop
    // would miss the rest of the commit.
    ASSERT_EQ(project.run(counting, ok), hw::RunResult::Ready) << ok.logText().toStdString();
    ASSERT_FALSE(SameFolder(before, FilesBelow(dir.folder())));
    // The log must report the include file's update, which shows that the counting run really
    // rewrote files.
    EXPECT_TRUE(ok.lines.contains(QStringLiteral(" -> Update Includefile ") +
                                  hw::NativePath(dir.path(QStringLiteral("tools.pbi"))) + QStringLiteral(" / Count Change: 7")))
        << ok.logText().toStdString();
    // The fault-free order of operations fixes which operation each later run fails and which path
    // its error must name.
    const QList<FaultyFileSystem::OpRecord> ops = counting.ops;
    using Op = FaultyFileSystem::Op;
    // Each of these kinds must occur at least once, so the loop below makes every kind fail at
    // least once.
    for (Op op : {Op::Create, Op::Write, Op::Flush, Op::Close, Op::Copy, Op::Rename}) {
      EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const auto& r) { return r.op == op; }))
          << FaultyFileSystem::OpName(op);
    }

    // Every operation fails in turn.
    for (qsizetype k = 1; k <= ops.size(); ++k) {
      // k counts from 1, so fs.failAt = k fails the k-th recorded operation, which is ops[k - 1].
      // For k = 1 the very first operation fails, and the log must name ops[0].path.
      const FaultyFileSystem::OpRecord& op = ops[k - 1];
      SCOPED_TRACE(std::string(hardLinks ? "" : "no hard links, ") + std::to_string(k) + ": " +
                   FaultyFileSystem::OpName(op.op) + " " + op.path.toStdString());
      // A cancelled run should change nothing, but restoring anyway keeps a wrong result for one k
      // from spoiling every later k.
      Restore(dir.folder(), before);
      FaultyFileSystem fs;
      fs.failAt = int(k);
      fs.noHardLinks = !hardLinks;
      PerKindHost host;
      EXPECT_EQ(project.run(fs, host), hw::RunResult::Cancelled);
      EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
      EXPECT_TRUE(EndsCancelled(host.lines)) << host.logText().toStdString();
      // The expected error ends with the simulated reason for the failed kind, built from OpName,
      // after the operation's native path.
      const QString reason =
          QStringLiteral(" / Errorcode: 1 (simulated %1 failure)").arg(QLatin1String(FaultyFileSystem::OpName(op.op)));
      EXPECT_TRUE(std::any_of(host.lines.begin(), host.lines.end(), [&](const QString& l) {
        return l.startsWith(QLatin1String(" -> Error File ")) && l.contains(hw::NativePath(op.path) + reason);
      })) << host.logText().toStdString();
      // A cancelled run must never also report success.
      EXPECT_FALSE(host.lines.contains(QStringLiteral("Ready.")));
    }
  }
}

// Fails the commit at its final rename, when every other target has already been replaced. The
// undo must then bring back every replaced file from its second name.
TEST(CommitFaults, FailedRenameHalfWayPutsTheReplacedFilesBack) {
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const Snapshot before = FilesBelow(dir.folder());
  // The replaced files come back from their second names: hard links, or
  // where the file system has none, copies staged before the first rename.
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
    Restore(dir.folder(), before);
    FaultyFileSystem counting;
    counting.noHardLinks = !hardLinks;
    PerKindHost ok;
    ASSERT_EQ(project.run(counting, ok), hw::RunResult::Ready);
    // The last rename of the commit: every other target was replaced already.
    qsizetype last = 0;
    // last holds the 1-based position of the final Rename. If renames sit at indexes 4 and 9, last
    // is 10, and failAt = 10 fails the rename at index 9.
    for (qsizetype i = 0; i < counting.ops.size(); ++i)
      if (counting.ops[i].op == FaultyFileSystem::Op::Rename) last = i + 1;
    // A run without a rename would leave nothing to fail half way.
    ASSERT_GT(last, 0);
    Restore(dir.folder(), before);
    FaultyFileSystem fs;
    fs.noHardLinks = !hardLinks;
    fs.failAt = int(last);
    PerKindHost host;
    EXPECT_EQ(project.run(fs, host), hw::RunResult::Cancelled);
    EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
    // Without hard links the second names are staged copies, so no link may be recorded at all.
    if (!hardLinks) {
      EXPECT_TRUE(fs.links.isEmpty());
    }
    // The undo put the replaced files back: more operations than the commit.
    EXPECT_GT(fs.ops.size(), last);
  }
}

// After a successful run, no hard link it made and no file containing ".hookwright-" may remain
// below the project.
TEST(CommitFaults, ACompletedRunLeavesNoSecondNamesBehind) {
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  FaultyFileSystem fs;
  PerKindHost host;
  ASSERT_EQ(project.run(fs, host), hw::RunResult::Ready) << host.logText().toStdString();
  // The first check needs links, so a file system without hard links skips the test.
  if (fs.links.isEmpty()) GTEST_SKIP() << "this file system has no hard links";
  for (const QString& link : fs.links) EXPECT_FALSE(QFileInfo::exists(link)) << link.toStdString();
  for (const QString& name : FilesBelow(dir.folder()).keys()) EXPECT_FALSE(name.contains(QLatin1String(".hookwright-")));
}

// A really full disk: a small tmpfs, filled up, then given back a little
// more room on every round until the run fits. Every run that does not fit
// must leave the project as it was and name the disk's reason.
namespace {

// A small tmpfs on a fresh temporary folder, unmounted when it goes.
// Mounting needs root and a system that permits it.
class TmpfsMount {
 public:
  // If the user is not root, or the temporary folder could not be made, error_ is set and mounted_
  // stays false, and the test skips. The project folder is made only after the mount, so that it
  // lies on the tmpfs.
  explicit TmpfsMount(const QString& size) {
#ifdef Q_OS_UNIX
    if (::geteuid() != 0 || !dir_.isValid()) {
      error_ = "mounting a file system needs root";
      return;
    }
    // The size becomes the mount option, for example "size=512k".
    mounted_ = mount(QStringLiteral("size=") + size);
    if (mounted_) QDir().mkpath(folder());
#else
    Q_UNUSED(size);
    error_ = "tmpfs and mount are Linux's";
#endif
  }
  // Unmounts only what was mounted. The body runs before dir_ is destroyed, so the tmpfs is gone
  // before the temporary folder is removed.
  ~TmpfsMount() {
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {dir_.path()});
  }
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }
  QString path() const { return dir_.path(); }
  // The project folder on it, with its trailing "/".
  QString folder() const { return dir_.path() + QStringLiteral("/project/"); }
  // Mounts the same tmpfs again, read-only; the files on it stay.
  bool remountReadOnly() { return mount(QStringLiteral("remount,ro")); }

 private:
  // Runs "mount -t tmpfs -o <options> tmpfs <dir>" and waits up to ten seconds. Success needs a
  // normal exit with code 0; anything else keeps mount's stderr in error_.
  bool mount(const QString& options) {
    QProcess p;
    p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                      QStringLiteral("tmpfs"), dir_.path()});
    if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
    error_ = "cannot mount a tmpfs here: " + p.readAllStandardError().toStdString();
    return false;
  }
  QTemporaryDir dir_;
  bool mounted_ = false;
  std::string error_;
};

}  // namespace

// The project is prepared first, and only then is the rest of the disk filled, so the files are in
// place but there is no room for the run.
TEST(CommitFullDisk, ARunThatDoesNotFitChangesNothing) {
  TmpfsMount mnt(QStringLiteral("512k"));
  if (!mnt.mounted()) GTEST_SKIP() << mnt.error();
  const QString folder = mnt.folder();
  ASSERT_TRUE(QFileInfo(folder).isDir());
  const RenameProject project(folder);
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const Snapshot before = FilesBelow(folder);

  // Fill the disk to the last byte.
  QFile fill(mnt.path() + QStringLiteral("/fill"));
  // The file is unbuffered so that each write reaches the file system, and the first short write
  // marks a full disk.
  ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray chunk(4096, 'x');
  // The loop stops at the first chunk that is not written whole.
  while (fill.write(chunk) == chunk.size()) {
  }
  fill.close();
  // full is the number of bytes the filler holds, which is the most room the loop can give back.
  const qint64 full = QFileInfo(fill.fileName()).size();

  int cancelled = 0, cancelledInCommit = 0;
  bool ready = false;
  // Each round gives back 4096 more bytes. With full = 500000, the round with room 8192 truncates
  // the filler to 491808 bytes.
  for (qint64 room = 0; room <= full && !ready; room += 4096) {
    SCOPED_TRACE("room " + std::to_string(room));
    ASSERT_TRUE(QFile::resize(fill.fileName(), full - room));
    hw::RealFileSystem fs;
    PerKindHost host;
    const hw::RunResult result = project.run(fs, host);
    if (result == hw::RunResult::Ready) {
      ready = true;
      break;
    }
    ++cancelled;
    EXPECT_EQ(result, hw::RunResult::Cancelled);
    EXPECT_TRUE(SameFolder(before, FilesBelow(folder)));
    EXPECT_TRUE(EndsCancelled(host.lines)) << host.logText().toStdString();
    // If this line is present, the run reached the write phase before it failed.
    const qsizetype writing = host.lines.indexOf(QStringLiteral("- Write Files..."));
    // The expected reason is the system's text for "no space left on device", at the end of an
    // error line.
    const QString reason = QString::fromLocal8Bit(strerror(ENOSPC));
    const bool named = std::any_of(host.lines.begin(), host.lines.end(), [&](const QString& l) {
      return l.contains(QLatin1String("Error File ")) && l.endsWith(QStringLiteral("Errorcode: 1 (") + reason + QLatin1Char(')'));
    });
    // With no room at all even the lock file cannot be written.
    if (room > 0) {
      EXPECT_TRUE(named) << host.logText().toStdString();
    }
    // Counts runs that failed after writing began. These show that a partly done commit was
    // undone, not just refused at the start.
    if (writing >= 0 && named) ++cancelledInCommit;
  }
  EXPECT_TRUE(ready);
  // More than one cancelled round means the run failed at more than one size before it fitted.
  EXPECT_GT(cancelled, 1);
  EXPECT_GT(cancelledInCommit, 0);
}

// A file system mounted read-only: even root cannot write there, so the run
// stops at once and says why.
TEST(CommitReadOnlyMount, ARunOnAReadOnlyFileSystemChangesNothingAndSaysWhy) {
  TmpfsMount mnt(QStringLiteral("2m"));
  if (!mnt.mounted()) GTEST_SKIP() << mnt.error();
  const QString folder = mnt.folder();
  ASSERT_TRUE(QFileInfo(folder).isDir());
  const RenameProject project(folder);
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const Snapshot before = FilesBelow(folder);
  // The project is prepared while the tmpfs is still writable, then the mount turns read-only.
  ASSERT_TRUE(mnt.remountReadOnly()) << mnt.error();

  hw::RealFileSystem fs;
  PerKindHost host;
  EXPECT_EQ(project.run(fs, host), hw::RunResult::Cancelled);
  EXPECT_TRUE(SameFolder(before, FilesBelow(folder)));
  EXPECT_TRUE(EndsCancelled(host.lines)) << host.logText().toStdString();
  const QString reason = QString::fromLocal8Bit(strerror(EROFS));
  // The first write, the lock file, already fails. folder ends in "/", so the path is folder +
  // kLockFileName, followed by ": Errorcode".
  EXPECT_TRUE(host.lines.contains(QStringLiteral("Error File ") + folder + QLatin1String(hw::kLockFileName) +
                                  QStringLiteral(": Errorcode: 1 (") + reason + QLatin1Char(')')))
      << host.logText().toStdString();
}

// ---------------------------------------------------------------------------
// One run per project

TEST(RunLock, ASecondRunOnTheSameProjectIsRefused) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  // "@DIR@" in the project file becomes the folder without its trailing "/".
  dir.write(QStringLiteral("project.pbm"),
            ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  const Snapshot before = FilesBelow(dir.folder());
  const QString lockPath = dir.path(QLatin1String(hw::kLockFileName));

  hw::RealFileSystem fs;
  hw::LockStatus status = hw::LockStatus::Failed;
  // The test holds the lock itself for as long as held lives, like another run would.
  std::unique_ptr<hw::FolderLock> held = fs.Lock(lockPath, &status, nullptr);
  ASSERT_EQ(status, hw::LockStatus::Locked);

  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
  PerKindHost host;
  // A refused run logs exactly three lines: the error, which names this process and the lock's
  // native path, then the lines that end with cancel.
  EXPECT_EQ(hwtest::Run(m, host, fs), hw::RunResult::Locked);
  ASSERT_EQ(host.lines.size(), 3) << host.logText().toStdString();
  EXPECT_TRUE(host.lines[0].startsWith(QStringLiteral("Error: another run is working on this project (process %1 on ")
                                           .arg(QCoreApplication::applicationPid())))
      << host.lines[0].toStdString();
  EXPECT_TRUE(host.lines[0].endsWith(hw::NativePath(lockPath)));
  EXPECT_TRUE(EndsCancelled(host.lines));

  // The command line says the same and exits 2.
  const hwtest::CliResult cli = hwtest::RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("project.pbm"))});
  // The command line refuses with exit code 2.
  EXPECT_EQ(cli.exitCode, 2);
  EXPECT_TRUE(cli.out.startsWith("Error: another run is working on this project")) << cli.out.toStdString();
  // Releasing the lock must leave the folder exactly as it was before the lock was taken, with no
  // lock file left behind.
  held.reset();
  EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));

  // Once the lock is free the run goes ahead and leaves no lock behind.
  hw::Model again;
  ASSERT_TRUE(hwtest::LoadModel(again, dir.path(QStringLiteral("project.pbm"))));
  PerKindHost next;
  EXPECT_EQ(hwtest::Run(again, next, fs), hw::RunResult::Ready) << next.logText().toStdString();
  EXPECT_FALSE(QFileInfo::exists(lockPath));
}

TEST(RunLock, ALockLeftByAnEndedProcessIsTakenOver) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  dir.write(QStringLiteral("project.pbm"),
            ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  // The lock file of a process that has ended, on this computer.
  QProcess ended;
  // A process started and then waited for leaves the pid of an ended process on this computer.
  ended.start(QStringLiteral(HW_CLI_PATH), {QStringLiteral("--version")});
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 pid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  // The lock file holds the pid, the program name, the host name, the machine id and the boot id,
  // one per line.
  dir.write(QLatin1String(hw::kLockFileName), QByteArray::number(pid) + "\nhookwright-cli\n" +
                                                  QSysInfo::machineHostName().toUtf8() + '\n' +
                                                  QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
  PerKindHost host;
  // The run must take over the stale lock and remove it when done.
  EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));
}

// ---------------------------------------------------------------------------
// Read-only files on the real disk, as a user without root's rights sees
// them (the command line run as "nobody").

TEST(CommitReadOnly, AReadOnlyFileOrFolderCancelsTheWholeRun) {
  // A non-empty reason skips the test: it needs a user without root's rights.
  if (const std::string why = hwtest::NoUnprivilegedUser(); !why.empty()) GTEST_SKIP() << why;
  const QStringList binds = RenameProject::bindOptions();
  for (bool wholeFolder : {false, true}) {
    SCOPED_TRACE(wholeFolder ? "read-only folder" : "read-only EventGadget.pb");
    TempProject dir;
    const RenameProject project(dir.folder());
    ASSERT_NO_FATAL_FAILURE(project.prepare());
    // The project is handed to "nobody" so that the permission bits below apply to the run.
    ASSERT_TRUE(hwtest::GiveToNobody(dir.folder()));
    const QString locked = wholeFolder ? dir.folder() : dir.path(QStringLiteral("EventGadget.pb"));
    // The folder keeps read and execute but loses write, so no new file can be made in it. The
    // single file keeps only read.
    ASSERT_TRUE(QFile::setPermissions(locked, wholeFolder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner));
    const Snapshot before = FilesBelow(dir.folder());

    const hwtest::CliResult r = hwtest::RunCliAsNobody(QStringList{QStringLiteral("generate"), project.pbm()} + binds);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    // With the folder read-only, the lock file is the first write that fails, and its error uses
    // ": ". A read-only file fails later, and its error uses " / ".
    const QString target = wholeFolder ? dir.path(QLatin1String(hw::kLockFileName)) : locked;
    EXPECT_TRUE(r.out.contains(("Error File " + target + (wholeFolder ? ": " : " / ")).toUtf8() +
                               "Errorcode: 1 (Permission denied)\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith("Cancel.\n\n"));
    EXPECT_TRUE(SameFolder(before, FilesBelow(dir.folder())));
    // Write is given back so that the next pass and the cleanup can change the folder again.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST(RunLock, TheHolderRemovesTemporaryFilesOfARunThatEndedHalfWay) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  dir.write(QStringLiteral("project.pbm"),
            ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  // Both leftovers start with ".hookwright-" and end with ".tmp", one in the root and one in
  // Backup. The two files written next each share only one of those ends, so they must stay.
  const QStringList leftovers = {QStringLiteral(".hookwright-k3j9x0aa.tmp"), QStringLiteral("Backup/.hookwright-00000000.tmp")};
  for (const QString& name : leftovers) dir.write(name, "half a file");
  dir.write(QStringLiteral(".hookwright-notes.txt"), "the developer's\n");
  dir.write(QStringLiteral("x.tmp"), "the developer's\n");
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
  PerKindHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  for (const QString& name : leftovers) EXPECT_FALSE(dir.exists(name)) << name.toStdString();
  EXPECT_TRUE(dir.exists(QStringLiteral(".hookwright-notes.txt")));
  EXPECT_TRUE(dir.exists(QStringLiteral("x.tmp")));
}
