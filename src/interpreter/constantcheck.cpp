// Compares the constants of this run with those of the previous completed
// run, one object kind at a time, and asks the user to bind old names that
// disappeared to new ones. Comparisons are exact (letter case counts).

#include <QSet>

#include "core/host.h"
#include "core/model.h"
#include "interpreter/passes.h"
#include "interpreter/windowowners.h"
#include "core/textops.h"

namespace hw {
namespace {

// Entries of a that b does not hold, in the order of a.
QStringList Missing(const QStringList& a, const QStringList& b) {
  const QSet<QString> inB(b.begin(), b.end());
  QStringList out;
  for (const QString& s : a)
    if (!inB.contains(s)) out.append(s);
  return out;
}

QStringList CurrentList(const Model& m, int kind) {
  switch (kind) {
    case KindWindow: return m.Windows;
    case KindMenu: return m.Menus;
    case KindMenuItem: return m.MenuItems;
    case KindStatusBar: return m.StatusBars;
    case KindToolBar: return m.ToolBars;
    default: return m.gadgetNames();
  }
}

}  // namespace

QString KindWord(int kind) {
  static const char* const kWords[] = {"Window", "MenuBar", "MenuItem", "StatusBar", "ToolBar", "Gadget"};
  return kind >= 1 && kind <= 6 ? QString::fromLatin1(kWords[kind - 1]) : QString();
}

bool CheckConstants(Model& m, RunHost& host, int kind) {
  if (kind == KindWindow) {
    m.Renames.clear();
    m.ReplaceOldEntries = Missing(m.ProjectWindows, m.Windows);
    m.ReplaceNewEntries = Missing(m.Windows, m.ProjectWindows);
  } else {
    // A renamed window renames the constants of its own objects.
    m.PreviousConstants = NamesAfterWindowRenames(m, kind);
    m.CurrentConstants = CurrentList(m, kind);
    m.ReplaceOldEntries = Missing(m.PreviousConstants, m.CurrentConstants);
    m.ReplaceNewEntries = Missing(m.CurrentConstants, m.PreviousConstants);
  }
  m.SuggestedRenames.clear();
  if (m.ReplaceOldEntries.isEmpty()) return true;

  m.SuggestedRenames = SuggestRenames(m, kind);
  QStringList todo;
  const int result = host.OpenBindingDialog(kind, m.ReplaceOldEntries, m.ReplaceNewEntries, m.SuggestedRenames, &todo);
  if (result == 2) {
    host.CloseBindingDialog();
    return false;
  }
  for (const QString& entry : todo) {
    const QStringList parts = entry.split(QLatin1Char('>'));
    m.Renames.append(Rename{TrimSpaces(parts.value(0)), TrimSpaces(parts.value(1)), kind});
  }
  host.CloseBindingDialog();
  return true;
}

}  // namespace hw
