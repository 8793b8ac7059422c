// The command line front end: the real hookwright-cli binary for exit codes
// and output streams, RunCli directly where a file system has to fail.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "cli/cli.h"
#include "cli/guidance.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::Lines;
using hwtest::RunCliBinary;
using hwtest::TempProject;

// A minimal common file with one window and one button; the project a run produces from it records
// the constant Window_0_Button_0.
const QByteArray kForm = Lines({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                                QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"T\")"),
                                QStringLiteral("  ButtonGadget(#Button_0, 5, 5, 90, 25, \"OK\")"),
                                QStringLiteral("EndProcedure")});

// Each section header that follows [SWITCH] in a fresh project file, each one followed by an empty
// line, meaning the section holds no names yet; the expected output of 'new' ends with these
// lines.
QStringList EmptyNameSections() {
  QStringList t;
  for (const char* h : {"[WINDOW]", "[MENU]", "[MENUITEM]", "[STATUSBAR]", "[TOOLBAR]", "[GADGET]", "[FINGERPRINT]"})
    t << QString::fromLatin1(h) << QString();
  return t;
}

// Both spellings print the same two lines on standard output alone and exit 0; help also goes to
// standard output and names both command forms.
TEST(CliInfo, VersionAndHelp) {
  for (const char* opt : {"--version", "-v"}) {
    const CliResult r = RunCliBinary({QString::fromLatin1(opt)});
    EXPECT_EQ(r.exitCode, 0) << opt;
    EXPECT_EQ(r.out, QByteArray("Hookwright v1.08\nRev. 425181\n")) << opt;
    EXPECT_EQ(r.err, QByteArray()) << opt;
  }
  const CliResult help = RunCliBinary({QStringLiteral("--help")});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("generate PROJECT.pbm")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("new PROJECT.pbm FILE..."));
  EXPECT_EQ(help.err, QByteArray());
}

// A usage error is two lines on standard error: what is wrong, naming the
// wrong part, and where the full usage is.
TEST(CliUsage, BadCommandLinesNameTheWrongPartAndPointToHelp) {
  // A real project and form exist, so every refusal below comes from the words of the command line
  // and not from a missing file.
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  dir.write(QStringLiteral("p.pbm"), "[FILES]\n" + dir.path(QStringLiteral("Form.pbf")).toUtf8() + "\n\n");
  QDir().mkdir(dir.path(QStringLiteral("folder.pbm")));
  const QString form = dir.path(QStringLiteral("Form.pbf"));
  const QString fresh = dir.path(QStringLiteral("fresh.pbm"));
  const QString project = dir.path(QStringLiteral("p.pbm"));
  const QString set = QStringLiteral("--set");
  // The hint that follows an unknown switch name; the lower-case case below shows that switch
  // names must match this spelling exactly.
  const QString kSwitches =
      QStringLiteral("use Parend, PB_Ignore, Multilang, Image_Include, Image_Null, Utf8 or MacMenuEvents");
  // The cases show that an option is checked wherever it stands, before the command or after the
  // project, and that a switch value must be exactly "0" or "1": "yes", "2" and an empty value are
  // refused alike.
  const struct {
    const char* what;
    QStringList args;
    QString says;  // the first line, after "hookwright-cli: "
  } cases[] = {
      {"no arguments", {}, QStringLiteral("no command given")},
      {"unknown command", {QStringLiteral("frobnicate")}, QStringLiteral("unknown command \"frobnicate\"")},
      {"unknown option", {QStringLiteral("--bogus"), QStringLiteral("generate"), project},
       QStringLiteral("unknown option \"--bogus\"")},
      {"unknown short option", {QStringLiteral("generate"), project, QStringLiteral("-x")},
       QStringLiteral("unknown option \"-x\"")},
      {"option without its value", {QStringLiteral("new"), fresh, form, set},
       QStringLiteral("missing value after '--set'")},
      {"generate without project", {QStringLiteral("generate")},
       QStringLiteral("'generate' takes exactly one project file")},
      {"generate with two projects", {QStringLiteral("generate"), project, fresh},
       QStringLiteral("'generate' takes exactly one project file")},
      {"generate with --force", {QStringLiteral("generate"), project, QStringLiteral("--force")},
       QStringLiteral("--set and --force belong to 'new'")},
      {"new without anything", {QStringLiteral("new")}, QStringLiteral("'new' needs a project file and common files")},
      {"new without common files", {QStringLiteral("new"), fresh},
       QStringLiteral("'new' needs at least one common file after the project file")},
      {"new with unknown switch", {QStringLiteral("new"), fresh, form, set, QStringLiteral("Multilanguage=1")},
       QStringLiteral("unknown switch \"Multilanguage\": ") + kSwitches},
      {"new with lower-case switch", {QStringLiteral("new"), fresh, form, set, QStringLiteral("utf8=1")},
       QStringLiteral("unknown switch \"utf8\": ") + kSwitches},
      {"new with switch without value", {QStringLiteral("new"), fresh, form, set, QStringLiteral("Utf8")},
       QStringLiteral("--set \"Utf8\" is not KEY=VALUE")},
      {"new with empty key", {QStringLiteral("new"), fresh, form, set, QStringLiteral("=1")},
       QStringLiteral("--set \"=1\" is not KEY=VALUE")},
      {"new with non-numeric value", {QStringLiteral("new"), fresh, form, set, QStringLiteral("Utf8=yes")},
       QStringLiteral("value \"yes\" of switch Utf8: use 0 or 1")},
      {"new with a value above 1", {QStringLiteral("new"), fresh, form, set, QStringLiteral("Multilang=2")},
       QStringLiteral("value \"2\" of switch Multilang: use 0 or 1")},
      {"new with an empty value", {QStringLiteral("new"), fresh, form, set, QStringLiteral("Parend=")},
       QStringLiteral("value \"\" of switch Parend: use 0 or 1")},
      {"new with --bind", {QStringLiteral("new"), fresh, form, QStringLiteral("--bind"), QStringLiteral("gadget:A=B")},
       QStringLiteral("--bind, --allow-unbound and --accept-suggestions belong to 'generate'")},
  };
  // Every case exits with 2, prints nothing on standard output and writes exactly two lines on
  // standard error, the second always the pointer to --help.
  for (const auto& c : cases) {
    const CliResult r = RunCliBinary(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.what;
    EXPECT_EQ(r.out, QByteArray()) << c.what;
    EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("hookwright-cli: ") + c.says +
                                            QStringLiteral("\nRun 'hookwright-cli --help' for the usage.\n"))
        << c.what;
  }
  // Checked after all cases have run, so any one refused 'new' that wrote fresh.pbm, or any
  // refused 'generate' that produced Main.pb, fails here.
  EXPECT_FALSE(QFileInfo::exists(fresh)) << "a refused 'new' wrote its project file";
  EXPECT_FALSE(dir.exists(QStringLiteral("Main.pb"))) << "a refused 'generate' ran";
}

