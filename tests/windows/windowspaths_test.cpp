// Paths the Windows way: drive letters and "\" in the project file, on the
// command line and in include lines; names in another letter case than the
// files have; CRLF files; the words of the commands the command line shows.
// Built only for Windows.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "cli/bindreport.h"
#include "core/projectpaths.h"
#include "renamescene.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::ReadBytes;
using hwtest::RenameScene;
using hwtest::RunCliBinary;
using hwtest::SameBytes;
using hwtest::TempProject;

// "C:\Users\...\Form.pbf", as Windows users write a path.
QString Win(const QString& path) { return QDir::toNativeSeparators(path); }
QByteArray WinBytes(const QString& path) { return Win(path).toUtf8(); }

const char* const kGenerated[] = {"Main.pb", "CommonFile.pb", "EventMain.pb", "EventMenu.pb", "EventGadget.pb",
                                  "EventWindow.pb"};

// The two forms of the golden case two_windows: WinMain.pbf in the folder,
// WinAbout.pbf in forms/.
void WriteTwoForms(const TempProject& p) {
  const QString input = hwtest::TestDataDir() + QStringLiteral("/golden/two_windows/input/");
  p.write(QStringLiteral("WinMain.pbf"), ReadBytes(input + QStringLiteral("WinMain.pbf")));
  p.write(QStringLiteral("forms/WinAbout.pbf"), ReadBytes(input + QStringLiteral("WinAbout.pbf")));
}

// ---------------------------------------------------------------------------
// Drive letters and "\"

TEST(WindowsPaths, BackslashPathsGenerateWhatSlashPathsGenerate) {
  TempProject slash, back;
  ASSERT_EQ(back.folder().mid(1, 2), QStringLiteral(":/")) << "a folder on a drive";
  WriteTwoForms(slash);
  WriteTwoForms(back);
  slash.write(QStringLiteral("Demo.pbm"), "[FILES]\n" + slash.path(QStringLiteral("WinMain.pbf")).toUtf8() +
                                              "\nforms/WinAbout.pbf\n\n");
  // An absolute entry with its drive letter and a relative one, both with "\".
  const QByteArray files = "[FILES]\n" + WinBytes(back.path(QStringLiteral("WinMain.pbf"))) + "\nforms\\WinAbout.pbf\n\n";
  back.write(QStringLiteral("Demo.pbm"), files);

  const CliResult a = RunCliBinary({QStringLiteral("generate"), slash.path(QStringLiteral("Demo.pbm"))});
  const CliResult b = RunCliBinary({QStringLiteral("generate"), Win(back.path(QStringLiteral("Demo.pbm")))});
  ASSERT_EQ(a.exitCode, 0) << a.out.toStdString() << a.err.toStdString();
  ASSERT_EQ(b.exitCode, 0) << b.out.toStdString() << b.err.toStdString();
  for (const char* name : kGenerated)
    EXPECT_TRUE(SameBytes(slash.read(QString::fromLatin1(name)), back.read(QString::fromLatin1(name)))) << name;
  // The entries stay as they were written.
  EXPECT_TRUE(back.read(QStringLiteral("Demo.pbm")).startsWith(files)) << back.read(QStringLiteral("Demo.pbm")).toStdString();

  // The log names the files the Windows way, whichever way the project
  // named them, and ends its lines with LF alone.
  for (const char* name : kGenerated)
    EXPECT_TRUE(b.out.contains(" -> Write File " + WinBytes(back.path(QString::fromLatin1(name))) + '\n')) << name;
  EXPECT_FALSE(b.out.contains('\r'));
  QByteArray sameLog = a.out;
  EXPECT_EQ(sameLog.replace(WinBytes(slash.folder()), WinBytes(back.folder())), b.out);
}

