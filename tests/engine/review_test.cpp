// A run shown before it writes: the review writes nothing, lists each file
// as new, changed or unchanged with its bytes before and after, and the
// bound pairs; applying writes exactly what was shown, or nothing when a
// file the run read or would write has changed since.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/model.h"
#include "output/runhistory.h"
#include "renameproject.h"
#include "run/review.h"
#include "run/undo.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::FilesBelow;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

struct ReviewFixture {
  TempProject dir;
  hw::RealFileSystem fs;
  hw::Model model;
  hw::ReviewedRun review;

  void write() {
    const QString data = hwtest::TestDataDir() + QStringLiteral("/rebind/");
    dir.write(QStringLiteral("Form.pbf"), hwtest::ReadBytes(data + QStringLiteral("Form.pbf")));
    dir.write(QStringLiteral("project.pbm"), hwtest::ReadBytes(data + QStringLiteral("project.pbm"))
                                                 .replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  }
  hw::RunResult reviewRun(hw::RunHost& host) {
    model = hw::Model();
    EXPECT_TRUE(hwtest::LoadModel(model, dir.path(QStringLiteral("project.pbm"))));
    return hw::ReviewRun(hw::RunContext{model, host, fs}, &review);
  }
  hw::ApplyResult apply(QStringList* log = nullptr) {
    CapturingHost host;
    const hw::ApplyResult result = hw::ApplyReview(model, review, fs, host);
    if (log) *log = host.lines;
    return result;
  }
};

}  // namespace

TEST(Review, ShowsTheRunAndApplyWritesExactlyIt) {
  ReviewFixture f;
  f.write();
  const Snapshot before = FilesBelow(f.dir.folder());
  CapturingHost host;
  ASSERT_EQ(f.reviewRun(host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Waiting for review: nothing written yet.")));
  // Not ready yet: "Ready." follows Apply.
  EXPECT_EQ(host.lines.mid(host.lines.size() - 2), (QStringList{QStringLiteral("Waiting for review."), QString()}));
  EXPECT_TRUE(SameFolder(before, FilesBelow(f.dir.folder())));
  ASSERT_EQ(f.review.files.size(), 7);  // six generated files and the project file
  for (const hw::ReviewedFile& file : f.review.files) {
    const bool project = file.path.endsWith(QLatin1String("project.pbm"));
    EXPECT_EQ(file.state, project ? hw::ReviewedFile::Changed : hw::ReviewedFile::New) << file.path.toStdString();
  }
  QStringList log;
  ASSERT_EQ(f.apply(&log), hw::ApplyResult::Applied) << log.join(QLatin1Char('\n')).toStdString();
  for (const hw::ReviewedFile& file : f.review.files) EXPECT_EQ(hwtest::ReadBytes(file.path), file.after);
  EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("Ready."), QString()}));
  EXPECT_TRUE(log.contains(QStringLiteral(" -> Write File ") + hw::NativePath(f.dir.path(QStringLiteral("EventGadget.pb")))));
  // The applied run is a run like any other: it can be taken back.
  CapturingHost undo;
  EXPECT_EQ(hw::UndoLastRun(f.dir.folder(), f.fs, undo, false), hw::UndoResult::Undone) << undo.logText().toStdString();
  Snapshot now = FilesBelow(f.dir.folder());
  now.removeIf([](const auto& e) { return e.key().startsWith(QLatin1String("Backup/")); });
  EXPECT_TRUE(SameFolder(before, now));
}

