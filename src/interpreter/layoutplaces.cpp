// Where gadgets sit in their containers: a splitter's panes and the
// offsets of the containers above a gadget.

#include "interpreter/formlayout.h"

namespace hw {

LayoutRect PaneRect(const LayoutGadget& splitter, bool second, int bar) {
  const bool vertical = splitter.flags.contains(QStringLiteral("#PB_Splitter_Vertical"), Qt::CaseInsensitive);
  const int total = vertical ? splitter.rect.width : splitter.rect.height;
  const int firstSize = qBound(0, splitter.state >= 0 ? splitter.state : (total - bar) / 2, qMax(0, total - bar));
  const int secondStart = firstSize + bar;
  const int secondSize = qMax(0, total - secondStart);
  if (vertical)
    return second ? LayoutRect{secondStart, 0, secondSize, splitter.rect.height} : LayoutRect{0, 0, firstSize, splitter.rect.height};
  return second ? LayoutRect{0, secondStart, splitter.rect.width, secondSize} : LayoutRect{0, 0, splitter.rect.width, firstSize};
}

LayoutRect AbsoluteRect(const WindowLayout& window, int gadget, const LayoutInsets& insets) {
  if (gadget < 0 || gadget >= window.gadgets.size()) return {};
  const LayoutGadget& g = window.gadgets[gadget];
  LayoutRect r = g.rect;
  // Guards against a container chain that loops (a form that names a
  // splitter's own container as its pane).
  int child = gadget;
  int parent = g.parent;
  for (int steps = 0; parent >= 0 && parent < window.gadgets.size() && steps < window.gadgets.size(); ++steps) {
    const LayoutGadget& p = window.gadgets[parent];
    if (p.kind == u"SplitterGadget") {
      const LayoutRect pane = PaneRect(p, p.splitSecond == child, insets.splitterBar);
      if (child == gadget) {
        r = pane;
      } else {
        r.x += pane.x;
        r.y += pane.y;
      }
    } else if (p.kind == u"PanelGadget") {
      r.x += insets.panelLeft;
      r.y += insets.panelTop;
    }
    r.x += p.rect.x;
    r.y += p.rect.y;
    child = parent;
    parent = p.parent;
  }
  return r;
}

}  // namespace hw
