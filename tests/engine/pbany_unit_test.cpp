// Forms saved with #PB_Any, piece by piece: which variables become
// constants, how a creating line and the references to its variable are
// rewritten, what the form-code conversion records and logs, and the later
// passes that finish the job (#PB_Any that stays, remaining references, the
// variables block, the opening procedure Main.pb calls).

#include <gtest/gtest.h>

#include "core/filesystem.h"
#include "core/model.h"
#include "generator/generators.h"
#include "generator/pbanyobjects.h"
#include "interpreter/passes.h"
#include "testsupport.h"

using namespace hw;
using hwtest::CapturingHost;
using hwtest::TempProject;

namespace {

// Gadget kinds in upper case; kFile's lowercase buttongadget line still counts as creating, so the
// command is recognised in any letter case.
const NameSet kGadgets = {QStringLiteral("BUTTONGADGET"), QStringLiteral("TEXTGADGET"),
                          QStringLiteral("STRINGGADGET"), QStringLiteral("MYGRIDGADGET")};

// One parameter row: name becomes the test-name suffix, in is the line given, out the line
// expected back.
struct LineCase {
  const char* name;
  const char* in;
  const char* out;
};

// Lets gtest print a row by its name in failure messages instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
// Row names must be unique in a suite and made only of letters, digits and underscores, as gtest
// requires of test names.
std::string CaseName(const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; }

// The file every line case is read with: Zp10 and Button_0 are converted,
// txt is assigned twice and Text_2 collides with another object's constant.
const QStringList kFile = {
    "Procedure OpenWindow_0()",
    "  Zp10 = ButtonGadget(#PB_Any, 1, 1, 9, 9, \"Go\")",
    "  Button_0 = buttongadget(#pb_any, 1, 1, 9, 9, \"OK\")",
    "  txt = TextGadget(#PB_Any, 1, 1, 9, 9, \"a\")",
    "  TXT = TextGadget(#PB_Any, 1, 1, 9, 9, \"b\")",
    "  TextGadget(#Text_2, 1, 1, 9, 9, \"c\")",
    "  Text_2 = TextGadget(#PB_Any, 1, 1, 9, 9, \"d\")",
    "EndProcedure",
};

class CreatingLine : public ::testing::TestWithParam<LineCase> {};

// Convert rewrites the line in place; Converted must be reported exactly when the text changed, so
// any other result leaves the line as given.
TEST_P(CreatingLine, IsConvertedOrKept) {
  const PBAnyObjects objects(kFile, kGadgets);
  QString line = QString::fromLatin1(GetParam().in), var;
  const PBAnyObjects::Assignment a = objects.Convert(line, &var);
  EXPECT_EQ(line, QString::fromLatin1(GetParam().out));
  const bool converted = line != QString::fromLatin1(GetParam().in);
  EXPECT_EQ(a == PBAnyObjects::Assignment::Converted, converted);
}

// A converted line drops the assignment and puts the variable as constant in place of #PB_Any,
// keeping indentation, spacing and the line's own spelling; it stays when the variable is assigned
// twice in any case (txt, TXT), when its constant already exists (#Text_2), when command or
// constant is not exactly a creating one, or in a comment or comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreatingLine,
    ::testing::Values(
        LineCase{"Gadget", "  Zp10 = ButtonGadget(#PB_Any, 1, 1, 9, 9, \"Go\")",
                 "  ButtonGadget(#Zp10, 1, 1, 9, 9, \"Go\")"},
        LineCase{"AnyLetterCase", "\tbutton_0=ButtonGadget(#PB_ANY,1,1,9,9)", "\tButtonGadget(#button_0,1,1,9,9)"},
        LineCase{"ReusedVariableStays", "  txt = TextGadget(#PB_Any, 1, 1, 9, 9, \"a\")",
                 "  txt = TextGadget(#PB_Any, 1, 1, 9, 9, \"a\")"},
        LineCase{"CollidingVariableStays", "  Text_2 = TextGadget(#PB_Any, 1, 1, 9, 9, \"d\")",
                 "  Text_2 = TextGadget(#PB_Any, 1, 1, 9, 9, \"d\")"},
        LineCase{"NotACreatingCommand", "  Zp10 = GadgetWidth(#PB_Any)", "  Zp10 = GadgetWidth(#PB_Any)"},
        LineCase{"LongerConstant", "  Zp10 = ButtonGadget(#PB_AnyOther, 1)", "  Zp10 = ButtonGadget(#PB_AnyOther, 1)"},
        LineCase{"CommentedOut", "  ; Zp10 = ButtonGadget(#PB_Any, 1)", "  ; Zp10 = ButtonGadget(#PB_Any, 1)"},
        LineCase{"Comparison", "  If Zp10 = ButtonGadget(#PB_Any, 1)", "  If Zp10 = ButtonGadget(#PB_Any, 1)"}),
    CaseName);

