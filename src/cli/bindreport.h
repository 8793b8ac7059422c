#pragma once
// What the command line says when a run stops because constants of the
// previous run are missing and not bound: the names per kind, the pairs the
// run suggests as ready --bind options, and the whole command to paste.

#include <QList>
#include <QStringList>
#include <QTextStream>

#include "core/model.h"

namespace hw {

// One kind whose old names stayed unbound.
struct UnboundKind {
  int kind = 0;
  QStringList oldNames;       // missing and not bound, in the dialog's order
  QStringList newNames;       // not bound either
  QList<Rename> suggestions;  // pairs of those names the run proposes
};

// Writes the stop message to err. commandLine is the command as it was
// given (program first); the suggested options are appended to it.
void ReportUnboundConstants(QTextStream& err, const QList<UnboundKind>& kinds, const QStringList& commandLine);

// The argument as the system's shell reads it back: unchanged when it holds
// only safe characters, otherwise quoted (in single quotes for a POSIX
// shell, in double quotes for cmd.exe and PowerShell on Windows).
QString ShellQuoted(const QString& arg);

}  // namespace hw