// Errors that are not about the command line's words keep their own text.
TEST(CliUsage, UnreadableProjectsExitWithTwo) {
  // These failures share the exit code of usage errors, but their text is their own, so only the
  // common prefix is checked.
  TempProject dir;
  QDir().mkdir(dir.path(QStringLiteral("folder.pbm")));
  const QString form = dir.path(QStringLiteral("Form.pbf"));
  dir.write(QStringLiteral("Form.pbf"), kForm);
  const struct {
    const char* what;
    QStringList args;
  } cases[] = {
      {"generate a missing project", {QStringLiteral("generate"), dir.path(QStringLiteral("none.pbm"))}},
      {"generate a folder", {QStringLiteral("generate"), dir.path(QStringLiteral("folder.pbm"))}},
      {"new over a folder", {QStringLiteral("new"), dir.path(QStringLiteral("folder.pbm")), form, QStringLiteral("--force")}},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCliBinary(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.what;
    EXPECT_EQ(r.out, QByteArray()) << c.what;
    EXPECT_TRUE(r.err.startsWith("hookwright-cli: ")) << c.what << ": " << r.err.toStdString();
  }
}

// Every switch is set to 0 and then Utf8 again to 1. The later --set wins, and Utf8=1 is written
// in its usual place rather than appended. The relative paths are resolved against the working
// directory passed as dir.folder().
TEST(CliUsage, EverySwitchTakesZeroAndOne) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  QStringList args = {QStringLiteral("new"), QStringLiteral("p.pbm"), QStringLiteral("Form.pbf")};
  for (const char* key : {"Parend", "PB_Ignore", "Multilang", "Image_Include", "Image_Null", "Utf8", "MacMenuEvents"})
    args << QStringLiteral("--set") << QString::fromLatin1(key) + QStringLiteral("=0");
  args << QStringLiteral("--set") << QStringLiteral("Utf8=1");
  const CliResult r = RunCliBinary(args, dir.folder());
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(dir.read(QStringLiteral("p.pbm"))
                  .contains("[SWITCH]\nParend=0\nPB_Ignore=0\nMultilang=0\nImage_Include=0\nImage_Null=0\nUtf8=1\n"
                            "MacMenuEvents=0\n\n"));
}

