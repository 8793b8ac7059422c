// Handlers whose object left the forms: one note per procedure in the run
// log, and the developer's code stays where it is.

#include <gtest/gtest.h>

#include "core/model.h"
#include "generator/generators.h"
#include "settingsproject.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::SettingsProject;

// Builds the exact log line written for one orphaned handler, leading blank and arrow included;
// Note("EventMenu_W_Gone", "EventMenu.pb") gives " -> Note: EventMenu_W_Gone() in EventMenu.pb has
// no object any more."
QString Note(const char* procedure, const char* file) {
  return QStringLiteral(" -> Note: %1() in %2 has no object any more.")
      .arg(QLatin1String(procedure), QLatin1String(file));
}

// Keeps every line that starts with the note prefix, in log order and with duplicates kept, so
// comparing the whole list catches a missing note as well as an extra or repeated one.
QStringList NotesOf(const QStringList& log) {
  QStringList notes;
  for (const QString& l : log)
    if (l.startsWith(QLatin1String(" -> Note: "))) notes.append(l);
  return notes;
}

}  // namespace

// ---------------------------------------------------------------------------
// Whole runs over the Settings form

TEST(OrphanNotes, DeletedObjectsAreNamedAndTheirHandlersStay) {
  // One row per kind of deleted object; an empty handler marks a kind that never had a generated
  // handler, so deleting it must produce no note at all.
  const struct {
    const char* what;
    const char* removedLine;  // the creating line deleted in the designer
    const char* file;
    const char* handler;  // empty: the object had no handler
  } cases[] = {
      {"gadget", "ButtonGadget(#Button_Cancel", "EventGadget.pb", "EventGadget_Window_Settings_Button_Cancel"},
      {"menu item", "MenuItem(#MenuItem_Save", "EventMenu.pb", "EventMenu_Window_Settings_MenuItem_Save"},
      {"toolbar button", "ToolBarStandardButton(#Toolbar_New", "EventMenu.pb", "EventMenu_Window_Settings_Toolbar_New"},
      {"text gadget, which gets no handler", "TextGadget(#Text_Name", "EventGadget.pb", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsProject p;
    // The first run must succeed before anything is edited, because the handler files it leaves
    // behind are what the row edits and later inspects.
    ASSERT_NO_FATAL_FAILURE(p.firstRun());
    const QString file = QString::fromLatin1(c.file);
    const QByteArray handler = QByteArray("Procedure ") + c.handler + "()\n";
    // *c.handler is true only for a non-empty name, so the text-gadget row skips every handler
    // edit and check.
    if (*c.handler) {
      // The developer's code in the handler.
      ASSERT_NO_FATAL_FAILURE(p.replace(file, handler + "  \n", handler + "  Debug \"still here\"\n", 1));
    }
    // Simulates the designer deleting the object by dropping its creating line from the form; the
    // event file is not touched here.
    ASSERT_NO_FATAL_FAILURE(p.removeLineFromForm(c.removedLine));

    CapturingHost host;  // answers the binding dialog with no pair
    // A missing object only produces a note, so the run must still end Ready; on failure the whole
    // log is printed.
    ASSERT_EQ(p.run(host), hw::RunResult::Ready) << host.logText().toStdString();
    const QStringList expected = *c.handler ? QStringList{Note(c.handler, c.file)} : QStringList{};
    EXPECT_EQ(NotesOf(host.lines), expected) << host.logText().toStdString();
    if (*c.handler) {
      // Among the lines of the new code, before the counts.
      const qsizetype at = host.lines.indexOf(expected.first());
      // QList::value returns an empty string for an out-of-range position, so a missing note (at
      // is -1) makes these checks fail instead of reading outside the list.
      EXPECT_EQ(host.lines.value(at - 1), QStringLiteral("- Create new code..."));
      EXPECT_TRUE(host.lines.value(at + 1).startsWith(QLatin1String(" -> Count Window: ")));
      // The developer's line must still follow the declaration: the orphaned handler is reported,
      // never deleted or emptied.
      EXPECT_TRUE(p.dir.read(file).contains(handler + "  Debug \"still here\"\n")) << p.dir.read(file).toStdString();
    }
    // The handler is never removed, so the next run names it again.
    CapturingHost next;
    // A new host so this log is checked on its own; the same note must come back because the
    // orphan is still in the file.
    ASSERT_EQ(p.run(next), hw::RunResult::Ready);
    EXPECT_EQ(NotesOf(next.lines), expected);
  }
}

TEST(OrphanNotes, AnUnchangedProjectHasNone) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(p.firstRun());
  CapturingHost host;
  ASSERT_EQ(p.run(host), hw::RunResult::Ready);
  EXPECT_EQ(NotesOf(host.lines), QStringList{}) << host.logText().toStdString();
}

// ---------------------------------------------------------------------------
// Which procedures count

