#pragma once
// File > Recent Projects: the project files last opened or saved, newest
// first, kept in the settings file so that they outlive the session.

#include <QObject>
#include <QStringList>

class QMenu;

namespace hw {

class RecentProjects : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxProjects = 8;

  // Reads the list from settingsFile (an INI file) and fills menu with it.
  RecentProjects(const QString& settingsFile, QMenu* menu, QObject* parent);

  // Puts path first (once) and stores the list.
  void Add(const QString& path);
  void Remove(const QString& path);
  QStringList paths() const { return paths_; }
  QMenu* menu() const { return menu_; }

 Q_SIGNALS:
  void openRequested(const QString& path);

 private:
  void Store();
  void Rebuild();

  QString settingsFile_;
  QMenu* menu_;
  QStringList paths_;
};

}  // namespace hw
