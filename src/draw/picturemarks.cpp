/*
 * Draws the marks over a window picture. Each mark gets a two-pixel outline in its style's colour
 * and, if it has text, a small label. A Gone mark uses its own stored rect, shifted by the gadget
 * area's corner. Any other mark takes the rect of the topmost object of that name among the
 * objects already drawn, and is skipped when there is none.
 */
#include "draw/picturemarks.h"

#include <QPainter>

namespace hw {

namespace {

// The last object drawn of that name: the one on top.
const PictureObject* Named(const QList<PictureObject>& objects, const QString& name) {
  // The search runs from the end because later objects are drawn over earlier ones; PanelTab
  // objects are passed over.
  for (qsizetype i = objects.size() - 1; i >= 0; --i)
    if (objects[i].name.compare(name, Qt::CaseInsensitive) == 0 && objects[i].kind != QLatin1String("PanelTab"))
      return &objects[i];
  return nullptr;
}

// A label on the mark's colour above the rectangle's top left corner (inside
// it when there is no room above).
void PaintLabel(QPainter& painter, const QRect& rect, const QString& text, const QColor& color) {
  const QFontMetrics metrics = painter.fontMetrics();
  QRect box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
  box.moveBottomLeft(QPoint(rect.left(), rect.top() - 2));
  // A mark at y 5 leaves no room above it, so the label moves just inside its top edge.
  if (box.top() < 0) box.moveTopLeft(QPoint(rect.left(), rect.top() + 2));
  painter.fillRect(box, color);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QColor MarkColor(PictureMark::Style style) {
  switch (style) {
    case PictureMark::Outline: return QColor(255, 140, 0);
    case PictureMark::New: return QColor(0, 160, 60);
    case PictureMark::Renamed: return QColor(20, 90, 230);
    case PictureMark::Gone: return QColor(220, 30, 30);
  }
  return QColor();
}

void PaintMarks(QPainter& painter, const QList<PictureMark>& marks, const QList<PictureObject>& objects,
                QPoint gadgets, const QFont& font) {
  painter.save();
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  QFont small = font;
  // The label font is 90% of the given size with a 6 point floor: 9 pt gives 8.1 pt, and 6 pt
  // gives 6 pt.
  small.setPointSizeF(qMax(6.0, font.pointSizeF() * 0.9));
  painter.setFont(small);
  for (const PictureMark& mark : marks) {
    const QColor color = MarkColor(mark.style);
    QRect rect;
    if (mark.style == PictureMark::Gone) {
      rect = QRect(mark.rect.x, mark.rect.y, mark.rect.width, mark.rect.height).translated(gadgets);
    } else if (const PictureObject* object = Named(objects, mark.object)) {
      rect = object->rect;
    }
    // A mark whose object is not found, or whose rect is empty, draws nothing.
    if (rect.isEmpty()) continue;
    painter.setPen(QPen(color, 2, mark.style == PictureMark::Gone ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    // The rect grows one pixel on each side, so the two-pixel stroke surrounds the object rather
    // than covering its edge.
    painter.drawRect(QRectF(rect).adjusted(-1, -1, 1, 1));
    QString label = mark.label;
    // A Gone mark with no label shows its object's name instead.
    if (label.isEmpty() && mark.style == PictureMark::Gone) label = mark.object;
    if (!label.isEmpty()) PaintLabel(painter, rect, label, color);
  }
  painter.restore();
}

}  // namespace hw
