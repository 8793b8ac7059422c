#pragma once
// Marks over a window's picture: objects picked out, new ones in green,
// renamed ones in blue with their old and new names, and objects that are
// gone drawn dashed in red where they were.

#include <QFont>
#include <QList>
#include <QPoint>

#include "draw/formpicture.h"

class QPainter;

namespace hw {

// The colour of a style of mark.
QColor MarkColor(PictureMark::Style style);

// Draws the marks; objects hold the picture's objects at scale 1, gadgets
// is the gadget area's top left corner (where a Gone mark's rect starts).
void PaintMarks(QPainter& painter, const QList<PictureMark>& marks, const QList<PictureObject>& objects,
                QPoint gadgets, const QFont& font);

}  // namespace hw