// Files in the project folder or below it are named relative to it (the
// folder can move); a file elsewhere keeps its absolute path.
TEST(CliNew, WritesPortablePathsAndTheSwitches) {
  // Two temporary folders: the project folder and one outside it for an absolute path.
  // canonicalPath resolves links in the temporary path, so the expected text matches the path the
  // program prints.
  TempProject dir;
  TempProject elsewhere;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  elsewhere.write(QStringLiteral("Shared.pbf"), kForm);
  const QString canonical = QDir(dir.folder()).canonicalPath();
  const QString shared = QDir(elsewhere.folder()).canonicalPath() + QStringLiteral("/Shared.pbf");
  // The files are an existing relative file, a relative file that does not exist yet, and an
  // absolute file outside the project folder; only Utf8 and Multilang are set.
  const CliResult r = RunCliBinary({QStringLiteral("new"), QStringLiteral("demo.pbm"), QStringLiteral("Form.pbf"),
                                    QStringLiteral("sub/Later.pb"), shared, QStringLiteral("--set"), QStringLiteral("Utf8=0"),
                                    QStringLiteral("--set"), QStringLiteral("Multilang=1")},
                                   dir.folder());
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  // Shown the system's way (the project file keeps "/").
  EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("Wrote ") + hw::NativePath(canonical + QStringLiteral("/demo.pbm")) +
                                          QStringLiteral(" with 3 files:\n  Form.pbf\n  ") +
                                          hw::NativePath(QStringLiteral("sub/Later.pb")) + QStringLiteral("\n  ") +
                                          hw::NativePath(shared) + QLatin1Char('\n'));
  // A missing common file is only warned about on standard error; it is still written to the
  // project and counted among the 3 files.
  EXPECT_EQ(r.err, QByteArray("hookwright-cli: warning: sub/Later.pb does not exist (yet)\n"));
  // The switches not given show the defaults of 'new': Parend=1, PB_Ignore=1, Image_Include=0,
  // Image_Null=0 and MacMenuEvents=1. The outside file keeps its absolute path.
  const QByteArray expected =
      Lines(QStringList{QStringLiteral("[FILES]"), QStringLiteral("Form.pbf"), QStringLiteral("sub/Later.pb"), shared,
                        QString(), QStringLiteral("[SWITCH]"),
                        QStringLiteral("Parend=1"), QStringLiteral("PB_Ignore=1"), QStringLiteral("Multilang=1"),
                        QStringLiteral("Image_Include=0"), QStringLiteral("Image_Null=0"), QStringLiteral("Utf8=0"),
                        QStringLiteral("MacMenuEvents=1"), QString()} +
            EmptyNameSections());
  EXPECT_TRUE(hwtest::SameBytes(expected, dir.read(QStringLiteral("demo.pbm"))));
}

// The warning depends on the values after every --set is applied: the last case sets both to 1 and
// then Image_Null back to 0, and gets no warning. --force lets each case replace the p.pbm of the
// case before it.
TEST(CliNew, WarnsWhenBothImageSwitchesAreOn) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  const QStringList base = {QStringLiteral("new"), QStringLiteral("p.pbm"), QStringLiteral("Form.pbf"), QStringLiteral("--force")};
  const QString set = QStringLiteral("--set");
  const struct {
    const char* what;
    QStringList sets;
    bool warns;
  } cases[] = {
      {"both on", {set, QStringLiteral("Image_Include=1"), set, QStringLiteral("Image_Null=1")}, true},
      {"only Image_Include", {set, QStringLiteral("Image_Include=1")}, false},
      {"only Image_Null", {set, QStringLiteral("Image_Null=1")}, false},
      {"on, then off again", {set, QStringLiteral("Image_Include=1"), set, QStringLiteral("Image_Null=1"), set,
                              QStringLiteral("Image_Null=0")}, false},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCliBinary(base + c.sets, dir.folder());
    EXPECT_EQ(r.exitCode, 0) << c.what;
    EXPECT_TRUE(r.out.startsWith("Wrote ")) << c.what;
    EXPECT_EQ(r.err.contains("warning: both Image_Include and Image_Null are 1"), c.warns)
        << c.what << ": " << r.err.toStdString();
  }
}

