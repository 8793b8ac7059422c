// Form code read as PureBasic: which lines are wrong, what the stop says
// about them and on which line; which lines that look odd are PureBasic all
// the same and pass; statements that go on in the next line.

#include <gtest/gtest.h>

#include "qtprint.h"

#include "interpreter/formcodecheck.h"

using namespace hw;

namespace {

// The fault of the lines as "<line>: <what>", or "" when there is none.
QString FaultOf(const QStringList& lines) {
  // FindFormCodeFault returns false when every line passes, and fault is read only when it returns
  // true, so input without a fault always gives an empty QString.
  FormCodeFault fault;
  if (!FindFormCodeFault(lines, &fault)) return QString();
  // fault.line is the 1-based position in the given list: a lone wrong line reports 1, and the
  // same line third of five reports 3.
  return QString::number(fault.line) + QStringLiteral(": ") + fault.what;
}

}  // namespace

// Each case is one wrong line and the exact text of its fault. The table shows several rules. A
// value quote starts at the first value, not at an operator before it: '~y ~z' is quoted 'y ~z'. A
// lowercase call name is reported in its listed spelling ButtonGadget. Arguments are counted
// inside an If condition too. The comma inside '*p\x[1, 2]' does not split arguments, so that call
// has 5.
TEST(FormCodeCheck, WrongLinesNameTheirFault) {
  // Plain C strings let the table hold quotes and backslash escapes as PureBasic writes them; both
  // fields are turned into QString with fromUtf8 before comparing.
  const struct {
    const char* line;
    const char* what;
  } cases[] = {
      // A comma lost between two values, two strings, two names.
      {"  ButtonGadget(#Button_Go, 10, 50 100, 25, \"Go\")", "two values without a comma between them: '50 100'"},
      {"  StringGadget(#String_Folder 100, 10, 150, 25, \"\")",
       "two values without a comma between them: '#String_Folder 100'"},
      {"  SetGadgetText(#Text, \"a\" \"b\")", "two values without a comma between them: '\"a\" \"b\"'"},
      {"  x y = 1", "two values without a comma between them: 'x y'"},
      {"  MenuItem(#MenuItem_Quit \"Quit\")", "two values without a comma between them: '#MenuItem_Quit \"Quit\"'"},
      {"  ButtonGadget(#B, 1, 2, 3, 4, \"x\") 5",
       "two values without a comma between them: 'ButtonGadget(#B, 1, 2, 3, 4, \"x\") 5'"},
      {"  x = ~y ~z", "two values without a comma between them: 'y ~z'"},
      {"  ResizeGadget(#B, 10 (20), 30, 40)", "two values without a comma between them: '10 ('"},
      // Parentheses.
      {"  ButtonGadget(#Button_Go, 10, 50, 100, 25, \"Go\"", "the parenthesis opened at 'ButtonGadget(' is not closed"},
      {"  ButtonImageGadget(#B, 10, 10, 50, 50, ImageID(#Img)",
       "the parenthesis opened at 'ButtonImageGadget(' is not closed"},
      {"  a = (1 + 2 : b = 2", "the parenthesis opened at '(1 + 2 : b = 2' is not closed"},
      {"  TextGadget(#T, 10, 10, 80, 25, \"a\"))", "a ')' closes no parenthesis: 'TextGadget(#T, 10, 10, 80, 25, \"a\"))'"},
      {"  EndProcedure)", "a ')' closes no parenthesis: 'EndProcedure)'"},
      // Strings and character constants the line does not close.
      {"  ButtonGadget(#Button_Go, 10, 50, 100, 25, \"Go)", "the string '\"Go)' is not closed"},
      {"  SetGadgetText(#T, ~\"say \\\"hi\\\")", "the string '~\"say \\\"hi\\\")' is not closed"},
      {"  c = 'a", "the character constant ''a' is not closed"},
      // Too few arguments; the counts are PureBasic's.
      {"  ButtonGadget(#Button_Go, 10, 50, 100, \"Go\")", "ButtonGadget needs at least 6 arguments, it has 5"},
      {"  buttongadget(#B, 10, 50, 100, 25)", "ButtonGadget needs at least 6 arguments, it has 5"},
      {"  OpenWindow(#W, 0, 0, 100, 100)", "OpenWindow needs at least 6 arguments, it has 5"},
      {"  ListIconGadget(#L, 10, 10, 200, 100, \"Name\")", "ListIconGadget needs at least 7 arguments, it has 6"},
      {"  ScrollBarGadget(#S, 0, 0, 10, 100, 0, 100)", "ScrollBarGadget needs at least 8 arguments, it has 7"},
      {"  PanelGadget(#P, 10, 10, 200)", "PanelGadget needs at least 5 arguments, it has 4"},
      {"  HyperLinkGadget(#H, 10, 10, 100, 20, \"https://example.org\")",
       "HyperLinkGadget needs at least 7 arguments, it has 6"},
      {"  CreatePopupMenu()", "CreatePopupMenu needs at least 1 argument, it has 0"},
      {"  CreateMenu(0)", "CreateMenu needs at least 2 arguments, it has 1"},
      {"  MenuItem(#MenuItem_Open)", "MenuItem needs at least 2 arguments, it has 1"},
      {"  ToolBarImageButton(#Tb_Open)", "ToolBarImageButton needs at least 2 arguments, it has 1"},
      {"  AddStatusBarField()", "AddStatusBarField needs at least 1 argument, it has 0"},
      {"LoadFont(#Font_0, \"Arial\")", "LoadFont needs at least 3 arguments, it has 2"},
      {"  Img = CatchImage(#PB_Any)", "CatchImage needs at least 2 arguments, it has 1"},
      {"  If ButtonGadget(#B, 1, 2, 3, 4) : EndIf", "ButtonGadget needs at least 6 arguments, it has 5"},
      {"  ButtonGadget(#B, *p\\x[1, 2], 10, 100, 25)", "ButtonGadget needs at least 6 arguments, it has 5"},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE adds the case's line to every failure in this loop body, so a failing
    // expectation names the line that caused it.
    SCOPED_TRACE(c.line);
    // Alone, and between correct lines.
    EXPECT_EQ(FaultOf({QString::fromUtf8(c.line)}), QStringLiteral("1: ") + QString::fromUtf8(c.what));
    // The lines around the case are correct: OpenWindow and TextGadget each get their six
    // arguments. So the fault found must still be the case's own, and only its line number moves
    // from 1 to 3.
    EXPECT_EQ(FaultOf({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)"),
                       QStringLiteral("  OpenWindow(#W, x, y, width, height, \"T\")"), QString::fromUtf8(c.line),
                       QStringLiteral("  TextGadget(#T, 10, 10, 80, 25, \"x\")"), QStringLiteral("EndProcedure")}),
              QStringLiteral("3: ") + QString::fromUtf8(c.what));
  }
}

