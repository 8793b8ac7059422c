// Rename suggestions over the Settings project: a gadget and a menu item
// renamed in the designer, through the engine's dialog request and through
// hookwright-cli (the stop message, --accept-suggestions, "#" in --bind).

#include <gtest/gtest.h>

#include "cli/bindoption.h"
#include "cli/bindreport.h"
#include "core/model.h"
#include "settingsproject.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::RunCliBinary;
using hwtest::SettingsProject;

// These are the options the CLI prints for Prepare's two renames. Stderr is matched against them
// alone and inside the command to paste, so their text must match the CLI's byte for byte.
const QByteArray kOkOption = "--bind gadget:Window_Settings_Button_OK=Window_Settings_Button_Apply";
const QByteArray kSaveOption = "--bind menuitem:Window_Settings_MenuItem_Save=Window_Settings_MenuItem_Store";

// First run, the developer's code in two handlers, then the two renames.
void Prepare(const SettingsProject& p) {
  ASSERT_NO_FATAL_FAILURE(p.firstRun());
  const QByteArray ok = "Procedure EventGadget_Window_Settings_Button_OK()\n  \n  Select EventType()\n"
                        "    Case #PB_EventType_LeftClick\n      \n";
  // Code goes below the generated skeletons, each matched exactly once, before the renames. The
  // later run therefore finds two old constants gone from the form and two new ones in their
  // place.
  ASSERT_NO_FATAL_FAILURE(p.replace(QStringLiteral("EventGadget.pb"), ok, ok + "      ApplySettings()\n", 1));
  const QByteArray save = "Procedure EventMenu_Window_Settings_MenuItem_Save()\n  \n";
  ASSERT_NO_FATAL_FAILURE(p.replace(QStringLiteral("EventMenu.pb"), save, save + "  SaveSettings()\n", 1));
  ASSERT_NO_FATAL_FAILURE(p.renameInForm("Button_OK", "Button_Apply"));
  ASSERT_NO_FATAL_FAILURE(p.renameInForm("MenuItem_Save", "MenuItem_Store"));
}

void ExpectCodeMoved(const SettingsProject& p) {
  // Passes only if the added lines now sit in handlers named after the new constants and neither
  // old name is left in the two files.
  const QByteArray gadget = p.dir.read(QStringLiteral("EventGadget.pb"));
  EXPECT_TRUE(gadget.contains("Procedure EventGadget_Window_Settings_Button_Apply()\n  \n  Select EventType()\n"
                              "    Case #PB_EventType_LeftClick\n      \n      ApplySettings()\n"))
      << gadget.toStdString();
  EXPECT_FALSE(gadget.contains("Button_OK"));
  const QByteArray menu = p.dir.read(QStringLiteral("EventMenu.pb"));
  EXPECT_TRUE(menu.contains("Procedure EventMenu_Window_Settings_MenuItem_Store()\n  \n  SaveSettings()\n"))
      << menu.toStdString();
  EXPECT_FALSE(menu.contains("MenuItem_Save"));
}

}  // namespace

TEST(Suggest, TheDialogIsOfferedBothPairs) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(Prepare(p));
  hwtest::CapturingHost host;
  host.acceptSuggestions = true;  // the user keeps the suggested pairs and continues
  ASSERT_EQ(p.run(host), hw::RunResult::Ready) << host.logText().toStdString();
  // Two dialog calls are expected, menu items before gadgets, each offered exactly the one pair
  // that Prepare's rename makes.
  ASSERT_EQ(host.dialogCalls.size(), 2);
  EXPECT_EQ(host.dialogCalls[0].kind, int(hw::KindMenuItem));
  ASSERT_EQ(host.dialogCalls[0].suggested.size(), 1);
  EXPECT_EQ(host.dialogCalls[0].suggested[0].OldName, QStringLiteral("Window_Settings_MenuItem_Save"));
  EXPECT_EQ(host.dialogCalls[0].suggested[0].NewName, QStringLiteral("Window_Settings_MenuItem_Store"));
  EXPECT_EQ(host.dialogCalls[1].kind, int(hw::KindGadget));
  ASSERT_EQ(host.dialogCalls[1].suggested.size(), 1);
  EXPECT_EQ(host.dialogCalls[1].suggested[0].OldName, QStringLiteral("Window_Settings_Button_OK"));
  EXPECT_EQ(host.dialogCalls[1].suggested[0].NewName, QStringLiteral("Window_Settings_Button_Apply"));
  ExpectCodeMoved(p);
}

