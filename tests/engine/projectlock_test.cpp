// The project's lock recovers from a run that ended without letting go of
// it: whatever its file holds, a lock nobody holds is taken over with a
// note, by a run, an undo and watch alike. A lock that is held keeps every
// other taker out: another open in the same process, another process, an
// older version's QLockFile, and many takers at once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <atomic>
#include <thread>
#include <vector>

#include "core/filesystem.h"
#include "core/model.h"
#include "run/run.h"
#include "testsupport.h"

namespace {

using hwtest::PerKindHost;
using hwtest::TempProject;

const QString kNote = QStringLiteral(" -> Note: a lock left by an interrupted run was removed.");

// A project of one form, never run yet.
void MakeProject(const TempProject& dir) {
  const QString data = hwtest::TestDataDir() + QStringLiteral("/rebind/");
  dir.write(QStringLiteral("Form.pbf"), hwtest::ReadBytes(data + QStringLiteral("Form.pbf")));
  dir.write(QStringLiteral("project.pbm"), hwtest::ReadBytes(data + QStringLiteral("project.pbm"))
                                               .replace("@DIR@", dir.folder().chopped(1).toUtf8()));
}

// The id of a process that has ended.
qint64 EndedProcess() {
  QProcess ended;
  ended.start(QStringLiteral(HW_CLI_PATH), {QStringLiteral("--version")});
  if (!ended.waitForStarted()) return 0;
  const qint64 pid = ended.processId();
  ended.waitForFinished();
  return pid;
}

// Lock files a run can leave behind: cut off before anything was written,
// in the middle of the holder's lines, or whole and naming a process that
// has ended; and one whose bytes mean nothing.
struct LeftLock {
  const char* what;
  QByteArray bytes;
};

QList<LeftLock> LeftLocks() {
  const QByteArray ended = QByteArray::number(EndedProcess());
  return {
      {"empty", QByteArray()},
      {"cut off in the process id", ended.left(2)},
      {"an ended process", ended + "\nhookwright-cli\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                               QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n'},
      {"a process on another computer", "4242\nhookwright-cli\nsomewhere-else\n"},
      {"binary", QByteArray("\0\xff\x01\n\n\n\x80", 7)},
  };
}

TEST(ProjectLock, ALockFileNobodyHoldsIsTakenOverWithANote) {
  for (const LeftLock& left : LeftLocks()) {
    SCOPED_TRACE(left.what);
    TempProject dir;
    MakeProject(dir);
    dir.write(QLatin1String(hw::kLockFileName), left.bytes);
    hw::Model m;
    ASSERT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
    PerKindHost host;
    EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
    ASSERT_GE(host.lines.size(), 2);
    EXPECT_EQ(host.lines[0], kNote);
    EXPECT_EQ(host.lines[1], QStringLiteral("Generate Code Step 1 ..."));
    EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));

    // Once taken over, it is gone: the next run has nothing to note.
    PerKindHost next;
    EXPECT_EQ(hwtest::Run(m, next), hw::RunResult::Ready) << next.logText().toStdString();
    EXPECT_FALSE(next.lines.contains(kNote));

    // The desktop application opening the project takes it over the same way.
    dir.write(QLatin1String(hw::kLockFileName), left.bytes);
    hw::RealFileSystem fs;
    PerKindHost opening;
    hw::RecoverProject(dir.folder(), fs, opening);
    EXPECT_EQ(opening.lines, QStringList{kNote});
    EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));
  }
}

// The command line's commands that take the lock, each finding the empty
// lock file a killed run left.
TEST(ProjectLock, EveryCommandTakesOverALockLeftBehind) {
  TempProject dir;
  MakeProject(dir);
  const QString pbm = dir.path(QStringLiteral("project.pbm"));
  const QByteArray note = kNote.toUtf8() + '\n';

  dir.write(QLatin1String(hw::kLockFileName), QByteArray());
  hwtest::CliResult r = hwtest::RunCliBinary({QStringLiteral("generate"), pbm});
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith(note + "Generate Code Step 1 ...\n")) << r.out.toStdString();
  EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));

  dir.write(QLatin1String(hw::kLockFileName), QByteArray());
  r = hwtest::RunCliBinary({QStringLiteral("undo"), pbm});
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith("Undo Last Run ...\n" + note)) << r.out.toStdString();
  EXPECT_TRUE(r.out.endsWith("Ready.\n\n")) << r.out.toStdString();
  EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));

  dir.write(QLatin1String(hw::kLockFileName), QByteArray());
  QProcess watch;
  watch.start(QStringLiteral(HW_CLI_PATH), {QStringLiteral("watch"), pbm});
  ASSERT_TRUE(watch.waitForStarted());
  QByteArray out;
  QDeadlineTimer deadline(20000);
  while (!out.contains("Watching ") && !deadline.hasExpired()) {
    watch.waitForReadyRead(200);
    out += watch.readAllStandardOutput();
  }
  watch.kill();
  watch.waitForFinished();
  EXPECT_TRUE(out.contains(note + "Generate Code Step 1 ...\n")) << out.toStdString();
  EXPECT_TRUE(out.contains("Ready.\n")) << out.toStdString();
  EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));
}

