// What Step 2 asks: the windows alone first, then every other kind in one
// question in kind order, each name with the window and look the
// fingerprints record, old names as they read after the windows bound.

#include <gtest/gtest.h>

#include "core/model.h"
#include "interpreter/passes.h"
#include "testsupport.h"

using namespace hw;

namespace {

using hwtest::PerKindHost;

QStringList Described(const QList<BindingName>& names) {
  QStringList out;
  for (const BindingName& n : names) out.append(n.name + QLatin1Char('|') + n.window + QLatin1Char('|') + n.look);
  return out;
}

}  // namespace

TEST(BindingQuestions, KindsAfterTheWindowsComeInOneQuestionInKindOrder) {
  Model m;
  m.Windows = m.ProjectWindows = {QStringLiteral("W")};
  m.ProjectGadgets = {QStringLiteral("W_Old")};
  m.Gadgets = {Gadget{QStringLiteral("W_New"), QStringLiteral("BUTTONGADGET")}};
  m.ProjectMenus = {QStringLiteral("W_Menu")};
  m.ProjectToolBars = {QStringLiteral("W_Bar")};
  m.ToolBars = {QStringLiteral("W_Tools")};
  PerKindHost host;
  host.todoByKind[KindGadget] = {QStringLiteral("W_Old > W_New")};
  host.todoByKind[KindToolBar] = {QStringLiteral("W_Bar > W_Tools")};
  EXPECT_TRUE(CheckAllConstants(m, host));
  EXPECT_EQ(host.askCalls, 1);  // no window is missing: one question
  ASSERT_EQ(host.dialogCalls.size(), 3);
  EXPECT_EQ(host.dialogCalls[0].kind, int(KindMenu));
  EXPECT_EQ(host.dialogCalls[1].kind, int(KindToolBar));
  EXPECT_EQ(host.dialogCalls[2].kind, int(KindGadget));
  EXPECT_EQ(host.closeBindingCalls, 1);
  // Each pair keeps the kind of its question.
  ASSERT_EQ(m.Renames.size(), 2);
  EXPECT_EQ(m.Renames[0].Kind, int(KindToolBar));
  EXPECT_EQ(m.Renames[1].Kind, int(KindGadget));
  EXPECT_EQ(MissingOldNames(m), (QStringList{QStringLiteral("W_Menu"), QStringLiteral("W_Bar"), QStringLiteral("W_Old")}));
}