TEST(SuggestCli, TheStopMessageHoldsTheBindOptionsAndTheCommand) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(Prepare(p));
  // Snapshot of every file under the folder, compared at the end to show that a stopped run leaves
  // all of them byte for byte as they were.
  const QMap<QString, QByteArray> before = hwtest::FilesBelow(p.dir.folder());
  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm()});
  // Exit 1 and stdout ending in Cancel. mark the stop; each suggested pair gets its own indented
  // line in stderr.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.endsWith("Cancel.\n\n")) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains("  " + kSaveOption + "\n")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("  " + kOkOption + "\n")) << r.err.toStdString();
  // The whole command to paste: as given, with both options.
  const QByteArray command = " generate " + hw::ShellQuoted(p.pbm()).toUtf8() + " " + kSaveOption + " " + kOkOption + "\n";
  // In the command the menu item option comes first, the same order as the dialog calls, and
  // ShellQuoted keeps the project path one argument when pasted.
  EXPECT_TRUE(r.err.contains(command)) << r.err.toStdString();
  EXPECT_EQ(hwtest::FilesBelow(p.dir.folder()), before) << "a stopped run writes nothing";
}

TEST(SuggestCli, AcceptSuggestionsMovesTheDevelopersCode) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(Prepare(p));
  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--accept-suggestions")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.endsWith("Ready.\n\n"));
  // Never silently: each pair taken is named.
  EXPECT_TRUE(r.err.contains("bound as suggested: " + kSaveOption)) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("bound as suggested: " + kOkOption)) << r.err.toStdString();
  ExpectCodeMoved(p);
}

TEST(SuggestCli, ExplicitPairsWinAndNamesMayCarryTheirHash) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(Prepare(p));
  // The developer says the menu item became the new one, written with "#";
  // the gadget comes from the suggestion.
  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--bind"),
                                    QStringLiteral("MenuItem:#Window_Settings_MenuItem_Save=#Window_Settings_MenuItem_Store"),
                                    QStringLiteral("--accept-suggestions")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  // Had the suggested menu item pair been used, its old name would appear in stderr. Its absence,
  // with the gadget still reported, shows the explicit pair won and that 'MenuItem' with '#' names
  // is accepted.
  EXPECT_FALSE(r.err.contains("MenuItem_Save")) << "the explicit pair was used, not the suggestion\n" << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("bound as suggested: " + kOkOption)) << r.err.toStdString();
  ExpectCodeMoved(p);
}

TEST(SuggestCli, AnExplicitPairTakesASuggestedName) {
  SettingsProject p;
  // Only the two buttons are renamed here, with no handler code added, unlike Prepare.
  ASSERT_NO_FATAL_FAILURE(p.firstRun());
  ASSERT_NO_FATAL_FAILURE(p.renameInForm("Button_OK", "Button_Apply"));
  ASSERT_NO_FATAL_FAILURE(p.renameInForm("Button_Cancel", "Button_Abort"));
  // The suggestions would be OK > Apply and Cancel > Abort; the developer
  // binds OK to Abort, which leaves Cancel without its suggested partner.
  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--accept-suggestions"),
                                    QStringLiteral("--bind"),
                                    QStringLiteral("gadget:Window_Settings_Button_OK=Window_Settings_Button_Abort")});
  // The explicit pair uses Abort, so Cancel is left with no partner and reported missing, and no
  // suggestion is applied at all.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(r.err.contains("bound as suggested")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("missing and not bound: Window_Settings_Button_Cancel\n")) << r.err.toStdString();
}

