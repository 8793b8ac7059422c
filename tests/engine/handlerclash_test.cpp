// A binding never gives an event file two procedures of one name: on the
// example project, a binding whose handler would get the name of a
// procedure the file already has (a handler kept from a deleted object, a
// procedure the developer wrote; any letter case) stops the run before
// anything is written, through --bind and the binding dialog alike; and no
// such pair is ever suggested.

#include <gtest/gtest.h>

#include <functional>

#include "core/eventtext.h"
#include "core/model.h"
#include "interpreter/handlerclashes.h"
#include "renameproject.h"
#include "run/run.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::RunCliBinary;
using hwtest::TempProject;

QByteArray Demo(const char* name) {
  return hwtest::ReadBytes(QStringLiteral(HW_TEST_DATA "/../../examples/demo/") + QLatin1String(name));
}

QByteArray ErrorLine(const char* file, const QString& name) {
  return QStringLiteral(" -> Error: %1 already has Procedure %2(); rename or remove it, or bind to another name. Stop!\n")
      .arg(QLatin1String(file), name)
      .toUtf8();
}

// The example project after its first run.
class DemoProject {
 public:
  DemoProject() {
    dir.write(QStringLiteral("MainWindow.pbf"), Demo("MainWindow.pbf"));
    dir.write(QStringLiteral("SettingsWindow.pbf"), Demo("SettingsWindow.pbf"));
    dir.write(QStringLiteral("images/logo.png"), Demo("images/logo.png"));
  }
  ::testing::AssertionResult firstRun() const {
    const CliResult made = RunCliBinary({QStringLiteral("new"), pbm(), dir.path(QStringLiteral("MainWindow.pbf")),
                                         dir.path(QStringLiteral("SettingsWindow.pbf"))});
    if (made.exitCode != 0) return ::testing::AssertionFailure() << made.err.toStdString();
    return generate({});
  }
  ::testing::AssertionResult generate(const QStringList& options) const {
    const CliResult r = RunCliBinary(QStringList{QStringLiteral("generate"), pbm()} + options);
    if (r.exitCode != 0) return ::testing::AssertionFailure() << r.out.toStdString() << r.err.toStdString();
    return ::testing::AssertionSuccess();
  }
  QString pbm() const { return dir.path(QStringLiteral("Demo.pbm")); }
  // The form with one text replaced by another (or taken out).
  void editForm(const char* form, const QByteArray& from, const QByteArray& to) const {
    const QString name = QLatin1String(form);
    const QByteArray before = dir.read(name);
    ASSERT_TRUE(before.contains(from)) << from.toStdString();
    dir.write(name, QByteArray(before).replace(from, to));
  }
  // The developer's procedure at the end of an event file.
  void addProcedure(const char* file, const QByteArray& name) const {
    const QString path = QLatin1String(file);
    dir.write(path, dir.read(path) + "Procedure " + name + "()\n  Debug \"mine\"\nEndProcedure\n");
  }

  TempProject dir;
};

// The Settings window's Browse button is deleted; its handler stays in
// EventGadget.pb as an orphan. Later the OK button is renamed to the
// deleted one's name.
void DeleteBrowseThenRenameOk(const DemoProject& p) {
  p.editForm("SettingsWindow.pbf", "  #Button_Browse\n", "");
  p.editForm("SettingsWindow.pbf", "  ButtonGadget(#Button_Browse, 310, 10, 80, 25, \"Browse...\")\n", "");
  ASSERT_TRUE(p.generate({QStringLiteral("--allow-unbound")}));
  ASSERT_TRUE(p.dir.read(QStringLiteral("EventGadget.pb")).contains("Procedure EventGadget_Window_Settings_Button_Browse()"));
  p.editForm("SettingsWindow.pbf", "#Button_OK", "#Button_Browse");
}

struct ClashCase {
  const char* what;
  std::function<void(const DemoProject&)> change;
  QString bind;
  const char* file;
  QString name;  // as the procedure already there writes it
};

