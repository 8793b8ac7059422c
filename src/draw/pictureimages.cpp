/*
 * Reads a window's image files on first request and keeps each result, including a failed one, so
 * a file is read at most once per PictureImages. Label gives the text a placeholder shows in place
 * of an image, and PaintPlaceholder draws that placeholder.
 */
#include "draw/pictureimages.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace hw {

const QImage* PictureImages::Image(int index) {
  if (index < 0 || index >= window_.images.size()) return nullptr;
  // The cache grows to match the window's image list, so it also covers images added after earlier
  // calls.
  if (loaded_.size() < window_.images.size()) loaded_.resize(window_.images.size());
  std::optional<QImage>& slot = loaded_[index];
  if (!slot) {
    QImage image;
    if (const QString& path = window_.images[index].path; !path.isEmpty()) {
      QImageReader reader(path);
      reader.setAutoTransform(true);
      image = reader.read();
    }
    // A null image is stored as well, so an empty path or an unreadable file is not tried again.
    slot = image;
  }
  return slot->isNull() ? nullptr : &*slot;
}

QString PictureImages::Label(int index) const {
  if (index < 0 || index >= window_.images.size()) return QString();
  const LayoutImage& image = window_.images[index];
  // Backslashes become slashes so that QFileInfo finds the last part on any platform:
  // "C:\img\open.png" gives "open.png".
  if (!image.file.isEmpty()) return QFileInfo(QString(image.file).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  return image.constant;
}

void PaintPlaceholder(QPainter& painter, const QRect& rect, const QString& label, const QPalette& palette) {
  if (rect.isEmpty()) return;
  painter.save();
  painter.fillRect(rect, palette.color(QPalette::Base));
  painter.setPen(QPen(palette.color(QPalette::Mid), 0));
  // With a cosmetic pen, the outline of a QRect covers one extra pixel right and below, so
  // shrinking the box keeps the lines inside rect.
  const QRect box = rect.adjusted(0, 0, -1, -1);
  painter.drawRect(box);
  painter.drawLine(box.topLeft(), box.bottomRight());
  painter.drawLine(box.bottomLeft(), box.topRight());
  if (!label.isEmpty() && rect.width() > 24 && rect.height() > 12) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QString text = metrics.elidedText(label, Qt::ElideMiddle, rect.width() - 4);
    QRect back = metrics.boundingRect(text).adjusted(-2, 0, 2, 0);
    back.moveCenter(rect.center());
    painter.fillRect(back, palette.color(QPalette::Base));
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(rect, Qt::AlignCenter, text);
  }
  painter.restore();
}

}  // namespace hw