TEST(SuggestCli, RenamesThatCannotBeToldApartAreNotSuggested) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(p.firstRun());
  // Both buttons renamed and relabelled: nothing says which became which.
  ASSERT_NO_FATAL_FAILURE(p.renameInForm("Button_OK", "Button_Yes"));
  ASSERT_NO_FATAL_FAILURE(p.renameInForm("Button_Cancel", "Button_No"));
  ASSERT_NO_FATAL_FAILURE(p.replace(QStringLiteral("Settings.pbf"), "25, \"OK\")", "25, \"Yes\")", 1));
  ASSERT_NO_FATAL_FAILURE(p.replace(QStringLiteral("Settings.pbf"), "25, \"Cancel\")", "25, \"No\")", 1));
  // The previous test's double rename still drew suggestions. Here the labels change too, so the
  // run must suggest nothing and print the generic gadget:OLD=NEW hint instead.
  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--accept-suggestions")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(r.err.contains("Suggested")) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("bound as suggested")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("--bind gadget:OLD=NEW")) << r.err.toStdString();
}

// ---------------------------------------------------------------------------
// The --bind value

TEST(BindOption, ParsesKindsAndNamesWithOrWithoutTheirHash) {
  const struct {
    const char* text;
    int kind;
    const char* oldName;
    const char* newName;
  } good[] = {
      {"gadget:W_A=W_B", hw::KindGadget, "W_A", "W_B"},
      {"Gadget:#W_A=#W_B", hw::KindGadget, "W_A", "W_B"},
      {"menuitem: #W_A = W_B ", hw::KindMenuItem, "W_A", "W_B"},
      {"1:Window_0=frmMain", hw::KindWindow, "Window_0", "frmMain"},
      {"TOOLBAR:W_T=W_U", hw::KindToolBar, "W_T", "W_U"},
  };
  // Accepted: the kind in any letter case or as the number 1 for a window, blanks around the
  // names, and '#' before either name, which is dropped.
  for (const auto& c : good) {
    hw::BindPair pair;
    QString error;
    ASSERT_TRUE(hw::ParseBindPair(QString::fromLatin1(c.text), &pair, &error)) << c.text << ": " << error.toStdString();
    EXPECT_EQ(pair.kind, c.kind) << c.text;
    EXPECT_EQ(pair.oldName, QString::fromLatin1(c.oldName)) << c.text;
    EXPECT_EQ(pair.newName, QString::fromLatin1(c.newName)) << c.text;
  }
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"button:W_A=W_B", "unknown kind \"button\": use window, menu, menuitem, statusbar, toolbar or gadget"},
      {"7:W_A=W_B", "unknown kind \"7\": use window, menu, menuitem, statusbar, toolbar or gadget"},
      {"W_A=W_B", "--bind \"W_A=W_B\" is not KIND:OLD=NEW"},
      {"gadget:W_A", "--bind \"gadget:W_A\" is not KIND:OLD=NEW"},
      {"gadget:#=W_B", "--bind \"gadget:#=W_B\" needs an old and a new name: KIND:OLD=NEW"},
  };
  // Errors are compared whole, since the next test shows the CLI prints the same text after its
  // own name. They cover unknown kinds, a missing ':' or '=', and an old name that is empty once
  // '#' is taken off.
  for (const auto& c : bad) {
    hw::BindPair pair;
    QString error;
    EXPECT_FALSE(hw::ParseBindPair(QString::fromLatin1(c.text), &pair, &error)) << c.text;
    EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.text;
  }
}

TEST(BindOption, UnknownKindIsAUsageErrorOfTwoLines) {
  const CliResult r = RunCliBinary({QStringLiteral("generate"), QStringLiteral("p.pbm"), QStringLiteral("--bind"),
                                    QStringLiteral("button:A=B")});
  // Exit 2 marks a usage error, apart from 1 for a stopped run, and stderr holds only the parse
  // message and the help hint.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            QByteArray("hookwright-cli: unknown kind \"button\": use window, menu, menuitem, statusbar, toolbar or gadget\n"
                       "Run 'hookwright-cli --help' for the usage.\n"));
}

