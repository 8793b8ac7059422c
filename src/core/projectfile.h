#pragma once
// The project file (.pbm): the common files, the seven switches, and the
// object constants of the last completed run with their fingerprints.

#include <QString>
#include <QStringList>

namespace hw {

struct Model;
class FileSystem;

enum class SaveStatus { Saved, NoCommonFiles, WriteFailed };

// The file's lines. With currentRun the name sections come from the run's
// object lists, otherwise from the previous run's project lists.
QStringList ProjectFileLines(const Model& m, bool currentRun);

// The file's bytes: the lines in UTF-8, each ended by LF.
QByteArray ProjectFileBytes(const Model& m, bool currentRun);

// Saves to path (ProjectFile is not changed). A project without common
// files is not saved.
SaveStatus SaveProject(Model& m, FileSystem& fs, const QString& path, bool currentRun, QString* err = nullptr);

// Resets the project, then reads path. False (with the project left empty)
// when the file cannot be read.
bool LoadProject(Model& m, FileSystem& fs, const QString& path, QString* err = nullptr);
// As LoadProject, from the file's bytes.
void LoadProjectBytes(Model& m, QByteArray bytes);

// What is at a path that is to become the project file.
enum class ProjectFileKind {
  Missing,     // nothing there yet: a new project
  Empty,       // a file of 0 bytes
  Project,     // a file with a [FILES] section
  Other,       // a readable file without one (a form, a source): never a project
  Unreadable,  // something there that cannot be read (a folder, no permission)
};
ProjectFileKind ClassifyProjectFile(FileSystem& fs, const QString& path);

// True for a path that may be opened or written as the project file: a
// project file, an empty file or nothing yet.
bool CanBeProjectFile(FileSystem& fs, const QString& path);

// The decimal value at the start of a text (0 when there is none), as a
// 32-bit signed integer.
int ParseSwitchValue(QStringView text);

}  // namespace hw
