// The dry run: the unified diff that patch -p1 applies byte for byte, and
// hookwright-cli generate --dry-run over a project whose form changed.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "output/unifieddiff.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::ReadBytes;
using hwtest::RunCliBinary;
using hwtest::SameBytes;
using hwtest::TempProject;
using Snapshot = QMap<QString, QByteArray>;

using hwtest::ApplyPatch;
using hwtest::HavePatch;

QByteArray ManyLines(int n, const char* tag) {
  QByteArray out;
  for (int i = 0; i < n; ++i) out += "line " + QByteArray::number(i) + ' ' + tag + '\n';
  return out;
}

struct DiffCase {
  const char* name;
  // A null array means the file is absent. An empty array, as in EmptyToText, means an existing
  // file with no bytes.
  QByteArray before;  // null: the file does not exist
  QByteArray after;
};

void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.name; }

class UnifiedDiffApplies : public ::testing::TestWithParam<DiffCase> {};

TEST_P(UnifiedDiffApplies, PatchGivesExactlyTheNewBytes) {
  // The case is skipped, rather than failed, on systems without patch.
  if (!HavePatch()) GTEST_SKIP() << "patch is not installed";
  const DiffCase& c = GetParam();
  TempProject dir;
  const bool existed = !c.before.isNull();
  if (existed) dir.write(QStringLiteral("sub/File.pb"), c.before);
  // Whether the file exists is passed separately, because null and empty contents must give
  // different headers.
  const QByteArray diff = hw::UnifiedDiff(QStringLiteral("sub/File.pb"), c.before, existed, c.after);
  ASSERT_FALSE(diff.isEmpty());
  // A file that did not exist must be diffed from /dev/null.
  EXPECT_TRUE(diff.startsWith((existed ? "--- a/sub/File.pb\n" : "--- /dev/null\n") + QByteArray("+++ b/sub/File.pb\n")))
      << diff.toStdString();
  ASSERT_TRUE(ApplyPatch(dir.folder(), diff));
  // Compares byte for byte, so CR bytes, a byte order mark and a missing final LF must all survive
  // the patch.
  EXPECT_TRUE(SameBytes(c.after, dir.read(QStringLiteral("sub/File.pb"))));
}

// The text is taken by value, so replace changes a copy and kLong stays untouched for the other
// cases.
QByteArray Edited(QByteArray text, const QByteArray& from, const QByteArray& to) { return text.replace(from, to); }

// The edits fall either far apart or close together in these 300 lines, so both separate and
// neighbouring changes are covered.
const QByteArray kLong = ManyLines(300, "x");

