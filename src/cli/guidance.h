#pragma once
// What the command line tells a user beyond the run log: that a file given
// to 'generate' is no project file (and the 'new' command that makes one),
// and what 'new' wrote.

#include <QString>
#include <QTextStream>

namespace hw {

struct Model;
class FileSystem;

// A loaded file is a project file when it has a "[FILES]" section.
bool HasFilesSection(const Model& loaded);

// Explains on err that fileArg is not a project file and shows the 'new'
// command that would make one for it; returns the usage exit code (2).
int NotAProjectFile(QTextStream& err, const QString& fileArg, FileSystem& fs);

// The project file 'new' wrote and its files on out; on err a warning about
// switches that contradict each other.
void ReportNewProject(QTextStream& out, QTextStream& err, const Model& written, const QString& path);

// text as one word for the system's shell (ShellQuoted): unchanged when it
// needs no quotes.
QString ShellWord(const QString& text);

}  // namespace hw
