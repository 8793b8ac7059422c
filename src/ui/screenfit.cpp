#include "ui/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace hw {
namespace {

constexpr char kFitterName[] = "hw_screenfit";

// The frame the window system draws around w, once it is shown; before
// that the style's title bar stands for it.
QMargins FrameOf(const QWidget* w, bool* known) {
  if (const QWindow* window = w->windowHandle(); window && window->isVisible()) {
    const QMargins margins = window->frameMargins();
    *known = true;
    return margins;
  }
  *known = false;
  return QMargins(0, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w), 0, 0);
}

// Moves [start, start + length) into [low, high] as little as possible; the
// start wins when it does not fit (the title bar and the left edge stay on
// the screen).
int ShiftInto(int start, int length, int low, int high) {
  if (start + length - 1 > high) start = high - length + 1;
  return start < low ? low : start;
}

// Sizes w to fit area; once it is on the screen, and its frame known, it
// also moves in. (Before, a position means the frame's or the client
// area's depending on how it was set; the window system or QDialog places
// such a window within the screen.)
void Fit(QWidget* w, const QRect& area) {
  // A maximized or full-screen window is the window system's to size.
  if (!area.isValid() || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  bool known = false;
  const QMargins frame = FrameOf(w, &known);
  const QRect fitted =
      FittedGeometry(w->geometry(), frame, w->minimumSize().expandedTo(w->minimumSizeHint()), area);
  if (fitted.size() != w->size()) w->resize(fitted.size());
  if (known && fitted.topLeft() != w->geometry().topLeft())
    w->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));  // a window's position is its frame's
}

// Fits its window each time it is shown: at once (the size, before the
// window appears) and again when the window system has placed it.
class ShowFitter : public QObject {
 public:
  explicit ShowFitter(QWidget* w) : QObject(w), window_(w) {
    setObjectName(QLatin1String(kFitterName));
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      Fit(window_, AvailableArea(window_));
      QTimer::singleShot(0, this, [this] {
        if (window_ && window_->isVisible()) Fit(window_, AvailableArea(window_));
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

QRect FittedGeometry(const QRect& geometry, const QMargins& frame, const QSize& minimum, const QRect& area) {
  const QSize room = area.size().shrunkBy(frame);
  const QSize size = geometry.size().boundedTo(room).expandedTo(minimum);
  const QSize outer = size.grownBy(frame);
  const int left = ShiftInto(geometry.left() - frame.left(), outer.width(), area.left(), area.right());
  const int top = ShiftInto(geometry.top() - frame.top(), outer.height(), area.top(), area.bottom());
  return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

QRect AvailableArea(const QWidget* w) {
  const QScreen* screen = nullptr;
  if (const QWidget* parent = w->parentWidget()) screen = parent->window()->screen();
  if (!screen && (w->isVisible() || w->testAttribute(Qt::WA_Moved)))
    screen = QGuiApplication::screenAt(w->geometry().center());
  if (!screen) screen = w->screen();
  return screen ? screen->availableGeometry() : QRect();
}

void FitToScreen(QWidget* w) {
  Fit(w, AvailableArea(w));
  if (!w->findChild<QObject*>(QLatin1String(kFitterName), Qt::FindDirectChildrenOnly)) new ShowFitter(w);
}

}  // namespace hw
