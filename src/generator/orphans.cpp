// Handler procedures whose object has left the forms. They are the
// developer's code and stay where they are; the run log only points at them.

#include "core/declaredprocedures.h"
#include "core/host.h"
#include "core/model.h"
#include "core/nameset.h"
#include "core/textops.h"
#include "generator/generators.h"

namespace hw {
namespace {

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
    const QByteArray* kept;
  } files[] = {{"EventMenu.pb", &m.EventMenuCode, &m.EventMenuBytes},
               {"EventGadget.pb", &m.EventGadgetCode, &m.EventGadgetBytes},
               {"EventWindow.pb", &m.EventWindowCode, &m.EventWindowBytes}};

  for (const auto& f : files) {
    NameSet noted;  // a procedure defined twice is named once
    auto check = [&](QStringView name) {
      if (name.isEmpty() || macHandlers.contains(name)) return;
      for (const auto& k : kinds) {
        if (name.size() < k.prefix.size() || !SameUpper(name.left(k.prefix.size()), k.prefix)) continue;
        if (k.objects->contains(name.mid(k.prefix.size()))) break;  // no other prefix can match
        if (noted.insert(name.toString()))
          host.Log(QStringLiteral(" -> Note: %1() in %2 has no object any more.").arg(name, QLatin1String(f.file)));
        break;
      }
    };
    ForEachDeclaredProcedure(*f.lines, *f.kept, check);
  }
}

}  // namespace hw
