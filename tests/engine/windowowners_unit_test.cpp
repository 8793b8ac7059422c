// Which window an object of the previous run belonged to, and what a bound
// window rename makes of the previous names: only the window's own objects
// follow it, in the constant check, the suggestions and the code updates.

#include <gtest/gtest.h>

#include "core/model.h"
#include "interpreter/passes.h"
#include "interpreter/windowowners.h"
#include "output/output.h"
#include "testsupport.h"

using namespace hw;

namespace {

Fingerprint Print(int kind, const char* name, const char* window, const char* text = "") {
  return Fingerprint{kind, QString::fromLatin1(name), QString::fromLatin1(window), QString::fromLatin1(text)};
}

Model PreviousRun() {
  Model m;
  m.ProjectWindows = {"Window_Main", "Window_Main_About", "Window_Mainx"};
  m.ProjectGadgets = {"Window_Main_Button_Close", "Window_Main_About_Button_Close", "Window_Main_About_List",
                      "Window_Mainx_Text", "WINDOW_MAIN_Check", "Other_Button", "Window_Main_About_Old"};
  m.ProjectFingerprints = {
      // "#About_List" of Window_Main: only its fingerprint tells.
      Print(KindGadget, "Window_Main_About_List", "Window_Main"),
      // A window the project no longer has falls back to the prefix.
      Print(KindGadget, "Window_Main_About_Old", "Window_Gone"),
      // A fingerprint of another kind says nothing about a gadget.
      Print(KindMenuItem, "Window_Main_About_Button_Close", "Window_Main"),
  };
  return m;
}

}  // namespace

TEST(PreviousOwners, FingerprintFirstThenTheLongestWindowPrefix) {
  const Model m = PreviousRun();
  const PreviousOwners exact(m, Qt::CaseSensitive), anyCase(m, Qt::CaseInsensitive);
  const struct {
    const char* name;
    const char* exact;
    const char* anyCase;
  } cases[] = {
      {"Window_Main_Button_Close", "Window_Main", "Window_Main"},
      {"Window_Main_About_Button_Close", "Window_Main_About", "Window_Main_About"},
      {"Window_Main_About_List", "Window_Main", "Window_Main"},
      {"Window_Main_About_Old", "Window_Main_About", "Window_Main_About"},
      {"Window_Mainx_Text", "Window_Mainx", "Window_Mainx"},
      {"WINDOW_MAIN_Check", "", "Window_Main"},
      {"Other_Button", "", ""},
      {"Window_Main", "", ""},  // a name is no object of itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exact.Of(KindGadget, QString::fromLatin1(c.name)), QString::fromLatin1(c.exact)) << c.name;
    EXPECT_EQ(anyCase.Of(KindGadget, QString::fromLatin1(c.name)), QString::fromLatin1(c.anyCase)) << c.name;
  }
}

TEST(NamesAfterWindowRenames, OnlyTheRenamedWindowsOwnObjectsFollow) {
  Model m = PreviousRun();
  EXPECT_EQ(NamesAfterWindowRenames(m, KindGadget), m.ProjectGadgets);  // no window renamed
  m.Renames = {Rename{"Window_Main", "Window_Start", KindWindow}, Rename{"Window_Main_About_Old", "X", KindGadget}};
  EXPECT_EQ(NamesAfterWindowRenames(m, KindGadget),
            (QStringList{"Window_Start_Button_Close", "Window_Main_About_Button_Close", "Window_Start_About_List",
                         "Window_Mainx_Text", "WINDOW_MAIN_Check", "Other_Button", "Window_Main_About_Old"}));
  EXPECT_EQ(m.ProjectGadgets.first(), QStringLiteral("Window_Main_Button_Close"));  // the work is on a copy

  // The other window renamed alone: the first window's "#About_List" stays.
  m.Renames = {Rename{"Window_Main_About", "Window_Info", KindWindow}};
  EXPECT_EQ(NamesAfterWindowRenames(m, KindGadget),
            (QStringList{"Window_Main_Button_Close", "Window_Info_Button_Close", "Window_Main_About_List",
                         "Window_Mainx_Text", "WINDOW_MAIN_Check", "Other_Button", "Window_Info_Old"}));
}

TEST(NamesAfterWindowRenames, ChainsMoveTheObjectsAlong) {
  Model m;
  m.ProjectWindows = {"A", "B"};
  m.ProjectMenuItems = {"A_Open", "B_Open", "C_Open"};
  m.Renames = {Rename{"A", "B", KindWindow}, Rename{"B", "C", KindWindow}};
  EXPECT_EQ(NamesAfterWindowRenames(m, KindMenuItem), (QStringList{"C_Open", "C_Open", "C_Open"}));
  m.Renames = {Rename{"B", "C", KindWindow}, Rename{"A", "B", KindWindow}};
  EXPECT_EQ(NamesAfterWindowRenames(m, KindMenuItem), (QStringList{"B_Open", "C_Open", "C_Open"}));
}

