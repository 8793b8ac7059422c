// Taking back runs: the newest ten runs that changed files can be undone in
// turn, a file edited since is never overwritten unless forced, files a run
// created go, and the project file's lists come back so that the next run
// asks for the same bindings again.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFileInfo>

#include "core/model.h"
#include "output/runhistory.h"
#include "renameproject.h"
#include "run/run.h"
#include "run/undo.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::FilesBelow;
using hwtest::ReadBytes;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

// The project's files outside Backup/.
Snapshot Sources(const TempProject& dir) {
  Snapshot files = FilesBelow(dir.folder());
  files.removeIf([](const auto& f) { return f.key().startsWith(QLatin1String("Backup/")); });
  return files;
}

class UndoProject {
 public:
  UndoProject() {
    const QString data = hwtest::TestDataDir() + QStringLiteral("/rebind/");
    form_ = ReadBytes(data + QStringLiteral("Form.pbf"));
    dir.write(QStringLiteral("Form.pbf"), form_);
    dir.write(QStringLiteral("project.pbm"),
              ReadBytes(data + QStringLiteral("project.pbm")).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  }
  hw::RunResult run() {
    hw::Model m;
    EXPECT_TRUE(hwtest::LoadModel(m, pbm()));
    CapturingHost host;
    const hw::RunResult result = hwtest::Run(m, host);
    EXPECT_EQ(result, hw::RunResult::Ready) << host.logText().toStdString();
    return result;
  }
  // A new window title in the designer: CommonFile.pb changes.
  void retitle(int n) {
    QByteArray form = form_;
    dir.write(QStringLiteral("Form.pbf"), form.replace("\"Demo\"", "\"Demo " + QByteArray::number(n) + '"'));
  }
  hw::UndoResult undo(bool force = false, QStringList* log = nullptr) {
    CapturingHost host;
    const hw::UndoResult result = hw::UndoLastRun(dir.folder(), fs_, host, force);
    if (log) *log = host.lines;
    return result;
  }
  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }

  TempProject dir;

 private:
  QByteArray form_;
  hw::RealFileSystem fs_;
};

}  // namespace

TEST(Undo, TheNewestTenRunsAreTakenBackInTurn) {
  UndoProject p;
  QList<Snapshot> before;  // the sources before each run
  for (int n = 0; n < 12; ++n) {
    if (n > 0) p.retitle(n);
    before.append(Sources(p.dir));
    ASSERT_EQ(p.run(), hw::RunResult::Ready);
  }
  // A run that changes nothing is no run to undo.
  const Snapshot last = Sources(p.dir);
  ASSERT_EQ(p.run(), hw::RunResult::Ready);
  for (int n = 11; n >= 2; --n) {
    SCOPED_TRACE("undo of run " + std::to_string(n));
    QStringList log;
    ASSERT_EQ(p.undo(false, &log), hw::UndoResult::Undone) << log.join(QLatin1Char('\n')).toStdString();
    // The form is the developer's: only what the run wrote comes back.
    Snapshot expected = before[n];
    expected[QStringLiteral("Form.pbf")] = Sources(p.dir).value(QStringLiteral("Form.pbf"));
    EXPECT_TRUE(SameFolder(expected, Sources(p.dir)));
    EXPECT_EQ(log.last(), QString());
    EXPECT_EQ(log[log.size() - 2], QStringLiteral("Ready."));
  }
  QStringList log;
  EXPECT_EQ(p.undo(false, &log), hw::UndoResult::NothingToUndo);
  EXPECT_TRUE(log.contains(QStringLiteral(" -> No run to undo."))) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_NE(Sources(p.dir), last);
}