// Every line here must pass when checked alone, and again when all are checked together with
// assembly and macro blocks.
TEST(FormCodeCheck, PureBasicThatLooksOddPasses) {
  // Among these lines: strings and character constants that hold commas, parentheses and
  // semicolons; a trailing comment full of faults; more arguments than the minimum; a call not in
  // the argument table; a '!' assembly line; and an empty line.
  const char* const lines[] = {
      "Procedure.i OpenWindow_Main(x = 0, y = 0, width = 400, height = 300)",
      "  OpenWindow(#W, x, y, width, height, \"Title\", #PB_Window_SystemMenu | #PB_Window_SizeGadget)",
      "  SetGadgetColor(#T, #PB_Gadget_FrontColor, RGB(255, 0, %101))",
      "  ImageGadget(#I, 10, 10, 32, 32, ImageID(#Img))",
      "  ButtonGadget(#B, DesktopScaledX(100), 10, 100, 25, \"OK\")",
      "  ButtonGadget(#B, 10 + 2 * (3 - 1), -(-25), FormWindowWidth - 20, 25, \"OK\")",
      "  TextGadget(#T, 10, 10, 80, 25, \"a, (b); c 'd' \\\")",
      "  TextGadget(#T, 10, 10, 80, 25, ~\"tab\\there \\\"quoted\\\", (x); y\")",
      "  SetGadgetText(#T, Chr('A') + \"'\" + Str(';'))",
      "  MenuItem(#M, \"Open\" + Chr(9) + \"Ctrl+O\", ImageID(#Img_Open))",
      "  BindGadgetEvent(#B, @ButtonClicked(), #PB_EventType_LeftClick)",
      "  Img_0 = CatchImage(#PB_Any, ?Img_0)",
      "  Img_0: : IncludeBinary \"icons\\go.png\"",
      "  ButtonGadget(#B, 10, 10, 100, 25, \"OK\") ; \"not closed, (( and 50 100 'x",
      "  ButtonGadget(#B, 10, 10, 100, 25, \"OK\", #PB_Button_Default, 7, 8)",
      "  MyGadget(#G)",
      "  ResizeGadget(#B, #PB_Ignore, #PB_Ignore, 50, 25)",
      "  If IsGadget(#B) : HideGadget(#B, 1) : Else : x + 1 : EndIf",
      "  For i = 0 To 10 Step 2 : Next i",
      "  Protected *p.Point = @pt, a.s{20}, b.l[2]",
      "  Select EventType() : Case #PB_EventType_LeftClick, 2 To 5 : Case 'a' : Default : EndSelect",
      "  x = a % 2 + b % %11 - $FF + 1.5e3 - .5",
      "  *p\\x = Module::Value(1) << 2 >> 1 ! 3 & ~4",
      "  Debug \"50\" + \" 100\"",
      "  ListIconGadget(#L, 10, 10, 200, 100, \"Name\", 100, #PB_ListIcon_FullRowSelect)",
      "  x = y <> z And Not w Or v XOr u",
      "  ContainerGadget(#C, 10, 10, 200, 100) : CloseGadgetList()",
      "  ProcedureReturn #True",
      "  Label:",
      "  !mov eax, ebx",
      "Macro Join(a, b) : a b : EndMacro",
      "",
      "; a comment: 50 100 \"",
      "EndProcedure",
  };
  // Collects the same lines in order so they can be checked a second time as one file.
  QStringList all;
  for (const char* line : lines) {
    // The streamed line names the passing-case line that was wrongly reported.
    EXPECT_EQ(FaultOf({QString::fromUtf8(line)}), QString()) << line;
    all.append(QString::fromUtf8(line));
  }
  // Assembly and macro bodies may hold what PureBasic code may not.
  all << "EnableASM" << "  MOV eax, ebx" << "DisableASM" << "Macro DoubleQuote" << "  \"" << "EndMacro"
      << "  x = 1";
  // Lines between EnableASM and DisableASM, and between Macro and EndMacro, are not read as
  // PureBasic. So 'MOV eax, ebx' and a line with a lone quote pass here.
  EXPECT_EQ(FaultOf(all), QString());
  EXPECT_EQ(FaultOf({"EnableASM", "DisableASM", "  MOV eax, ebx"}),
            QStringLiteral("3: two values without a comma between them: 'MOV eax'"));
}