// The project file already exists with other content.
TEST(CliNew, RefusesToOverwriteWithoutForce) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  const QByteArray mine = "[FILES]\nmine\n\n";
  dir.write(QStringLiteral("p.pbm"), mine);
  const QStringList args = {QStringLiteral("new"), dir.path(QStringLiteral("p.pbm")), dir.path(QStringLiteral("Form.pbf"))};

  const CliResult refused = RunCliBinary(args);
  // Without --force the command exits 2, the message names --force, and the file keeps its bytes.
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains("--force")) << refused.err.toStdString();
  EXPECT_EQ(dir.read(QStringLiteral("p.pbm")), mine);

  const CliResult forced = RunCliBinary(args + QStringList{QStringLiteral("--force")});
  EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
  // With --force the file is replaced, and Form.pbf, though given as an absolute path, is written
  // relative because it lies in the project folder.
  EXPECT_TRUE(dir.read(QStringLiteral("p.pbm")).startsWith("[FILES]\nForm.pbf\n\n"));
}

// RunCli is called in process with a file system whose write and create fail for every path, and
// both output streams are collected in strings.
TEST(CliNew, ReportsAProjectFileThatCannotBeWritten) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  hwtest::FaultyFileSystem fs;
  fs.failWrite = [](const QString&) { return true; };
  fs.failCreate = fs.failWrite;
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = hw::RunCli({QStringLiteral("hookwright-cli"), QStringLiteral("new"), dir.path(QStringLiteral("p.pbm")),
                               dir.path(QStringLiteral("Form.pbf"))},
                              o, e, fs);
  // A project file that cannot be written ends with the usage exit code, an empty standard output
  // and no file left behind.
  EXPECT_EQ(code, hw::ExitUsage);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(err.startsWith(QLatin1String("hookwright-cli: "))) << err.toStdString();
  EXPECT_FALSE(dir.exists(QStringLiteral("p.pbm")));
}

// A project path that is not a readable file says what it is; a named pipe
// (where there are such) is never opened, so the command cannot hang on it.
TEST(CliGenerate, ProjectPathThatIsNoFileSaysWhatItIs) {
  // Each case expects the exact reason after the path. A missing file and a folder work
  // everywhere; a named pipe is added only on Unix.
  TempProject dir;
  QDir().mkdir(dir.path(QStringLiteral("folder.pbm")));
  struct Case {
    const char* name;
    const char* reason;
  };
  std::vector<Case> cases = {{"none.pbm", "No such file or directory"}, {"folder.pbm", "Is a directory"}};
#ifdef Q_OS_UNIX
  // The ASSERT stops the test if the pipe cannot be made, since the pipe case would then test a
  // missing file instead. Opening a FIFO for reading blocks until a writer appears, so the program
  // must classify the path without opening it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path(QStringLiteral("pipe.pbm"))).constData(), 0600), 0);
  cases.push_back({"pipe.pbm", "Is a named pipe"});
#endif
  for (const Case& c : cases) {
    const QString path = dir.path(QString::fromLatin1(c.name));
    const CliResult r = RunCliBinary({QStringLiteral("generate"), path});
    EXPECT_EQ(r.exitCode, 2) << c.name;
    EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("hookwright-cli: cannot read project file ") + path +
                                            QStringLiteral(": ") + QString::fromLatin1(c.reason) + QLatin1Char('\n'))
        << c.name;
  }
}

// The golden input names its folder as @DIR@; it is replaced by the temporary folder without its
// final separator, which is what chopped(1) removes.
TEST(CliGenerate, PrintsExactlyTheRunLogAndExitsZero) {
  // The minimal golden project: its expected log is the expected output.
  const QString golden = hwtest::TestDataDir() + QStringLiteral("/golden/minimal");
  TempProject dir;
  const QByteArray dirText = dir.folder().chopped(1).toUtf8();
  for (const QString& name : {QStringLiteral("Form.pbf"), QStringLiteral("project.pbm")})
    dir.write(name, hwtest::ReadBytes(golden + QStringLiteral("/input/") + name).replace("@DIR@", dirText));
  QByteArray expected = hwtest::ReadBytes(golden + QStringLiteral("/expected/log.txt")).replace("@DIR@", dirText);
  // Stops the test if the expected log is empty, since the output comparison below would then say
  // nothing about the log.
  ASSERT_FALSE(expected.isEmpty());

  const CliResult r = RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("project.pbm"))});
  EXPECT_EQ(r.exitCode, 0);
  // ShownPaths turns the paths in the expected log into the form the program prints, and standard
  // output must then match the run log byte for byte.
  EXPECT_TRUE(hwtest::SameBytes(hwtest::ShownPaths(expected, QString::fromUtf8(dirText)), r.out));
  EXPECT_EQ(r.err, QByteArray());
  EXPECT_TRUE(dir.exists(QStringLiteral("EventMain.pb")));
}

