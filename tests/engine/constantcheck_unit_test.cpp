// Rebinding renamed constants, piece by piece: the comparison with the
// previous run and the binding answers (CheckConstants), the whole-word
// replacement, and the four in-memory updates of Main.pb and the event files.

#include <gtest/gtest.h>

#include "core/model.h"
#include "interpreter/passes.h"
#include "core/textops.h"
#include "output/output.h"
#include "testsupport.h"

using namespace hw;

namespace {

using hwtest::PerKindHost;

// Builds a QString from a UTF-16 literal, so that the ReplaceWholeWord table can hold non-ASCII
// letters as u"" literals.
QString Q(const char16_t* s) { return QString::fromUtf16(s); }
// Joins the lines with newlines so that a failed comparison of a whole code list prints as
// readable source.
std::string Show(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Fills the current-run names of one kind. Every kind not named in the switch, KindGadget
// included, rebuilds Gadgets. Each name becomes a BUTTONGADGET, because gadgets carry a type and
// the other kinds are plain name lists.
void SetCurrent(Model& m, int kind, const QStringList& names) {
  switch (kind) {
    case KindWindow: m.Windows = names; break;
    case KindMenu: m.Menus = names; break;
    case KindMenuItem: m.MenuItems = names; break;
    case KindStatusBar: m.StatusBars = names; break;
    case KindToolBar: m.ToolBars = names; break;
    default:
      m.Gadgets.clear();
      for (const QString& n : names) m.Gadgets.append(Gadget{n, QStringLiteral("BUTTONGADGET")});
  }
}

// Step 2 as the run does it: the windows, then the other kinds at once.
bool CheckAll(Model& m, hwtest::CapturingHost& host) { return CheckAllConstants(m, host); }

// Writes each record as "old|new|kind" so that one comparison checks all three fields and their
// order. The two-argument arg() fills %1 and %2 and the next arg() fills %3. For example,
// Rename{Window_0, frmMain, KindWindow} gives "Window_0|frmMain|1".
QStringList RenameTexts(const Model& m) {
  QStringList out;
  for (const Rename& r : m.Renames) out.append(QStringLiteral("%1|%2|%3").arg(r.OldName, r.NewName).arg(r.Kind));
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// CheckConstants

TEST(ConstantCheck, NothingMissingOpensNoDialog) {
  // Three shapes of the two lists in which no previous name is absent from the current list. New
  // names alone, or the same names in another order, must not ask anything.
  const struct {
    const char* what;
    QStringList previous;
    QStringList current;
  } cases[] = {
      {"no previous constants (new project)", {}, {QStringLiteral("W_a"), QStringLiteral("W_b")}},
      {"only new names", {QStringLiteral("W_a")}, {QStringLiteral("W_new"), QStringLiteral("W_a")}},
      {"unchanged", {QStringLiteral("W_a"), QStringLiteral("W_b")}, {QStringLiteral("W_b"), QStringLiteral("W_a")}},
  };
  // Each case runs for all six kinds, 1 to 6, so that no kind's list opens a dialog of its own.
  for (const auto& c : cases) {
    for (int kind = 1; kind <= 6; ++kind) {
      SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(kind));
      Model m;
      // The previous run's names for this kind are assigned through ProjectList. The current names
      // go through SetCurrent, so both sides of the comparison are set for the same kind.
      m.ProjectList(kind) = c.previous;
      SetCurrent(m, kind, c.current);
      // The host answers nothing. Any dialog that the check opened would still be recorded in
      // dialogCalls, and the first expectation would catch it.
      PerKindHost host;
      EXPECT_TRUE(CheckAll(m, host));
      EXPECT_TRUE(host.dialogCalls.isEmpty());
      EXPECT_EQ(host.closeBindingCalls, 0);
      EXPECT_TRUE(m.Renames.isEmpty());
    }
  }
}

// Each kind in turn has two vanished names and two new names around one kept name. The dialog must
// list only the differences.
TEST(ConstantCheck, MissingOldNamesOpenTheDialogWithBothListsInOrder) {
  // These are the display words, indexed by kind minus one, that KindWord must return. Kind 1 is
  // "Window" and kind 6 is "Gadget".
  const char* const words[] = {"Window", "MenuBar", "MenuItem", "StatusBar", "ToolBar", "Gadget"};
  for (int kind = 1; kind <= 6; ++kind) {
    SCOPED_TRACE(kind);
    Model m;
    // Previous W_z, W_keep, W_a against current W_keep, W_y, W_b. W_keep appears on both sides and
    // so is in neither list. The old side is W_z, W_a and the new side is W_y, W_b.
    m.ProjectList(kind) = {QStringLiteral("W_z"), QStringLiteral("W_keep"), QStringLiteral("W_a")};
    SetCurrent(m, kind, {QStringLiteral("W_keep"), QStringLiteral("W_y"), QStringLiteral("W_b")});
    PerKindHost host;  // binds nothing and goes on
    // This checks one kind directly rather than through CheckAll, so the dialog belongs to exactly
    // this kind.
    EXPECT_TRUE(CheckConstants(m, host, kind));
    ASSERT_EQ(host.dialogCalls.size(), 1);
    EXPECT_EQ(host.dialogCalls[0].kind, kind);
    // Previous-list order for the old names, current-list order for the new.
    EXPECT_EQ(host.dialogCalls[0].oldEntries, (QStringList{QStringLiteral("W_z"), QStringLiteral("W_a")}));
    EXPECT_EQ(host.dialogCalls[0].newEntries, (QStringList{QStringLiteral("W_y"), QStringLiteral("W_b")}));
    // The binding dialog is closed once after its single question, even though nothing was bound.
    EXPECT_EQ(host.closeBindingCalls, 1);
    EXPECT_TRUE(m.Renames.isEmpty());  // an empty to-do list adds nothing
    EXPECT_EQ(KindWord(kind), QString::fromLatin1(words[kind - 1]));
  }
}

// A gadget from the previous run with no current gadgets at all still asks. An absent old name is
// enough, even with nothing to bind it to.
TEST(ConstantCheck, MissingNamesWithoutAnyNewNameStillOpenTheDialog) {
  Model m;
  m.ProjectGadgets = {QStringLiteral("W_gone")};
  PerKindHost host;
  EXPECT_TRUE(CheckConstants(m, host, KindGadget));
  ASSERT_EQ(host.dialogCalls.size(), 1);
  EXPECT_EQ(host.dialogCalls[0].oldEntries, QStringList{QStringLiteral("W_gone")});
  EXPECT_TRUE(host.dialogCalls[0].newEntries.isEmpty());
}

// The comparison is exact in letter case. Button_0 and button_0 count as two different names, one
// gone and one new, for a window as for a gadget.
TEST(ConstantCheck, LetterCaseChangeCountsAsMissingAndNew) {
  for (int kind : {int(KindWindow), int(KindGadget)}) {
    Model m;
    m.ProjectList(kind) = {QStringLiteral("Button_0")};
    SetCurrent(m, kind, {QStringLiteral("button_0")});
    PerKindHost host;
    EXPECT_TRUE(CheckConstants(m, host, kind));
    ASSERT_EQ(host.dialogCalls.size(), 1) << kind;
    EXPECT_EQ(host.dialogCalls[0].oldEntries, QStringList{QStringLiteral("Button_0")});
    EXPECT_EQ(host.dialogCalls[0].newEntries, QStringList{QStringLiteral("button_0")});
  }
}

// Each to-do entry is split at ">" and trimmed on both sides; blanks around the arrow, or none,
// give the same record. The new names W_y, W_z and W_e are not current names, yet the records are
// still made.
TEST(ConstantCheck, ToDoEntriesBecomeRenamesTrimmedAroundTheArrow) {
  Model m;
  m.ProjectMenuItems = {QStringLiteral("W_a"), QStringLiteral("W_b"), QStringLiteral("W_c"), QStringLiteral("W_d")};
  m.MenuItems = {QStringLiteral("W_x")};
  PerKindHost host;
  host.todoByKind[KindMenuItem] = {QStringLiteral("W_a > W_x"),
                                   QStringLiteral("   W_b   >   W_y  "),
                                   QStringLiteral("W_c>W_z"),
                                   QStringLiteral("W_d > W_e > ignored")};  // the text after a second ">" is not used
  EXPECT_TRUE(CheckConstants(m, host, KindMenuItem));
  // Records follow the to-do order and carry kind 3, KindMenuItem.
  EXPECT_EQ(RenameTexts(m), (QStringList{QStringLiteral("W_a|W_x|3"), QStringLiteral("W_b|W_y|3"),
                                         QStringLiteral("W_c|W_z|3"), QStringLiteral("W_d|W_e|3")}));
  EXPECT_EQ(host.closeBindingCalls, 1);
}

// The window is bound first, Window_0 to frmMain. That turns the previous gadget Window_0_Old into
// frmMain_Old and the status bar Window_0_Gone into frmMain_Gone. Both are then absent, so both
// kinds ask in the same second question, and cancelling the status bar ends the run.
TEST(ConstantCheck, CancelReturnsFalseAndClosesTheDialog) {
  Model m;
  m.ProjectWindows = {QStringLiteral("Window_0")};
  m.Windows = {QStringLiteral("frmMain")};
  // After the window binding this name reads frmMain_Old, which still differs from the current
  // frmMain_New, so the gadget dialog opens.
  m.ProjectGadgets = {QStringLiteral("Window_0_Old")};
  m.Gadgets = {Gadget{QStringLiteral("frmMain_New"), QStringLiteral("BUTTONGADGET")}};
  m.ProjectStatusBars = {QStringLiteral("Window_0_Gone")};
  PerKindHost host;
  host.todoByKind[KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  host.todoByKind[KindGadget] = {QStringLiteral("frmMain_Old > frmMain_New")};  // never read: cancelled
  host.cancelKinds = {KindStatusBar};
  EXPECT_FALSE(CheckAll(m, host));
  // The window alone, then the status bar and the gadget in one question.
  ASSERT_EQ(host.dialogCalls.size(), 3);
  // One question for the window and one shared by the status bar and the gadget. The ask field
  // below tells which question each dialog belonged to.
  EXPECT_EQ(host.askCalls, 2);
  EXPECT_EQ(host.dialogCalls[1].kind, int(KindStatusBar));
  EXPECT_EQ(host.dialogCalls[1].ask, 2);
  EXPECT_EQ(host.dialogCalls[2].kind, int(KindGadget));
  EXPECT_EQ(host.dialogCalls[2].ask, 2);
  // One close for the window's question and one for the shared question that was cancelled.
  EXPECT_EQ(host.closeBindingCalls, 2);
  // The kinds confirmed before the cancel keep their records.
  EXPECT_EQ(RenameTexts(m), QStringList{QStringLiteral("Window_0|frmMain|1")});
}

// Window_0 is bound to frmMain. The previous names starting with "Window_0_" are rewritten to
// "frmMain_" before their kinds are compared, so Window_0_Menu meets frmMain_Menu and
// Window_0_Button_0 meets frmMain_Button_0.
TEST(ConstantCheck, BoundWindowRePrefixesThePreviousNamesOfLaterKinds) {
  Model m;
  m.ProjectWindows = {QStringLiteral("Window_0"), QStringLiteral("Window_0x")};
  m.Windows = {QStringLiteral("frmMain"), QStringLiteral("Window_0x")};
  m.ProjectMenus = {QStringLiteral("Window_0_Menu")};
  m.Menus = {QStringLiteral("frmMain_Menu")};
  m.ProjectGadgets = {QStringLiteral("Window_0_Button_0"), QStringLiteral("Window_0x_Button_1"),
                      QStringLiteral("WINDOW_0_Button_2"), QStringLiteral("Window_0")};
  SetCurrent(m, KindGadget,
             {QStringLiteral("frmMain_Button_0"), QStringLiteral("frmMain_Button_1"), QStringLiteral("frmMain_Button_2")});
  // This copy is kept to show afterwards that the rewrite touched only the working list, not the
  // stored previous names.
  const QStringList projectGadgets = m.ProjectGadgets;
  PerKindHost host;
  host.todoByKind[KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  EXPECT_TRUE(CheckAll(m, host));

  // No dialog for the menu: its previous name followed the window.
  ASSERT_EQ(host.dialogCalls.size(), 2);
  // The second dialog is the gadgets'. The menu asked nothing because its rewritten name matched.
  EXPECT_EQ(host.dialogCalls[1].kind, int(KindGadget));
  // "Window_0x_" does not start with "Window_0_"; the prefix test is exact in
  // letter case; a name without the underscore is no prefixed name.
  EXPECT_EQ(host.dialogCalls[1].oldEntries, (QStringList{QStringLiteral("Window_0x_Button_1"),
                                                         QStringLiteral("WINDOW_0_Button_2"), QStringLiteral("Window_0")}));
  EXPECT_EQ(host.dialogCalls[1].newEntries,
            (QStringList{QStringLiteral("frmMain_Button_1"), QStringLiteral("frmMain_Button_2")}));
  // Only the work copy changed.
  EXPECT_EQ(m.ProjectGadgets, projectGadgets);
  // The menu's stored previous name keeps the old window prefix, even though the comparison used
  // the rewritten one.
  EXPECT_EQ(m.ProjectMenus, QStringList{QStringLiteral("Window_0_Menu")});
}

// The window records are applied to the previous names in record order, each one on the result of
// the one before.
TEST(ConstantCheck, WindowRecordsApplyOneAfterAnotherSoChainsFollowThrough) {
  Model m;
  m.ProjectWindows = {QStringLiteral("A"), QStringLiteral("B")};
  m.Windows = {QStringLiteral("C")};
  m.ProjectGadgets = {QStringLiteral("A_btn"), QStringLiteral("B_btn")};
  SetCurrent(m, KindGadget, {QStringLiteral("C_btn")});
  PerKindHost host;
  host.todoByKind[KindWindow] = {QStringLiteral("A > B"), QStringLiteral("B > C")};
  EXPECT_TRUE(CheckAll(m, host));
  // A_btn became B_btn, then C_btn; B_btn became C_btn as well.
  EXPECT_EQ(host.dialogCalls.size(), 1);
  // Both previous gadgets end as C_btn, and the duplicate is kept. Each matches the current C_btn,
  // so only the window dialog opened.
  EXPECT_EQ(m.PreviousConstants, (QStringList{QStringLiteral("C_btn"), QStringLiteral("C_btn")}));

  // In the other order the first record no longer meets a B_ name.
  Model n = m;
  // This starts from the same previous lists, since the first check changed only the working copy.
  // With B > C first, B_btn becomes C_btn, and A > B then leaves A_btn as B_btn, which is absent
  // from the current names.
  PerKindHost reversed;
  reversed.todoByKind[KindWindow] = {QStringLiteral("B > C"), QStringLiteral("A > B")};
  EXPECT_TRUE(CheckAll(n, reversed));
  ASSERT_EQ(reversed.dialogCalls.size(), 2);
  EXPECT_EQ(reversed.dialogCalls[1].oldEntries, QStringList{QStringLiteral("B_btn")});
}

// A stale record from an earlier run sits in Renames before the check. After the window binding,
// the menu item and the gadget are compared, and recorded, under their rewritten names
// frmMain_Open and frmMain_Button_0.
TEST(ConstantCheck, RenamesAreClearedByTheWindowCheckAndKeptAcrossLaterKinds) {
  Model m;
  m.Renames = {Rename{QStringLiteral("stale"), QStringLiteral("old run"), KindGadget}};
  m.ProjectWindows = {QStringLiteral("Window_0")};
  m.Windows = {QStringLiteral("frmMain")};
  m.ProjectMenuItems = {QStringLiteral("Window_0_Open")};
  m.MenuItems = {QStringLiteral("frmMain_mnuOpen")};
  m.ProjectGadgets = {QStringLiteral("Window_0_Button_0")};
  SetCurrent(m, KindGadget, {QStringLiteral("frmMain_btnOk")});
  PerKindHost host;
  host.todoByKind[KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  host.todoByKind[KindMenuItem] = {QStringLiteral("frmMain_Open > frmMain_mnuOpen")};
  host.todoByKind[KindGadget] = {QStringLiteral("frmMain_Button_0 > frmMain_btnOk")};
  EXPECT_TRUE(CheckAll(m, host));
  // The records come in kind order 1, 3, 6. The stale one is gone and each old name is the
  // re-prefixed one, not Window_0_Open.
  EXPECT_EQ(RenameTexts(m), (QStringList{QStringLiteral("Window_0|frmMain|1"),
                                         QStringLiteral("frmMain_Open|frmMain_mnuOpen|3"),
                                         QStringLiteral("frmMain_Button_0|frmMain_btnOk|6")}));

  // A later kind alone does not clear the list; the window check does, even
  // when it finds nothing to bind.
  EXPECT_TRUE(CheckConstants(m, host, KindToolBar));
  // The tool bar has no previous names, so nothing is asked and the three records stay.
  EXPECT_EQ(m.Renames.size(), 3);
  // With the previous windows equal to the current ones, the window check finds nothing to ask,
  // yet it still empties the list.
  m.ProjectWindows = m.Windows;
  EXPECT_TRUE(CheckConstants(m, host, KindWindow));
  EXPECT_TRUE(m.Renames.isEmpty());
}

// ---------------------------------------------------------------------------
// ReplaceWholeWord

TEST(ReplaceWholeWord, BoundariesCaseAndTermination) {
  // This is one call of ReplaceWholeWord. With replaceLength left at -1 the whole match is
  // replaced. A value at or beyond the match length acts the same way, and 0 inserts the
  // replacement before the match.
  struct Case {
    const char16_t* text;
    const char16_t* find;
    const char16_t* replacement;
    const char16_t* expected;
    // This is the count of characters at the start of each whole-word match that the replacement
    // takes over. For example, with 6, "#WIN_0_BtnOk" loses "#WIN_0" to "#frm" and becomes
    // "#frm_BtnOk".
    qsizetype replaceLength = -1;
  };
  // Word characters are the ASCII letters, digits and "_". Anything else, non-ASCII letters
  // included, is a boundary. The character before a match is read from the text as already
  // rewritten. In "#(#(" with "#x", the second "#(" follows the letter x and stays; with "#x(" it
  // follows "(" and is replaced. The search resumes after each inserted replacement, so a
  // replacement that contains the searched text never loops.
  const Case cases[] = {
      // start and end of the text are boundaries
      {u"#ok", u"#ok", u"#Done", u"#Done"},
      {u"", u"#ok", u"#Done", u""},
      {u"#o", u"#ok", u"#Done", u"#o"},
      // digits, letters (either case) and "_" on either side are not
      {u"EventGadget_btnOk2()", u"EventGadget_btnOk", u"EventGadget_btnYes", u"EventGadget_btnOk2()"},
      {u"myEventMenu_open()", u"EventMenu_open", u"EventMenu_close", u"myEventMenu_open()"},
      {u"1abc abc1 xabc abcx Xabc abcX _abc abc_", u"abc", u"R", u"1abc abc1 xabc abcx Xabc abcX _abc abc_"},
      // "#", "(", ")", ":", blanks and tabs are
      {u"x=#ok:#OK", u"#ok", u"#Done", u"x=#Done:#Done"},
      {u"(abc)\tabc #abc# abc", u"abc", u"R", u"(R)\tR #R# R"},
      // non-ASCII letters are boundaries
      {u"\u00E9abc\u00FC \u00C4abc\u00DF \u03A9abc", u"abc", u"R", u"\u00E9R\u00FC \u00C4R\u00DF \u03A9R"},
      // also those whose upper case is an ASCII letter (dotless i, long s)
      {u"\u0131abc abc\u017F", u"abc", u"R", u"\u0131R R\u017F"},
      // letter case is ignored for matching; the replacement goes in as given
      // and the text around the matches keeps its own letters
      {u"If IsGadget(#WINDOW_0_BTN) : x = #window_0_btn ; Keep Case", u"#Window_0_Btn", u"#frmMain_btnOk",
       u"If IsGadget(#frmMain_btnOk) : x = #frmMain_btnOk ; Keep Case"},
      // a longer word that starts with the searched text is skipped, the
      // whole word after it on the same line is not
      {u"#okay #ok #ok2 #ok", u"#ok", u"#Done", u"#okay #Done #ok2 #Done"},
      // the character before a match may belong to the previous match
      {u"#a#a", u"#a", u"#b", u"#b#a"},
      {u"#a(#a", u"#a", u"#b", u"#b(#b"},
      {u"#(#(", u"#(", u"#x", u"#x#("},
      {u"#(#(", u"#(", u"#x(", u"#x(#x("},
      // replacements that contain the searched text end, and are not searched again
      {u"#a + #a", u"#a", u"#a_a", u"#a_a + #a_a"},
      {u"a", u"a", u"A A", u"A A"},
      {u"x #a y", u"#a", u"#a #a", u"x #a #a y"},
      {u"Open_W() Open_W()", u"Open_W()", u"Open_W() : Open_W()", u"Open_W() : Open_W() Open_W() : Open_W()"},
      // an empty search text changes nothing
      {u"abc", u"", u"x", u"abc"},
      // with a replace length only the start of each whole-word match is
      // replaced; the rest keeps its letters
      {u"x = #WIN_0_BtnOk + #Win_0_btnok2 : #win_0_btnOK", u"#Win_0_btnOk", u"#frm",
       u"x = #frm_BtnOk + #Win_0_btnok2 : #frm_btnOK", 6},
      {u"#a_b#a_b", u"#a_b", u"#c", u"#c_b#a_b", 2},
      {u"#a_b (#a_b)", u"#a_b", u"#c", u"#c_b (#c_b)", 2},
      {u"#a #a", u"#a", u"#b", u"#b #b", 9},
      {u"#a #a", u"#a", u"x", u"x#a x#a", 0},
  };
  // Each case prints its text and its search word on failure, since the table rows have no names.
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceWholeWord(Q(c.text), Q(c.find), Q(c.replacement), c.replaceLength), Q(c.expected))
        << "text: " << Q(c.text).toStdString() << "  find: " << Q(c.find).toStdString();
}

// ---------------------------------------------------------------------------
// The four updates of Main.pb and the event files

namespace {

// These are the names for failure messages. They are indexed in the same order as the pointers
// returned by AllLists.
const char* const kListNames[] = {"Main", "EventMenu", "EventGadget", "EventWindow",
                                  "EventMain", "CommonFile", "LoadLanguage"};

// Returns pointers into the given model, in the order of kListNames. They are valid only while
// that model lives, so the list is taken again after each update.
QList<QStringList*> AllLists(Model& m) {
  return {&m.MainCode,        &m.EventMenuCode,  &m.EventGadgetCode, &m.EventWindowCode,
          &m.EventMainCode,   &m.CommonFileCode, &m.LoadLanguageCode};
}

// The same lines in every list the updates could touch. The previous run's
// lists hold the bindings' old names and the given gadgets.
Model WithLines(const QStringList& lines, const QList<Rename>& renames, const QStringList& previousGadgets = {}) {
  // Builds a model whose seven code lists all hold the same lines. A comparison across the lists
  // then shows which files an update reached.
  Model m;
  for (QStringList* list : AllLists(m)) *list = lines;
  m.Renames = renames;
  // Each record's old name is entered as a previous name of its kind, as a real check would have
  // found it. The updates go by the previous run's objects.
  for (const Rename& r : renames) m.ProjectList(r.Kind).append(r.OldName);
  // These are extra previous gadgets that are not renamed themselves. The prefix step uses them to
  // know which "window_object" names belong to a renamed window.
  m.ProjectGadgets += previousGadgets;
  return m;
}

// The window Win becomes Frm, the menu item Win_Open becomes Win_Load, and the gadget Win_Ok
// becomes Win_Yes. All three share the text "Win", so each step's reach shows in one line.
const QList<Rename> kThreeRenames = {Rename{QStringLiteral("Win"), QStringLiteral("Frm"), KindWindow},
                                     Rename{QStringLiteral("Win_Open"), QStringLiteral("Win_Load"), KindMenuItem},
                                     Rename{QStringLiteral("Win_Ok"), QStringLiteral("Win_Yes"), KindGadget}};

// Runs the four updates in this order. The chain and full-project cases below rely on it: prefixes
// first, then handler names, constants and finally the window's open calls.
void UpdateAll(Model& m) {
  UpdatePrefixes(m);
  UpdateProcedureNames(m);
  UpdateConstantNames(m);
  UpdateOpenWindowCalls(m);
}

}  // namespace

// One line that names every kind of thing a binding can reach, put through each update alone, with
// a second line that never changes.
TEST(CodeUpdate, EachUpdateTouchesOnlyItsOwnNamesAndLists) {
  // Every kind of name a binding can reach, on one line.
  const QString line = QStringLiteral(
      "EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x EventExit_Win_x "
      "#Win_Ok #Win Open_Win() Resize_Win");
  using Op = void (*)(Model&);
  // What each step is shown to change. The prefix step turns #Win_Ok into #Frm_Ok in all four
  // files, but handler names only in their own file. The handler step renames EventMenu_,
  // EventGadget_, EventSize_ and EventExit_ procedures in their own file. The constant step
  // changes #Win_Ok and #Win as whole words. The open step changes Open_Win() everywhere and
  // Resize_Win only in EventWindow.pb.
  const struct {
    const char* op;
    Op run;
    // The line afterwards in Main.pb, EventMenu.pb, EventGadget.pb and
    // EventWindow.pb; EventMain.pb, CommonFile.pb and LoadLanguage.pb never change.
    QString main, menu, gadget, window;
  } cases[] = {
      {"UpdatePrefixes", &UpdatePrefixes,
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Frm_Ok #Win Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Frm_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Frm_Ok #Win Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Frm_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Frm_Ok #Win Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Frm_Ok #Win Open_Win() Resize_Win")},
      {"UpdateProcedureNames", &UpdateProcedureNames, line,
       QStringLiteral("EventMenu_Win_Load EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Yes EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Frm EventExit_Frm EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Win() Resize_Win")},
      {"UpdateConstantNames", &UpdateConstantNames,
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Yes #Frm Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Yes #Frm Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Yes #Frm Open_Win() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Yes #Frm Open_Win() Resize_Win")},
      {"UpdateOpenWindowCalls", &UpdateOpenWindowCalls,
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Frm() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Frm() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Frm() Resize_Win"),
       QStringLiteral("EventMenu_Win_Open EventGadget_Win_Ok EventSize_Win EventExit_Win EventSize_Win_x "
                      "EventExit_Win_x #Win_Ok #Win Open_Frm() Resize_Frm")},
  };
  // Each update starts from a fresh model, so no step sees another step's output.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    Model m = WithLines({line, QStringLiteral("; nothing to change here")}, kThreeRenames);
    c.run(m);
    // The expected lists in AllLists order. The last three files keep the original line for every
    // step.
    const QStringList expected[] = {{c.main}, {c.menu}, {c.gadget}, {c.window}, {line}, {line}, {line}};
    const QList<QStringList*> lists = AllLists(m);
    for (int i = 0; i < lists.size(); ++i)
      EXPECT_EQ(*lists[i], expected[i] + QStringList{QStringLiteral("; nothing to change here")}) << kListNames[i];
    // No update consumes or changes the binding records, so the later steps can read the same
    // ones.
    EXPECT_EQ(m.Renames.size(), 3);  // the records are only read
  }
}

// These kinds have no handlers and no prefix of their own, so their binding must change only the
// exact constant #W_X. The handler names, #W_X_sub and the open and resize names contain the same
// text and stay as they are.
TEST(CodeUpdate, MenuStatusBarAndToolBarBindingsChangeOnlyTheirConstants) {
  const QString line =
      QStringLiteral("EventMenu_W_X EventGadget_W_X EventSize_W_X EventExit_W_X #W_X_sub Open_W_X() Resize_W_X #W_X");
  const QString after =
      QStringLiteral("EventMenu_W_X EventGadget_W_X EventSize_W_X EventExit_W_X #W_X_sub Open_W_X() Resize_W_X #W_Y");
  // Each of the three kinds runs on a fresh model, with W_X as that kind's previous name.
  for (int kind : {int(KindMenu), int(KindStatusBar), int(KindToolBar)}) {
    Model m = WithLines({line}, {Rename{QStringLiteral("W_X"), QStringLiteral("W_Y"), kind}});
    UpdateAll(m);
    const QList<QStringList*> lists = AllLists(m);
    // Only the first four lists, Main.pb and the event files EventMenu, EventGadget and
    // EventWindow, may change. The remaining three must keep the line.
    for (int i = 0; i < lists.size(); ++i)
      EXPECT_EQ(*lists[i], QStringList{i < 4 ? after : line}) << "kind " << kind << ", " << kListNames[i];
  }
}

// The window prefix follows a window's rename only in the names of that
// window's objects in the previous run, not in other windows whose names
// start with the same text, nor in their objects.
TEST(CodeUpdate, PrefixStepChangesOnlyTheRenamedWindowsObjects) {
  // Each case puts one line into one code list, chosen through a pointer to a Model member, and
  // checks it after the prefix step alone.
  const struct {
    const char* name;
    QStringList Model::*list;
    const char* before;
    const char* after;
  } cases[] = {
      {"its gadget", &Model::MainCode, "x = #Window_Main_btnOk", "x = #Window_Start_btnOk"},
      {"its menu item", &Model::EventWindowCode, "x = #Window_Main_mnuQuit", "x = #Window_Start_mnuQuit"},
      {"letter case of the rest kept", &Model::MainCode, "x = #WINDOW_MAIN_BtnOK", "x = #Window_Start_BtnOK"},
      {"another window", &Model::MainCode, "HideWindow(#Window_Main_About, 0)", "HideWindow(#Window_Main_About, 0)"},
      {"the other window's gadget", &Model::EventGadgetCode, "x = #Window_Main_About_btnOk",
       "x = #Window_Main_About_btnOk"},
      {"the other window's menu item", &Model::EventMenuCode, "x = #Window_Main_About_mnuQuit",
       "x = #Window_Main_About_mnuQuit"},
      {"not an object of the last run", &Model::MainCode, "x = #Window_Main_Custom", "x = #Window_Main_Custom"},
      {"longer words", &Model::MainCode, "x = #Window_Main_btnOk2 + #Window_Mainx_btnOk + a#Window_Main_btnOk",
       "x = #Window_Main_btnOk2 + #Window_Mainx_btnOk + a#Window_Main_btnOk"},
      {"gadget handler", &Model::EventGadgetCode,
       "EventGadget_Window_Main_btnOk() : EventGadget_Window_Main_About_btnOk()",
       "EventGadget_Window_Start_btnOk() : EventGadget_Window_Main_About_btnOk()"},
      {"menu handler", &Model::EventMenuCode, "EventMenu_Window_Main_mnuQuit() : EventMenu_Window_Main_About_mnuQuit()",
       "EventMenu_Window_Start_mnuQuit() : EventMenu_Window_Main_About_mnuQuit()"},
      {"the other window's handlers", &Model::EventWindowCode,
       "EventSize_Window_Main_About() : EventExit_Window_Main_About()",
       "EventSize_Window_Main_About() : EventExit_Window_Main_About()"},
      {"the window itself is for the constants step", &Model::MainCode, "x = #Window_Main", "x = #Window_Main"},
  };
  // Every case rebuilds the same previous run: the windows Window_Main and Window_Main_About, the
  // gadgets of each, and a menu item of each. Window_Main is renamed to Window_Start.
  for (const auto& c : cases) {
    Model m = WithLines({}, {Rename{QStringLiteral("Window_Main"), QStringLiteral("Window_Start"), KindWindow}},
                        {QStringLiteral("Window_Main_btnOk"), QStringLiteral("Window_Main_About_btnOk")});
    // A second previous window whose name starts with "Window_Main_". Its own name and its objects
    // must not be taken for objects of Window_Main.
    m.ProjectWindows.append(QStringLiteral("Window_Main_About"));
    m.ProjectMenuItems = {QStringLiteral("Window_Main_About_mnuQuit"), QStringLiteral("Window_Main_mnuQuit")};
    // Only the chosen list gets the line. WithLines was given no lines, so the other lists are
    // empty.
    m.*c.list = {QString::fromLatin1(c.before)};
    UpdatePrefixes(m);
    EXPECT_EQ(m.*c.list, QStringList{QString::fromLatin1(c.after)}) << c.name;
  }
}

// Records are applied in list order across all four updates, so a later record acts on the names
// an earlier one produced.
TEST(CodeUpdate, RecordsApplyInListOrderSoChainsFollowThrough) {
  const struct {
    const char* what;
    QList<Rename> renames;
    QString before, after;  // a line of EventGadget.pb
  } cases[] = {
      {"gadgets A > B, then B > C",
       {Rename{QStringLiteral("A"), QStringLiteral("B"), KindGadget}, Rename{QStringLiteral("B"), QStringLiteral("C"), KindGadget}},
       QStringLiteral("EventGadget_A() #A #B"), QStringLiteral("EventGadget_C() #C #C")},
      {"gadgets B > C, then A > B",
       {Rename{QStringLiteral("B"), QStringLiteral("C"), KindGadget}, Rename{QStringLiteral("A"), QStringLiteral("B"), KindGadget}},
       QStringLiteral("EventGadget_A() #A #B"), QStringLiteral("EventGadget_B() #B #C")},
      {"windows W0 > W1, then W1 > W2",
       {Rename{QStringLiteral("W0"), QStringLiteral("W1"), KindWindow}, Rename{QStringLiteral("W1"), QStringLiteral("W2"), KindWindow}},
       QStringLiteral("EventGadget_W0_A() #W0_A #W0 Open_W0()"), QStringLiteral("EventGadget_W2_A() #W2_A #W2 Open_W2()")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // W0_A is the only previous gadget that is not a record. The window case needs it as an object
    // of W0, and it is inert for the gadget cases.
    Model m = WithLines({}, c.renames, {QStringLiteral("W0_A")});
    m.EventGadgetCode = {c.before};
    UpdateAll(m);
    EXPECT_EQ(m.EventGadgetCode, QStringList{c.after});
  }
}

// A window renamed from Window_0 to frmMain with a gadget btnOk whose own
// name stays: one binding carries every use along. btnOk2 was no gadget, so
// the developer's own procedure keeps its name.
TEST(CodeUpdate, RenamedWindowWithItsGadget) {
  // A window rebinding alone, with btnOk as its previous gadget through its full name
  // Window_0_btnOk and mnuOpen as its previous menu item.
  Model m = WithLines({}, {Rename{QStringLiteral("Window_0"), QStringLiteral("frmMain"), KindWindow}},
                      {QStringLiteral("Window_0_btnOk")});
  m.ProjectMenuItems = {QStringLiteral("Window_0_mnuOpen")};
  // Open_Window_0x() is a longer word that contains the old open-call name, so it must survive.
  m.MainCode = {QStringLiteral("  Open_Window_0()"), QStringLiteral("  If WindowID(#Window_0)"),
                QStringLiteral("    SetGadgetText(#Window_0_btnOk, \"Go\") : Open_Window_0x()")};
  // EventGadget_Window_0_btnOk2 is not a handler of any previous gadget, so the prefix step leaves
  // it.
  m.EventGadgetCode = {QStringLiteral("Procedure EventGadget_Window_0_btnOk()"),
                       QStringLiteral("  DisableGadget(#Window_0_btnOk, #True)"),
                       QStringLiteral("  EventGadget_Window_0_btnOk2()"), QStringLiteral("EndProcedure")};
  // The window's size and exit handlers, and the resize procedure named inside Defined() and
  // called under it, must all follow the rename.
  m.EventWindowCode = {QStringLiteral("Procedure EventSize_Window_0()"),
                       QStringLiteral("  CompilerIf Defined(Resize_Window_0, #PB_Procedure)"),
                       QStringLiteral("    Resize_Window_0()"), QStringLiteral("  CompilerEndIf"),
                       QStringLiteral("EndProcedure"), QStringLiteral("Procedure EventExit_Window_0()"),
                       QStringLiteral("  CloseWindow(#Window_0) : Open_Window_0()"), QStringLiteral("EndProcedure")};
  // The menu handler takes the new prefix because Window_0_mnuOpen is a previous menu item. The
  // constant and the open call on the next line follow the window itself.
  m.EventMenuCode = {QStringLiteral("Procedure EventMenu_Window_0_mnuOpen()"),
                     QStringLiteral("  HideWindow(#Window_0, #False) : Open_Window_0()")};
  // All four steps together, as a run applies them.
  UpdateAll(m);
  // Each expectation prints the whole list on failure, through Show, so the line that went wrong
  // is visible.
  EXPECT_EQ(m.MainCode, (QStringList{QStringLiteral("  Open_frmMain()"), QStringLiteral("  If WindowID(#frmMain)"),
                                     QStringLiteral("    SetGadgetText(#frmMain_btnOk, \"Go\") : Open_Window_0x()")}))
      << Show(m.MainCode);
  EXPECT_EQ(m.EventGadgetCode, (QStringList{QStringLiteral("Procedure EventGadget_frmMain_btnOk()"),
                                            QStringLiteral("  DisableGadget(#frmMain_btnOk, #True)"),
                                            QStringLiteral("  EventGadget_Window_0_btnOk2()"), QStringLiteral("EndProcedure")}))
      << Show(m.EventGadgetCode);
  EXPECT_EQ(m.EventWindowCode, (QStringList{QStringLiteral("Procedure EventSize_frmMain()"),
                                            QStringLiteral("  CompilerIf Defined(Resize_frmMain, #PB_Procedure)"),
                                            QStringLiteral("    Resize_frmMain()"), QStringLiteral("  CompilerEndIf"),
                                            QStringLiteral("EndProcedure"), QStringLiteral("Procedure EventExit_frmMain()"),
                                            QStringLiteral("  CloseWindow(#frmMain) : Open_frmMain()"),
                                            QStringLiteral("EndProcedure")}))
      << Show(m.EventWindowCode);
  EXPECT_EQ(m.EventMenuCode, (QStringList{QStringLiteral("Procedure EventMenu_frmMain_mnuOpen()"),
                                          QStringLiteral("  HideWindow(#frmMain, #False) : Open_frmMain()")}))
      << Show(m.EventMenuCode);
}
