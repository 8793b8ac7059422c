// Two windows whose names start the same way, #Window_Main and
// #Window_Main_About, each with a #Button_Close. Renaming #Window_Main to
// #Window_Start in the designer and binding that one window pair renames
// the first window's objects and leaves the second window, its objects,
// handlers and code alone: through the command line with the fingerprints
// of the previous run, and through the engine with a project file that an
// older version wrote (no fingerprints).

#include <gtest/gtest.h>

#include "core/model.h"
#include "programcheck.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::PerKindHost;
using hwtest::TempProject;

// Holds one project folder per test; Prepare must run before ExpectRenamedOnlyInTheFirstWindow.
struct TwoWindows {
  TempProject dir;

  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }

  void Edit(const QString& name, const QByteArray& from, const QByteArray& to) const {
    QByteArray bytes = dir.read(name);
    // Exactly one hit is required, so an edit cannot land in the other window's handler. The
    // ASSERT only returns from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(bytes.count(from), 1) << from.toStdString();
    dir.write(name, bytes.replace(from, to));
  }

  // The first run, the developer's code, then the rename in the designer.
  void Prepare() const {
    for (const char* form : {"WindowMain.pbf", "WindowMainAbout.pbf"})
      dir.write(QLatin1String(form), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/forms/") + QLatin1String(form)));
    // 'new' builds the project from both forms, then 'generate' makes the first run, whose handler
    // files are edited below.
    CliResult r = hwtest::RunCliBinary({QStringLiteral("new"), pbm(), dir.path(QStringLiteral("WindowMain.pbf")),
                                        dir.path(QStringLiteral("WindowMainAbout.pbf"))});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    r = hwtest::RunCliBinary({QStringLiteral("generate"), pbm()});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();

    const QString gadgets = QStringLiteral("EventGadget.pb");
    ASSERT_NO_FATAL_FAILURE(Edit(gadgets, "Procedure EventGadget_Window_Main_Button_Close()\n  \n",
                                 "Procedure EventGadget_Window_Main_Button_Close()\n  CloseWindow(#Window_Main)\n"));
    // The About handler also names #Window_Main_Editor_Notes from the first window, so the rename
    // has to reach a reference inside the second window's code.
    ASSERT_NO_FATAL_FAILURE(Edit(gadgets, "Procedure EventGadget_Window_Main_About_Button_Close()\n  \n",
                                 "Procedure EventGadget_Window_Main_About_Button_Close()\n"
                                 "  CloseWindow(#Window_Main_About)\n"
                                 "  SetActiveGadget(#Window_Main_Editor_Notes)\n"));
    ASSERT_NO_FATAL_FAILURE(Edit(QStringLiteral("EventMenu.pb"), "Procedure EventMenu_Window_Main_MenuItem_About()\n  \n",
                                 "Procedure EventMenu_Window_Main_MenuItem_About()\n  Open_Window_Main_About()\n"));
    // Main.pb's placeholder include becomes notes.pbi, a file the test writes itself that mixes
    // names of both windows; it must end with only the first window's names changed.
    ASSERT_NO_FATAL_FAILURE(Edit(QStringLiteral("Main.pb"), ";IncludeFile \"???.pb\"\n", "XIncludeFile \"notes.pbi\"\n"));
    dir.write(QStringLiteral("notes.pbi"), "Procedure ShowVersion(text$)\n"
                                           "  SetGadgetText(#Window_Main_About_Text_Version, text$)\n"
                                           "  ClearGadgetItems(#Window_Main_Editor_Notes)\n"
                                           "EndProcedure\n");

    QByteArray form = dir.read(QStringLiteral("WindowMain.pbf"));
    ASSERT_EQ(form.count("Window_Main"), 4);  // enumeration, procedure, OpenWindow, CreateMenu
    // Four hits mean the form holds no other text beginning with Window_Main, so this blind
    // replace renames only the first window.
    dir.write(QStringLiteral("WindowMain.pbf"), form.replace("Window_Main", "Window_Start"));
  }

  // Checks what both routes must give. Window_Start appears wherever the first window was named,
  // even in the second window's handler and in notes.pbi. Every Window_Main_About name is
  // unchanged and none has turned into Window_Start_About. No handler is doubled, the new names
  // are in the project's [GADGET] list, and CheckProgram finds no fault in the program.
  void ExpectRenamedOnlyInTheFirstWindow() const {
    const QByteArray gadgets = dir.read(QStringLiteral("EventGadget.pb"));
    EXPECT_TRUE(gadgets.contains("Procedure EventGadget_Window_Start_Button_Close()\n  CloseWindow(#Window_Start)\n"))
        << gadgets.toStdString();
    EXPECT_TRUE(gadgets.contains("Procedure EventGadget_Window_Main_About_Button_Close()\n"
                                 "  CloseWindow(#Window_Main_About)\n"
                                 "  SetActiveGadget(#Window_Start_Editor_Notes)\n"))
        << gadgets.toStdString();
    EXPECT_FALSE(gadgets.contains("Window_Start_About")) << gadgets.toStdString();
    EXPECT_EQ(gadgets.count("Procedure EventGadget_"), 3);  // the two buttons and the editor
    // The menu handler is renamed, but its call to Open_Window_Main_About() stays, since that name
    // belongs to the second window.
    EXPECT_TRUE(dir.read(QStringLiteral("EventMenu.pb"))
                    .contains("Procedure EventMenu_Window_Start_MenuItem_About()\n  Open_Window_Main_About()\n"));
    const QByteArray windows = dir.read(QStringLiteral("EventWindow.pb"));
    for (const char* handler : {"Procedure EventSize_Window_Start()", "Procedure EventExit_Window_Start()",
                                "Procedure EventSize_Window_Main_About()", "Procedure EventExit_Window_Main_About()"})
      EXPECT_EQ(windows.count(handler), 1) << handler;
    EXPECT_EQ(dir.read(QStringLiteral("notes.pbi")), QByteArray("Procedure ShowVersion(text$)\n"
                                                                "  SetGadgetText(#Window_Main_About_Text_Version, text$)\n"
                                                                "  ClearGadgetItems(#Window_Start_Editor_Notes)\n"
                                                                "EndProcedure\n"));
    const QByteArray project = dir.read(QStringLiteral("project.pbm"));
    EXPECT_TRUE(project.contains("\n[GADGET]\nWindow_Start_Editor_Notes\nWindow_Start_Button_Close\n"
                                 "Window_Main_About_Text_Version\nWindow_Main_About_Button_Close\n"))
        << project.toStdString();
    const QStringList faults = hwtest::CheckProgram(dir.path(QStringLiteral("Main.pb")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
};

TEST(SharedWindowPrefix, CommandLineRunsWithTheWindowPairAlone) {
  TwoWindows p;
  ASSERT_NO_FATAL_FAILURE(p.Prepare());
  // Only the window pair is bound; the stderr check makes sure no Window_Start_About name was
  // produced along the way.
  const CliResult r =
      hwtest::RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--bind"), QStringLiteral("window:Window_Main=Window_Start")});
  ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("\nReady.\n")) << r.out.toStdString();
  EXPECT_FALSE(r.err.contains("Window_Start_About")) << r.err.toStdString();
  p.ExpectRenamedOnlyInTheFirstWindow();
}

// Without fingerprints each old name belongs to the longest window of the
// previous run that begins it.
TEST(SharedWindowPrefix, ProjectFileWithoutFingerprints) {
  TwoWindows p;
  ASSERT_NO_FATAL_FAILURE(p.Prepare());
  QByteArray project = p.dir.read(QStringLiteral("project.pbm"));
  // Cuts the [FINGERPRINT] section from its header through the blank line after it (end + 2 covers
  // both newlines), so the project loads without fingerprints.
  const qsizetype start = project.indexOf("[FINGERPRINT]\n");
  ASSERT_GE(start, 0);
  const qsizetype end = project.indexOf("\n\n", start);
  p.dir.write(QStringLiteral("project.pbm"), project.remove(start, end + 2 - start));

  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, p.pbm()));
  ASSERT_TRUE(m.ProjectFingerprints.isEmpty());
  PerKindHost host;
  // Only the window kind gets a pair from the host. Exactly one dialog call, of that kind, shows
  // no other kind was asked about, and the files must end as they do on the command-line route.
  host.todoByKind[hw::KindWindow] = {QStringLiteral("Window_Main > Window_Start")};
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  ASSERT_EQ(host.dialogCalls.size(), 1) << host.logText().toStdString();
  EXPECT_EQ(host.dialogCalls[0].kind, int(hw::KindWindow));
  p.ExpectRenamedOnlyInTheFirstWindow();
}

}  // namespace
