// The statements of form code read token by token: parentheses on a stack
// (each with the commas at its level, so a call's arguments are counted at
// its ")"), and whether an operand may come next.

#include "interpreter/formcodecheck.h"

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
  if (name.size() < 8) return -1;  // MenuItem is the shortest
  const char16_t first = UpperChar16(name[0].unicode());
  for (int i = 0; i < int(std::size(kObjectFunctions)); ++i) {
    const QStringView f = kObjectFunctions[i].name;
    if (f.size() == name.size() && UpperChar16(f[0].unicode()) == first && SameUpper(f, name)) return i;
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

void FormCodeCheck::MarkArgument() {
  if (!frames_.empty()) frames_.back().any = true;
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
  expect_ = true;
  adjacentFrom_ = -1;
  brackets_ = 0;
  if (frames_.empty()) return true;
  const Frame& outer = frames_.front();
  return Fail(outer.line, QStringLiteral("the parenthesis opened at '") + outer.quote + QStringLiteral("' is not closed"));
}

bool FormCodeCheck::Read(QStringView line, int number) {
  PbLineReader reader(line);
  PbToken t, last;
  bool any = false;  // a token on this line
  bool start = !continued_;  // at the first token of a statement
  // The token before the current one, for a "(" that calls it.
  PbTokenKind previous = PbTokenKind::Comma;
  qsizetype previousBegin = 0, previousWordEnd = 0;

  // Assembly lines, and macro bodies, which may hold anything, are passed
  // over.
  if (mode_ == Mode::Assembly) {
    if (!reader.Next(&t) || t.kind != PbTokenKind::Keyword || !SameUpper(reader.Word(t), u"DISABLEASM")) return true;
    mode_ = Mode::Code;
    reader = PbLineReader(line, t.end);
  }
  while (reader.Next(&t)) {
    if (mode_ == Mode::Macro) {
      if (t.kind == PbTokenKind::Keyword && SameUpper(reader.Word(t), u"ENDMACRO")) mode_ = Mode::Code;
      continue;
    }
    if (start && t.kind == PbTokenKind::Operator && line[t.begin] == u'!') break;  // an assembly line
    if (start && t.kind == PbTokenKind::Keyword) {
      const QStringView word = reader.Word(t);
      if (SameUpper(word, u"MACRO")) {
        mode_ = Mode::Macro;
        continue;
      }
      if (SameUpper(word, u"ENABLEASM")) {
        mode_ = Mode::Assembly;
        break;
      }
    }
    start = false;
    any = true;
    last = t;
    switch (t.kind) {
      case PbTokenKind::UnclosedString:
        return Fail(number, QStringLiteral("the string '") + Quote(line.mid(t.begin)) + QStringLiteral("' is not closed"));
      case PbTokenKind::UnclosedCharacter:
        return Fail(number, QStringLiteral("the character constant '") + Quote(line.mid(t.begin)) +
                                QStringLiteral("' is not closed"));
      case PbTokenKind::Keyword:
        MarkArgument();
        expect_ = true;
        adjacentFrom_ = -1;
        break;
      case PbTokenKind::Number:
      case PbTokenKind::String:
      case PbTokenKind::Character:
      case PbTokenKind::Constant:
      case PbTokenKind::Name:
      case PbTokenKind::Address:
      case PbTokenKind::LabelAddress:
        if (!expect_ || adjacentFrom_ >= 0) {
          const qsizetype from = adjacentFrom_ >= 0 ? adjacentFrom_ : operandLine_ == number ? operandBegin_ : t.begin;
          return Fail(number, QStringLiteral("two values without a comma between them: '") +
                                  Quote(line.mid(from, t.end - from), true) + QLatin1Char('\''));
        }
        MarkArgument();
        expect_ = false;
        operandLine_ = number;
        operandBegin_ = t.begin;
        break;
      case PbTokenKind::Open: {
        const bool call = previous == PbTokenKind::Name || previous == PbTokenKind::Address ||
                          previous == PbTokenKind::Keyword;
        if (!call && (!expect_ || adjacentFrom_ >= 0)) {
          const qsizetype from = adjacentFrom_ >= 0 ? adjacentFrom_ : operandLine_ == number ? operandBegin_ : t.begin;
          return Fail(number, QStringLiteral("two values without a comma between them: '") +
                                  Quote(line.mid(from, t.end - from), true) + QLatin1Char('\''));
        }
        MarkArgument();
        Frame f;
        f.line = number;
        f.nameBegin = call ? previousBegin : t.begin;
        f.open = t.begin;
        f.brackets = brackets_;
        if (previous == PbTokenKind::Name) f.function = FunctionIndex(line.mid(previousBegin, previousWordEnd - previousBegin));
        frames_.push_back(std::move(f));
        expect_ = true;
        adjacentFrom_ = -1;
        break;
      }
      case PbTokenKind::Close: {
        if (frames_.empty())
          return Fail(number, QStringLiteral("a ')' closes no parenthesis: '") + Quote(line.left(t.end), true) +
                                  QLatin1Char('\''));
        const Frame& f = frames_.back();
        const int arguments = f.commas + (f.any ? 1 : 0);
        if (f.function >= 0 && arguments < kObjectFunctions[f.function].required) {
          const ObjectFunction& fn = kObjectFunctions[f.function];
          return Fail(f.line, fn.name.toString() + QStringLiteral(" needs at least ") + QString::number(fn.required) +
                                  (fn.required == 1 ? QStringLiteral(" argument, it has ") : QStringLiteral(" arguments, it has ")) +
                                  QString::number(arguments));
        }
        operandLine_ = number;
        operandBegin_ = f.line == number ? f.nameBegin : t.begin;
        frames_.pop_back();
        expect_ = false;
        adjacentFrom_ = -1;
        break;
      }
      case PbTokenKind::OpenBracket:
        MarkArgument();
        ++brackets_;
        expect_ = true;
        adjacentFrom_ = -1;
        break;
      case PbTokenKind::CloseBracket:
        if (brackets_ > 0) --brackets_;
        expect_ = false;
        operandLine_ = number;
        operandBegin_ = t.begin;
        break;
      case PbTokenKind::Comma:
        if (!frames_.empty() && frames_.back().brackets == brackets_) ++frames_.back().commas;
        expect_ = true;
        adjacentFrom_ = -1;
        break;
      case PbTokenKind::Colon:
        if (!frames_.empty() && frames_.front().quote.isEmpty()) frames_.front().quote = OpenQuote(line, frames_.front());
        if (!EndStatement()) return false;
        continued_ = false;
        start = true;
        any = false;
        break;
      case PbTokenKind::Operator:
        MarkArgument();
        if (OperatorRole(reader.Text(t)) == PbOperatorRole::Prefix) {
          if (!expect_) adjacentFrom_ = operandLine_ == number ? operandBegin_ : t.begin;
        } else {
          adjacentFrom_ = -1;
        }
        expect_ = true;
        break;
      case PbTokenKind::Other: break;
    }
    previous = t.kind;
    previousBegin = t.begin;
    previousWordEnd = t.wordEnd;
  }

  // The outermost parenthesis still open keeps what a fault would quote:
  // its line is gone when the statement ends. (A fault names the outermost
  // one only.)
  if (!frames_.empty() && frames_.front().line == number && frames_.front().quote.isEmpty())
    frames_.front().quote = OpenQuote(line, frames_.front());
  if (!any) return true;  // an empty or comment line does not end a statement
  continued_ = last.kind == PbTokenKind::Comma || last.kind == PbTokenKind::Operator ||
               (last.kind == PbTokenKind::Keyword && IsPbOperatorKeyword(reader.Word(last)));
  if (continued_) return true;
  return EndStatement();
}

bool FormCodeCheck::Finish() {
  continued_ = false;
  mode_ = Mode::Code;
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
