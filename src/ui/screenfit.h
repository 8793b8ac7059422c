#pragma once
// Every window opens within the screen it opens on: inside the part of the
// screen that windows may use (without panels and docks), in the screen's
// logical pixels, so at any scale factor. A default or remembered size
// larger than that shrinks to it (never below the window's least size), and
// a window placed partly outside moves in, frame and title bar included.

#include <QMargins>
#include <QRect>

class QWidget;

namespace hw {

// Where a window whose client area is `geometry` goes so that it and its
// frame lie within `area`: as large as it was when that fits, else as large
// as the area allows but never smaller than `minimum`; moved in as little
// as needed. Returns the client area.
QRect FittedGeometry(const QRect& geometry, const QMargins& frame, const QSize& minimum, const QRect& area);

// The available geometry of the screen w opens on: its parent's, else the
// one under its position, else its own.
QRect AvailableArea(const QWidget* w);

// Fits w into AvailableArea(w): its size now and each time it is shown, its
// position too once the window system has placed it and its frame is known.
// Call it after the window has its first size (and after a remembered
// geometry was restored).
void FitToScreen(QWidget* w);

}  // namespace hw
