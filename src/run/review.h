#pragma once
// A run that is shown before it writes: the whole run is computed (binding
// included) and its write plan kept with a record of every file it read.
// Applying writes exactly that plan, with the backup and the history, all
// or nothing; if any file the run read or would write has changed on disk
// since, nothing is written and the caller runs again.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/model.h"
#include "output/writeplan.h"
#include "run/run.h"

namespace hw {

class FileSystem;
class RunHost;

struct ReviewedFile {
  enum State { New, Changed, Unchanged };
  QString path;
  State state = Changed;
  QByteArray before;  // empty for a new file
  QByteArray after;
};

struct ReviewedRun {
  WritePlan plan;
  QList<ReviewedFile> files;  // in the plan's order
  QList<Rename> renames;      // the pairs bound for this run
  QStringList notes;          // the run's warnings and notes, as logged
  // What each file the run looked at held: a hash of its bytes, or a mark
  // for a missing or unreadable file.
  QHash<QString, QByteArray> seen;
  // The forms as the previous run read them (from the run history; empty
  // when it keeps none) and as this run read them: where the objects were
  // and are.
  QList<ReadForm> formsBefore;
  QList<ReadForm> formsNow;

  bool changesAnything() const;
};

// Runs every step but writes nothing (as a dry run) and keeps what the
// review shows. Ready: *review is filled. The model holds the run's lists
// until the review is applied or dropped. A run that would change a file
// ends its log with "Waiting for review."; one that changes nothing ends
// after "- Write Files...", for the front end to apply at once.
RunResult ReviewRun(RunContext ctx, ReviewedRun* review);

enum class ApplyResult { Applied, Stale, Failed, Locked };

// Writes the reviewed plan under the project's lock, logging as a run does
// and ending with "Ready." or "Cancel."; Stale (nothing written, one log
// line naming the file) when a file changed since the review.
ApplyResult ApplyReview(Model& m, ReviewedRun& review, FileSystem& fs, RunHost& host);

}  // namespace hw
