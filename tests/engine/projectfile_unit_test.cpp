// The project file: its layout, saving, and the tolerant reading of
// hand-edited files.

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/projectfile.h"
#include "testsupport.h"

using namespace hw;
using hwtest::TempProject;

namespace {

// Joins the lines with LF so that a failing comparison prints the whole file as it would be
// written, one entry per line.
std::string Show(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// The seven name sections as written for a model with no names: each header is followed straight
// by the empty line that ends it. Tests use this as the expected tail after [SWITCH].
const QStringList kEmptyNameSections = {"[WINDOW]", "", "[MENU]", "", "[MENUITEM]", "", "[STATUSBAR]", "",
                                        "[TOOLBAR]", "", "[GADGET]", "", "[FINGERPRINT]", ""};

// Builds a model whose run lists (Windows, Menus, Gadgets, Fingerprints) differ from its project
// lists (ProjectWindows, ProjectGadgets, ProjectFingerprints). The expected output then shows
// which set ProjectFileLines writes for each value of its flag. The window fingerprint's text
// holds a "|" to show that a separator inside the last field is written unchanged.
Model RunModel() {
  Model m;
  m.CommonFileList = {"/p/Form1.pbf", "/p/Tools.pb"};
  // Seven values in the order of the [SWITCH] keys, as the expected lines below show. For example,
  // index 0 is written as Parend=1 and index 1 as PB_Ignore=0.
  m.Switch = {1, 0, 1, 0, 1, 0, 1};
  m.Windows = {"Window_0"};
  m.Menus = {"Window_0_Menu"};
  m.MenuItems = {"Window_0_Open", "Window_0_Save"};
  m.StatusBars = {"Window_0_StatusBar"};
  m.ToolBars = {"Window_0_ToolBar"};
  // Each gadget is a name with a type. Only the name reaches [GADGET]; the round trip below
  // compares against gadgetNames() for that reason.
  m.Gadgets = {{"Window_0_Button_0", "BUTTONGADGET"}, {"Window_0_Text_0", "TEXTGADGET"}};
  m.Fingerprints = {{KindWindow, "Window_0", "", "\"Main | Demo\""},
                    {KindMenu, "Window_0_Menu", "Window_0", ""},
                    {KindMenuItem, "Window_0_Open", "Window_0", "MenuItem(\"Open\")"},
                    {KindGadget, "Window_0_Button_0", "Window_0", "ButtonGadget(10, 10, 80, 25, \"OK\")"}};
  m.ProjectWindows = {"Old_0"};
  m.ProjectGadgets = {"Old_0_G"};
  m.ProjectFingerprints = {{KindGadget, "Old_0_G", "Old_0", "CheckBoxGadget(1, 2, 3, 4, \"\")"}};
  return m;
}

// Loads the given lines (LF-terminated) into a model whose state before the
// load is `before`.
Model Load(const QByteArray& bytes, Model before = Model()) {
  // `before` is taken by value, so the caller's model is untouched and the loaded copy is
  // returned.
  TempProject tp;
  tp.write(QStringLiteral("p.pbm"), bytes);
  RealFileSystem fs;
  // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
  // value. A failed load still returns the model in whatever state LoadProject left it.
  EXPECT_TRUE(LoadProject(before, fs, tp.path(QStringLiteral("p.pbm"))));
  return before;
}

}  // namespace

// The header part ([FILES] and [SWITCH]) is the same for both flag values. Each section ends with
// an empty line. A fingerprint is written as kind|name|parent|text, so an empty parent gives "||".
// The kinds seen here map window to 1, menu to 2, menu item to 3 and gadget to 6.
TEST(ProjectFile, LinesFollowTheFixedSectionOrder) {
  const Model m = RunModel();
  const QStringList head = {"[FILES]", "/p/Form1.pbf", "/p/Tools.pb", "",
                            "[SWITCH]", "Parend=1", "PB_Ignore=0", "Multilang=1", "Image_Include=0",
                            "Image_Null=1", "Utf8=0", "MacMenuEvents=1", ""};
  // With true, the current run's lists and Fingerprints are written.
  EXPECT_EQ(ProjectFileLines(m, true),
            (head + QStringList{"[WINDOW]", "Window_0", "", "[MENU]", "Window_0_Menu", "", "[MENUITEM]",
                               "Window_0_Open", "Window_0_Save", "", "[STATUSBAR]", "Window_0_StatusBar", "",
                               "[TOOLBAR]", "Window_0_ToolBar", "", "[GADGET]", "Window_0_Button_0",
                               "Window_0_Text_0", "", "[FINGERPRINT]", "1|Window_0||\"Main | Demo\"",
                               "2|Window_0_Menu|Window_0|", "3|Window_0_Open|Window_0|MenuItem(\"Open\")",
                               "6|Window_0_Button_0|Window_0|ButtonGadget(10, 10, 80, 25, \"OK\")", ""}))
      << Show(ProjectFileLines(m, true));
  // With false, the Project lists are written instead. The empty project menu lists still produce
  // their header and its empty line.
  EXPECT_EQ(ProjectFileLines(m, false),
            (head + QStringList{"[WINDOW]", "Old_0", "", "[MENU]", "", "[MENUITEM]", "", "[STATUSBAR]", "",
                               "[TOOLBAR]", "", "[GADGET]", "Old_0_G", "", "[FINGERPRINT]",
                               "6|Old_0_G|Old_0|CheckBoxGadget(1, 2, 3, 4, \"\")", ""}))
      << Show(ProjectFileLines(m, false));
}

// Shows the exact bytes: ö becomes C3 B6 with no byte-order mark before [FILES], every line ends
// in LF only, and the switch value -1 is written as "-1".
TEST(ProjectFile, SaveWritesUtf8WithoutMarkAndLfEndings) {
  TempProject tp;
  Model m;
  m.CommonFileList = {QStringLiteral("/p/F\u00F6rm.pbf")};
  m.Switch = {-1, 1, 0, 0, 0, 1, 1};
  // The flag is false, so the empty Project lists are written, which gives exactly
  // kEmptyNameSections.
  m.ProjectNamed = false;
  m.ProjectSaved = false;
  const QString path = tp.path(QStringLiteral("x.pbm"));
  RealFileSystem fs;
  ASSERT_EQ(SaveProject(m, fs, path, false), SaveStatus::Saved);
  const QByteArray expected = QByteArray("[FILES]\n/p/F\xC3\xB6rm.pbf\n\n[SWITCH]\nParend=-1\nPB_Ignore=1\n") +
                              "Multilang=0\nImage_Include=0\nImage_Null=0\nUtf8=1\nMacMenuEvents=1\n\n" +
                              hwtest::Lines(kEmptyNameSections);
  EXPECT_EQ(tp.read(QStringLiteral("x.pbm")), expected)
      << hwtest::LineDiff(expected, tp.read(QStringLiteral("x.pbm")));
  EXPECT_TRUE(m.ProjectNamed);
  EXPECT_TRUE(m.ProjectSaved);
  // The path saved to (x.pbm) is not stored. ProjectFile keeps the value the fresh model had.
  EXPECT_EQ(m.ProjectFile, QStringLiteral("project.pbm"));  // the callers set it
}

// With an empty CommonFileList the save stops before any write; FaultyFileSystem records none.
// This holds even with the run flag set, and ProjectSaved stays false.
TEST(ProjectFile, SaveWithoutCommonFilesWritesNothing) {
  TempProject tp;
  Model m;
  m.ProjectSaved = false;
  hwtest::FaultyFileSystem fs;
  EXPECT_EQ(SaveProject(m, fs, tp.path(QStringLiteral("x.pbm")), true), SaveStatus::NoCommonFiles);
  EXPECT_TRUE(fs.writeAttempts.isEmpty());
  EXPECT_FALSE(m.ProjectSaved);
}

TEST(ProjectFile, FailedSaveIsReportedAndLeavesTheFlags) {
  TempProject tp;
  Model m;
  m.CommonFileList = {"/p/a.pbf"};
  m.ProjectSaved = false;
  m.ProjectNamed = false;
  hwtest::FaultyFileSystem fs;
  // Every path fails to write. SaveProject reports WriteFailed, fills the error text, and leaves
  // ProjectSaved and ProjectNamed as they were.
  fs.failWrite = [](const QString&) { return true; };
  QString err;
  EXPECT_EQ(SaveProject(m, fs, tp.path(QStringLiteral("x.pbm")), false, &err), SaveStatus::WriteFailed);
  EXPECT_FALSE(err.isEmpty());
  EXPECT_FALSE(m.ProjectSaved);
  EXPECT_FALSE(m.ProjectNamed);
}

// Saving with true and loading back turns the run's lists into the Project lists. Switch starts at
// all zeros so that the compared values can only come from the file.
TEST(ProjectFile, SaveAndLoadGiveBackTheSameLists) {
  TempProject tp;
  Model m = RunModel();
  RealFileSystem fs;
  const QString path = tp.path(QStringLiteral("round.pbm"));
  ASSERT_EQ(SaveProject(m, fs, path, true), SaveStatus::Saved);
  Model back;
  back.Switch = {0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(LoadProject(back, fs, path));
  EXPECT_EQ(back.CommonFileList, m.CommonFileList);
  EXPECT_EQ(back.Switch, m.Switch);
  EXPECT_EQ(back.ProjectWindows, m.Windows);
  EXPECT_EQ(back.ProjectMenus, m.Menus);
  EXPECT_EQ(back.ProjectMenuItems, m.MenuItems);
  EXPECT_EQ(back.ProjectStatusBars, m.StatusBars);
  EXPECT_EQ(back.ProjectToolBars, m.ToolBars);
  EXPECT_EQ(back.ProjectGadgets, m.gadgetNames());
  EXPECT_EQ(back.ProjectFingerprints, m.Fingerprints);
  EXPECT_TRUE(back.ProjectNamed);
  EXPECT_TRUE(back.ProjectSaved);
}

// Every switch starts at 7, so an unchanged 7 shows that a line was ignored. For "Utf8=0=1", the
// ";"-free text is split at "=" and only the part up to a second "=" counts, giving 0. A line with
// no "=" gives an empty value, which parses to 0.
TEST(ProjectFile, SwitchLinesOfHandEditedFiles) {
  struct Case {
    const char* line;
    int index;
    int expected;  // starting from the value 7
  };
  const Case cases[] = {
      {"Parend=1", SwParend, 1},
      {"Parend=1;", SwParend, 1},                // every ";" is removed first
      {"Multilang=;1", SwMultilang, 1},
      {"Utf8=0=1", SwUtf8, 0},                   // the value ends at a second "="
      {"Utf8=1=0", SwUtf8, 1},
      {"Image_Null=abc", SwImageNull, 0},        // not a number
      {"Image_Null=", SwImageNull, 0},
      {"Image_Include", SwImageInclude, 0},      // no "=": an empty value
      {"MacMenuEvents=-1", SwMacMenuEvents, -1},
      {"PB_Ignore = 1", SwPBIgnore, 7},          // the key "PB_Ignore " matches nothing
      {"pb_ignore=1", SwPBIgnore, 7},            // keys are case-sensitive
      {"PB_IgnoreX=1", SwPBIgnore, 7},
  };
  for (const Case& c : cases) {
    Model before;
    before.Switch = {7, 7, 7, 7, 7, 7, 7};
    // The file holds only a [SWITCH] header and the single line, with no empty line after it.
    const Model m = Load(QByteArray("[SWITCH]\n") + c.line + "\n", before);
    Switches expected = {7, 7, 7, 7, 7, 7, 7};
    // Only the switch named by the case may change; the other six must stay 7.
    expected[c.index] = c.expected;
    EXPECT_EQ(m.Switch, expected) << c.line;
  }
}

// Reads an optional minus and the decimal digits at the start, and gives 0 when there are none.
// For example, "12abc" gives 12 and "abc" gives 0. The last case is the largest int.
TEST(ProjectFile, ParseSwitchValueReadsLeadingDecimalDigits) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"1", 1}, {"0", 0}, {"", 0}, {"abc", 0}, {"12abc", 12}, {"-1", -1}, {"2147483647", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(ParseSwitchValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// [FILES] is read with CRLF endings and keeps duplicates and files that do not exist. Text after a
// section's empty line is outside any section and is ignored. "[files]" is not a known header, so
// /p/lower.pbf is never added. A following header also ends a section, as with [MENU] and
// [GADGET]. Item names keep their blanks. Lines under [UNKNOWN] are dropped, including a
// valid-looking switch.
TEST(ProjectFile, LoadReadsSectionsUntilTheirEmptyLine) {
  const QByteArray file =
      "[FILES]\r\n/p/a.pbf\r\n/p/a.pbf\r\n/p/missing.pb\r\n\r\n"  // duplicates and missing files stay
      "ignored after the empty line\n"
      "[files]\n/p/lower.pbf\n\n"                                  // a header in other letter case
      "[WINDOW]\nWindow_0\n\nStray_Window\n"
      "[MENU]\nMenu_0\n"
      "[MENUITEM]\n Item with blanks \n\n"
      "[STATUSBAR]\nSB\n\n"
      "[TOOLBAR]\nTB\n\n"
      "[GADGET]\nG1\nG2\n"                                         // no final empty line
      "[UNKNOWN]\nParend=0\n";
  Model before;
  // The prefilled lists show that loading replaces rather than appends. The Renames and
  // ReplaceOldEntries entries show that loading clears them.
  before.CommonFileList = {"/old/x.pbf"};
  before.ProjectGadgets = {"OldGadget"};
  before.Renames = {{"a", "b", KindGadget}};
  before.ReplaceOldEntries = {"a"};
  before.Switch = {1, 1, 1, 1, 1, 1, 1};
  const Model m = Load(file, before);
  EXPECT_EQ(m.CommonFileList, (QStringList{"/p/a.pbf", "/p/a.pbf", "/p/missing.pb"}));
  EXPECT_EQ(m.ProjectWindows, QStringList{"Window_0"});
  EXPECT_EQ(m.ProjectMenus, QStringList{"Menu_0"});
  EXPECT_EQ(m.ProjectMenuItems, QStringList{" Item with blanks "});
  EXPECT_EQ(m.ProjectStatusBars, QStringList{"SB"});
  EXPECT_EQ(m.ProjectToolBars, QStringList{"TB"});
  EXPECT_EQ(m.ProjectGadgets, (QStringList{"G1", "G2"}));
  EXPECT_TRUE(m.Renames.isEmpty());
  EXPECT_TRUE(m.ReplaceOldEntries.isEmpty());
  EXPECT_EQ(m.Switch, (Switches{1, 1, 1, 1, 1, 1, 1}));  // no [SWITCH] section: unchanged
  EXPECT_TRUE(m.ProjectNamed);
  EXPECT_TRUE(m.ProjectSaved);
}

// The UTF-8 mark before the first header is skipped, and the rest is decoded as UTF-8, so the two
// bytes after "F" become ö.
TEST(ProjectFile, LoadIgnoresAUtf8MarkBeforeTheFirstHeader) {
  const Model m = Load("\xEF\xBB\xBF[FILES]\n/p/F\xC3\xB6rm.pbf\n\n[SWITCH]\nParend=0\n\n");
  EXPECT_EQ(m.CommonFileList, QStringList{QStringLiteral("/p/F\u00F6rm.pbf")});
  EXPECT_EQ(m.Switch[SwParend], 0);
}

// Loading a file that does not exist returns false. It empties the project lists and Renames,
// clears ProjectNamed and sets ProjectSaved. ProjectFile and Switch keep their values.
TEST(ProjectFile, FailedLoadLeavesAnEmptyProject) {
  TempProject tp;
  Model m = RunModel();
  m.ProjectFile = QStringLiteral("/p/keep.pbm");
  m.ProjectNamed = true;
  m.ProjectSaved = false;
  m.Renames = {{"a", "b", KindWindow}};
  RealFileSystem fs;
  EXPECT_FALSE(LoadProject(m, fs, tp.path(QStringLiteral("missing.pbm"))));
  EXPECT_TRUE(m.CommonFileList.isEmpty());
  EXPECT_TRUE(m.ProjectWindows.isEmpty());
  EXPECT_TRUE(m.ProjectGadgets.isEmpty());
  EXPECT_TRUE(m.Renames.isEmpty());
  EXPECT_FALSE(m.ProjectNamed);
  EXPECT_TRUE(m.ProjectSaved);
  EXPECT_EQ(m.ProjectFile, QStringLiteral("/p/keep.pbm"));
  EXPECT_EQ(m.Switch, (Switches{1, 0, 1, 0, 1, 0, 1}));  // switches are not part of the reset
}

// ---------------------------------------------------------------------------
// The fingerprint section, which versions before it do not know

namespace {

// Every section of older versions, each closed by its empty line, but no [FINGERPRINT].
const QByteArray kOlderFile =
    "[FILES]\n/p/a.pbf\n\n[SWITCH]\nParend=0\n\n[WINDOW]\nW\n\n[MENU]\n\n[MENUITEM]\nW_Open\n\n"
    "[STATUSBAR]\n\n[TOOLBAR]\n\n[GADGET]\nW_OK\n\n";
// Three fingerprint lines: a window with an empty parent, a menu item and a gadget, then the
// closing empty line.
const QByteArray kFingerprintSection =
    "[FINGERPRINT]\n1|W||\"Main\"\n3|W_Open|W|MenuItem(\"Open\")\n6|W_OK|W|ButtonGadget(1, 2, 3, 4, \"OK\")\n\n";

}  // namespace

// Without the section, ProjectFingerprints stays empty and the name lists load as usual.
TEST(ProjectFileFingerprints, AFileOfAnOlderVersionLoadsWithoutThem) {
  const Model m = Load(kOlderFile);
  EXPECT_EQ(m.ProjectWindows, QStringList{"W"});
  EXPECT_EQ(m.ProjectMenuItems, QStringList{"W_Open"});
  EXPECT_EQ(m.ProjectGadgets, QStringList{"W_OK"});
  EXPECT_TRUE(m.ProjectFingerprints.isEmpty());
  // Saved again (as a user command does), it gains an empty section.
  EXPECT_EQ(ProjectFileLines(m, false).mid(ProjectFileLines(m, false).size() - 2),
            (QStringList{"[FINGERPRINT]", ""}));
}

TEST(ProjectFileFingerprints, ReadBackAfterTheSectionsOfOlderVersions) {
  const Model m = Load(kOlderFile + kFingerprintSection);
  EXPECT_EQ(m.ProjectFingerprints,
            (QList<Fingerprint>{{KindWindow, "W", "", "\"Main\""},
                                {KindMenuItem, "W_Open", "W", "MenuItem(\"Open\")"},
                                {KindGadget, "W_OK", "W", "ButtonGadget(1, 2, 3, 4, \"OK\")"}}));
  // A reader that does not know the section (the header read as any unknown
  // one) gets exactly the lists of the older file: nothing leaks into
  // [GADGET].
  const Model older = Load(kOlderFile + QByteArray(kFingerprintSection).replace("[FINGERPRINT]", "[NEWER]"));
  const Model plain = Load(kOlderFile);
  // ProjectList(kind) is compared for each kind from KindWindow to KindGadget, so every name list
  // is covered in both loads.
  for (int kind = KindWindow; kind <= KindGadget; ++kind) {
    EXPECT_EQ(m.ProjectList(kind), plain.ProjectList(kind)) << kind;
    EXPECT_EQ(older.ProjectList(kind), plain.ProjectList(kind)) << kind;
  }
  EXPECT_EQ(older.Switch, plain.Switch);
  EXPECT_EQ(older.CommonFileList, plain.CommonFileList);
  EXPECT_TRUE(older.ProjectFingerprints.isEmpty());
}

// A line is split at its first three "|", so any later "|" stays in the text, and the text may be
// empty. Fewer than four fields, an empty name, or a kind that is not a number from 1 to 6 makes
// the line skipped. The leading zero in "06" still reads as 6, while "16" is out of range.
TEST(ProjectFileFingerprints, LinesThatAreNoFingerprintAreSkipped) {
  const struct {
    const char* line;
    bool read;
    Fingerprint expected;
  } cases[] = {
      {"6|W_OK|W|ButtonGadget()", true, {KindGadget, "W_OK", "W", "ButtonGadget()"}},
      {"3|W_Open|W|MenuItem(\"a|b\")", true, {KindMenuItem, "W_Open", "W", "MenuItem(\"a|b\")"}},  // "|" in the text
      {"2|W_Menu|W|", true, {KindMenu, "W_Menu", "W", ""}},
      {"6|W_OK|W", false, {}},            // a field short
      {"W_OK|W|ButtonGadget()", false, {}},
      {"x|W_OK|W|t", false, {}},          // no kind
      {"0|W_OK|W|t", false, {}},          // kinds are 1 to 6
      {"7|W_OK|W|t", false, {}},
      {"6||W|t", false, {}},              // no name
      {"06|W_OK|W|t", true, {KindGadget, "W_OK", "W", "t"}},  // a kind of two digits
      {"16|W_OK|W|t", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case stands alone in a file. A skipped line does not make the load fail, since Load
    // still expects success.
    const Model m = Load(QByteArray("[FINGERPRINT]\n") + c.line + "\n");
    EXPECT_EQ(m.ProjectFingerprints, c.read ? QList<Fingerprint>{c.expected} : QList<Fingerprint>{});
  }
}

TEST(ProjectFileFingerprints, TextsBeyondAsciiSurviveSaveAndLoad) {
  // Characters beyond ASCII in every part, after long ASCII runs and at the
  // very start, and a character outside the 16-bit range.
  Model m;
  m.CommonFileList = {QStringLiteral("/p/Fenêtres/Fenêtre_principale.pbf")};
  m.ProjectWindows = {"W"};
  m.ProjectGadgets = {"W_OK", "W_Size"};
  m.ProjectFingerprints = {
      {KindWindow, "W", "", QStringLiteral("\"Fenêtre principale — 1\"")},
      {KindGadget, "W_OK", "W", QStringLiteral("ButtonGadget(10, 10, 80, 25, \"Größe ändern\")")},
      {KindGadget, "W_Size", QStringLiteral("Wé"), QStringLiteral("é") + QString::fromUcs4(U"\U0001F600")},
  };
  // The saved bytes are exactly the lines joined with LF, with a final LF, encoded as UTF-8. The
  // character outside the 16-bit range is held as two UTF-16 units in QString and must come back
  // whole.
  const QByteArray bytes = ProjectFileBytes(m, false);
  EXPECT_EQ(bytes, (ProjectFileLines(m, false).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  const Model back = Load(bytes);
  EXPECT_EQ(back.CommonFileList, m.CommonFileList);
  EXPECT_EQ(back.ProjectGadgets, m.ProjectGadgets);
  EXPECT_EQ(back.ProjectFingerprints, m.ProjectFingerprints);
}

// A user save (flag false) writes the stored project fingerprints, not those of the current run.
// RunCommit copies Fingerprints into ProjectFingerprints. RunReset clears only the run's copy, and
// ProjectReset clears the project's copy.
TEST(ProjectFileFingerprints, OnlyACompletedRunReplacesThem) {
  Model m = RunModel();
  const QStringList user = ProjectFileLines(m, false);
  EXPECT_TRUE(user.contains("6|Old_0_G|Old_0|CheckBoxGadget(1, 2, 3, 4, \"\")"));
  EXPECT_FALSE(user.contains("6|Window_0_Button_0|Window_0|ButtonGadget(10, 10, 80, 25, \"OK\")"));
  RunCommit(m);
  EXPECT_EQ(m.ProjectFingerprints, m.Fingerprints);
  RunReset(m);
  EXPECT_TRUE(m.Fingerprints.isEmpty());
  EXPECT_FALSE(m.ProjectFingerprints.isEmpty());
  ProjectReset(m);
  EXPECT_TRUE(m.ProjectFingerprints.isEmpty());
}

// A form or any other file is never taken for a project file; what decides
// is a [FILES] header line, as the loader reads it.
TEST(ProjectFileKinds, OnlyAFilesSectionMakesAProject) {
  // One folder holds every case under its own name. A "[FILES]" line starting at the first column
  // makes a project wherever it appears, even after other sections, after the UTF-8 mark, or with
  // CRLF. An indented or quoted "[FILES]" does not count, and neither does [SWITCH] alone.
  TempProject tp;
  RealFileSystem fs;
  const struct {
    const char* name;
    QByteArray bytes;
    ProjectFileKind kind;
  } cases[] = {
      {"project.pbm", "[FILES]\nForm.pbf\n\n[SWITCH]\nParend=1\n", ProjectFileKind::Project},
      {"bom.pbm", "\xEF\xBB\xBF[FILES]\n", ProjectFileKind::Project},
      {"crlf.pbm", "[FILES]\r\nForm.pbf\r\n", ProjectFileKind::Project},
      {"late.txt", "; notes\n[SWITCH]\nParend=1\n\n[FILES]\n", ProjectFileKind::Project},
      {"empty.pbm", "", ProjectFileKind::Empty},
      {"Form.pbf", "; Form Designer for PureBasic\nEnumeration FormWindow\n  #Window_0\nEndEnumeration\n",
       ProjectFileKind::Other},
      {"quoted.pb", "Debug \"[FILES]\"\n", ProjectFileKind::Other},  // not a header line
      {"indented.pbm", "  [FILES]\n", ProjectFileKind::Other},
      {"switches.pbm", "[SWITCH]\nParend=1\n", ProjectFileKind::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tp.write(QString::fromLatin1(c.name), c.bytes);
    EXPECT_EQ(ClassifyProjectFile(fs, tp.path(QString::fromLatin1(c.name))), c.kind);
    // CanBeProjectFile is true for every kind except Other, so an empty file may also be used as a
    // project.
    EXPECT_EQ(CanBeProjectFile(fs, tp.path(QString::fromLatin1(c.name))), c.kind != ProjectFileKind::Other);
  }
  // A path with no file is Missing, and CanBeProjectFile still accepts it, so a new project can be
  // created there.
  EXPECT_EQ(ClassifyProjectFile(fs, tp.path(QStringLiteral("new.pbm"))), ProjectFileKind::Missing);
  EXPECT_TRUE(CanBeProjectFile(fs, tp.path(QStringLiteral("new.pbm"))));
  // The folder itself cannot be read as a file and is classed Unreadable.
  EXPECT_EQ(ClassifyProjectFile(fs, tp.folder()), ProjectFileKind::Unreadable);
}
