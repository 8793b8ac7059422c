#pragma once
// The report of a dry run: a unified diff of every file the run would
// change, paths relative to the project folder; then each changed file
// outside that folder (an include file), under a line
// "# Outside the project folder: <its folder>", named by its file name.

#include <QTextStream>

namespace hw {

class FileSystem;
struct WritePlan;

// Prints the diffs (raw bytes, so that any encoding reaches patch as it
// is) and returns the exit code: 0 when no file would change, 3 when some
// would, 1 when a file to compare with cannot be read.
int ReportDryRun(const QString& projectFolder, const WritePlan& plan, FileSystem& fs, QTextStream& out,
                 QTextStream& err);

}  // namespace hw
