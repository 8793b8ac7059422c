// The dry run's file names, as patch -p1 reads them: names with blanks or
// odd characters, and include files outside the project folder, which come
// after the project's patch under a line naming their own folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "output/unifieddiff.h"
#include "renamescene.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::RenameScene;
using hwtest::RunCliBinary;
using hwtest::SameBytes;
using hwtest::TempProject;
using Snapshot = QMap<QString, QByteArray>;

using hwtest::ApplyPatch;
using hwtest::HavePatch;

// Each name is written into a fresh project, changed from "a\nb\n" to "a\nc\n" by hw::UnifiedDiff,
// and handed to patch, so a header that patch misreads fails either the apply or the content
// check.
TEST(DiffNames, PatchReadsEveryNameBack) {
  if (!HavePatch()) GTEST_SKIP() << "patch is not installed";
  // In these cases a name with a blank gets a tab after it on the header line, a name with a tab,
  // a double quote or a line feed is quoted with C escapes, and a lone backslash or 8-bit bytes
  // stay as they are.
  const struct {
    const char* what;
    QString name;
    QByteArray header;  // the name as the "+++" line shows it
  } cases[] = {
      {"plain", "sub/File.pb", "b/sub/File.pb"},
      {"blanks", "sub dir/inc space.pb", "b/sub dir/inc space.pb\t"},
      {"a backslash", "lib\\tools.pbi", "b/lib\\tools.pbi"},
      {"a tab", "odd\tname.pb", "\"b/odd\\tname.pb\""},
      {"a double quote and a backslash", "say \"hi\\\".pb", "\"b/say \\\"hi\\\\\\\".pb\""},
      {"a line feed", "two\nlines.pb", "\"b/two\\nlines.pb\""},
      {"8-bit text", QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e.pb"), "b/Gr\xC3\xB6\xC3\x9F" "e.pb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProject dir;
    dir.write(c.name, "a\nb\n");
    // The third argument is true because the file exists; the call at 56 passes false with empty
    // old text.
    const QByteArray diff = hw::UnifiedDiff(c.name, "a\nb\n", true, "a\nc\n");
    QByteArray oldHeader = c.header;
    // Only the first "b/" is turned into "a/", which also works inside a quoted header:
    // "\"b/odd\\tname.pb\"" becomes "\"a/odd\\tname.pb\"".
    oldHeader[oldHeader.indexOf("b/")] = 'a';
    EXPECT_TRUE(diff.startsWith("--- " + oldHeader + "\n+++ " + c.header + "\n")) << diff.toStdString();
    // An ASSERT here ends the whole test, so the later cases do not run after a failed apply.
    ASSERT_TRUE(ApplyPatch(dir.folder(), diff));
    EXPECT_EQ(dir.read(c.name), QByteArray("a\nc\n"));
    // A new file by such a name comes from /dev/null.
    const QByteArray fresh = hw::UnifiedDiff(QStringLiteral("new ") + c.name, QByteArray(), false, "x\n");
    ASSERT_TRUE(ApplyPatch(dir.folder(), fresh));
    EXPECT_EQ(dir.read(QStringLiteral("new ") + c.name), QByteArray("x\n"));
  }
}

// The dry run's output split into the project's patch and one patch per
// file outside the project folder, by the folder that heads it.
struct DryRunParts {
  // Everything from the first "--- " line up to the first outside heading.
  QByteArray project;
  // One entry per heading, in output order: the folder the heading names and the patch lines after
  // it.
  QList<QPair<QString, QByteArray>> outside;
};

// Text before the first "\n--- " is dropped, and no such line leaves both parts empty; heading
// lines are not kept. For "log\n--- a/x\n# Outside the project folder: /l\n--- a/o\n" the project
// part is "--- a/x\n" and outside holds ("/l", "--- a/o\n").
DryRunParts Split(const QByteArray& out) {
  DryRunParts parts;
  const QByteArray heading = "# Outside the project folder: ";
  const qsizetype start = out.indexOf("\n--- ");
  if (start < 0) return parts;
  const QList<QByteArray> pieces = out.mid(start + 1).split('\n');
  QByteArray* current = &parts.project;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (pieces[i].startsWith(heading)) {
      parts.outside.append({QString::fromUtf8(pieces[i].mid(heading.size())), QByteArray()});
      // The pointer is taken again right after each append, because appending can move the list's
      // elements and leave an older pointer dangling.
      current = &parts.outside.last().second;
      continue;
    }
    *current += pieces[i];
    // No line feed after the last piece; when the output ends in a line feed that piece is empty,
    // so the final line end is kept.
    if (i + 1 < pieces.size()) *current += '\n';
  }
  return parts;
}

void CopyInto(const Snapshot& files, const TempProject& to) {
  for (auto it = files.cbegin(); it != files.cend(); ++it) to.write(it.key(), it.value());
}

