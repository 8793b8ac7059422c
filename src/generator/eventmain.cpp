// Fills the event dispatcher template: the three counts and the four handler
// tables. The tables are built from the object lists in their stored order,
// so a constant's enumeration value is the index of its handler.

#include "core/model.h"
#include "core/textops.h"
#include "generator/generators.h"

namespace hw {
namespace {

// Replaces the whole first line that contains templateText with prefix plus the number, so a count
// of 3 gives "#CallEventMenuCount = 3"; later matching lines stay as they are, and with no match
// nothing changes.
void SetCount(QStringList& lines, const QString& templateText, const QString& prefix, qsizetype count) {
  for (QString& line : lines) {
    if (line.contains(templateText)) {
      line = prefix + QString::number(count);
      return;
    }
  }
}

}  // namespace

bool IsPassiveGadget(const QString& type) {
  return type == QLatin1String("TEXTGADGET") || type == QLatin1String("FRAME3DGADGET") ||
         type == QLatin1String("FRAMEGADGET");
}

void FillEventDispatch(Model& m) {
  QStringList& code = m.EventMainCode;
  SetCount(code, QStringLiteral("#CallEventMenuCount = 0"), QStringLiteral("#CallEventMenuCount = "),
           m.MenuItems.size());
  SetCount(code, QStringLiteral("#CallEventGadgetCount = 0"), QStringLiteral("#CallEventGadgetCount = "),
           m.Gadgets.size());
  SetCount(code, QStringLiteral("#CallEventWindowCount = 0"), QStringLiteral("#CallEventWindowCount = "),
           m.Windows.size());

  // Looks for the first line that mentions "DataSection"; without one the counts are still set but
  // no tables are added.
  qsizetype at = -1;
  for (qsizetype i = 0; i < code.size(); ++i)
    if (code[i].contains(QLatin1String("DataSection"))) {
      at = i;
      break;
    }
  if (at < 0) return;

  QStringList table;
  // Room for the four labels, one entry per menu item and gadget, and two per window.
  table.reserve(m.MenuItems.size() + m.Gadgets.size() + 2 * m.Windows.size() + 4);
  table.append(QStringLiteral("  CallEventMenu:"));
  for (const QString& n : m.MenuItems) table.append(Concat({u"    Data.i @EventMenu_", n, u"()"}));
  table.append(QStringLiteral("  CallEventGadget:"));
  // A passive gadget still gets an entry, pointing to MyEventDispatch, so each later gadget's
  // index still equals its enumeration value.
  for (const Gadget& g : m.Gadgets)
    table.append(IsPassiveGadget(g.Type) ? QStringLiteral("    Data.i @MyEventDispatch()")
                                         : Concat({u"    Data.i @EventGadget_", g.Name, u"()"}));
  table.append(QStringLiteral("  CallEventSize:"));
  // The size and exit tables both follow the window list, so one window index selects both of its
  // handlers.
  for (const QString& n : m.Windows) table.append(Concat({u"    Data.i @EventSize_", n, u"()"}));
  table.append(QStringLiteral("  CallEventExit:"));
  for (const QString& n : m.Windows) table.append(Concat({u"    Data.i @EventExit_", n, u"()"}));

  QStringList result;
  result.reserve(code.size() + table.size());
  result.append(code.mid(0, at + 1));
  result.append(table);
  result.append(code.mid(at + 1));
  code = std::move(result);
}

}  // namespace hw
