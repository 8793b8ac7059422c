// Forms with a fault a hand edit or a damaged file leaves in them: a missing
// comma, a mistyped OpenWindow, a gadget above its window, binary bytes,
// empty forms. Each stops the run with one clear line before anything is
// written, on a new project and on one that already has generated files and
// the developer's code (every file keeps its bytes and its modification
// time). An empty form beside a good one only gets a warning, and a plain
// source keeps the window of the form before it.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <functional>

#include "core/model.h"
#include "core/textio.h"
#include "interpreter/formcodecheck.h"
#include "programcheck.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::TempProject;

// Reads a form from the test data's forms folder as raw bytes.
QByteArray Fixture(const char* name) {
  return hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/forms/") + QLatin1String(name));
}

// Replaces the one occurrence of from.
std::function<QByteArray(QByteArray)> Replace(QByteArray from, QByteArray to) {
  // The count check makes a case fail loudly when its text no longer occurs in the fixture, or
  // occurs twice. QByteArray::replace itself would change every occurrence, or nothing.
  return [from, to](QByteArray bytes) {
    EXPECT_EQ(bytes.count(from), 1) << from.toStdString();
    return bytes.replace(from, to);
  };
}

// Gives the text's UTF-16 code units in the machine's byte order with no byte-order mark. Each
// ASCII character becomes its byte plus a zero byte, so the file holds zeros but no sign of its
// encoding.
QByteArray Utf16WithoutMark(const QByteArray& utf8) {
  const QString text = QString::fromUtf8(utf8);
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// One change to one file, applied by FormsProject::Break in list order.
struct Edit {
  const char* file;
  std::function<QByteArray(QByteArray)> change;
};

// A broken project and what its run must log: the warnings while loading and the line that stops
// the run.
struct BrokenCase {
  const char* name;
  QList<Edit> edits;
  QStringList warnings;  // logged while the files are loaded
  const char* stop;      // the line before "Cancel."
};

// The Settings form's window line and its folder label, byte for byte as the fixture holds them.
// The "gadget above its window" case swaps the two lines.
const QByteArray kSettingsOpen =
    "  OpenWindow(#Window_Settings, x, y, width, height, \"Settings\", #PB_Window_SystemMenu)\n";
const QByteArray kFolderLabel = "  TextGadget(#Text_Folder, 10, 10, 80, 25, \"Folder:\")\n";

const BrokenCase kCases[] = {
    {"missing comma",
     {{"Settings.pbf", Replace("StringGadget(#String_Folder, 100,", "StringGadget(#String_Folder 100,")}},
     {},
     " -> Error: Wrong form code in Settings.pbf line 23: two values without a comma between them: "
     "'#String_Folder 100'. Stop!"},
    {"menu item without its comma",
     {{"MainWindow.pbf", Replace("MenuItem(#MenuItem_Quit, \"Quit\")", "MenuItem(#MenuItem_Quit \"Quit\")")}},
     {},
     " -> Error: Wrong form code in MainWindow.pbf line 30: two values without a comma between them: "
     "'#MenuItem_Quit \"Quit\"'. Stop!"},
    {"mistyped OpenWindow",
     {{"Settings.pbf", Replace("  OpenWindow(#Window_Settings,", "  OpenWindw(#Window_Settings,")}},
     {" -> Warning: No window found in Settings.pbf."},
     " -> Error: Find objects before OpenWindow in Settings.pbf line 22. Stop!"},
    {"gadget above its window",
     {{"Settings.pbf", Replace(kSettingsOpen + kFolderLabel, kFolderLabel + kSettingsOpen)}},
     {},
     " -> Error: Find objects before OpenWindow in Settings.pbf line 21. Stop!"},
    {"a constant PureBasic cannot take",
     {{"Settings.pbf", Replace("CheckBoxGadget(#CheckBox_Recursive,", "CheckBoxGadget(#CheckBox-Recursive,")}},
     {},
     " -> Error: Find invalid constant name '#CheckBox-Recursive' in Settings.pbf line 25. Stop!"},
    {"NUL bytes", {{"Settings.pbf", Replace("\"Folder:\"", QByteArray("\"Fol\0der:\"", 10))}}, {},
     " -> Error: Settings.pbf is not a text file. Stop!"},
    {"UTF-16 without its mark", {{"MainWindow.pbf", Utf16WithoutMark}}, {},
     " -> Error: MainWindow.pbf is not a text file. Stop!"},
    {"empty forms",
     {{"MainWindow.pbf", [](QByteArray) { return QByteArray(); }},
      {"Settings.pbf", [](QByteArray) { return QByteArray(); }}},
     {" -> Warning: No window found in MainWindow.pbf.", " -> Warning: No window found in Settings.pbf."},
     " -> Error: Find no OpenWindow(#...) in the form code. Stop!"},
};

// A plain source of the project's own, beside the forms.
const QByteArray kExtras = "Procedure AddHelpButton()\n"
                           "  ButtonGadget(#Button_Help, 10, 95, 100, 25, \"Help\")\n"
                           "EndProcedure\n";

// Form code that is no PureBasic, in every part of a form: the window's
// body, a container's gadgets, the menu, the status bar, a second
// procedure, the lines outside the procedures the run takes, a statement over
// two lines, the first and the last line of a file. The line is the line
// on the disk.
const BrokenCase kWrongCodeCases[] = {
    {"a comma lost in the window's body",
     {{"Replace.pbf", Replace("StringGadget(#String_Find, 110, 10, 300,", "StringGadget(#String_Find, 110, 10 300,")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 48: two values without a comma between them: '10 300'. Stop!"},
    {"the closing parenthesis lost in a container",
     {{"Replace.pbf", Replace("\"Match case\")", "\"Match case\"")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 52: the parenthesis opened at 'CheckBoxGadget(' is not closed. "
     "Stop!"},
    {"a string not closed in a container",
     {{"Replace.pbf", Replace("\"Whole words only\")", "\"Whole words only)")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 53: the string '\"Whole words only)' is not closed. Stop!"},
    {"a container without its height",
     {{"Replace.pbf", Replace("ContainerGadget(#Container_Options, 10, 80, 400, 60, #PB_Container_Flat)",
                              "ContainerGadget(#Container_Options, 10, 80, 400)")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 51: ContainerGadget needs at least 5 arguments, it has 4. Stop!"},
    {"an argument missing in a container's gadget",
     {{"Replace.pbf", Replace("10, 5, 180, 25, \"Match case\"", "10, 5, 180, \"Match case\"")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 52: CheckBoxGadget needs at least 6 arguments, it has 5. Stop!"},
    {"two values in a menu item",
     {{"Replace.pbf", Replace("\"Replace all\" + Chr(9)", "\"Replace all\" Chr(9)")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 40: two values without a comma between them: "
     "'\"Replace all\" Chr'. Stop!"},
    {"a menu item without its text",
     {{"Replace.pbf", Replace("MenuItem(#MenuItem_Close, \"Close\")", "MenuItem(#MenuItem_Close)")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 42: MenuItem needs at least 2 arguments, it has 1. Stop!"},
    {"a parenthesis too many in a menu",
     {{"Replace.pbf", Replace("MenuTitle(\"Edit\")", "MenuTitle(\"Edit\"))")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 39: a ')' closes no parenthesis: 'MenuTitle(\"Edit\"))'. Stop!"},
    {"two strings in the status bar",
     {{"Replace.pbf", Replace("StatusBarText(0, 0, \"Ready\")", "StatusBarText(0, 0, \"Ready\" \"Go\")")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 45: two values without a comma between them: "
     "'\"Ready\" \"Go\"'. Stop!"},
    {"a character constant not closed",
     {{"Replace.pbf", Replace("StatusBarText(0, 0, \"Ready\")", "StatusBarText(0, 0, 'R)")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 45: the character constant ''R)' is not closed. Stop!"},
    {"two names in the resize procedure",
     {{"Replace.pbf", Replace("Protected FormWindowWidth, FormWindowHeight", "Protected FormWindowWidth FormWindowHeight")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 59: two values without a comma between them: "
     "'FormWindowWidth FormWindowHeight'. Stop!"},
    {"a font line outside the procedures",
     {{"Replace.pbf", Replace("\"Segoe UI\", 9", "\"Segoe UI\" 9")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 31: two values without a comma between them: "
     "'\"Segoe UI\" 9'. Stop!"},
    {"a font without its size",
     {{"Replace.pbf", Replace("\"Segoe UI\", 9, #PB_Font_Bold)", "\"Segoe UI\")")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 31: LoadFont needs at least 3 arguments, it has 2. Stop!"},
    {"a call over two lines",
     {{"Replace.pbf", Replace("ButtonGadget(#Button_Replace, 310, 150, 100, 25, \"Replace\")",
                              "ButtonGadget(#Button_Replace, 310, 150,\n    100, 25 \"Replace\")")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 56: two values without a comma between them: "
     "'25 \"Replace\"'. Stop!"},
    {"the procedure's first line",
     {{"Replace.pbf", Replace("height = 210)\n", "height = 210\n")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 36: the parenthesis opened at 'OpenWindow_Replace(' is not "
     "closed. Stop!"},
    {"the first line of a file",
     {{"Extras.pb", Replace("Procedure AddHelpButton()", "Procedure AddHelpButton(")}},
     {},
     " -> Error: Wrong form code in Extras.pb line 1: the parenthesis opened at 'AddHelpButton(' is not closed. Stop!"},
    {"the last line of a file",
     {{"Replace.pbf", Replace("  ProcedureReturn #True\nEndProcedure\n", "  ProcedureReturn #True\nEndProcedure)\n")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 86: a ')' closes no parenthesis: 'EndProcedure)'. Stop!"},
    {"the end cut off",
     {{"Replace.pbf", [](QByteArray bytes) { return bytes.left(bytes.indexOf("Replace\")\nEndProcedure") + 4); }}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 55: the string '\"Repl' is not closed. Stop!"},
    {"the first fault in form order",
     {{"Replace.pbf", Replace("\"Match case\")", "\"Match case\"")},
      {"Replace.pbf", Replace("\"Replace all\" + Chr(9)", "\"Replace all\" Chr(9)")},
      {"Extras.pb", Replace("Procedure AddHelpButton()", "Procedure AddHelpButton(")}},
     {},
     " -> Error: Wrong form code in Replace.pbf line 40: two values without a comma between them: "
     "'\"Replace all\" Chr'. Stop!"},
};

// The forms of kCases, in project order.
const QStringList kForms = {QStringLiteral("MainWindow.pbf"), QStringLiteral("Settings.pbf")};
const QStringList kReplaceForms = {QStringLiteral("MainWindow.pbf"), QStringLiteral("Settings.pbf"),
                                   QStringLiteral("Replace.pbf"), QStringLiteral("Extras.pb")};

// Every file below the folder: its modification time and bytes.
QMap<QString, QByteArray> Stamped(const QString& root) {
  // Keys are paths relative to root, so maps taken at two moments compare file by file. Each value
  // joins the modification time in milliseconds and the bytes, so a change in either gives a
  // different value.
  QMap<QString, QByteArray> out;
  // Hidden files and subfolders are included, so a file the run writes in either place shows up as
  // a new key.
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    out.insert(QDir(root).relativeFilePath(path),
               QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n' + hwtest::ReadBytes(path));
  }
  return out;
}

// Dates every file back, so that a file written again with the same bytes
// shows.
void BackDate(const QString& root) {
  // A fixed moment long before the test runs. After this, any file the run writes gets a newer
  // time, even when its bytes are the same.
  const QDateTime past(QDate(2020, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    // The file is opened ReadWrite because setFileTime needs an open file. ASSERT here returns
    // only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(past, QFileDevice::FileModificationTime))
        << f.fileName().toStdString();
  }
}

// A temporary folder holding the named forms. project.pbm is only the path the model is given; the
// first Ready run writes it, and ExpectProjectKeepsEveryFile then loads it from there.
struct FormsProject {
  TempProject dir;
  QStringList forms;
  // Extras.pb is written from kExtras; every other name is read from the fixture of the same name.
  explicit FormsProject(QStringList names = kForms) : forms(std::move(names)) {
    for (const QString& name : forms)
      dir.write(name, name == QLatin1String("Extras.pb") ? kExtras : Fixture(name.toLatin1().constData()));
  }
  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }
  hw::Model NewModel() const { return NewModel(forms); }
  // The model gets project.pbm as its project file and the given files, in the given order, as
  // absolute paths in the folder.
  hw::Model NewModel(const QStringList& files) const {
    QStringList paths;
    for (const QString& f : files) paths.append(dir.path(f));
    return hwtest::MakeModel(pbm(), paths);
  }
  // Edits run in list order, and each reads the file as the previous edit left it, so several
  // edits of one file add up.
  void Break(const BrokenCase& c) const {
    for (const Edit& e : c.edits) {
      const QString name = QString::fromLatin1(e.file);
      dir.write(name, e.change(dir.read(name)));
    }
  }
  // Like Replace, but for setting up a project outside a case. The ASSERT returns only from this
  // helper, so callers use ASSERT_NO_FATAL_FAILURE.
  void Change(const QString& name, const QByteArray& from, const QByteArray& to) const {
    QByteArray bytes = dir.read(name);
    ASSERT_EQ(bytes.count(from), 1) << from.toStdString();
    dir.write(name, bytes.replace(from, to));
  }
};

// Checks a stopped run. Its last three lines must be the case's stop line, "Cancel." and an empty
// line. Every listed warning must appear, and no other line may contain "Warning". Step 2 must
// never have started.
void ExpectStop(const BrokenCase& c, const CapturingHost& host) {
  const QStringList& log = host.lines;
  // Fewer than three lines would make mid() compare a shorter list, so the size is asserted first.
  ASSERT_GE(log.size(), 3) << host.logText().toStdString();
  EXPECT_EQ(log.mid(log.size() - 3), (QStringList{QString::fromUtf8(c.stop), QStringLiteral("Cancel."), QString()}))
      << host.logText().toStdString();
  for (const QString& w : c.warnings) EXPECT_TRUE(log.contains(w)) << w.toStdString();
  // Counting every line that contains "Warning" catches an extra warning the case does not list;
  // "empty forms" expects exactly two.
  EXPECT_EQ(log.filter(QStringLiteral("Warning")).size(), c.warnings.size()) << host.logText().toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("Generate Code Step 2 ...")));
}

// A project that was never run: after the stopped run, the folder must hold the same files as
// before and no Backup folder.
void ExpectNewProjectStops(const BrokenCase& c, const QStringList& forms) {
  SCOPED_TRACE(c.name);
  FormsProject p(forms);
  p.Break(c);
  // Nothing was written before the run, so any file the run writes would change this list.
  const QStringList before = p.dir.files();
  hw::Model m = p.NewModel();
  CapturingHost host;
  EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Cancelled);
  ExpectStop(c, host);
  EXPECT_EQ(p.dir.files(), before);
  EXPECT_FALSE(QFileInfo::exists(p.dir.path(QStringLiteral("Backup"))));
}

// A project that has run twice and holds the developer's own code. A broken form must then leave
// every file's bytes and modification time as they were, project.pbm included.
void ExpectProjectKeepsEveryFile(const BrokenCase& c, const QStringList& forms) {
  SCOPED_TRACE(c.name);
  FormsProject p(forms);
  hw::Model first = p.NewModel();
  CapturingHost firstHost;
  // The first run must be Ready, so that generated files such as EventGadget.pb and Main.pb exist
  // for the edits below.
  ASSERT_EQ(hwtest::Run(first, firstHost), hw::RunResult::Ready) << firstHost.logText().toStdString();
  // The developer's code: a handler body, and an include file that Main.pb
  // names.
  ASSERT_NO_FATAL_FAILURE(p.Change(QStringLiteral("EventGadget.pb"),
                                   "Procedure EventGadget_Window_Settings_Button_Browse()\n  \n",
                                   "Procedure EventGadget_Window_Settings_Button_Browse()\n"
                                   "  SetGadgetText(#Window_Settings_String_Folder, PathRequester(\"Folder\", \"\"))\n"));
  ASSERT_NO_FATAL_FAILURE(p.Change(QStringLiteral("Main.pb"), ";IncludeFile \"???.pb\"\n", "IncludeFile \"scan.pbi\"\n"));
  p.dir.write(QStringLiteral("scan.pbi"), "Procedure Scan()\n  ClearGadgetItems(#Window_Main_ListView_Files)\nEndProcedure\n");
  // The second run loads the project from project.pbm, as reopening it would. It must take in the
  // added code and still end Ready, so that the broken run starts from a project with that code in
  // place.
  hw::Model second;
  ASSERT_TRUE(hwtest::LoadModel(second, p.pbm()));
  CapturingHost secondHost;
  ASSERT_EQ(hwtest::Run(second, secondHost), hw::RunResult::Ready) << secondHost.logText().toStdString();

  // The break comes before the back dating and the snapshot, so the edited forms belong to the
  // state that must stay unchanged.
  p.Break(c);
  ASSERT_NO_FATAL_FAILURE(BackDate(p.dir.folder()));
  const QMap<QString, QByteArray> before = Stamped(p.dir.folder());
  ASSERT_TRUE(before.contains(QStringLiteral("EventGadget.pb")) && before.contains(QStringLiteral("project.pbm")));
  hw::Model broken;
  ASSERT_TRUE(hwtest::LoadModel(broken, p.pbm()));
  CapturingHost host;
  EXPECT_EQ(hwtest::Run(broken, host), hw::RunResult::Cancelled);
  ExpectStop(c, host);
  // The stop comes before any binding question is asked.
  EXPECT_TRUE(host.dialogCalls.isEmpty());
  const QMap<QString, QByteArray> after = Stamped(p.dir.folder());
  // The same keys: no file was added or removed, backups included.
  EXPECT_EQ(after.keys(), before.keys());
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
}

// Each case runs in a fresh temporary project; SCOPED_TRACE in the helper names the case that
// fails.
TEST(BrokenForms, NewProjectStopsWithOneLineAndWritesNothing) {
  for (const BrokenCase& c : kCases) ExpectNewProjectStops(c, kForms);
}

TEST(BrokenForms, ProjectWithTheDevelopersCodeKeepsEveryFile) {
  for (const BrokenCase& c : kCases) ExpectProjectKeepsEveryFile(c, kForms);
}

// In "the end cut off", the file keeps the bytes up to indexOf(...) + 4, which ends after "Repl.
// The string left open is therefore '"Repl', on the line where the cut falls.
TEST(WrongFormCode, NewProjectStopsAtTheLineAndWritesNothing) {
  for (const BrokenCase& c : kWrongCodeCases) ExpectNewProjectStops(c, kReplaceForms);
}

TEST(WrongFormCode, ProjectWithTheDevelopersCodeKeepsEveryFile) {
  for (const BrokenCase& c : kWrongCodeCases) ExpectProjectKeepsEveryFile(c, kReplaceForms);
}

// Form code that looks odd but is PureBasic runs, and the program it gives
// holds no wrong form code either.
TEST(WrongFormCode, PureBasicThatLooksOddRuns) {
  // Each line is valid PureBasic whose commas, parentheses, quotes or semicolons sit inside a
  // string, a character constant, a comment or an expression. Other lines hold an escaped string,
  // extra optional arguments, an unknown command, a call over two lines, or statements joined by
  // colons. None may be reported as a fault.
  const char* const lines[] = {
      "  SetGadgetColor(#Text_Find, #PB_Gadget_FrontColor, RGB(255, 0, %101))",
      "  ButtonImageGadget(#Button_Icon, 10, 150, 32, 32, ImageID(#Img_Icon))",
      "  ButtonGadget(#Button_Scaled, DesktopScaledX(100), 150, 100, 25, \"Scaled\")",
      "  TextGadget(#Text_Sum, 10 + 2 * (3 - 1), -(-25), FormWindowWidth - 20, 25, \"Sum\")",
      "  TextGadget(#Text_Tricky, 10, 150, 80, 25, \"a, (b); c 'd'\")",
      "  TextGadget(#Text_Escaped, 10, 150, 80, 25, ~\"tab\\tquote\\\" (x); y\")",
      "  SetGadgetText(#String_Find, Chr('A') + \"'\" + Str(';'))",
      "  BindGadgetEvent(#Button_Replace, @ReplaceClicked(), #PB_EventType_LeftClick)",
      "  GadgetToolTip(#String_Find, \"Find; (what)\") ; a comment: 50 100, \"not closed (",
      "  ButtonGadget(#Button_Flags, 10, 150, 100, 25, \"Flags\", #PB_Button_Default | #PB_Button_Toggle)",
      "  ButtonGadget(#Button_More, 10, 150, 100, 25, \"More\", 0, 1, 2)",
      "  MyGadget(#My_0)",
      "  ButtonGadget(#Button_Two, 10, 150,\n    100, 25, \"Two lines\")",
      "  If IsGadget(#String_Find) : SetActiveGadget(#String_Find) : EndIf",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // A fresh project for each line, so the lines never meet.
    FormsProject p(kReplaceForms);
    // Each line is inserted after the form's one CloseGadgetList(), among the statements of the
    // window's body.
    ASSERT_NO_FATAL_FAILURE(p.Change(QStringLiteral("Replace.pbf"), "  CloseGadgetList()\n",
                                     QByteArray("  CloseGadgetList()\n") + line + '\n'));
    hw::Model m = p.NewModel();
    CapturingHost host;
    ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
    hw::FormCodeFault fault;
    // The generated CommonFile.pb must itself give no fault to FindFormCodeFault; the fault's line
    // and text go into the failure message.
    EXPECT_FALSE(hw::FindFormCodeFault(hw::SplitLines(QString::fromUtf8(p.dir.read(QStringLiteral("CommonFile.pb")))), &fault))
        << fault.line << ": " << fault.what.toStdString();
  }
}

// The designer saves a form without a window as an empty file: the run says
// so and goes on with the other forms.
TEST(BrokenForms, EmptyFormBesideAGoodOneIsNamedAndPassedOver) {
  // The default project holds MainWindow.pbf and Settings.pbf; Settings.pbf is then overwritten
  // with nothing.
  FormsProject p;
  p.dir.write(QStringLiteral("Settings.pbf"), QByteArray());
  hw::Model m = p.NewModel();
  CapturingHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  const qsizetype load = host.lines.indexOf(QStringLiteral("- Load Files..."));
  const qsizetype warning = host.lines.indexOf(QStringLiteral(" -> Warning: No window found in Settings.pbf."));
  const qsizetype interpret = host.lines.indexOf(QStringLiteral("- Interpret code..."));
  // The warning must fall between the load and interpret headings, that is, while the files are
  // loaded.
  EXPECT_TRUE(load >= 0 && load < warning && warning < interpret) << host.logText().toStdString();
  EXPECT_EQ(host.lines.filter(QStringLiteral("Warning")).size(), 1);
  // Only the main form's window is counted, and the program generated from it must pass
  // CheckProgram.
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Count Window: 1")));
  const QStringList faults = hwtest::CheckProgram(p.dir.path(QStringLiteral("Main.pb")));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A plain source has no window of its own: gadgets it creates belong to the
// window of the form before it, and no warning names it.
TEST(BrokenForms, PlainSourceKeepsThePreviousFormsWindow) {
  FormsProject p;
  p.dir.write(QStringLiteral("Extras.pb"), "Procedure AddHelpButton()\n"
                                           "  ButtonGadget(#Button_Help, 10, 95, 100, 25, \"Help\")\n"
                                           "EndProcedure\n");
  // Extras.pb comes after Settings.pbf, so its gadget takes the Settings window's name.
  // #Button_Help becomes Window_Settings_Button_Help and gets its event procedure in
  // EventGadget.pb.
  hw::Model m = p.NewModel({QStringLiteral("MainWindow.pbf"), QStringLiteral("Settings.pbf"), QStringLiteral("Extras.pb")});
  CapturingHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(host.lines.filter(QStringLiteral("Warning")).isEmpty()) << host.logText().toStdString();
  EXPECT_TRUE(m.gadgetNames().contains(QStringLiteral("Window_Settings_Button_Help")));
  EXPECT_TRUE(p.dir.read(QStringLiteral("EventGadget.pb")).contains("Procedure EventGadget_Window_Settings_Button_Help()"));
}

}  // namespace
