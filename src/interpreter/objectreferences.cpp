// Object constants that the window-prefix pass could not see (a "Case
// #MenuItem_3" of the designer's events procedure, a BindGadgetEvent call)
// get their window's prefix once every object constant is known.

#include "core/model.h"
#include "core/nameset.h"
#include "core/textops.h"
#include "interpreter/passes.h"

namespace hw {
namespace {

// "#<Name>" in the line's code (outside strings and the ";" comment)
// becomes "#<prefix><Name>" when prefix + Name is an object constant.
QString PrefixReferences(const QString& line, const QString& prefix, const NameSet& objects) {
  const QStringView s(line);
  QString out;
  qsizetype copied = 0, i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    i = FindAnyUnit(s, i, u'"', u';', u'#');
    if (i < 0) break;
    const QChar c = s[i];
    if (c == u'"') {
      const qsizetype close = s.indexOf(u'"', i + 1);
      i = close < 0 ? n : close + 1;
      continue;
    }
    if (c == u';') break;
    ++i;
    if (c != u'#') continue;
    qsizetype e = i;
    while (e < n && IsWordChar(s[e])) ++e;
    if (e > i && objects.contains(prefix, s.mid(i, e - i))) {
      out.append(s.mid(copied, i - copied));
      out.append(prefix);
      copied = i;
    }
    i = e;
  }
  if (copied == 0) return line;  // a prefix always goes after a "#", never at 0
  out.append(s.mid(copied));
  return out;
}

}  // namespace

void PrefixObjectReferences(Model& m) {
  NameSet objects(m.Menus.size() + m.MenuItems.size() + m.StatusBars.size() + m.ToolBars.size() + m.Gadgets.size());
  for (const QStringList* list : {&m.Menus, &m.MenuItems, &m.StatusBars, &m.ToolBars})
    for (const QString& name : *list) objects.insert(name);
  for (const Gadget& g : m.Gadgets) objects.insert(g.Name);
  if (objects.isEmpty()) return;

  const qsizetype n = qMin(m.FormCode.size(), qMin(m.FormDesignerLines.size(), m.FormLineWindows.size()));
  for (qsizetype i = 0; i < n; ++i) {
    if (!m.FormDesignerLines[i] || m.FormLineWindows[i].isEmpty()) continue;
    if (!m.FormCode[i].contains(QLatin1Char('#'))) continue;
    m.FormCode[i] = PrefixReferences(m.FormCode[i], m.FormLineWindows[i], objects);
  }
}

}  // namespace hw
