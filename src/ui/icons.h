#pragma once
// The twelve built-in menu and toolbar icons, and the PNG decoder that reads
// them. Each icon is stored in the Qt resources drawn for each size a
// 16-pixel icon needs at 1x, 1.5x and 2x (":/icons/iconNN_16.png", "_24",
// "_32"); one QIcon holds them all, so Qt picks the sharp one for the
// screen's scale instead of scaling a picture.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

namespace hw {

// Number of built-in icons; valid icon numbers are 0 .. kToolIconCount - 1.
inline constexpr int kToolIconCount = 12;
// The sizes each built-in icon is drawn for.
inline constexpr int kToolIconSizes[] = {16, 24, 32};

// Decodes a PNG held in memory into an RGBA image (non-premultiplied,
// QImage::Format_RGBA8888), whatever the file's own colour type and depth.
// On any failure (empty, truncated or damaged data, not a PNG, absurd size)
// returns a null image and, when err is given, a one-line reason in *err.
QImage DecodePng(const QByteArray& data, QString* err);

// The icon with the given number (0-11) holding its image at each of
// kToolIconSizes; an empty icon for any other number. Decoded once, on first
// use; call from the GUI thread only.
QIcon ToolIcon(int number);

// The application icon, a form window with a hook, drawn for each size of
// the icon theme (":/icons/hookwright_N.png"); the same images are installed
// into the hicolor theme. Decoded once, on first use; GUI thread only.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};
QIcon AppIcon();

}  // namespace hw
