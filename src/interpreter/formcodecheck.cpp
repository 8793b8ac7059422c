// The statements of form code read token by token: parentheses on a stack
// (each with the commas at its level, so a call's arguments are counted at
// its ")"), and whether an operand may come next.

#include "interpreter/formcodecheck.h"

#include <array>
#include <iterator>

#include "core/textops.h"
#include "interpreter/pbreader.h"

namespace hw {
namespace {

struct ObjectFunction {
  QStringView name;
  int required;
};

// From PureBasic's documentation: the arguments before the first optional
// one.
constexpr ObjectFunction kObjectFunctions[] = {
    {u"OpenWindow", 6},
    {u"ButtonGadget", 6},
    {u"ButtonImageGadget", 6},
    {u"CalendarGadget", 5},
    {u"CanvasGadget", 5},
    {u"CheckBoxGadget", 6},
    {u"ComboBoxGadget", 5},
    {u"ContainerGadget", 5},
    {u"DateGadget", 5},
    {u"EditorGadget", 5},
    {u"ExplorerComboGadget", 6},
    {u"ExplorerListGadget", 6},
    {u"ExplorerTreeGadget", 6},
    {u"Frame3DGadget", 6},
    {u"FrameGadget", 6},
    {u"HyperLinkGadget", 7},
    {u"ImageGadget", 6},
    {u"IPAddressGadget", 5},
    {u"ListIconGadget", 7},
    {u"ListViewGadget", 5},
    {u"MDIGadget", 7},
    {u"OpenGLGadget", 5},
    {u"OptionGadget", 6},
    {u"PanelGadget", 5},
    {u"ProgressBarGadget", 7},
    {u"ScintillaGadget", 6},
    {u"ScrollAreaGadget", 7},
    {u"ScrollBarGadget", 8},
    {u"ShortcutGadget", 6},
    {u"SpinGadget", 7},
    {u"SplitterGadget", 7},
    {u"StringGadget", 6},
    {u"TextGadget", 6},
    {u"TrackBarGadget", 7},
    {u"TreeGadget", 5},
    {u"WebGadget", 6},
    {u"WebViewGadget", 5},
    {u"CreateMenu", 2},
    {u"CreateImageMenu", 2},
    {u"CreatePopupMenu", 1},
    {u"CreatePopupImageMenu", 1},
    {u"MenuItem", 2},
    {u"CreateToolBar", 2},
    {u"ToolBarImageButton", 2},
    {u"ToolBarStandardButton", 2},
    {u"CreateStatusBar", 2},
    {u"AddStatusBarField", 1},
    {u"LoadImage", 2},
    {u"CatchImage", 2},
    {u"LoadFont", 3},
};

int FunctionIndex(QStringView name) {
  // The functions by the length of their names, so that a call is compared
  // with one or two of them.
  constexpr qsizetype kLongest = 21;  // ToolBarStandardButton
  static const auto kByLength = [] {
    std::array<std::vector<int>, kLongest + 1> byLength;
    for (int i = 0; i < int(std::size(kObjectFunctions)); ++i) byLength[kObjectFunctions[i].name.size()].push_back(i);
    return byLength;
  }();
  // Per length, a bit per first letter: most calls are none of them by this
  // alone.
  static constexpr std::array<quint32, kLongest + 1> kLetters = [] {
    std::array<quint32, kLongest + 1> letters{};
    for (const ObjectFunction& f : kObjectFunctions) letters[f.name.size()] |= 1u << (f.name[0].unicode() - u'A');  // written as documented
    return letters;
  }();
  if (name.isEmpty() || name.size() > kLongest) return -1;
  const char16_t first = UpperChar16(name[0].unicode());
  if (first < u'A' || first > u'Z' || !(kLetters[name.size()] >> (first - u'A') & 1)) return -1;
  for (int i : kByLength[name.size()]) {
    const QStringView f = kObjectFunctions[i].name;
    // Most calls write the name as PureBasic's documentation does.
    if (UpperChar16(f[0].unicode()) == first && (f == name || SameUpper(f, name))) return i;
  }
  return -1;
}

constexpr qsizetype kLongestQuote = 60;

// A quote of at most kLongestQuote characters, cut at its end (or, with
// keepEnd, at its start).
QString Quote(QStringView text, bool keepEnd = false) {
  while (!text.isEmpty() && text.front().unicode() <= u' ') text = text.mid(1);
  while (!text.isEmpty() && text.back().unicode() <= u' ') text.chop(1);
  if (text.size() <= kLongestQuote) return text.toString();
  return keepEnd ? Concat({u"...", text.right(kLongestQuote - 3)}) : Concat({text.left(kLongestQuote - 3), u"..."});
}

}  // namespace

int RequiredArguments(QStringView function) {
  const int i = FunctionIndex(function);
  return i < 0 ? -1 : kObjectFunctions[i].required;
}

bool FormCodeCheck::Fail(int line, QString what) {
  fault_ = FormCodeFault{line, std::move(what)};
  return false;
}


QString FormCodeCheck::OpenQuote(QStringView line, const Frame& frame) const {
  // "ButtonGadget(", or a parenthesis of its own with what follows it.
  if (frame.nameBegin < frame.open) return line.mid(frame.nameBegin, frame.open + 1 - frame.nameBegin).toString();
  QStringView rest = line.mid(frame.open);
  PbLineReader reader(rest);
  PbToken t;
  qsizetype end = 1;
  while (reader.Next(&t)) end = t.end;  // without a comment
  return Quote(rest.left(end));
}

bool FormCodeCheck::EndStatement() {
  if (frames_.empty()) return true;
  const Frame& outer = frames_.front();
  return Fail(outer.line, QStringLiteral("the parenthesis opened at '") + outer.quote + QStringLiteral("' is not closed"));
}

bool FormCodeCheck::Read(QStringView line, int number) {
  PbLineReader reader(line);
  PbToken t;
  bool any = false;          // a token on this line (the last one is "previous")
  bool start = !continued_;  // at the first token of a statement
  // The token before the current one, for a "(" that calls it.
  PbTokenKind previous = PbTokenKind::Comma;
  qsizetype previousBegin = 0, previousWordEnd = 0;
  // The statement's state in locals while the line is read (every line of
  // the form code passes here).
  bool expect = expect_;
  qsizetype adjacentFrom = adjacentFrom_;
  int operandLine = operandLine_;
  qsizetype operandBegin = operandBegin_;
  int brackets = brackets_;
  Frame* top = frames_.empty() ? nullptr : &frames_.back();
  auto twoValues = [&] {
    const qsizetype from = adjacentFrom >= 0 ? adjacentFrom : operandLine == number ? operandBegin : t.begin;
    return Fail(number, QStringLiteral("two values without a comma between them: '") +
                            Quote(line.mid(from, t.end - from), true) + QLatin1Char('\''));
  };

  // Assembly lines, and macro bodies, which may hold anything, are passed
  // over.
  if (mode_ == Mode::Assembly) {
    if (!reader.Next(&t) || t.kind != PbTokenKind::Keyword || !SameUpper(reader.Word(t), u"DISABLEASM")) return true;
    mode_ = Mode::Code;
  }
  bool macro = mode_ == Mode::Macro;
  while (reader.Next(&t)) {
    if (macro) {
      if (t.kind == PbTokenKind::Keyword && SameUpper(reader.Word(t), u"ENDMACRO")) {
        mode_ = Mode::Code;
        macro = false;
      }
      continue;
    }
    if (start) {
      if (t.kind == PbTokenKind::Operator && line[t.begin] == u'!') break;  // an assembly line
      if (t.kind == PbTokenKind::Keyword) {
        const QStringView word = reader.Word(t);
        if (SameUpper(word, u"MACRO")) {
          mode_ = Mode::Macro;
          macro = true;
          continue;
        }
        if (SameUpper(word, u"ENABLEASM")) {
          mode_ = Mode::Assembly;
          break;
        }
      }
      start = false;
    }
    any = true;
    switch (t.kind) {
      case PbTokenKind::UnclosedString:
        return Fail(number, QStringLiteral("the string '") + Quote(line.mid(t.begin)) + QStringLiteral("' is not closed"));
      case PbTokenKind::UnclosedCharacter:
        return Fail(number, QStringLiteral("the character constant '") + Quote(line.mid(t.begin)) +
                                QStringLiteral("' is not closed"));
      case PbTokenKind::Keyword:
        if (top) top->any = true;
        expect = true;
        adjacentFrom = -1;
        break;
      case PbTokenKind::Number:
      case PbTokenKind::String:
      case PbTokenKind::Character:
      case PbTokenKind::Constant:
      case PbTokenKind::Name:
      case PbTokenKind::Address:
      case PbTokenKind::LabelAddress:
        if (!expect || adjacentFrom >= 0) return twoValues();
        if (top) top->any = true;
        expect = false;
        operandLine = number;
        operandBegin = t.begin;
        break;
      case PbTokenKind::Open: {
        const bool call = previous == PbTokenKind::Name || previous == PbTokenKind::Address ||
                          previous == PbTokenKind::Keyword;
        if (!call && (!expect || adjacentFrom >= 0)) return twoValues();
        if (top) top->any = true;
        Frame& f = frames_.emplace_back();
        f.line = number;
        f.nameBegin = call ? previousBegin : t.begin;
        f.open = t.begin;
        f.brackets = brackets;
        if (previous == PbTokenKind::Name) f.function = FunctionIndex(line.mid(previousBegin, previousWordEnd - previousBegin));
        top = &f;
        expect = true;
        adjacentFrom = -1;
        break;
      }
      case PbTokenKind::Close: {
        if (!top)
          return Fail(number, QStringLiteral("a ')' closes no parenthesis: '") + Quote(line.left(t.end), true) +
                                  QLatin1Char('\''));
        const int arguments = top->commas + (top->any ? 1 : 0);
        if (top->function >= 0 && arguments < kObjectFunctions[top->function].required) {
          const ObjectFunction& fn = kObjectFunctions[top->function];
          return Fail(top->line, fn.name.toString() + QStringLiteral(" needs at least ") + QString::number(fn.required) +
                                     (fn.required == 1 ? QStringLiteral(" argument, it has ")
                                                       : QStringLiteral(" arguments, it has ")) +
                                     QString::number(arguments));
        }
        operandLine = number;
        operandBegin = top->line == number ? top->nameBegin : t.begin;
        frames_.pop_back();
        top = frames_.empty() ? nullptr : &frames_.back();
        expect = false;
        adjacentFrom = -1;
        break;
      }
      case PbTokenKind::OpenBracket:
        if (top) top->any = true;
        ++brackets;
        expect = true;
        adjacentFrom = -1;
        break;
      case PbTokenKind::CloseBracket:
        if (brackets > 0) --brackets;
        expect = false;
        operandLine = number;
        operandBegin = t.begin;
        break;
      case PbTokenKind::Comma:
        if (top && top->brackets == brackets) ++top->commas;
        expect = true;
        adjacentFrom = -1;
        break;
      case PbTokenKind::Colon:
        if (top && frames_.front().quote.isEmpty()) frames_.front().quote = OpenQuote(line, frames_.front());
        if (!EndStatement()) return false;
        expect = true;
        adjacentFrom = -1;
        brackets = 0;
        continued_ = false;
        start = true;
        any = false;
        break;
      case PbTokenKind::Operator:
        if (top) top->any = true;
        if (OperatorRole(reader.Text(t)) == PbOperatorRole::Prefix) {
          if (!expect) adjacentFrom = operandLine == number ? operandBegin : t.begin;
        } else {
          adjacentFrom = -1;
        }
        expect = true;
        break;
      case PbTokenKind::Other: break;
    }
    previous = t.kind;
    previousBegin = t.begin;
    previousWordEnd = t.wordEnd;
  }

  expect_ = expect;
  adjacentFrom_ = adjacentFrom;
  operandLine_ = operandLine;
  operandBegin_ = operandBegin;
  brackets_ = brackets;
  // The outermost parenthesis still open keeps what a fault would quote:
  // its line is gone when the statement ends. (A fault names the outermost
  // one only.)
  if (top && frames_.front().line == number && frames_.front().quote.isEmpty())
    frames_.front().quote = OpenQuote(line, frames_.front());
  if (!any) return true;  // an empty or comment line does not end a statement
  continued_ = previous == PbTokenKind::Comma || previous == PbTokenKind::Operator ||
               (previous == PbTokenKind::Keyword &&
                IsPbOperatorKeyword(line.mid(previousBegin, previousWordEnd - previousBegin)));
  if (continued_) return true;
  expect_ = true;
  adjacentFrom_ = -1;
  brackets_ = 0;
  return EndStatement();
}

bool FormCodeCheck::Finish() {
  continued_ = false;
  mode_ = Mode::Code;
  expect_ = true;
  adjacentFrom_ = -1;
  brackets_ = 0;
  return EndStatement();
}

bool FindFormCodeFault(const QStringList& lines, FormCodeFault* fault) {
  FormCodeCheck check;
  bool ok = true;
  for (qsizetype i = 0; ok && i < lines.size(); ++i) ok = check.Read(lines[i], int(i + 1));
  if (ok) ok = check.Finish();
  if (!ok) *fault = check.fault();
  return !ok;
}

}  // namespace hw
