// Projects that travel: common files stored relative to the project folder,
// a project folder moved elsewhere, and names written on Windows ("\") in
// the project file and in Main.pb's include lines.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/model.h"
#include "core/projectpaths.h"
#include "renamescene.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::RenameScene;
using hwtest::RunCliBinary;
using hwtest::SameBytes;
using hwtest::TempProject;

// ---------------------------------------------------------------------------
// How a common file is stored

TEST(ProjectEntries, FilesInTheFolderAreRelativeOthersAbsolute) {
  const struct {
    const char* what;
    QString folder;
    QString path;
    QString entry;
  } cases[] = {
      {"in the folder", "/p/demo/", "/p/demo/Form.pbf", "Form.pbf"},
      {"below the folder", "/p/demo/", "/p/demo/forms/sub/Form.pbf", "forms/sub/Form.pbf"},
      {"steps taken first", "/p/demo/", "/p/demo/x/../forms/./Form.pbf", "forms/Form.pbf"},
      {"beside the folder", "/p/demo/", "/p/other/Form.pbf", "/p/other/Form.pbf"},
      {"a folder that starts the same", "/p/demo/", "/p/demo2/Form.pbf", "/p/demo2/Form.pbf"},
      {"above the folder", "/p/demo/", "/p/Form.pbf", "/p/Form.pbf"},
      {"leaving by ..", "/p/demo/", "/p/demo/../other/Form.pbf", "/p/other/Form.pbf"},
      {"no folder yet", "", "/p/demo/Form.pbf", "/p/demo/Form.pbf"},
      {"a folder given without its slash", "/p/demo", "/p/demo/Form.pbf", "Form.pbf"},
  };
  for (const auto& c : cases) EXPECT_EQ(hw::ProjectEntry(c.folder, c.path), c.entry) << c.what;
}

TEST(ProjectEntries, RebasingKeepsEveryEntryOnItsFile) {
  const QStringList entries = {"Form.pbf", "forms/Two.pbf", "/p/shared/Lib.pb", "/p/new/Moved.pbf", "../up.pb"};
  // Saved from /p/old/ into /p/new/: files of the old folder are now
  // outside, a file of the new folder becomes relative.
  EXPECT_EQ(hw::RebaseEntries(entries, "/p/old/", "/p/new/"),
            (QStringList{"/p/old/Form.pbf", "/p/old/forms/Two.pbf", "/p/shared/Lib.pb", "Moved.pbf", "/p/up.pb"}));
  // Saved into a folder below: the old folder's files stay reachable only
  // by absolute paths, the ones below the new folder by relative ones.
  EXPECT_EQ(hw::RebaseEntries(entries, "/p/old/", "/p/old/forms/"),
            (QStringList{"/p/old/Form.pbf", "Two.pbf", "/p/shared/Lib.pb", "/p/new/Moved.pbf", "/p/up.pb"}));
  // Saved in place: absolute paths into the folder become relative.
  EXPECT_EQ(hw::RebaseEntries({"/p/old/A.pbf", "B.pbf"}, "/p/old/", "/p/old/"), (QStringList{"A.pbf", "B.pbf"}));
  // A project without a folder has nothing to resolve a relative entry by.
  EXPECT_EQ(hw::RebaseEntries({"A.pbf", "/p/new/B.pbf"}, "", "/p/new/"), (QStringList{"A.pbf", "B.pbf"}));
}

// ---------------------------------------------------------------------------
// A project folder that moves

QMap<QString, QByteArray> WithoutBackup(QMap<QString, QByteArray> files) {
  files.removeIf([](const auto& it) { return it.key().startsWith(QLatin1String("Backup/")); });
  return files;
}

TEST(PortableProject, MovedFolderGeneratesUnchanged) {
  TempProject from, to;
  const QByteArray form = hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/rebind/Form.pbf"));
  const QString folder = from.path(QStringLiteral("demo"));
  hwtest::WriteBytes(folder + QStringLiteral("/forms/Form.pbf"), form);
  const CliResult made = RunCliBinary({QStringLiteral("new"), QStringLiteral("Demo.pbm"), QStringLiteral("forms/Form.pbf")},
                                      folder);
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  ASSERT_TRUE(hwtest::ReadBytes(folder + QStringLiteral("/Demo.pbm")).startsWith("[FILES]\nforms/Form.pbf\n\n"));
  const CliResult first = RunCliBinary({QStringLiteral("generate"), folder + QStringLiteral("/Demo.pbm")});
  ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
  const QMap<QString, QByteArray> generated = WithoutBackup(FilesBelow(folder));

  // Cloned elsewhere, the old folder gone.
  const QString moved = to.path(QStringLiteral("clone"));
  ASSERT_TRUE(QDir().rename(folder, moved));
  const CliResult again = RunCliBinary({QStringLiteral("generate"), moved + QStringLiteral("/Demo.pbm")});
  EXPECT_EQ(again.exitCode, 0) << again.out.toStdString();
  EXPECT_FALSE(again.out.contains("Error")) << again.out.toStdString();
  const QMap<QString, QByteArray> regenerated = WithoutBackup(FilesBelow(moved));
  EXPECT_EQ(regenerated.keys(), generated.keys());
  for (auto it = generated.cbegin(); it != generated.cend(); ++it)
    EXPECT_TRUE(SameBytes(it.value(), regenerated.value(it.key()))) << it.key().toStdString();
}

