#pragma once
// The "Licence" window: the program's licence agreement, one line per list
// item, read-only.

#include <QString>

class QWidget;

namespace hw {

// Shows the licence window modally over owner (may be null) and returns
// when the user has closed it. The nested event loop keeps delivering posted
// events, so requests of a running generation worker are still served.
// Returns the dialog's exec() result.
int OpenLicenceWindow(QWidget* owner);

// The licence agreement: 34 lines, each ending with CR LF.
QString LicenceText();

}  // namespace hw
