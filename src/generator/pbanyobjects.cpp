/*
 * Rewrites the #PB_Any objects of one form-designer file. The constructor scans every line twice:
 * first it counts the window and gadget assignments for each variable and collects the constants
 * that images and fonts take. Then it collects the constants named as "<Command>(#Name" in calls
 * of a creating command. From these it fixes the set of variables to convert. Convert and
 * MarkReferences then rewrite lines one at a time against that set, and RenameVariables reuses the
 * same reference walk with a caller-supplied map.
 */
#include "generator/pbanyobjects.h"

#include <QHash>
#include <optional>

#include "core/textops.h"

namespace hw {
namespace {

// "<indent><Var> = <Command>(#PB_Any<rest>", positions 0-based.
struct AnyAssignment {
  qsizetype indentEnd = 0;
  QStringView var;
  QStringView command;
  qsizetype restFrom = 0;  // first character after "#PB_Any"
};

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

qsizetype SkipBlanks(QStringView s, qsizetype i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i;
}

qsizetype WordEnd(QStringView s, qsizetype i) {
  while (i < s.size() && IsWordChar(s[i])) ++i;
  return i;
}

// Matches case-insensitively, and needs "(" right after the command word with no blanks between. "
// Btn = ButtonGadget(#PB_Any, 5)" gives indentEnd 2, var "Btn", command "ButtonGadget", and
// restFrom pointing at ", 5)".
bool ParseAnyAssignment(QStringView s, AnyAssignment* a) {
  qsizetype i = SkipBlanks(s, 0);
  a->indentEnd = i;
  qsizetype e = WordEnd(s, i);
  // The variable must be a word that does not start with a digit, so a line like "5 = ..." is not
  // an assignment.
  if (e == i || s[i].isDigit()) return false;
  a->var = s.mid(i, e - i);
  i = SkipBlanks(s, e);
  if (i >= s.size() || s[i] != u'=') return false;
  i = SkipBlanks(s, i + 1);
  e = WordEnd(s, i);
  if (e == i) return false;
  a->command = s.mid(i, e - i);
  constexpr QStringView kAny = u"(#PB_ANY";
  if (s.size() - e < kAny.size() || !SameUpper(s.mid(e, kAny.size()), kAny)) return false;
  a->restFrom = e + kAny.size();
  // "#PB_Any" must end there, so "#PB_AnyThing" is rejected; a line that ends right after it is
  // accepted.
  return a->restFrom >= s.size() || !IsWordChar(s[a->restFrom]);
}

// Commands whose first argument is the constant of a new object.
const QSet<QString>& OtherCreatingCommands() {
  // Built once on first use and shared by both passes of the constructor.
  static const QSet<QString> kCommands = [] {
    QSet<QString> s;
    for (const char* c : {"OPENWINDOW", "MENUITEM", "TOOLBARSTANDARDBUTTON", "TOOLBARIMAGEBUTTON", "TOOLBARBUTTON",
                          "CREATEMENU", "CREATEPOPUPMENU", "CREATEIMAGEMENU", "CREATEPOPUPIMAGEMENU",
                          "CREATESTATUSBAR", "CREATETOOLBAR", "LOADIMAGE", "CATCHIMAGE", "CREATEIMAGE", "LOADFONT"})
      s.insert(QString::fromLatin1(c));
    return s;
  }();
  return kCommands;
}

// Calls f(wordStart, wordEnd) for every word of the line's code: outside
// double-quoted strings and before a ";" comment. Positions are 0-based.
template <typename F>
void ForEachCodeWord(QStringView s, F f) {
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (c == u'"') {
      const qsizetype close = s.indexOf(u'"', i + 1);
      // An unclosed quote hides the rest of the line, so none of its words are reported.
      i = close < 0 ? n : close + 1;
    } else if (c == u';') {
      return;
    } else if (IsWordChar(c)) {
      const qsizetype e = WordEnd(s, i);
      f(i, e);
      i = e;
    } else {
      ++i;
    }
  }
}

// The shared walk of MarkReferences and RenameVariables over the references
// to variables in a line: whole words outside strings and comments, not
// after "#", "@", "*", "." or "\", not followed (after blanks) by "(".
// replacement(word, its upper-case text) gives the text that takes the
// word's place, or nothing to leave it.
template <typename F>
QString ReplaceReferences(const QString& line, F replacement) {
  const QStringView s(line);
  QString out;
  qsizetype copied = 0;
  ForEachCodeWord(s, [&](qsizetype b, qsizetype e) {
    // Numbers, constants, addresses, pointers, type suffixes and structure fields are skipped, and
    // so is any word followed by "(", which is a call rather than a variable.
    if (s[b].isDigit()) return;
    if (b > 0 && QStringView(u"#@*.\\").contains(s[b - 1])) return;
    const qsizetype next = SkipBlanks(s, e);
    if (next < s.size() && s[next] == u'(') return;
    const QStringView word = s.mid(b, e - b);
    const std::optional<QString> text = replacement(word, UpperCase(word));
    if (!text) return;
    out.append(s.mid(copied, b - copied));
    out.append(*text);
    copied = e;
  });
  // Each replaced word ends after position 0, so copied stays 0 only when nothing was replaced;
  // the line is then returned as it was.
  if (copied == 0) return line;
  out.append(s.mid(copied));
  return out;
}

}  // namespace