TEST(WindowsPaths, NewStoresRelativeEntriesWithSlashesAndShowsThemWithBackslashes) {
  TempProject dir;
  WriteTwoForms(dir);
  // Relative names from the working folder, an absolute one in other letters.
  const CliResult r = RunCliBinary({QStringLiteral("new"), QStringLiteral("Demo.pbm"), QStringLiteral("forms\\WinAbout.pbf"),
                                    Win(dir.path(QStringLiteral("WinMain.pbf"))).toUpper()},
                                   dir.folder());
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(dir.read(QStringLiteral("Demo.pbm")).startsWith("[FILES]\nforms/WinAbout.pbf\nWINMAIN.PBF\n\n"))
      << dir.read(QStringLiteral("Demo.pbm")).toStdString();
  EXPECT_EQ(r.out, "Wrote " + WinBytes(dir.path(QStringLiteral("Demo.pbm"))) + " with 2 files:\n  forms\\WinAbout.pbf\n  WINMAIN.PBF\n");
  const CliResult generated = RunCliBinary({QStringLiteral("generate"), QStringLiteral("Demo.pbm")}, dir.folder());
  EXPECT_EQ(generated.exitCode, 0) << generated.out.toStdString();
}

QStringList WithoutBackup(QStringList names) {
  names.removeIf([](const QString& n) { return n.startsWith(QLatin1String("Backup/")); });
  return names;
}

// ---------------------------------------------------------------------------
// Letter case: Windows finds a file under any case of its name

