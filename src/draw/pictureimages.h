#pragma once
// The image files a window's objects show, each read once per picture, and
// the placeholder drawn where a file cannot be read.

#include <QImage>
#include <QList>
#include <QPalette>
#include <QRect>
#include <optional>

#include "interpreter/formlayout.h"

class QPainter;

namespace hw {

class PictureImages {
 public:
  explicit PictureImages(const WindowLayout& window) : window_(window) {}
  // The image of WindowLayout::images[index]; null when there is none or
  // its file cannot be read.
  const QImage* Image(int index);
  // What the placeholder of that image says: its file's name, else its constant.
  QString Label(int index) const;

 private:
  const WindowLayout& window_;
  QList<std::optional<QImage>> loaded_;  // by index; empty until asked for
};

// A box with a cross and the label, in the palette's colours.
void PaintPlaceholder(QPainter& painter, const QRect& rect, const QString& label, const QPalette& palette);

}  // namespace hw
