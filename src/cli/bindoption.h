#pragma once
// The value of a --bind option, "KIND:OLD=NEW", both ways: parsed from the
// command line, and written for a pair the run suggests.

#include <QString>

#include "core/model.h"

namespace hw {

struct BindPair {
  int kind = 0;
  QString oldName;
  QString newName;
  bool bound = false;
};

// Parses "KIND:OLD=NEW". KIND is window, menu, menuitem, statusbar, toolbar
// or gadget in any letter case, or 1-6; the names may be written with the
// "#" of a constant, which is dropped. False, with the reason in *error,
// for anything else.
bool ParseBindPair(const QString& text, BindPair* pair, QString* error = nullptr);

// The option's word for an object kind ("gadget"); empty outside 1-6.
QString BindKindWord(int kind);

// "gadget:OLD=NEW", ready to follow --bind.
QString BindOptionValue(const Rename& r);

}  // namespace hw