// Used at 145 so that files below Backup/ are left out of both sides of the comparison.
Snapshot WithoutBackup(Snapshot files) {
  files.removeIf([](const auto& it) { return it.key().startsWith(QLatin1String("Backup/")); });
  return files;
}

// Comparing the key lists first reports missing or extra files; a key absent from actual compares
// against an empty value.
void ExpectSameFiles(const Snapshot& expected, const Snapshot& actual) {
  EXPECT_EQ(actual.keys(), expected.keys());
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    EXPECT_TRUE(SameBytes(it.value(), actual.value(it.key()))) << it.key().toStdString();
}

TEST(CliDryRunPaths, PatchesInsideAndOutsideTheProjectGiveWhatTheRunWrites) {
  if (!HavePatch()) GTEST_SKIP() << "patch is not installed";
  RenameScene s;
  TempProject shared;  // a library folder beside the project
  ASSERT_TRUE(s.firstRun());
  s.dir.write(QStringLiteral("sub dir/inc space.pb"), RenameScene::Tools());
  shared.write(QStringLiteral("lib/outside.pb"), RenameScene::Tools());
  shared.write(QStringLiteral("lib/other.pb"), "DisableGadget(#Window_0_Button_0, 1)\r\n");
  // A relative path that climbs out of the project folder, so one include reaches the library only
  // through "..".
  const QString up = QDir(s.dir.folder()).relativeFilePath(shared.folder());
  // The three includes name a file inside the project whose name has blanks, one outside by that
  // relative path, and one outside by an absolute path.
  ASSERT_TRUE(s.developerWorks("XIncludeFile \"sub dir/inc space.pb\"\nXIncludeFile \"" + up.toUtf8() +
                               "/lib/outside.pb\"\nIncludeFile \"" + shared.path(QStringLiteral("lib/other.pb")).toUtf8() +
                               "\"\n"));
  const Snapshot project = FilesBelow(s.dir.folder()), library = FilesBelow(shared.folder());

  const QStringList generate = QStringList{QStringLiteral("generate"), s.pbm()} + RenameScene::BindOptions();
  const CliResult dry = RunCliBinary(generate + QStringList{QStringLiteral("--dry-run")});
  // Here a dry run that has changes to show ends with code 3; the real run at 144 ends with 0.
  ASSERT_EQ(dry.exitCode, 3) << dry.out.toStdString() << dry.err.toStdString();
  // The dry run leaves both folders byte for byte as they were.
  EXPECT_EQ(FilesBelow(s.dir.folder()), project);
  EXPECT_EQ(FilesBelow(shared.folder()), library);
  const DryRunParts parts = Split(dry.out);
  EXPECT_TRUE(parts.project.contains("+++ b/sub dir/inc space.pb\t\n")) << parts.project.toStdString();
  EXPECT_FALSE(parts.project.contains("outside.pb")) << parts.project.toStdString();
  // Each outside file under its folder, by its file name.
  const QString libFolder = QDir::cleanPath(shared.path(QStringLiteral("lib")));
  // One patch for outside.pb and one for other.pb, both headed by the lib folder.
  ASSERT_EQ(parts.outside.size(), 2) << dry.out.toStdString();
  for (const auto& [folder, diff] : parts.outside) {
    EXPECT_EQ(folder, libFolder);
    EXPECT_TRUE(diff.startsWith("--- a/outside.pb\n+++ b/outside.pb\n") ||
                diff.startsWith("--- a/other.pb\n+++ b/other.pb\n"))
        << diff.toStdString();
  }

  // Applied to copies, each in its folder, the patches give what the real
  // run writes.
  TempProject projectCopy, libraryCopy;
  CopyInto(project, projectCopy);
  CopyInto(library, libraryCopy);
  ASSERT_TRUE(ApplyPatch(projectCopy.folder(), parts.project));
  for (const auto& [folder, diff] : parts.outside)
    ASSERT_TRUE(ApplyPatch(libraryCopy.path(QDir(shared.folder()).relativeFilePath(folder)), diff));
  const CliResult real = RunCliBinary(generate);
  ASSERT_EQ(real.exitCode, 0) << real.out.toStdString();
  ExpectSameFiles(WithoutBackup(FilesBelow(s.dir.folder())), WithoutBackup(FilesBelow(projectCopy.folder())));
  ExpectSameFiles(FilesBelow(shared.folder()), FilesBelow(libraryCopy.folder()));
  // Both the outside include and the blank-named include inside the project really got renamed.
  EXPECT_TRUE(SameBytes(RenameScene::RenamedTools(), shared.read(QStringLiteral("lib/outside.pb"))));
  EXPECT_TRUE(SameBytes(RenameScene::RenamedTools(), s.dir.read(QStringLiteral("sub dir/inc space.pb"))));
}

}  // namespace
