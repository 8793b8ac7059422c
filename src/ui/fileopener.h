#pragma once
// Opening a file that a window names (a path in the run log): with the
// editor command of the options ("Open handlers with": %f the file, %l the
// line) when one is set, else with the desktop's program for the file. When
// neither opens it, a message names the file and says where to set the
// command.

#include <QString>
#include <QStringList>

class QWidget;

namespace hw {

// The program and its arguments: the command split as a shell splits it,
// "%f" and "%l" filled in each word; the file goes last when no word holds
// "%f". Empty for an empty command.
QStringList EditorCommandLine(const QString& command, const QString& file, int line);

// Opens file at line (1 when the line is not known) with the command of
// settingsFile's EditorCommand, else with the desktop. parent carries the
// message when nothing opens it.
void OpenFile(QWidget* parent, const QString& settingsFile, const QString& file, int line = 1);

}  // namespace hw