TEST(Undo, AFileEditedSinceTheRunIsOnlyOverwrittenWhenForced) {
  UndoProject p;
  ASSERT_EQ(p.run(), hw::RunResult::Ready);
  p.retitle(1);
  const Snapshot beforeRun = Sources(p.dir);
  ASSERT_EQ(p.run(), hw::RunResult::Ready);
  const QByteArray edited = p.dir.read(QStringLiteral("CommonFile.pb")) + "; my own line\n";
  p.dir.write(QStringLiteral("CommonFile.pb"), edited);
  const Snapshot afterEdit = FilesBelow(p.dir.folder());

  QStringList log;
  EXPECT_EQ(p.undo(false, &log), hw::UndoResult::Refused);
  EXPECT_TRUE(log.contains(QStringLiteral(" -> Error: ") + hw::NativePath(p.dir.path(QStringLiteral("CommonFile.pb"))) +
                           QStringLiteral(" was changed after that run.")))
      << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(log[log.size() - 2], QStringLiteral("Cancel."));
  EXPECT_TRUE(SameFolder(afterEdit, FilesBelow(p.dir.folder())));

  EXPECT_EQ(p.undo(true, &log), hw::UndoResult::Undone) << log.join(QLatin1Char('\n')).toStdString();
  Snapshot expected = beforeRun;
  expected[QStringLiteral("Form.pbf")] = p.dir.read(QStringLiteral("Form.pbf"));
  EXPECT_TRUE(SameFolder(expected, Sources(p.dir)));
}

