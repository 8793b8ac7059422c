#pragma once
// What one gadget is drawn with: the painter, the style, the gadget's
// palette and font, and its rectangle; the painters of every kind share it.

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>
#include <QStyle>
#include <QStyleOption>

#include "interpreter/formlayout.h"

class QPainter;

namespace hw {

struct GadgetLook {
  QPainter& painter;
  const QStyle& style;
  const LayoutGadget& gadget;
  QRect rect;
  QPalette palette;
  QFont font;
  QFontMetrics metrics;

  // An option for the whole gadget: enabled, in an active window, left to right.
  void Init(QStyleOption& option) const {
    option.rect = rect;
    option.palette = palette;
    option.fontMetrics = metrics;
    option.direction = Qt::LeftToRight;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
  }
};

// The item views: rows of text in a sunken frame.
void PaintListView(const GadgetLook& look);
void PaintListIcon(const GadgetLook& look);
void PaintTree(const GadgetLook& look);
void PaintEditor(const GadgetLook& look);
void PaintCalendar(const GadgetLook& look);

}  // namespace hw
