// The program check: small programs with one fault of each kind must fail
// with that fault, a sound program with the constructs generated code uses
// must pass; then every generated program the tests know (the golden cases,
// the example project) must pass it.

#include "programcheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "core/model.h"
#include "testsupport.h"

namespace {

using hwtest::CheckProgram;
using hwtest::CheckProgramTexts;

// Joins the faults one per line for a failure message.
std::string Joined(const QStringList& faults) { return faults.join(QLatin1Char('\n')).toStdString(); }

// A main file that includes a second file, with the constructs of generated
// programs: enumerations, constants, a macro, guarded calls, a prototype
// table, data labels, one-line blocks and module-free calls.
const char kSoundMain[] =
    "EnableExplicit\n"
    "Global ExitApplication = 0\n"
    "IncludeFile \"Common.pb\"\n"
    "XIncludeFile \"lib/Events.pbi\"\n"
    "Procedure Main()\n"
    "  Open_Window_0()\n"
    "  If WindowID(#Window_0) : BindEvent(#PB_Event_Gadget, @OnGadget()) : EndIf\n"
    "  Repeat\n"
    "    Select WaitWindowEvent()\n"
    "    EndSelect\n"
    "  Until ExitApplication = 1\n"
    "EndProcedure : Main()\n"
    "End\n";

// The fault rows below count lines of this text: #Img_0 is the 6th, CatchImage the 18th, the
// TextGadget calls the 27th and 28th, For the 29th, ProcedureReturn the 35th and EndProcedure the
// 36th. It also holds what the check must see past: constants, a call and ':' inside strings, an
// escaped string, and a constant only in a comment.
const char kSoundCommon[] =
    "Enumeration FormWindow\n"
    "  #Window_0\n"
    "EndEnumeration\n"
    "Enumeration\n"
    "  #Window_0_Button_0 = 5\n"
    "  #Img_0\n"
    "EndEnumeration\n"
    "#Count = 2 ; #NotAConstant in a comment\n"
    "Declare Later(EventType)\n"
    "Procedure MyResize(Gadget, x, y, width, height)\n"
    "  If IsGadget(Gadget)\n"
    "    ResizeGadget(Gadget, x, y, width, height)\n"
    "  EndIf\n"
    "EndProcedure\n"
    "Macro ResizeGadget(Gadget, x, y, width, height)\n"
    "  MyResize(Gadget, x, y, width, height)\n"
    "EndMacro\n"
    "CatchImage(#Img_0, ?Img_0)\n"
    "DataSection\n"
    "  Img_0: : IncludeBinary \"go.png\"\n"
    "EndDataSection\n"
    "Procedure.i Open_Window_0(x = 0, y = 0, width = 400, height = 200)\n"
    "  Protected NewList names.s(), i\n"
    "  Dim cells(3)\n"
    "  OpenWindow(#Window_0, x, y, width, height, \"Title: #NoConstant, Call()\", #PB_Window_SystemMenu)\n"
    "  ButtonGadget(#Window_0_Button_0, 10, 10, 80, 25, ~\"Say \\\"Hi()\\\"\")\n"
    "  TextGadget(#PB_Any, 10, 40, 80, 25, \"Label\" + #CRLF$)\n"
    "  TextGadget(#PB_Any, 10, 70, 80, 25, \"Label\")\n"
    "  For i = 0 To #Count : cells(i) = i : Next\n"
    "  ForEach names() : Debug names() : Next\n"
    "  While #False : Wend\n"
    "  CompilerIf Defined(Resize_Window_0, #PB_Procedure)\n"
    "    Resize_Window_0()\n"
    "  CompilerEndIf\n"
    "  ProcedureReturn Later(EventType())\n"
    "EndProcedure\n";

// Calls a prototype-typed variable, gives a structure field that type, and defines Later, which
// Common.pb declares and calls before this file is read.
const char kSoundEvents[] =
    "Prototype Invoke()\n"
    "Structure Table\n"
    "  Call.Invoke[0]\n"
    "EndStructure\n"
    "Global handler.Invoke = @OnGadget()\n"
    "Procedure Later(type)\n"
    "  handler()\n"
    "EndProcedure\n"
    "Procedure OnGadget()\n"
    "  Select EventGadget()\n"
    "    Case #Window_0_Button_0\n"
    "      SetGadgetText(#Window_0_Button_0, Str(#True))\n"
    "  EndSelect\n"
    "EndProcedure\n";

// Keys are the paths Read builds from the include lines, so the lookup in CheckProgramTexts finds
// "lib/Events.pbi".
QMap<QString, QString> SoundProgram() {
  return {{QStringLiteral("Main.pb"), QString::fromLatin1(kSoundMain)},
          {QStringLiteral("Common.pb"), QString::fromLatin1(kSoundCommon)},
          {QStringLiteral("lib/Events.pbi"), QString::fromLatin1(kSoundEvents)}};
}

TEST(ProgramCheck, SoundProgramPasses) {
  const QStringList faults = CheckProgramTexts(SoundProgram(), QStringLiteral("Main.pb"));
  EXPECT_TRUE(faults.isEmpty()) << Joined(faults);
}

struct FaultCase {
  const char* name;
  const char* file;    // the file of the sound program that is changed
  const char* from;    // text replaced (once) ...
  const char* to;      // ... by this
  const char* fault;   // the one fault expected, as reported
};

const FaultCase kFaultCases[] = {
    {"UndeclaredConstant", "lib/Events.pbi", "Str(#True)", "Str(#Window_0_Button_1)",
     "lib/Events.pbi:12: constant #Window_0_Button_1 is not declared"},
    {"UndeclaredConstantInCase", "lib/Events.pbi", "Case #Window_0_Button_0", "Case #MenuItem_3",
     "lib/Events.pbi:11: constant #MenuItem_3 is not declared"},
    {"ConstantOnlyAssignedInAComment", "Common.pb", "#Count = 2 ;", "; #Count = 2",
     "Common.pb:29: constant #Count is not declared"},
    {"SameGadgetConstantTwice", "Common.pb", "TextGadget(#PB_Any, 10, 70", "TextGadget(#Window_0_Button_0, 10, 70",
     "Common.pb:28: gadget #Window_0_Button_0 is created twice (first at Common.pb:26)"},
    {"SameImageConstantTwice", "Common.pb", "?Img_0)\n", "?Img_0)\nLoadImage(#img_0, \"go.png\")\n",
     "Common.pb:19: image #img_0 is created twice (first at Common.pb:18)"},
    {"UndefinedProcedure", "Common.pb", "ProcedureReturn Later(", "ProcedureReturn ButtonNew(",
     "Common.pb:35: procedure ButtonNew() is neither defined nor declared"},
    {"UndefinedProcedureAddress", "Main.pb", "@OnGadget()", "@OnMenu()",
     "Main.pb:7: procedure OnMenu() is neither defined nor declared"},
    {"CallOutsideItsGuard", "Common.pb", "  CompilerEndIf\n", "  CompilerEndIf\n  Resize_Window_0()\n",
     "Common.pb:35: procedure Resize_Window_0() is neither defined nor declared"},
    {"UndefinedLabel", "Common.pb", "  Img_0: : IncludeBinary", "  Img_1: : IncludeBinary",
     "Common.pb:18: label Img_0 is not defined"},
    {"ProcedureNotClosed", "lib/Events.pbi", "  handler()\nEndProcedure\n", "  handler()\n",
     "lib/Events.pbi:6: PROCEDURE is never closed"},
    {"SelectNotClosed", "lib/Events.pbi", "  EndSelect\n", "",
     "lib/Events.pbi:13: ENDPROCEDURE closes PROCEDURE but SELECT of line 10 is still open"},
    {"EndSelectWithoutSelect", "Main.pb", "    Select WaitWindowEvent()\n", "",
     "Main.pb:9: ENDSELECT without its opening line"},
    {"IfNotClosed", "Main.pb", " : EndIf\n", "\n", "Main.pb:12: ENDPROCEDURE closes PROCEDURE but IF of line 7 is still open"},
    {"RepeatNotClosed", "Main.pb", "  Until ExitApplication = 1\n", "",
     "Main.pb:11: ENDPROCEDURE closes PROCEDURE but REPEAT of line 8 is still open"},
    {"WhileNotClosed", "Common.pb", "While #False : Wend", "While #False",
     "Common.pb:36: ENDPROCEDURE closes PROCEDURE but WHILE of line 31 is still open"},
    {"ForNotClosed", "Common.pb", "cells(i) = i : Next", "cells(i) = i",
     "Common.pb:36: ENDPROCEDURE closes PROCEDURE but FOR of line 29 is still open"},
    {"EnumerationNotClosed", "Common.pb", "  #Img_0\nEndEnumeration\n", "  #Img_0\n",
     "Common.pb:4: ENUMERATION is never closed"},
    {"DataSectionNotClosed", "Common.pb", "EndDataSection\n", "", "Common.pb:19: DATASECTION is never closed"},
    {"MissingIncludeFile", "Main.pb", "lib/Events.pbi", "lib/Event.pbi",
     "Main.pb:4: cannot read included file lib/Event.pbi"},
};

// gtest prints a failing row by its name.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ProgramCheckFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ProgramCheckFault, IsReported) {
  const FaultCase& c = GetParam();
  QMap<QString, QString> files = SoundProgram();
  QString& text = files[QString::fromLatin1(c.file)];
  // The text must occur exactly once, so the edit is unambiguous, and a change to the sound
  // program that breaks a row fails here instead of testing nothing.
  ASSERT_EQ(text.count(QString::fromLatin1(c.from)), 1) << c.from;
  text.replace(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
  const QStringList faults = CheckProgramTexts(files, QStringLiteral("Main.pb"));
  // Contains rather than equals, so further faults caused by the same edit do not fail the row.
  EXPECT_TRUE(faults.contains(QString::fromLatin1(c.fault))) << Joined(faults);
}

// Rows are named by their name field.
INSTANTIATE_TEST_SUITE_P(Kinds, ProgramCheckFault, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

// The common file of a generated program is read as the run reads forms.
TEST(ProgramCheck, WrongFormCodeInTheCommonFileIsReported) {
  // Renaming Common.pb to CommonFile.pb, and the include with it, switches on the form-code check
  // for that file.
  QMap<QString, QString> files = SoundProgram();
  files.insert(QStringLiteral("CommonFile.pb"), files.take(QStringLiteral("Common.pb")));
  QString& main = files[QStringLiteral("Main.pb")];
  main.replace(QStringLiteral("IncludeFile \"Common.pb\""), QStringLiteral("IncludeFile \"CommonFile.pb\""));
  // The sound program must also pass as form code before the fault is introduced.
  EXPECT_TRUE(CheckProgramTexts(files, QStringLiteral("Main.pb")).isEmpty());
  QString& common = files[QStringLiteral("CommonFile.pb")];
  common.replace(QStringLiteral("TextGadget(#PB_Any, 10, 70, 80, 25,"), QStringLiteral("TextGadget(#PB_Any, 10, 70 80, 25,"));
  EXPECT_EQ(CheckProgramTexts(files, QStringLiteral("Main.pb")),
            QStringList{QStringLiteral("CommonFile.pb:28: wrong form code: two values without a comma between them: '70 80'")});
}

// Every golden case that ends with "Ready." leaves a program that passes:
// its inputs (the developer's include files) overlaid by the expected files.
// One case feeds the run unsound code on purpose, and its faults are those
// of the input.
const QMap<QString, QStringList> kFaultsOfUnsoundInputs = {
    // The developer's Main.pb includes no event files, and its one-line
    // "If WindowID(#Window_1) : Beep() : EndIf" (now testing #Window_0)
    // calls a procedure it never defines.
    {QStringLiteral("existing_main"),
     {QStringLiteral("Main.pb:17: procedure Beep() is neither defined nor declared"),
      QStringLiteral("EventMain.pb:34: procedure EventMenu_MacAbout() is neither defined nor declared"),
      QStringLiteral("EventMain.pb:36: procedure EventMenu_MacPreferences() is neither defined nor declared"),
      QStringLiteral("EventMain.pb:38: procedure EventMenu_MacQuit() is neither defined nor declared"),
      QStringLiteral("EventMain.pb:85: procedure EventGadget_Window_0_Button_0() is neither defined nor declared"),
      QStringLiteral("EventMain.pb:87: procedure EventSize_Window_0() is neither defined nor declared"),
      QStringLiteral("EventMain.pb:89: procedure EventExit_Window_0() is neither defined nor declared")}},
};

class GoldenProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenProgram, PassesTheCheck) {
  const QString caseDir = hwtest::TestDataDir() + QStringLiteral("/golden/") + QString::fromStdString(GetParam());
  const QMap<QString, QByteArray> expected = hwtest::FilesBelow(caseDir + QStringLiteral("/expected"));
  // Cases whose run is cancelled leave no complete program and are skipped.
  if (!expected.value(QStringLiteral("log.txt")).endsWith("Ready.\n\n")) GTEST_SKIP() << "the run is cancelled";
  hwtest::TempProject project;
  ASSERT_TRUE(project.ok());
  const QMap<QString, QByteArray> inputs = hwtest::FilesBelow(caseDir + QStringLiteral("/input"));
  for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) project.write(it.key(), it.value());
  // Expected files are written after the inputs, so a generated file replaces an input of the same
  // name.
  for (auto it = expected.cbegin(); it != expected.cend(); ++it) project.write(it.key(), it.value());
  const QStringList faults = CheckProgram(project.path(QStringLiteral("Main.pb")));
  // value() gives an empty list for any case not in kFaultsOfUnsoundInputs, so every other case
  // must report no fault at all.
  EXPECT_EQ(faults, kFaultsOfUnsoundInputs.value(QString::fromStdString(GetParam()))) << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenProgram, ::testing::ValuesIn(hwtest::GoldenCases()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// The example project, generated into a fresh folder with its default
// switches and with the image and language switches turned on.
TEST(ProgramCheck, ExampleProjectPasses) {
  const QString demo = QStringLiteral(HW_TEST_DATA "/../../examples/demo/");
  // SwitchCount marks the variant that turns no switch on; the assignment below skips it.
  const struct {
    const char* name;
    hw::SwitchIndex on;
  } variants[] = {{"defaults", hw::SwitchCount}, {"images included", hw::SwImageInclude},
                  {"image gadgets zero", hw::SwImageNull}, {"multi language", hw::SwMultilang}};
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    hwtest::TempProject project;
    ASSERT_TRUE(project.ok());
    QStringList forms;
    for (const QString& f : QDir(demo).entryList({QStringLiteral("*.pbf")}, QDir::Files, QDir::Name)) {
      project.write(f, hwtest::ReadBytes(demo + f));
      forms.append(project.path(f));
    }
    // The run is checked with both of the example's forms in the project.
    ASSERT_EQ(forms.size(), 2);
    hw::Switches switches = hw::DefaultSwitches();
    if (v.on != hw::SwitchCount) switches[v.on] = 1;
    hw::Model m = hwtest::MakeModel(project.path(QStringLiteral("Demo.pbm")), forms, switches);
    hwtest::CapturingHost host;
    ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
    // Only a program from a run that ended Ready is checked.
    const QStringList faults = CheckProgram(project.path(QStringLiteral("Main.pb")));
    EXPECT_TRUE(faults.isEmpty()) << Joined(faults);
  }
}

}  // namespace