class Reference : public ::testing::TestWithParam<LineCase> {};

// MarkReferences returns the line with each bare mention of a converted variable prefixed by #.
TEST_P(Reference, IsMarkedWhereItNamesTheObject) {
  const PBAnyObjects objects(kFile, kGadgets);
  EXPECT_EQ(objects.MarkReferences(QString::fromLatin1(GetParam().in)), QString::fromLatin1(GetParam().out));
}

// Marked in any letter case, even at line start; left alone before a parenthesis (blanks allowed),
// inside a string or comment, after #, @, *, . or \, inside a longer word, or when the variable
// was kept; an unclosed string runs to the line's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reference,
    ::testing::Values(LineCase{"CaseLabel", "        Case Zp10", "        Case #Zp10"},
                      LineCase{"Arguments", "  ResizeGadget(Button_0, 1, 2, Zp10, 4)",
                               "  ResizeGadget(#Button_0, 1, 2, #Zp10, 4)"},
                      LineCase{"AtLineStart", "Zp10:", "#Zp10:"},
                      LineCase{"OtherLetterCase", "  GadgetToolTip(BUTTON_0, \"x\")", "  GadgetToolTip(#BUTTON_0, \"x\")"},
                      LineCase{"CallStays", "          Zp10(EventType())", "          Zp10(EventType())"},
                      LineCase{"CallAfterBlanksStays", "  Zp10 \t(1)", "  Zp10 \t(1)"},
                      LineCase{"StringStays", "  SetGadgetText(Zp10, \"Zp10 and Button_0\")",
                               "  SetGadgetText(#Zp10, \"Zp10 and Button_0\")"},
                      LineCase{"CommentStays", "  x = Zp10 ; Zp10 again", "  x = #Zp10 ; Zp10 again"},
                      LineCase{"MarkedPointerAddressFieldStay", "  a(#Zp10, @Zp10, *Zp10, p.Zp10, s\\Zp10)",
                               "  a(#Zp10, @Zp10, *Zp10, p.Zp10, s\\Zp10)"},
                      LineCase{"PartOfALongerWord", "  Zp10_Events(Zp10x, xZp10)", "  Zp10_Events(Zp10x, xZp10)"},
                      LineCase{"KeptVariableStays", "  SetGadgetText(txt, Text_2)", "  SetGadgetText(txt, Text_2)"},
                      LineCase{"UnclosedString", "  x(\"Zp10", "  x(\"Zp10"}),
    CaseName);

// Converts the files of a fresh project folder.
struct Converted {
  TempProject tp;
  Model m;
  CapturingHost host;
  // A new model per call; files go to disk and into CommonFiles in QMap key order, so Form.pbf is
  // read before Tools.pb.
  void run(const QMap<QString, QStringList>& files) {
    m = hwtest::MakeModel(tp.path(QStringLiteral("Demo.pbm")), {});
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
      tp.write(it.key(), hwtest::Lines(it.value()));
      m.CommonFiles.append(tp.path(it.key()));
    }
    RealFileSystem fs;
    ConvertCommonFiles(m, host, fs);
  }
};

