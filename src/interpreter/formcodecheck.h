#pragma once
// Form code read as PureBasic before anything is generated from it, so that
// a fault a hand edit or a bad merge leaves in a form stops the run at its
// line instead of reaching the generated program. A statement goes on in
// the next line when its line ends with a comma or an operator. The faults:
// a string or character constant its line does not close, parentheses that
// do not balance, two operands with no operator or comma between them
// ("50 100", "\"a\" \"b\"", "x y"), and a call of an object-creating function
// with fewer arguments than PureBasic requires (more are left to the
// compiler, unknown functions are passed over). Inline assembly ("!" lines,
// EnableASM blocks) and macro bodies are passed over.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace hw {

struct FormCodeFault {
  int line = 0;  // the line's number in its file, from 1
  QString what;  // "two values without a comma between them: '50 100'"
};

// The number of arguments PureBasic requires of an object-creating function
// (OpenWindow, the gadgets, menus, toolbars, status bars, images and fonts);
// -1 for any other function. Letter case is ignored.
int RequiredArguments(QStringView function);

// Reads the lines of one file in order and stops at the first fault.
class FormCodeCheck {
 public:
  // One line with its number; false at a fault, which fault() then names.
  bool Read(QStringView line, int number);
  // Whether the statement of the last line read goes on in the next line.
  bool Continues() const { return continued_; }
  // The end of the file: a statement still open there is closed.
  bool Finish();
  const FormCodeFault& fault() const { return fault_; }

 private:
  enum class Mode { Code, Assembly, Macro };
  // An open parenthesis.
  struct Frame {
    int line = 0;             // the number of its line
    qsizetype nameBegin = 0;  // its function's name, or itself when it follows no name
    qsizetype open = 0;       // the "("
    int commas = 0;           // at its own level
    int brackets = 0;         // the brackets ("[", "{") open around it
    bool any = false;         // something stands inside
    int function = -1;        // the object-creating function it calls, or -1
    QString quote;            // what a fault quotes (the outermost one's, once its line has been read)
  };

  bool Fail(int line, QString what);
  // The end of a statement: every parenthesis must be closed.
  bool EndStatement();
  QString OpenQuote(QStringView line, const Frame& frame) const;

  FormCodeFault fault_;
  Mode mode_ = Mode::Code;
  bool continued_ = false;
  std::vector<Frame> frames_;
  // Within the statement (Read keeps them in locals while it reads a line).
  bool expect_ = true;            // an operand may come (not right after one)
  int operandLine_ = 0;           // where the last operand began
  qsizetype operandBegin_ = 0;
  qsizetype adjacentFrom_ = -1;   // an operand then a prefix-only operator ("x ~"): where that operand began
  int brackets_ = 0;              // brackets open (their commas are no argument's)
};

// The first fault of the lines, read as one file numbered from 1; false
// when there is none.
bool FindFormCodeFault(const QStringList& lines, FormCodeFault* fault);

}  // namespace hw
