#include "run/projectwatcher.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "core/filesystem.h"
#include "core/model.h"
#include "core/projectpaths.h"

namespace hw {

ProjectWatcher::ProjectWatcher(FileSystem& fs, QObject* parent) : QObject(parent), fs_(fs) {
  timer_.setSingleShot(true);
  timer_.setInterval(500);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ProjectWatcher::Poke);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ProjectWatcher::Poke);
  connect(&timer_, &QTimer::timeout, this, &ProjectWatcher::Settle);
}

void ProjectWatcher::Watch(const Model& m) {
  QStringList files{QFileInfo(m.ProjectFile).absoluteFilePath()};
  for (const QString& entry : m.CommonFileList)
    files.append(QFileInfo(FindCommonFile(fs_, m.projectFolder(), entry)).absoluteFilePath());
  Watch(files);
}

void ProjectWatcher::Watch(const QStringList& files) {
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  files_ = files;
  files_.removeDuplicates();
  seen_.clear();
  QStringList folders;
  for (const QString& file : files_) {
    seen_.insert(file, Signature(file));
    folders.append(QFileInfo(file).absolutePath());
  }
  folders.removeDuplicates();
  for (const QString& folder : folders)
    if (QFileInfo(folder).isDir()) watcher_.addPath(folder);
  Rewatch();
}

void ProjectWatcher::Rebaseline(const QString& file) {
  const QString path = QFileInfo(file).absoluteFilePath();
  if (seen_.contains(path)) seen_.insert(path, Signature(path));
}

// Something in a watched folder or file moved: wait until the saving
// settles, then look.
void ProjectWatcher::Poke() {
  Rewatch();
  timer_.start();
}

void ProjectWatcher::Settle() {
  Rewatch();
  QStringList changed;
  for (const QString& file : files_) {
    const QByteArray now = Signature(file);
    if (now == seen_.value(file)) continue;
    seen_.insert(file, now);
    changed.append(file);
  }
  if (!changed.isEmpty()) Q_EMIT this->changed(changed);
}

// What a file holds: a hash of its bytes, or nothing when it cannot be read
// (being written, or gone for the moment).
QByteArray ProjectWatcher::Signature(const QString& file) {
  QByteArray bytes;
  if (fs_.Read(file, &bytes, nullptr) != ReadStatus::Ok) return QByteArray();
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A file replaced by a rename is no longer watched: watch the new one.
void ProjectWatcher::Rewatch() {
  const QStringList watched = watcher_.files();
  for (const QString& file : files_)
    if (!watched.contains(file) && QFileInfo(file).isFile()) watcher_.addPath(file);
}

}  // namespace hw
