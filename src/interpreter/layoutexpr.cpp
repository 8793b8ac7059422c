/*
 * Evaluates form expressions in two ways. EvaluateInteger tokenizes the text and runs a
 * recursive-descent Evaluator whose levels, from loosest to tightest, are |, &, the shifts, + and
 * -, then *, / and %, then unary signs and primaries. A value stays an integer until a float takes
 * part, and any part without a value leaves the whole expression without one. EvaluateString reads
 * only string literals and Chr(n) joined by "+". ShownText falls back to the text as written.
 */
#include "interpreter/layoutexpr.h"

#include <cmath>
#include <vector>

#include "interpreter/pbreader.h"

namespace hw {
namespace {

struct Value {
  bool isFloat = false;
  qint64 i = 0;
  double f = 0;
  double AsDouble() const { return isFloat ? f : double(i); }
};

Value Int(qint64 v) { return Value{false, v, 0}; }
Value Float(double v) { return Value{true, 0, v}; }

// Recursive descent over one expression's tokens; any part without a value
// makes the whole one have none.
class Evaluator {
 public:
  // The whole expression is tokenized up front, and at_ is the index of the next token to read.
  Evaluator(QStringView text, const LayoutScope& scope) : text_(text), scope_(scope) {
    PbLineReader reader(text);
    PbToken t;
    while (reader.Next(&t)) tokens_.push_back(t);
  }

  std::optional<Value> Run() {
    if (tokens_.empty()) return std::nullopt;
    auto v = Or();
    // Tokens left over, as in "1 2" or "3)", leave the expression without a value.
    if (!v || at_ != tokens_.size()) return std::nullopt;
    return v;
  }

 private:
  QStringView Text(const PbToken& t) const { return text_.mid(t.begin, t.end - t.begin); }
  bool IsOp(const char16_t* op) const {
    return at_ < tokens_.size() && tokens_[at_].kind == PbTokenKind::Operator && Text(tokens_[at_]) == QStringView(op);
  }

  // Each level folds from left to right, so "10 - 3 - 2" is 5. A missing right operand, as in "4
  // +", has no value.
  template <typename Next, typename Apply>
  std::optional<Value> Chain(std::initializer_list<const char16_t*> ops, Next next, Apply apply) {
    auto left = (this->*next)();
    while (left) {
      const char16_t* found = nullptr;
      for (const char16_t* op : ops)
        if (IsOp(op)) found = op;
      if (!found) break;
      ++at_;
      auto right = (this->*next)();
      if (!right) return std::nullopt;
      left = apply(QStringView(found), *left, *right);
    }
    return left;
  }

  static std::optional<Value> Bits(QStringView op, const Value& a, const Value& b) {
    // Bit operators take integers only. A shift count outside 0 to 62 has no value, and "1 << 3"
    // is 8.
    if (a.isFloat || b.isFloat) return std::nullopt;
    if (op == u"|") return Int(a.i | b.i);
    if (op == u"&") return Int(a.i & b.i);
    if (b.i < 0 || b.i > 62) return std::nullopt;
    return Int(op == u"<<" ? a.i << b.i : a.i >> b.i);
  }
  static std::optional<Value> Arith(QStringView op, const Value& a, const Value& b) {
    // One float operand makes the result a float: "3 / 2.0" is 1.5, while the integer "7 / 2" is
    // 3. The sums and products come before the zero check, so only / and % lose their value on a
    // zero divisor.
    if (a.isFloat || b.isFloat) {
      const double x = a.AsDouble(), y = b.AsDouble();
      if (op == u"+") return Float(x + y);
      if (op == u"-") return Float(x - y);
      if (op == u"*") return Float(x * y);
      if (y == 0) return std::nullopt;
      if (op == u"/") return Float(x / y);
      return Float(std::fmod(x, y));
    }
    if (op == u"+") return Int(a.i + b.i);
    if (op == u"-") return Int(a.i - b.i);
    if (op == u"*") return Int(a.i * b.i);
    if (b.i == 0) return std::nullopt;
    if (op == u"/") return Int(a.i / b.i);
    return Int(a.i % b.i);
  }

  // For "2 + 3 * 4", Add asks Mul for 2, finds "+", then asks Mul again, which takes 3 * 4 = 12,
  // so the result is 14.
  std::optional<Value> Or() { return Chain({u"|"}, &Evaluator::And, Bits); }
  std::optional<Value> And() { return Chain({u"&"}, &Evaluator::Shift, Bits); }
  std::optional<Value> Shift() { return Chain({u"<<", u">>"}, &Evaluator::Add, Bits); }
  std::optional<Value> Add() { return Chain({u"+", u"-"}, &Evaluator::Mul, Arith); }
  std::optional<Value> Mul() { return Chain({u"*", u"/", u"%"}, &Evaluator::Unary, Arith); }

