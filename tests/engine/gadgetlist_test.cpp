// A form saved with #PB_Any that puts a gadget on top of another gadget
// with UseGadgetList(GadgetID(...)) and goes back to the window's list with
// UseGadgetList(WindowID(...)): every gadget stays in the one window, the
// references in those lines become constants, and the generated program
// passes the checker.

#include <gtest/gtest.h>

#include "core/model.h"
#include "programcheck.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::TempProject;

TEST(GadgetListOfAGadget, GadgetsStayInTheWindow) {
  TempProject dir;
  dir.write(QStringLiteral("ScoreBoard.pbf"),
            hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/forms/ScoreBoard.pbf")));
  hw::Model m = hwtest::MakeModel(dir.path(QStringLiteral("project.pbm")), {dir.path(QStringLiteral("ScoreBoard.pbf"))});
  CapturingHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();

  EXPECT_EQ(m.Windows, QStringList{QStringLiteral("Window_Main")});
  EXPECT_EQ(m.gadgetNames(), (QStringList{QStringLiteral("Window_Main_Text_Title"), QStringLiteral("Window_Main_ListIcon_Scores"),
                                          QStringLiteral("Window_Main_ScoreBackground"), QStringLiteral("Window_Main_Button_Reset")}));
  const QByteArray common = dir.read(QStringLiteral("CommonFile.pb"));
  for (const char* line : {"  UseGadgetList(GadgetID(#Window_Main_ListIcon_Scores))\n",
                           "  ImageGadget(#Window_Main_ScoreBackground, 0, 0, 400, 200, 0)\n",
                           "  UseGadgetList(WindowID(#Window_Main))\n",
                           "\nGlobal ScoreBackground = #Window_Main_ScoreBackground\n"})
    EXPECT_TRUE(common.contains(line)) << line << "\n" << common.toStdString();
  EXPECT_FALSE(common.contains("#adgetID")) << common.toStdString();
  EXPECT_TRUE(dir.read(QStringLiteral("EventGadget.pb")).contains("Procedure EventGadget_Window_Main_ScoreBackground()"));

  const QStringList faults = hwtest::CheckProgram(dir.path(QStringLiteral("Main.pb")));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

  // Nothing changed: a second run binds nothing and keeps every file.
  const QMap<QString, QByteArray> before = hwtest::FilesBelow(dir.folder());
  hw::Model again;
  ASSERT_TRUE(hwtest::LoadModel(again, dir.path(QStringLiteral("project.pbm"))));
  CapturingHost second;
  ASSERT_EQ(hwtest::Run(again, second), hw::RunResult::Ready) << second.logText().toStdString();
  EXPECT_TRUE(second.dialogCalls.isEmpty());
  QMap<QString, QByteArray> after = hwtest::FilesBelow(dir.folder());
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    if (!it.key().startsWith(QLatin1String("Backup/"))) {
      EXPECT_TRUE(hwtest::SameBytes(it.value(), after.value(it.key()))) << it.key().toStdString();
    }
}

}  // namespace
