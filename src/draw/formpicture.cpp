/*
 * Renders one window of a form layout into an image and records each painted object's name, kind,
 * visible rectangle and source line. DrawWindow paints through a scaled painter in unscaled layout
 * coordinates: first the frame and bars, then the gadgets in the order and clips GadgetPlaces
 * gives, then the marks on top. Object rectangles are collected unscaled and scaled once at the
 * end, so the marks and the hit tests agree with the drawing. ObjectAt and Find search that list
 * from its end, so an object drawn later wins. DrawnRect runs the same placement without painting.
 */
#include "draw/formpicture.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "draw/gadgetkinds.h"
#include "draw/gadgetpainter.h"
#include "draw/gadgetplaces.h"
#include "draw/layoutlook.h"
#include "draw/picturemarks.h"
#include "draw/pictureimages.h"
#include "draw/windowbars.h"

namespace hw {

namespace {

QPalette WindowPalette(const WindowLayout& window) {
  QPalette palette = QApplication::palette();
  // An invalid colour, meaning the window has no background of its own, leaves the application
  // palette's Window colour in place.
  if (const QColor back = ColorOf(window.backColor); back.isValid()) palette.setColor(QPalette::Window, back);
  return palette;
}

// These names go to GadgetPlaces, which uses them to choose which panel tab to show. Gone marks
// are left out because their place is already fixed by their rect.
QStringList MarkedNames(const QList<PictureMark>& marks) {
  QStringList names;
  for (const PictureMark& mark : marks)
    if (mark.style != PictureMark::Gone) names.append(mark.object);
  return names;
}

// A mark of a menu item outlines the title it opens from, which the
// picture shows (the items it does not).
QList<PictureMark> MarksShown(const WindowLayout& window, QList<PictureMark> marks) {
  // title follows the latest Title entry, so an Item that comes before any title is never matched.
  // For example, a mark on item "Menu_Open" under title "File" is renamed to "File", the name the
  // menu title's object carries. The first matching item ends the search.
  for (PictureMark& mark : marks) {
    if (mark.style == PictureMark::Gone) continue;
    const LayoutMenuEntry* title = nullptr;
    for (const LayoutMenuEntry& entry : window.menu) {
      if (entry.kind == LayoutMenuEntry::Title) title = &entry;
      else if (title && entry.kind == LayoutMenuEntry::Item && entry.name.compare(mark.object, Qt::CaseInsensitive) == 0) {
        mark.object = title->text;
        break;
      }
    }
  }
  return marks;
}

QRect Scaled(const QRect& rect, double scale) {
  // toAlignedRect gives the smallest integer rectangle covering the scaled one. For example, (3,
  // 3, 5×5) at 1.5 is 4.5 to 12.0 on each axis, which becomes x 4 and width 8.
  if (scale == 1) return rect;
  return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale).toAlignedRect();
}

}  // namespace

const PictureObject* FormPicture::ObjectAt(QPoint point) const {
  // The search runs backwards because later objects lie on top of earlier ones.
  for (qsizetype i = objects.size() - 1; i >= 0; --i)
    if (objects[i].rect.contains(point)) return &objects[i];
  return nullptr;
}

const PictureObject* FormPicture::Find(const QString& name) const {
  // Tabs are appended after their panel, so without skipping PanelTab entries a panel's name would
  // find one of its tabs instead of the panel.
  for (qsizetype i = objects.size() - 1; i >= 0; --i)
    if (objects[i].name.compare(name, Qt::CaseInsensitive) == 0 && objects[i].kind != QLatin1String("PanelTab"))
      return &objects[i];
  return nullptr;
}