// A forced undo keeps what it overwrites or removes as a run of its own:
// the next undo brings every edit back, the history included, whether the
// developer changed a file the run rewrote, added code to one it created,
// or deleted one.
TEST(Undo, AForcedUndoCanBeUndoneAndNoEditIsLost) {
  const struct {
    const char* name;
    bool secondRun;    // undo the second run (which rewrites files), not the first (which creates them)
    const char* file;  // the file the developer touches after the run
    bool remove;       // deleted instead of edited
  } cases[] = {
      {"a rewritten file edited", true, "CommonFile.pb", false},
      {"a created file edited", false, "EventGadget.pb", false},
      {"a rewritten file deleted", true, "CommonFile.pb", true},
      {"a created file deleted", false, "EventGadget.pb", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UndoProject p;
    if (c.secondRun) {
      ASSERT_EQ(p.run(), hw::RunResult::Ready);
      p.retitle(1);
    }
    const Snapshot beforeRun = Sources(p.dir);
    ASSERT_EQ(p.run(), hw::RunResult::Ready);
    const QString file = QString::fromLatin1(c.file);
    if (c.remove) ASSERT_TRUE(QFile::remove(p.dir.path(file)));
    else p.dir.write(file, p.dir.read(file) + "Procedure Mine()\n  ; my own code\nEndProcedure\n");
    const Snapshot edited = FilesBelow(p.dir.folder());

    QStringList log;
    ASSERT_EQ(p.undo(true, &log), hw::UndoResult::Undone) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(SameFolder(beforeRun, Sources(p.dir)));
    EXPECT_TRUE(log.contains(QStringLiteral(" -> Note: the changes made after that run are kept in the run history; "
                                            "undo again to get them back.")))
        << log.join(QLatin1Char('\n')).toStdString();
    hw::RealFileSystem fs;
    const hw::History history = hw::ReadHistory(p.dir.folder(), fs);
    ASSERT_FALSE(history.entries.isEmpty());
    EXPECT_GT(history.entries.last().undoes, 0);

    // The undo of the undo: every file as the developer left it, and the
    // history as after the run, whose undo is the next again.
    ASSERT_EQ(p.undo(false, &log), hw::UndoResult::Undone) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(SameFolder(edited, FilesBelow(p.dir.folder())));
    EXPECT_EQ(p.undo(false, &log), hw::UndoResult::Refused);
  }
}

// Each entry names the pairs its run bound and, by its manifest's time,
// when it ran; entries of earlier versions, without pairs, still read.
TEST(Undo, TheHistoryNamesTheRunsTimeAndItsBoundPairs) {
  TempProject dir;
  const hwtest::RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  hw::RealFileSystem fs;
  hwtest::PerKindHost bound;
  const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
  ASSERT_EQ(project.run(fs, bound), hw::RunResult::Ready) << bound.logText().toStdString();
  hw::History history = hw::ReadHistory(dir.folder(), fs);
  ASSERT_EQ(history.entries.size(), 2);
  const hw::HistoryEntry& last = history.entries.last();
  EXPECT_TRUE(last.time >= start && last.time <= QDateTime::currentDateTimeUtc()) << last.time.toString().toStdString();
  QStringList pairs;
  for (const hw::Rename& r : last.bound) pairs << QString::number(r.Kind) + QLatin1Char(' ') + r.OldName + QLatin1Char('>') + r.NewName;
  EXPECT_EQ(pairs.size(), 3) << pairs.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(history.entries.first().bound.isEmpty());
  EXPECT_EQ(last.undoes, 0);

  // The same entry as an earlier version wrote it.
  QByteArrayList lines = dir.read(QStringLiteral("Backup/History/000002.run")).split('\n');
  lines.removeIf([](const QByteArray& l) { return l.startsWith("bound\t"); });
  lines.first() = "Hookwright run history 1";
  dir.write(QStringLiteral("Backup/History/000002.run"), lines.join('\n'));
  const QDateTime written = QFileInfo(dir.path(QStringLiteral("Backup/History/000002.run"))).lastModified().toUTC();
  const qsizetype files = last.files.size();  // last goes with the history read again
  history = hw::ReadHistory(dir.folder(), fs);
  ASSERT_EQ(history.entries.size(), 2);
  EXPECT_TRUE(history.unreadable.isEmpty());
  EXPECT_TRUE(history.entries.last().bound.isEmpty());
  EXPECT_LE(std::abs(history.entries.last().time.secsTo(written)), 1);
  EXPECT_EQ(history.entries.last().files.size(), files);
}

// Entries that earlier versions wrote fingerprint each file with a SHA-256:
// they are still taken back, and an edit since is still found.
TEST(Undo, EntriesWithTheEarlierFingerprintStillWork) {
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edited since" : "as written");
    UndoProject p;
    ASSERT_EQ(p.run(), hw::RunResult::Ready);
    p.retitle(1);
    const Snapshot beforeRun = Sources(p.dir);
    ASSERT_EQ(p.run(), hw::RunResult::Ready);

    const QString manifest = QStringLiteral("Backup/History/000002.run");
    QByteArrayList lines = p.dir.read(manifest).split('\n');
    ASSERT_GT(lines.size(), 3);
    for (QByteArray& line : lines) {
      QByteArrayList f = line.split('\t');
      if (f.size() != 5 || f[0] != "file") continue;
      const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(f[4]));
      f[2] = QCryptographicHash::hash(p.dir.read(path), QCryptographicHash::Sha256).toHex();
      line = f.join('\t');
    }
    p.dir.write(manifest, lines.join('\n'));
    if (edit) p.dir.write(QStringLiteral("CommonFile.pb"), p.dir.read(QStringLiteral("CommonFile.pb")) + "; mine\n");

    QStringList log;
    EXPECT_EQ(p.undo(false, &log), edit ? hw::UndoResult::Refused : hw::UndoResult::Undone)
        << log.join(QLatin1Char('\n')).toStdString();
    if (!edit) {
      Snapshot expected = beforeRun;
      expected[QStringLiteral("Form.pbf")] = p.dir.read(QStringLiteral("Form.pbf"));
      EXPECT_TRUE(SameFolder(expected, Sources(p.dir)));
    }
  }
}