// A review of a run that would change nothing has nothing to wait for: its
// log does not say it waits, and applying it writes nothing.
TEST(Review, ARunThatChangesNothingDoesNotWait) {
  ReviewFixture f;
  f.write();
  CapturingHost first;
  ASSERT_EQ(f.reviewRun(first), hw::RunResult::Ready);
  ASSERT_EQ(f.apply(), hw::ApplyResult::Applied);
  const Snapshot before = FilesBelow(f.dir.folder());

  CapturingHost host;
  ASSERT_EQ(f.reviewRun(host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_FALSE(f.review.changesAnything());
  EXPECT_FALSE(host.logText().contains(QLatin1String("Waiting for review"))) << host.logText().toStdString();
  EXPECT_FALSE(host.lines.contains(QStringLiteral("Ready.")));  // the apply says it
  EXPECT_EQ(host.lines.last(), QStringLiteral("- Write Files..."));
  QStringList log;
  ASSERT_EQ(f.apply(&log), hw::ApplyResult::Applied);
  EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("Ready."), QString()}));
  EXPECT_TRUE(SameFolder(before, FilesBelow(f.dir.folder())));
}

TEST(Review, ARenameShowsItsPairAndOnlyTheChangedFiles) {
  TempProject dir;
  const hwtest::RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  hw::RealFileSystem fs;
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, project.pbm()));
  hwtest::PerKindHost host;
  host.todoByKind[hw::KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  host.todoByKind[hw::KindMenuItem] = {QStringLiteral("frmMain_MenuItem_Open > frmMain_mnuOpen")};
  host.todoByKind[hw::KindGadget] = {QStringLiteral("frmMain_Button_0 > frmMain_btnOk")};
  hw::ReviewedRun review;
  ASSERT_EQ(hw::ReviewRun(hw::RunContext{m, host, fs}, &review), hw::RunResult::Ready) << host.logText().toStdString();
  ASSERT_EQ(review.renames.size(), 3);
  EXPECT_EQ(review.renames[0].OldName, QStringLiteral("Window_0"));
  EXPECT_EQ(review.renames[0].NewName, QStringLiteral("frmMain"));
  QStringList changed;
  for (const hw::ReviewedFile& f : review.files)
    if (f.state == hw::ReviewedFile::Changed) changed.append(QFileInfo(f.path).fileName());
  EXPECT_TRUE(changed.contains(QStringLiteral("tools.pbi"))) << changed.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(changed.contains(QStringLiteral("EventGadget.pb")));
  EXPECT_TRUE(review.changesAnything());

  // Applied, the run's history entry names the pairs, for the question
  // before an undo.
  CapturingHost apply;
  ASSERT_EQ(hw::ApplyReview(m, review, fs, apply), hw::ApplyResult::Applied) << apply.logText().toStdString();
  const hw::History history = hw::ReadHistory(dir.folder(), fs);
  ASSERT_FALSE(history.entries.isEmpty());
  EXPECT_EQ(history.entries.last().bound.size(), 3);
}

TEST(Review, AFileChangedAfterTheReviewIsReviewedAgain) {
  // A form saved, a target edited, or a file the run found missing that
  // appeared: each makes the reviewed plan stale.
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"form saved", "Form.pbf"}, {"target edited", "EventGadget.pb"}, {"file appeared", "Main.pb"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReviewFixture f;
    f.write();
    CapturingHost host;
    ASSERT_EQ(f.reviewRun(host), hw::RunResult::Ready);
    if (std::string(c.name) == "target edited") {
      // The target exists before the review in this case.
      QStringList log;
      ASSERT_EQ(f.apply(&log), hw::ApplyResult::Applied);
      f.dir.write(QStringLiteral("Form.pbf"), f.dir.read(QStringLiteral("Form.pbf")).replace("\"OK\"", "\"Yes\""));
      ASSERT_EQ(f.reviewRun(host), hw::RunResult::Ready);
    }
    const QString path = f.dir.path(QString::fromLatin1(c.file));
    f.dir.write(QString::fromLatin1(c.file), f.dir.read(QString::fromLatin1(c.file)) + "; changed\n");
    const Snapshot before = FilesBelow(f.dir.folder());
    QStringList log;
    EXPECT_EQ(f.apply(&log), hw::ApplyResult::Stale);
    EXPECT_TRUE(log.contains(QStringLiteral(" -> Note: ") + hw::NativePath(path) + QStringLiteral(" changed after the review; nothing written.")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(SameFolder(before, FilesBelow(f.dir.folder())));
  }
}
