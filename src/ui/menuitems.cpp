/*
 * Builds the main window's actions from one table, where row i describes MenuItem i and becomes
 * actions[i], so the table must stay in the enum's order. Each row gives the label, an icon number
 * for ToolIcon, a shortcut and an optional tooltip. Labels and tips are only marked with
 * QT_TRANSLATE_NOOP in the table and are translated when each action is made, in the
 * "hw::MainWindow" context. After the loop, Load gets a second shortcut, and three items get macOS
 * menu roles.
 */
#include "ui/menuitems.h"

#include <QAction>
#include <QCoreApplication>
#include <QStyle>
#include <QWidget>

#include "ui/icons.h"

namespace hw {

std::array<QAction*, ItemCount> CreateItemActions(QWidget* owner) {
  // One row of the table; a null tip leaves the action's tooltip unset.
  struct Item {
    const char* text;
    int icon;  // -1: the style's "back" arrow
    QKeyCombination shortcut;  // none: Qt::Key_unknown
    const char* tip;
  };
  // Marker for "no shortcut", compared against each row's shortcut before one is set.
  constexpr QKeyCombination kNone(Qt::Key_unknown);
  // Function-local static: built once and reused by every later call.
  static const Item kItems[ItemCount] = {
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project &New"), 0, Qt::CTRL | Qt::Key_N,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Project New")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project &Load"), 1, Qt::CTRL | Qt::Key_L,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Project Load")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project &Save"), 2, Qt::CTRL | Qt::Key_S,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Project Save")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project Save &As"), 3, kNone, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "User&Gadget"), 9, kNone, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "E&xit"), 8, kNone, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Common &Add"), 4, kNone,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Add common files")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Common &Delete"), 5, kNone,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Remove the selected common file")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Common &First File"), 6, kNone,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Make the selected common file the first")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Start Generate"), 7, QKeyCombination(Qt::Key_F5),
       QT_TRANSLATE_NOOP("hw::MainWindow", "Generate")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Info"), 10, kNone, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Licence"), 11, kNone, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Undo Last Run"), -1, kNone,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Undo Last Run")},
  };
  std::array<QAction*, ItemCount> actions{};
  for (int i = 0; i < ItemCount; ++i) {
    const Item& item = kItems[i];
    // A negative icon number takes the style's back arrow (used by Undo Last Run); any other
    // number goes to ToolIcon.
    const QIcon icon = item.icon < 0 ? owner->style()->standardIcon(QStyle::SP_ArrowBack) : ToolIcon(item.icon);
    // The owner becomes each action's QObject parent, so the actions are deleted with it.
    auto* a = new QAction(icon, QCoreApplication::translate("hw::MainWindow", item.text), owner);
    if (item.shortcut != kNone) a->setShortcut(QKeySequence(item.shortcut));
    if (item.tip) a->setToolTip(QCoreApplication::translate("hw::MainWindow", item.tip));
    actions[i] = a;
  }
  // Ctrl+O loads as in most programs; Ctrl+L stays.
  actions[ItemLoad]->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(QKeySequence::Open)});

  // On macOS these land in the application menu.
  actions[ItemInfo]->setMenuRole(QAction::AboutRole);
  actions[ItemUserGadget]->setMenuRole(QAction::PreferencesRole);
  actions[ItemExit]->setMenuRole(QAction::QuitRole);
  return actions;
}

}  // namespace hw