TEST(Undo, FilesTheFirstRunCreatedAreRemoved) {
  UndoProject p;
  const Snapshot fresh = Sources(p.dir);
  ASSERT_EQ(p.run(), hw::RunResult::Ready);
  ASSERT_TRUE(p.dir.exists(QStringLiteral("EventGadget.pb")));
  QStringList log;
  ASSERT_EQ(p.undo(false, &log), hw::UndoResult::Undone) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(SameFolder(fresh, Sources(p.dir)));
  EXPECT_TRUE(log.contains(QStringLiteral(" -> Remove File ") + hw::NativePath(p.dir.path(QStringLiteral("EventGadget.pb")))));
  EXPECT_TRUE(log.contains(QStringLiteral(" -> Restore File ") + hw::NativePath(p.pbm())));
  // The history holds nothing more to undo.
  EXPECT_EQ(p.undo(), hw::UndoResult::NothingToUndo);
}

TEST(Undo, AnUndoneRenameAsksForTheSameBindingsAgain) {
  TempProject dir;
  const hwtest::RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  const Snapshot before = Sources(dir);
  hw::RealFileSystem fs;
  hwtest::PerKindHost bound;
  ASSERT_EQ(project.run(fs, bound), hw::RunResult::Ready) << bound.logText().toStdString();
  CapturingHost undoLog;
  ASSERT_EQ(hw::UndoLastRun(dir.folder(), fs, undoLog, false), hw::UndoResult::Undone) << undoLog.logText().toStdString();
  EXPECT_TRUE(SameFolder(before, Sources(dir)));
  // tools.pbi, the developer's include file, got its old names back too.
  EXPECT_EQ(dir.read(QStringLiteral("tools.pbi")), before.value(QStringLiteral("tools.pbi")));

  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, project.pbm()));
  CapturingHost plain;
  plain.bindingResult = 2;
  EXPECT_EQ(hwtest::Run(m, plain), hw::RunResult::Cancelled);
  ASSERT_FALSE(plain.dialogCalls.isEmpty());
  EXPECT_EQ(plain.dialogCalls.first().kind, hw::KindWindow);
}

TEST(Undo, CommandLineExitCodesAndMessages) {
  UndoProject p;
  const QStringList undo = {QStringLiteral("undo"), p.pbm()};
  hwtest::CliResult r = hwtest::RunCliBinary(undo);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains("nothing to undo")) << r.err.toStdString();

  ASSERT_EQ(p.run(), hw::RunResult::Ready);
  p.retitle(1);
  ASSERT_EQ(p.run(), hw::RunResult::Ready);
  p.dir.write(QStringLiteral("CommonFile.pb"), p.dir.read(QStringLiteral("CommonFile.pb")) + "; mine\n");
  r = hwtest::RunCliBinary(undo);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains("--force")) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("CommonFile.pb was changed after that run.")) << r.out.toStdString();

  {
    // Another run holds the project.
    hw::RealFileSystem fs;
    hw::LockStatus status;
    const auto lock = fs.Lock(p.dir.path(QLatin1String(hw::kLockFileName)), &status, nullptr);
    ASSERT_EQ(status, hw::LockStatus::Locked);
    r = hwtest::RunCliBinary(QStringList{QStringLiteral("undo"), p.pbm(), QStringLiteral("--force")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.startsWith("Undo Last Run ...\nError: another run is working on this project")) << r.out.toStdString();
  }
  const QByteArray edited = p.dir.read(QStringLiteral("CommonFile.pb"));
  r = hwtest::RunCliBinary(QStringList{QStringLiteral("undo"), p.pbm(), QStringLiteral("--force")});
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.endsWith("Ready.\n\n"));
  EXPECT_TRUE(r.out.contains("Note: the changes made after that run are kept in the run history")) << r.out.toStdString();
  EXPECT_FALSE(p.dir.read(QStringLiteral("CommonFile.pb")).contains("; mine"));
  // 'undo' again takes the forced undo back: the edit returns.
  r = hwtest::RunCliBinary(undo);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_EQ(p.dir.read(QStringLiteral("CommonFile.pb")), edited);
  EXPECT_EQ(hwtest::RunCliBinary({QStringLiteral("undo"), p.pbm(), QStringLiteral("--bind"), QStringLiteral("window:a=b")})
                .exitCode,
            2);
}
