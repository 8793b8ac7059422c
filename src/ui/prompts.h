#pragma once
// Requesters and message boxes of the main window. File requesters are the
// platform's own where it has one (Explorer's on Windows, the desktop's on
// Linux); elsewhere, and on the test platforms, Qt's, which tests drive.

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
