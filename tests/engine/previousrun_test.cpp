// A run reads what the previous run left in the project file again under
// the project's lock: another run (the other front end, a second window)
// may have ended since this front end loaded the project. When the file is
// byte for byte what was loaded, the loaded lists are used as they are.

#include <gtest/gtest.h>

#include "core/filesystem.h"
#include "core/projectfile.h"
#include "testsupport.h"

using namespace hwtest;

namespace {

QByteArray Form() {
  return Lines({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"T\", #PB_Window_SystemMenu)"),
                QStringLiteral("  ButtonGadget(#Button_0, 5, 5, 90, 25, \"OK\")"), QStringLiteral("EndProcedure")});
}

struct Case {
  const char* name;
  bool changedSinceLoad;  // another run rewrote the project file after the load
  bool asks;              // the run asks about the gadget the other run knew
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A project with one form after a first run, which left the gadget in the
// project file. Returns the project file.
QString ProjectAfterARun(const TempProject& dir) {
  dir.write(QStringLiteral("Main.pbf"), Form());
  const QString pbm = dir.path(QStringLiteral("project.pbm"));
  hw::Model first = MakeModel(pbm, {dir.path(QStringLiteral("Main.pbf"))}, hw::DefaultSwitches());
  CapturingHost host;
  EXPECT_EQ(hwtest::Run(first, host), hw::RunResult::Ready) << host.logText().toStdString();
  return pbm;
}

class PreviousRun : public ::testing::TestWithParam<Case> {};

TEST_P(PreviousRun, IsReadAgainWhenTheFileChanged) {
  TempProject dir;
  const QString pbm = ProjectAfterARun(dir);
  hw::Model model;
  ASSERT_TRUE(LoadModel(model, pbm));
  if (GetParam().changedSinceLoad) {
    // The other run knew the button by another name.
    QByteArray bytes = dir.read(QStringLiteral("project.pbm"));
    ASSERT_TRUE(bytes.contains("\nWindow_0_Button_0\n"));
    bytes.replace("\nWindow_0_Button_0\n", "\nWindow_0_Button_Old\n");
    dir.write(QStringLiteral("project.pbm"), bytes);
  }
  CapturingHost host;
  host.bindingResult = 2;  // a question is answered with Cancel
  hw::RealFileSystem fs;
  hw::RunContext ctx{model, host, fs};
  ctx.readPreviousRun = true;
  const hw::RunResult result = hw::RunGeneration(ctx);
  EXPECT_EQ(result, GetParam().asks ? hw::RunResult::Cancelled : hw::RunResult::Ready) << host.logText().toStdString();
  ASSERT_EQ(host.dialogCalls.size(), GetParam().asks ? 1 : 0);
  if (GetParam().asks) {
    EXPECT_TRUE(host.dialogCalls[0].oldEntries.contains(QStringLiteral("Window_0_Button_Old")));
  }
}

INSTANTIATE_TEST_SUITE_P(Lock, PreviousRun,
                         ::testing::Values(Case{"Unchanged", false, false}, Case{"ChangedByAnotherRun", true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LoadedProject, ARunForgetsTheLoadedFileSoTheNextReadsWhatItWrote) {
  TempProject dir;
  const QString pbm = ProjectAfterARun(dir);
  CapturingHost host;
  hw::Model loaded;
  ASSERT_TRUE(LoadModel(loaded, pbm));
  EXPECT_NE(loaded.LoadedProjectHash, 0u);
  ASSERT_EQ(hwtest::Run(loaded, host), hw::RunResult::Ready);
  EXPECT_EQ(loaded.LoadedProjectHash, 0u);  // the lists are now the run's own
}

}  // namespace