// Mixes every case: two images outside procedures, a window and a button to convert, a label
// variable assigned twice in different case, an unnamed image button, and a Case and a resize call
// referring to the form's objects.
const QStringList kPBAnyForm = {
    "Global Window_0, Button_0",
    "Img_0 = LoadImage(#PB_Any, \"go.png\")",
    "Img_1 = CatchImage(#PB_Any, ?Img_1)",
    "Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)",
    "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"T\")",
    "  txt = TextGadget(#PB_Any, 1, 1, 9, 9, \"a\")",
    "  Txt = TextGadget(#PB_Any, 1, 1, 9, 9, \"b\")",
    "  Button_0 = ButtonGadget(#PB_Any, 1, 1, 9, 9, \"OK\")",
    "  ButtonImageGadget(#PB_Any, 1, 1, 9, 9, ImageID(Img_0))",
    "EndProcedure",
    "Procedure Window_0_Events(event)",
    "  Select EventGadget()",
    "    Case Button_0",
    "      ResizeGadgetsWindow_0()",
    "  EndSelect",
    "EndProcedure",
    "DataSection",
    "  Img_1: : IncludeBinary \"stop.png\"",
    "EndDataSection",
};

// The same text is given once as a form and once as a plain source; only the form is converted,
// and its note counts the two objects created inside the opening procedure.
TEST(PBAnyForms, ConversionRecordsTheVariablesAndLogsTheCount) {
  Converted c;
  c.run({{QStringLiteral("Form.pbf"), kPBAnyForm}, {QStringLiteral("Tools.pb"), kPBAnyForm}});
  EXPECT_EQ(c.host.lines, QStringList{" -> Note: Form.pbf: 2 #PB_Any objects converted to constants."});
  // Form.pbf: the window, the kept label variable, the button; the loaded
  // and the embedded image outside procedures come first in the file.
  QStringList vars;
  // One string per variable: images carry their constant and no line; converted objects carry the
  // FormCode index of their rewritten creating line (1 and 4, checked below); both spellings of
  // the twice-assigned label are kept.
  for (const FormVariable& v : c.m.FormVariables)
    vars.append(v.Name + QLatin1Char('|') + v.Constant + QLatin1Char('|') + QString::number(v.Line) +
                (v.Kept ? QStringLiteral("|kept") : QString()));
  EXPECT_EQ(vars, (QStringList{"Img_0|#Img_0|-1", "Img_1|#Img_1|-1", "Window_0||1", "txt||-1|kept", "Txt||-1|kept", "Button_0||4"}));
  EXPECT_EQ(c.m.FormCode[1].toStdString(), "  OpenWindow(#Window_0, x, y, width, height, \"T\")");
  EXPECT_EQ(c.m.FormCode[2].toStdString(), "  txt = TextGadget(#PB_Any, 1, 1, 9, 9, \"a\")");
  EXPECT_EQ(c.m.FormCode[4].toStdString(), "  ButtonGadget(#Button_0, 1, 1, 9, 9, \"OK\")");
  EXPECT_EQ(c.m.FormCode[5].toStdString(), "  ButtonImageGadget(#PB_Any, 1, 1, 9, 9, ImageID(#Img_0))");
  EXPECT_EQ(c.m.FormCode[12].toStdString(), "    Case #Button_0");
  EXPECT_EQ(c.m.FormCode[13].toStdString(), "      Resize_Window_0()");
  // Tools.pb, a plain source, stays as written; lines are marked by origin.
  const qsizetype plain = c.m.FormCode.indexOf(QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"));
  // The first match must lie past the start of FormCode, in the unchanged copy read from Tools.pb.
  ASSERT_GT(plain, 0);
  EXPECT_EQ(c.m.FormCode[plain + 1].toStdString(), kPBAnyForm[4].toStdString());
  EXPECT_EQ(c.m.FormCode[plain + 12].toStdString(), kPBAnyForm[12].toStdString());
  // One flag per FormCode line, true for the form's line and false for the plain source's.
  ASSERT_EQ(c.m.FormDesignerLines.size(), c.m.FormCode.size());
  EXPECT_TRUE(c.m.FormDesignerLines[1]);
  EXPECT_FALSE(c.m.FormDesignerLines[plain + 1]);
}

// Only #PB_Any images and no converted object: both images are recorded, yet no note is logged and
// the variables block stays empty.
TEST(PBAnyForms, FormWithOnlyPBAnyImagesHasNoBlockAndNoNote) {
  Converted c;
  c.run({{QStringLiteral("Form.pbf"),
          {"Img_0 = LoadImage(#PB_Any, \"go.png\")", "Img_1 = CatchImage(#PB_Any, ?Img_1)", "Procedure OpenWindow_0()",
           "  OpenWindow(#W, 0, 0, 9, 9, \"\")", "EndProcedure", "DataSection", "  Img_1: : IncludeBinary \"stop.png\"",
           "EndDataSection"}}});
  ASSERT_EQ(c.m.FormVariables.size(), 2);
  EXPECT_TRUE(c.host.lines.isEmpty());
  BuildFormVariablesSection(c.m);
  EXPECT_TRUE(c.m.FormVariablesCode.isEmpty());
}

// The passes of Step 1 after the conversion, over a two-window form.
struct Interpreted : Converted {
  // Runs the later passes in order; the two that can fail log to the host, and || skips
  // CollectObjectConstants once ApplyWindowPrefixes fails.
  bool interpret() {
    if (!ApplyWindowPrefixes(m, host) || !CollectObjectConstants(m, host)) return false;
    PrefixObjectReferences(m);
    BuildFormVariablesSection(m);
    return true;
  }
};

// Window A creates objects with #PB_Any, window B with constants, Utils.pb is plain; objects get
// their window's prefix, references change only where that window has the object, never in
// comments, strings or non-form lines.
TEST(PBAnyForms, LaterPassesFinishTheForm) {
  Interpreted c;
  c.run({{QStringLiteral("Two.pbf"),
          {
              "Procedure OpenWindow_A()",
              "  Win_A = OpenWindow(#PB_Any, 0, 0, 9, 9, \"A\")",
              "  TextGadget(#PB_Any, 1, 1, 9, 9, \"label\")",
              "  Split = SplitterGadget(#PB_Any, 1, 1, 9, 9, Left, Right, #PB_Splitter_Vertical)",
              "  Left = ListViewGadget(#PB_Any, 0, 0, 0, 0)",
              "  Right = EditorGadget(#PB_Any, 0, 0, 0, 0)",
              "  CreateMenu(0, WindowID(Win_A))",
              "  MenuItem(#Item_Open, \"Open\")",
              "  BindGadgetEvent(#Button_B, @OnClick())",
              "EndProcedure",
              "Procedure OpenWindow_B()",
              "  OpenWindow(#Win_B, 0, 0, 9, 9, \"B\")",
              "  ButtonGadget(#Button_B, 1, 1, 9, 9, \"B\")",
              "  BindGadgetEvent(#Button_B, @OnClick()) : x = #Item_Open",
              "  x = #Button_B ; #Button_B",
              "  SetGadgetText(#Button_B, \"#Button_B\")",
              "EndProcedure",
          }},
         {QStringLiteral("Utils.pb"), {"Procedure Helper()", "  BindGadgetEvent(#Button_B, @OnClick())", "EndProcedure"}}});
  ASSERT_TRUE(c.interpret()) << c.host.logText().toStdString();
  const QStringList& f = c.m.FormCode;
  EXPECT_EQ(f[2].toStdString(), "  TextGadget(#PB_Any, 1, 1, 9, 9, \"label\")");
  EXPECT_EQ(f[3].toStdString(), "  SplitterGadget(#Win_A_Split, 1, 1, 9, 9, #Win_A_Left, #Win_A_Right, #PB_Splitter_Vertical)");
  EXPECT_EQ(f[6].toStdString(), "  CreateMenu(#Win_A_Menu, WindowID(#Win_A))");
  EXPECT_EQ(f[8].toStdString(), "  BindGadgetEvent(#Button_B, @OnClick())");  // window A has no Button_B
  // Item_Open belongs to window A.
  EXPECT_EQ(f[16].toStdString(), "  BindGadgetEvent(#Win_B_Button_B, @OnClick()) : x = #Item_Open");
  EXPECT_EQ(f[17].toStdString(), "  x = #Win_B_Button_B ; #Button_B");
  EXPECT_EQ(f[18].toStdString(), "  SetGadgetText(#Win_B_Button_B, \"#Button_B\")");
  EXPECT_EQ(f[24].toStdString(), "  BindGadgetEvent(#Button_B, @OnClick())");  // Utils.pb: not a form line
  // Converted gadgets, prefixed and in creation order; the label without a variable is absent.
  EXPECT_EQ(c.m.gadgetNames(), (QStringList{"Win_A_Split", "Win_A_Left", "Win_A_Right", "Win_B_Button_B"}));
  // Layout: header, one Global per converted variable set to its prefixed constant, an empty line,
  // a separator of "; " and 87 asterisks, and a closing empty line.
  EXPECT_EQ(c.m.FormVariablesCode,
            (QStringList{"; Form variables", "Global Win_A = #Win_A", "Global Split = #Win_A_Split",
                         "Global Left = #Win_A_Left", "Global Right = #Win_A_Right", QString(),
                         QStringLiteral("; ") + QString(87, QLatin1Char('*')), QString()}));
}

// Each variable appears once: the button gets its window's prefix, the window keeps its own name,
// and the kept label is declared once, without a value, in the spelling met first.
TEST(PBAnyForms, VariablesBlockInFormOrderEachNameOnce) {
  Interpreted c;
  c.run({{QStringLiteral("Form.pbf"), kPBAnyForm}});
  ASSERT_TRUE(c.interpret()) << c.host.logText().toStdString();
  // The loaded and the embedded image stand before the window: their lines
  // come first in the file. "Txt" is "txt" to PureBasic.
  EXPECT_EQ(c.m.FormVariablesCode,
            (QStringList{"; Form variables", "Global Img_0 = #Img_0", "Global Img_1 = #Img_1", "Global Window_0 = #Window_0",
                         "Global txt", "Global Button_0 = #Window_0_Button_0", QString(),
                         QStringLiteral("; ") + QString(87, QLatin1Char('*')), QString()}));
  // The form code refers to the images by their constants.
  EXPECT_TRUE(c.m.FormCode.contains(QStringLiteral("  ButtonImageGadget(#PB_Any, 1, 1, 9, 9, ImageID(#Img_0))")));
}

// Both shapes leave the window on #PB_Any, one with no variable and one with a variable assigned
// twice; either way interpretation fails.
TEST(PBAnyForms, WindowThatStaysPBAnyStopsTheRun) {
  for (const char* opening : {"  OpenWindow(#PB_Any, 0, 0, 9, 9, \"A\")", "  w = OpenWindow(#PB_Any, 0, 0, 9, 9, \"A\")"}) {
    Interpreted c;
    // The second shape: the variable is assigned twice, so it stays.
    c.run({{QStringLiteral("Form.pbf"), {"Procedure OpenWindow_A()", opening, opening, "EndProcedure"}}});
    EXPECT_FALSE(c.interpret()) << opening;
    // The error must be the last log line, since nothing runs after it.
    EXPECT_EQ(c.host.lines.constLast(), QStringLiteral(" -> Error: Find OpenWindow with '#PB_Any', Not supported. Stop!"));
  }
}

// UpdateMainProgram replaces the first main line with a call to the procedure that opens the
// model's window.
TEST(PBAnyForms, MainProgramCallsTheOpeningProcedure) {
  struct Row {
    const char* name;
    const char* window;
    QStringList formCode;
    const char* call;
  } rows[] = {
      {"designer name", "Window_0", {"Procedure Open_Window_0(x = 0)", "  OpenWindow(#Window_0, x, 0, 9, 9, \"\")"},
       "  Open_Window_0()"},
      {"other name", "hwnd", {"Procedure Inithwnd()", "  OpenWindow(#hwnd, 0, 0, 9, 9, \"\")"}, "  Inithwnd()"},
      {"second procedure, other case", "hwnd",
       {"Procedure Other()", "  OpenWindow(#Other, 0)", "EndProcedure : Other()", "\tProcedure  Show_hwnd ()",
        "  OpenWindow(#HWND , 0)"},
       "  Show_hwnd()"},
      {"outside any procedure", "hwnd", {"  OpenWindow(#hwnd, 0, 0, 9, 9, \"\")"}, "  Open_hwnd()"},
  };
  // The call drops the procedure's parameters and blanks; the procedure is found by the OpenWindow
  // of the window's constant, in any letter case and with blanks around it; a procedure opening
  // another window is passed over; with no enclosing procedure the call falls back to Open_ plus
  // the window name.
  for (const Row& r : rows) {
    Model m;
    m.Windows = {QString::fromLatin1(r.window)};
    m.FormCode = r.formCode;
    m.MainCode = {QStringLiteral("  Open_WindowXY()")};
    m.Switch[SwMacMenuEvents] = 0;
    UpdateMainProgram(m);
    EXPECT_EQ(m.MainCode.first(), QString::fromLatin1(r.call)) << r.name;
  }
}

}  // namespace
