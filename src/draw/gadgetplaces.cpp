/*
 * Works out, for each gadget of a window, the rectangle it is drawn in, the part left visible,
 * which panel tab shows and the drawing order. The constructor groups gadget indexes by container,
 * with an extra last slot for the window itself. It then marks splitter panes, settles each
 * panel's tab and descends from the window slot through PlaceChildren and Place. Place records a
 * gadget once, then recurses into a splitter's panes and a container's inner area, which ChildArea
 * derives from BorderWidth, the tab height PanelTabRects measures, or ScrollAreaPartsOf.
 */
#include "draw/gadgetplaces.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include "draw/gadgetkinds.h"
#include "draw/layoutlook.h"

namespace hw {

namespace {

QRect ToRect(const LayoutRect& r) { return QRect(r.x, r.y, r.width, r.height); }

// The gap between a panel's frame and its gadgets.
constexpr int kPanelFrame = 2;

// The tabs are measured at the origin and only the first one's height is used, as the height of
// the whole bar.
int TabBarHeight(const LayoutGadget& panel, const QStyle& style, const QFont& font) {
  const QList<QRect> tabs = PanelTabRects(panel, QRect(0, 0, 0, 0), style, font);
  if (!tabs.isEmpty()) return tabs.first().height();
  // A panel without tabs keeps the height of an empty one.
  LayoutGadget one = panel;
  one.items = {QStringLiteral(" ")};
  return PanelTabRects(one, QRect(0, 0, 0, 0), style, font).first().height();
}

}  // namespace

// Lays the tabs left to right from rect's top-left, each starting where the previous ends; rect's
// size is not used. A tab's content is its text width plus the style's horizontal tab space, by
// the line height plus the vertical space, which the style then grows to a full tab.
QList<QRect> PanelTabRects(const LayoutGadget& panel, const QRect& rect, const QStyle& style, const QFont& font) {
  QList<QRect> rects;
  const QFontMetrics metrics(FontOf(panel.font, font));
  QStyleOptionTab option;
  option.shape = QTabBar::RoundedNorth;
  option.fontMetrics = metrics;
  const int hspace = style.pixelMetric(QStyle::PM_TabBarTabHSpace, &option);
  const int vspace = style.pixelMetric(QStyle::PM_TabBarTabVSpace, &option);
  int x = rect.x();
  for (const QString& text : panel.items) {
    option.text = text;
    const QSize content(metrics.size(Qt::TextShowMnemonic, text).width() + hspace, metrics.height() + vspace);
    const QSize size = style.sizeFromContents(QStyle::CT_TabBarTab, &option, content);
    rects.append(QRect(x, rect.y(), size.width(), size.height()));
    x += size.width();
  }
  return rects;
}

int BorderWidth(const LayoutGadget& gadget) {
  const GadgetKind kind = KindOfCommand(gadget.kind);
  if (kind == GadgetKind::Container) {
    // Raised and double are tested first, so a gadget carrying both a two- and a one-pixel flag
    // gets 2.
    if (HasFlag(gadget.flags, u"#PB_Container_Raised") || HasFlag(gadget.flags, u"#PB_Container_Double")) return 2;
    if (HasFlag(gadget.flags, u"#PB_Container_Single") || HasFlag(gadget.flags, u"#PB_Container_Flat")) return 1;
    return 0;  // borderless, as PureBasic makes it without a flag
  }
  if (kind == GadgetKind::ScrollArea) {
    if (HasFlag(gadget.flags, u"#PB_ScrollArea_BorderLess")) return 0;
    if (HasFlag(gadget.flags, u"#PB_ScrollArea_Single") || HasFlag(gadget.flags, u"#PB_ScrollArea_Flat")) return 1;
    return 2;
  }
  return 0;
}

ScrollAreaParts ScrollAreaPartsOf(const LayoutGadget& area, const QRect& rect, const QStyle& style) {
  const int border = BorderWidth(area);
  ScrollAreaParts parts;
  parts.viewport = rect.adjusted(border, border, -border, -border);
  // Values 0 and 1 are the inner width and height; a missing value counts as 0 and never needs a
  // bar.
  const int innerWidth = area.values.value(0), innerHeight = area.values.value(1);
  const int bar = style.pixelMetric(QStyle::PM_ScrollBarExtent);
  // A bar that takes room may make the other needed too.
  bool horizontal = innerWidth > parts.viewport.width();
  bool vertical = innerHeight > parts.viewport.height();
  // Example: viewport 200x100, inner 210x90, bar 16: the horizontal bar is needed and leaves 84
  // rows, so the vertical one is too; the next check then finds horizontal already set.
  if (horizontal && !vertical) vertical = innerHeight > parts.viewport.height() - bar;
  if (vertical && !horizontal) horizontal = innerWidth > parts.viewport.width() - bar;
  const QRect outer = parts.viewport;
  // Bars cut the viewport from its right and bottom, so in the example it ends at 184x84, the bars
  // span only that, and the corner where they meet belongs to neither.
  if (vertical) parts.viewport.setRight(outer.right() - bar);
  if (horizontal) parts.viewport.setBottom(outer.bottom() - bar);
  if (vertical) parts.vertical = QRect(parts.viewport.right() + 1, outer.top(), bar, parts.viewport.height());
  if (horizontal) parts.horizontal = QRect(outer.left(), parts.viewport.bottom() + 1, parts.viewport.width(), bar);
  return parts;
}

QRect ChildArea(const LayoutGadget& gadget, const QRect& rect, const QStyle& style, const QFont& font) {
  switch (KindOfCommand(gadget.kind)) {
    case GadgetKind::Container: {
      const int border = BorderWidth(gadget);
      return rect.adjusted(border, border, -border, -border);
    }
    case GadgetKind::Panel:
      return rect.adjusted(kPanelFrame, TabBarHeight(gadget, style, font) + kPanelFrame, -kPanelFrame, -kPanelFrame);
    case GadgetKind::ScrollArea: return ScrollAreaPartsOf(gadget, rect, style).viewport;
    default: return rect;
  }
}

SplitterPanes SplitterPanesOf(const LayoutGadget& splitter, const QRect& rect, const QStyle& style) {
  const int bar = qMax(1, style.pixelMetric(QStyle::PM_SplitterWidth));
  SplitterPanes panes;
  // #PB_Splitter_Vertical: side by side; otherwise one above the other.
  // SetGadgetState gives the first pane's size; halves without it.
  auto firstSize = [&](int total) {
    // Clamped to the room beside the bar. Example: width 300, bar 6: without a state both panes
    // get 147; a state of 400 gives 294 and an empty second pane; a total smaller than the bar
    // gives 0.
    return qBound(0, splitter.state >= 0 ? splitter.state : (total - bar) / 2, qMax(0, total - bar));
  };
  if (HasFlag(splitter.flags, u"#PB_Splitter_Vertical")) {
    const int first = firstSize(rect.width());
    panes.first = QRect(rect.x(), rect.y(), first, rect.height());
    panes.bar = QRect(rect.x() + first, rect.y(), bar, rect.height());
    panes.second = QRect(panes.bar.right() + 1, rect.y(), qMax(0, rect.width() - first - bar), rect.height());
  } else {
    const int first = firstSize(rect.height());
    panes.first = QRect(rect.x(), rect.y(), rect.width(), first);
    panes.bar = QRect(rect.x(), rect.y() + first, rect.width(), bar);
    panes.second = QRect(rect.x(), panes.bar.bottom() + 1, rect.width(), qMax(0, rect.height() - first - bar));
  }
  return panes;
}

GadgetPlaces::GadgetPlaces(const WindowLayout& window, const QStyle& style, const QFont& font, QSize area,
                           const QHash<QString, int>& panelTabs, const QStringList& marked)
    : window_(window), style_(style), font_(font) {
  const qsizetype n = window.gadgets.size();
  places_.resize(n);
  tabs_.fill(-1, n);
  pane_.fill(false, n);
  children_.resize(n + 1);
  for (qsizetype i = 0; i < n; ++i) {
    const LayoutGadget& g = window.gadgets[i];
    // A parent index out of range files the gadget under the window's slot, at the top level.
    const int parent = g.parent >= 0 && g.parent < n ? g.parent : int(n);
    children_[parent].append(int(i));
    for (const int pane : {g.splitFirst, g.splitSecond})
      if (pane >= 0 && pane < n && pane != i) pane_[pane] = true;
    if (KindOfCommand(g.kind) == GadgetKind::Panel && !g.items.isEmpty()) {
      const auto chosen = panelTabs.constFind(g.name);
      // A panel without items keeps -1 and then shows all its gadgets like any container; a chosen
      // tab is clamped to the tabs it has, and an unchosen panel shows tab 0.
      tabs_[i] = chosen == panelTabs.cend() ? 0 : qBound(0, *chosen, int(g.items.size() - 1));
    }
  }
  // A marked gadget on another tab brings its tab forward, panel by panel
  // up to the window, where no tab was chosen.
  for (qsizetype i = 0; i < n; ++i) {
    if (!marked.contains(window.gadgets[i].name, Qt::CaseInsensitive)) continue;
    // steps ends the walk after n hops if parents form a loop.
    for (int g = int(i), steps = 0; g >= 0 && g < n && steps < n; g = window.gadgets[g].parent, ++steps) {
      const int parent = window.gadgets[g].parent;
      // Only panels with tabs that panelTabs does not name change; when several marked gadgets
      // share a panel, the last in gadget order decides its tab.
      if (parent >= 0 && parent < n && tabs_[parent] >= 0 && !panelTabs.contains(window.gadgets[parent].name))
        tabs_[parent] = qBound(0, window.gadgets[g].tab, int(window.gadgets[parent].items.size() - 1));
    }
  }
  const QRect all(QPoint(0, 0), area);
  PlaceChildren(int(n), all, all);
}

void GadgetPlaces::PlaceChildren(int parent, QRect area, QRect clip) {
  const bool panel = parent < window_.gadgets.size() && tabs_[parent] >= 0;
  for (const int child : children_[parent]) {
    // Panes are left to their splitter. A pane whose splitter is never placed stays unshown, as do
    // gadgets on tabs not in front and everything inside them.
    if (pane_[child]) continue;
    const LayoutGadget& g = window_.gadgets[child];
    if (panel && g.tab != tabs_[parent]) continue;
    // A gadget's geometry is relative to its container's inner area, so it is shifted by that
    // area's top-left.
    Place(child, ToRect(g.rect).translated(area.topLeft()), clip);
  }
}

void GadgetPlaces::Place(int gadget, QRect rect, QRect clip) {
  GadgetPlace& place = places_[gadget];
  if (place.shown) return;  // a form that names a gadget twice as a pane
  // The clip narrows level by level: what of rect every container above leaves visible.
  place = GadgetPlace{rect, clip & rect, true};
  // Appended before descending, so every container comes ahead of its gadgets in order() and is
  // drawn beneath them.
  order_.append(gadget);
  const LayoutGadget& g = window_.gadgets[gadget];
  const GadgetKind kind = KindOfCommand(g.kind);
  if (kind == GadgetKind::Splitter) {
    const SplitterPanes panes = SplitterPanesOf(g, rect, style_);
    const qsizetype n = window_.gadgets.size();
    // Panes take the splitter's pane rectangles and clip, not their own geometry.
    if (g.splitFirst >= 0 && g.splitFirst < n) Place(g.splitFirst, panes.first, place.clip);
    if (g.splitSecond >= 0 && g.splitSecond < n) Place(g.splitSecond, panes.second, place.clip);
  }
  if (HoldsGadgets(kind)) {
    const QRect area = ChildArea(g, rect, style_, font_);
    PlaceChildren(gadget, area, place.clip & area);
  }
}

}  // namespace hw
