#include "ui/menuitems.h"

#include <QAction>
#include <QCoreApplication>
#include <QStyle>
#include <QWidget>

#include "ui/icons.h"

namespace hw {

std::array<QAction*, ItemCount> CreateItemActions(QWidget* owner) {
  struct Item {
    const char* text;
    int icon;  // -1: the style's "back" arrow
    const char* shortcut;
    const char* tip;
  };
  static const Item kItems[ItemCount] = {
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project &New\tCtrl-N"), 0, "Ctrl+N",
       QT_TRANSLATE_NOOP("hw::MainWindow", "Project New")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project &Load\tCtrl-L"), 1, "Ctrl+L",
       QT_TRANSLATE_NOOP("hw::MainWindow", "Project Load")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project &Save\tCtrl-S"), 2, "Ctrl+S",
       QT_TRANSLATE_NOOP("hw::MainWindow", "Project Save")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Project Save &As"), 3, nullptr, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "User&Gadget"), 9, nullptr, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "E&xit"), 8, nullptr, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Common &Add"), 4, nullptr,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Add common files")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Common &Delete"), 5, nullptr,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Remove the selected common file")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "Common &First File"), 6, nullptr,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Make the selected common file the first")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Start Generate\tF5"), 7, "F5",
       QT_TRANSLATE_NOOP("hw::MainWindow", "Generate")},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Info"), 10, nullptr, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Licence"), 11, nullptr, nullptr},
      {QT_TRANSLATE_NOOP("hw::MainWindow", "&Undo Last Run"), -1, nullptr,
       QT_TRANSLATE_NOOP("hw::MainWindow", "Undo Last Run")},
  };
  std::array<QAction*, ItemCount> actions{};
  for (int i = 0; i < ItemCount; ++i) {
    const Item& item = kItems[i];
    const QIcon icon = item.icon < 0 ? owner->style()->standardIcon(QStyle::SP_ArrowBack) : ToolIcon(item.icon);
    auto* a = new QAction(icon, QCoreApplication::translate("hw::MainWindow", item.text), owner);
    if (item.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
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
