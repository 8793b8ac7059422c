#pragma once
// Windows and gadgets that a form-designer file creates with #PB_Any and
// keeps in a variable ("Button_0 = ButtonGadget(#PB_Any, ...)"): the
// variable's name becomes the object's constant, and every reference to the
// variable in the file's procedures becomes a reference to the constant.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/nameset.h"

namespace hw {

class PBAnyObjects {
 public:
  PBAnyObjects() = default;
  // Reads all lines of one form-designer file. A variable is converted when
  // exactly one creating call of the file assigns it (names compared
  // without letter case) and no other object of the file has it as its
  // constant; otherwise it is kept as a variable and its objects stay
  // #PB_Any.
  // gadgetCommands (upper case) must outlive the object.
  PBAnyObjects(const QStringList& fileLines, const NameSet& gadgetCommands);

  enum class Assignment { None, Converted, Kept };
  // "<indent><Var> = <Command>(#PB_Any<rest>" with a window or gadget
  // command: a converted variable's line becomes
  // "<indent><Command>(#<Var><rest>"; a kept variable's line stays. *var
  // receives the variable as written.
  Assignment Convert(QString& line, QString* var) const;

  // Puts "#" before every other reference to a converted variable: whole
  // words outside strings and comments, not after "#", "@", "*", "." or "\",
  // and not followed (after blanks) by "(".
  QString MarkReferences(const QString& line) const;

  bool hasConversions() const { return !converted_.isEmpty(); }

 private:
  const NameSet* gadgetCommands_ = nullptr;
  QSet<QString> converted_;  // upper-cased variable names
};

// Renames references to form variables in a line of the developer's code:
// each whole word whose upper-case text is a key of upperToNew, by the rules
// of MarkReferences, becomes the key's value.
QString RenameVariables(const QString& line, const QHash<QString, QString>& upperToNew);

// The variable of "<indent><Var> = <Command>(#PB_Any..." when the command,
// upper-cased, is upperCommand; empty otherwise.
QString PBAnyVariable(const QString& line, QStringView upperCommand);

}  // namespace hw
