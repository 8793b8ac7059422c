// Watching a project: a save in place and a save by rename both give one
// signal, a burst of saves gives one, files the run writes beside the forms
// give none; and 'hookwright-cli watch' runs on each save until SIGTERM.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <csignal>

#include "core/filesystem.h"
#include "core/projectpaths.h"
#include "run/projectwatcher.h"
#include "testsupport.h"

namespace {

using hwtest::TempProject;

class WatcherTest : public ::testing::Test {
 protected:
  WatcherTest() : app_(argc_, argv_), watcher_(fs_) {
    watcher_.setSettleMilliseconds(100);
    QObject::connect(&watcher_, &hw::ProjectWatcher::changed, [this](const QStringList& files) { signals_.append(files); });
    dir_.write(QStringLiteral("Form.pbf"), "OpenWindow(#Window_0, 0, 0, 10, 10, \"A\")\n");
    dir_.write(QStringLiteral("project.pbm"), "[FILES]\nForm.pbf\n");
    watcher_.Watch(QStringList{dir_.path(QStringLiteral("project.pbm")), dir_.path(QStringLiteral("Form.pbf"))});
  }

  // Lets the event loop run long enough for any signal to settle.
  void Settle(int ms = 600) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // An editor that writes a new file and renames it over the old one.
  void SaveByRename(const QString& name, const QByteArray& bytes) {
    const QString temp = dir_.path(name + QStringLiteral(".swp"));
    hwtest::WriteBytes(temp, bytes);
    // The system's replacing rename (rename(2), MoveFileEx on Windows).
    QString err;
    ASSERT_TRUE(hw::RealFileSystem().Rename(temp, dir_.path(name), &err)) << err.toStdString();
  }

  int argc_ = 1;
  char arg0_[16] = "engine_tests";
  char* argv_[2] = {arg0_, nullptr};
  QCoreApplication app_;
  hw::RealFileSystem fs_;
  TempProject dir_;
  hw::ProjectWatcher watcher_;
  QList<QStringList> signals_;
};

TEST_F(WatcherTest, ASaveInPlaceGivesOneSignal) {
  dir_.write(QStringLiteral("Form.pbf"), "OpenWindow(#Window_0, 0, 0, 10, 10, \"B\")\n");
  Settle();
  ASSERT_EQ(signals_.size(), 1);
  EXPECT_EQ(signals_[0], QStringList{dir_.path(QStringLiteral("Form.pbf"))});
}

TEST_F(WatcherTest, ASaveByRenameIsSeenAndTheNewFileIsWatched) {
  ASSERT_NO_FATAL_FAILURE(SaveByRename(QStringLiteral("Form.pbf"), "OpenWindow(#Window_0, 0, 0, 10, 10, \"B\")\n"));
  Settle();
  ASSERT_EQ(signals_.size(), 1);
  // The next save, in place this time, reaches the file that replaced it.
  dir_.write(QStringLiteral("Form.pbf"), "OpenWindow(#Window_0, 0, 0, 10, 10, \"C\")\n");
  Settle();
  EXPECT_EQ(signals_.size(), 2);
  ASSERT_NO_FATAL_FAILURE(SaveByRename(QStringLiteral("project.pbm"), "[FILES]\nForm.pbf\nOther.pbf\n"));
  Settle();
  ASSERT_EQ(signals_.size(), 3);
  EXPECT_EQ(signals_[2], QStringList{dir_.path(QStringLiteral("project.pbm"))});
}

TEST_F(WatcherTest, SavesCloseTogetherGiveOneSignal) {
  watcher_.setSettleMilliseconds(400);  // room for a slow machine between the saves
  for (int i = 0; i < 4; ++i) {
    dir_.write(QStringLiteral("Form.pbf"), "; save " + QByteArray::number(i) + '\n');
    Settle(20);
  }
  Settle(1500);
  EXPECT_EQ(signals_.size(), 1);
}

TEST_F(WatcherTest, WhatARunWritesGivesNoSignal) {
  // Generated files beside the form, a save that changes no byte, and the
  // project file saved by the run itself.
  dir_.write(QStringLiteral("Main.pb"), "; generated\n");
  dir_.write(QStringLiteral("Form.pbf"), dir_.read(QStringLiteral("Form.pbf")));
  dir_.write(QStringLiteral("project.pbm"), "[FILES]\nForm.pbf\n\n[WINDOW]\nWindow_0\n");
  watcher_.Rebaseline(dir_.path(QStringLiteral("project.pbm")));
  Settle();
  EXPECT_TRUE(signals_.isEmpty()) << signals_.value(0).join(QLatin1Char(' ')).toStdString();
}

// Reads the process's output until it holds text (or the time is up).
bool WaitForOutput(QProcess& p, QByteArray& out, const QByteArray& text, int from = 0) {
  QDeadlineTimer deadline(20000);
  while (out.indexOf(text, from) < 0 && !deadline.hasExpired()) {
    p.waitForReadyRead(200);
    out += p.readAllStandardOutput();
  }
  return out.indexOf(text, from) >= 0;
}

TEST(CliWatch, RunsOnEachSaveUntilSigterm) {
  TempProject dir;
  const QString data = hwtest::TestDataDir() + QStringLiteral("/rebind/");
  dir.write(QStringLiteral("Form.pbf"), hwtest::ReadBytes(data + QStringLiteral("Form.pbf")));
  dir.write(QStringLiteral("project.pbm"), hwtest::ReadBytes(data + QStringLiteral("project.pbm"))
                                               .replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(QStringLiteral(HW_CLI_PATH), {QStringLiteral("watch"), dir.path(QStringLiteral("project.pbm"))});
  ASSERT_TRUE(p.waitForStarted());
  QByteArray out;
  ASSERT_TRUE(WaitForOutput(p, out, "Watching 2 files")) << out.toStdString();
  EXPECT_TRUE(out.startsWith('['));
  EXPECT_TRUE(out.contains("Ready.\n"));

  // The designer saves a new caption: the next run writes it.
  const qsizetype second = out.size();
  QByteArray form = dir.read(QStringLiteral("Form.pbf"));
  dir.write(QStringLiteral("Form.pbf"), QByteArray(form).replace("\"OK\"", "\"Fine\""));
  ASSERT_TRUE(WaitForOutput(p, out, "Ready.\n", int(second))) << out.toStdString();
  EXPECT_TRUE(out.indexOf("Saved: " + hw::NativePath(dir.path(QStringLiteral("Form.pbf"))).toUtf8(), second) >= 0);
  EXPECT_TRUE(dir.read(QStringLiteral("CommonFile.pb")).contains("\"Fine\""));

  // A rename that needs binding stops that run; nothing is written.
  const QByteArray common = dir.read(QStringLiteral("CommonFile.pb"));
  const qsizetype third = out.size();
  form = dir.read(QStringLiteral("Form.pbf"));
  dir.write(QStringLiteral("Form.pbf"), form.replace("#Button_0", "#Button_Go"));
  ASSERT_TRUE(WaitForOutput(p, out, "Cancel.\n", int(third))) << out.toStdString();
  EXPECT_EQ(dir.read(QStringLiteral("CommonFile.pb")), common);

#ifdef Q_OS_UNIX
  ::kill(pid_t(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(10000));
  out += p.readAllStandardOutput();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_TRUE(out.endsWith("Watch ended.\n")) << out.toStdString();
#else
  // No SIGTERM on Windows: Ctrl+C ends the program there.
  p.kill();
  ASSERT_TRUE(p.waitForFinished(10000));
#endif
  EXPECT_TRUE(p.readAllStandardError().contains("--bind"));
}

}  // namespace
