// PureBasic's lexical rules over one line.

#include "interpreter/pbreader.h"

#include <array>
#include <vector>

#include "core/textops.h"

namespace hw {
namespace {

bool IsNameStart(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || (c > 0x7F && QChar(c).isLetter());
}
// Letters beyond ASCII are no part of a PureBasic name, but reading them as
// one keeps a misspelt name one name (the constant check names it).
bool IsNamePart(char16_t c) {
  return IsWordChar(QChar(c)) || (c > 0x7F && QChar(c).isLetterOrNumber());
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// PureBasic's keywords, upper case.
constexpr QStringView kKeywords[] = {
    u"IF", u"OR", u"TO", u"AS",
    u"AND", u"END", u"FOR", u"MAP", u"NOT", u"DIM", u"XOR",
    u"CASE", u"DATA", u"ELSE", u"GOTO", u"LIST", u"NEXT", u"READ", u"STEP", u"WEND", u"WITH", u"SWAP",
    u"ALIGN", u"ARRAY", u"BREAK", u"DEBUG", u"ENDIF", u"GOSUB", u"MACRO", u"REDIM", u"UNTIL", u"WHILE",
    u"DEFINE", u"ELSEIF", u"ENDWITH", u"GLOBAL", u"IMPORT", u"MODULE", u"NEWMAP", u"REPEAT", u"RETURN", u"SELECT",
    u"SHARED", u"STATIC",
    u"DECLARE", u"DEFAULT", u"EXTENDS", u"FOREACH", u"FOREVER", u"IMPORTC", u"NEWLIST", u"RESTORE", u"RUNTIME",
    u"DECLAREC", u"ENDMACRO", u"ENDMODULE", u"ENDSELECT", u"THREADED", u"CONTINUE", u"PROTOTYPE", u"PROTECTED",
    u"DECLAREDLL", u"DISABLEASM", u"ENABLEASM", u"ENDIMPORT", u"FAKERETURN", u"INTERFACE", u"PROCEDURE",
    u"STRUCTURE", u"USEMODULE", u"PROCEDUREC", u"PROTOTYPEC", u"DATASECTION", u"DEBUGLEVEL", u"DECLARECDLL",
    u"ENUMERATION", u"INCLUDEFILE", u"INCLUDEPATH", u"UNUSEMODULE", u"XINCLUDEFILE", u"ENDINTERFACE",
    u"ENDPROCEDURE", u"ENDSTRUCTURE", u"PROCEDUREDLL", u"CALLDEBUGGER", u"COMPILERCASE", u"COMPILERELSE",
    u"COMPILERIF", u"INCLUDEBINARY", u"PROCEDURECDLL", u"UNDEFINEMACRO", u"COMPILERERROR", u"COMPILERENDIF",
    u"DECLAREMODULE", u"ENABLEDEBUGGER", u"ENDDATASECTION", u"ENDENUMERATION", u"STRUCTUREUNION",
    u"COMPILERELSEIF", u"COMPILERSELECT", u"COMPILERDEFAULT", u"COMPILERWARNING", u"DISABLEDEBUGGER",
    u"DISABLEEXPLICIT", u"ENABLEEXPLICIT", u"PROCEDURERETURN", u"ENDDECLAREMODULE", u"COMPILERENDSELECT",
    u"ENUMERATIONBINARY", u"ENDSTRUCTUREUNION",
};

}  // namespace

bool IsPbKeyword(QStringView word) {
  if (word.size() < 2 || word.size() > 17) return false;
  const char16_t first = UpperChar16(word[0].unicode());
  if (first < u'A' || first > u'Z') return false;
  // The keywords by their first letter, so that a name is compared with a
  // few of them.
  static const auto kByLetter = [] {
    std::array<std::vector<QStringView>, 26> byLetter;
    for (QStringView k : kKeywords) byLetter[k[0].unicode() - u'A'].push_back(k);
    return byLetter;
  }();
  for (QStringView k : kByLetter[first - u'A'])
    if (k.size() == word.size() && SameUpper(word, k)) return true;
  return false;
}

bool IsPbOperatorKeyword(QStringView word) {
  return SameUpper(word, u"AND") || SameUpper(word, u"OR") || SameUpper(word, u"XOR") || SameUpper(word, u"NOT");
}

PbOperatorRole OperatorRole(QStringView op) {
  if (op.size() != 1) return PbOperatorRole::Binary;
  switch (op[0].unicode()) {
    case u'-':
    case u'+':
    case u'*':
    case u'\\': return PbOperatorRole::Either;
    case u'~':
    case u'@': return PbOperatorRole::Prefix;
    default: return PbOperatorRole::Binary;
  }
}

bool PbLineReader::Next(PbToken* token) {
  const qsizetype n = text_.size();
  const char16_t* s = text_.utf16();
  while (at_ < n && s[at_] <= u' ') ++at_;  // blanks, tabs and the like
  if (at_ >= n || s[at_] == u';') {
    at_ = n;
    return false;
  }
  const qsizetype b = at_;
  const char16_t c = s[b];
  auto next = [&](qsizetype i) { return i < n ? s[i] : char16_t(0); };
  // A name's characters from i on, then its "$".
  auto nameEnd = [&](qsizetype i) {
    while (i < n && IsNamePart(s[i])) ++i;
    if (i < n && s[i] == u'$') ++i;
    return i;
  };
  PbTokenKind kind = PbTokenKind::Other;
  qsizetype e = b + 1, word = 0;

  if (IsNameStart(c)) {
    e = word = nameEnd(b);
    // A type suffix: "x.i", "Procedure.s", "*p.Point".
    if (s[e - 1] != u'$' && next(e) == u'.' && IsNameStart(next(e + 1))) e = nameEnd(e + 1);
    kind = IsPbKeyword(text_.mid(b, word - b)) ? PbTokenKind::Keyword : PbTokenKind::Name;
  } else if (IsDigit(c) || (c == u'.' && IsDigit(next(b + 1)) && !afterOperand_)) {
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
        if (!afterOperand_ && (next(b + 1) == u'0' || next(b + 1) == u'1')) {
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
  at_ = e;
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
    case PbTokenKind::CloseBracket: afterOperand_ = true; break;
    case PbTokenKind::Other: break;
    default: afterOperand_ = false; break;
  }
  return true;
}

bool PbCallArguments(QStringView line, qsizetype open, std::vector<PbSpan>* arguments) {
  arguments->clear();
  PbLineReader reader(line, open + 1);
  PbToken t;
  int depth = 0;
  PbSpan current{-1, -1};
  while (reader.Next(&t)) {
    if (depth == 0 && (t.kind == PbTokenKind::Comma || t.kind == PbTokenKind::Close)) {
      // "()" has no argument; "(a, )" has an empty second one.
      if (current.begin >= 0 || t.kind == PbTokenKind::Comma || !arguments->empty())
        arguments->push_back(current.begin >= 0 ? current : PbSpan{t.begin, t.begin});
      if (t.kind == PbTokenKind::Close) return true;
      current = PbSpan{-1, -1};
      continue;
    }
    if (t.kind == PbTokenKind::Open || t.kind == PbTokenKind::OpenBracket) ++depth;
    if (t.kind == PbTokenKind::Close || t.kind == PbTokenKind::CloseBracket) --depth;
    if (current.begin < 0) current.begin = t.begin;
    current.end = t.end;
  }
  arguments->clear();
  return false;
}

}  // namespace hw
