#pragma once
// Finding text that a window shows cut: a list cell narrower than its text
// (in a list that cannot scroll to the rest), a label smaller than its text
// needs. Each finder returns one line per cut text, saying where.

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace uitest {

// The width a cell's text needs: the text, the margins the style puts
// around it, the indentation of the first column and an icon.
inline int CellNeed(const QTreeWidget* tree, const QTreeWidgetItem* item, int column) {
  const QFont font = item->data(column, Qt::FontRole).isValid() ? item->font(column) : tree->font();
  const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  int need = QFontMetrics(font).horizontalAdvance(item->text(column)) + 2 * margin;
  if (column == 0) {
    int depth = tree->rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++depth;
    need += depth * tree->indentation();
  }
  if (!item->icon(column).isNull()) need += tree->iconSize().width() + margin;
  return need;
}

// Every visible cell of tree whose column is narrower than its text, and a
// line when the columns are wider than the list but it cannot scroll to
// their ends.
inline QStringList CutCells(QTreeWidget* tree) {
  QStringList cut;
  QList<QTreeWidgetItem*> items;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) items << tree->topLevelItem(i);
  for (qsizetype i = 0; i < items.size(); ++i) {
    QTreeWidgetItem* item = items[i];
    if (item->isHidden()) continue;
    if (item->isExpanded())
      for (int c = 0; c < item->childCount(); ++c) items << item->child(c);
    for (int c = 0; c < tree->columnCount(); ++c) {
      if (item->text(c).isEmpty() || (c > 0 && item->isFirstColumnSpanned())) continue;
      const int width = item->isFirstColumnSpanned() ? tree->header()->length() : tree->columnWidth(c);
      const int need = CellNeed(tree, item, c);
      if (need > width)
        cut << QStringLiteral("%1: \"%2\" needs %3 of %4").arg(tree->headerItem()->text(c), item->text(c)).arg(need).arg(width);
    }
  }
  const int hidden = tree->header()->length() - tree->viewport()->width();
  if (hidden > 0 && tree->horizontalScrollBar()->maximum() < hidden)
    cut << QStringLiteral("%1 pixels of the columns out of reach").arg(hidden - tree->horizontalScrollBar()->maximum());
  return cut;
}

// Every visible label under root that is smaller than its text needs (a
// wrapping one: lower than its text at its width).
inline QStringList CutLabels(QWidget* root) {
  QStringList cut;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const bool short_ = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                          : label->sizeHint().width() > label->width() ||
                                                label->sizeHint().height() > label->height();
    if (short_) cut << label->text();
  }
  return cut;
}

}  // namespace uitest
