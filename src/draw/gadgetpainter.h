#pragma once
// One gadget drawn in the native style of its kind with the application's
// QStyle: its frame, text, items, columns, tabs, image or bars, in the
// colours and the font the form sets. The gadgets a container holds are
// drawn by the caller, each in its own place.

#include <QFont>
#include <QPalette>
#include <QRect>

#include "interpreter/formlayout.h"

class QPainter;
class QStyle;

namespace hw {

class PictureImages;

// What every gadget of a window is drawn with.
struct GadgetScene {
  const QStyle& style;
  const QPalette& palette;  // the window's
  const QFont& font;        // the window's default
  PictureImages& images;
};

// Draws the gadget into rect (painter coordinates at scale 1). shownTab:
// the tab a panel shows in front.
void PaintGadget(QPainter& painter, const GadgetScene& scene, const LayoutGadget& gadget, const QRect& rect,
                 int shownTab);

// A box with the kind and the name of a gadget the picture cannot show
// as it runs (a canvas, a web page, an editor component, a user's own gadget).
void PaintLabelledBox(QPainter& painter, const QRect& rect, const QString& kind, const QString& name,
                      const QPalette& palette);

}  // namespace hw
