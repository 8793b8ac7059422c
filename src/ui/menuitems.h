#pragma once
// The main window's menu items: their numbers, labels, icons, shortcuts and
// tooltips. A toolbar button shows the same action as its menu item. The
// labels hold no shortcut text: the menus show each action's shortcut in
// the platform's own form ("Ctrl+L").

#include <array>

class QAction;
class QWidget;

namespace hw {

// Menu item numbers.
enum MenuItem {
  ItemNew = 0, ItemLoad, ItemSave, ItemSaveAs, ItemUserGadget, ItemExit,
  ItemAddCommon, ItemDeleteCommon, ItemFirstCommon, ItemStartGenerate, ItemInfo, ItemLicence, ItemUndoLastRun,
  ItemCount
};

// One action per item, owned by owner, not yet connected.
std::array<QAction*, ItemCount> CreateItemActions(QWidget* owner);

}  // namespace hw
