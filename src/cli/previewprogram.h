#pragma once
// 'preview' draws with Qt Gui and Widgets, which the other commands never
// need: loading them would cost every run of hookwright-cli start-up time
// and memory. So the pictures are made by a companion program,
// hookwright-preview, installed beside hookwright-cli (in the same folder,
// or in ../libexec/hookwright/ on Unix), which hookwright-cli starts with
// its own arguments.

#include <QString>
#include <QStringList>

namespace hw {

// The companion program for a hookwright-cli in folder programDir; empty
// when it is not there.
QString FindPreviewProgram(const QString& programDir);

// Runs program with the arguments, its input and output those of this
// process; its exit code, or 2 (with the reason on standard error) when it
// cannot be started or does not end normally.
int RunPreviewProgram(const QString& program, const QStringList& arguments);

}  // namespace hw
