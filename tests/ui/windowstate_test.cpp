// The main window's state: the title names the project and marks unsaved
// changes, F5 and Enter start a run, size and divider are remembered, and a
// run that stops says why in its last log line.

#include <QCheckBox>
#include <QScreen>
#include <QSplitter>

#include "mainwindowsession.h"
#include "ui/filelist.h"
#include "ui/logview.h"
#include "uitestsupport.h"

using hw::RunResult;
using uitest::Items;
using uitest::Prompts;
using uitest::Session;

class WindowStateTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // "<file> - Hookwright", with "*" after the file name while unsaved.
  void titleFollowsTheProject() {
    Session s;
    hw::MainWindow& w = s.w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Hookwright"));  // no project yet

    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.touch(QStringLiteral("Form.pbf"))}));
    QCOMPARE(w.windowTitle(), QStringLiteral("project.pbm* - Hookwright"));

    {
      Prompts prompts;
      prompts.file(s.path(QStringLiteral("Demo")));
      QVERIFY(w.SaveAs());
    }
    QCOMPARE(w.windowTitle(), QStringLiteral("Demo.pbm - Hookwright"));

    // A switch clicked in the options window marks it at once.
    CHECKED(uitest::OpenOptionsWindow(w));
    QTest::mouseClick(w.optionsWindow()->checkBox(hw::SwMultilang), Qt::LeftButton);
    QCOMPARE(w.windowTitle(), QStringLiteral("Demo.pbm* - Hookwright"));
    uitest::PressCloseBox(w.optionsWindow());
    QTRY_VERIFY(!w.optionsWindow());

    uitest::Activate(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w.windowTitle(), QStringLiteral("Demo.pbm - Hookwright"));

    uitest::ClickItem(w.commonList(), 0);
    CHECKED(uitest::ClickToolButton(w, hw::ItemDeleteCommon));
    QCOMPARE(w.windowTitle(), QStringLiteral("Demo.pbm* - Hookwright"));

    // New without saving: no project again.
    Prompts prompts;
    prompts.box(QMessageBox::No);
    QVERIFY(w.NewProject());
    QCOMPARE(w.windowTitle(), QStringLiteral("Hookwright"));
  }

  // F5 opens the options window, where Enter starts the run (Start is the
  // default button); the run saves the project, so the mark goes.
  void f5AndEnterRunAndTheTitleShowsTheSavedProject() {
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    w.model().ProjectSaved = false;
    w.ShowProjectPath();
    QCOMPARE(w.windowTitle(), QStringLiteral("project.pbm* - Hookwright"));
    QSignalSpy finished(&w, &hw::MainWindow::runFinished);

    uitest::Activate(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F5);
    QTRY_VERIFY(w.optionsWindow() && w.optionsWindow()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.optionsWindow()));
    QVERIFY(w.optionsWindow()->startButton()->isDefault());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && w.optionsWindow()->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Return);

    QVERIFY(finished.wait(uitest::kRunTimeout));
    QCOMPARE(finished.first().first().value<hw::RunResult>(), hw::RunResult::Ready);
    QCOMPARE(w.windowTitle(), QStringLiteral("project.pbm - Hookwright"));
    // "Ready." stands out in green.
    const QStringList log = Items(w.runLog());
    const int ready = log.lastIndexOf(QStringLiteral("Ready."));
    QVERIFY(ready > 0);
    QCOMPARE(w.runLog()->item(ready)->foreground().color(), hw::LogView::ColourOf(hw::LogView::Kind::Ready));
  }

  // Size and divider come back in the next window over the same settings.
  void geometryAndDividerAreRemembered() {
    Session s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.w()));
    // A size that fits the screen (a larger one shrinks to it: screenfit_test).
    const QSize size = s.w().screen()->availableGeometry().size().boundedTo(QSize(930, 710)) - QSize(40, 40);
    if (size.width() < s.w().minimumSizeHint().width() || size.height() < s.w().minimumSizeHint().height())
      QSKIP("the screen is smaller than the window at its least size (Qt's minimal platform has one of 240 x 320 pixels)");
    s.w().resize(size);
    QTRY_COMPARE(s.w().size(), size);
    s.w().splitter()->setSizes({230, 300});
    const QList<int> sizes = s.w().splitter()->sizes();
    QCOMPARE(sizes.value(0), 230);
    {
      Prompts none;
      s.w().action(hw::ItemExit)->trigger();
      QCOMPARE(none.unexpected(), QStringList());
    }
    QVERIFY(!s.w().isVisible());

    hw::Model model;
    hw::MainWindow next(model, s.fs, hw::AppPaths{s.path(QStringLiteral("Default.ini")), s.path(QStringLiteral("UserList.INI"))});
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QTRY_COMPARE(next.size(), size);
    QTRY_COMPARE(next.splitter()->sizes().value(0), 230);

    // A window over fresh settings keeps the first-start layout.
    Session fresh;
    QVERIFY(QTest::qWaitForWindowExposed(&fresh.w()));
    QCOMPARE(fresh.w().splitter()->sizes().value(0), 100);
  }

  // A run that stops ends with one line saying why and that nothing was
  // written.
  void stoppedRunSaysWhy_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("line");
    QTest::newRow("a common file is missing") << "missing"
                                              << "The run stopped at the error above. Nothing was written.";
    QTest::newRow("another run holds the lock")
        << "locked" << "The run did not start: another run is working on this project. Nothing was written.";
  }
  void stoppedRunSaysWhy() {
    QFETCH(QString, cause);
    QFETCH(QString, line);
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    std::unique_ptr<hw::FolderLock> lock;
    if (cause == QLatin1String("missing")) {
      w.model().CommonFileList.append(s.path(QStringLiteral("project/Gone.pbf")));
    } else {
      hw::LockStatus status;
      lock = s.fs.Lock(s.path(QStringLiteral("project/.hookwright.lock")), &status, nullptr);
      QVERIFY(lock);
    }
    const RunResult expected = cause == QLatin1String("locked") ? RunResult::Locked : RunResult::Cancelled;
    CHECKED(uitest::RunThroughOptionsWindow(w, expected));
    const QStringList log = Items(w.runLog());
    QCOMPARE(log.mid(log.size() - 3), QStringList({"Cancel.", line, ""}));
    QCOMPARE(w.runLog()->item(log.size() - 2)->foreground().color(),
             hw::LogView::ColourOf(hw::LogView::Kind::Cancel));
  }
};

HW_UI_TEST_MAIN(WindowStateTest)
#include "windowstate_test.moc"