// A line that ends with a comma or an operator goes on in the next one (a
// comment or an empty line between does not end it); a fault is named on
// the line it is in.
TEST(FormCodeCheck, StatementsGoOnAfterACommaOrAnOperator) {
  // lines is a whole file, because these cases are about how a statement runs across lines.
  const struct {
    QStringList lines;
    const char* fault;  // "" for none
  } cases[] = {
      {{"  ButtonGadget(#B, 10, 10,", "    100, 25, \"Go\")"}, ""},
      {{"  ButtonGadget(#B, 10, 10, ; position", "", "    100, 25, \"Go\")"}, ""},
      {{"  x = a And", "  b Or", "  c +", "  1"}, ""},
      {{"  ButtonGadget(#B, 10, 10,", "    100, \"Go\")"}, "1: ButtonGadget needs at least 6 arguments, it has 5"},
      {{"  ButtonGadget(#B, 10, 10,", "    100 25, \"Go\")"}, "2: two values without a comma between them: '100 25'"},
      {{"  ButtonGadget(#B, 10, 10, 100, 25, \"Go\" +"}, "1: the parenthesis opened at 'ButtonGadget(' is not closed"},
      {{"  ButtonGadget(#B, 10, 10,", "    100, 25, \"Go\"", "  TextGadget(#T, 1, 1, 1, 1, \"\")"},
       "1: the parenthesis opened at 'ButtonGadget(' is not closed"},
      // A line without a comma or operator at its end ends the statement.
      {{"  ButtonGadget(#B, 10, 10", "    , 100, 25, \"Go\")"}, "1: the parenthesis opened at 'ButtonGadget(' is not closed"},
      // The first fault in the file's order stops.
      {{"  a b", "  c d"}, "1: two values without a comma between them: 'a b'"},
      {{"  TextGadget(#T, 1, 1, 1, 1, \"\")", "  c 'd"}, "2: the character constant ''d' is not closed"},
  };
  // Joining with '|' prints every line of a failing case on one output line.
  for (const auto& c : cases) EXPECT_EQ(FaultOf(c.lines), QString::fromUtf8(c.fault)) << c.lines.join(u'|').toStdString();
}

TEST(FormCodeCheck, LongQuotesAreCut) {
  // The full quote would be the 70 'a', a blank and '5', 72 characters. It is cut from the front
  // to '...' plus the last 57 characters, 60 in all, so the second value stays visible.
  const QString values = QStringLiteral("  x = ") + QString(70, u'a') + QStringLiteral(" 5");
  EXPECT_EQ(FaultOf({values}), QStringLiteral("1: two values without a comma between them: '...") + QString(55, u'a') +
                                   QStringLiteral(" 5'"));
  // The unclosed string quote would be '"' plus 70 'b', 71 characters. Here the start is kept: the
  // quote mark and 56 'b', then '...', again 60 in all.
  const QString text = QStringLiteral("  TextGadget(#T, 1, 1, 1, 1, \"") + QString(70, u'b');
  EXPECT_EQ(FaultOf({text}), QStringLiteral("1: the string '\"") + QString(56, u'b') + QStringLiteral("...' is not closed"));
}

// The lookup ignores letter case, as 'LISTICONGADGET' gives 7, and returns -1 for a name with no
// required count. 'Menu' gives -1 though MenuItem needs 2, so only whole names match.
TEST(FormCodeCheck, RequiredArguments) {
  EXPECT_EQ(RequiredArguments(u"ButtonGadget"), 6);
  EXPECT_EQ(RequiredArguments(u"LISTICONGADGET"), 7);
  EXPECT_EQ(RequiredArguments(u"TreeGadget"), 5);
  EXPECT_EQ(RequiredArguments(u"ResizeGadget"), -1);
  EXPECT_EQ(RequiredArguments(u"SetGadgetText"), -1);
  EXPECT_EQ(RequiredArguments(u"Menu"), -1);
}
