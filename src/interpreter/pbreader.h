#pragma once
// Reads a line of PureBasic source as PureBasic's compiler does: strings
// ("..." and ~"..." with its escapes), character constants ('a'), ";"
// comments, numbers (decimal, $hex, %binary, floats), #constants, names
// with their type suffix, keywords, operators, parentheses, commas, the @
// and ? addresses and the ":" between statements. Positions are 0-based
// indices of the line's characters (UTF-16 units, as the text operations
// count them); reading a line costs one pass over it.

#include <QChar>
#include <QStringView>
#include <array>
#include <vector>

namespace hw {

enum class PbTokenKind : unsigned char {
  Number,             // 12, 1.5, 2e3, $1F, %101
  String,             // "text", ~"text with \" escapes"
  Character,          // 'a'
  Constant,           // #Name, #Name$; a lone "#" has no name
  Name,               // Name, Name$, x.i, p.Point (a variable, procedure, label...)
  Keyword,            // If, To, And, Procedure.s, ... (letter case ignored)
  Address,            // @Name, @*Pointer, @Name$
  LabelAddress,       // ?Label
  Operator,           // + - * / & | ! ~ % = < > <> <= >= =< => << >> \ . :: and a lone @
  Open,               // (
  Close,              // )
  OpenBracket,        // [ or {
  CloseBracket,       // ] or }
  Comma,              // ,
  Colon,              // : between statements (and after a label)
  UnclosedString,     // a string the line ends in, from its quote (or ~) on
  UnclosedCharacter,  // a character constant the line ends in
  Other,              // a character PureBasic has no use for outside strings
};

struct PbToken {
  PbTokenKind kind = PbTokenKind::Other;
  qsizetype begin = 0;    // index of the first character
  qsizetype end = 0;      // index after the last one
  qsizetype wordEnd = 0;  // Name, Keyword, Constant, Address: end of the word without its ".type"
};

// How an operator joins what stands around it.
enum class PbOperatorRole : unsigned char {
  Binary,    // between two operands: = + / & | ! % < > \ . ::
  Prefix,    // before an operand only: ~ @
  Either,    // - + * \ : after an operand binary, else before one
};
PbOperatorRole OperatorRole(QStringView op);

// Whether the word (without a type suffix) is one of PureBasic's keywords.
bool IsPbKeyword(QStringView word);
// Per length (2 to 17), a bit per first letter (A = bit 0) of a keyword:
// most names are no keyword by this alone.
extern const std::array<quint32, 18> kPbKeywordLetters;
// The keywords that are operators (And, Or, XOr, Not).
bool IsPbOperatorKeyword(QStringView word);

// The tokens of one line, left to right; a ";" outside strings ends them.
class PbLineReader {
 public:
  explicit PbLineReader(QStringView line, qsizetype from = 0) : text_(line), at_(from) {}
  // The next token; false at the end of the line or at its comment.
  bool Next(PbToken* token);
  // The text of a token.
  QStringView Text(const PbToken& token) const { return text_.mid(token.begin, token.end - token.begin); }
  QStringView Word(const PbToken& token) const { return text_.mid(token.begin, token.wordEnd - token.begin); }

