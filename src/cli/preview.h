#pragma once
// 'preview': a picture of every window of a project's common files (or of
// one form file) written as PNG files, or the layout printed one object a
// line. Needs a QApplication; built only with the desktop program.

#include <QTextStream>

#include "cli/previewrequest.h"

namespace hw {

class FileSystem;

int RunPreview(const PreviewRequest& request, QTextStream& out, QTextStream& err, FileSystem& fs);

// Before the QApplication of 'preview' is made: where there is no display
// (neither DISPLAY nor WAYLAND_DISPLAY) and no platform is chosen
// (QT_QPA_PLATFORM), the offscreen platform, which needs none.
void ChooseDrawingPlatform();

}  // namespace hw
