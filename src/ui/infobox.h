#pragma once
// ? > Info: the program's version and where its documentation is: links to
// the README and the documentation of the desktop application and the
// command line, where those files are found beside the program (a build in
// the source tree, or an installation with the documents), and the manual
// pages.

#include <QString>
#include <QStringList>

class QWidget;

namespace hw {

// The folder (with its trailing "/") among candidates that holds README.md
// and docs/desktop.md; empty when none does.
QString DocumentationFolder(const QStringList& candidates);

// The box's text (rich text) for the documentation found in folder (empty:
// none found).
QString InfoText(const QString& folder);

// Shows the box over parent.
void ShowInfo(QWidget* parent);

}  // namespace hw
