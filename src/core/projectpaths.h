#pragma once
// Paths of a project that travel with its folder: common files inside the
// project folder are stored relative to it, and names written on Windows
// ("lib\tools.pbi") are found on systems whose separator is "/".

#include <QString>
#include <QStringList>

namespace hw {

class FileSystem;

// How the project file stores a common file. path is absolute; folder is
// the project folder with its trailing "/" (empty for a project without a
// folder yet). A file in the folder or below it becomes a path relative to
// the folder with "/" separators; any other file stays absolute.
QString ProjectEntry(const QString& folder, const QString& path);

// The file an entry of the project file names: a relative entry is taken
// from the project folder, an absolute one as it is.
QString ResolveEntry(const QString& folder, const QString& entry);

// The entries of a project whose file moves from one folder to another:
// each names the same file as before, stored as ProjectEntry stores it for
// the new folder.
QStringList RebaseEntries(const QStringList& entries, const QString& fromFolder, const QString& toFolder);

// A path as the system writes it, for log lines and messages: "\" between
// folders on Windows, the path itself elsewhere. Only what is shown changes;
// the project file and every path the engine works with keep "/".
QString NativePath(const QString& path);

// True when something (a file, a folder, a link) is at path.
bool PathExists(FileSystem& fs, const QString& path);

// "\" read as "/" where "/" is the only separator; the text itself on
// systems where "\" separates folders already.
QString WithForwardSlashes(const QString& text);

// A name written on Windows: when written is not there, holds "\" and the
// system separates folders by "/" only, the path with every "\" read as "/"
// (made from the same parts by `make`) is used if something is there.
// Otherwise written, so that a warning names the path as it was written.
template <typename Make>
QString FindWindowsName(FileSystem& fs, const QString& written, bool holdsBackslash, Make make) {
  if (!holdsBackslash || PathExists(fs, written)) return written;
  const QString other = make();
  return other != written && PathExists(fs, other) ? other : written;
}

// The file a common-file entry of the project file names, found as
// FindWindowsName finds it.
QString FindCommonFile(FileSystem& fs, const QString& folder, const QString& entry);

}  // namespace hw
