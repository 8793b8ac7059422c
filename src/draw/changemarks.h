#pragma once
// The changes of a run as marks over a window's picture: new objects in
// green, renamed ones in blue with "old → new", gone ones dashed in red at
// the place the previous run's form gave them.

#include <QList>

#include "draw/formpicture.h"
#include "run/layoutchanges.h"

namespace hw {

// before is the layout the changes' old windows and gadgets index into.
QList<PictureMark> ChangeMarks(const WindowChanges& changes, const FormLayout& before);

}  // namespace hw