// The two windows in Step 2: the window pair alone is bound, and
// no later kind opens the dialog.
TEST(ConstantCheck, WindowRenameLeavesAWindowWithTheSamePrefixAlone) {
  Model m;
  m.ProjectWindows = {"Window_Main", "Window_Main_About"};
  m.Windows = {"Window_Start", "Window_Main_About"};
  m.ProjectGadgets = {"Window_Main_Button_Close", "Window_Main_About_Button_Close"};
  m.Gadgets = {Gadget{"Window_Start_Button_Close", "BUTTONGADGET"}, Gadget{"Window_Main_About_Button_Close", "BUTTONGADGET"}};
  m.ProjectFingerprints = {Print(KindGadget, "Window_Main_Button_Close", "Window_Main", "ButtonGadget(1)"),
                           Print(KindGadget, "Window_Main_About_Button_Close", "Window_Main_About", "ButtonGadget(2)")};
  m.Fingerprints = {Print(KindGadget, "Window_Start_Button_Close", "Window_Start", "ButtonGadget(1)"),
                    Print(KindGadget, "Window_Main_About_Button_Close", "Window_Main_About", "ButtonGadget(2)")};
  hwtest::PerKindHost host;
  host.todoByKind[KindWindow] = {"Window_Main > Window_Start"};
  for (int kind = KindWindow; kind <= KindGadget; ++kind) ASSERT_TRUE(CheckConstants(m, host, kind));
  ASSERT_EQ(host.dialogCalls.size(), 1);
  EXPECT_EQ(host.dialogCalls[0].kind, int(KindWindow));
  EXPECT_EQ(m.Renames.size(), 1);
}

// A suggestion sees the old names as the check does: the other window's
// gadgets keep their fingerprints and pair by them.
TEST(Suggestions, WindowRenameKeepsTheOtherWindowsFingerprints) {
  Model m;
  m.ProjectWindows = {"Window_Main", "Window_Main_About"};
  m.Renames = {Rename{"Window_Main", "Window_Start", KindWindow}};
  m.ProjectGadgets = {"Window_Main_Button_OK", "Window_Main_About_Button_OK", "Window_Main_About_Button_No"};
  m.ProjectFingerprints = {Print(KindGadget, "Window_Main_Button_OK", "Window_Main", "ButtonGadget(1, \"OK\")"),
                           Print(KindGadget, "Window_Main_About_Button_OK", "Window_Main_About", "ButtonGadget(2, \"OK\")"),
                           Print(KindGadget, "Window_Main_About_Button_No", "Window_Main_About", "ButtonGadget(3, \"No\")")};
  m.Fingerprints = {Print(KindGadget, "Window_Start_Button_Yes", "Window_Start", "ButtonGadget(1, \"OK\")"),
                    Print(KindGadget, "Window_Main_About_Button_Nope", "Window_Main_About", "ButtonGadget(3, \"No\")"),
                    Print(KindGadget, "Window_Main_About_Button_Yes", "Window_Main_About", "ButtonGadget(2, \"OK\")")};
  m.ReplaceOldEntries = {"Window_Start_Button_OK", "Window_Main_About_Button_OK", "Window_Main_About_Button_No"};
  m.ReplaceNewEntries = {"Window_Start_Button_Yes", "Window_Main_About_Button_Nope", "Window_Main_About_Button_Yes"};
  QStringList pairs;
  for (const Rename& r : SuggestRenames(m, KindGadget)) pairs.append(r.OldName + QLatin1Char('>') + r.NewName);
  EXPECT_EQ(pairs, (QStringList{"Window_Start_Button_OK>Window_Start_Button_Yes",
                                "Window_Main_About_Button_OK>Window_Main_About_Button_Yes",
                                "Window_Main_About_Button_No>Window_Main_About_Button_Nope"}));
}

// The developer's code: a gadget whose name the fingerprint gives to the
// renamed window follows it, though another window's name begins it.
TEST(CodeUpdate, WindowRenameFollowsTheFingerprintsWindow) {
  Model m = PreviousRun();
  m.Renames = {Rename{"Window_Main", "Window_Start", KindWindow}};
  m.MainCode = {"x = #Window_Main_About_List + #Window_Main_About_Button_Close + #window_main_check"};
  UpdatePrefixes(m);
  EXPECT_EQ(m.MainCode, QStringList{"x = #Window_Start_About_List + #Window_Main_About_Button_Close + #Window_Start_check"});
}
