#pragma once
// Taking back the last run that changed files: every file it wrote gets back
// the bytes it held before, the files it created go, all in one commit under
// the project's lock. A file edited since that run is never overwritten
// unless the caller forces it, and even then its bytes are not lost: the
// forced undo keeps what every file it replaces or removes holds in a
// history entry of its own (in the same commit), so the next undo takes
// the forced one back and the edits return.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "output/runhistory.h"
#include "output/writeplan.h"

namespace hw {

class FileSystem;
class RunHost;

enum class UndoResult { Undone, NothingToUndo, Refused, Locked, Failed };

struct UndoPlan {
  HistoryEntry entry;
  QStringList editedSince;  // files whose bytes are no longer what the run wrote
  // What each file of the entry holds now: the undo replaces it only while
  // it still does.
  QHash<QString, FileState> found;
  // Why nothing can be undone now, as log lines (an entry of the history or
  // a file of the run that cannot be read); empty when it can.
  QStringList blocked;
};

// What undoing would do now, for a front end that asks first; false when
// there is no run to undo (and nothing blocks it).
bool PreviewUndo(const QString& projectFolder, FileSystem& fs, UndoPlan* plan);

// Undoes the newest run of the project in projectFolder (with its trailing
// "/"). Logs what it puts back and ends with "Ready." or "Cancel.". Files
// edited since that run refuse the undo unless force is set; a forced undo
// of such files logs " -> Note: the changes made after that run are kept in
// the run history; undo again to get them back.".
UndoResult UndoLastRun(const QString& projectFolder, FileSystem& fs, RunHost& host, bool force);

}  // namespace hw
