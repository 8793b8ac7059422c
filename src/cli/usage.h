#pragma once
// Usage errors of the command line: one line that names the wrong part of
// the command line, one line that points to the full usage. Every parser of
// an argument reports through UsageError, so all of them read alike.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace hw {

// The full usage text printed by --help.
extern const char kUsageText[];

// Writes "hookwright-cli: <message>" and the line pointing to --help to err;
// returns the usage exit code (2).
int UsageError(QTextStream& err, const QString& message);

// "a, b or c": the choices for an error message.
QString ChoiceList(const QStringList& choices);

}  // namespace hw
