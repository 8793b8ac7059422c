// 'where': from an object's name, in every form a developer writes it, to
// the line of each of its event procedures in the generated event files.

#include <gtest/gtest.h>

#include "qtprint.h"
#include "core/projectpaths.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::Lines;
using hwtest::RunCliBinary;
using hwtest::TempProject;

// Builds a small form file for one window: an enumeration with the window's constant, then an Open
// procedure that calls OpenWindow, then the extra body lines, then EndProcedure, all joined by
// Lines.
QByteArray WindowForm(const QString& window, const QString& extra) {
  QStringList lines{
      QStringLiteral("Enumeration FormWindow"),
      QStringLiteral("  #") + window,
      QStringLiteral("EndEnumeration"),
      QString(),
      QStringLiteral("Procedure Open") + window + QStringLiteral("(x = 0, y = 0, width = 300, height = 200)"),
      QStringLiteral("  OpenWindow(#") + window + QStringLiteral(", x, y, width, height, \"Main\", #PB_Window_SystemMenu)"),
  };
  // extra is split on newlines, so one string can carry several gadget and menu lines.
  lines += extra.split(QLatin1Char('\n'));
  lines << QStringLiteral("EndProcedure");
  return Lines(lines);
}

// "FILE:LINE" of the procedure in an event file of the project.
QString Place(const TempProject& dir, const QString& file, const QString& procedure) {
  // Looks for the exact line "Procedure NAME()" and returns its one-based position; a match at
  // index 4 gives "FILE:5". The native path matches what 'where' prints.
  const QList<QByteArray> lines = dir.read(file).split('\n');
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i] == QByteArray("Procedure ") + procedure.toUtf8() + "()")
      return hw::NativePath(dir.path(file)) + QLatin1Char(':') + QString::number(i + 1);
  // With no match it returns a marker that no real output holds, so the comparison fails and shows
  // which procedure was missing.
  return QStringLiteral("<%1 not in %2>").arg(procedure, file);
}

// Each test gets a fresh temporary project with two forms, created through the CLI 'new' command;
// the event files exist only after Generate.
class Where : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two windows whose names share a prefix, each with an OK button.
    dir.write(QStringLiteral("Main.pbf"),
              WindowForm(QStringLiteral("Window_Main"),
                         QStringLiteral("  CreateMenu(0, WindowID(#Window_Main))\n"
                                        "  MenuTitle(\"File\")\n"
                                        "  MenuItem(#MenuItem_Quit, \"Quit\")\n"
                                        "  ButtonGadget(#Button_OK, 10, 10, 100, 25, \"OK\")\n"
                                        "  TextGadget(#Text_Name, 10, 40, 100, 20, \"Name\")\n"
                                        "  String_Any = StringGadget(#PB_Any, 10, 70, 100, 20, \"\")")));
    // Window_Main2 starts with "Window_Main" and also has a Button_OK, so a lookup must respect
    // window boundaries, and a bare Button_OK matches both windows.
    dir.write(QStringLiteral("Main2.pbf"),
              WindowForm(QStringLiteral("Window_Main2"), QStringLiteral("  ButtonGadget(#Button_OK, 10, 10, 100, 25, \"OK\")")));
    project = dir.path(QStringLiteral("Demo.pbm"));
    ASSERT_EQ(RunCliBinary({QStringLiteral("new"), project, dir.path(QStringLiteral("Main.pbf")),
                            dir.path(QStringLiteral("Main2.pbf"))})
                  .exitCode,
              0);
  }

  // Runs 'generate' and asserts exit 0, printing both output streams on failure.
  void Generate() {
    const CliResult r = RunCliBinary({QStringLiteral("generate"), project});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  }

  // Runs 'where' with one name; the tests check the exit code, stdout and stderr.
  CliResult Ask(const QString& name) { return RunCliBinary({QStringLiteral("where"), project, name}); }

  TempProject dir;
  QString project;
};

TEST_F(Where, NamesInEveryFormLeadToTheirProcedures) {
  Generate();
  const QString gadgets = QStringLiteral("EventGadget.pb");
  // Places are read from the generated files, so the expected line numbers follow whatever the
  // generator writes.
  const QString mainOK = Place(dir, gadgets, QStringLiteral("EventGadget_Window_Main_Button_OK"));
  const QString main2OK = Place(dir, gadgets, QStringLiteral("EventGadget_Window_Main2_Button_OK"));
  const struct {
    const char* name;
    QStringList places;
  } cases[] = {
      {"Button_OK", {mainOK, main2OK}},  // both windows have one
      {"#Button_OK", {mainOK, main2OK}},
      {"Window_Main_Button_OK", {mainOK}},  // not Window_Main2's
      {"#window_main2_button_ok", {main2OK}},
      {"String_Any", {Place(dir, gadgets, QStringLiteral("EventGadget_Window_Main_String_Any"))}},
      {"MenuItem_Quit", {Place(dir, QStringLiteral("EventMenu.pb"), QStringLiteral("EventMenu_Window_Main_MenuItem_Quit"))}},
      {"#Window_Main",
       {Place(dir, QStringLiteral("EventWindow.pb"), QStringLiteral("EventSize_Window_Main")),
        Place(dir, QStringLiteral("EventWindow.pb"), QStringLiteral("EventExit_Window_Main"))}},
  };
  // Each name must print exactly its places, one per line with a trailing newline, and nothing on
  // stderr; a leading # and the letter case make no difference.
  for (const auto& c : cases) {
    const CliResult r = Ask(QString::fromUtf8(c.name));
    EXPECT_EQ(r.exitCode, 0) << c.name << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.out), c.places.join(QLatin1Char('\n')) + QLatin1Char('\n')) << c.name;
    EXPECT_EQ(r.err, QByteArray()) << c.name;
  }
}

TEST_F(Where, NoSuchObjectOrHandlerSaysWhich) {
  const struct {
    const char* name;
    bool generated;
    const char* says;
  } cases[] = {
      {"Button_Nowhere", true, "no object \"Button_Nowhere\""},
      {"Window_Main_", true, "no object"},
      {"Text_Name", true, "Text_Name (TextGadget of Window_Main) has no handler"},
      {"Button_OK", false, "generate the project first"},
  };
  for (const auto& c : cases) {
    if (c.generated) Generate();
    const CliResult r = Ask(QString::fromUtf8(c.name));
    // Every failure exits with 1 and an empty stdout; stderr says which failure it was.
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_EQ(r.out, QByteArray()) << c.name;
    EXPECT_TRUE(r.err.contains(c.says)) << c.name << ": " << r.err.toStdString();
    // After each generated case, the three event files are emptied. The last case then runs
    // without Generate, finds files with no procedures, and must answer "generate the project
    // first".
    if (c.generated) {
      for (const char* f : {"EventGadget.pb", "EventMenu.pb", "EventWindow.pb"}) dir.write(QString::fromLatin1(f), {});
    }
  }
}

TEST_F(Where, UsageErrors) {
  const QString where = QStringLiteral("where");
  // A missing project or name, a second name, or an option such as --force each give exit 2 with a
  // message that names 'where'.
  for (const QStringList& args : {QStringList{where}, QStringList{where, project},
                                  QStringList{where, project, QStringLiteral("a"), QStringLiteral("b")},
                                  QStringList{where, project, QStringLiteral("a"), QStringLiteral("--force")}}) {
    const CliResult r = RunCliBinary(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains("'where'")) << r.err.toStdString();
  }
}

}  // namespace