// The run of the finding: killed right after it made the lock file, before
// it could lock or fill it.
TEST(ProjectLock, ARunKilledRightAfterMakingTheLockFileBlocksNoLaterRun) {
  const QString strace = hwtest::StracePath();
  if (strace.isEmpty()) GTEST_SKIP() << hwtest::NoStraceHere();
  TempProject dir;
  MakeProject(dir);
  const QString pbm = dir.path(QStringLiteral("project.pbm"));
  QProcess killed;
  killed.setProcessEnvironment(hwtest::TracedEnvironment());
  killed.start(strace, {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                        QStringLiteral("trace=flock"), QStringLiteral("-e"),
                        QStringLiteral("inject=flock:signal=SIGKILL:when=1"), QStringLiteral(HW_CLI_PATH),
                        QStringLiteral("generate"), pbm});
  ASSERT_TRUE(killed.waitForFinished(60000));
  ASSERT_FALSE(killed.exitStatus() == QProcess::NormalExit && killed.exitCode() == 0);
  ASSERT_TRUE(dir.exists(QLatin1String(hw::kLockFileName)));
  EXPECT_TRUE(dir.read(QLatin1String(hw::kLockFileName)).isEmpty());

  const hwtest::CliResult r = hwtest::RunCliBinary({QStringLiteral("generate"), pbm});
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith(kNote.toUtf8() + '\n')) << r.out.toStdString();
  EXPECT_TRUE(dir.exists(QStringLiteral("CommonFile.pb")));
}

TEST(ProjectLock, AHeldLockKeepsOutAnotherOpenOfTheSameProcessAndItsNameStays) {
  TempProject dir;
  const QString path = dir.path(QLatin1String(hw::kLockFileName));
  hw::RealFileSystem fs;
  hw::LockStatus status = hw::LockStatus::Failed;
  std::unique_ptr<hw::FolderLock> held = fs.Lock(path, &status, nullptr);
  ASSERT_EQ(status, hw::LockStatus::Locked);
  EXPECT_FALSE(held->tookOver());
  EXPECT_TRUE(hwtest::ReadBytes(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));

  for (int i = 0; i < 3; ++i) {
    QString holder;
    hw::LockStatus second = hw::LockStatus::Locked;
    EXPECT_EQ(fs.Lock(path, &second, &holder), nullptr);
    EXPECT_EQ(second, hw::LockStatus::HeldByOther);
    EXPECT_EQ(holder, QStringLiteral("process %1 on %2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QSysInfo::machineHostName().isEmpty() ? QStringLiteral("this computer")
                                                                     : QSysInfo::machineHostName()));
    EXPECT_TRUE(dir.exists(QLatin1String(hw::kLockFileName)));  // a refused taker removes nothing
  }
  held.reset();
  EXPECT_FALSE(dir.exists(QLatin1String(hw::kLockFileName)));
  std::unique_ptr<hw::FolderLock> again = fs.Lock(path, &status, nullptr);
  EXPECT_EQ(status, hw::LockStatus::Locked);
  EXPECT_FALSE(again->tookOver());
}

// Older versions took the lock with QLockFile: either version keeps the
// other out.
TEST(ProjectLock, AnOlderVersionsLockAndThisOneExcludeEachOther) {
  TempProject dir;
  const QString path = dir.path(QLatin1String(hw::kLockFileName));
  hw::RealFileSystem fs;
  {
    QLockFile older(path);
    older.setStaleLockTime(0);
    ASSERT_TRUE(older.tryLock(0));
    hw::LockStatus status = hw::LockStatus::Locked;
    QString holder;
    EXPECT_EQ(fs.Lock(path, &status, &holder), nullptr);
    EXPECT_EQ(status, hw::LockStatus::HeldByOther);
    EXPECT_TRUE(holder.startsWith(QStringLiteral("process %1 on ").arg(QCoreApplication::applicationPid())))
        << holder.toStdString();
  }
  hw::LockStatus status = hw::LockStatus::Failed;
  std::unique_ptr<hw::FolderLock> held = fs.Lock(path, &status, nullptr);
  ASSERT_EQ(status, hw::LockStatus::Locked);
  QLockFile older(path);
  older.setStaleLockTime(0);
  EXPECT_FALSE(older.tryLock(0));
  EXPECT_EQ(older.error(), QLockFile::LockFailedError);
  held.reset();
  EXPECT_TRUE(older.tryLock(0));
}

// Takers that come and go all at once, each one holding for a moment: never
// two at the same time, also while holders let go and others take over
// what they left.
TEST(ProjectLock, ManyTakersAtOnceNeverHoldItTogether) {
  TempProject dir;
  const QString path = dir.path(QLatin1String(hw::kLockFileName));
  std::atomic<int> holders{0}, most{0}, taken{0}, tookOver{0};
  std::vector<std::thread> takers;
  for (int t = 0; t < 6; ++t) {
    takers.emplace_back([&, t] {
      hw::RealFileSystem fs;
      for (int i = 0; i < 3000; ++i) {
        hw::LockStatus status = hw::LockStatus::Failed;
        std::unique_ptr<hw::FolderLock> lock = fs.Lock(path, &status, nullptr);
        if (!lock) continue;
        const int now = ++holders;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        ++taken;
        std::this_thread::yield();
        --holders;
        if (lock->tookOver()) ++tookOver;
        lock.reset();
        // Now and then a run is killed right after it made the lock file.
        if ((i + t) % 7 == 0) {
          QFile killed(path);
          if (killed.open(QIODevice::WriteOnly | QIODevice::NewOnly)) killed.close();
        }
      }
    });
  }
  for (std::thread& t : takers) t.join();
  EXPECT_EQ(most.load(), 1);
  EXPECT_GT(taken.load(), 0);
  EXPECT_GT(tookOver.load(), 0);
}

}  // namespace
