#pragma once
// Before the desktop application starts Qt: on Linux and the other X11 and
// Wayland systems, a start without a display (a server, an SSH session)
// would end in Qt's platform plugin abort. The check finds that case first.

#include <QString>
#include <QStringList>

namespace hw {

// The one line to print when there is no display to open the main window
// on; empty when there is one, when QT_QPA_PLATFORM or a -platform argument
// chooses the platform, and on Windows and macOS.
QString MissingDisplayMessage(const QStringList& arguments);

}  // namespace hw
