#pragma once
// Opens a handler's event file at the handler's line with the command of
// the options ("Open handlers with"): a command line whose %f stands for
// the file and %l for the line, each within its own argument. Without a
// command the desktop's application for the file opens it, which cannot
// be told a line.

#include <QString>

namespace hw {

// The command, as the settings file remembers it for every project.
QString OpenHandlersWith(const QString& settingsFile);
void SetOpenHandlersWith(const QString& settingsFile, const QString& command);

// The program and arguments of command for file and line; empty when
// command names no program.
QStringList HandlerCommandLine(const QString& command, const QString& file, int line);

// Starts the command (or the desktop's application); false with the
// reason in *error when nothing could be started.
bool OpenHandler(const QString& command, const QString& file, int line, QString* error);

}  // namespace hw
