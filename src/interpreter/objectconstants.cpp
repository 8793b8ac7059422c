// Collects the object constants of the form code into the six object lists.
// Duplicate tests ignore letter case; each list keeps a set of the
// upper-cased names it holds so a test costs one lookup. Every object added
// also gets its fingerprint.

#include <QSet>

#include "core/host.h"
#include "core/model.h"
#include "interpreter/fingerprints.h"
#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {
namespace {

struct NameList {
  QStringList* list;
  QSet<QString> upper;
  // Appends the name unless an equal name (ignoring case) is present.
  bool AddUnique(const QString& name) {
    const QString key = UpperCase(name);
    if (upper.contains(key)) return false;
    upper.insert(key);
    list->append(name);
    return true;
  }
};

bool HasAny(const KeywordLine& line, std::initializer_list<QStringView> keywords) {
  for (QStringView k : keywords)
    if (line.Find(k)) return true;
  return false;
}

}  // namespace

bool CollectObjectConstants(Model& m, RunHost& host) {
  NameList windows{&m.Windows, {}}, menus{&m.Menus, {}}, items{&m.MenuItems, {}}, statusBars{&m.StatusBars, {}},
      toolBars{&m.ToolBars, {}};
  QSet<QString> gadgetNames;
  FingerprintCollector prints;

  for (const QString& line : m.FormCode) {
    if (!line.contains(u"(#")) continue;  // every rule's keyword holds "(#"
    const KeywordLine upper(line);  // keywords are searched in upper case
    const qsizetype a = FindText(line, QLatin1Char('(')) + 2;
    const qsizetype comma = FindText(line, QLatin1Char(','));
    auto nameUpTo = [&](qsizetype b) { return TrimSpaces(MidPart(line, a, b - a)); };
    // An object created with #PB_Any has no constant of its own.
    if (UpperCase(nameUpTo(comma)) == QLatin1String("PB_ANY")) continue;
    auto stop = [&](const char* what, const QString& name) {
      host.Log(QStringLiteral(" -> Error: Find duplicate %1(#%2). Stop!").arg(QLatin1String(what), name));
      return false;
    };

    if (upper.Find(u"OPENWINDOW(#")) {
      const QString name = nameUpTo(comma);
      if (!windows.AddUnique(name)) return stop("WindowID", name);
      prints.AddObject(KindWindow, name, line);
    } else if (HasAny(upper, {u"CREATEMENU(#", u"CREATEPOPUPMENU(#", u"CREATEIMAGEMENU(#", u"CREATEPOPUPIMAGEMENU(#"})) {
      const QString name = nameUpTo(comma ? comma : FindText(line, QLatin1Char(')')));
      if (!menus.AddUnique(name)) return stop("MenuID", name);
      prints.AddObject(KindMenu, name, line);
    } else if (upper.Find(u"MENUITEM(#")) {
      const QString name = nameUpTo(comma);
      if (items.AddUnique(name)) prints.AddObject(KindMenuItem, name, line);
      else host.Log(QStringLiteral(" -> Warning: Find duplicate MenuItemID(#%1) by MenuItem.").arg(name));
    } else if (upper.Find(u"CREATESTATUSBAR(#")) {
      const QString name = nameUpTo(comma);
      if (!statusBars.AddUnique(name)) return stop("StatusBarID", name);
      prints.AddObject(KindStatusBar, name, line);
    } else if (upper.Find(u"CREATETOOLBAR(#")) {
      const QString name = nameUpTo(comma);
      if (!toolBars.AddUnique(name)) return stop("ToolBarID", name);
      prints.AddObject(KindToolBar, name, line);
    } else if (HasAny(upper, {u"TOOLBARSTANDARDBUTTON(#", u"TOOLBARIMAGEBUTTON(#"})) {
      const QString name = nameUpTo(comma);
      if (items.AddUnique(name)) prints.AddObject(KindMenuItem, name, line);
      else host.Log(QStringLiteral(" -> Warning: Find duplicate MenuItemID(#%1) by ToolbarButton.").arg(name));
    } else if (const qsizetype p = upper.Find(u"(#")) {
      const QString word = UpperCase(TrimChar(TrimSpaces(LeftPart(line, p - 1)), QLatin1Char('\t')));
      if (word == QLatin1String("TOOLBARTOOLTIP")) prints.AddToolTip(line);
      if (!m.GadgetCommands.contains(word)) continue;
      const QString name = nameUpTo(comma);
      const QString key = UpperCase(name);
      if (gadgetNames.contains(key)) continue;
      gadgetNames.insert(key);
      m.Gadgets.append(Gadget{name, word});
      prints.AddObject(KindGadget, name, line);
    }
  }
  prints.Finish(m);
  return true;
}

}  // namespace hw
