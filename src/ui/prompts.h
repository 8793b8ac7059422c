#pragma once
// Requesters and message boxes of the main window. File requesters use
// Qt's own dialog (not the platform's) so they behave the same everywhere
// and tests can drive them.

#include <QMessageBox>
#include <QStringList>

namespace hw {

// Open-file requester; filters in Qt form ("Project (*.pbm)").
QStringList AskOpenFiles(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                         bool multiple);
// Save-file requester; the caller asks before overwriting.
QString AskSaveFile(QWidget* parent, const QString& title, const QString& defaultPath, const QStringList& filters);
// A message box with the given buttons; returns the button pressed.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, const QString& details = QString());

}  // namespace hw
