// Action > Watch Forms: a saved form (in place or by rename) runs again by
// itself, off means no run, the switch is remembered per project and shown
// in the status bar while on, a run that needs binding while the window is
// inactive marks the window and opens its dialog when the window is
// activated, and a reviewed run while Hookwright is not the active
// application raises no window: its review opens when the user comes back.

#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <cstdio>

#include "core/filesystem.h"
#include "mainwindowsession.h"
#include "run/projectwatcher.h"
#include "ui/watchflow.h"

using uitest::kRunTimeout;
using uitest::MainWindow;
using uitest::RunResult;
using uitest::Session;

namespace {

QAction* WatchAction(MainWindow& w) { return w.watchFlow()->action(); }

// Opens the Action menu and clicks its Watch Forms entry.
void ClickWatchForms(MainWindow& w) {
  QMenu* menu = nullptr;
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == QLatin1String("&Action")) menu = a->menu();
  QVERIFY(menu);
  QAction* watch = WatchAction(w);
  QVERIFY(menu->actions().contains(watch));
  QVERIFY(watch->isEnabled());
  menu->popup(w.mapToGlobal(QPoint(10, 10)));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(watch).center());
  QTRY_VERIFY(!menu->isVisible());
  // A window manager gives the activation back to the window once its menu
  // is gone; the minimal platforms leave the popup active.
  uitest::Activate(w);
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Saves bytes over path the way many editors do: a new file renamed over it.
bool SaveByRename(const QString& path, const QByteArray& bytes) {
  const QString temp = path + QStringLiteral(".saving");
  // The system's replacing rename (rename(2), MoveFileEx on Windows).
  return uitest::WriteBytes(temp, bytes) && hw::RealFileSystem().Rename(temp, path, nullptr);
}

QByteArray WithCaption(QByteArray form, const QByteArray& caption) {
  form.replace("\"Click\")", "\"" + caption + "\")");
  return form;
}

QString FormOf(const Session& s) { return s.projectFolder() + QStringLiteral("/Form.pbf"); }

// The visible top-level windows.
QList<QWidget*> ShownWindows() {
  QList<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip) shown << w;
  return shown;
}

// The user works in another application: no window of this one is active.
// (The minimal platforms tell no application state; another window that
// was active and went away leaves none active, as switching away does.)
void SwitchAway() {
  QWidget other;
  other.resize(200, 100);
  other.show();
  uitest::Activate(other);
  QVERIFY(QTest::qWaitForWindowActive(&other));
  other.hide();
  QTRY_VERIFY(!QApplication::activeWindow());
}
QString CommonFileOf(const Session& s) { return s.projectFolder() + QStringLiteral("/CommonFile.pb"); }

}  // namespace

class WatchFlowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void saveStartsARun_data() {
    QTest::addColumn<bool>("byRename");
    QTest::newRow("by rename") << true;
    QTest::newRow("in place") << false;
  }
  void saveStartsARun() {
    QFETCH(bool, byRename);
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    QVERIFY(!WatchAction(w)->isChecked());
    CHECKED(ClickWatchForms(w));
    QVERIFY(WatchAction(w)->isChecked());
    QVERIFY(w.watchFlow()->watcher()->files().contains(QFileInfo(FormOf(s)).absoluteFilePath()));
    QSignalSpy finished(&w, &MainWindow::runFinished);

    const QByteArray original = uitest::ReadBytes(FormOf(s));
    const QByteArray form = WithCaption(original, "Pressed");
    QVERIFY(byRename ? SaveByRename(FormOf(s), form) : uitest::WriteBytes(FormOf(s), form));
    // No options window: the run starts at once and writes the new code.
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, kRunTimeout);
    QVERIFY(!w.optionsWindow());
    QCOMPARE(finished.first().first().value<RunResult>(), RunResult::Ready);
    QVERIFY2(uitest::ReadBytes(CommonFileOf(s)).contains("\"Pressed\")"), "CommonFile.pb lacks the new caption");
    QVERIFY(uitest::Items(w.runLog()).contains(QStringLiteral("Saved: ") + uitest::Shown(QFileInfo(FormOf(s)).absoluteFilePath())));

    // The run's own save of the project file starts nothing; the next form save does.
    QVERIFY(uitest::WriteBytes(FormOf(s), WithCaption(original, "Again")));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, kRunTimeout);
    QVERIFY2(uitest::ReadBytes(CommonFileOf(s)).contains("\"Again\")"), "the second save was not run");
  }

  // While Watch Forms is on, the status bar says so, also after a run's
  // messages.
  void theStatusBarShowsTheSwitch() {
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    QLabel* mark = w.watchFlow()->indicator();
    QVERIFY(mark && mark->parentWidget());
    QVERIFY(!mark->isVisible());
    CHECKED(ClickWatchForms(w));
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("Watch Forms"));
    QSignalSpy finished(&w, &MainWindow::runFinished);
    QVERIFY(SaveByRename(FormOf(s), WithCaption(uitest::ReadBytes(FormOf(s)), "Pressed")));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, kRunTimeout);
    w.statusBar()->showMessage(QStringLiteral("something else"));
    QVERIFY(mark->isVisible());
    CHECKED(ClickWatchForms(w));
    QVERIFY(!mark->isVisible());
  }

  // A watched run whose review needs only Apply, while Hookwright is not
  // the active application: no window opens, raises or becomes active; the
  // window is marked (title, status bar) and the log says the run waits.
  // Coming back opens the review; Apply ends with "Ready.".
  void aReviewWaitsWhileHookwrightIsInactive() {
    Session s(true);
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(ClickWatchForms(w));
    QSignalSpy finished(&w, &MainWindow::runFinished);
    CHECKED(SwitchAway());
    const QList<QWidget*> shownBefore = ShownWindows();
    const QString title = w.windowTitle();

    QVERIFY(SaveByRename(FormOf(s), WithCaption(uitest::ReadBytes(FormOf(s)), "Pressed")));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, kRunTimeout);
    QCOMPARE(finished.first().first().value<RunResult>(), RunResult::Ready);
    QTest::qWait(200);  // anything the run's end queued has happened
    QVERIFY(!w.reviewWindow());
    QCOMPARE(ShownWindows(), shownBefore);
    QVERIFY(!QApplication::activeWindow());
    QVERIFY(!w.isActiveWindow());
    QCOMPARE(w.windowTitle(), title + QStringLiteral(" (review waiting)"));
    QVERIFY2(w.statusBar()->currentMessage().startsWith(QStringLiteral("Review waiting")),
             qPrintable(w.statusBar()->currentMessage()));
    QStringList log = uitest::Items(w.runLog());
    QCOMPARE(log.mid(log.size() - 2), QStringList({"Waiting for review.", ""}));
    QVERIFY(!uitest::ReadBytes(CommonFileOf(s)).contains("\"Pressed\")"));  // nothing written yet

    uitest::Activate(w);
    QTRY_VERIFY_WITH_TIMEOUT(w.reviewWindow() && w.reviewWindow()->isVisible(), 10000);
    QCOMPARE(w.windowTitle(), title);
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
    QTest::mouseClick(w.reviewWindow()->applyButton(), Qt::LeftButton);
    QTRY_VERIFY(uitest::ReadBytes(CommonFileOf(s)).contains("\"Pressed\")"));
    log = uitest::Items(w.runLog());
    QCOMPARE(log.mid(log.size() - 2), QStringList({"Ready.", ""}));
    QVERIFY(w.watchFlow()->indicator()->isVisible());
  }

  void offMeansNoRun() {
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(ClickWatchForms(w));
    CHECKED(ClickWatchForms(w));
    QVERIFY(!WatchAction(w)->isChecked());
    QVERIFY(w.watchFlow()->watcher()->files().isEmpty());
    QSignalSpy finished(&w, &MainWindow::runFinished);

    // A watcher of the test's own sees the save settle; the window's would
    // have run by then.
    hw::ProjectWatcher probe(s.fs);
    probe.Watch(QStringList{FormOf(s)});
    QSignalSpy seen(&probe, &hw::ProjectWatcher::changed);
    QVERIFY(SaveByRename(FormOf(s), WithCaption(uitest::ReadBytes(FormOf(s)), "Pressed")));
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() == 1, 10000);
    QTest::qWait(1000);
    QCOMPARE(finished.size(), 0);
    QVERIFY(!w.runActive());
    QVERIFY(!QFileInfo::exists(CommonFileOf(s)));
  }

  void rememberedPerProject() {
    Session s;
    MainWindow& w = s.w();
    const QString first = s.openGolden(QStringLiteral("minimal"));
    QVERIFY(!first.isEmpty());
    const QString otherFolder = s.path(QStringLiteral("other"));
    QVERIFY(uitest::CopyGoldenInput(QStringLiteral("minimal"), otherFolder));
    const QString second = otherFolder + QStringLiteral("/project.pbm");

    CHECKED(ClickWatchForms(w));
    QVERIFY(w.OpenProject(second));
    QVERIFY(!WatchAction(w)->isChecked());  // the other project was never watched
    QVERIFY(w.watchFlow()->watcher()->files().isEmpty());
    QVERIFY(w.OpenProject(first));
    QVERIFY(WatchAction(w)->isChecked());
    QVERIFY(w.watchFlow()->watcher()->files().contains(QFileInfo(first).absoluteFilePath()));
    QVERIFY(hw::WatchFlow::Remembered(s.path(QStringLiteral("Default.ini")), first));
    QVERIFY(!hw::WatchFlow::Remembered(s.path(QStringLiteral("Default.ini")), second));

    // A new window over the same settings takes it up with the project.
    hw::Model model;
    hw::BuildCommandSets(model);
    MainWindow again(model, s.fs,
                     hw::AppPaths{s.path(QStringLiteral("Default.ini")), s.path(QStringLiteral("UserList.INI"))});
    again.OpenStartProject({first}, s.path(QStringLiteral("Default.ini")));
    QVERIFY(WatchAction(again)->isChecked());
    again.OpenStartProject({second}, s.path(QStringLiteral("Default.ini")));
    QVERIFY(!WatchAction(again)->isChecked());
  }

  // With the review on: a save while the review is open starts no run beside
  // it (Apply finds the review stale and reviews again, with the save in),
  // and applying, which writes the project file, starts no run either.
  void reviewedWatchRuns() {
    Session s(true);
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(ClickWatchForms(w));
    QSignalSpy finished(&w, &MainWindow::runFinished);
    const QByteArray original = uitest::ReadBytes(FormOf(s));

    QVERIFY(SaveByRename(FormOf(s), WithCaption(original, "Pressed")));
    QTRY_VERIFY_WITH_TIMEOUT(w.reviewPending() && w.reviewWindow()->isVisible(), kRunTimeout);
    QCOMPARE(finished.size(), 1);
    QVERIFY(uitest::WriteBytes(FormOf(s), WithCaption(original, "Again")));
    QTRY_VERIFY_WITH_TIMEOUT(w.watchFlow()->runDue(), 10000);
    QCOMPARE(finished.size(), 1);

    QTest::mouseClick(w.reviewWindow()->applyButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2 && w.reviewPending(), kRunTimeout);
    QVERIFY(!QFileInfo::exists(CommonFileOf(s)));  // the stale review wrote nothing
    QVERIFY(!w.watchFlow()->runDue());
    QTest::mouseClick(w.reviewWindow()->applyButton(), Qt::LeftButton);
    QTRY_VERIFY(uitest::ReadBytes(CommonFileOf(s)).contains("\"Again\")"));

    QTest::qWait(2000);  // longer than the watcher takes to see a save settle
    QCOMPARE(finished.size(), 2);
    QVERIFY(!w.runActive() && !w.reviewPending());
  }

  // A watched run needing binding while another window is active holds its
  // dialog and marks the window; a save meanwhile makes one more run after it.
  void bindingWaitsForTheWindow() {
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));
    CHECKED(ClickWatchForms(w));
    QSignalSpy finished(&w, &MainWindow::runFinished);

    QWidget other;
    other.resize(200, 100);
    other.show();
    uitest::Activate(other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.isActiveWindow());

    QByteArray form = uitest::ReadBytes(FormOf(s));
    form.replace("#Button_0", "#Button_OK");
    QVERIFY(SaveByRename(FormOf(s), form));
    QTRY_VERIFY_WITH_TIMEOUT(w.windowTitle().endsWith(QStringLiteral(" (binding needed)")), kRunTimeout);
    QVERIFY(w.runActive());
    QVERIFY(w.bindingDialog());
    QVERIFY(!w.bindingDialog()->isVisible());
    QVERIFY(w.statusBar()->currentMessage().startsWith(QStringLiteral("Binding needed")));

    // Saved again while the run waits: one more run is due.
    QVERIFY(uitest::WriteBytes(FormOf(s), WithCaption(form, "Pressed")));
    QTRY_VERIFY_WITH_TIMEOUT(w.watchFlow()->runDue(), 10000);

    uitest::Activate(w);
    QTRY_VERIFY_WITH_TIMEOUT(w.bindingDialog() && w.bindingDialog()->isVisible(), 10000);
    QVERIFY(!w.windowTitle().contains(QStringLiteral("binding needed")));
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
    QTest::mouseClick(w.bindingDialog()->continueButton(), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, kRunTimeout);
    // The log names the pair the dialog bound, and the project file's save
    // that ends the run.
    const QStringList log = uitest::Items(w.runLog());
    const qsizetype bound = log.indexOf(QStringLiteral("Bound Gadget Window_0_Button_0 → Window_0_Button_OK"));
    QVERIFY2(bound > 0, qPrintable(log.join('\n')));
    const qsizetype ready = log.indexOf(QStringLiteral("Ready."), bound);
    QVERIFY(ready > bound);
    QCOMPARE(log[ready - 1],
             QStringLiteral(" -> Project file saved: ") + uitest::Shown(s.projectFolder() + QStringLiteral("/project.pbm")));
    QCOMPARE(finished.at(0).first().value<RunResult>(), RunResult::Ready);
    QCOMPARE(finished.at(1).first().value<RunResult>(), RunResult::Ready);
    QVERIFY(uitest::ReadBytes(CommonFileOf(s)).contains("ButtonGadget(#Window_0_Button_OK, 10, 10, 120, 25, \"Pressed\")"));
    QVERIFY(!w.watchFlow()->runDue());
  }
};

HW_UI_TEST_MAIN(WatchFlowTest)
#include "watchflow_test.moc"