TEST(WindowsPaths, ProjectEntriesInOtherLettersFindTheirFiles) {
  TempProject exact, other;
  WriteTwoForms(exact);
  WriteTwoForms(other);
  exact.write(QStringLiteral("Demo.pbm"), "[FILES]\nWinMain.pbf\nforms/WinAbout.pbf\n\n");
  other.write(QStringLiteral("Demo.pbm"), "[FILES]\nwinmain.PBF\nFORMS\\winabout.pbf\n\n");
  for (const TempProject* p : {&exact, &other}) {
    const CliResult r = RunCliBinary({QStringLiteral("generate"), p->path(QStringLiteral("Demo.pbm"))});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
  }
  for (const char* name : kGenerated)
    EXPECT_TRUE(SameBytes(exact.read(QString::fromLatin1(name)), other.read(QString::fromLatin1(name)))) << name;
  // The forms keep their names, in the folder and in the backup.
  const QStringList names = FilesBelow(other.folder()).keys();
  for (const char* name : {"WinMain.pbf", "forms/WinAbout.pbf", "Backup/WinMain.pbf"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name << "\n" << names.join(QLatin1Char(' ')).toStdString();
}

struct IncludeCase {
  const char* what;
  QString includeLines;  // in Main.pb; "@" stands for the project folder the Windows way
  QString file;          // the file the developer has
  QString shown;         // how the log names it, relative to the folder
};

void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.what; }

class WindowsIncludes : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(WindowsIncludes, BoundRenamesReachTheFile) {
  const IncludeCase& c = GetParam();
  RenameScene s;
  ASSERT_TRUE(s.firstRun());
  s.dir.write(c.file, RenameScene::Tools());
  QString lines = c.includeLines;
  ASSERT_TRUE(s.developerWorks(lines.replace(QLatin1Char('@'), Win(s.dir.folder())).toUtf8()));
  const QStringList before = WithoutBackup(FilesBelow(s.dir.folder()).keys());

  CapturingHost host;
  ASSERT_EQ(s.renameRun(host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(SameBytes(RenameScene::RenamedTools(), s.dir.read(c.file)));
  const QString update = QStringLiteral(" -> Update Includefile ") + Win(s.dir.folder() + c.shown) +
                         QStringLiteral(" / Count Change: 7");
  EXPECT_TRUE(host.lines.contains(update)) << update.toStdString() << "\n" << host.logText().toStdString();
  // Written where it was, under its own name: no file appears.
  EXPECT_EQ(WithoutBackup(FilesBelow(s.dir.folder()).keys()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowsIncludes,
    ::testing::Values(
        IncludeCase{"RelativeWithBackslash", "XIncludeFile \"lib\\tools.pbi\"\n", "lib/tools.pbi", "lib/tools.pbi"},
        IncludeCase{"IncludePathWithBackslash", "IncludePath \"lib\\\"\nIncludeFile \"tools.pbi\"\n", "lib/tools.pbi",
                    "lib/tools.pbi"},
        IncludeCase{"DriveLetterPath", "XIncludeFile \"@lib\\tools.pbi\"\n", "lib/tools.pbi", "lib/tools.pbi"},
        IncludeCase{"DriveLetterIncludePath", "IncludePath \"@code\\\"\nXIncludeFile \"lib\\tools.pbi\"\n",
                    "code/lib/tools.pbi", "code/lib/tools.pbi"},
        IncludeCase{"OtherLetters", "XIncludeFile \"LIB\\Tools.PBI\"\n", "lib/tools.pbi", "LIB/Tools.PBI"}),
    [](const auto& row) { return std::string(row.param.what); });

// ---------------------------------------------------------------------------
// CRLF: what Hookwright reads keeps its line ends; what it writes has the
// line ends it has on every system.

TEST(WindowsLineEnds, CrlfFilesKeepTheirLineEnds) {
  // The same project twice, once with the developer's files in CRLF.
  RenameScene lf, crlf;
  for (RenameScene* s : {&lf, &crlf}) {
    ASSERT_TRUE(s->firstRun());
    s->dir.write(QStringLiteral("lib/tools.pbi"), RenameScene::Tools());
    ASSERT_TRUE(s->developerWorks("XIncludeFile \"lib\\tools.pbi\"\n"));
  }
  for (const char* name : {"lib/tools.pbi", "Form.pbf", "EventGadget.pb", "Main.pb"})
    crlf.dir.write(QString::fromLatin1(name), crlf.dir.read(QString::fromLatin1(name)).replace("\n", "\r\n"));
  const QByteArray form = crlf.dir.read(QStringLiteral("Form.pbf"));

  for (const RenameScene* s : {&lf, &crlf}) {
    const CliResult r = RunCliBinary(QStringList{QStringLiteral("generate"), Win(s->pbm())} + RenameScene::BindOptions());
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  }
  // The include file is edited line by line, each keeping its end; the
  // form is only read.
  EXPECT_TRUE(SameBytes(RenameScene::RenamedTools().replace("\n", "\r\n"), crlf.dir.read(QStringLiteral("lib/tools.pbi"))));
  EXPECT_TRUE(SameBytes(form, crlf.dir.read(QStringLiteral("Form.pbf"))));
  // What the run writes whole has the same bytes from either input: LF
  // lines, as on every system (nothing on the way to the disk adds a CR).
  for (const char* name : kGenerated) {
    const QByteArray written = crlf.dir.read(QString::fromLatin1(name));
    EXPECT_TRUE(SameBytes(lf.dir.read(QString::fromLatin1(name)), written)) << name;
    EXPECT_FALSE(written.contains('\r')) << name;
  }
}

// ---------------------------------------------------------------------------
// The commands the messages show, for cmd.exe and PowerShell

TEST(WindowsShellWords, QuotedOnlyWhereNeededAndReadBackWhole) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"C:\\Projects\\Demo\\Demo.pbm", "C:\\Projects\\Demo\\Demo.pbm"},
      {"gadget:W_A=W_B", "gadget:W_A=W_B"},
      {"C:\\My Projects\\Demo.pbm", "\"C:\\My Projects\\Demo.pbm\""},
      {"C:\\My Projects\\", "\"C:\\My Projects\\\\\""},  // the last "\" would escape the quote
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},
      {"100%", "\"100%\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(hw::ShellQuoted(QString::fromUtf8(c.text)), QString::fromUtf8(c.word)) << c.text;
}

TEST(WindowsShellWords, AFormGivenWithBackslashesGetsTheNewCommandBesideIt) {
  TempProject dir;
  WriteTwoForms(dir);
  const QString form = Win(dir.path(QStringLiteral("forms/WinAbout.pbf")));
  const QString project = Win(dir.path(QStringLiteral("forms/WinAbout.pbm")));
  const CliResult r = RunCliBinary({QStringLiteral("generate"), form});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(("run: hookwright-cli new " + hw::ShellQuoted(project) + ' ' + hw::ShellQuoted(form) + '\n').toUtf8()))
      << r.err.toStdString();
}

}  // namespace
