#include "draw/changemarks.h"

namespace hw {

QList<PictureMark> ChangeMarks(const WindowChanges& changes, const FormLayout& before) {
  QList<PictureMark> marks;
  for (const LayoutChange& c : changes.changes) {
    PictureMark mark;
    mark.object = c.name;
    switch (c.kind) {
      case LayoutChange::New: mark.style = PictureMark::New; break;
      case LayoutChange::Renamed:
        mark.style = PictureMark::Renamed;
        mark.label = c.oldName + QStringLiteral(" \u2192 ") + c.name;
        break;
      case LayoutChange::Gone:
        // Only a gadget has a place of its own to show.
        if (c.oldWindow < 0 || c.oldWindow >= before.windows.size() || c.oldGadget < 0) continue;
        mark.style = PictureMark::Gone;
        mark.rect = DrawnRect(before.windows[c.oldWindow], c.oldGadget);
        if (mark.rect.width <= 0 || mark.rect.height <= 0) continue;  // on a panel tab the picture does not show
        break;
    }
    marks.append(mark);
  }
  return marks;
}

}  // namespace hw