QString PBAnyVariable(const QString& line, QStringView upperCommand) {
  AnyAssignment a;
  if (!ParseAnyAssignment(line, &a) || UpperCase(a.command) != upperCommand) return QString();
  return a.var.toString();
}

PBAnyObjects::PBAnyObjects(const QStringList& fileLines, const NameSet& gadgetCommands)
    : gadgetCommands_(&gadgetCommands) {
  QHash<QString, int> assigned;  // upper-cased variable -> creating calls
  QSet<QString> constants;       // upper-cased constants of the file's objects
  for (const QString& line : fileLines) {
    AnyAssignment a;
    if (!ParseAnyAssignment(line, &a)) continue;
    const QString command = UpperCase(a.command);
    const QString var = UpperCase(a.var);
    if (command == QLatin1String("OPENWINDOW") || gadgetCommands.contains(command))
      ++assigned[var];
    else if (OtherCreatingCommands().contains(command))
      constants.insert(var);  // a #PB_Any image or font takes its variable's name
  }
  if (assigned.isEmpty()) return;  // most forms: nothing to convert
  for (const QString& line : fileLines) {
    AnyAssignment a;
    // Skips assignment lines: the first pass has already counted them, and their only "#" argument
    // is #PB_Any.
    if (ParseAnyAssignment(line, &a)) continue;
    // "<Command>(#<Name>" with a creating command: Name is taken.
    const QStringView s(line);
    ForEachCodeWord(s, [&](qsizetype b, qsizetype e) {
      qsizetype p = SkipBlanks(s, e);
      if (p >= s.size() || s[p] != u'(') return;
      p = SkipBlanks(s, p + 1);
      if (p >= s.size() || s[p] != u'#') return;
      const QString command = UpperCase(s.mid(b, e - b));
      if (!gadgetCommands.contains(command) && !OtherCreatingCommands().contains(command)) return;
      const qsizetype nameEnd = WordEnd(s, p + 1);
      const QString name = UpperCase(s.mid(p + 1, nameEnd - p - 1));
      // The constructor skips #PB_Any in calls that are not assignments, because it names no
      // constant.
      if (name != QLatin1String("PB_ANY")) constants.insert(name);
    });
  }
  // A variable assigned by two creating calls counts 2 and is kept. So is one whose name another
  // object already uses as its constant.
  for (auto it = assigned.cbegin(); it != assigned.cend(); ++it)
    if (it.value() == 1 && !constants.contains(it.key())) converted_.insert(it.key());
}

PBAnyObjects::Assignment PBAnyObjects::Convert(QString& line, QString* var) const {
  AnyAssignment a;
  if (!ParseAnyAssignment(line, &a)) return Assignment::None;
  const QString command = UpperCase(a.command);
  // A default-constructed object has no gadget commands, so only OpenWindow lines are recognised;
  // its empty converted_ makes them Kept.
  if (command != QLatin1String("OPENWINDOW") && !(gadgetCommands_ && gadgetCommands_->contains(command)))
    return Assignment::None;
  *var = a.var.toString();
  if (!converted_.contains(UpperCase(a.var))) return Assignment::Kept;
  const QStringView s(line);
  // "  Btn = ButtonGadget(#PB_Any, 5)" becomes "  ButtonGadget(#Btn, 5)". The indent and the text
  // after #PB_Any are kept exactly as written, and the name keeps its original case.
  QString out = s.left(a.indentEnd).toString();
  out += a.command;
  out += QStringLiteral("(#");
  out += a.var;
  out += s.mid(a.restFrom);
  line = std::move(out);
  return Assignment::Converted;
}

QString PBAnyObjects::MarkReferences(const QString& line) const {
  // With no conversions no line can change, so the walk over the line is skipped.
  if (converted_.isEmpty()) return line;
  return ReplaceReferences(line, [&](QStringView word, const QString& upper) -> std::optional<QString> {
    if (!converted_.contains(upper)) return std::nullopt;
    return QLatin1Char('#') + word.toString();
  });
}

QString RenameVariables(const QString& line, const QHash<QString, QString>& upperToNew) {
  if (upperToNew.isEmpty()) return line;
  return ReplaceReferences(line, [&](QStringView, const QString& upper) -> std::optional<QString> {
    const auto it = upperToNew.constFind(upper);
    if (it == upperToNew.cend()) return std::nullopt;
    return it.value();
  });
}

}  // namespace hw