 private:
  QStringView text_;
  qsizetype at_ = 0;
  // A "%" after an operand is the modulo operator, elsewhere a binary
  // number's sign.
  bool afterOperand_ = false;
};

namespace pbdetail {

// What an ASCII character can be, one table lookup per character.
enum : unsigned char { kNameStart = 1, kNamePart = 2, kHexDigit = 4 };
constexpr std::array<unsigned char, 128> kClasses = [] {
  std::array<unsigned char, 128> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = kNamePart | kHexDigit;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 32] = kNameStart | kNamePart;
  for (int c = 'A'; c <= 'F'; ++c) t[c] = t[c + 32] = kNameStart | kNamePart | kHexDigit;
  t['_'] = kNameStart | kNamePart;
  return t;
}();

// Letters beyond ASCII are no part of a PureBasic name, but reading them as
// one keeps a misspelt name one name (the constant check names it).
inline unsigned char ClassOf(char16_t c) {
  if (c < 128) return kClasses[c];
  const QChar q(c);
  return q.isLetter() ? kNameStart | kNamePart : q.isNumber() ? kNamePart : 0;
}
inline bool IsNameStart(char16_t c) { return ClassOf(c) & kNameStart; }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IsHexDigit(char16_t c) { return c < 128 && (kClasses[c] & kHexDigit); }

// The token at at (blanks skipped) of the n characters s; false at the end
// or at a comment. Inline, so that a reader's loop keeps its state in
// registers: the checks read every line of the form code.
Q_ALWAYS_INLINE bool Lex(const char16_t* s, qsizetype n, qsizetype& at, bool& afterOperand, PbToken* token) {
  while (at < n && s[at] <= u' ') ++at;  // blanks, tabs and the like
  if (at >= n || s[at] == u';') {
    at = n;
    return false;
  }
  const qsizetype b = at;
  const char16_t c = s[b];
  auto next = [&](qsizetype i) { return i < n ? s[i] : char16_t(0); };
  // A name's characters from i on, then its "$".
  auto nameEnd = [&](qsizetype i) {
    while (i < n && (ClassOf(s[i]) & kNamePart)) ++i;
    if (i < n && s[i] == u'$') ++i;
    return i;
  };
  PbTokenKind kind = PbTokenKind::Other;
  qsizetype e = b + 1, word = 0;

  if (IsNameStart(c)) {
    e = word = nameEnd(b);
    // A type suffix: "x.i", "Procedure.s", "*p.Point".
    if (s[e - 1] != u'$' && next(e) == u'.' && IsNameStart(next(e + 1))) e = nameEnd(e + 1);
    const qsizetype length = word - b;
    const char16_t first = c & ~char16_t(0x20);  // a letter or "_" (which starts no keyword)
    const bool maybe = length < 18 && first >= u'A' && first <= u'Z' && (kPbKeywordLetters[length] >> (first - u'A') & 1);
    kind = maybe && IsPbKeyword(QStringView(s + b, length)) ? PbTokenKind::Keyword : PbTokenKind::Name;
  } else if (IsDigit(c) || (c == u'.' && IsDigit(next(b + 1)) && !afterOperand)) {
    while (e < n && IsDigit(s[e])) ++e;
    if (next(e) == u'.' && IsDigit(next(e + 1))) {
      e += 1;
      while (e < n && IsDigit(s[e])) ++e;
    }
    if ((next(e) == u'e' || next(e) == u'E') &&
        (IsDigit(next(e + 1)) || ((next(e + 1) == u'+' || next(e + 1) == u'-') && IsDigit(next(e + 2))))) {
      e += 2;
      while (e < n && IsDigit(s[e])) ++e;
    }
    kind = PbTokenKind::Number;
  } else {
    switch (c) {
      case u'"':
      case u'~': {
        if (c == u'~' && next(b + 1) != u'"') {
          kind = PbTokenKind::Operator;
          break;
        }
        const bool escapes = c == u'~';
        qsizetype i = escapes ? b + 2 : b + 1;
        while (i < n && s[i] != u'"') i += (escapes && s[i] == u'\\') ? 2 : 1;
        kind = i < n ? PbTokenKind::String : PbTokenKind::UnclosedString;
        e = i < n ? i + 1 : n;
        break;
      }
      case u'\'': {
        qsizetype i = b + 1;
        while (i < n && s[i] != u'\'') ++i;
        kind = i < n ? PbTokenKind::Character : PbTokenKind::UnclosedCharacter;
        e = i < n ? i + 1 : n;
        break;
      }
      case u'#':
        e = word = nameEnd(b + 1);
        kind = PbTokenKind::Constant;
        break;
      case u'@': {
        qsizetype i = b + 1;
        if (next(i) == u'*') ++i;
        if (IsNameStart(next(i))) {
          e = word = nameEnd(i);
          kind = PbTokenKind::Address;
        } else {
          kind = PbTokenKind::Operator;
        }
        break;
      }
      case u'?':
        if (IsNameStart(next(b + 1))) {
          e = word = nameEnd(b + 1);
          kind = PbTokenKind::LabelAddress;
        }
        break;
      case u'$':
        if (IsHexDigit(next(b + 1))) {
          while (e < n && IsHexDigit(s[e])) ++e;
          kind = PbTokenKind::Number;
        }
        break;
      case u'%':
        if (!afterOperand && (next(b + 1) == u'0' || next(b + 1) == u'1')) {
          while (e < n && (s[e] == u'0' || s[e] == u'1')) ++e;
          kind = PbTokenKind::Number;
        } else {
          kind = PbTokenKind::Operator;
        }
        break;
      case u'(': kind = PbTokenKind::Open; break;
      case u')': kind = PbTokenKind::Close; break;
      case u'[':
      case u'{': kind = PbTokenKind::OpenBracket; break;
      case u']':
      case u'}': kind = PbTokenKind::CloseBracket; break;
      case u',': kind = PbTokenKind::Comma; break;
      case u':':
        if (next(b + 1) == u':') {
          e = b + 2;
          kind = PbTokenKind::Operator;
        } else {
          kind = PbTokenKind::Colon;
        }
        break;
      case u'<':
        if (next(b + 1) == u'>' || next(b + 1) == u'=' || next(b + 1) == u'<') e = b + 2;
        kind = PbTokenKind::Operator;
        break;
      case u'>':
        if (next(b + 1) == u'=' || next(b + 1) == u'>') e = b + 2;
        kind = PbTokenKind::Operator;
        break;
      case u'=':
        if (next(b + 1) == u'<' || next(b + 1) == u'>') e = b + 2;
        kind = PbTokenKind::Operator;
        break;
      case u'+':
      case u'-':
      case u'*':
      case u'/':
      case u'&':
      case u'|':
      case u'!':
      case u'\\':
      case u'.': kind = PbTokenKind::Operator; break;
      default: break;
    }
  }
  at = e;
  token->kind = kind;
  token->begin = b;
  token->end = e;
  token->wordEnd = word ? word : e;
  switch (kind) {
    case PbTokenKind::Number:
    case PbTokenKind::String:
    case PbTokenKind::Character:
    case PbTokenKind::Constant:
    case PbTokenKind::Name:
    case PbTokenKind::Address:
    case PbTokenKind::LabelAddress:
    case PbTokenKind::Close:
    case PbTokenKind::CloseBracket: afterOperand = true; break;
    case PbTokenKind::Other: break;
    default: afterOperand = false; break;
  }
  return true;
}


}  // namespace pbdetail

Q_ALWAYS_INLINE bool PbLineReader::Next(PbToken* token) {
  return pbdetail::Lex(text_.utf16(), text_.size(), at_, afterOperand_, token);
}

// A piece of a line: [begin, end).
struct PbSpan {
  qsizetype begin = 0;
  qsizetype end = 0;
};

// The arguments of the call whose "(" stands at index open of the line, at
// the call's own level, each without the blanks around it; none for "()".
// False (arguments left empty) when the line ends before the call's ")".
bool PbCallArguments(QStringView line, qsizetype open, std::vector<PbSpan>* arguments);

}  // namespace hw
