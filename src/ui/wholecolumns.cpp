/*
 * Gives a tree widget a delegate that widens each cell's size hint by one average character of the
 * cell's font. Every header section sizes to its contents, with no stretched last section, so wide
 * columns scroll sideways pixel by pixel.
 */
#include "ui/wholecolumns.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace hw {
namespace {

// Asks for one average character more than the text needs.
class RoomyDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QVariant font = index.data(Qt::FontRole);
    // An item's own font role, when set, decides the extra width; otherwise the view's font does.
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : option.font);
    size.rwidth() += metrics.averageCharWidth();
    return size;
  }
};

}  // namespace

void ShowColumnsWhole(QTreeWidget* tree) {
  tree->setItemDelegate(new RoomyDelegate(tree));
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

}  // namespace hw
