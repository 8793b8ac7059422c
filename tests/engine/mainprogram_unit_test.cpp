// Main.pb on a later run: the developer's lines stay, only the window that
// the program opens and tests is pointed at the main window.

#include <gtest/gtest.h>

#include "qtprint.h"

#include "core/model.h"
#include "generator/generators.h"

using namespace hw;

namespace {

// Builds a model whose window list starts with the given window and also holds Window_Other, so
// each case can show that only the first window's constant is written in; the Mac menu switch is
// off, so no extra block is added.
Model WithMainWindow(const QString& window) {
  Model m;
  m.Windows = {window, QStringLiteral("Window_Other")};
  m.Switch[SwMacMenuEvents] = 0;
  return m;
}

}  // namespace

// Each case is one Main.pb line before and after UpdateMainProgram: only the constant in the first
// WindowID( of a line whose statement is "If", in that letter case, is replaced, and everything
// else on the line stays exactly as it was.
TEST(MainProgram, WindowTestPointsAtTheMainWindowAndKeepsTheRestOfTheLine) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {
      {"template line", "  If WindowID(#Window)", "  If WindowID(#Window_Start)"},
      {"another window", "  If WindowID(#Window_Settings)", "  If WindowID(#Window_Start)"},
      {"condition goes on", "  If WindowID(#Window_Main) And InitNetwork()",
       "  If WindowID(#Window_Start) And InitNetwork()"},
      {"one-line If", "  If WindowID(#Window_Settings) : HideWindow(#Window_Settings, #True) : EndIf",
       "  If WindowID(#Window_Start) : HideWindow(#Window_Settings, #True) : EndIf"},
      {"comment after it", "If WindowID(#Window_0) ; the main window", "If WindowID(#Window_Start) ; the main window"},
      {"blank before the bracket", "  If WindowID(#Window_0 ) Or 1", "  If WindowID(#Window_Start ) Or 1"},
      {"only the first test", "  If WindowID(#A) : ElseIf WindowID(#B) : If WindowID(#C) : EndIf : EndIf",
       "  If WindowID(#Window_Start) : ElseIf WindowID(#B) : If WindowID(#C) : EndIf : EndIf"},
      {"no constant", "  If WindowID(#)", "  If WindowID(#Window_Start)"},
      {"other WindowID calls stay", "  CreateMenu(0, WindowID(#Window_Other))",
       "  CreateMenu(0, WindowID(#Window_Other))"},
      {"letter case counts", "  if WindowID(#Window_0)", "  if WindowID(#Window_0)"},
  };
  // A fresh model for each case keeps one case's rewritten MainCode from leaking into the next.
  for (const auto& c : cases) {
    Model m = WithMainWindow(QStringLiteral("Window_Start"));
    m.MainCode = {QString::fromLatin1(c.before)};
    UpdateMainProgram(m);
    EXPECT_EQ(m.MainCode, QStringList{QString::fromLatin1(c.after)}) << c.name;
  }
}

// With the Mac menu switch on, Open_WindowXY() becomes Open_Window_Start(), and a macOS CompilerIf
// block is added after the rewritten window test, starting at index 3, while the original EndIf
// stays last.
TEST(MainProgram, MacMenuBlockFollowsTheKeptWindowTest) {
  Model m = WithMainWindow(QStringLiteral("Window_Start"));
  m.Switch[SwMacMenuEvents] = 1;
  m.MainCode = {QStringLiteral("  Open_WindowXY()"), QStringLiteral("  If WindowID(#Window) And InitNetwork()"),
                QStringLiteral("  EndIf")};
  UpdateMainProgram(m);
  // Stops the test here if fewer than four lines come back, before MainCode[3] is read.
  ASSERT_GE(m.MainCode.size(), 4);
  EXPECT_EQ(m.MainCode[0], QStringLiteral("  Open_Window_Start()"));
  EXPECT_EQ(m.MainCode[1], QStringLiteral("  If WindowID(#Window_Start) And InitNetwork()"));
  EXPECT_EQ(m.MainCode[3], QStringLiteral("    CompilerIf #PB_Compiler_OS = #PB_OS_MacOS"));
  EXPECT_EQ(m.MainCode.last(), QStringLiteral("  EndIf"));
}
