/*
 * Runs the Watch Forms switch of the main window. Follow() ties the switch to the current named
 * project and its remembered setting. Toggle() stores the switch, and Rewatch() gives the
 * ProjectWatcher the absolute paths of the project file and its common files. A save the watcher
 * reports starts a run through StartWatchRun(). While a run, an options window or a review is in
 * the way, a save sets due_ instead, and RunEnded() or ReviewSettled() start the run later on a
 * zero timer. ownRun_ marks runs started here; only those may hold back a binding dialog (held_)
 * or a review (reviewHeld_). Either is released when the window or the application becomes active
 * again, which the event filter and the application-state connection notice.
 */
#include "ui/watchflow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "core/model.h"
#include "core/projectpaths.h"
#include "run/projectwatcher.h"
#include "ui/logview.h"
#include "ui/mainwindow.h"

namespace hw {
namespace {

// The settings group under which each project's switch is stored as a boolean.
const QString kWatchGroup = QStringLiteral("WatchForms");

// One key per project file; QSettings would take the slashes of a path for
// groups, so the path is percent-encoded.
QString KeyOf(const QString& projectFile) {
  // The path is made absolute first, so two spellings of one file share a key; for example
  // "/home/p/a.pbm" becomes "%2Fhome%2Fp%2Fa.pbm".
  return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(projectFile).absoluteFilePath()));
}

}  // namespace

WatchFlow::WatchFlow(MainWindow& window, Model& model, FileSystem& fs, QString settingsFile)
    : QObject(&window), window_(window), model_(model), fs_(fs), settingsFile_(std::move(settingsFile)) {
  // The action stays disabled until Follow() finds a named project.
  action_ = new QAction(tr("&Watch Forms"), &window);
  action_->setCheckable(true);
  action_->setEnabled(false);
  action_->setToolTip(tr("Run again whenever a form or the project file is saved"));
  connect(action_, &QAction::toggled, this, &WatchFlow::Toggle);
  watcher_ = new ProjectWatcher(fs_, this);
  connect(watcher_, &ProjectWatcher::changed, this, &WatchFlow::Saved);
  connect(&window_, &MainWindow::runFinished, this, &WatchFlow::RunEnded);
  connect(&window_, &MainWindow::reviewSettled, this, &WatchFlow::ReviewSettled);
  window_.installEventFilter(this);
  // The release runs on the next event-loop pass, and ReleaseReview() checks again that the
  // application is still active.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && reviewHeld_) QTimer::singleShot(0, this, &WatchFlow::ReleaseReview);
  });
  indicator_ = new QLabel(tr("Watch Forms"), &window_);
  indicator_->setToolTip(action_->toolTip());
  indicator_->setVisible(false);
  window_.statusBar()->addPermanentWidget(indicator_);
}

WatchFlow::~WatchFlow() = default;

bool WatchFlow::on() const { return action_->isChecked(); }

// A key that was never set reads as false, so a project seen for the first time starts with the
// switch off.
bool WatchFlow::Remembered(const QString& settingsFile, const QString& projectFile) {
  QSettings settings(settingsFile, QSettings::IniFormat);
  return settings.value(kWatchGroup + QLatin1Char('/') + KeyOf(projectFile), false).toBool();
}

QStringList WatchFlow::Inputs() const {
  // The project file comes first, then each common file as FindCommonFile resolves it.
  // removeDuplicates keeps the first occurrence, so a file listed twice is watched once.
  QStringList files{QFileInfo(model_.ProjectFile).absoluteFilePath()};
  for (const QString& entry : model_.CommonFileList)
    files.append(QFileInfo(FindCommonFile(fs_, model_.projectFolder(), entry)).absoluteFilePath());
  files.removeDuplicates();
  return files;
}

void WatchFlow::Follow() {
  // An unnamed project counts as no project: the empty path disables the action.
  const QString project = model_.ProjectNamed ? QFileInfo(model_.ProjectFile).absoluteFilePath() : QString();
  // Only a change of project drops due_ and reads the remembered switch. Otherwise only the list
  // of common files may have changed, and Rewatch(false) re-registers the files only when that
  // list differs.
  if (project != project_) {
    project_ = project;
    due_ = false;
    action_->setEnabled(!project_.isEmpty());
    const bool remembered = !project_.isEmpty() && Remembered(settingsFile_, project_);
    const QSignalBlocker quiet(action_);  // taking up a setting is no toggle
    action_->setChecked(remembered);
    ShowSwitch();
    Rewatch(true);
    return;
  }
  Rewatch(false);
}

void WatchFlow::Rewatch(bool always) {
  // When the switch is off, the watcher is emptied once; a watcher that is already empty is left
  // alone.
  if (!on()) {
    if (!watcher_->files().isEmpty()) watcher_->Watch(QStringList());
    return;
  }
  const QStringList files = Inputs();
  if (always || files != watcher_->files()) watcher_->Watch(files);
}

void WatchFlow::Toggle(bool on) {
  // A switch with no project to belong to is not stored.
  if (!project_.isEmpty()) {
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(kWatchGroup + QLatin1Char('/') + KeyOf(project_), on);
  }
  // Turning the switch off drops a pending rerun, so a run that ends later starts nothing.
  if (!on) due_ = false;
  ShowSwitch();
  Rewatch(true);
  // The count is read after Rewatch(true), so it gives the files now registered; the message shows
  // for 5000 ms.
  window_.statusBar()->showMessage(on ? tr("Watch Forms is on: %n files watched.", nullptr, int(watcher_->files().size()))
                                      : tr("Watch Forms is off."),
                                   5000);
}

