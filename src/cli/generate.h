#pragma once
// One generation run of the command line over a project file, as
// 'generate' and each round of 'watch' make it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/bindoption.h"

namespace hw {

class FileSystem;
struct Model;

// How a run answers the binding dialogs.
struct BindingOptions {
  QList<BindPair> pairs;
  bool allowUnbound = false;
  bool acceptSuggestions = false;
  QStringList commandLine;  // as given, for the command the stop message shows
  bool reportUnused = true;  // warn about pairs that bound nothing
};

// Loads a project file named on the command line into model; the exit code
// of a project that cannot be read or is none (its message on err), or
// ExitReady.
int LoadCliProject(const QString& projectArg, Model& model, QTextStream& err, FileSystem& fs);

// Loads the project, runs, and returns the exit code of 'generate'.
int Generate(const QString& projectArg, const BindingOptions& binding, bool dryRun, QTextStream& out,
             QTextStream& err, FileSystem& fs);

}  // namespace hw