// ---------------------------------------------------------------------------
// Names written on Windows

TEST(WindowsNames, ProjectFileEntryWithBackslashesIsFound) {
  TempProject dir;
  dir.write(QStringLiteral("forms/Form.pbf"), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/rebind/Form.pbf")));
  const struct {
    const char* what;
    QByteArray entry;
    bool found;
  } cases[] = {
      {"relative", "forms\\Form.pbf", true},
      {"written with slashes", "forms/Form.pbf", true},
      {"missing either way", "forms\\Gone.pbf", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write(QStringLiteral("project.pbm"), "[FILES]\n" + c.entry + "\n\n");
    hw::Model m;
    ASSERT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
    CapturingHost host;
    EXPECT_EQ(hwtest::Run(m, host), c.found ? hw::RunResult::Ready : hw::RunResult::Cancelled);
    // The entry is written back as it was, and a missing file is named as
    // it was written.
    if (c.found) EXPECT_TRUE(dir.read(QStringLiteral("project.pbm")).startsWith("[FILES]\n" + c.entry + "\n\n"));
    else EXPECT_TRUE(host.lines.contains(QStringLiteral("Error ") + QString::fromLatin1(c.entry) +
                                         QStringLiteral(": Errorcode: 1 (No such file or directory)")))
        << host.logText().toStdString();
    // Where "\\" is no separator, no file appears under the name as written.
    if (c.entry.contains('\\') && QDir::separator() == QLatin1Char('/')) {
      EXPECT_FALSE(dir.exists(QString::fromLatin1(c.entry)));
    }
  }
}

struct IncludeCase {
  const char* what;
  QByteArray includeLines;  // in Main.pb
  QStringList present;      // files holding the developer's include code
  QString renamed;          // the one the bound renames reach; empty: none
};

void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.what; }

class WindowsIncludeNames : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(WindowsIncludeNames, RenameReachesTheRealFile) {
  const IncludeCase& c = GetParam();
  if (QDir::separator() != QLatin1Char('/') && c.renamed.contains(QLatin1Char('\\')))
    GTEST_SKIP() << "\"\\\" separates folders on this system: both names are one file";
  RenameScene s;
  ASSERT_TRUE(s.firstRun());
  for (const QString& name : c.present) s.dir.write(name, RenameScene::Tools());
  ASSERT_TRUE(s.developerWorks(c.includeLines));
  const QMap<QString, QByteArray> before = FilesBelow(s.dir.folder());

  CapturingHost host;
  ASSERT_EQ(s.renameRun(host), hw::RunResult::Ready) << host.logText().toStdString();
  for (const QString& name : c.present)
    EXPECT_TRUE(SameBytes(name == c.renamed ? RenameScene::RenamedTools() : RenameScene::Tools(), s.dir.read(name)))
        << name.toStdString();
  // No file appears under a name as written.
  QStringList appeared = FilesBelow(s.dir.folder()).keys();
  appeared.removeIf([&](const QString& n) { return before.contains(n) || n.startsWith(QLatin1String("Backup/")); });
  EXPECT_EQ(appeared, QStringList());
  if (c.renamed.isEmpty()) {
    const QString quoted = QString::fromLatin1(c.includeLines).section(QLatin1Char('"'), 1, 1);
    EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Warning: include file ") + hw::NativePath(s.dir.folder() + quoted) +
                                    QStringLiteral(" not found; left alone.")))
        << host.logText().toStdString();
  } else {
    EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Update Includefile ") + hw::NativePath(s.dir.path(c.renamed)) +
                                    QStringLiteral(" / Count Change: 7")))
        << host.logText().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowsIncludeNames,
    ::testing::Values(
        IncludeCase{"NameWithBackslash", "XIncludeFile \"lib\\tools.pbi\"\n", {"lib/tools.pbi"}, "lib/tools.pbi"},
        IncludeCase{"IncludePathWithBackslash", "IncludePath \"lib\\\"\nIncludeFile \"tools.pbi\"\n",
                    {"lib/tools.pbi"}, "lib/tools.pbi"},
        IncludeCase{"BothWithBackslashes", "IncludePath \"code\\\"\nXIncludeFile \"lib\\tools.pbi\"\n",
                    {"code/lib/tools.pbi"}, "code/lib/tools.pbi"},
        IncludeCase{"DotsInTheName", "XIncludeFile \"lib\\..\\tools.pbi\"\n", {"tools.pbi"}, "tools.pbi"},
        // A file named as written wins: "\" is a plain character here.
        IncludeCase{"NameAsWrittenExists", "XIncludeFile \"lib\\tools.pbi\"\n", {"lib\\tools.pbi", "lib/tools.pbi"},
                    "lib\\tools.pbi"},
        IncludeCase{"NeitherExists", "XIncludeFile \"lib\\tools.pbi\"\n", {"tools.pbi"}, ""}),
    [](const auto& row) { return std::string(row.param.what); });

}  // namespace