void WatchFlow::Saved(const QStringList& files) {
  if (!on()) return;
  const QString projectFile = QFileInfo(model_.ProjectFile).absoluteFilePath();
  if (window_.runActive() || window_.reviewPending() || reviewHeld_) {
    // A run saves the project file itself; any other save asks for one more run.
    if (files != QStringList{projectFile}) due_ = true;
    return;
  }
  // The log names each saved file before the run's own lines.
  for (const QString& file : files) window_.runLog()->Append(tr("Saved: %1").arg(NativePath(file)));
  StartWatchRun();
}

void WatchFlow::StartWatchRun() {
  if (!on()) return;
  if (window_.runActive() || window_.optionsWindow() || window_.reviewPending() || reviewHeld_) {
    due_ = true;  // after the run that is working, being set up or reviewed
    return;
  }
  due_ = false;
  // ownRun_ is set before StartRun(), so it already holds while the run works. If no run is active
  // when StartRun() returns, the flag is cleared again.
  ownRun_ = true;
  window_.StartRun();  // with the project's switches, no options window
  if (!window_.runActive()) ownRun_ = false;
}

// The flag goes with the run, so a later dialog or review that is not from a run of this flow is
// never held.
void WatchFlow::RunEnded() {
  ownRun_ = false;
  if (held_) {  // the run ended without its answer (cancelled from outside)
    held_.clear();
    window_.statusBar()->clearMessage();
    Q_EMIT markChanged();
  }
  if (!project_.isEmpty()) watcher_->Rebaseline(project_);  // the run's own save is no reason to run again
  // The rerun is started on the next event-loop pass. StartWatchRun() checks every obstacle again
  // and sets due_ again if one remains.
  if (due_ && on()) QTimer::singleShot(0, this, &WatchFlow::StartWatchRun);
}

void WatchFlow::ReviewSettled() {
  // Applying wrote the project file: that save is the run's own.
  if (!project_.isEmpty()) watcher_->Rebaseline(project_);
  // A save while the review was open made it stale: Apply ran again for a
  // new review, which takes the save in.
  if (window_.runActive()) due_ = false;
  if (due_ && on()) QTimer::singleShot(0, this, &WatchFlow::StartWatchRun);
}

bool WatchFlow::HoldDialog(QWidget* dialog) {
  // A dialog is held only for a run started here, and only while the main window is inactive;
  // false tells the caller to show it now.
  if (!ownRun_ || window_.isActiveWindow()) return false;
  held_ = dialog;
  window_.statusBar()->showMessage(tr("Binding needed: the run waits until this window is activated."));
  QApplication::alert(&window_);
  Q_EMIT markChanged();
  return true;
}

// This needs both: the active application state and an active window of this application.
bool WatchFlow::AppActive() {
  return QGuiApplication::applicationState() == Qt::ApplicationActive && QApplication::activeWindow();
}

bool WatchFlow::HoldReview() {
  // A review is held only for a run started here, and only while the application is not active.
  if (!ownRun_ || AppActive()) return false;
  reviewHeld_ = true;
  window_.statusBar()->showMessage(tr("Review waiting: it opens when you switch back to Hookwright."));
  QApplication::alert(&window_);
  Q_EMIT markChanged();
  return true;
}

void WatchFlow::ReleaseReview() {
  // This is reached through a zero timer, so the state is checked again; if activity has gone
  // meanwhile, the review stays held.
  if (!reviewHeld_ || !AppActive()) return;
  reviewHeld_ = false;
  window_.statusBar()->clearMessage();
  Q_EMIT markChanged();
  Q_EMIT reviewReleased();
}

void WatchFlow::ShowSwitch() { indicator_->setVisible(on()); }

// When both a dialog and a review are held, the binding marker is shown.
QString WatchFlow::TitleMark() const {
  if (held_) return QLatin1Char(' ') + tr("(binding needed)");
  return reviewHeld_ ? QLatin1Char(' ') + tr("(review waiting)") : QString();
}

void WatchFlow::ReleaseDialog() {
  // The pointer is taken and cleared before the dialog is shown, so markChanged() listeners
  // already see no held dialog. Raising and activating the dialog moves the focus to it from the
  // window just activated.
  QWidget* dialog = held_;
  held_.clear();
  window_.statusBar()->clearMessage();
  Q_EMIT markChanged();
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

bool WatchFlow::eventFilter(QObject* watched, QEvent* event) {
  // The release is put on a zero timer rather than run inside the event. The lambda tests held_
  // again, because the QPointer empties if the dialog is destroyed, and RunEnded() may have
  // cleared it meanwhile.
  if (watched == &window_ && event->type() == QEvent::WindowActivate && held_)
    QTimer::singleShot(0, this, [this] {
      if (held_) ReleaseDialog();
    });
  // Where the platform tells no application state, the window's
  // activation is the user's return.
  if (watched == &window_ && event->type() == QEvent::WindowActivate && reviewHeld_)
    QTimer::singleShot(0, this, &WatchFlow::ReleaseReview);
  // The event is never consumed, so the window handles its activation as usual.
  return QObject::eventFilter(watched, event);
}

}  // namespace hw