FormPicture DrawWindow(const WindowLayout& window, const PictureOptions& options) {
  const QStyle& style = *QApplication::style();
  const QPalette palette = WindowPalette(window);
  const QFont font = QApplication::font();
  const WindowFrame frame = FrameOf(window, style, font);
  // NaN or infinity draws at 1; any other value is clamped to the range 0.1 to 16.
  const double scale = std::isfinite(options.scale) ? qBound(0.1, options.scale, 16.0) : 1.0;

  FormPicture picture;
  // Rounding up, and never going below 1 px, keeps a tiny scale from producing an empty image.
  const QSize size(qMax(1, int(std::ceil(frame.outer.width() * scale))),
                   qMax(1, int(std::ceil(frame.outer.height() * scale))));
  picture.image = QImage(size, QImage::Format_RGB32);  // opaque, as a window is
  picture.image.fill(palette.color(QPalette::Window));
  QList<PictureObject> objects;
  objects.append(PictureObject{window.name, QStringLiteral("OpenWindow"), frame.outer, -1, -1, window.line});

  QPainter painter(&picture.image);
  painter.scale(scale, scale);
  painter.setFont(font);
  const BarScene bars{painter, style, palette, font, window, frame, objects};
  PaintWindowFrame(bars);
  PaintMenuBar(bars);
  PictureImages images(window);
  PaintToolBar(bars, images);
  PaintStatusBar(bars, images);

  // The gadgets, each clipped to what its containers and the window let be seen.
  const GadgetPlaces places(window, style, font, frame.gadgets.size(), options.panelTabs, MarkedNames(options.marks));
  const GadgetScene scene{style, palette, font, images};
  const QPoint origin = frame.gadgets.topLeft();
  // Gadget places are relative to the gadget area, so the painter moves there. The recorded
  // rectangles are moved back by origin into window coordinates.
  painter.translate(origin);
  for (const int g : places.order()) {
    const GadgetPlace& place = places.at(g);
    // A gadget whose clip is empty (hidden on another tab or fully covered) is neither painted nor
    // recorded, so ObjectAt and Find cannot return it.
    if (place.clip.isEmpty()) continue;
    const LayoutGadget& gadget = window.gadgets[g];
    painter.setClipRect(place.clip);
    PaintGadget(painter, scene, gadget, place.rect, places.shownTab(g));
    objects.append(PictureObject{gadget.name, gadget.kind, place.clip.translated(origin), g, -1, gadget.line});
    if (places.shownTab(g) < 0) continue;
    const QList<QRect> tabs = PanelTabRects(gadget, place.rect, style, font);
    // Each tab is recorded only for its visible part, with t as its index.
    for (qsizetype t = 0; t < tabs.size(); ++t)
      if (const QRect seen = tabs[t] & place.clip; !seen.isEmpty())
        objects.append(PictureObject{gadget.name, QStringLiteral("PanelTab"), seen.translated(origin), g, int(t),
                                     gadget.line});
  }
  // Clipping and translation are undone so the marks, like the object rectangles, are drawn in
  // window coordinates and anywhere in the window.
  painter.setClipping(false);
  painter.translate(-origin);
  PaintMarks(painter, MarksShown(window, options.marks), objects, origin, font);
  painter.end();

  for (PictureObject& object : objects) object.rect = Scaled(object.rect, scale);
  picture.objects = std::move(objects);
  return picture;
}

LayoutRect DrawnRect(const WindowLayout& window, int gadget, const QHash<QString, int>& panelTabs) {
  // This paints nothing and passes no marked names. It returns the gadget's full place rather than
  // its clip, and an empty rectangle for a bad index or a hidden gadget.
  if (gadget < 0 || gadget >= window.gadgets.size()) return LayoutRect();
  const QStyle& style = *QApplication::style();
  const QFont font = QApplication::font();
  const WindowFrame frame = FrameOf(window, style, font);
  const GadgetPlaces places(window, style, font, frame.gadgets.size(), panelTabs, {});
  const GadgetPlace& place = places.at(gadget);
  if (!place.shown) return LayoutRect();
  return LayoutRect{place.rect.x(), place.rect.y(), place.rect.width(), place.rect.height()};
}

}  // namespace hw
