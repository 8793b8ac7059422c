// Which renames the constant check suggests: equal fingerprints with no
// other candidate, failing that the only unbound pair of a window.

#include <gtest/gtest.h>

#include "core/model.h"
#include "interpreter/passes.h"
#include "testsupport.h"

using namespace hw;

namespace {

// Builds a gadget fingerprint from Latin-1 literals, so each case fits on a line.
Fingerprint G(const char* name, const char* window, const char* text) {
  return Fingerprint{KindGadget, QString::fromLatin1(name), QString::fromLatin1(window), QString::fromLatin1(text)};
}

// Renders each rename as "old > new" in the order SuggestRenames returned them, so the
// expectations check the order as well as the pairs.
QStringList Pairs(const QList<Rename>& renames) {
  QStringList out;
  for (const Rename& r : renames) out.append(r.OldName + QStringLiteral(" > ") + r.NewName);
  return out;
}

// One table row: olds and news are the dialog's old and new entries, previous the fingerprints of
// the project file, current those of the present sources, expected the suggested pairs in order,
// and windowRenames window renames already bound before the gadgets are asked about.
struct SuggestCase {
  const char* name;
  QStringList olds, news;
  QList<Fingerprint> previous, current;
  QStringList expected;
  QList<Rename> windowRenames = {};
};

// Two gadget texts that differ, so a fingerprint built with one never equals one built with the
// other.
const char* const kOk = "ButtonGadget(10, 10, 80, 25, \"OK\")";
const char* const kCancel = "ButtonGadget(100, 10, 80, 25, \"Cancel\")";

}  // namespace

// Traced examples: in "one pair by fingerprint leaves the only pair", W_A matches W_D by kOk,
// which leaves W_B and W_C as the window's only unbound pair. In "two pairs in the window" nothing
// matches and two pairs remain, so nothing is suggested. In "cannot be told apart" each old name
// matches two new names, so nothing is suggested either.
TEST(Suggestions, PairsByFingerprintThenByTheOnlyPairOfAWindow) {
  const SuggestCase cases[] = {
      {"equal fingerprints", {"W_OK"}, {"W_Apply"}, {G("W_OK", "W", kOk)}, {G("W_Apply", "W", kOk)}, {"W_OK > W_Apply"}},
      {"equal fingerprints among several names",
       {"W_OK", "W_Cancel"},
       {"W_Abort", "W_Apply"},
       {G("W_OK", "W", kOk), G("W_Cancel", "W", kCancel)},
       {G("W_Abort", "W", kCancel), G("W_Apply", "W", kOk)},
       {"W_OK > W_Apply", "W_Cancel > W_Abort"}},
      {"two renames that cannot be told apart",
       {"W_A", "W_B"},
       {"W_C", "W_D"},
       {G("W_A", "W", kOk), G("W_B", "W", kOk)},
       {G("W_C", "W", kOk), G("W_D", "W", kOk)},
       {}},
      {"changed look, two pairs in the window",
       {"W_A", "W_B"},
       {"W_C", "W_D"},
       {G("W_A", "W", kOk), G("W_B", "W", kCancel)},
       {G("W_C", "W", "ButtonGadget(1, 1, 1, 1, \"Yes\")"), G("W_D", "W", "ButtonGadget(2, 2, 2, 2, \"No\")")},
       {}},
      {"changed look, the only pair of the window",
       {"W_A"}, {"W_C"}, {G("W_A", "W", kOk)}, {G("W_C", "W", kCancel)}, {"W_A > W_C"}},
      {"one pair by fingerprint leaves the only pair",
       {"W_A", "W_B"},
       {"W_C", "W_D"},
       {G("W_A", "W", kOk), G("W_B", "W", kCancel)},
       {G("W_C", "W", "CheckBoxGadget(0, 0, 9, 9, \"\")"), G("W_D", "W", kOk)},
       {"W_A > W_D", "W_B > W_C"}},
      {"equal fingerprints in different windows",
       {"W_A"}, {"V_A2"}, {G("W_A", "W", kOk)}, {G("V_A2", "V", kOk)}, {}},
      {"only pairs per window",
       {"W_A", "V_A"},
       {"V_B", "W_B"},
       {G("W_A", "W", kOk), G("V_A", "V", kOk)},
       {G("V_B", "V", kCancel), G("W_B", "W", kCancel)},
       {"W_A > W_B", "V_A > V_B"}},
      {"a project file without fingerprints: the window from the prefix",
       {"W_A", "V_A"}, {"W_B"}, {}, {G("W_B", "W", kOk)}, {"W_A > W_B"}},
      {"a deleted object and a new one elsewhere", {"W_A"}, {}, {G("W_A", "W", kOk)}, {}, {}},
      {"after a window rename: names, window and text follow it",
       {"frmMain_Split"},
       {"frmMain_Splitter"},
       {G("Window_0_Split", "Window_0", "SplitterGadget(0, 0, 9, 9, #Window_0_L, #Window_0_R)"),
        G("Window_0_Other", "Window_0", kOk)},
       {G("frmMain_Splitter", "frmMain", "SplitterGadget(0, 0, 9, 9, #frmMain_L, #frmMain_R)")},
       {"frmMain_Split > frmMain_Splitter"},
       {Rename{"Window_0", "frmMain", KindWindow}}},
  };
  // Each case gets a fresh Model, so no case sees another's entries; all three windows used by the
  // table are listed.
  for (const SuggestCase& c : cases) {
    // Names the failing row in the gtest output.
    SCOPED_TRACE(c.name);
    Model m;
    m.Windows = {"W", "V", "frmMain"};
    m.ReplaceOldEntries = c.olds;
    m.ReplaceNewEntries = c.news;
    m.ProjectFingerprints = c.previous;
    m.Fingerprints = c.current;
    m.Renames = c.windowRenames;
    // Only gadget renames are asked for; every fingerprint in the table is of KindGadget.
    EXPECT_EQ(Pairs(SuggestRenames(m, KindGadget)), c.expected);
  }
}

