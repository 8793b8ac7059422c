// What a form-designer file holds besides its windows: images embedded in
// its DataSection, the declarations of the event procedures it calls, and
// the events procedure whose Case statements become the bodies of new
// handlers.

#include <gtest/gtest.h>

#include "core/filesystem.h"
#include "core/model.h"
#include "generator/generators.h"
#include "interpreter/passes.h"
#include "testsupport.h"

using namespace hw;
using hwtest::CapturingHost;
using hwtest::TempProject;

namespace {

const QString kSeparator = QStringLiteral("; ") + QString(87, QLatin1Char('*'));

// Joins the lines with newlines so that a failed expectation prints the whole list one entry per
// line.
std::string Show(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Converts the given files (name, lines) of a fresh project folder in order.
Model ConvertFiles(const QList<std::pair<QString, QStringList>>& files) {
  // Each call gets its own temporary folder, and the project file Demo.pbm is placed in that same
  // folder as the common files.
  TempProject tp;
  Model m = hwtest::MakeModel(tp.path(QStringLiteral("Demo.pbm")), {});
  for (const auto& f : files) {
    tp.write(f.first, hwtest::Lines(f.second));
    // Each file is written before its path is appended, so CommonFiles lists the files in the
    // order the caller gave them.
    m.CommonFiles.append(tp.path(f.first));
  }
  // The files were written to the temporary folder on disk, so the conversion reads them through
  // RealFileSystem.
  RealFileSystem fs;
  // The host keeps the conversion's messages, but this helper drops them and returns only the
  // model.
  CapturingHost host;
  ConvertCommonFiles(m, host, fs);
  return m;
}

// Flattens each image to the form "Name|File" so that one EXPECT_EQ checks both the content and
// the order of the list. For example, the name #Img_0 with the file icons\go.png gives
// "#Img_0|icons\go.png".
QStringList ImageRecords(const Model& m) {
  QStringList out;
  for (const Image& i : m.Images) out.append(i.Name + QLatin1Char('|') + i.File);
  return out;
}

// ---------------------------------------------------------------------------
// Embedded images

struct ImageCase {
  const char* name;
  // The file's extension decides whether it is read at all: the Tools.pb case gives no records.
  const char* file;  // the common file's name
  QStringList lines;
  // These are expected in the order of the CatchImage calls, not the order of the DataSection.
  QStringList records;    // "Name|File"
  QStringList variables;  // the form variables, "Name|Constant"
};
// Makes gtest print only the case name for a failing parameter, instead of a dump of the struct's
// bytes.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

// Every case appends this DataSection after its own lines. Img_0's IncludeBinary follows its label
// on the same line after a ':' separator, while Img_1's label stands alone with the IncludeBinary
// on the next line. Both layouts are therefore covered.
const QStringList kData = {"DataSection", "  Img_0: : IncludeBinary \"icons\\go.png\"", "  Img_1:",
                           "  IncludeBinary \"icons\\stop.png\"", "EndDataSection"};

// In BothImagesInCatchOrder, img_1 is caught first, so its record comes first. It keeps the
// variable's spelling #img_1 even though the label is Img_1. The constant form CatchImage(#Img_0,
// ...) adds a record but no form variable. Img_9 has no label in kData, so its call gives nothing.
// A Global prefix or a pointer target also gives nothing.
const ImageCase kImageCases[] = {
    {"PBAnyCatch", "Form.pbf", QStringList{"Img_0 = CatchImage(#PB_Any, ?Img_0)"} + kData, {"#Img_0|icons\\go.png"},
     {"Img_0|#Img_0"}},
    {"ConstantCatchLabelOnOwnLine", "Form.pbf", QStringList{"CatchImage(#Img_1,?Img_1)"} + kData,
     {"#Img_1|icons\\stop.png"}, {}},
    {"BothImagesInCatchOrder", "Form.pbf",
     QStringList{"img_1 = CatchImage(#PB_Any, ?Img_1)", "CatchImage(#Img_0,?Img_0)"} + kData,
     {"#img_1|icons\\stop.png", "#Img_0|icons\\go.png"}, {"img_1|#img_1"}},
    {"VariablesInFileOrderAmongLoadedImages", "Form.pbf",
     QStringList{"Img_A = LoadImage(#PB_Any, \"a.png\")", "Img_0 = CatchImage(#PB_Any, ?Img_0)",
                 "Img_C = LoadImage(#PB_Any, \"c.png\")"} + kData,
     {"#Img_A|a.png", "#Img_0|icons\\go.png", "#Img_C|c.png"}, {"Img_A|#Img_A", "Img_0|#Img_0", "Img_C|#Img_C"}},
    {"InPlaceAmongLoadedImages", "Form.pbf",
     QStringList{"LoadImage(#A, \"a.png\")", "CatchImage(#B, ?img_0)", "LoadImage(#C, \"c.png\")"} + kData,
     {"#A|a.png", "#B|icons\\go.png", "#C|c.png"}, {}},
    {"LabelWithoutDataIsDropped", "Form.pbf",
     QStringList{"CatchImage(#A, ?Img_9)", "CatchImage(#B, ?Img_1)"} + kData, {"#B|icons\\stop.png"}, {}},
    {"PBAnyLabelWithoutDataDropsTheVariable", "Form.pbf",
     QStringList{"Img_9 = CatchImage(#PB_Any, ?Img_9)", "Img_1 = CatchImage(#PB_Any, ?Img_1)"} + kData,
     {"#Img_1|icons\\stop.png"}, {"Img_1|#Img_1"}},
    {"AssignmentToMoreThanAVariableIsIgnored", "Form.pbf",
     QStringList{"Global Img_0 = CatchImage(#PB_Any, ?Img_0)", "*Img = CatchImage(#PB_Any, ?Img_1)"} + kData, {}, {}},
    {"CommentedCatchIsIgnored", "Form.pbf", QStringList{"; CatchImage(#A, ?Img_0)"} + kData, {}, {}},
    {"NumberedCatchIsIgnored", "Form.pbf", QStringList{"CatchImage(0, ?Img_0)"} + kData, {}, {}},
    {"CatchInAProcedureIsNotCollected", "Form.pbf",
     QStringList{"Procedure OpenWindow_0()", "  CatchImage(#A, ?Img_0)", "EndProcedure"} + kData, {}, {}},
    {"PlainSourceIsNotRead", "Tools.pb", QStringList{"CatchImage(#A, ?Img_0)"} + kData, {}, {}},
};

class EmbeddedImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(EmbeddedImage, OneRecordPerCatch) {
  const ImageCase& c = GetParam();
  // Each case converts exactly one file, named by the case.
  const Model m = ConvertFiles({{QString::fromLatin1(c.file), c.lines}});
  EXPECT_EQ(ImageRecords(m), c.records) << Show(ImageRecords(m));
  QStringList variables;
  // The form variables are flattened the same way as the images, here as "Name|Constant".
  for (const FormVariable& v : m.FormVariables) variables.append(v.Name + QLatin1Char('|') + v.Constant);
  EXPECT_EQ(variables, c.variables) << Show(variables);
  // The form's own DataSection is never copied.
  for (const QString& line : m.FormCode) EXPECT_FALSE(line.contains(QLatin1String("IncludeBinary"))) << line.toStdString();
}

// The lambda names each instance after its case, for example
// Forms/EmbeddedImage.OneRecordPerCatch/PBAnyCatch. For this reason every name must be a valid
// gtest identifier.
INSTANTIATE_TEST_SUITE_P(Forms, EmbeddedImage, ::testing::ValuesIn(kImageCases),
                         [](const ::testing::TestParamInfo<ImageCase>& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// Declarations

TEST(FormDeclarations, KeepsThoseOfProceduresDefinedElsewhereOncePerName) {
  // The Declare of ButtonNew appears three times: indented and padded in Main.pbf, in uppercase as
  // DECLARE buttonnew, and again in Second.pbf. Only the first one is kept, trimmed, so names
  // match without regard to case. ResizeGadgetsWindow_0 and OpenWindow_0 are dropped because
  // Main.pbf defines them. Local is dropped because Second.pbf defines local(). The commented line
  // and Tools.pb are not read.
  const Model m = ConvertFiles({
      {QStringLiteral("Main.pbf"),
       {"Declare ResizeGadgetsWindow_0()", "  Declare ButtonNew(EventType)  ", "Declare.s MenuText(item)",
        "; Declare Commented()", "DECLARE buttonnew(EventType)", "Declare OpenWindow_0(x = 0)",
        "Procedure OpenWindow_0(x = 0)", "EndProcedure", "Procedure ResizeGadgetsWindow_0()", "EndProcedure"}},
      {QStringLiteral("Tools.pb"), {"Declare ToolHelper()"}},
      {QStringLiteral("Second.pbf"), {"Declare ButtonNew(EventType)", "DeclareC.i Callback(a)", "Declare Local()",
                                      "Procedure local()", "EndProcedure"}},
  });
  // The kept block ends with a blank line, the separator and another blank line. DeclareC.i is
  // kept like a plain Declare.
  EXPECT_EQ(m.FormDeclarationsCode,
            (QStringList{"Declare ButtonNew(EventType)", "Declare.s MenuText(item)", "DeclareC.i Callback(a)",
                         QString(), kSeparator, QString()}))
      << Show(m.FormDeclarationsCode);
}

TEST(FormDeclarations, NoneKeptLeavesCommonFileAsBefore) {
  Model m = ConvertFiles({{QStringLiteral("Form.pbf"),
                           {"Declare ResizeGadgetsWindow_0()", "Procedure ResizeGadgetsWindow_0()", "EndProcedure"}}});
  // The only Declare names a procedure defined in the same file, so nothing is kept.
  EXPECT_TRUE(m.FormDeclarationsCode.isEmpty()) << Show(m.FormDeclarationsCode);
  AssembleCommonFile(m);
  // This is the baseline output with no declarations. The second assembly is compared against it.
  const QStringList withNone = m.CommonFileCode;

  // Kept declarations stand after the image section's separator, before the
  // form procedures, with a separator of their own.
  m.CommonFileCode.clear();
  m.FormDeclarationsCode = {QStringLiteral("Declare ButtonNew(EventType)"), QString(), kSeparator, QString()};
  AssembleCommonFile(m);
  // The first form procedure marks where the block goes. ASSERT_GT checks both that indexOf found
  // it (it returns -1 otherwise) and that at least one line comes before it.
  const qsizetype at = withNone.indexOf(QStringLiteral("Procedure Resize_Window_0()"));
  ASSERT_GT(at, 0);
  QStringList expected = withNone;
  // Inserting from the last line to the first at the same index leaves the four lines in their
  // original order in front of the position found.
  for (qsizetype i = m.FormDeclarationsCode.size() - 1; i >= 0; --i) expected.insert(at, m.FormDeclarationsCode[i]);
  EXPECT_EQ(m.CommonFileCode, expected) << Show(m.CommonFileCode);
}

// ---------------------------------------------------------------------------
// The designer's events procedure

// A form after the interpreter: Window_0 with a menu item and two buttons.
Model EventsForm(const QStringList& eventsProcedure) {
  Model m;
  // These known objects are what the Case constants are matched against. For example, #Button_Go
  // resolves to Window_0_Button_Go, while #Unknown matches nothing.
  m.MenuItems = {QStringLiteral("Window_0_MenuItem_Open")};
  m.Gadgets = {{QStringLiteral("Window_0_ButtonNew"), QStringLiteral("BUTTONGADGET")},
               {QStringLiteral("Window_0_Button_Go"), QStringLiteral("BUTTONGADGET")}};
  // The events procedure does not start the code: a form procedure comes before it.
  m.FormCode = QStringList{"Procedure Open_Window_0()", "EndProcedure"} + eventsProcedure;
  // There is one flag for each FormCode line, so the sizes must match. Here every line counts as
  // the designer's.
  m.FormDesignerLines = QList<bool>(m.FormCode.size(), true);
  return m;
}

struct EventCase {
  const char* name;
  QStringList code;
  // Each key is the object name in uppercase, and its value is the body lines joined by '|'.
  QStringList entries;  // "CONSTANT=line|line"
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// Tracing DesignerShape: #MenuItem_Open, which has no window prefix, still resolves to
// WINDOW_0_MENUITEM_OPEN. Every kept line is trimmed and given a two-space indent, so "
// Go()" becomes "  Go()". In NestedSelectStaysInTheBody, "    Case #PB_EventType_LeftClick"
// likewise becomes "  Case …", which shows that nesting depth is not kept. Blank lines, the
// designer's comment line and the trailing space of "Beep() " are all dropped.
const EventCase kEventCases[] = {
    {"DesignerShape",
     {"Procedure Window_0_Events(event)", "  Select event", "    Case #PB_Event_CloseWindow",
      "      ProcedureReturn #False", "    Case #PB_Event_Menu", "      Select EventMenu()",
      "        Case #MenuItem_Open", "          FileOpen(EventMenu())", "      EndSelect", "    Case #PB_Event_Gadget",
      "      Select EventGadget()", "        Case #Window_0_ButtonNew", "          ButtonNew(EventType())",
      "", "        Case #Button_Go  ", "          ; the designer's note", "          Go()",
      "          Beep() ", "      EndSelect", "  EndSelect", "  ProcedureReturn #True", "EndProcedure"},
     {"WINDOW_0_BUTTONNEW=  ButtonNew(EventType())", "WINDOW_0_BUTTON_GO=  Go()|  Beep()",
      "WINDOW_0_MENUITEM_OPEN=  FileOpen(EventMenu())"}},
    {"NestedSelectStaysInTheBody",
     {"Procedure Window_0_Events(event)", "Select EventGadget()", "Case #ButtonNew", "  Select EventType()",
      "    Case #PB_EventType_LeftClick", "      New()", "  EndSelect", "Default", "  Other()", "EndSelect",
      "EndProcedure"},
     {"WINDOW_0_BUTTONNEW=  Select EventType()|  Case #PB_EventType_LeftClick|  New()|  EndSelect"}},
    {"OneBodyForEveryObjectOfTheCase",
     {"Procedure Window_0_Events(event)", "Select EventGadget()", "Case #ButtonNew, #Button_Go, #Unknown",
      "  Both()", "EndSelect", "EndProcedure"},
     {"WINDOW_0_BUTTONNEW=  Both()", "WINDOW_0_BUTTON_GO=  Both()"}},
    {"FirstCaseOfAnObjectWins",
     {"Procedure Window_0_Events(event)", "Select EventGadget()", "Case #ButtonNew", "  First()", "Case #ButtonNew",
      "  Second()", "EndSelect", "EndProcedure"},
     {"WINDOW_0_BUTTONNEW=  First()"}},
    {"EmptyCaseGivesNoBody",
     {"Procedure Window_0_Events(event)", "Select EventGadget()", "Case #ButtonNew", "", "EndSelect",
      "EndProcedure"},
     {}},
    {"OnlyTheEventsProcedureCounts",
     {"Procedure Helper(event)", "Select EventGadget()", "Case #ButtonNew", "  Helper()", "EndSelect",
      "EndProcedure"},
     {}},
    {"ProcedureEndEndsAnOpenCase",
     {"Procedure.i window_0_events(event)", "Select EventGadget()", "Case #ButtonNew", "  Go()", "EndProcedure",
      "Procedure Later()", "  Later2()", "EndProcedure"},
     {"WINDOW_0_BUTTONNEW=  Go()"}},
};

class DesignerEvents : public ::testing::TestWithParam<EventCase> {};

// Other rules the cases check: one Case listing several objects gives each known object the same
// body; a repeated object keeps its first body; an empty Case gives no entry; Default ends a Case;
// a procedure other than the events procedure is ignored; EndProcedure closes an open Case. The
// lowercase Procedure.i window_0_events(event) is still recognized.
TEST_P(DesignerEvents, CaseStatementsByObject) {
  Model m = EventsForm(GetParam().code);
  CollectDesignerEventCode(m);
  QStringList entries;
  for (auto it = m.DesignerEventCode.cbegin(); it != m.DesignerEventCode.cend(); ++it)
    entries.append(it.key() + QLatin1Char('=') + it.value().join(QLatin1Char('|')));
  // Sorting keeps the comparison independent of the order in which the map is iterated.
  entries.sort();
  EXPECT_EQ(entries, GetParam().entries) << Show(entries);
}

INSTANTIATE_TEST_SUITE_P(Forms, DesignerEvents, ::testing::ValuesIn(kEventCases),
                         [](const ::testing::TestParamInfo<EventCase>& row) { return std::string(row.param.name); });

TEST(DesignerEvents, PlainSourceProcedureIsNotRead) {
  Model m = EventsForm(kEventCases[0].code);
  // This is the same procedure as DesignerShape, but with every line flagged as not the
  // designer's, so nothing is collected.
  m.FormDesignerLines.fill(false);
  CollectDesignerEventCode(m);
  EXPECT_TRUE(m.DesignerEventCode.isEmpty());
}

TEST(DesignerEvents, BodyOnlyForHandlersThatAreAppended) {
  // The events procedure is empty and the bodies are inserted by hand, so only the appending step
  // is under test.
  Model m = EventsForm({});
  m.DesignerEventCode.insert(QStringLiteral("WINDOW_0_BUTTONNEW"), {QStringLiteral("  ButtonNew(EventType())")});
  m.DesignerEventCode.insert(QStringLiteral("WINDOW_0_BUTTON_GO"), {QStringLiteral("  Go()")});
  m.DesignerEventCode.insert(QStringLiteral("WINDOW_0_MENUITEM_OPEN"), {QStringLiteral("  FileOpen(EventMenu())")});
  // The developer's handler of Button_Go exists and stays as it is.
  const QStringList existing = {QStringLiteral("Procedure EventGadget_Window_0_Button_Go()"),
                                QStringLiteral("  MyOwnCode()"), QStringLiteral("EndProcedure")};
  // Button_Go already has a handler, so its designer body "  Go()" is never used. Only ButtonNew
  // is appended after the existing lines.
  m.EventGadgetCode = existing;
  AppendGadgetHandlers(m);
  AppendMenuHandlers(m);
  const QStringList appended = {"Procedure EventGadget_Window_0_ButtonNew()", "  ButtonNew(EventType())",
                                "EndProcedure", QString(), kSeparator, QString()};
  EXPECT_EQ(m.EventGadgetCode, existing + appended) << Show(m.EventGadgetCode);
  // The first six lines of EventMenuCode come before the handler, so only its three lines are
  // checked.
  EXPECT_EQ(m.EventMenuCode.mid(6, 3), (QStringList{"Procedure EventMenu_Window_0_MenuItem_Open()",
                                                    "  FileOpen(EventMenu())", "EndProcedure"}))
      << Show(m.EventMenuCode);
}

}  // namespace

namespace {

// A whole run over a form in the designer's shape: embedded images, Declare
// lines and an events procedure wired to gadgets and menu items.
TEST(DesignerForm, WholeRunUsesTheDesignersCode) {
  TempProject tp;
  ASSERT_TRUE(tp.ok());
  // The form comes from the test data folder, but it is copied into the temporary project so the
  // run can write beside it.
  tp.write(QStringLiteral("Events.pbf"), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/designer/Events.pbf")));
  Model m = hwtest::MakeModel(tp.path(QStringLiteral("Demo.pbm")), {tp.path(QStringLiteral("Events.pbf"))});
  CapturingHost host;
  // The run must end Ready, and the host's log is printed on failure.
  ASSERT_EQ(hwtest::Run(m, host), RunResult::Ready) << host.logText().toStdString();

  const QByteArray gadgets = tp.read(QStringLiteral("EventGadget.pb"));
  EXPECT_TRUE(gadgets.contains("Procedure EventGadget_Window_0_ButtonNew()\n  ButtonNew(EventType())\nEndProcedure\n"))
      << gadgets.toStdString();
  // The designer's body comes first, followed by the usual Select EventType block.
  EXPECT_TRUE(gadgets.contains("Procedure EventGadget_Window_0_Button_Go()\n  SetGadgetText(#Window_0_String_Name, "
                               "\"Go\")\n  Select EventType()\n  Case #PB_EventType_LeftClick\n"))
      << gadgets.toStdString();
  // Button_Stop's Case is empty: the usual body.
  EXPECT_TRUE(gadgets.contains("Procedure EventGadget_Window_0_Button_Stop()\n  \n  Select EventType()\n"))
      << gadgets.toStdString();
  const QByteArray menus = tp.read(QStringLiteral("EventMenu.pb"));
  EXPECT_TRUE(menus.contains("Procedure EventMenu_Window_0_MenuItem_Open()\n  FileOpen(EventMenu())\nEndProcedure\n"))
      << menus.toStdString();
  // Quit has no Case in the events procedure, so its handler body is just a line of two spaces.
  EXPECT_TRUE(menus.contains("Procedure EventMenu_Window_0_MenuItem_Quit()\n  \nEndProcedure\n")) << menus.toStdString();

  const QByteArray common = tp.read(QStringLiteral("CommonFile.pb"));
  const QByteArray separator = "\n; " + QByteArray(87, '*') + "\n\n";
  // Each embedded image appears here as a LoadImage of the file named by its IncludeBinary.
  EXPECT_TRUE(common.contains("LoadImage(#Img_0, \"icons\\go.png\")\nLoadImage(#Img_1, \"icons\\stop.png\")\n"))
      << common.toStdString();
  // The kept declarations come right before the separator, which is followed by the first form
  // procedure.
  EXPECT_TRUE(common.contains("Declare ButtonNew(EventType)\nDeclare FileOpen(Event)\nDeclare FileSave(Event)\n" +
                              separator + "Procedure Open_Window_0("))
      << common.toStdString();
  EXPECT_FALSE(common.contains("Declare ResizeGadgetsWindow_0")) << common.toStdString();
  EXPECT_FALSE(common.contains("IncludeBinary")) << common.toStdString();
}

}  // namespace
