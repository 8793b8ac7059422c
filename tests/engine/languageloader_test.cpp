// LoadLanguage.pb of an existing project (Multilang on): only the lines
// between the labels DefaultLanguage: and EndDefaultLanguage: and the count
// constant are the run's; a label named in a string or a comment, or a
// label of another name, is the developer's code and stays as it is.

#include <gtest/gtest.h>

#include "core/model.h"
#include "generator/generators.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::Lines;
using hwtest::SameBytes;
using hwtest::TempProject;

// 8-bit output without a mark, so the bytes are easy to state.
const hw::Switches kMultilang8Bit = {0, 0, 1, 0, 0, 0, 0};

// A form with one language text, "OK".
const QByteArray kForm = Lines({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                                QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"T\", #PB_Window_SystemMenu)"),
                                QStringLiteral("  ButtonGadget(#Button_0, 5, 5, 90, 25, \"OK\")"),
                                QStringLiteral("EndProcedure")});

// Runs over a project whose LoadLanguage.pb holds loader; the log goes to
// host.
hw::RunResult RunWithLoader(const TempProject& dir, const QByteArray& loader, CapturingHost& host) {
  dir.write(QStringLiteral("Form.pbf"), kForm);
  dir.write(QStringLiteral("project.pbm"), "[FILES]\nForm.pbf\n\n");
  dir.write(QStringLiteral("LoadLanguage.pb"), loader);
  hw::Model m = hwtest::MakeModel(dir.path(QStringLiteral("project.pbm")), {QStringLiteral("Form.pbf")}, kMultilang8Bit);
  return hwtest::Run(m, host);
}

const QString kNoBlock = QStringLiteral(" -> Warning: LoadLanguage.pb has no DefaultLanguage: block; left unchanged.");

// A developer's loader that names the label where it is no label: in a
// string, in comments, inside another label's name, and with a count in a
// string. Only the block at the end is the run's.
const QByteArray kDevelopersHead =
    "; Loads the texts. Jump to DefaultLanguage: for the defaults.\n"
    "#MaxLanguage = 2\n"
    "Global NewMap MyLanguage.s()\n"
    "Procedure Reload()\n"
    "  Debug \"reloading from DefaultLanguage: now\"\n"
    "  Debug \"#MaxLanguage = \" + Str(#MaxLanguage)\n"
    "  Restore MyDefaultLanguage ; not DefaultLanguage:\n"
    "EndProcedure\n"
    "DataSection\n"
    "  MyDefaultLanguage:\n"
    "  Data.s \"mine\"\n"
    "  MyEndDefaultLanguage:\n"
    "  ;DefaultLanguage:\n"
    "  ; EndDefaultLanguage:\n"
    "EndDataSection\n";

TEST(LanguageLoader, LabelsNamedInStringsCommentsAndOtherLabelsAreTheDevelopers) {
  TempProject dir;
  CapturingHost host;
  const QByteArray tail = "; after the block\nProcedure After()\n  Debug \"EndDefaultLanguage:\"\nEndProcedure\n";
  const QByteArray loader = kDevelopersHead + "DataSection\n\tDefaultLanguage:  \n  Data.s \"stale\"\n"
                                              "  EndDefaultLanguage:\t\nEndDataSection\n" + tail;
  ASSERT_EQ(RunWithLoader(dir, loader, host), hw::RunResult::Ready) << host.logText().toStdString();
  QByteArray head = kDevelopersHead;
  head.replace("#MaxLanguage = 2\n", "#MaxLanguage = 1\n");  // the one count line
  EXPECT_TRUE(SameBytes(head + "DataSection\n\tDefaultLanguage:  \n  Data.s \"OK\"\n  EndDefaultLanguage:\t\n"
                               "EndDataSection\n" + tail,
                        dir.read(QStringLiteral("LoadLanguage.pb"))));
  EXPECT_FALSE(host.lines.contains(kNoBlock));
}

TEST(LanguageLoader, WithoutBothLabelsTheFileIsLeftUnchanged) {
  const struct {
    const char* what;
    QByteArray loader;
  } cases[] = {
      {"no labels", "#MaxLanguage = 3\r\n; no labels at all\r\n"},
      {"labels only named", kDevelopersHead},
      {"no end label", "#MaxLanguage = 3\nDataSection\n  DefaultLanguage:\n  Data.s \"x\"\nEndDataSection\n"},
      {"end label first", "#MaxLanguage = 3\nDataSection\n  EndDefaultLanguage:\n  DefaultLanguage:\nEndDataSection\n"},
      {"labels with more on the line",
       "#MaxLanguage = 3\nDataSection\n  DefaultLanguage: : Data.s \"x\"\n  EndDefaultLanguage: ; end\nEndDataSection\n"},
      {"labels in other letters", "#MaxLanguage = 3\nDataSection\n  defaultlanguage:\n  ENDDEFAULTLANGUAGE:\nEndDataSection\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProject dir;
    CapturingHost host;
    EXPECT_EQ(RunWithLoader(dir, c.loader, host), hw::RunResult::Ready) << host.logText().toStdString();
    EXPECT_TRUE(SameBytes(c.loader, dir.read(QStringLiteral("LoadLanguage.pb"))));
    EXPECT_EQ(host.lines.count(kNoBlock), 1) << host.logText().toStdString();
    EXPECT_FALSE(host.lines.contains(QStringLiteral(" -> Write File ") + dir.path(QStringLiteral("LoadLanguage.pb"))));
    // The catalog is still kept in step.
    EXPECT_EQ(dir.read(QStringLiteral("Catalog")), QByteArray("Default;Language\n\"OK\";\"\"\n"));
  }
}

TEST(LanguageLoader, BlockIsFoundByWholeLinesOnly) {
  const struct {
    const char* what;
    QStringList code;
    qsizetype begin, end;
  } cases[] = {
      {"template layout", {"DataSection", "  DefaultLanguage:", "  EndDefaultLanguage:", "EndDataSection"}, 1, 2},
      {"tabs and trailing blanks", {"\tDefaultLanguage: \t", "x", "EndDefaultLanguage:  "}, 0, 2},
      {"first block wins", {"DefaultLanguage:", "EndDefaultLanguage:", "DefaultLanguage:", "EndDefaultLanguage:"}, 0, 1},
      {"an end before the start does not count", {"EndDefaultLanguage:", "DefaultLanguage:", "EndDefaultLanguage:"}, 1, 2},
      {"named in a string", {"Debug \"DefaultLanguage:\"", "EndDefaultLanguage:"}, -1, -1},
      {"another label", {"MyDefaultLanguage:", "MyEndDefaultLanguage:"}, -1, -1},
      {"no end", {"DefaultLanguage:", "EndDataSection"}, -1, -1},
  };
  for (const auto& c : cases) {
    const hw::DefaultLanguageBlock block = hw::FindDefaultLanguageBlock(c.code);
    EXPECT_EQ(block.begin, c.begin) << c.what;
    EXPECT_EQ(block.end, c.end) << c.what;
  }
}

}  // namespace