TEST(OrphanNotes, OnlyProceduresNamedLikeAHandlerOfAMissingObject) {
  // One window W, one menu item W_Open and one button W_Button; a handler name is a prefix plus
  // one of these names, e.g. EventMenu_ plus W_Open.
  hw::Model m;
  m.Windows = {QStringLiteral("W")};
  m.MenuItems = {QStringLiteral("W_Open")};
  m.Gadgets = {hw::Gadget{QStringLiteral("W_Button"), QStringLiteral("BUTTONGADGET")}};
  // Matching ignores letter case, indentation, a return type and parameters; the three Mac menu
  // procedures are never reported; a name is looked up only among objects of the file's kind, so a
  // menu item's name in EventGadget.pb is an orphan; lines that call, return or comment a handler
  // are not declarations.
  const struct {
    const char* what;
    QStringList hw::Model::*file;
    const char* line;
    const char* note;  // the procedure named in the note; empty: none
  } cases[] = {
      {"a menu item's handler", &hw::Model::EventMenuCode, "Procedure EventMenu_W_Open()", ""},
      {"a deleted menu item", &hw::Model::EventMenuCode, "Procedure EventMenu_W_Gone()", "EventMenu_W_Gone"},
      {"another letter case", &hw::Model::EventMenuCode, "procedure EventMenu_w_OPEN()", ""},
      {"indented, with a type and parameters", &hw::Model::EventMenuCode, "\t Procedure.i  EventMenu_W_Old(*p)",
       "EventMenu_W_Old"},
      {"macOS About", &hw::Model::EventMenuCode, "Procedure EventMenu_MacAbout()", ""},
      {"macOS Preferences", &hw::Model::EventMenuCode, "Procedure EventMenu_MacPreferences()", ""},
      {"macOS Quit", &hw::Model::EventMenuCode, "Procedure EventMenu_MacQuit()", ""},
      {"a gadget's handler", &hw::Model::EventGadgetCode, "Procedure EventGadget_W_Button()", ""},
      {"a deleted gadget", &hw::Model::EventGadgetCode, "Procedure EventGadget_W_Check()", "EventGadget_W_Check"},
      {"a menu item's name as a gadget", &hw::Model::EventGadgetCode, "Procedure EventGadget_W_Open()",
       "EventGadget_W_Open"},
      {"a window's size handler", &hw::Model::EventWindowCode, "Procedure EventSize_W()", ""},
      {"a deleted window's size handler", &hw::Model::EventWindowCode, "Procedure EventSize_About()",
       "EventSize_About"},
      {"a deleted window's exit handler", &hw::Model::EventWindowCode, "Procedure EventExit_About()",
       "EventExit_About"},
      {"the developer's own procedure", &hw::Model::EventGadgetCode, "Procedure CheckInput()", ""},
      {"a call, not a declaration", &hw::Model::EventGadgetCode, "  EventGadget_W_Gone()", ""},
      {"ProcedureReturn", &hw::Model::EventGadgetCode, "  ProcedureReturn EventGadget_W_Gone()", ""},
      {"a comment", &hw::Model::EventGadgetCode, "; Procedure EventGadget_W_Gone()", ""},
      {"the end of a procedure", &hw::Model::EventGadgetCode, "EndProcedure", ""},
  };
  // Indexed by f below, so the order must match the member order chosen there.
  const char* const fileName[] = {"EventMenu.pb", "EventGadget.pb", "EventWindow.pb"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy per row, so only one code list is filled; the row's line sits between a ;-TOP header
    // and an EndProcedure.
    hw::Model model = m;
    (model.*c.file) = {QStringLiteral(";-TOP"), QString::fromLatin1(c.line), QStringLiteral("  "),
                       QStringLiteral("EndProcedure")};
    CapturingHost host;
    hw::NoteOrphanedHandlers(model, host);
    const int f = c.file == &hw::Model::EventMenuCode ? 0 : c.file == &hw::Model::EventGadgetCode ? 1 : 2;
    // The whole log is compared, so nothing but the expected note may be written.
    EXPECT_EQ(host.lines, *c.note ? QStringList{Note(c.note, fileName[f])} : QStringList{});
  }
}

// No menu item, gadget or window X exists, so every declaration here is orphaned.
TEST(OrphanNotes, OneNotePerProcedureInFileOrder) {
  hw::Model m;
  m.Windows = {QStringLiteral("W")};
  // EventMenu_W_B is declared twice but must be reported once, at its first position, ahead of
  // EventMenu_W_A.
  m.EventMenuCode = {QStringLiteral("Procedure EventMenu_W_B()"), QStringLiteral("Procedure EventMenu_W_A()"),
                     QStringLiteral("Procedure EventMenu_W_B()")};
  m.EventGadgetCode = {QStringLiteral("Procedure EventGadget_W_C()")};
  m.EventWindowCode = {QStringLiteral("Procedure EventExit_X()"), QStringLiteral("Procedure EventSize_X()")};
  CapturingHost host;
  hw::NoteOrphanedHandlers(m, host);
  // Notes follow the files in menu, gadget, window order and the lines within each file.
  EXPECT_EQ(host.lines, (QStringList{Note("EventMenu_W_B", "EventMenu.pb"), Note("EventMenu_W_A", "EventMenu.pb"),
                                     Note("EventGadget_W_C", "EventGadget.pb"), Note("EventExit_X", "EventWindow.pb"),
                                     Note("EventSize_X", "EventWindow.pb")}));
}
