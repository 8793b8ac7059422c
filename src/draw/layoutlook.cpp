/*
 * Turns a form's colours and font into Qt values: a packed colour into a QColor, the form's font
 * over a base font, and a gadget's front and back colours over a base palette. Each setting the
 * form leaves out keeps the base value. Flags match only as whole constants, in any letter case.
 */
#include "draw/layoutlook.h"

namespace hw {

QColor ColorOf(LayoutColor color) {
  if (color < 0) return QColor();
  // Red sits in the low byte, so 0xFF8040 gives red 64, green 128 and blue 255; any negative value
  // gives an invalid colour.
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont FontOf(const LayoutFont& font, const QFont& base) {
  QFont f = base;
  if (!font.name.isEmpty()) f.setFamily(font.name);
  if (font.size > 0) f.setPointSize(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  return f;
}

bool HasFlag(const QStringList& flags, QStringView flag) {
  for (const QString& f : flags)
    if (QStringView(f).compare(flag, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QPalette PaletteOf(const LayoutGadget& gadget, const QPalette& base) {
  QPalette p = base;
  if (const QColor back = ColorOf(gadget.backColor); back.isValid())
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
      p.setColor(role, back);
  if (const QColor front = ColorOf(gadget.frontColor); front.isValid())
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      p.setColor(role, front);
  return p;
}

}  // namespace hw
