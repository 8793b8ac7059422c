// PureBasic's lexical rules over one line.

#include "interpreter/pbreader.h"

#include <array>
#include <vector>

#include "core/textops.h"

namespace hw {
namespace {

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

// Built at compile time: each keyword sets the bit of its first letter in the entry of its length,
// so "IF" sets bit 8 of letters[2]; the longest keywords have 17 characters, which index 17 of the
// 18 entries holds.
constexpr std::array<quint32, 18> kPbKeywordLetters = [] {
  std::array<quint32, 18> letters{};
  for (QStringView k : kKeywords) letters[k.size()] |= 1u << (k[0].unicode() - u'A');
  return letters;
}();

// Lengths outside 2 to 17 are rejected before any table is indexed. The first letter is
// upper-cased, and one outside A to Z, such as "_", fails at once; otherwise the bit table rules
// out most names before any string comparison.
bool IsPbKeyword(QStringView word) {
  if (word.size() < 2 || word.size() > 17) return false;
  const char16_t first = UpperChar16(word[0].unicode());
  if (first < u'A' || first > u'Z' || !(kPbKeywordLetters[word.size()] >> (first - u'A') & 1)) return false;
  // The keywords by their length and first letter: a name is compared with
  // one or two of them, most names with none.
  static const auto kByLengthAndLetter = [] {
    // Built once, on the first call: keyword k goes to slot length × 26 + letter, so "CASE" lands
    // in 4 × 26 + 2 = 106.
    std::array<std::vector<QStringView>, 18 * 26> table;
    for (QStringView k : kKeywords) table[k.size() * 26 + (k[0].unicode() - u'A')].push_back(k);
    return table;
  }();
  for (QStringView k : kByLengthAndLetter[word.size() * 26 + (first - u'A')])
    if (SameUpper(word, k)) return true;
  return false;
}

// Only these four words count, in any letter case, so "XOr" and "xor" both match.
bool IsPbOperatorKeyword(QStringView word) {
  return SameUpper(word, u"AND") || SameUpper(word, u"OR") || SameUpper(word, u"XOR") || SameUpper(word, u"NOT");
}

// Any operator longer than one character, such as "<>" or "::", is binary. Either leaves it to the
// caller to decide by what precedes the operator.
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

// Tokens are read from just after the "(" at open. Depth counts nested parentheses and brackets,
// so their commas stay inside one argument. For "F(a, (b,c))" with open 1, the spans are "a" and
// "(b,c)".
bool PbCallArguments(QStringView line, qsizetype open, std::vector<PbSpan>* arguments) {
  arguments->clear();
  PbLineReader reader(line, open + 1);
  PbToken t;
  int depth = 0;
  PbSpan current{-1, -1};
  while (reader.Next(&t)) {
    // A span runs from its first token's begin to its last token's end, which leaves out the
    // blanks. An empty argument gets a zero-length span at its comma or ")".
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
  // The line or its ";" comment came before the call's ")", so partial results are dropped.
  arguments->clear();
  return false;
}

}  // namespace hw
