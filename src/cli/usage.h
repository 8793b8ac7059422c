#pragma once
// Usage errors of the command line: one line that names the wrong part of
// the command line, one line that points to the full usage. Every parser of
// an argument reports through UsageError, so all of them read alike.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace hw {

// The full usage text printed by --help.
extern const char kUsageText[];

// Every option the command line parser knows, and which command each
// belongs to; the usage text describes every one of them.
struct CliOptions {
  CliOptions();
  QCommandLineOption help, version, set, force, bind, allowUnbound, acceptSuggestions, dryRun, out, scale, mark, layout;
  QList<QCommandLineOption> all() const {
    return {help, version, set, force, bind, allowUnbound, acceptSuggestions, dryRun, out, scale, mark, layout};
  }
  QList<QCommandLineOption> ofGenerate() const { return {bind, acceptSuggestions, allowUnbound, dryRun}; }
  QList<QCommandLineOption> ofNew() const { return {set, force}; }
  QList<QCommandLineOption> ofUndo() const { return {force}; }
  QList<QCommandLineOption> ofWatch() const { return {bind, acceptSuggestions, allowUnbound}; }
  QList<QCommandLineOption> ofPreview() const { return {out, scale, mark, layout}; }
};

// Writes "hookwright-cli: <message>" and the line pointing to --help to err;
// returns the usage exit code (2).
int UsageError(QTextStream& err, const QString& message);

// "a, b or c": the choices for an error message.
QString ChoiceList(const QStringList& choices);

}  // namespace hw
