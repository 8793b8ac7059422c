#pragma once
// Taking back the last run that changed files: every file it wrote gets back
// the bytes it held before, the files it created go, all in one commit under
// the project's lock. A file edited since that run is never overwritten
// unless the caller forces it.

#include <QList>
#include <QString>
#include <QStringList>

#include "output/runhistory.h"

namespace hw {

class FileSystem;
class RunHost;

enum class UndoResult { Undone, NothingToUndo, Refused, Locked, Failed };

struct UndoPlan {
  HistoryEntry entry;
  QStringList editedSince;  // files whose bytes are no longer what the run wrote
};

// What undoing would do now, for a front end that asks first; false when
// there is no run to undo.
bool PreviewUndo(const QString& projectFolder, FileSystem& fs, UndoPlan* plan);

// Undoes the newest run of the project in projectFolder (with its trailing
// "/"). Logs what it puts back and ends with "Ready." or "Cancel.".
UndoResult UndoLastRun(const QString& projectFolder, FileSystem& fs, RunHost& host, bool force);

}  // namespace hw