TEST(HandlerClash, ABindingOntoANameWithAProcedureStopsBeforeAnythingIsWritten) {
  const QList<ClashCase> cases = {
      {"the finding: a gadget renamed to a deleted gadget's name", DeleteBrowseThenRenameOk,
       QStringLiteral("gadget:Window_Settings_Button_OK=Window_Settings_Button_Browse"), "EventGadget.pb",
       QStringLiteral("EventGadget_Window_Settings_Button_Browse")},
      {"a gadget handler the developer wrote, in other letter case",
       [](const DemoProject& p) {
         p.addProcedure("EventGadget.pb", "eventgadget_window_settings_button_apply");
         p.editForm("SettingsWindow.pbf", "#Button_OK", "#Button_Apply");
       },
       QStringLiteral("gadget:Window_Settings_Button_OK=Window_Settings_Button_Apply"), "EventGadget.pb",
       QStringLiteral("eventgadget_window_settings_button_apply")},
      {"a menu item",
       [](const DemoProject& p) {
         p.addProcedure("EventMenu.pb", "EventMenu_Window_Main_MenuItem_Help");
         p.editForm("MainWindow.pbf", "#MenuItem_About", "#MenuItem_Help");
       },
       QStringLiteral("menuitem:Window_Main_MenuItem_About=Window_Main_MenuItem_Help"), "EventMenu.pb",
       QStringLiteral("EventMenu_Window_Main_MenuItem_Help")},
      {"a toolbar button",
       [](const DemoProject& p) {
         p.addProcedure("EventMenu.pb", "EventMenu_Window_Main_Toolbar_Info");
         p.editForm("MainWindow.pbf", "#Toolbar_About", "#Toolbar_Info");
       },
       QStringLiteral("menuitem:Window_Main_Toolbar_About=Window_Main_Toolbar_Info"), "EventMenu.pb",
       QStringLiteral("EventMenu_Window_Main_Toolbar_Info")},
      {"a window",
       [](const DemoProject& p) {
         p.addProcedure("EventWindow.pb", "EventExit_Window_Prefs");
         p.editForm("SettingsWindow.pbf", "#Window_Settings", "#Window_Prefs");
       },
       QStringLiteral("window:Window_Settings=Window_Prefs"), "EventWindow.pb", QStringLiteral("EventExit_Window_Prefs")},
      {"a window whose gadget's handler would move onto a procedure",
       [](const DemoProject& p) {
         p.addProcedure("EventGadget.pb", "EventGadget_Window_Prefs_CheckBox_Hidden");
         p.editForm("SettingsWindow.pbf", "#Window_Settings", "#Window_Prefs");
       },
       QStringLiteral("window:Window_Settings=Window_Prefs"), "EventGadget.pb",
       QStringLiteral("EventGadget_Window_Prefs_CheckBox_Hidden")},
  };
  for (const ClashCase& c : cases) {
    SCOPED_TRACE(c.what);
    DemoProject p;
    ASSERT_TRUE(p.firstRun());
    ASSERT_NO_FATAL_FAILURE(c.change(p));
    const auto before = FilesBelow(p.dir.folder());

    const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--bind"), c.bind});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(ErrorLine(c.file, c.name) + "Cancel.\n\n")) << r.out.toStdString();
    EXPECT_EQ(r.out.count(" -> Error: "), 1) << r.out.toStdString();
    EXPECT_TRUE(hwtest::SameFolder(before, FilesBelow(p.dir.folder())));
  }
}

// The desktop application's binding dialog goes the same way.
TEST(HandlerClash, TheBindingDialogsAnswerStopsTheRunToo) {
  DemoProject p;
  ASSERT_TRUE(p.firstRun());
  ASSERT_NO_FATAL_FAILURE(DeleteBrowseThenRenameOk(p));
  const auto before = FilesBelow(p.dir.folder());
  hw::Model m;
  ASSERT_TRUE(hwtest::LoadModel(m, p.pbm()));
  PerKindHost host;
  host.todoByKind[hw::KindGadget] = {QStringLiteral("Window_Settings_Button_OK > Window_Settings_Button_Browse")};
  EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Cancelled);
  const qsizetype error = host.lines.indexOf(
      QString::fromUtf8(ErrorLine("EventGadget.pb", QStringLiteral("EventGadget_Window_Settings_Button_Browse")).chopped(1)));
  ASSERT_GE(error, 0) << host.logText().toStdString();
  EXPECT_EQ(host.lines.mid(error + 1), (QStringList{QStringLiteral("Cancel."), QString()}));
  EXPECT_TRUE(hwtest::SameFolder(before, FilesBelow(p.dir.folder())));
}

