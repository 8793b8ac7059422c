// Handler procedures whose object has left the forms. They are the
// developer's code and stay where they are; the run log only points at them.

#include "core/host.h"
#include "core/model.h"
#include "core/nameset.h"
#include "core/textops.h"
#include "generator/generators.h"

namespace hw {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The name of the procedure a line declares ("Procedure Name()" or
// "Procedure.i Name()", any letter case, indented or not); empty for any
// other line.
QStringView DeclaredProcedure(const QString& line) {
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n && IsBlank(line[i])) ++i;
  constexpr QStringView kKeyword = u"PROCEDURE";
  if (n - i <= kKeyword.size() || (line[i] != u'P' && line[i] != u'p') ||
      !SameUpper(QStringView(line).mid(i, kKeyword.size()), kKeyword))
    return QStringView();
  i += kKeyword.size();
  if (line[i] == u'.') {  // a return type
    while (i < n && !IsBlank(line[i])) ++i;
  } else if (!IsBlank(line[i])) {
    return QStringView();  // ProcedureReturn, ProcedureC, ...
  }
  while (i < n && IsBlank(line[i])) ++i;
  const qsizetype start = i;
  while (i < n && line[i] != u'(' && !IsBlank(line[i])) ++i;
  return QStringView(line).mid(start, i - start);
}

NameSet Names(const QStringList& names) {
  NameSet out(names.size());
  for (const QString& n : names) out.insert(n);
  return out;
}

}  // namespace

void NoteOrphanedHandlers(const Model& m, RunHost& host) {
  // PureBasic names ignore letter case, so a handler whose case differs from
  // its object's still belongs to it.
  const NameSet windows = Names(m.Windows);
  const NameSet items = Names(m.MenuItems);
  NameSet gadgets(m.Gadgets.size());
  for (const Gadget& g : m.Gadgets) gadgets.insert(g.Name);
  // The application menu's handlers of macOS have no object in the forms.
  const NameSet macHandlers = {QStringLiteral("EventMenu_MacAbout"), QStringLiteral("EventMenu_MacPreferences"),
                               QStringLiteral("EventMenu_MacQuit")};
  const struct {
    QStringView prefix;
    const NameSet* objects;
  } kinds[] = {{u"EVENTMENU_", &items}, {u"EVENTGADGET_", &gadgets}, {u"EVENTSIZE_", &windows}, {u"EVENTEXIT_", &windows}};
  const struct {
    const char* file;
    const QStringList* lines;
  } files[] = {{"EventMenu.pb", &m.EventMenuCode}, {"EventGadget.pb", &m.EventGadgetCode},
               {"EventWindow.pb", &m.EventWindowCode}};

  for (const auto& f : files) {
    NameSet noted;  // a procedure defined twice is named once
    for (const QString& line : *f.lines) {
      const QStringView name = DeclaredProcedure(line);
      if (name.isEmpty() || macHandlers.contains(name)) continue;
      for (const auto& k : kinds) {
        if (name.size() < k.prefix.size() || !SameUpper(name.left(k.prefix.size()), k.prefix)) continue;
        if (k.objects->contains(name.mid(k.prefix.size()))) continue;
        if (noted.insert(name.toString()))
          host.Log(QStringLiteral(" -> Note: %1() in %2 has no object any more.").arg(name, QLatin1String(f.file)));
        break;
      }
    }
  }
}

}  // namespace hw
