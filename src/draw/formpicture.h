#pragma once
// A window of a form drawn as it will look on the user's desktop: its frame
// and title bar, menu bar, toolbar, status bar and every gadget in the
// application's style, with the objects the picture shows and where, so a
// view can tell what is under the mouse and a caller can outline objects.
// Nothing of the user's program runs: it is a picture of the form code.
// Needs a QApplication (the style and its palette).

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "interpreter/formlayout.h"

namespace hw {

// An object outlined on the picture.
struct PictureMark {
  enum Style {
    Outline,  // picked out (a name asked for)
    New,      // green
    Renamed,  // blue, with the label "old → new"
    Gone,     // dashed red at rect, with the label (or the name)
  };
  QString object;  // the object's name as the layout gives it ("Button_OK")
  Style style = Outline;
  QString label;
  // Gone: where the object was, in the window's gadget area (below the menu
  // and the toolbar) at scale 1, as DrawnRect gives it for the old layout.
  LayoutRect rect;
};

struct PictureOptions {
  double scale = 1;  // 2 draws everything twice as large
  QList<PictureMark> marks;
  // The tab a panel (by name) shows; the first tab otherwise, or the tab
  // that holds a marked gadget.
  QHash<QString, int> panelTabs;
};

// An object as the picture shows it.
struct PictureObject {
  QString name;  // the constant without "#" or the #PB_Any variable; a menu title's text
  // The creating command ("ButtonGadget", "OpenWindow", "ToolBarImageButton"),
  // "MenuTitle" for a menu title, "PanelTab" for a panel's tab.
  QString kind;
  QRect rect;       // in picture pixels, the part that can be seen
  int gadget = -1;  // index in WindowLayout::gadgets; -1 for the window and its bars
  int tab = -1;     // PanelTab: the tab's index
  int line = 0;     // the line of the form it comes from
};

class FormPicture {
 public:
  QImage image;
  // The window first, then every object in the order drawn (a later one
  // lies on top of an earlier one).
  QList<PictureObject> objects;

  // The topmost object at a point of the picture; null outside the window.
  const PictureObject* ObjectAt(QPoint point) const;
  // The object of that name drawn last (letter case ignored); null when
  // the picture does not show it.
  const PictureObject* Find(const QString& name) const;
};

FormPicture DrawWindow(const WindowLayout& window, const PictureOptions& options = {});

// Where a gadget is drawn in its window's gadget area at scale 1: its place
// in its containers with their frames and a panel's tabs counted, a
// splitter's gadgets in its panes. Empty for a gadget the window does not show
// (on another panel tab). For marks of gadgets of another layout.
LayoutRect DrawnRect(const WindowLayout& window, int gadget, const QHash<QString, int>& panelTabs = {});

}  // namespace hw
