#pragma once
// Action > Undo Last Run: shows what undoing the project's last run would put
// back (and which of its files were edited since), asks, and undoes it with
// its log in the run log.

#include <QString>

class QWidget;

namespace hw {

class FileSystem;
class RunHost;

// projectFolder with its trailing "/". unsavedChanges adds the warning that
// the project is read again from its file. True when files were put back.
bool AskAndUndoLastRun(QWidget* parent, const QString& projectFolder, FileSystem& fs, RunHost& log,
                       bool unsavedChanges);

}  // namespace hw