TEST(BindingQuestions, AWindowRenameIsAskedFirstAndItsObjectsFollowIt) {
  Model m;
  m.ProjectWindows = {QStringLiteral("Window_0")};
  m.Windows = {QStringLiteral("frmMain")};
  m.ProjectGadgets = {QStringLiteral("Window_0_Button_0"), QStringLiteral("Window_0_Button_1")};
  m.Gadgets = {Gadget{QStringLiteral("frmMain_Button_0"), QStringLiteral("BUTTONGADGET")},
               Gadget{QStringLiteral("frmMain_btnOk"), QStringLiteral("BUTTONGADGET")}};
  m.ProjectFingerprints = {
      Fingerprint{KindWindow, QStringLiteral("Window_0"), QString(), QStringLiteral("\"Main\"")},
      Fingerprint{KindGadget, QStringLiteral("Window_0_Button_1"), QStringLiteral("Window_0"),
                  QStringLiteral("ButtonGadget(10, 10, 80, 25, \"OK\")")}};
  m.Fingerprints = {
      Fingerprint{KindWindow, QStringLiteral("frmMain"), QString(), QStringLiteral("\"Main\"")},
      Fingerprint{KindGadget, QStringLiteral("frmMain_btnOk"), QStringLiteral("frmMain"),
                  QStringLiteral("ButtonGadget(10, 10, 80, 25, \"OK\")")}};
  PerKindHost host;
  host.todoByKind[KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  EXPECT_TRUE(CheckAllConstants(m, host));

  ASSERT_EQ(host.dialogCalls.size(), 2);
  EXPECT_EQ(host.askCalls, 2);
  EXPECT_EQ(host.dialogCalls[0].kind, int(KindWindow));
  EXPECT_EQ(Described(host.dialogCalls[0].oldNames), QStringList{QStringLiteral("Window_0||\"Main\"")});
  EXPECT_EQ(Described(host.dialogCalls[0].newNames), QStringList{QStringLiteral("frmMain||\"Main\"")});
  EXPECT_EQ(host.dialogCalls[0].suggested.size(), 1);

  // Button_0 followed the window; Button_1 reads under the new window, its
  // look taken from the previous run's fingerprint.
  EXPECT_EQ(host.dialogCalls[1].kind, int(KindGadget));
  EXPECT_EQ(host.dialogCalls[1].ask, 2);
  EXPECT_EQ(Described(host.dialogCalls[1].oldNames),
            QStringList{QStringLiteral("frmMain_Button_1|frmMain|ButtonGadget(10, 10, 80, 25, \"OK\")")});
  EXPECT_EQ(Described(host.dialogCalls[1].newNames),
            QStringList{QStringLiteral("frmMain_btnOk|frmMain|ButtonGadget(10, 10, 80, 25, \"OK\")")});
  ASSERT_EQ(host.dialogCalls[1].suggested.size(), 1);
  EXPECT_EQ(host.dialogCalls[1].suggested[0].NewName, QStringLiteral("frmMain_btnOk"));
}

TEST(BindingQuestions, NamesWithoutAFingerprintStillNameTheirWindow) {
  // A project file of an older version has no fingerprints.
  Model m;
  m.Windows = m.ProjectWindows = {QStringLiteral("Window_0"), QStringLiteral("Window_0_About")};
  m.ProjectMenuItems = {QStringLiteral("Window_0_About_Close"), QStringLiteral("Window_0_Quit"), QStringLiteral("Loose")};
  m.MenuItems = {QStringLiteral("Window_0_About_Exit")};
  PerKindHost host;
  EXPECT_TRUE(CheckAllConstants(m, host));
  ASSERT_EQ(host.dialogCalls.size(), 1);
  // The longest window prefix wins; a name without one has no window.
  EXPECT_EQ(Described(host.dialogCalls[0].oldNames),
            (QStringList{QStringLiteral("Window_0_About_Close|Window_0_About|"), QStringLiteral("Window_0_Quit|Window_0|"),
                         QStringLiteral("Loose||")}));
  EXPECT_EQ(Described(host.dialogCalls[0].newNames), QStringList{QStringLiteral("Window_0_About_Exit|Window_0_About|")});
}

TEST(BindingQuestions, PairsOfKindsNotAskedAreIgnoredAndNamesAreTrimmed) {
  Model m;
  m.ProjectGadgets = {QStringLiteral("W_a")};
  m.Gadgets = {Gadget{QStringLiteral("W_b"), QStringLiteral("BUTTONGADGET")}};
  // A host that answers with a pair of a kind it was not asked about.
  class StrayHost : public hwtest::CapturingHost {
   public:
    int AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) override {
      CapturingHost::AskBindings(questions, pairs);
      pairs->append(Rename{QStringLiteral(" W_a "), QStringLiteral("W_b  "), KindGadget});
      pairs->append(Rename{QStringLiteral("W_x"), QStringLiteral("W_y"), KindMenu});
      return 0;
    }
  } host;
  EXPECT_TRUE(CheckAllConstants(m, host));
  ASSERT_EQ(m.Renames.size(), 1);
  EXPECT_EQ(m.Renames[0].OldName, QStringLiteral("W_a"));
  EXPECT_EQ(m.Renames[0].NewName, QStringLiteral("W_b"));
  EXPECT_EQ(m.Renames[0].Kind, int(KindGadget));
}