// The OK button keeps its caption and window, so its new name is the pair
// the fingerprints would propose; with the deleted button's handler still
// there, it is not proposed, and --accept-suggestions binds nothing.
TEST(HandlerClash, NoSuchPairIsSuggested) {
  DemoProject p;
  ASSERT_TRUE(p.firstRun());
  ASSERT_NO_FATAL_FAILURE(DeleteBrowseThenRenameOk(p));
  const auto before = FilesBelow(p.dir.folder());

  const CliResult r = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--accept-suggestions")});
  EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("bound as suggested")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("Window_Settings_Button_OK")) << r.err.toStdString();
  EXPECT_TRUE(hwtest::SameFolder(before, FilesBelow(p.dir.folder())));

  // Without the kept handler the same pair is proposed again and bound.
  const QByteArray gadgets = p.dir.read(QStringLiteral("EventGadget.pb"));
  const qsizetype start = gadgets.indexOf("Procedure EventGadget_Window_Settings_Button_Browse()");
  ASSERT_GE(start, 0);
  const qsizetype end = gadgets.indexOf("EndProcedure\n", start) + 13;
  p.dir.write(QStringLiteral("EventGadget.pb"), gadgets.left(start) + gadgets.mid(end));
  const CliResult bound = RunCliBinary({QStringLiteral("generate"), p.pbm(), QStringLiteral("--accept-suggestions")});
  EXPECT_EQ(bound.exitCode, 0) << bound.out.toStdString() << bound.err.toStdString();
  EXPECT_TRUE(bound.err.contains("bound as suggested: --bind gadget:Window_Settings_Button_OK=Window_Settings_Button_Browse"))
      << bound.err.toStdString();
  EXPECT_EQ(p.dir.read(QStringLiteral("EventGadget.pb")).count("Procedure EventGadget_Window_Settings_Button_Browse()"), 1);
}

// What a set of bindings makes of the procedures of EventGadget.pb: stopped
// only where two procedures would end up with one name that had two names
// before. Each file as lines and as the bytes a run keeps.
TEST(HandlerClash, OnlyProceduresThatWouldMeetClash) {
  auto gadget = [](const char* from, const char* to) {
    return hw::Rename{QLatin1String(from), QLatin1String(to), hw::KindGadget};
  };
  const struct {
    const char* what;
    QStringList lines;
    QList<hw::Rename> renames;
    QStringList clashes;
  } cases[] = {
      {"the new name is free", {"Procedure EventGadget_A()", "EndProcedure"}, {gadget("A", "B")}, {}},
      {"the new name is taken",
       {"Procedure EventGadget_A()", "EndProcedure", "Procedure EventGadget_B()", "EndProcedure"},
       {gadget("A", "B")},
       {"EventGadget_B"}},
      {"only the new name has a procedure", {"Procedure EventGadget_B()", "EndProcedure"}, {gadget("A", "B")}, {}},
      {"taken in other letter case, declared another way",
       {"Procedure EventGadget_A()", "EndProcedure", "  procedure.i EVENTGADGET_b (x)", "EndProcedure"},
       {gadget("A", "B")},
       {"EVENTGADGET_b"}},
      {"a comment is no procedure",
       {"Procedure EventGadget_A()", "EndProcedure", "; Procedure EventGadget_B()"},
       {gadget("A", "B")},
       {}},
      {"the one there moves on first",
       {"Procedure EventGadget_A()", "EndProcedure", "Procedure EventGadget_B()", "EndProcedure"},
       {gadget("B", "C"), gadget("A", "B")},
       {}},
      {"a chain brings both to one name",
       {"Procedure EventGadget_A()", "EndProcedure", "Procedure EventGadget_B()", "EndProcedure"},
       {gadget("A", "B"), gadget("B", "C")},
       {"EventGadget_C"}},
      {"two that shared a name before move together",
       {"Procedure EventGadget_A()", "EndProcedure", "Procedure EventGadget_A()", "EndProcedure"},
       {gadget("A", "B")},
       {}},
  };
  for (const auto& c : cases) {
    for (const bool kept : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (kept ? ", kept bytes" : ", lines"));
      hw::Model m;
      const QByteArray bytes = c.lines.join(QLatin1Char('\n')).toUtf8() + '\n';
      if (kept) {
        ASSERT_TRUE(hw::CanKeepEventBytes(bytes));
        m.EventGadgetBytes = bytes;
      } else {
        m.EventGadgetCode = c.lines;
      }
      m.Renames = c.renames;
      QStringList clashes;
      for (const hw::HandlerClash& clash : hw::HandlerNames(m, {}).Clashes(m, m.Renames)) {
        EXPECT_EQ(clash.file, QStringLiteral("EventGadget.pb"));
        clashes.append(clash.name);
      }
      EXPECT_EQ(clashes, c.clashes);
    }
  }
}

}  // namespace
