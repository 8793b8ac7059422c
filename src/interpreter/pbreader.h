#pragma once
// Reads a line of PureBasic source as PureBasic's compiler does: strings
// ("..." and ~"..." with its escapes), character constants ('a'), ";"
// comments, numbers (decimal, $hex, %binary, floats), #constants, names
// with their type suffix, keywords, operators, parentheses, commas, the @
// and ? addresses and the ":" between statements. Positions are 0-based
// indices of the line's characters (UTF-16 units, as the text operations
// count them); reading a line costs one pass over it.

#include <QStringView>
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
