#pragma once
// The "Licence" window: the program's licence agreement, then the components
// it uses with their licences, one line per list item, read-only.

#include <QString>
#include <QStringList>

class QWidget;

namespace hw {

// Shows the licence window modally over owner (may be null) and returns
// when the user has closed it. The nested event loop keeps delivering posted
// events, so requests of a running generation worker are still served.
// Returns the dialog's exec() result.
int OpenLicenceWindow(QWidget* owner);

// The licence agreement: 34 lines, each ending with CR LF.
QString LicenceText();

// The lines below the agreement: a blank line, "Components", and each
// component (Qt; on Windows also the compiler's runtime DLLs, zlib and
// libpng) with its licence and where its source and licence texts are.
QStringList ComponentLines();

}  // namespace hw