// For a POSIX shell; the Windows tests have cmd.exe's quoting.
#ifdef Q_OS_UNIX
TEST(BindOption, ShellQuotingKeepsPastedArgumentsIntact) {
  // Plain text stays unquoted, and text with a blank is wrapped in single quotes. An inner quote
  // becomes '\'' (close, escaped quote, reopen), and the empty string becomes '' so it stays one
  // argument.
  EXPECT_EQ(hw::ShellQuoted(QStringLiteral("/p/project.pbm")), QStringLiteral("/p/project.pbm"));
  EXPECT_EQ(hw::ShellQuoted(QStringLiteral("gadget:W_A=W_B")), QStringLiteral("gadget:W_A=W_B"));
  EXPECT_EQ(hw::ShellQuoted(QStringLiteral("/my projects/p.pbm")), QStringLiteral("'/my projects/p.pbm'"));
  EXPECT_EQ(hw::ShellQuoted(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
  EXPECT_EQ(hw::ShellQuoted(QString()), QStringLiteral("''"));
}
#endif

// ---------------------------------------------------------------------------
// Deleted objects: nothing new is left to pair them with.

TEST(SuggestCli, ADeletedObjectIsNamedAndThePastedCommandLeavesItUnbound) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(Prepare(p));
  // Deleting the Cancel button takes both its creating line and its enumeration entry, so no new
  // constant is left to pair it with; Prepare's two renames still stand.
  ASSERT_NO_FATAL_FAILURE(p.removeLineFromForm("ButtonGadget(#Button_Cancel"));
  ASSERT_NO_FATAL_FAILURE(p.replace(QStringLiteral("Settings.pbf"), "  #Button_Cancel\n", "", 1));
  const CliResult stop = RunCliBinary({QStringLiteral("generate"), p.pbm()});
  EXPECT_EQ(stop.exitCode, 1);
  EXPECT_TRUE(stop.err.contains("  no new name is left for Window_Settings_Button_Cancel (deleted from the form?): "
                                "--allow-unbound leaves it unbound; its handler stays\n"))
      << stop.err.toStdString();
  // With nothing left to pair, the stop names --allow-unbound and prints no OLD=NEW hint.
  EXPECT_FALSE(stop.err.contains("OLD=NEW")) << stop.err.toStdString();
  // The command to paste: both suggestions, then --allow-unbound for the rest.
  const QByteArray marker = "leaving the names without a new one unbound:\n  ";
  const qsizetype at = stop.err.indexOf(marker);
  ASSERT_GE(at, 0) << stop.err.toStdString();
  // mid starts just after the marker and split keeps the rest of that line, which is the command
  // itself.
  const QByteArray line = stop.err.mid(at + marker.size()).split('\n').first();
  EXPECT_TRUE(line.endsWith(" " + kSaveOption + " " + kOkOption + " --allow-unbound")) << line.toStdString();

  // Pasted (as a shell would split it: the test folder has no blanks).
  QStringList args = QString::fromUtf8(line).split(QLatin1Char(' '));
  args.removeFirst();  // the program
  // The pasted run needs no further input. The Cancel handler is kept and reported as having no
  // object, while the renamed code moves as before.
  const CliResult pasted = RunCliBinary(args);
  EXPECT_EQ(pasted.exitCode, 0) << pasted.err.toStdString();
  ExpectCodeMoved(p);
  EXPECT_TRUE(pasted.out.contains(" -> Note: EventGadget_Window_Settings_Button_Cancel() in EventGadget.pb has no "
                                  "object any more.\n"))
      << pasted.out.toStdString();
}

TEST(SuggestCli, OnlyDeletedObjectsAskForAllowUnboundNotForBind) {
  SettingsProject p;
  ASSERT_NO_FATAL_FAILURE(p.firstRun());
  ASSERT_NO_FATAL_FAILURE(p.removeLineFromForm("ButtonGadget(#Button_Cancel"));
  ASSERT_NO_FATAL_FAILURE(p.replace(QStringLiteral("Settings.pbf"), "  #Button_Cancel\n", "", 1));
  // With no renames nothing is suggested, so stderr is compared whole: the missing constant, then
  // the --allow-unbound hint, and no --bind line.
  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, QByteArray("hookwright-cli: Gadget constants of the previous run are missing and not bound: "
                              "Window_Settings_Button_Cancel\n"
                              "  no new name is left for Window_Settings_Button_Cancel (deleted from the form?): "
                              "--allow-unbound leaves it unbound; its handler stays\n"));
}
