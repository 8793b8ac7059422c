#pragma once
// The object kinds as the desktop's windows name them, in the user's
// language ("Window" ... "Gadget"); the run log and the command line keep
// the engine's English words (KindWord).

#include <QString>

namespace hw {

// 1 window ... 6 gadget; empty for any other number.
QString KindName(int kind);

}  // namespace hw
