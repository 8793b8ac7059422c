/*
 * Up to kMaxProjects paths are held in paths_ and mirrored to the Recent/Projects key of the INI
 * settings file and to the menu. Every change first rewrites the key (Store) and then rebuilds the
 * menu (Rebuild). Each menu action emits openRequested with its path. Paths are held with "/" and
 * written with the platform's separators.
 */
#include "ui/recentprojects.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>

namespace hw {
namespace {

const QString kGroup = QStringLiteral("Recent");
const QString kKey = QStringLiteral("Projects");

}  // namespace

RecentProjects::RecentProjects(const QString& settingsFile, QMenu* menu, QObject* parent)
    : QObject(parent), settingsFile_(settingsFile), menu_(menu) {
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.beginGroup(kGroup);
  // Stored entries are turned back to "/" form before the duplicate test. Empty entries are
  // skipped, and reading stops adding once eight paths are held, so an over-long key shrinks on
  // the next Store.
  for (const QString& stored : settings.value(kKey).toStringList()) {
    const QString p = QDir::fromNativeSeparators(stored);
    if (!p.isEmpty() && !paths_.contains(p) && paths_.size() < kMaxProjects) paths_.append(p);
  }
  Rebuild();
}

void RecentProjects::Add(const QString& path) {
  // Removing before prepending keeps each path once. Adding the third entry again moves it to the
  // top and shifts the first two down one place.
  paths_.removeAll(path);
  paths_.prepend(path);
  while (paths_.size() > kMaxProjects) paths_.removeLast();
  Store();
  Rebuild();
}

void RecentProjects::Remove(const QString& path) {
  // A path not in the list leaves both the settings file and the menu untouched.
  if (!paths_.removeAll(path)) return;
  Store();
  Rebuild();
}

void RecentProjects::Store() {
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.beginGroup(kGroup);
  // Kept as the system writes paths, like the other paths of Default.ini.
  QStringList stored;
  for (const QString& p : paths_) stored.append(QDir::toNativeSeparators(p));
  settings.setValue(kKey, stored);
}

void RecentProjects::Rebuild() {
  menu_->clear();
  for (int i = 0; i < paths_.size(); ++i) {
    const QString path = paths_[i];
    QString shown = QDir::toNativeSeparators(path);
    // A literal "&" is doubled so the menu does not read it as a mnemonic. The "&1".."&8" prefix
    // gives each entry its digit key.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    a->setData(path);
    // The path is captured by value, so the action opens the path it was built for even after the
    // list changes.
    connect(a, &QAction::triggered, this, [this, path] { Q_EMIT openRequested(path); });
  }
  // With no paths the menu stays but is greyed out.
  menu_->setEnabled(!paths_.isEmpty());
}

}  // namespace hw
