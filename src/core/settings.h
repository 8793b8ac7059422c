#pragma once
// The per-user application folder with Default.ini (last project, last
// folder, default switches) and UserList.INI (the user gadget commands).

#include <QString>
#include <QStringList>

#include "core/model.h"

namespace hw {

class FileSystem;

// The per-user folder: Application Support/Hookwright/ on macOS, the
// configuration folder (XDG) + Hookwright/ on Linux, the roaming application
// data folder + Hookwright/ on Windows. Created when missing; when that fails
// the folder of the executable. Ends with "/".
QString ApplicationFolder();

// Default.ini through the platform's INI facility; every call is a whole
// open-read-close or open-write-close cycle.
QString ReadSetting(const QString& file, const QString& group, const QString& key, const QString& fallback);
void WriteSetting(const QString& file, const QString& group, const QString& key, const QString& value);
// A path setting is kept as the system writes paths ("C:\\Projects\\Demo.pbm"
// on Windows) and read back with "/", as the program uses paths; one written
// with "/" reads the same.
QString ReadPathSetting(const QString& file, const QString& group, const QString& key);
void WritePathSetting(const QString& file, const QString& group, const QString& key, const QString& path);

// The default switches of a fresh project, as Default.ini holds them.
Switches ReadDefaultSwitches(const QString& settingsFile);
// Last folder, last project and the switches, written when the program ends.
void SaveSettings(const Model& m, const QString& settingsFile);

// "Open handlers with" (the options window): the command that opens a file
// in the developer's editor, "%f" standing for the file and "%l" for the
// line; empty when files open with the desktop's program for them. Kept in
// Default.ini as [Options] EditorCommand.
QString EditorCommand(const QString& settingsFile);
void SetEditorCommand(const QString& settingsFile, const QString& command);

// The project to open at start: the first command-line argument (launch
// arguments starting with "-psn_" skipped), else Default.ini's last project,
// whichever names an existing, non-empty file; empty for a fresh project.
QString ChooseStartProject(const QStringList& arguments, const QString& settingsFile);

enum class UserListStatus { Read, Created, Failed };
// Reads the [USERGADGET] section into *names (trimmed). With create, a
// missing or empty file is created holding "[USERGADGET]".
UserListStatus ReadUserGadgets(FileSystem& fs, const QString& path, bool create, QStringList* names);
// Writes "[USERGADGET]" and one name per line.
bool WriteUserGadgets(FileSystem& fs, const QString& path, const QStringList& names, QString* err = nullptr);

}  // namespace hw
