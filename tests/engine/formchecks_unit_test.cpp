// The checks of Step 1 that stop a form PureBasic could not compile, or
// whose objects would land in the wrong window: which names count as
// constants, where objects stand against their window, how each form file
// starts without a window, and UseGadgetList of a gadget.

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/textops.h"
#include "interpreter/passes.h"
#include "testsupport.h"

using namespace hw;
using hwtest::CapturingHost;

namespace {

// One file's lines of form code inside its procedures.
struct FileCode {
  const char* path;
  QStringList lines;
};

// The model as the conversion leaves it: the form code of the files in
// order, each line with its file, its number in the file and whether that
// is a form-designer file.
Model ModelWithFiles(const QList<FileCode>& files) {
  Model m;
  BuildCommandSets(m);
  for (const FileCode& f : files) {
    const QString path = QString::fromLatin1(f.path);
    m.CommonFiles.append(path);
    int number = 0;
    for (const QString& line : f.lines) {
      m.FormCode.append(line);
      m.FormDesignerLines.append(path.endsWith(QLatin1String(".pbf")));
      m.FormLineFiles.append(int(m.CommonFiles.size() - 1));
      m.FormLineNumbers.append(++number);
    }
  }
  return m;
}

// Both passes, as Step 1 runs them.
bool Interpret(Model& m, CapturingHost& host) { return ApplyWindowPrefixes(m, host) && CollectObjectConstants(m, host); }

}  // namespace

TEST(ConstantNames, WhatPureBasicTakes) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"Window_0", true},      {"_Hidden", true},    {"b", true},         {"Button_OK2", true},
      {"", false},             {"2Buttons", false},  {"Button OK", false}, {"String_Folder 100", false},
      {"Button-OK", false},    {"Bouton_\xc3\xa9t\xc3\xa9", false},       {"Name$", false},
      {"Button_0)", false},    {"\tTab", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPureBasicName(QString::fromUtf8(c.name)), c.valid) << c.name;
}

