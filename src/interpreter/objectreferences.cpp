// Object constants that the window-prefix pass could not see (a "Case
// #MenuItem_3" of the designer's events procedure, a BindGadgetEvent call)
// get their window's prefix once every object constant is known.

#include <QSet>
#include <algorithm>

#include "core/model.h"
#include "core/textops.h"
#include "interpreter/passes.h"

namespace hw {
namespace {

// "#<Name>" in the line's code (outside strings and the ";" comment)
// becomes "#<prefix><Name>" when prefix + Name is an object constant.
// upperPrefix is the prefix upper-cased; key is a buffer for the names
// looked up, reused from line to line.
QString PrefixReferences(const QString& line, const QString& prefix, const QString& upperPrefix,
                         const QSet<QString>& objects, QString& key) {
  const QStringView s(line);
  QString out;
  qsizetype copied = 0, i = 0;
  const qsizetype n = s.size();
  while (i < n) {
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
    if (e > i) {
      key.resize(upperPrefix.size() + e - i);
      char16_t* k = reinterpret_cast<char16_t*>(key.data());
      std::copy_n(reinterpret_cast<const char16_t*>(upperPrefix.utf16()), upperPrefix.size(), k);
      for (qsizetype j = i; j < e; ++j) k[upperPrefix.size() + j - i] = UpperChar16(s[j].unicode());
    }
    if (e > i && objects.contains(key)) {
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
  QSet<QString> objects;
  for (const QStringList* list : {&m.Menus, &m.MenuItems, &m.StatusBars, &m.ToolBars})
    for (const QString& name : *list) objects.insert(UpperCase(name));
  for (const Gadget& g : m.Gadgets) objects.insert(UpperCase(g.Name));
  if (objects.isEmpty()) return;

  const qsizetype n = qMin(m.FormCode.size(), qMin(m.FormDesignerLines.size(), m.FormLineWindows.size()));
  QString prefix, upperPrefix, key;  // lines of one window share their prefix
  for (qsizetype i = 0; i < n; ++i) {
    if (!m.FormDesignerLines[i] || m.FormLineWindows[i].isEmpty()) continue;
    if (!m.FormCode[i].contains(QLatin1Char('#'))) continue;
    const QString& linePrefix = m.FormLineWindows[i];
    if (linePrefix.constData() != prefix.constData() || linePrefix.size() != prefix.size()) {
      prefix = linePrefix;
      upperPrefix = UpperCase(prefix);
    }
    m.FormCode[i] = PrefixReferences(m.FormCode[i], prefix, upperPrefix, objects, key);
  }
}

}  // namespace hw
