// Every window opens within the screen it opens on: the geometry the fit
// gives for windows larger than the screen or partly outside it, and the
// real windows (main window with a remembered size larger than the screen,
// Start Generate, Review Changes, the binding dialog with a remembered size
// larger than the screen, Licence, UserGadget, a message box with a long
// path, a file requester) on a 1280 x 800 screen scaled 150 % and 200 %,
// each with its buttons inside it.
//
// The scaled screens are Qt's offscreen platform configured to 1280 x 800
// with QT_SCALE_FACTOR; a scale factor is read once per process, so each is
// tested in a child process of this test running everyWindowFitsTheScreen.

#include <QAbstractButton>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "core/host.h"
#include "mainwindowsession.h"
#include "run/review.h"
#include "ui/bindingdialog.h"
#include "ui/licencewindow.h"
#include "ui/prompts.h"
#include "ui/reviewwindow.h"
#include "ui/screenfit.h"
#include "ui/usergadgetdialog.h"
#include "uitestsupport.h"

namespace {

constexpr char kChildMark[] = "HW_SCREENFIT_CHILD";

// What of w lies outside the screen's available area, and which of its
// visible buttons lie outside w; empty when all is within.
QStringList OutOfReach(QWidget* w) {
  QStringList out;
  const QRect area = w->screen()->availableGeometry();
  if (!area.contains(w->frameGeometry()))
    out << QStringLiteral("%1: frame %2,%3 %4x%5 outside %6x%7")
               .arg(w->metaObject()->className())
               .arg(w->frameGeometry().x())
               .arg(w->frameGeometry().y())
               .arg(w->frameGeometry().width())
               .arg(w->frameGeometry().height())
               .arg(area.width())
               .arg(area.height());
  QList<QWidget*> parts;
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) parts << b;
  for (QStatusBar* bar : w->findChildren<QStatusBar*>()) parts << bar;
  for (QWidget* part : parts) {
    if (!part->isVisibleTo(w) || part->window() != w) continue;
    const QRect inWindow(part->mapTo(w, QPoint(0, 0)), part->size());
    if (!w->rect().contains(inWindow))
      out << QStringLiteral("%1 \"%2\" outside its window")
                 .arg(part->metaObject()->className(),
                      qobject_cast<QAbstractButton*>(part) ? qobject_cast<QAbstractButton*>(part)->text() : QString());
  }
  return out;
}

// Shown and, once the window system has placed it, checked.
void CheckShown(QWidget* w) {
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  QTRY_COMPARE(OutOfReach(w), QStringList());
}

// Runs check on the modal window that opens while `open` runs, then
// closes that window.
void CheckModal(const std::function<void()>& open) {
  bool seen = false;
  QStringList out;
  std::function<void()> poll = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      QTimer::singleShot(20, poll);
      return;
    }
    // Once placed: a second look after the queued fit.
    QTimer::singleShot(50, [&, modal] {
      seen = true;
      out = OutOfReach(modal);
      static_cast<QDialog*>(modal)->reject();
    });
  };
  QTimer::singleShot(20, poll);
  open();
  QVERIFY(seen);
  QCOMPARE(out, QStringList());
}