  std::optional<Value> Unary() {
    if (IsOp(u"-") || IsOp(u"+") || IsOp(u"~")) {
      const QStringView op = Text(tokens_[at_++]);
      // Signs nest, so "--5" is 5, and they bind tighter than "*", so "-2 * 3" is -6. "~" applied
      // to a float has no value.
      auto v = Unary();
      if (!v) return std::nullopt;
      if (op == u"+") return v;
      if (op == u"~") return v->isFloat ? std::nullopt : std::optional<Value>(Int(~v->i));
      return v->isFloat ? Float(-v->f) : Int(-v->i);
    }
    return Primary();
  }

  static std::optional<Value> Number(QStringView t) {
    bool ok = false;
    // "$FF" is hex 255 and "%101" is binary 5. A "." or an exponent makes a float, anything else
    // is read as decimal, and text that doesn't parse has no value.
    if (t.startsWith(u'$')) {
      const qint64 v = t.mid(1).toLongLong(&ok, 16);
      return ok ? std::optional<Value>(Int(v)) : std::nullopt;
    }
    if (t.startsWith(u'%')) {
      const qint64 v = t.mid(1).toLongLong(&ok, 2);
      return ok ? std::optional<Value>(Int(v)) : std::nullopt;
    }
    if (t.contains(u'.') || t.contains(u'e') || t.contains(u'E')) {
      const double v = t.toDouble(&ok);
      return ok ? std::optional<Value>(Float(v)) : std::nullopt;
    }
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<Value>(Int(v)) : std::nullopt;
  }

  // The arguments of the call whose "(" is the current token; moves past
  // its ")".
  bool CallArguments(std::vector<QStringView>* arguments) {
    std::vector<PbSpan> spans;
    // The spans come from the text. The loop then walks the tokens from this "(" to its matching
    // ")" or "]", and the step after it leaves at_ on the token that follows the call.
    if (!PbCallArguments(text_, tokens_[at_].begin, &spans)) return false;
    int depth = 0;
    for (; at_ < tokens_.size(); ++at_) {
      const PbTokenKind k = tokens_[at_].kind;
      if (k == PbTokenKind::Open || k == PbTokenKind::OpenBracket) ++depth;
      if ((k == PbTokenKind::Close || k == PbTokenKind::CloseBracket) && --depth == 0) break;
    }
    ++at_;
    for (const PbSpan& s : spans) arguments->push_back(text_.mid(s.begin, s.end - s.begin));
    return true;
  }

  std::optional<Value> Call(const QString& name) {
    std::vector<QStringView> arguments;
    if (!CallArguments(&arguments)) return std::nullopt;
    auto integer = [&](size_t i) -> std::optional<qint64> {
      if (i >= arguments.size()) return std::nullopt;
      // Each argument is evaluated on its own with the same scope, and a missing one has no value.
      return EvaluateInteger(arguments[i], scope_);
    };
    if (name == u"DESKTOPSCALEDX" || name == u"DESKTOPSCALEDY" || name == u"DESKTOPUNSCALEDX" ||
        name == u"DESKTOPUNSCALEDY") {
      // The scaling helpers give back their argument unchanged, so "DesktopScaledX(100)" is 100.
      if (arguments.size() != 1) return std::nullopt;
      auto v = integer(0);
      return v ? std::optional<Value>(Int(*v)) : std::nullopt;
    }
    if (name == u"RGB" || name == u"RGBA") {
      const size_t n = name == u"RGB" ? 3 : 4;
      if (arguments.size() != n) return std::nullopt;
      qint64 colour = 0;
      for (size_t i = 0; i < n; ++i) {
        auto part = integer(i);
        if (!part) return std::nullopt;
        // Each part's low byte is shifted 8 bits further per place: RGB(255, 128, 0) is 255 | 128
        // << 8 = 33023, and a part of 256 adds 0.
        colour |= (*part & 0xFF) << (8 * i);
      }
      return Int(colour);
    }
    // Any other call goes to the scope's callback with its one argument, or with an empty view
    // when it has none. With no callback, or with more than one argument, it has no value.
    if (!scope_.call || arguments.size() > 1) return std::nullopt;
    auto v = scope_.call(name, arguments.empty() ? QStringView() : arguments[0]);
    return v ? std::optional<Value>(Int(*v)) : std::nullopt;
  }

