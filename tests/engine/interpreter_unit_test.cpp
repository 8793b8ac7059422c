// The two interpretation passes of Step 1: window prefixes rewrite the form
// code, object constants collect the names from it.

#include <gtest/gtest.h>

#include "core/model.h"
#include "interpreter/passes.h"
#include "testsupport.h"

using namespace hw;
using hwtest::CapturingHost;

namespace {

// UserGadgets is set before BuildCommandSets so user gadget names join the command sets. FormCode
// is set afterwards because the passes read and rewrite only that list.
Model ModelWithCode(const QStringList& formCode, const QStringList& userGadgets = {}) {
  Model m;
  m.UserGadgets = userGadgets;
  BuildCommandSets(m);
  m.FormCode = formCode;
  return m;
}

// Joins lines for failure messages, so a mismatch shows the whole rewritten form.
std::string Show(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// A window named W, so every rewritten constant after it starts with "W_".
const QString kOpenW = QStringLiteral("  OpenWindow(#W, 0, 0, 100, 100, \"Test\")");

}  // namespace

// ---------------------------------------------------------------------------
// Window prefixes

TEST(WindowPrefixes, RewritesObjectConstantsLineByLine) {
  // Each case is a form before and after the prefix pass; the name is printed when a case fails.
  struct Case {
    const char* name;
    QStringList in;
    QStringList out;
  };
  // In "comment test" the ";" of "  If 10 ;" is ninth, so the line counts as a comment and is left
  // alone; in "  If 100 ;" it is tenth and the call is rewritten. The commented OpenWindow does
  // not switch the window either.
  const Case cases[] = {
      {"worked example",
       {"  OpenWindow(#Window_0, x, y, width, height, \"Demo\", #PB_Window_SystemMenu)",
        "  ButtonGadget(#Button_0, 10, 10, 100, 25, Text$)", "  CreateToolbar(#ToolBar, WindowID(#Window_0))"},
       {"  OpenWindow(#Window_0, x, y, width, height, \"Demo\", #PB_Window_SystemMenu)",
        "  ButtonGadget(#Window_0_Button_0, 10, 10, 100, 25, Text$)",
        "  CreateToolbar(#Window_0_ToolBar, WindowID(#Window_0))"}},
      {"lines before the first window keep their constants",
       {"  ButtonGadget(#B, 1, 1, 9, 9)", kOpenW, "  ButtonGadget(#B, 1, 1, 9, 9)"},
       {"  ButtonGadget(#B, 1, 1, 9, 9)", kOpenW, "  ButtonGadget(#W_B, 1, 1, 9, 9)"}},
      {"comment test covers the first nine positions",
       {kOpenW, "  If 10 ; ButtonGadget(#B, 1, 1, 9, 9)", "  If 100 ; ButtonGadget(#B, 1, 1, 9, 9)",
        "; OpenWindow(#Other, 0, 0, 1, 1, \"\")", "  ButtonGadget(#C, 1, 1, 9, 9)"},
       {kOpenW, "  If 10 ; ButtonGadget(#B, 1, 1, 9, 9)", "  If 100 ; ButtonGadget(#W_B, 1, 1, 9, 9)",
        "; OpenWindow(#Other, 0, 0, 1, 1, \"\")", "  ButtonGadget(#W_C, 1, 1, 9, 9)"}},
      {"window without a comma gives the prefix _",
       {"OpenWindow(#Window_0)", "  ButtonGadget(#B, 1, 1, 9, 9)"},
       {"OpenWindow(#Window_0)", "  ButtonGadget(#_B, 1, 1, 9, 9)"}},
      {"window name is trimmed and the keyword ignores case",
       {"  openwindow(# Main , 0, 0, 10, 10, \"\")", "  ButtonGadget(#B, 1, 1, 9, 9)"},
       {"  openwindow(# Main , 0, 0, 10, 10, \"\")", "  ButtonGadget(#Main_B, 1, 1, 9, 9)"}},
      {"a window opened with a number keeps the previous prefix",
       {kOpenW, "  OpenWindow(1, 0, 0, 10, 10, \"\")", "  ButtonGadget(#B, 1, 1, 9, 9)"},
       {kOpenW, "  OpenWindow(1, 0, 0, 10, 10, \"\")", "  ButtonGadget(#W_B, 1, 1, 9, 9)"}},
      {"command word is taken from the last space, else the last tab",
       {kOpenW, "  If IsGadget(#Button_0)", "x=ButtonGadget(#B, 1, 1, 9, 9)", "ButtonGadget(#B, 1, 1, 9, 9)",
        "\tButtonGadget(#T, 1, 1, 9, 9)", " \tButtonGadget(#U, 1, 1, 9, 9)", "x = 1:\tButtonGadget(#V, 1, 1, 9, 9)"},
       {kOpenW, "  If IsGadget(#W_Button_0)", "x=ButtonGadget(#B, 1, 1, 9, 9)", "ButtonGadget(#W_B, 1, 1, 9, 9)",
        "\tButtonGadget(#W_T, 1, 1, 9, 9)", " \tButtonGadget(#W_U, 1, 1, 9, 9)",
        "x = 1:\tButtonGadget(#V, 1, 1, 9, 9)"}},
      {"only object commands are prefixed, one prefix per call",
       {kOpenW, "  ButtonImageGadget(#Btn, 10, 10, 50, 50, ImageID(#Img))",
        "  SetGadgetText(#A, GetGadgetText(#B))", "  HideGadget(#A,1):HideGadget(#B,1)",
        "  SetWindowTitle(#W, \"x\")"},
       {kOpenW, "  ButtonImageGadget(#W_Btn, 10, 10, 50, 50, ImageID(#Img))",
        "  SetGadgetText(#W_A, GetGadgetText(#W_B))", "  HideGadget(#W_A,1):HideGadget(#B,1)",
        "  SetWindowTitle(#W, \"x\")"}},
      {"menus take the prefix of the window named last",
       {kOpenW, "  CreateMenu(#Menu, WindowID(#W))", "  MenuTitle(\"File\")", "  MenuItem(#Open, \"Open\")",
        "  DisableMenuItem(#Menu, #Open, 1)"},
       {kOpenW, "  CreateMenu(#W_Menu, WindowID(#W))", "  MenuTitle(\"File\")", "  MenuItem(#W_Open, \"Open\")",
        "  DisableMenuItem(#W_Menu, #Open, 1)"}},
      {"toolbar and status bar name the window inside WindowID",
       {kOpenW, "  CreateToolBar(#ToolBar, WindowID(#Main))", "  ToolBarStandardButton(#Save, #PB_ToolBarIcon_Save)",
        "  ToolBarToolTip(#ToolBar, #Save, \"Save\")", "  CreateStatusBar(#StatusBar, WindowID(#Second))",
        "  AddStatusBarField(#PB_Ignore)", "  StatusBarText(#StatusBar, 0, \"Ready\")"},
       {kOpenW, "  CreateToolBar(#Main_ToolBar, WindowID(#Main))",
        "  ToolBarStandardButton(#Main_Save, #PB_ToolBarIcon_Save)",
        "  ToolBarToolTip(#Main_ToolBar, #Main_Save, \"Save\")",
        "  CreateStatusBar(#Second_StatusBar, WindowID(#Second))", "  AddStatusBarField(#PB_Ignore)",
        "  StatusBarText(#Second_StatusBar, 0, \"Ready\")"}},
      {"tooltip without a comma prefixes the first # again",
       {kOpenW, "  ToolBarToolTip(#T)"},
       {kOpenW, "  ToolBarToolTip(#W_W_T)"}},
      {"UseGadgetList of a window switches the window and is left as it is",
       {kOpenW, "  UseGadgetList(WindowID(#Window_1))", "  ButtonGadget(#B, 1, 1, 9, 9)",
        "  UseGadgetList(0)", "  ButtonGadget(#C, 1, 1, 9, 9)"},
       {kOpenW, "  UseGadgetList(WindowID(#Window_1))", "  ButtonGadget(#Window_1_B, 1, 1, 9, 9)",
        "  UseGadgetList(0)", "  ButtonGadget(#Window_1_C, 1, 1, 9, 9)"}},
      {"CreateGadgetList lines are skipped",
       {kOpenW, "  CreateGadgetList(GadgetID(#Panel))"},
       {kOpenW, "  CreateGadgetList(GadgetID(#Panel))"}},
      {"splitter and MDI gadget prefix the two joined gadgets",
       {kOpenW, "  SplitterGadget(#Splitter, 0, 0, 100, 100, #GadgetA, #GadgetB)",
        "  MDIGadget(#MDI, 0, 0, 100, 100, #Sub, #Item)"},
       {kOpenW, "  SplitterGadget(#W_Splitter, 0, 0, 100, 100, #W_GadgetA, #W_GadgetB)",
        "  MDIGadget(#W_MDI, 0, 0, 100, 100, #W_Sub, #W_Item)"}},
      {"a splitter after an earlier prefixed call is found where it now stands",
       {"  OpenWindow(#Window_Main, 0, 0, 10, 10, \"\")",
        "  SetGadgetState(#G,1):SplitterGadget(#S, 0, 0, 100, 100, #A, #B)"},
       {"  OpenWindow(#Window_Main, 0, 0, 10, 10, \"\")",
        // the word before the splitter's own "(#" runs back to the indentation
        "  SetGadgetState(#Window_Main_G,1):SplitterGadget(#S, 0, 0, 100, 100, #Window_Main_A, #Window_Main_B)"}},
      {"the word is taken after the last space, or the last tab, and trimmed of tabs",
       {kOpenW, "\tButtonGadget(#B,1):x\tIsGadget(#C)", "\tButtonGadget(#B, 1):x\tIsGadget(#C)",
        "ButtonGadget(#D, 1) IsGadget\t(#E)"},
       {kOpenW, "\tButtonGadget(#W_B,1):x\tIsGadget(#W_C)", "\tButtonGadget(#W_B, 1):x\tIsGadget(#C)",
        "ButtonGadget(#W_D, 1) IsGadget\t(#W_E)"}},
      {"splitter whose sixth argument is a number",
       // the first # after the fifth comma is the seventh argument; the
       // next comma search finds none and restarts at the line's first #
       {kOpenW, "  SplitterGadget(#S, 0, 0, 100, 100, 1, #G)"},
       {kOpenW, "  SplitterGadget(#W_W_S, 0, 0, 100, 100, 1, #W_G)"}},
  };
  // Every case gets a fresh model and host, so a prefix from one case cannot reach the next, and a
  // successful pass logs nothing.
  for (const Case& c : cases) {
    Model m = ModelWithCode(c.in);
    CapturingHost host;
    EXPECT_TRUE(ApplyWindowPrefixes(m, host)) << c.name;
    EXPECT_EQ(m.FormCode, c.out) << c.name << "\nactual:\n" << Show(m.FormCode);
    EXPECT_TRUE(host.lines.isEmpty()) << c.name;
  }
}

// The user gadget is written in mixed case in UserGadgets and matched in two other spellings, so
// the match ignores letter case.
TEST(WindowPrefixes, UserGadgetIsAnObjectCommandInAnyLetterCase) {
  Model m = ModelWithCode({kOpenW, "  MyGadget(#G, 1, 2)", "  MYGADGET(#H, 1, 2)"}, {"myGadget"});
  CapturingHost host;
  ASSERT_TRUE(ApplyWindowPrefixes(m, host));
  EXPECT_EQ(m.FormCode, (QStringList{kOpenW, "  MyGadget(#W_G, 1, 2)", "  MYGADGET(#W_H, 1, 2)"}));
}

// Both spellings of #PB_Any stop the pass with the same error and a false result.
TEST(WindowPrefixes, PBAnyWindowStopsThePass) {
  for (const char* any : {"#PB_Any", "#pb_any"}) {
    const QString anyLine = QStringLiteral("  OpenWindow(%1, 0, 0, 10, 10, \"\")").arg(QLatin1String(any));
    Model m = ModelWithCode({kOpenW, "  ButtonGadget(#A, 1, 1, 9, 9)", anyLine, "  ButtonGadget(#B, 1, 1, 9, 9)"});
    CapturingHost host;
    EXPECT_FALSE(ApplyWindowPrefixes(m, host)) << any;
    EXPECT_EQ(host.lines, QStringList{" -> Error: Find OpenWindow with '#PB_Any', Not supported. Stop!"});
    // rewritten lines stay rewritten; lines after the stop are not visited
    EXPECT_EQ(m.FormCode,
              (QStringList{kOpenW, "  ButtonGadget(#W_A, 1, 1, 9, 9)", anyLine, "  ButtonGadget(#B, 1, 1, 9, 9)"}));
  }
  // A longer name that merely starts with PB_Any is an ordinary window.
  Model m = ModelWithCode({"  OpenWindow(#PB_Anything, 0, 0, 10, 10, \"\")", "  ButtonGadget(#B, 1, 1, 9, 9)"});
  CapturingHost host;
  EXPECT_TRUE(ApplyWindowPrefixes(m, host));
  EXPECT_EQ(m.FormCode[1], QStringLiteral("  ButtonGadget(#PB_Anything_B, 1, 1, 9, 9)"));
}

// ---------------------------------------------------------------------------
// Object constants

namespace {

// The model's collected lists, copied so a case can compare all kinds at once.
struct Collected {
  QStringList windows, menus, items, statusBars, toolBars;
  QStringList gadgets;  // "Name:Type"
};

// Gadgets are flattened to "Name:Type" strings so a name and its type are checked together.
Collected Lists(const Model& m) {
  Collected c{m.Windows, m.Menus, m.MenuItems, m.StatusBars, m.ToolBars, {}};
  for (const Gadget& g : m.Gadgets) c.gadgets.append(g.Name + QLatin1Char(':') + g.Type);
  return c;
}

}  // namespace

// Runs only the collecting pass over an already prefixed form; each constant is read from the
// first "#" up to the comma that follows it, trimmed.
TEST(ObjectConstants, CollectsEveryKindFromAForm) {
  const QStringList code = {
      "Procedure Open_Window_0(x = 0, y = 0, width = 600, height = 400)",
      "  OpenWindow(#Window_0, x, y, width, height, \"Demo\", #PB_Window_SystemMenu)",
      "  CreateMenu(#Window_0_Menu, WindowID(#Window_0))",
      "  MenuTitle(\"File\")",
      "  MenuItem(#Window_0_Open, \"Open\")",
      "  CreatePopupMenu(#Window_0_Popup)",
      "  CreatePopupImageMenu(#Window_0_PopupImage, #PB_Menu_ModernLook)",
      "  CreateToolbar(#Window_0_ToolBar, WindowID(#Window_0))",
      "  ToolBarStandardButton(#Window_0_Save, #PB_ToolBarIcon_Save)",
      "  CreateStatusBar(#Window_0_StatusBar, WindowID(#Window_0))",
      "  AddStatusBarField(100)",
      "  ButtonGadget(#Window_0_Button_0, 10, 10, 100, 25, \"OK\")",
      "  TextGadget(#Window_0_Text_0 , 10, 40, 100, 25, \"\")",
      "\tFrameGadget(#Window_0_Frame, 0, 0, 9, 9, \"\")",
      "  SetGadgetText(#Window_0_Button_0, \"x\")",
      "  x = ButtonGadget(#Window_0_X, 1, 1, 9, 9)",
      "  If ButtonGadget(#Window_0_Y, 1, 1, 9, 9)",
      "  StringGadget(#Window_0_S1, 1, 1, 9, 9, \"\") : StringGadget(#Window_0_S2, 1, 1, 9, 9, \"\")",
      "  DisableMenuItem(#Window_0_Menu, #Window_0_Open, 1)",
      "; MenuItem(#Window_0_Old, \"Old\")",
      "  OpenWindow(1, 0, 0, 10, 10, \"\")",
      "EndProcedure",
  };
  Model m = ModelWithCode(code);
  CapturingHost host;
  ASSERT_TRUE(CollectObjectConstants(m, host));
  EXPECT_TRUE(host.lines.isEmpty()) << Show(host.lines);
  const Collected c = Lists(m);
  // OpenWindow(1, ...) has no constant and adds no window.
  EXPECT_EQ(c.windows, QStringList{"Window_0"});
  // CreateMenu, CreatePopupMenu and CreatePopupImageMenu all add to the menu list.
  EXPECT_EQ(c.menus, (QStringList{"Window_0_Menu", "Window_0_Popup", "Window_0_PopupImage"}));
  // DisableMenuItem matches the menu item rule with its first argument; a
  // commented line is examined like any other.
  EXPECT_EQ(c.items, (QStringList{"Window_0_Open", "Window_0_Save", "Window_0_Menu", "Window_0_Old"}));
  EXPECT_EQ(c.statusBars, QStringList{"Window_0_StatusBar"});
  EXPECT_EQ(c.toolBars, QStringList{"Window_0_ToolBar"});
  // Left out: SetGadgetText, which is no creating call; "x = ButtonGadget" and "If ButtonGadget",
  // whose word before "(#" is not the command; and S2, the second call on a line. The tab before
  // FrameGadget and the space after Text_0 are trimmed away.
  EXPECT_EQ(c.gadgets, (QStringList{"Window_0_Button_0:BUTTONGADGET", "Window_0_Text_0:TEXTGADGET",
                                    "Window_0_Frame:FRAMEGADGET", "Window_0_S1:STRINGGADGET"}));
}

TEST(ObjectConstants, CallsWithoutACommaCutAnEmptyName) {
  Model m = ModelWithCode({"CreatePopupMenu(#P)", "CreateMenu(#M)"});
  CapturingHost host;
  ASSERT_TRUE(CollectObjectConstants(m, host));
  // Worked example: in "CreatePopupMenu(#P)" no comma follows, so the name ends at ")", giving
  // "P".
  EXPECT_EQ(Lists(m).menus, (QStringList{"P", "M"}));  // menus fall back to the ")"
  EXPECT_TRUE(host.lines.isEmpty());
  // Every other call cuts an empty name, which is no constant: it stops the
  // pass, named with the file and the line it comes from.
  for (const char* line : {"OpenWindow(#W)", "MenuItem(#I)", "CreateStatusBar(#S)", "CreateToolBar(#T)",
                           "ToolBarImageButton(#B)", "ButtonGadget(#G)", "TextGadget(#H)"}) {
    Model n = ModelWithCode({line});
    n.CommonFiles = {QStringLiteral("/project/Extras.pb")};
    n.FormLineFiles = {0};
    n.FormLineNumbers = {4};
    CapturingHost stop;
    EXPECT_FALSE(CollectObjectConstants(n, stop)) << line;
    EXPECT_EQ(stop.lines, QStringList{" -> Error: Find invalid constant name '#' in Extras.pb line 4. Stop!"}) << line;
  }
}

// Each case compares the result, the whole log and all six lists, so it shows what a duplicate
// stops or only warns about, and which spelling is kept.
TEST(ObjectConstants, DuplicatesIgnoreLetterCase) {
  struct Case {
    const char* name;
    QStringList code;
    bool result;
    QStringList log;
    Collected lists;
  };
  // A gadget after the duplicate: in the cases that stop it is never collected, so the pass ends
  // at the duplicate, while with warnings only it is still collected.
  const QString gadgetAfter = QStringLiteral("  ButtonGadget(#After, 1, 1, 9, 9)");
  const Case cases[] = {
      {"window",
       {"  OpenWindow(#Window_0, 0, 0, 9, 9, \"\")", "  OpenWindow(#WINDOW_0, 0, 0, 9, 9, \"\")", gadgetAfter},
       false,
       {" -> Error: Find duplicate WindowID(#WINDOW_0). Stop!"},
       {{"Window_0"}, {}, {}, {}, {}, {}}},
      {"menu across the menu-creating calls",
       {"  CreateMenu(#Menu, WindowID(#W))", "  CreatePopupImageMenu(#menu)", gadgetAfter},
       false,
       {" -> Error: Find duplicate MenuID(#menu). Stop!"},
       {{}, {"Menu"}, {}, {}, {}, {}}},
      {"status bar",
       {"  CreateStatusBar(#SB, WindowID(#W))", "  CreateStatusBar(#sb, WindowID(#W))", gadgetAfter},
       false,
       {" -> Error: Find duplicate StatusBarID(#sb). Stop!"},
       {{}, {}, {}, {"SB"}, {}, {}}},
      {"toolbar",
       {"  CreateToolBar(#TB, WindowID(#W))", "  CreateToolBar(#Tb, WindowID(#W))", gadgetAfter},
       false,
       {" -> Error: Find duplicate ToolBarID(#Tb). Stop!"},
       {{}, {}, {}, {}, {"TB"}, {}}},
      {"menu items and toolbar buttons only warn",
       {"  MenuItem(#Open, \"Open\")", "  MenuItem(#OPEN, \"Open\")", "  ToolBarStandardButton(#open, 1)",
        "  ToolBarImageButton(#Save, 1)", "  MenuItem(#save, \"Save\")", gadgetAfter},
       true,
       {" -> Warning: Find duplicate MenuItemID(#OPEN) by MenuItem.",
        " -> Warning: Find duplicate MenuItemID(#open) by ToolbarButton.",
        " -> Warning: Find duplicate MenuItemID(#save) by MenuItem."},
       {{}, {}, {"Open", "Save"}, {}, {}, {"After:BUTTONGADGET"}}},
      {"gadgets are dropped silently, first spelling kept",
       {"  ButtonGadget(#Button, 1, 1, 9, 9)", "  TextGadget(#BUTTON, 1, 1, 9, 9, \"\")"},
       true,
       {},
       {{}, {}, {}, {}, {}, {"Button:BUTTONGADGET"}}},
  };
  for (const Case& c : cases) {
    Model m = ModelWithCode(c.code);
    CapturingHost host;
    // A stop gives false and a warning gives true, while in both the first spelling stays in the
    // list.
    EXPECT_EQ(CollectObjectConstants(m, host), c.result) << c.name;
    EXPECT_EQ(host.lines, c.log) << c.name << "\nlog:\n" << Show(host.lines);
    const Collected l = Lists(m);
    EXPECT_EQ(l.windows, c.lists.windows) << c.name;
    EXPECT_EQ(l.menus, c.lists.menus) << c.name;
    EXPECT_EQ(l.items, c.lists.items) << c.name;
    EXPECT_EQ(l.statusBars, c.lists.statusBars) << c.name;
    EXPECT_EQ(l.toolBars, c.lists.toolBars) << c.name;
    EXPECT_EQ(l.gadgets, c.lists.gadgets) << c.name;
  }
}

// NotMine is not in UserGadgets and adds nothing; the gadget's type is the user gadget's name in
// upper case.
TEST(ObjectConstants, UserGadgetCreatesAGadgetOfItsUpperCaseType) {
  Model m = ModelWithCode({"  MyGadget(#W_G, 1, 2)", "  NotMine(#W_H, 1, 2)"}, {"myGadget"});
  CapturingHost host;
  ASSERT_TRUE(CollectObjectConstants(m, host));
  EXPECT_EQ(Lists(m).gadgets, QStringList{"W_G:MYGADGET"});
}

// The prefix pass runs first, so the same local names in two windows reach the collecting pass as
// distinct names and raise no duplicate.
TEST(ObjectConstants, PrefixedFormYieldsPrefixedNamesPerWindow) {
  // Two windows with the same local names do not collide after prefixing.
  Model m = ModelWithCode({
      "  OpenWindow(#Window_0, 0, 0, 9, 9, \"\")",
      "  CreateStatusBar(#StatusBar, WindowID(#Window_0))",
      "  ButtonGadget(#Button_0, 1, 1, 9, 9)",
      "  OpenWindow(#Window_1, 0, 0, 9, 9, \"\")",
      "  CreateStatusBar(#StatusBar, WindowID(#Window_1))",
      "  ButtonGadget(#Button_0, 1, 1, 9, 9)",
  });
  CapturingHost host;
  ASSERT_TRUE(ApplyWindowPrefixes(m, host));
  ASSERT_TRUE(CollectObjectConstants(m, host));
  EXPECT_TRUE(host.lines.isEmpty()) << Show(host.lines);
  const Collected c = Lists(m);
  // Both windows are collected in the order they are opened, and their status bars and gadgets
  // follow the same order.
  EXPECT_EQ(c.windows, (QStringList{"Window_0", "Window_1"}));
  EXPECT_EQ(c.statusBars, (QStringList{"Window_0_StatusBar", "Window_1_StatusBar"}));
  EXPECT_EQ(c.gadgets, (QStringList{"Window_0_Button_0:BUTTONGADGET", "Window_1_Button_0:BUTTONGADGET"}));
}
