// A run that changes nothing writes nothing: files whose bytes would not
// change keep their modification time, the backup is only refreshed by a run
// that changes something, and the command line's dry run names exactly the
// files a real run writes.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/model.h"
#include "run/run.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::FilesBelow;
using hwtest::ReadBytes;
using hwtest::TempProject;

const QStringList kGenerated = {QStringLiteral("Main.pb"),      QStringLiteral("CommonFile.pb"),
                                QStringLiteral("EventMain.pb"), QStringLiteral("EventMenu.pb"),
                                QStringLiteral("EventGadget.pb"), QStringLiteral("EventWindow.pb")};

const QDateTime kLongAgo = QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

// A project after its first run, with every file dated long ago so that a
// write shows in the modification time.
class GeneratedProject {
 public:
  GeneratedProject() {
    const QString data = hwtest::TestDataDir() + QStringLiteral("/rebind/");
    dir.write(QStringLiteral("Form.pbf"), ReadBytes(data + QStringLiteral("Form.pbf")));
    dir.write(QStringLiteral("project.pbm"),
              ReadBytes(data + QStringLiteral("project.pbm")).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
    CapturingHost host;
    EXPECT_EQ(run(host), hw::RunResult::Ready) << host.logText().toStdString();
    age();
  }

  hw::RunResult run(CapturingHost& host) {
    hw::Model m;
    EXPECT_TRUE(hwtest::LoadModel(m, pbm()));
    return hwtest::Run(m, host);
  }

  void age() {
    for (const QString& name : FilesBelow(dir.folder()).keys()) {
      QFile f(dir.path(name));
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }
  }

  // The files written since age().
  QStringList touched() const {
    QStringList names;
    for (const QString& name : FilesBelow(dir.folder()).keys())
      if (QFileInfo(dir.path(name)).lastModified() != kLongAgo) names.append(name);
    return names;
  }

  // The form with one more gadget: CommonFile.pb, EventMain.pb and
  // EventGadget.pb must change, the other files not.
  void addGadget() {
    QByteArray form = dir.read(QStringLiteral("Form.pbf"));
    form.replace("  #String_0\n", "  #String_0\n  #Button_Save\n");
    form.replace("EndProcedure", "  ButtonGadget(#Button_Save, 120, 10, 100, 25, \"Save\")\nEndProcedure");
    dir.write(QStringLiteral("Form.pbf"), form);
    QFile f(dir.path(QStringLiteral("Form.pbf")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
  }

  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }

  TempProject dir;
};

QStringList LinesStarting(const QStringList& log, const QString& start) {
  QStringList names;
  for (const QString& line : log)
    if (line.startsWith(start)) names.append(QFileInfo(line.mid(start.size())).fileName());
  return names;
}

}  // namespace

TEST(UnchangedFiles, ASecondRunWithNothingChangedWritesNothing) {
  GeneratedProject p;
  const auto before = FilesBelow(p.dir.folder());
  CapturingHost host;
  ASSERT_EQ(p.run(host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_EQ(LinesStarting(host.lines, QStringLiteral(" -> Unchanged File ")), kGenerated) << host.logText().toStdString();
  EXPECT_TRUE(LinesStarting(host.lines, QStringLiteral(" -> Write File ")).isEmpty());
  EXPECT_TRUE(p.touched().isEmpty()) << p.touched().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(FilesBelow(p.dir.folder()), before);
}

TEST(UnchangedFiles, OnlyChangedFilesAreWrittenAndBackupKeepsTheLastChange) {
  GeneratedProject p;
  const auto beforeChange = FilesBelow(p.dir.folder());
  ASSERT_NO_FATAL_FAILURE(p.addGadget());
  CapturingHost host;
  ASSERT_EQ(p.run(host), hw::RunResult::Ready) << host.logText().toStdString();
  const QStringList written = {QStringLiteral("CommonFile.pb"), QStringLiteral("EventMain.pb"),
                               QStringLiteral("EventGadget.pb")};
  EXPECT_EQ(LinesStarting(host.lines, QStringLiteral(" -> Write File ")), written) << host.logText().toStdString();
  EXPECT_EQ(LinesStarting(host.lines, QStringLiteral(" -> Unchanged File ")),
            (QStringList{QStringLiteral("Main.pb"), QStringLiteral("EventMenu.pb"), QStringLiteral("EventWindow.pb")}));
  QStringList touched = p.touched();
  touched.removeIf([](const QString& name) { return name.startsWith(QLatin1String("Backup/")); });
  // The project file holds the new gadget's name and fingerprint.
  EXPECT_EQ(touched, (QStringList{QStringLiteral("CommonFile.pb"), QStringLiteral("EventGadget.pb"),
                                  QStringLiteral("EventMain.pb"), QStringLiteral("project.pbm")}));
  for (const QString& name : kGenerated)
    EXPECT_EQ(p.dir.read(QStringLiteral("Backup/") + name), beforeChange.value(name)) << name.toStdString();

  // Runs that change nothing leave that backup alone.
  const auto afterChange = FilesBelow(p.dir.folder());
  for (int i = 0; i < 2; ++i) {
    CapturingHost again;
    ASSERT_EQ(p.run(again), hw::RunResult::Ready) << again.logText().toStdString();
    EXPECT_EQ(FilesBelow(p.dir.folder()), afterChange);
  }
}

TEST(UnchangedFiles, TheDryRunNamesExactlyTheFilesTheRunWrites) {
  GeneratedProject p;
  const auto diffedNames = [&] {
    const hwtest::CliResult r =
        hwtest::RunCliBinary({QStringLiteral("generate"), QStringLiteral("--dry-run"), p.pbm()});
    QStringList names;
    static const QRegularExpression plus(QStringLiteral("^\\+\\+\\+ b/([^\\t\\n]+)"), QRegularExpression::MultilineOption);
    for (auto it = plus.globalMatch(QString::fromUtf8(r.out)); it.hasNext();) names.append(it.next().captured(1));
    names.sort();
    return std::make_pair(r.exitCode, names);
  };
  // Nothing changed: no diff, and the real run writes nothing.
  auto [code, names] = diffedNames();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(names.isEmpty()) << names.join(QLatin1Char(' ')).toStdString();

  ASSERT_NO_FATAL_FAILURE(p.addGadget());
  std::tie(code, names) = diffedNames();
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(p.touched().isEmpty());
  CapturingHost host;
  ASSERT_EQ(p.run(host), hw::RunResult::Ready) << host.logText().toStdString();
  QStringList written = p.touched();
  written.removeIf([](const QString& name) { return name.startsWith(QLatin1String("Backup/")); });
  EXPECT_EQ(names, written);
}

// A backup copy that already holds a file's bytes is not copied again: only
// the files that differ from their copy are written into Backup/, and the
// folder still holds every file as it was before the run.
TEST(UnchangedFiles, BackupRewritesOnlyCopiesThatDiffer) {
  GeneratedProject p;
  ASSERT_NO_FATAL_FAILURE(p.addGadget());
  CapturingHost second;
  ASSERT_EQ(p.run(second), hw::RunResult::Ready) << second.logText().toStdString();
  ASSERT_NO_FATAL_FAILURE(p.age());

  QByteArray form = p.dir.read(QStringLiteral("Form.pbf"));
  ASSERT_TRUE(form.contains("\"Save\")"));
  p.dir.write(QStringLiteral("Form.pbf"), form.replace("\"Save\")", "\"Store\")"));
  const auto before = FilesBelow(p.dir.folder());
  QStringList differing;
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    if (!it.key().contains(QLatin1Char('/')) && before.value(QStringLiteral("Backup/") + it.key()) != it.value())
      differing.append(QStringLiteral("Backup/") + it.key());
  ASSERT_FALSE(differing.contains(QStringLiteral("Backup/Main.pb")));  // Main.pb was not written by the last run

  CapturingHost third;
  ASSERT_EQ(p.run(third), hw::RunResult::Ready) << third.logText().toStdString();
  QStringList touched = p.touched();
  touched.removeIf([](const QString& name) {
    return !name.startsWith(QLatin1String("Backup/")) || name.startsWith(QLatin1String("Backup/History/"));
  });
  differing.sort();
  EXPECT_EQ(touched, differing);
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    if (!it.key().contains(QLatin1Char('/'))) {
      EXPECT_EQ(p.dir.read(QStringLiteral("Backup/") + it.key()), it.value()) << it.key().toStdString();
    }
  }
}

