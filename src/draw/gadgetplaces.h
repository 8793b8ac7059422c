#pragma once
// Where the gadgets of a window are drawn: each gadget's rectangle in the
// window's gadget area (its position plus its containers' inner areas: a
// container's border, a panel's tabs and frame, a scroll area's frame), the
// part of it its containers let be seen, which panel tab shows, and the
// order they are drawn in. A splitter's two gadgets fill its panes, whatever
// their own geometry says.

#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <utility>

#include "interpreter/formlayout.h"

class QStyle;

namespace hw {

struct GadgetPlace {
  QRect rect;          // in the gadget area at scale 1
  QRect clip;          // what of rect can be seen
  bool shown = false;  // false: on a panel tab that does not show, or never reached
};

class GadgetPlaces {
 public:
  // area: the size of the window's gadget area. marked: names whose panel
  // tab shows unless panelTabs chooses another.
  GadgetPlaces(const WindowLayout& window, const QStyle& style, const QFont& font, QSize area,
               const QHash<QString, int>& panelTabs, const QStringList& marked);

  const GadgetPlace& at(int gadget) const { return places_[gadget]; }
  // The gadgets shown, each after its container (a splitter's gadgets after it).
  const QList<int>& order() const { return order_; }
  // The tab a panel shows (-1 for a gadget that is no panel or has no tabs).
  int shownTab(int gadget) const { return tabs_[gadget]; }

 private:
  void PlaceChildren(int parent, QRect area, QRect clip);
  void Place(int gadget, QRect rect, QRect clip);

  const WindowLayout& window_;
  const QStyle& style_;
  const QFont& font_;
  QList<QList<int>> children_;  // by container, the window's last
  QList<GadgetPlace> places_;
  QList<int> tabs_;
  QList<bool> pane_;  // a splitter's gadget: placed by the splitter, not its container
  QList<int> order_;
};

// A panel's tabs from its left edge; empty without tabs.
QList<QRect> PanelTabRects(const LayoutGadget& panel, const QRect& rect, const QStyle& style, const QFont& font);

// The area of a container its gadgets are placed in (rect itself for a
// gadget that holds none).
QRect ChildArea(const LayoutGadget& gadget, const QRect& rect, const QStyle& style, const QFont& font);

// A splitter's two panes and the bar between them.
struct SplitterPanes {
  QRect first, second, bar;
};
SplitterPanes SplitterPanesOf(const LayoutGadget& splitter, const QRect& rect, const QStyle& style);

// A scroll area's visible inner area and its scroll bars (empty when its
// inner size fits).
struct ScrollAreaParts {
  QRect viewport, horizontal, vertical;
};
ScrollAreaParts ScrollAreaPartsOf(const LayoutGadget& area, const QRect& rect, const QStyle& style);

// The width of a container's or scroll area's border by its flags.
int BorderWidth(const LayoutGadget& gadget);

}  // namespace hw
