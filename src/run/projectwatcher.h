#pragma once
// Watches a project's inputs (its project file and common files) and says
// when one of them was saved, so that a front end can run again. Editors
// that save by writing a new file and renaming it over the old one replace
// the watched file, which file watchers lose; the folders are watched too,
// and a file that comes back is watched again. Several saves within the
// settle time give one signal, and a save that leaves a file's bytes as
// they were gives none.

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace hw {

class FileSystem;
struct Model;

class ProjectWatcher : public QObject {
  Q_OBJECT
 public:
  explicit ProjectWatcher(FileSystem& fs, QObject* parent = nullptr);

  // The files to watch: the project file and the project's common files,
  // resolved as a run finds them. Takes their present bytes as seen.
  void Watch(const Model& m);
  void Watch(const QStringList& files);
  // Takes the present bytes of one file as seen: the project file after a
  // run has saved it.
  void Rebaseline(const QString& file);
  const QStringList& files() const { return files_; }

  int settleMilliseconds() const { return timer_.interval(); }
  void setSettleMilliseconds(int ms) { timer_.setInterval(ms); }

 Q_SIGNALS:
  // One or more watched files hold other bytes than when last seen.
  void changed(const QStringList& files);

 private:
  void Poke();
  void Settle();
  QByteArray Signature(const QString& file);
  void Rewatch();

  FileSystem& fs_;
  QFileSystemWatcher watcher_;
  QTimer timer_;
  QStringList files_;
  QHash<QString, QByteArray> seen_;
};

}  // namespace hw