// A project made by 'new' with relative names must generate from the same working directory; the
// run also writes the constants it found back into p.pbm.
TEST(CliGenerate, RelativeProjectPathWorksFromItsFolder) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  ASSERT_EQ(
      RunCliBinary({QStringLiteral("new"), QStringLiteral("p.pbm"), QStringLiteral("Form.pbf")}, dir.folder()).exitCode,
      0);
  const CliResult r = RunCliBinary({QStringLiteral("generate"), QStringLiteral("p.pbm")}, dir.folder());
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.endsWith("\nReady.\n\n"));
  EXPECT_TRUE(dir.exists(QStringLiteral("Main.pb")));
  // The run saved the constants it found.
  EXPECT_TRUE(dir.read(QStringLiteral("p.pbm")).contains("\n[GADGET]\nWindow_0_Button_0\n\n"));
}

// A file without a [FILES] section is no project: generate says so and
// shows the command that makes one, instead of running over nothing.
TEST(CliGenerate, AFileThatIsNoProjectIsExplained) {
  // The inputs are a form, a source, a text file that has [SWITCH] but no [FILES], an empty .pbm
  // and a name with a blank.
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  dir.write(QStringLiteral("Tools.pb"), "Procedure Helper()\nEndProcedure\n");
  dir.write(QStringLiteral("notes.txt"), "[SWITCH]\nUtf8=1\n\n");
  dir.write(QStringLiteral("empty.pbm"), "");
  dir.write(QStringLiteral("my form.pbf"), kForm);
  // For a .pbf or .pb file, the suggested project takes the file's base name and lists the file
  // itself. For any other file, FORM.pbf... stands in for the forms. An existing .pbm gets
  // --force, since 'new' refuses to overwrite without it, and names with blanks pass through
  // ShellWord.
  const struct {
    const char* what;
    QString file;
    QString command;  // the 'new' command shown
    QString project;  // what to generate then
  } cases[] = {
      {"a form", QStringLiteral("Form.pbf"), QStringLiteral("hookwright-cli new Form.pbm Form.pbf"),
       QStringLiteral("Form.pbm")},
      {"a source", QStringLiteral("Tools.pb"), QStringLiteral("hookwright-cli new Tools.pbm Tools.pb"),
       QStringLiteral("Tools.pbm")},
      {"another file", QStringLiteral("notes.txt"), QStringLiteral("hookwright-cli new notes.pbm FORM.pbf..."),
       QStringLiteral("notes.pbm")},
      {"an empty project file", QStringLiteral("empty.pbm"),
       QStringLiteral("hookwright-cli new empty.pbm FORM.pbf... --force"), QStringLiteral("empty.pbm")},
      {"a name with a blank", QStringLiteral("my form.pbf"),
       QStringLiteral("hookwright-cli new ") + hw::ShellWord(QStringLiteral("my form.pbm")) + QLatin1Char(' ') +
           hw::ShellWord(QStringLiteral("my form.pbf")),
       hw::ShellWord(QStringLiteral("my form.pbm"))},
  };
  const QStringList before = dir.files();
  for (const auto& c : cases) {
    const CliResult r = RunCliBinary({QStringLiteral("generate"), c.file}, dir.folder());
    EXPECT_EQ(r.exitCode, 2) << c.what;
    EXPECT_EQ(r.out, QByteArray()) << c.what;
    const QStringList lines = QString::fromUtf8(r.err).split(QLatin1Char('\n'));
    // Splitting on newline gives four parts: three message lines and the empty string after the
    // final newline. Only the end of the second line is fixed.
    ASSERT_EQ(lines.size(), 4) << c.what << ": " << r.err.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("hookwright-cli: ") + c.file +
                            QStringLiteral(" is not a project file (it has no [FILES] section)"))
        << c.what;
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(", run: ") + c.command)) << c.what << ": " << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("then: hookwright-cli generate ") + c.project) << c.what;
  }
  // None of the refused runs may create, remove or rename a file in the folder.
  EXPECT_EQ(dir.files(), before) << "nothing may be written";

  // The command shown works.
  const CliResult made = RunCliBinary({QStringLiteral("new"), QStringLiteral("Form.pbm"), QStringLiteral("Form.pbf")},
                                      dir.folder());
  // Running the suggested 'new' command and then the suggested 'generate' must both succeed.
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  EXPECT_EQ(RunCliBinary({QStringLiteral("generate"), QStringLiteral("Form.pbm")}, dir.folder()).exitCode, 0);
}