  std::optional<Value> Primary() {
    if (at_ >= tokens_.size()) return std::nullopt;
    const PbToken& t = tokens_[at_];
    switch (t.kind) {
      case PbTokenKind::Number: ++at_; return Number(Text(t));
      case PbTokenKind::Constant:
        ++at_;
        // #PB_Ignore becomes kLayoutIgnore so the caller can read it by its place. Any other
        // constant has no value.
        if (Text(t).compare(u"#PB_Ignore", Qt::CaseInsensitive) == 0) return Int(kLayoutIgnore);
        // The states a form sets check boxes to.
        if (Text(t).compare(u"#PB_Checkbox_Checked", Qt::CaseInsensitive) == 0) return Int(1);
        if (Text(t).compare(u"#PB_Checkbox_Unchecked", Qt::CaseInsensitive) == 0) return Int(0);
        return std::nullopt;
      case PbTokenKind::Name: {
        // The name is cut at wordEnd and upper-cased to match the scope's keys. If "(" follows, it
        // is a call; otherwise it is looked up as a variable.
        const QString name = text_.mid(t.begin, t.wordEnd - t.begin).toString().toUpper();
        ++at_;
        if (at_ < tokens_.size() && tokens_[at_].kind == PbTokenKind::Open) return Call(name);
        const auto found = scope_.names.constFind(name);
        if (found == scope_.names.cend()) return std::nullopt;
        return Int(*found);
      }
      case PbTokenKind::Open: {
        ++at_;
        auto v = Or();
        if (!v || at_ >= tokens_.size() || tokens_[at_].kind != PbTokenKind::Close) return std::nullopt;
        ++at_;
        return v;
      }
      default: return std::nullopt;
    }
  }

  QStringView text_;
  const LayoutScope& scope_;
  std::vector<PbToken> tokens_;
  size_t at_ = 0;
};

// The characters between a string token's quotes, its escapes read.
QString StringValue(QStringView token) {
  // A plain string keeps its characters as they are. A ~"..." string drops its opening ~" and its
  // closing quote and reads its escapes.
  if (!token.startsWith(u'~')) return token.mid(1, token.size() - 2).toString();
  const QStringView body = token.mid(2, token.size() - 3);
  QString out;
  out.reserve(body.size());
  for (qsizetype i = 0; i < body.size(); ++i) {
    // A backslash at the very end stays as written.
    if (body[i] != u'\\' || i + 1 == body.size()) {
      out.append(body[i]);
      continue;
    }
    switch (body[++i].unicode()) {
      case u'n': out.append(u'\n'); break;
      case u'r': out.append(u'\r'); break;
      case u't': out.append(u'\t'); break;
      case u'v': out.append(u'\v'); break;
      case u'f': out.append(u'\f'); break;
      case u'b': out.append(u'\b'); break;
      case u'a': out.append(u'\a'); break;
      default: out.append(body[i]); break;  // \" \\ and the like
    }
  }
  return out;
}

}  // namespace

std::optional<qint64> EvaluateInteger(QStringView expr, const LayoutScope& scope) {
  const auto v = Evaluator(expr, scope).Run();
  if (!v) return std::nullopt;
  if (!v->isFloat) return v->i;
  // A float must be finite and no more than 9e15 either way, and is then cut towards zero: "7 /
  // 2.0" gives 3 and "-3.5" gives -3.
  if (!std::isfinite(v->f) || std::fabs(v->f) > 9e15) return std::nullopt;
  return qint64(std::trunc(v->f));
}

std::optional<QString> EvaluateString(QStringView expr) {
  PbLineReader reader(expr);
  PbToken t;
  QString text;
  bool expectString = true;
  bool any = false;
  while (reader.Next(&t)) {
    // Tokens alternate: a string or Chr(n) where expectString is set, and a "+" between them. "a"
    // + Chr(9) + "b" gives a, a tab, then b.
    if (expectString) {
      if (t.kind == PbTokenKind::String) {
        text += StringValue(reader.Text(t));
      } else if (t.kind == PbTokenKind::Name && reader.Word(t).compare(u"Chr", Qt::CaseInsensitive) == 0) {
        // "Chr(9)", as menu items join their shortcut with
        PbToken open, number, close;
        bool ok = false;
        if (!reader.Next(&open) || open.kind != PbTokenKind::Open || !reader.Next(&number) ||
            number.kind != PbTokenKind::Number || !reader.Next(&close) || close.kind != PbTokenKind::Close)
          return std::nullopt;
        const uint code = reader.Text(number).toUInt(&ok);
        // Chr takes a single literal number from 1 to 0xFFFF, so an expression inside it has no
        // value here.
        if (!ok || code == 0 || code > 0xFFFF) return std::nullopt;
        text += QChar(char16_t(code));
      } else {
        return std::nullopt;
      }
      any = true;
    } else if (t.kind != PbTokenKind::Operator || reader.Text(t) != u"+") {
      return std::nullopt;
    }
    expectString = !expectString;
  }
  // No parts at all, or a trailing "+", has no value.
  if (!any || expectString) return std::nullopt;
  return text;
}

QString ShownText(QStringView expr) {
  auto s = EvaluateString(expr);
  // A variable such as Title$ has no string value, so it is shown as written.
  return s ? *s : expr.toString();
}

}  // namespace hw