QString Long(int length) {
  QString text;
  for (int i = 0; text.size() < length; ++i) text += QStringLiteral("/folder_%1").arg(i);
  return text.left(length);
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fittedGeometry_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QMargins frame(2, 30, 2, 2);
    const QSize small(100, 100);
    QTest::newRow("fits: unchanged") << QRect(100, 100, 400, 300) << frame << small << QRect(0, 0, 1280, 800)
                                     << QRect(100, 100, 400, 300);
    QTest::newRow("larger than the screen at 150 %") << QRect(2, 30, 1600, 1200) << frame << small
                                                     << QRect(0, 0, 853, 533) << QRect(2, 30, 849, 501);
    QTest::newRow("larger than the screen at 200 %") << QRect(2, 30, 1200, 900) << frame << small
                                                     << QRect(0, 0, 640, 400) << QRect(2, 30, 636, 368);
    QTest::newRow("beyond the right and bottom edges: moves in")
        << QRect(700, 400, 400, 300) << QMargins() << small << QRect(0, 0, 800, 600) << QRect(400, 300, 400, 300);
    QTest::newRow("title bar above the screen: moves down")
        << QRect(-50, -20, 400, 300) << QMargins(4, 24, 4, 4) << small << QRect(0, 0, 800, 600)
        << QRect(4, 24, 400, 300);
    QTest::newRow("the least size wins over the screen; the title bar stays on it")
        << QRect(100, 100, 1600, 1200) << QMargins() << QSize(700, 500) << QRect(0, 0, 640, 400)
        << QRect(0, 0, 700, 500);
    QTest::newRow("a second screen below a panel")
        << QRect(1000, 0, 800, 600) << frame << small << QRect(1280, 24, 1920, 1056) << QRect(1282, 54, 800, 600);
  }
  void fittedGeometry() {
    QFETCH(QRect, geometry);
    QFETCH(QMargins, frame);
    QFETCH(QSize, minimum);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(hw::FittedGeometry(geometry, frame, minimum, area), fitted);
  }

  void windowsFitAScaledScreen_data() {
    QTest::addColumn<QString>("scale");
    QTest::newRow("1280 x 800 at 150 %") << "1.5";
    QTest::newRow("1280 x 800 at 200 %") << "2";
  }
  void windowsFitAScaledScreen() {
    QFETCH(QString, scale);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
      QSKIP("only Qt's offscreen platform can be given a screen of 1280 x 800");
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QVERIFY(uitest::WriteBytes(config, R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1280,
                                           "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    env.insert(QLatin1String(kChildMark), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("everyWindowFitsTheScreen")});
    QVERIFY(child.waitForFinished(90000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : ScreenFitTest::everyWindowFitsTheScreen()"), output.constData());
  }

  // In the child process only (see above).
  void everyWindowFitsTheScreen() {
    if (!qEnvironmentVariableIsSet(kChildMark)) QSKIP("runs in the child processes of windowsFitAScaledScreen");
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(qAbs(screen.width() - 1280 / scale) <= 1 && qAbs(screen.height() - 800 / scale) <= 1,
             qPrintable(QStringLiteral("screen %1x%2").arg(screen.width()).arg(screen.height())));

    // The main window, remembered larger than the screen is now.
    uitest::Session s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.w()));
    s.w().resize(1600, 1200);
    QTRY_COMPARE(s.w().size(), QSize(1600, 1200));
    s.w().action(hw::ItemExit)->trigger();
    QVERIFY(!s.w().isVisible());
    hw::Model model;
    hw::MainWindow main(model, s.fs, hw::AppPaths{s.path(QStringLiteral("Default.ini")), s.path(QStringLiteral("UserList.INI"))});
    CHECKED(CheckShown(&main));

    // Start Generate over a project.
    uitest::Session project;
    QVERIFY(!project.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(uitest::OpenOptionsWindow(project.w()));
    QTRY_COMPARE(OutOfReach(project.w().optionsWindow()), QStringList());
    project.w().optionsWindow()->close();

    // Review Changes with long names.
    hw::ReviewedRun run;
    for (int i = 0; i < 30; ++i)
      run.files.append({QStringLiteral("/p/") + Long(80) + QString::number(i), hw::ReviewedFile::Changed, "a\n", "b\n"});
    run.notes = {QStringLiteral(" -> Note: ") + Long(200)};
    auto* review = new hw::ReviewWindow(run, QStringLiteral("/p/"), &main);
    CHECKED(CheckShown(review));
    review->close();

    // The binding dialog, remembered larger than the screen.
    const QString ini = s.path(QStringLiteral("binding.ini"));
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("BindingDialog/Size"), QSize(3000, 2000));
    hw::BindingQuestion q;
    q.kind = hw::KindGadget;
    q.oldNames = {{QStringLiteral("Window_0_Button_OK"), QStringLiteral("Window_0"), QStringLiteral("ButtonGadget()")}};
    q.newNames = {{QStringLiteral("Window_0_Button_Yes"), QStringLiteral("Window_0"), QStringLiteral("ButtonGadget()")}};
    {
      hw::BindingDialog binding({q}, &main, ini);
      CHECKED(CheckShown(&binding));
      QTest::mouseClick(binding.cancelButton(), Qt::LeftButton);
    }

    QStringList gadgets{QStringLiteral("MyButton")};
    {
      hw::UserGadgetDialog userGadgets(&gadgets, s.fs, s.path(QStringLiteral("UserList.INI")), &main);
      CHECKED(CheckShown(&userGadgets));
    }
    CHECKED(CheckModal([&] { hw::OpenLicenceWindow(&main); }));
    CHECKED(CheckModal([&] {
      hw::Ask(&main, QMessageBox::Warning, QStringLiteral("Project"), Long(300), QMessageBox::Ok, Long(300));
    }));
    CHECKED(CheckModal([&] { hw::AskOpenFiles(&main, QStringLiteral("Load"), s.root(), {}, false); }));
  }
};

HW_UI_TEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
