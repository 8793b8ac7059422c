/*
 * Builds and fills the binding dialog's QTreeWidget lists. Each top-level item is a group for one
 * kind, kept in ascending kind order, and each child below it is a name or an old/new pair. Every
 * item, group or child, carries its kind under kNameKindRole; groups are told apart only by having
 * no parent. Adding a child unhides its group, and RefreshGroups hides the groups left empty after
 * removals and widens the columns.
 */
#include "ui/nametree.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "ui/kindnames.h"
#include "ui/wholecolumns.h"

namespace hw {
namespace {

// Null-safe: a null item counts as no group.
bool IsGroup(const QTreeWidgetItem* item) { return item && !item->parent(); }

// Appends to the kind's group, which is made when missing. Each column's tooltip is the whole
// description when one is given, and otherwise the column's own text. The group is unhidden
// because RefreshGroups may have hidden it while it was empty.
QTreeWidgetItem* AddItem(QTreeWidget* tree, int kind, const QStringList& texts, const QString& toolTip) {
  QTreeWidgetItem* group = KindGroup(tree, kind);
  auto* item = new QTreeWidgetItem(group, texts);
  item->setData(0, kNameKindRole, kind);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  for (int c = 0; c < texts.size(); ++c)
    item->setToolTip(c, toolTip.isEmpty() ? texts[c] : toolTip);
  group->setHidden(false);
  return item;
}

}  // namespace

QTreeWidget* MakeNameTree(QWidget* parent, const QStringList& columns) {
  auto* tree = new QTreeWidget(parent);
  tree->setColumnCount(int(columns.size()));
  tree->setHeaderLabels(columns);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(true);
  tree->setAllColumnsShowFocus(true);
  // Columns as wide as their contents; the list scrolls sideways instead of
  // cutting a name.
  ShowColumnsWhole(tree);
  return tree;
}

// The linear scan stops at the first group with a larger kind, so a new group is inserted before
// it. For example, with groups of kinds 1 and 3 and kind 2 wanted, at ends at 1 and the new group
// goes between them. This keeps the order only while the groups are already ascending.
QTreeWidgetItem* KindGroup(QTreeWidget* tree, int kind) {
  int at = 0;
  for (; at < tree->topLevelItemCount(); ++at) {
    QTreeWidgetItem* group = tree->topLevelItem(at);
    const int groupKind = group->data(0, kNameKindRole).toInt();
    if (groupKind == kind) return group;
    if (groupKind > kind) break;
  }
  auto* group = new QTreeWidgetItem(QStringList{KindName(kind)});
  group->setData(0, kNameKindRole, kind);
  // Not selectable (the dialog's arrow keys pass over it); enabled, since a
  // disabled item disables its children.
  group->setFlags(Qt::ItemIsEnabled);
  QFont font = group->font(0);
  font.setBold(true);
  group->setFont(0, font);
  group->setFirstColumnSpanned(true);
  tree->insertTopLevelItem(at, group);
  group->setFirstColumnSpanned(true);
  group->setExpanded(true);
  return group;
}

// The window and look lines are added only when non-empty, so a bare name gives one line.
QString DescribeName(int kind, const BindingName& name) {
  QString text = KindName(kind) + QLatin1Char(' ') + name.name;
  if (!name.window.isEmpty())
    text += QLatin1Char('\n') + QCoreApplication::translate("hw::BindingDialog", "Window: %1").arg(name.window);
  if (!name.look.isEmpty())
    text += QLatin1Char('\n') + QCoreApplication::translate("hw::BindingDialog", "Looks like: %1").arg(name.look);
  return text;
}

QTreeWidgetItem* AddName(QTreeWidget* tree, int kind, const BindingName& name) {
  return AddItem(tree, kind, {name.name, name.window, name.look}, DescribeName(kind, name));
}

// The window column falls back to the old name's window when the new name has none.
QTreeWidgetItem* AddPairItem(QTreeWidget* tree, int kind, const BindingName& oldName, const BindingName& newName) {
  const QString window = newName.window.isEmpty() ? oldName.window : newName.window;
  return AddItem(tree, kind, {oldName.name, newName.name, window},
                 DescribeName(kind, oldName) + QStringLiteral("\n\u2192 ") + DescribeName(kind, newName));
}

// The tree allows a single selection, so the first selected item is the only one.
QTreeWidgetItem* SelectedName(const QTreeWidget* tree) {
  const QList<QTreeWidgetItem*> items = tree->selectedItems();
  return items.isEmpty() || IsGroup(items.first()) ? nullptr : items.first();
}

// Reads only the level directly below the groups, in group order and then in child order.
QList<QTreeWidgetItem*> NameItems(const QTreeWidget* tree) {
  QList<QTreeWidgetItem*> out;
  for (int g = 0; g < tree->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i) out.append(group->child(i));
  }
  return out;
}

// Every group is expanded again, because group items are made non-expandable by the user yet may
// have been collapsed by being hidden.
void RefreshGroups(QTreeWidget* tree) {
  for (int g = 0; g < tree->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree->topLevelItem(g);
    group->setHidden(group->childCount() == 0);
    group->setExpanded(true);
  }
  for (int c = 0; c < tree->columnCount(); ++c) tree->resizeColumnToContents(c);
}

}  // namespace hw
