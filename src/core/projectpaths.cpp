#include "core/projectpaths.h"

#include <QDir>

#include "core/filesystem.h"

namespace hw {
namespace {

// File names differ by letter case only where the file system says so.
constexpr Qt::CaseSensitivity kPathCase =
#if defined(Q_OS_WIN)
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

}  // namespace

QString ProjectEntry(const QString& folder, const QString& path) {
  const QString clean = QDir::cleanPath(path);
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir::isAbsolutePath(clean)) return path;
  QString base = QDir::cleanPath(folder);
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  if (clean.size() > base.size() && clean.startsWith(base, kPathCase)) return clean.mid(base.size());
  return clean;
}

QString ResolveEntry(const QString& folder, const QString& entry) {
  return QDir::isAbsolutePath(entry) || folder.isEmpty() ? entry : folder + entry;
}

QStringList RebaseEntries(const QStringList& entries, const QString& fromFolder, const QString& toFolder) {
  QStringList out;
  out.reserve(entries.size());
  for (const QString& entry : entries) {
    const QString file = ResolveEntry(fromFolder, entry);
    // A relative entry of a project without a folder has nothing to be
    // relative to yet: it stays as it is.
    out.append(QDir::isAbsolutePath(file) ? ProjectEntry(toFolder, file) : entry);
  }
  return out;
}

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

bool PathExists(FileSystem& fs, const QString& path) {
  return fs.IsFile(path) || fs.IsDir(path) || !fs.LinkTarget(path).isEmpty();
}

QString WithForwardSlashes(const QString& text) {
  if (QDir::separator() != QLatin1Char('/')) return text;
  QString out = text;
  out.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return out;
}

QString FindCommonFile(FileSystem& fs, const QString& folder, const QString& entry) {
  return FindWindowsName(fs, ResolveEntry(folder, entry), entry.contains(QLatin1Char('\\')),
                         [&] { return ResolveEntry(folder, WithForwardSlashes(entry)); });
}

}  // namespace hw
