#pragma once
// Expected run logs as this system shows them. The golden logs name files
// with "/"; a run on Windows shows them with "\" (hw::NativePath). Shared by
// the engine and the GUI tests.

#include <QByteArray>
#include <QString>

#include "core/projectpaths.h"

namespace hwtest {

// A log as a run on this system shows it: each path that starts with folder
// written the system's way (hw::NativePath) to the end of its word; the
// log itself where "/" separates folders.
inline QByteArray ShownPaths(const QByteArray& log, const QString& folder) {
  if (folder.isEmpty() || hw::NativePath(folder) == folder) return log;
  QString text = QString::fromUtf8(log);
  for (qsizetype at = text.indexOf(folder); at >= 0; at = text.indexOf(folder, at)) {
    qsizetype end = at + folder.size();
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QString shown = hw::NativePath(text.mid(at, end - at));
    text.replace(at, end - at, shown);
    at += shown.size();
  }
  return text.toUtf8();
}

}  // namespace hwtest