// Every kind of object constant is checked in form order; the first bad one
// stops the pass and is named as the form writes it (without the window
// prefix the run gives it), with its file and line.
TEST(ConstantNames, FirstBadNameInFormOrderStops) {
  const QString open = QStringLiteral("  OpenWindow(#W, 0, 0, 100, 100, \"\")");
  const struct {
    const char* what;
    QStringList lines;
    const char* log;
  } cases[] = {
      {"window", {"  OpenWindow(#W 2, 0, 0, 100, 100, \"\")"}, "'#W 2' in Form.pbf line 1"},
      {"window without a comma", {"  OpenWindow(#W)"}, "'#' in Form.pbf line 1"},
      {"menu", {open, "  CreateMenu(#Menu-1, WindowID(#W))"}, "'#Menu-1' in Form.pbf line 2"},
      {"menu item", {open, "  MenuItem(#Open File, \"Open\")"}, "'#Open File' in Form.pbf line 2"},
      {"status bar", {open, "  CreateStatusBar(#Status.Bar, WindowID(#W))"}, "'#Status.Bar' in Form.pbf line 2"},
      {"window starting with a digit", {"  OpenWindow(#1Main, 0, 0, 100, 100, \"\")"}, "'#1Main' in Form.pbf line 1"},
      {"toolbar", {open, "  CreateToolBar(#Tools x, WindowID(#W))"}, "'#Tools x' in Form.pbf line 2"},
      {"toolbar button", {open, "  ToolBarStandardButton(#Save)"}, "'#' in Form.pbf line 2"},
      {"gadget", {open, "  StringGadget(#String_Folder 100, 10, 150, 25, \"\")"},
       "'#String_Folder 100' in Form.pbf line 2"},
      {"the first of two", {open, "  ButtonGadget(#A B, 1, 1, 9, 9)", "  ButtonGadget(#C D, 1, 1, 9, 9)"},
       "'#A B' in Form.pbf line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Model m = ModelWithFiles({{"/p/Other.pbf", {"  OpenWindow(#Main, 0, 0, 9, 9, \"\")"}}, {"/p/Form.pbf", c.lines}});
    CapturingHost host;
    EXPECT_FALSE(Interpret(m, host));
    EXPECT_EQ(host.lines, QStringList{QStringLiteral(" -> Error: Find invalid constant name ") + QString::fromLatin1(c.log) +
                                      QStringLiteral(". Stop!")});
  }
}

TEST(ConstantNames, PBAnyObjectsAndOtherCallsAreNoConstants) {
  Model m = ModelWithFiles({{"/p/Form.pbf",
                             {"  OpenWindow(#W, 0, 0, 100, 100, \"\")", "  TextGadget(#PB_Any, 10, 10, 80, 20, \"Name:\")",
                              "  SetGadgetText(#W_Name + 1, \"\")", "  If IsGadget(#W_Name)",
                              "  ButtonGadget(#Button_0, 10, 40, 80, 25, \"OK\")"}}});
  CapturingHost host;
  ASSERT_TRUE(Interpret(m, host)) << host.logText().toStdString();
  EXPECT_EQ(m.gadgetNames(), QStringList{QStringLiteral("W_Button_0")});
}

// In a form-designer file every object comes after the file's own first
// window; a window of an earlier file does not count. Plain sources go on
// in the window before them.
TEST(ObjectsBeforeTheWindow, StopInFormFilesOnly) {
  const QString first = QStringLiteral("  OpenWindow(#Main, 0, 0, 9, 9, \"\")");
  const QString open = QStringLiteral("  OpenWindow(#Settings, 0, 0, 9, 9, \"\")");
  const struct {
    const char* what;
    const char* path;
    QStringList lines;
    bool stops;
  } cases[] = {
      {"gadget", "/p/Settings.pbf", {"  ButtonGadget(#OK, 1, 1, 9, 9)", open}, true},
      {"menu", "/p/Settings.pbf", {"  CreateMenu(#Menu, WindowID(#Settings))", open}, true},
      {"menu item", "/p/Settings.pbf", {"  MenuItem(#Open, \"Open\")", open}, true},
      {"toolbar", "/p/Settings.pbf", {"  CreateToolBar(#Tools, WindowID(#Settings))", open}, true},
      {"toolbar button", "/p/Settings.pbf", {"  ToolBarStandardButton(#Save, #PB_ToolBarIcon_Save)", open}, true},
      {"status bar", "/p/Settings.pbf", {"  CreateStatusBar(#Bar, WindowID(#Settings))", open}, true},
      {"a mistyped window", "/p/Settings.pbf", {"  OpenWindw(#Settings, 0, 0, 9, 9, \"\")", "  ButtonGadget(#OK, 1, 1, 9, 9)"}, true},
      {"a window given by number", "/p/Settings.pbf", {"  OpenWindow(1, 0, 0, 9, 9, \"\")", "  ButtonGadget(#OK, 1, 1, 9, 9)"}, true},
      {"a #PB_Any gadget has no constant", "/p/Settings.pbf", {"  TextGadget(#PB_Any, 1, 1, 9, 9, \"\")", open}, false},
      {"calls that create nothing", "/p/Settings.pbf", {"  SetGadgetText(#OK, \"\")", "  DisableGadget(#OK, 1)", open}, false},
      {"after the window", "/p/Settings.pbf", {open, "  ButtonGadget(#OK, 1, 1, 9, 9)"}, false},
      {"plain source", "/p/Extras.pb", {"  ButtonGadget(#OK, 1, 1, 9, 9)", open}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Model m = ModelWithFiles({{"/p/Main.pbf", {first, "  ButtonGadget(#Go, 1, 1, 9, 9)"}}, {c.path, c.lines}});
    CapturingHost host;
    const bool stops = !Interpret(m, host);
    EXPECT_EQ(stops, c.stops) << host.logText().toStdString();
    if (stops) {
      // The line of the first object before the window.
      const int line = c.lines[0].contains(QLatin1String("OpenWindw(")) || c.lines[0].contains(QLatin1String("(1,")) ? 2 : 1;
      EXPECT_EQ(host.lines, QStringList{QStringLiteral(" -> Error: Find objects before OpenWindow in Settings.pbf line %1. Stop!")
                                            .arg(line)});
    }
  }
}

TEST(WindowPrefixes, EachFormFileStartsWithoutAWindow) {
  Model m = ModelWithFiles({{"/p/Main.pbf", {"  OpenWindow(#Main, 0, 0, 9, 9, \"\")", "  ButtonGadget(#A, 1, 1, 9, 9)"}},
                            {"/p/Extras.pb", {"  ButtonGadget(#B, 1, 1, 9, 9)"}},
                            {"/p/Next.pbf", {"Procedure Helper()", "  IsGadget(#C)", "  OpenWindow(#Next, 0, 0, 9, 9, \"\")",
                                             "  ButtonGadget(#D, 1, 1, 9, 9)"}},
                            {"/p/More.pb", {"  ButtonGadget(#E, 1, 1, 9, 9)"}}});
  CapturingHost host;
  ASSERT_TRUE(ApplyWindowPrefixes(m, host));
  EXPECT_EQ(m.FormCode, (QStringList{"  OpenWindow(#Main, 0, 0, 9, 9, \"\")", "  ButtonGadget(#Main_A, 1, 1, 9, 9)",
                                     "  ButtonGadget(#Main_B, 1, 1, 9, 9)", "Procedure Helper()", "  IsGadget(#C)",
                                     "  OpenWindow(#Next, 0, 0, 9, 9, \"\")", "  ButtonGadget(#Next_D, 1, 1, 9, 9)",
                                     "  ButtonGadget(#Next_E, 1, 1, 9, 9)"}));
  EXPECT_EQ(m.FormLineWindows, (QStringList{"Main_", "Main_", "Main_", "", "", "Next_", "Next_", "Next_"}));
}

// Only a window's gadget list switches the window; the list of a gadget,
// or of a window given by a variable or number, keeps it.
TEST(WindowPrefixes, UseGadgetListOfAGadgetKeepsTheWindow) {
  const struct {
    const char* line;
    const char* window;
  } cases[] = {
      {"  UseGadgetList(GadgetID(#List))", "Main_"},
      {"  UseGadgetList(GadgetID(List))", "Main_"},
      {"  UseGadgetList(WindowID(Window_Other))", "Main_"},
      {"  UseGadgetList(0)", "Main_"},
      {"  UseGadgetList(D())", "Main_"},
      {"  UseGadgetList(WindowID(#Window_1))", "Window_1_"},
      {"  usegadgetlist(windowid(# Window_1 ))", "Window_1_"},
      {"  old = UseGadgetList(WindowID(#Window_1))", "Window_1_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Model m = ModelWithFiles({{"/p/Main.pbf",
                               {"  OpenWindow(#Main, 0, 0, 9, 9, \"\")", "  ListIconGadget(#List, 1, 1, 9, 9, \"\", 9)",
                                QString::fromLatin1(c.line), "  ImageGadget(#Back, 0, 0, 9, 9, 0)"}}});
    CapturingHost host;
    ASSERT_TRUE(Interpret(m, host)) << host.logText().toStdString();
    EXPECT_EQ(m.FormCode[2], QString::fromLatin1(c.line));  // passed over
    EXPECT_EQ(m.FormLineWindows[3], QString::fromLatin1(c.window));
    EXPECT_EQ(m.gadgetNames().last(), QString::fromLatin1(c.window) + QStringLiteral("Back"));
  }
  // The reference in the line becomes the gadget's constant.
  Model m = ModelWithFiles({{"/p/Main.pbf",
                             {"  OpenWindow(#Main, 0, 0, 9, 9, \"\")", "  ListIconGadget(#List, 1, 1, 9, 9, \"\", 9)",
                              "  UseGadgetList(GadgetID(#List))"}}});
  CapturingHost host;
  ASSERT_TRUE(Interpret(m, host));
  PrefixObjectReferences(m);
  EXPECT_EQ(m.FormCode[2], QStringLiteral("  UseGadgetList(GadgetID(#Main_List))"));
}

// A fingerprint records the window whose prefix its line gave the constant,
// so an object named like another window's stays with its own window.
TEST(Fingerprints, WindowComesFromTheLine) {
  Model m = ModelWithFiles({{"/p/Main.pbf",
                             {"  OpenWindow(#Window_Main, 0, 0, 9, 9, \"\")", "  ButtonGadget(#About_OK, 1, 1, 9, 9)",
                              "  ButtonGadget(#OK, 1, 1, 9, 9)"}},
                            {"/p/About.pbf",
                             {"  OpenWindow(#Window_Main_About, 0, 0, 9, 9, \"\")", "  ButtonGadget(#Close, 1, 1, 9, 9)"}}});
  CapturingHost host;
  ASSERT_TRUE(Interpret(m, host));
  QStringList windows;
  for (const Fingerprint& f : m.Fingerprints)
    if (f.Kind == KindGadget) windows.append(f.Name + QLatin1Char('@') + f.Window);
  EXPECT_EQ(windows, (QStringList{"Window_Main_About_OK@Window_Main", "Window_Main_OK@Window_Main",
                                  "Window_Main_About_Close@Window_Main_About"}));
}
