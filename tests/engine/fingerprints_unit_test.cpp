// Fingerprints: what Step 1 records of every object besides its name, read
// from the form code after the window prefixes are in place.

#include <gtest/gtest.h>

#include "core/filesystem.h"
#include "core/model.h"
#include "interpreter/fingerprints.h"
#include "interpreter/passes.h"
#include "run/run.h"
#include "settingsproject.h"
#include "testsupport.h"

using namespace hw;

namespace {

// Builds a bare model with the command sets in place and the given lines as its form code, so a
// test can run CollectObjectConstants on hand-written lines without loading a project.
Model ModelWithCode(const QStringList& formCode) {
  Model m;
  BuildCommandSets(m);
  m.FormCode = formCode;
  return m;
}

}  // namespace

// Runs all of Step 1 on the settings project through the real disk, then compares every
// fingerprint in order: its kind, its prefixed name, its window and its print.
TEST(Fingerprints, OfEveryObjectOfADesignerForm) {
  hwtest::SettingsProject p;
  Model m = p.load();
  hwtest::CapturingHost host;
  RealFileSystem fs;
  RunContext ctx{m, host, fs};
  ASSERT_TRUE(RunStep1(ctx)) << host.logText().toStdString();
  const QString w = QStringLiteral("Window_Settings");
  // The window's own entry has no window, and its print is its title. The menu, toolbar and status
  // bar have empty prints. A toolbar button counts as a menu item, and its tooltip call joins its
  // print after a space.
  const QList<Fingerprint> expected = {
      {KindWindow, w, "", "\"Settings\""},
      {KindMenu, w + "_Menu", w, ""},
      {KindMenuItem, w + "_MenuItem_Open", w, "MenuItem(\"Open\" + Chr(9) + \"Ctrl+O\")"},
      {KindMenuItem, w + "_MenuItem_Save", w, "MenuItem(\"Save\")"},
      {KindMenuItem, w + "_MenuItem_Quit", w, "MenuItem(\"Quit\")"},
      {KindToolBar, w + "_ToolBar", w, ""},
      {KindMenuItem, w + "_Toolbar_New", w, "ToolBarStandardButton(#PB_ToolBarIcon_New) ToolBarToolTip(\"New file\")"},
      {KindStatusBar, w + "_StatusBar", w, ""},
      {KindGadget, w + "_Text_Name", w, "TextGadget(10, 40, 80, 20, \"Name\")"},
      {KindGadget, w + "_String_Name", w, "StringGadget(100, 40, 200, 20, \"\")"},
      {KindGadget, w + "_Button_OK", w, "ButtonGadget(210, 200, 80, 25, \"OK\")"},
      {KindGadget, w + "_Button_Cancel", w, "ButtonGadget(300, 200, 80, 25, \"Cancel\")"},
  };
  EXPECT_EQ(m.Fingerprints, expected);
}

TEST(Fingerprints, WindowsAndPrefixesOfSeveralWindows) {
  // The window comes from the constant's prefix, the longest one that names
  // a window, whichever window the lines appear under.
  Model m = ModelWithCode({
      "  OpenWindow(#Main, 0, 0, 9, 9, \"Main\", #PB_Window_SystemMenu, WindowID(#Other))",
      "  ButtonGadget(#Main_B, 1, 2, 3, 4, \"B\")",
      "  OpenWindow(#Main_Tools, 0, 0, 9, 9, ~\"Tools \\\"x\\\"\")",
      "  ButtonGadget(#Main_Tools_B, 1, 2, 3, 4, \"B\")",
      "  CheckBoxGadget(#Main_C,1,2 , 3,\t4, \"a, (b)\")",
      "  ImageGadget(#Stray, 0, 0, 9, 9, ImageID(#Img))",
  });
  // Only CollectObjectConstants runs here, so the constants keep the prefixes the lines already
  // spell out. The print drops the constant, trims each argument and rejoins them with ", ". For
  // example, "#Main_C,1,2 , 3,\t4" prints as "1, 2, 3, 4". A window's print keeps only its title,
  // as written, and drops its trailing WindowID argument.
  hwtest::CapturingHost host;
  ASSERT_TRUE(CollectObjectConstants(m, host));
  EXPECT_EQ(m.Fingerprints,
            (QList<Fingerprint>{
                {KindWindow, "Main", "", "\"Main\""},
                {KindGadget, "Main_B", "Main", "ButtonGadget(1, 2, 3, 4, \"B\")"},
                {KindWindow, "Main_Tools", "", "~\"Tools \\\"x\\\"\""},
                {KindGadget, "Main_Tools_B", "Main_Tools", "ButtonGadget(1, 2, 3, 4, \"B\")"},
                {KindGadget, "Main_C", "Main", "CheckBoxGadget(1, 2, 3, 4, \"a, (b)\")"},
                {KindGadget, "Stray", "", "ImageGadget(0, 0, 9, 9, ImageID(#Img))"},
            }));
}

