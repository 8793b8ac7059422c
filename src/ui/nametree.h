#pragma once
// The lists of the binding dialog: names (or pairs of names) grouped under
// one item per object kind, in kind order. A group item is not selectable;
// a group without names is hidden.

#include <QString>
#include <QStringList>

#include "core/host.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace hw {

// Item data of every item: its kind (see BindingDialog::KindRole).
inline constexpr int kNameKindRole = Qt::UserRole + 2;

QTreeWidget* MakeNameTree(QWidget* parent, const QStringList& columns);

// The kind's group, made (in kind order) when missing.
QTreeWidgetItem* KindGroup(QTreeWidget* tree, int kind);

// A name at the end of its kind's group: its name, window and look in the
// three columns, each column's full text in its tooltip.
QTreeWidgetItem* AddName(QTreeWidget* tree, int kind, const BindingName& name);
// A pair at the end of its kind's group: old name, new name and window.
QTreeWidgetItem* AddPairItem(QTreeWidget* tree, int kind, const BindingName& oldName, const BindingName& newName);

// The selected name or pair; null when nothing (or a group) is selected.
QTreeWidgetItem* SelectedName(const QTreeWidget* tree);
// The names or pairs below the groups, in list order.
QList<QTreeWidgetItem*> NameItems(const QTreeWidget* tree);

// Hides the groups without names, shows the others, and widens the columns
// to their contents, so that no name is cut.
void RefreshGroups(QTreeWidget* tree);

// "Gadget Window_0_Button_OK in Window_0: ButtonGadget(...)"-like text of a
// name for tooltips.
QString DescribeName(int kind, const BindingName& name);

}  // namespace hw
