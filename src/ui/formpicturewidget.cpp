/*
 * Shows one window layout as a picture drawn by DrawWindow and maps mouse events back onto the
 * objects in that picture. The constructor gathers each handled object's procedures under its
 * upper-cased name. Redraw then renders window_ with options_ at the screen's pixel ratio and
 * fixes the widget's size to the picture's device-independent size. Hover, click and double-click
 * all go through ObjectAt, which scales widget coordinates up to picture pixels. A click on a
 * panel tab changes options_ and redraws, and a double-click emits objectActivated with a copy of
 * the object.
 */
#include "ui/formpicturewidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "run/handlerlocations.h"

namespace hw {

FormPictureWidget::FormPictureWidget(WindowLayout window, QWidget* parent)
    : QWidget(parent), window_(std::move(window)) {
  setMouseTracking(true);
  // Keys are upper-cased so ToolTipOf finds a constant whatever its case; a later object with the
  // same upper-cased name replaces an earlier one's list.
  for (const HandledObject& o : HandledObjects(window_)) procedures_.insert(o.name.toUpper(), o.procedures);
  Redraw();
}

void FormPictureWidget::setPanelTab(const QString& panel, int tab) {
  // A panel never set counts as tab 0, so choosing the tab already shown skips the redraw.
  if (options_.panelTabs.value(panel, 0) == tab) return;
  options_.panelTabs.insert(panel, tab);
  Redraw();
}

void FormPictureWidget::Redraw() {
  // Drawn at the screen's pixels, shown at the window's own size.
  options_.scale = devicePixelRatioF();
  picture_ = DrawWindow(window_, options_);
  picture_.image.setDevicePixelRatio(options_.scale);
  setFixedSize(picture_.image.deviceIndependentSize().toSize());
  update();
}

const PictureObject* FormPictureWidget::ObjectAt(QPoint point) const {
  // Widget points are logical pixels while the picture's rects are device pixels: at scale 1.5 the
  // point (10, 20) becomes (15, 30).
  return picture_.ObjectAt((QPointF(point) * options_.scale).toPoint());
}

QString FormPictureWidget::ToolTipOf(const PictureObject& object) const {
  // The constant as the code names it, the object's kind and text.
  QString constant = object.name, text;
  bool pbAny = false;
  // A negative or out-of-range gadget index falls through to the window, menu title and toolbar
  // cases below.
  if (object.gadget >= 0 && object.gadget < window_.gadgets.size()) {
    const LayoutGadget& g = window_.gadgets[object.gadget];
    pbAny = g.pbAny;
    text = object.kind == QLatin1String("PanelTab") ? g.items.value(object.tab) : g.text;
  } else if (object.kind == QLatin1String("OpenWindow")) {
    pbAny = window_.pbAny;
    text = window_.title;
  } else if (object.kind == QLatin1String("MenuTitle")) {
    // A menu title has no constant, which also leaves out the constant line and the handler lookup
    // below.
    constant.clear();
    text = object.name;
  } else {
    // When several toolbar buttons share the name, the last one's text wins; a button without text
    // shows its tool tip instead.
    for (const LayoutToolButton& b : window_.toolBar)
      if (b.name == object.name) text = b.text.isEmpty() ? b.toolTip : b.text;
  }
  QStringList lines;
  if (!constant.isEmpty()) {
    lines.append(pbAny ? tr("%1 (#PB_Any variable)").arg(constant) : QLatin1Char('#') + constant);
  }
  lines.append(object.kind == QLatin1String("PanelTab") ? tr("Tab %1 of the panel: click to show it").arg(object.tab + 1)
                                                        : object.kind);
  if (!text.isEmpty()) lines.append(tr("Text: %1").arg(text));
  const QStringList procedures = constant.isEmpty() ? QStringList() : procedures_.value(constant.toUpper());
  if (procedures.isEmpty()) lines.append(tr("No handler"));
  else lines.append(tr("Handler: %1").arg(procedures.join(QStringLiteral("(), ")) + QStringLiteral("()")));
  return lines.join(QLatin1Char('\n'));
}

bool FormPictureWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    if (const PictureObject* object = ObjectAt(help->pos())) {
      // The tip stays while the mouse is over the same object.
      const QRectF r(object->rect);
      // The rect is scaled back to widget coordinates for the tip's area: at scale 1.5, (15, 30,
      // 30, 15) becomes (10, 20, 20, 10).
      const QRect area = QRectF(r.topLeft() / options_.scale, r.size() / options_.scale).toAlignedRect();
      QToolTip::showText(help->globalPos(), ToolTipOf(*object), this, area);
    } else {
      QToolTip::hideText();
      e->ignore();
    }
    // Both branches report the event handled, so QWidget shows no tip of its own.
    return true;
  }
  return QWidget::event(e);
}

void FormPictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_.image);
}

void FormPictureWidget::mousePressEvent(QMouseEvent* e) {
  const PictureObject* object = ObjectAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton && object && object->kind == QLatin1String("PanelTab")) {
    setPanelTab(object->name, object->tab);
    return;
  }
  QWidget::mousePressEvent(e);
}

void FormPictureWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  const PictureObject* object = ObjectAt(e->position().toPoint());
  // Only a left double-click on an object that is not a panel tab asks for a handler; the press
  // handler has already switched a tab.
  if (e->button() != Qt::LeftButton || !object || object->kind == QLatin1String("PanelTab")) {
    QWidget::mouseDoubleClickEvent(e);
    return;
  }
  const PictureObject activated = *object;  // a redraw may drop the picture's list
  Q_EMIT objectActivated(activated);
}

}  // namespace hw