INSTANTIATE_TEST_SUITE_P(
    Cases, UnifiedDiffApplies,
    ::testing::Values(
        DiffCase{"NewFile", QByteArray(), "a\nb\n"},
        DiffCase{"EmptyToText", "", "a\n"},
        DiffCase{"OneLineInTheMiddle", kLong, Edited(kLong, "line 150 x\n", "line 150 changed\n")},
        DiffCase{"ChangesFarApart", kLong,
                 Edited(Edited(Edited(kLong, "line 3 x\n", ""), "line 100 x\n", "new\nlines\n"), "line 299 x\n",
                        "last\n")},
        DiffCase{"ChangesCloseTogether", kLong, Edited(Edited(kLong, "line 10 x\n", "a\n"), "line 15 x\n", "b\n")},
        DiffCase{"InsertAtStartAndEnd", "b\nc\n", "a\nb\nc\nd\n"},
        DiffCase{"DeleteEverything", "a\nb\n", ""},
        DiffCase{"CrlfLinesKeepTheirCr", "one\r\ntwo\r\nthree\r\n", "one\r\nTWO\r\nthree\r\n"},
        DiffCase{"MixedLineEnds", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
        DiffCase{"ByteOrderMarkAdded", "; x\ny\n", "\xEF\xBB\xBF; x\ny\n"},
        DiffCase{"ByteOrderMarkKept", "\xEF\xBB\xBF; x\ny\n", "\xEF\xBB\xBF; x\nz\n"},
        DiffCase{"EightBitText", "; Gr\xF6\xDF" "e\nx\n", "; Gr\xF6\xDF" "e\ny\n"},
        DiffCase{"LastLineGainsItsLf", "a\nb", "a\nb\n"},
        DiffCase{"LastLineLosesItsLf", "a\nb\n", "a\nb"},
        DiffCase{"NoLfEitherSide", "a\nb", "a\nc"},
        DiffCase{"RepeatedLines", "x\nx\nx\ny\nx\nx\n", "x\ny\nx\nx\nx\nx\ny\n"},
        DiffCase{"EverythingDifferent", ManyLines(3000, "old"), ManyLines(2500, "new")}),
    [](const auto& row) { return std::string(row.param.name); });

// Identical files give an empty diff, but creating an empty file still gives one. Contents holding
// a zero byte are reported as binary, with both a/ and b/ paths named.
TEST(UnifiedDiff, EqualFilesGiveNothingAndBinaryContentIsNamed) {
  EXPECT_TRUE(hw::UnifiedDiff(QStringLiteral("a.pb"), "x\n", true, "x\n").isEmpty());
  EXPECT_FALSE(hw::UnifiedDiff(QStringLiteral("a.pb"), QByteArray(), false, QByteArray()).isEmpty());
  EXPECT_EQ(hw::UnifiedDiff(QStringLiteral("w.pbi"), QByteArray("\xFF\xFEx\0", 4), true, QByteArray("\xFF\xFEy\0", 4)),
            QByteArray("Binary files a/w.pbi and b/w.pbi differ\n"));
}

TEST(UnifiedDiff, HunkHeadersCountTheLines) {
  // Here the whole five-line file is the hunk, so both ranges read 1,5.
  EXPECT_EQ(hw::UnifiedDiff(QStringLiteral("a.pb"), "1\n2\n3\n4\n5\n", true, "1\n2\nthree\n4\n5\n"),
            QByteArray("--- a/a.pb\n+++ b/a.pb\n@@ -1,5 +1,5 @@\n 1\n 2\n-3\n+three\n 4\n 5\n"));
  // A new file's old range is 0,0.
  EXPECT_EQ(hw::UnifiedDiff(QStringLiteral("n.pb"), QByteArray(), false, "x\n"),
            QByteArray("--- /dev/null\n+++ b/n.pb\n@@ -0,0 +1,1 @@\n+x\n"));
}

// ---------------------------------------------------------------------------
// hookwright-cli generate --dry-run

QString DataPath(const QString& name) { return hwtest::TestDataDir() + QStringLiteral("/rebind/") + name; }

// There are three --bind pairs of the form kind:old=new. Each maps an object renamed in
// Form_renamed.pbf to its new name.
const QStringList kBinds = {QStringLiteral("--bind"), QStringLiteral("window:Window_0=frmMain"),
                            QStringLiteral("--bind"), QStringLiteral("menuitem:frmMain_MenuItem_Open=frmMain_mnuOpen"),
                            QStringLiteral("--bind"), QStringLiteral("gadget:frmMain_Button_0=frmMain_btnOk")};

// Backups are written only by the real run, never by a patch, so they are left out before the two
// trees are compared. erase returns the next iterator, which is why the loop only advances in the
// else branch.
Snapshot WithoutBackup(Snapshot files) {
  for (auto it = files.begin(); it != files.end();) {
    if (it.key().startsWith(QLatin1String("Backup/"))) it = files.erase(it);
    else ++it;
  }
  return files;
}

TEST(CliDryRun, ShowsExactlyWhatTheRunWritesAndWritesNothing) {
  if (!HavePatch()) GTEST_SKIP() << "patch is not installed";
  TempProject dir;
  const QString pbm = dir.path(QStringLiteral("project.pbm"));
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  dir.write(QStringLiteral("project.pbm"),
            ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  const QStringList generate = {QStringLiteral("generate"), pbm};
  // A first full run brings the project up to date, giving a clean baseline.
  ASSERT_EQ(RunCliBinary(generate).exitCode, 0);

  // Up to date: nothing to show.
  const CliResult same = RunCliBinary(generate + QStringList{QStringLiteral("--dry-run")});
  EXPECT_EQ(same.exitCode, 0) << same.out.toStdString() << same.err.toStdString();
  EXPECT_FALSE(same.out.contains("\n--- ")) << same.out.toStdString();
  EXPECT_TRUE(same.out.contains("Ready.\n"));

  // The developer's include file with CRLF lines, and the renamed form.
  QByteArray main = dir.read(QStringLiteral("Main.pb"));
  // The commented placeholder include in Main.pb is replaced by a real IncludeFile of tools.pbi.
  dir.write(QStringLiteral("Main.pb"), main.replace(";IncludeFile \"???.pb\"\n", "IncludeFile \"tools.pbi\"\n"));
  dir.write(QStringLiteral("tools.pbi"), ReadBytes(DataPath(QStringLiteral("tools.pbi"))).replace("\n", "\r\n"));
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form_renamed.pbf"))));
  const Snapshot before = FilesBelow(dir.folder());

  const CliResult dry = RunCliBinary(generate + kBinds + QStringList{QStringLiteral("--dry-run")});
  // Exit code 3 means the dry run found changes to show.
  EXPECT_EQ(dry.exitCode, 3) << dry.out.toStdString() << dry.err.toStdString();
  EXPECT_EQ(FilesBelow(dir.folder()), before);  // no file, no backup, no lock
  // The diff follows the log. The search starts at the newline before the first a/ header so that
  // a "--- a/" inside the log text cannot match.
  const qsizetype diffStart = dry.out.indexOf("\n--- a/");
  ASSERT_GE(diffStart, 0) << dry.out.toStdString();
  EXPECT_TRUE(dry.out.left(diffStart).endsWith("\nReady.\n")) << dry.out.toStdString();
  // Skips that newline so the diff starts at its first header.
  const QByteArray diff = dry.out.mid(diffStart + 1);
  for (const char* name : {"Main.pb", "EventGadget.pb", "tools.pbi", "project.pbm"})
    EXPECT_TRUE(diff.contains("+++ b/" + QByteArray(name) + '\n')) << name;

  // The diff on a copy gives what the real run writes.
  TempProject copy;
  // The copy starts from the same files as the real folder did before the run.
  for (auto it = before.cbegin(); it != before.cend(); ++it) copy.write(it.key(), it.value());
  ASSERT_TRUE(ApplyPatch(copy.folder(), diff));
  const CliResult real = RunCliBinary(generate + kBinds);
  ASSERT_EQ(real.exitCode, 0) << real.out.toStdString();
  const Snapshot written = WithoutBackup(FilesBelow(dir.folder())), patched = WithoutBackup(FilesBelow(copy.folder()));
  // Both trees must hold the same file names, not just matching contents.
  EXPECT_EQ(written.keys(), patched.keys());
  for (auto it = written.cbegin(); it != written.cend(); ++it)
    EXPECT_TRUE(SameBytes(it.value(), patched.value(it.key()))) << it.key().toStdString();

  // Now up to date again.
  EXPECT_EQ(RunCliBinary(generate + QStringList{QStringLiteral("--dry-run")}).exitCode, 0);
}

TEST(CliDryRun, ARunThatWouldCancelExitsOne) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
  dir.write(QStringLiteral("project.pbm"),
            ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
  ASSERT_EQ(RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("project.pbm"))}).exitCode, 0);
  dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form_renamed.pbf"))));
  const Snapshot before = FilesBelow(dir.folder());
  // The renames are not bound: the run stops in Step 2.
  const CliResult r = RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("project.pbm")), QStringLiteral("--dry-run")});
  // A cancelled run exits 1, prints Cancel, shows no diff and changes no file.
  EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("Cancel.\n"));
  EXPECT_FALSE(r.out.contains("\n--- "));
  EXPECT_EQ(FilesBelow(dir.folder()), before);
}

}  // namespace
