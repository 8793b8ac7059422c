#pragma once
// The folder and file parts of a path as the main window shows and stores
// them ("/" separators).

#include <QString>

namespace hw {

// Up to and including the last "/"; empty when there is none.
inline QString FolderPart(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash + 1);
}

inline QString FilePart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace hw
