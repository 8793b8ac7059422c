#pragma once
// Watch Forms: while it is on, the main window runs again by itself each
// time the project file or one of its common files is saved (the Form
// Designer saving a form). The switch is remembered per project in the
// desktop's settings file. A save that comes while a run is working makes
// one more run when that one ends. Watch never takes the focus: a run
// started here that needs binding while the window is not active holds its
// binding dialog back, and one whose review is ready while Hookwright is
// not the active application holds the review back; either marks the
// window (title, status bar, the taskbar's attention) and opens when the
// user comes back. While the switch is on, the status bar says so.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "run/run.h"

class QAction;
class QEvent;
class QLabel;
class QWidget;

namespace hw {

class FileSystem;
class MainWindow;
class ProjectWatcher;
struct Model;

class WatchFlow : public QObject {
  Q_OBJECT
 public:
  WatchFlow(MainWindow& window, Model& model, FileSystem& fs, QString settingsFile);
  ~WatchFlow() override;

  // Action > Watch Forms, checkable; off and disabled while the project has
  // no name.
  QAction* action() const { return action_; }
  bool on() const;

  // The project or its list of common files may have changed: takes up the
  // remembered switch of another project and watches the files it reads now.
  void Follow();

  // The binding dialog of a run: true when it is held back until the window
  // is activated (a run this flow started, the window not active); the
  // caller shows it otherwise.
  bool HoldDialog(QWidget* dialog);
  bool bindingWaiting() const { return !held_.isNull(); }
  // The review of a run that ended Ready: true when it is held back until
  // Hookwright is the active application again (a run this flow started,
  // Hookwright not active), then reviewReleased() asks to show it; the
  // caller shows it otherwise.
  bool HoldReview();
  bool reviewWaiting() const { return reviewHeld_; }
  // What the title carries after its name: the binding-needed or the
  // review-waiting marker, or nothing.
  QString TitleMark() const;

  // Test hooks.
  ProjectWatcher* watcher() const { return watcher_; }
  QLabel* indicator() const { return indicator_; }
  bool runDue() const { return due_; }

  // The switch as remembered for a project file (absolute path).
  static bool Remembered(const QString& settingsFile, const QString& projectFile);

 Q_SIGNALS:
  // The title marker appeared or went.
  void markChanged();
  // Hookwright is active again: the held review is to be shown now.
  void reviewReleased();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Toggle(bool on);
  void Saved(const QStringList& files);
  void StartWatchRun();
  void RunEnded();
  void ReviewSettled();
  // The absolute paths of the project file and its common files.
  QStringList Inputs() const;
  void Rewatch(bool always);
  void ReleaseDialog();
  void ReleaseReview();
  // The status bar's mark of the switch follows it.
  void ShowSwitch();
  // Whether Hookwright is the application the user works in.
  static bool AppActive();

  MainWindow& window_;
  Model& model_;
  FileSystem& fs_;
  QString settingsFile_;
  QAction* action_ = nullptr;
  ProjectWatcher* watcher_ = nullptr;
  QString project_;        // the project the switch belongs to; empty without a name
  bool due_ = false;       // a save came during a run: one more run follows
  bool ownRun_ = false;    // the active run was started here
  QPointer<QWidget> held_;  // a binding dialog waiting for the window
  bool reviewHeld_ = false;  // a review waiting for Hookwright to be active
  QLabel* indicator_ = nullptr;  // "Watch Forms" in the status bar while on
};

}  // namespace hw
