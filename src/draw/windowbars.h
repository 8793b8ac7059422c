#pragma once
// What a window shows around its gadgets: the frame with the title bar,
// and inside its inner area the menu bar on top, the toolbar below it and
// the status bar at the bottom. The gadgets fill the rest, the gadget area,
// whose top left corner is where the form code's gadget positions start.

#include <QFont>
#include <QList>
#include <QPalette>
#include <QRect>

#include "draw/formpicture.h"
#include "interpreter/formlayout.h"

class QPainter;
class QStyle;

namespace hw {

class PictureImages;

// The parts of a window's picture at scale 1.
struct WindowFrame {
  QRect outer;       // the whole picture
  QRect title;       // the title bar; empty for a window without one
  QRect inner;       // the inner area: the form's width x height
  QRect menu, toolBar, status;  // inside inner; empty when the window has none
  QRect gadgets;     // inner less the bars
};

WindowFrame FrameOf(const WindowLayout& window, const QStyle& style, const QFont& font);

// What the bars are drawn with.
struct BarScene {
  QPainter& painter;
  const QStyle& style;
  const QPalette& palette;
  const QFont& font;
  const WindowLayout& window;
  const WindowFrame& frame;
  QList<PictureObject>& objects;  // receives what is drawn, rects at scale 1
};

// The frame, the title bar and the inner area's background.
void PaintWindowFrame(const BarScene& scene);
void PaintMenuBar(const BarScene& scene);
void PaintToolBar(const BarScene& scene, PictureImages& images);
// The status bar's fields: text, an image before it, or a progress bar.
void PaintStatusBar(const BarScene& scene, PictureImages& images);

}  // namespace hw