// Names match without regard to case. #W_OPEN repeats #W_Open and #W_b repeats #W_B, so both are
// dropped. The tooltip, which names #W_Open as its second argument, still joins the first item's
// print. No window is opened, so every window field is empty.
TEST(Fingerprints, DuplicatesKeepTheFirstObjectsPrint) {
  Model m = ModelWithCode({"  MenuItem(#W_Open, \"Open\")", "  ToolBarImageButton(#W_OPEN, ImageID(#I))",
                           "  ToolBarToolTip(#W_ToolBar, #W_Open, \"Opens\")", "  ButtonGadget(#W_B, 1, 1, 9, 9)",
                           "  TextGadget(#W_b, 5, 5, 9, 9, \"\")"});
  hwtest::CapturingHost host;
  ASSERT_TRUE(CollectObjectConstants(m, host));
  EXPECT_EQ(m.Fingerprints, (QList<Fingerprint>{{KindMenuItem, "W_Open", "", "MenuItem(\"Open\") ToolBarToolTip(\"Opens\")"},
                                                {KindGadget, "W_B", "", "ButtonGadget(1, 1, 9, 9)"}}));
}

// The split happens only at commas at the top level of the first call, skipping those inside
// nested parentheses and string literals. A call after ':' is ignored, "X()" yields one empty
// argument, and a line without a call yields none.
TEST(Fingerprints, CallArgumentsSplitAtTheCommasOfTheFirstCall) {
  const struct {
    const char* line;
    QStringList args;
  } cases[] = {
      {"ButtonGadget(#B, 1, 2, 3, 4, \"OK\")", {"#B", "1", "2", "3", "4", "\"OK\""}},
      {"\t ButtonGadget( #B ,1,\t2 )", {"#B", "1", "2"}},
      {"X(#B, F(1, 2), \"a,b)\", 'x')", {"#B", "F(1, 2)", "\"a,b)\"", "'x'"}},
      {"X(#B, ~\"say \\\"a, b\\\"\", 2)", {"#B", "~\"say \\\"a, b\\\"\"", "2"}},
      {"X(#B, \"c:\\\", 2)", {"#B", "\"c:\\\"", "2"}},  // "\" escapes only in ~"..." literals
      {"X(#B, 1) : Y(#C, 2)", {"#B", "1"}},
      {"X(#B, (1 + 2", {"#B", "(1 + 2"}},             // not closed: to the end of the line
      {"X()", {""}},
      {"no call", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CallArguments(QString::fromLatin1(c.line)), c.args) << c.line;
}

// A window counts only when its name is followed by "_" and more text, with case kept. "W_Subway"
// falls back to "W" because "W_Sub" is not followed by "_". A bare "W" matches nothing, and "w_B"
// does not match "W".
TEST(Fingerprints, PrefixWindowIsTheLongestWindowName) {
  const QSet<QString> windows = {"W", "W_Sub", "Other"};
  const struct {
    const char* name;
    const char* window;
  } cases[] = {{"W_B", "W"}, {"W_Sub_B", "W_Sub"}, {"W_Subway", "W"}, {"Other_X", "Other"},
               {"W", ""},    {"X_B", ""},          {"w_B", ""},         {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(PrefixWindow(QString::fromLatin1(c.name), windows), QString::fromLatin1(c.window)) << c.name;
}
