// The language catalog over several runs: what a developer translated
// survives, new texts are appended, the order stays stable.

#include <gtest/gtest.h>

#include "testsupport.h"

using hwtest::CapturingHost;
using hwtest::Lines;
using hwtest::TempProject;

namespace {

QByteArray Form(const QStringList& buttons) {
  QStringList lines = {QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                       QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"Title\", #PB_Window_SystemMenu)")};
  for (int i = 0; i < buttons.size(); ++i)
    lines << QStringLiteral("  ButtonGadget(#Button_%1, 10, 10, 80, 25, \"%2\")").arg(i).arg(buttons[i]);
  lines << QStringLiteral("EndProcedure");
  return Lines(lines);
}

// One run over the project with multi-language on and 8-bit output.
void RunOnce(TempProject& project, const QStringList& buttons) {
  project.write(QStringLiteral("Form.pbf"), Form(buttons));
  hw::Model m = hwtest::MakeModel(project.path(QStringLiteral("p.pbm")), {project.path(QStringLiteral("Form.pbf"))},
                                  {0, 0, 1, 0, 0, 0, 0});
  CapturingHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
}

}  // namespace

TEST(Catalog, TranslationsSurviveRunsAndNewTextsAreAppended) {
  TempProject project;
  RunOnce(project, {QStringLiteral("Save"), QStringLiteral("Load")});
  EXPECT_EQ(project.read(QStringLiteral("Catalog")), QByteArray("Default;Language\n\"Save\";\"\"\n\"Load\";\"\"\n"));

  // The developer translates, also a text whose translation differs only
  // in letter case.
  project.write(QStringLiteral("Catalog"),
                "Default;Language\n\"Save\";\"Speichern\"\n\"Load\";\"LOAD\"\n\"Old\";\"Alt\"\n");
  RunOnce(project, {QStringLiteral("Save"), QStringLiteral("Load"), QStringLiteral("Quit")});
  RunOnce(project, {QStringLiteral("Quit"), QStringLiteral("Save"), QStringLiteral("Load")});  // reordered form

  EXPECT_EQ(project.read(QStringLiteral("Catalog")),
            QByteArray("Default;Language\n\"Save\";\"Speichern\"\n\"Load\";\"LOAD\"\n\"Old\";\"Alt\"\n\"Quit\";\"\"\n"));
  const QByteArray loader = project.read(QStringLiteral("LoadLanguage.pb"));
  EXPECT_TRUE(loader.contains("\n#MaxLanguage = 4\n")) << loader.toStdString();
  EXPECT_TRUE(loader.contains("  DefaultLanguage:\n  Data.s \"Save\"\n  Data.s \"Load\"\n  Data.s \"Old\"\n"
                              "  Data.s \"Quit\"\n  EndDefaultLanguage:\n"))
      << loader.toStdString();
}
