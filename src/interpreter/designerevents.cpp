// The event procedures wired in the form designer. The designer writes an
// events procedure per window ("Procedure Window_0_Events(event)") whose
// Selects dispatch on gadgets and menu items; the statements of a
// "Case #<object>" are what the developer chose for that object, and become
// the body of the object's handler when Hookwright adds it.

#include <optional>

#include "core/model.h"
#include "core/nameset.h"
#include "core/textops.h"
#include "interpreter/passes.h"

namespace hw {
namespace {

// The leading word of a trimmed line, upper-cased, into word (a buffer
// that can be reused from line to line).
void FirstWordInto(QStringView trimmed, QString& word) {
  qsizetype e = 0;
  while (e < trimmed.size() && IsWordChar(trimmed[e])) ++e;
  UpperCaseInto(trimmed.left(e), word);
}

QString FirstWord(QStringView trimmed) {
  QString word;
  FirstWordInto(trimmed, word);
  return word;
}

// The name a procedure line opens, or an empty text for any other line.
QString ProcedureName(QStringView trimmed, const QString& first) {
  if (!first.startsWith(QLatin1String("PROCEDURE")) || first == QLatin1String("PROCEDURERETURN")) return QString();
  qsizetype p = first.size();
  if (p < trimmed.size() && trimmed[p] == u'.')  // "Procedure.i Name("
    for (++p; p < trimmed.size() && IsWordChar(trimmed[p]);) ++p;
  while (p < trimmed.size() && (trimmed[p] == u' ' || trimmed[p] == u'\t')) ++p;
  qsizetype e = p;
  while (e < trimmed.size() && IsWordChar(trimmed[e])) ++e;
  return trimmed.mid(p, e - p).toString();
}

// The object constants (upper case) a "Case" line names: each "#Name" of its
// comma-separated list that is a gadget or menu item, directly or after the
// window's prefix.
QStringList CaseObjects(QStringView trimmed, const QString& upperPrefix, const NameSet& objects) {
  QStringList found;
  for (QStringView item : trimmed.mid(4).split(u',')) {
    item = item.trimmed();
    if (!item.startsWith(u'#')) continue;
    qsizetype e = 1;
    while (e < item.size() && IsWordChar(item[e])) ++e;
    const QStringView name = item.mid(1, e - 1);
    if (objects.contains(name)) found.append(UpperCase(name));
    else if (objects.contains(upperPrefix, name)) found.append(upperPrefix + UpperCase(name));
  }
  return found;
}

// The statement lines after line i up to the next Case, Default or
// EndSelect of the same Select, trimmed and indented by two blanks.
QStringList CaseBody(const QStringList& code, qsizetype i) {
  QStringList body;
  int depth = 0;
  for (qsizetype j = i + 1; j < code.size(); ++j) {
    const QString t = code[j].trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) continue;
    const QString first = FirstWord(t);
    if (first == QLatin1String("ENDPROCEDURE")) break;
    if (depth == 0 && (first == QLatin1String("CASE") || first == QLatin1String("DEFAULT") ||
                       first == QLatin1String("ENDSELECT")))
      break;
    if (first == QLatin1String("SELECT")) ++depth;
    if (first == QLatin1String("ENDSELECT")) --depth;
    body.append(QStringLiteral("  ") + t);
  }
  return body;
}

}  // namespace

void CollectDesignerEventCode(Model& m) {
  if (m.MenuItems.isEmpty() && m.Gadgets.isEmpty()) return;
  // Built at the first Case of an events procedure: most projects have none.
  std::optional<NameSet> objects;

  bool events = false;   // inside a designer events procedure
  QString upperPrefix;   // its window's prefix: "WINDOW_0_"
  QString first;         // the line's first word, upper-cased
  for (qsizetype i = 0; i < m.FormCode.size(); ++i) {
    const QStringView t = QStringView(m.FormCode[i]).trimmed();
    FirstWordInto(t, first);
    if (first.isEmpty()) continue;
    if (const QString name = ProcedureName(t, first); !name.isEmpty()) {
      const QString upper = UpperCase(name);
      // A plain source's procedure of that name is the developer's own code.
      const bool designerLine = i < m.FormDesignerLines.size() && m.FormDesignerLines[i];
      events = designerLine && upper.endsWith(QLatin1String("_EVENTS"));
      upperPrefix = upper.chopped(6);
      continue;
    }
    if (first == QLatin1String("ENDPROCEDURE")) events = false;
    if (!events || first != QLatin1String("CASE")) continue;
    if (!objects) {
      objects.emplace(m.MenuItems.size() + m.Gadgets.size());
      for (const QString& n : m.MenuItems) objects->insert(n);
      for (const Gadget& g : m.Gadgets) objects->insert(g.Name);
    }
    const QStringList targets = CaseObjects(t, upperPrefix, *objects);
    if (targets.isEmpty()) continue;
    const QStringList body = CaseBody(m.FormCode, i);
    if (body.isEmpty()) continue;
    for (const QString& target : targets)
      if (!m.DesignerEventCode.contains(target)) m.DesignerEventCode.insert(target, body);
  }
}

}  // namespace hw
