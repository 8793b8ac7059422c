#pragma once
// The colours, fonts and flags of a layout as Qt draws them.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QStringView>

#include "interpreter/formlayout.h"

namespace hw {

// PureBasic's RGB() value (red in the low byte) as a colour; invalid for -1.
QColor ColorOf(LayoutColor color);

// The font the form sets, over the default font for what it leaves out.
QFont FontOf(const LayoutFont& font, const QFont& base);

// Whether the flags hold the constant ("#PB_Button_Default"), in any letter case.
bool HasFlag(const QStringList& flags, QStringView flag);

// The palette of a gadget with the front and back colours the form sets.
QPalette PaletteOf(const LayoutGadget& gadget, const QPalette& base);

}  // namespace hw
