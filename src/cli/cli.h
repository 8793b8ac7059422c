#pragma once
// The headless front end: "generate" runs the four steps over a project
// file, "new" writes a project file. Returns the process exit code: 0 after
// "Ready.", 1 after "Cancel.", 2 for usage errors, unreadable projects and a
// project another run is working on; 3 after a dry run that found files to
// change.

#include <QStringList>
#include <QTextStream>

#include "cli/generate.h"
#include "cli/previewrequest.h"

namespace hw {

class FileSystem;

enum CliExit { ExitReady = 0, ExitCancelled = 1, ExitUsage = 2, ExitChanges = 3 };

// preview: the 'preview' command of a program that draws; without one,
// 'preview' says it is not available.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err, FileSystem& fs,
           PreviewCommand preview = nullptr);

// The command the arguments name ("generate", "preview", ...); empty when
// they name none or cannot be parsed. For the program to set itself up
// before RunCli.
QString CliCommand(const QStringList& arguments);

}  // namespace hw