// The gadget fingerprint W_B has the same name, window and text as the menu item's, so only the
// kind filter keeps the result at one pair.
TEST(Suggestions, KindsAreNotMixed) {
  Model m;
  m.Windows = {"W"};
  m.ReplaceOldEntries = {"W_A"};
  m.ReplaceNewEntries = {"W_B"};
  m.ProjectFingerprints = {Fingerprint{KindMenuItem, "W_A", "W", "MenuItem(\"Open\")"}};
  m.Fingerprints = {Fingerprint{KindGadget, "W_B", "W", "MenuItem(\"Open\")"},
                    Fingerprint{KindMenuItem, "W_B", "W", "MenuItem(\"Open\")"}};
  const QList<Rename> s = SuggestRenames(m, KindMenuItem);
  ASSERT_EQ(s.size(), 1);
  // Kind is compared as an int, since the enum value is stored in an int field.
  EXPECT_EQ(s[0].Kind, int(KindMenuItem));
  EXPECT_EQ(Pairs(s), QStringList{"W_A > W_B"});
}

// Window fingerprints have an empty window, and their text is the quoted title, so windows pair by
// equal titles.
TEST(Suggestions, WindowsPairByTitleOrAsTheOnlyPair) {
  Model m;
  m.ReplaceOldEntries = {"Window_0", "Window_1"};
  m.ReplaceNewEntries = {"frmAbout", "frmMain"};
  m.ProjectFingerprints = {Fingerprint{KindWindow, "Window_0", "", "\"Main\""},
                           Fingerprint{KindWindow, "Window_1", "", "\"About\""}};
  m.Fingerprints = {Fingerprint{KindWindow, "frmAbout", "", "\"About\""},
                    Fingerprint{KindWindow, "frmMain", "", "\"Main\""}};
  // The result follows the old entries' order: Window_0 comes first although frmAbout is listed
  // first among the new entries.
  EXPECT_EQ(Pairs(SuggestRenames(m, KindWindow)), (QStringList{"Window_0 > frmMain", "Window_1 > frmAbout"}));
  // Second run on the same model: the title changed from "Main" to "Main window", so no
  // fingerprint matches, yet Window_0 and frmMain are the only pair. ProjectFingerprints still
  // holds Window_1, which has no old entry now.
  m.ReplaceOldEntries = {"Window_0"};
  m.ReplaceNewEntries = {"frmMain"};
  m.Fingerprints = {Fingerprint{KindWindow, "frmMain", "", "\"Main window\""}};
  EXPECT_EQ(Pairs(SuggestRenames(m, KindWindow)), QStringList{"Window_0 > frmMain"});
}