// The commands the messages show can be pasted into a POSIX shell (the
// Windows tests have cmd.exe's words).
#ifdef Q_OS_UNIX
TEST(CliGuidance, ShellWordsQuoteOnlyWhatNeedsIt) {
  // Plain file names and paths stay bare. Anything else is wrapped in single quotes, an embedded
  // single quote becomes '\'', the empty string becomes '', and a name with non-ASCII bytes is
  // quoted as well.
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"Form.pbf", "Form.pbf"},
      {"/home/me/demo-2/Form_1.pbf", "/home/me/demo-2/Form_1.pbf"},
      {"my form.pbf", "'my form.pbf'"},
      {"it's.pbf", "'it'\\''s.pbf'"},
      {"$HOME/x.pbf", "'$HOME/x.pbf'"},
      {"a*b", "'a*b'"},
      {"", "''"},
      {"Fenster\xC3\xA4.pbf", "'Fenster\xC3\xA4.pbf'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hw::ShellWord(QString::fromUtf8(c.text)), QString::fromUtf8(c.word)) << c.text;
}
#endif

// An OpenWindow with #PB_Any stops the run. The exit code is 1, unlike the 2 of usage errors, the
// log on standard output ends with the error and "Cancel.", and the project file is not rewritten.
TEST(CliGenerate, CancelledRunExitsOne) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"),
            Lines({QStringLiteral("Procedure OpenWindow_0()"), QStringLiteral("  OpenWindow(#PB_Any, 0, 0, 9, 9, \"T\")"),
                   QStringLiteral("EndProcedure")}));
  const QByteArray project = "[FILES]\n" + dir.path(QStringLiteral("Form.pbf")).toUtf8() + "\n\n";
  dir.write(QStringLiteral("p.pbm"), project);
  const CliResult r = RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("p.pbm"))});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.endsWith(" -> Error: Find OpenWindow with '#PB_Any', Not supported. Stop!\nCancel.\n\n"))
      << r.out.toStdString();
  EXPECT_EQ(dir.read(QStringLiteral("p.pbm")), project);

  // A project without common files is cancelled too.
  dir.write(QStringLiteral("empty.pbm"), "[FILES]\n\n[SWITCH]\nUtf8=1\n\n");
  // An empty [FILES] section is a project, unlike a file with no section at all, so the run
  // starts, finds nothing to generate and cancels with exit code 1.
  const CliResult none = RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("empty.pbm"))});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.out.endsWith("- Load Files...\nNone Files to Generate.\nCancel.\n\n")) << none.out.toStdString();
}

// The project names Window_0_Old, which the form no longer creates. The run stops at the constants
// check with exit code 1 and names the constant on standard error. It writes nothing: the project
// file is unchanged and there is no Main.pb and no Backup folder.
TEST(CliGenerate, ConstantsThatNeedBindingCancelTheRun) {
  TempProject dir;
  dir.write(QStringLiteral("Form.pbf"), kForm);
  // The previous run had a gadget that the form no longer creates.
  const QByteArray project = "[FILES]\n" + dir.path(QStringLiteral("Form.pbf")).toUtf8() +
                             "\n\n[WINDOW]\nWindow_0\n\n[GADGET]\nWindow_0_Button_0\nWindow_0_Old\n\n";
  dir.write(QStringLiteral("p.pbm"), project);
  const CliResult r = RunCliBinary({QStringLiteral("generate"), dir.path(QStringLiteral("p.pbm"))});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.endsWith("\nGenerate Code Step 2 ...\n- Check Constants...\nCancel.\n\n")) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains("Window_0_Old")) << r.err.toStdString();
  EXPECT_EQ(dir.read(QStringLiteral("p.pbm")), project);
  EXPECT_FALSE(dir.exists(QStringLiteral("Main.pb")));
  EXPECT_FALSE(dir.exists(QStringLiteral("Backup")));
}

}  // namespace
