/*
 * A list view that accepts drops of local files, hands their paths out through filesDropped, and
 * paints a hint over its viewport while it is empty.
 */
#include "ui/filelist.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace hw {

FileListWidget::FileListWidget(QWidget* parent) : QListWidget(parent) {
  setAcceptDrops(true);
  // DropOnly: files can be dropped into the list, but its items cannot be dragged out.
  setDragDropMode(QAbstractItemView::DropOnly);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

namespace {

// Only local files can become common files.
bool HasLocalFiles(const QMimeData* data) {
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return true;
  return false;
}

}  // namespace

void FileListWidget::setPlaceholderText(const QString& text) {
  placeholder_ = text;
  viewport()->update();
}

void FileListWidget::paintEvent(QPaintEvent* e) {
  QListWidget::paintEvent(e);
  // The base class paints first. The hint is drawn only while the list has no items and a hint is
  // set, inset by one line height on every side.
  if (count() > 0 || placeholder_.isEmpty()) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  const int margin = fontMetrics().height();
  painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
                   placeholder_);
}

void FileListWidget::dragEnterEvent(QDragEnterEvent* e) {
  // A drag without any local file is left unaccepted, so it cannot be dropped. Both enter and move
  // run the check, as each move is judged again.
  if (HasLocalFiles(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  }
}

void FileListWidget::dragMoveEvent(QDragMoveEvent* e) {
  if (HasLocalFiles(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  }
}

void FileListWidget::dropEvent(QDropEvent* e) {
  QStringList paths;
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  // A drop holding only non-local URLs emits nothing; in a mixed drop the non-local URLs are left
  // out.
  if (paths.isEmpty()) return;
  e->setDropAction(Qt::CopyAction);
  e->accept();
  Q_EMIT filesDropped(paths);
}

}  // namespace hw
