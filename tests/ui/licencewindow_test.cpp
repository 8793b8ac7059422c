// The licence window: the built-in text shown line by line in a modal
// window, and worker requests still served while it is open.

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QScreen>
#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <functional>
#include <memory>

#include "ui/licencewindow.h"

namespace {

// Runs `inside` once the licence window is the active modal widget; gives
// up (leaving `seen` false) when this object goes away first.
struct WhileOpen {
  explicit WhileOpen(std::function<void(QWidget*)> inside) {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this, inside] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w->windowTitle() != QLatin1String("Licence")) return;
      timer.stop();
      seen = true;
      inside(w);
    });
    timer.start();
  }
  QTimer timer;
  bool seen = false;
};

void PressCloseBox(QWidget* w) {
  QCloseEvent event;
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(w->windowHandle(), &event);
}

// A request as the generation worker posts it: a plain event to an object on
// the GUI thread, answered by releasing the worker's semaphore.
class RequestEvent : public QEvent {
 public:
  static QEvent::Type type() {
    static const int t = QEvent::registerEventType();
    return QEvent::Type(t);
  }
  RequestEvent(int n, QSemaphore* answer) : QEvent(type()), number(n), reply(answer) {}
  const int number;
  QSemaphore* const reply;
};

class RequestReceiver : public QObject {
 public:
  QList<int> received;
  int receivedWhileLicenceOpen = 0;

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() != RequestEvent::type()) return;
    auto* request = static_cast<RequestEvent*>(event);
    received << request->number;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->windowTitle() == QLatin1String("Licence")) ++receivedWhileLicenceOpen;
    request->reply->release();
  }
};

// Posts `count` requests one after the other, each waiting for its answer
// like a synchronous request. A request left unanswered for ten seconds ends
// the worker (and so fails the test) instead of hanging it.
QThread* StartWorker(RequestReceiver* receiver, int first, int count, std::atomic<bool>* stalled) {
  QThread* worker = QThread::create([=] {
    QSemaphore reply;
    for (int i = first; i < first + count; ++i) {
      QCoreApplication::postEvent(receiver, new RequestEvent(i, &reply));
      if (!reply.tryAcquire(1, 10000)) {
        *stalled = true;
        return;
      }
    }
  });
  worker->start();
  return worker;
}

QList<int> Range(int first, int count) {
  QList<int> numbers;
  for (int i = first; i < first + count; ++i) numbers << i;
  return numbers;
}

}  // namespace

class LicenceWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theTextHas34LinesEndingInCrLf() {
    const QString text = hw::LicenceText();
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1String("\r\n")), 34);
    QCOMPARE(text.count(QLatin1Char('\n')), 34);  // no bare LF
    QCOMPARE(text.count(QLatin1Char('\r')), 34);  // no bare CR
    QVERIFY(text.contains(QLatin1String("Hookwright")));
    QVERIFY(text.contains(QLatin1String("WITHOUT WARRANTY")));
  }

  // The licence file of the source tree and of the Windows folder is the
  // agreement the window shows.
  void theLicenceFileHoldsTheSameText() {
    QFile file(QStringLiteral(HW_TEST_DATA "/../../LICENSE"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), hw::LicenceText().remove(QLatin1Char('\r')));
  }

  void theWindowShowsOneItemPerLine() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QStringList items;
    QSize clientSize;
    QRect listGeometry;
    bool listEditable = true;
    bool ownerBlocked = false;
    WhileOpen check([&](QWidget* window) {
      clientSize = window->size();
      auto* list = window->findChild<QListWidget*>();
      listGeometry = list->geometry();
      for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
      // Selecting and double-clicking a line does nothing to the text.
      const QPoint centre = list->visualItemRect(list->item(0)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
      listEditable =
          list->editTriggers() != QAbstractItemView::NoEditTriggers || list->item(0)->text() != items.first();
      ownerBlocked = QApplication::activeModalWidget() == window && window->parentWidget() == &owner;
      PressCloseBox(window);
    });
    hw::OpenLicenceWindow(&owner);

    QVERIFY(check.seen);
    // 600 x 480 where the screen has room for it (Qt's minimal platform has
    // 240 x 320 pixels), else within the screen.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (room.width() >= 640 && room.height() >= 560)
      QCOMPARE(clientSize, QSize(600, 480));
    else
      QVERIFY(clientSize.width() <= room.width() && clientSize.height() <= room.height());
    QCOMPARE(listGeometry, QRect(QPoint(0, 0), clientSize));
    QStringList lines = hw::LicenceText().split(QLatin1String("\r\n"));
    lines.removeLast();
    // The agreement, then the components with their licences.
    QCOMPARE(items.mid(0, 34), lines);
    QCOMPARE(items.mid(34), hw::ComponentLines());
    QCOMPARE(items.value(35), QStringLiteral("Components"));
    const QString components = items.mid(34).join(QLatin1Char('\n'));
    QVERIFY(components.contains(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))));
    QVERIFY(components.contains(QLatin1String("GNU Lesser General Public License version 3")));
#ifdef Q_OS_WIN
    QVERIFY(components.contains(QLatin1String("GCC Runtime Library Exception")));
    QVERIFY(components.contains(QLatin1String("LICENSES folder")));
#endif
    QVERIFY(items.contains(QString()));  // empty lines are items too
    QVERIFY(!listEditable);
    QVERIFY(ownerBlocked);
    // Back to the owner: nothing modal is left and the owner takes input.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(owner.isEnabled());
  }

  void theWindowWorksWithoutAnOwner() {
    WhileOpen close([](QWidget* window) { PressCloseBox(window); });
    hw::OpenLicenceWindow(nullptr);
    QVERIFY(close.seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void requestsAreServedInOrderBeforeAndWhileTheWindowIsOpen() {
    RequestReceiver receiver;
    std::atomic<bool> stalled{false};

    // Before: the ordinary event loop serves them.
    {
      QThread* worker = StartWorker(&receiver, 0, 200, &stalled);
      QEventLoop loop;
      connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
      if (!worker->isFinished()) loop.exec();
      worker->wait();
      delete worker;
    }
    QVERIFY(!stalled);
    QCOMPARE(receiver.received, Range(0, 200));
    QCOMPARE(receiver.receivedWhileLicenceOpen, 0);

    // While open: the licence window's own loop must serve them too. The
    // window is closed only after the worker has finished.
    QPointer<QThread> worker;
    bool stillOpenAtTheEnd = false;
    WhileOpen start([&](QWidget* window) {
      worker = StartWorker(&receiver, 200, 200, &stalled);
      connect(worker, &QThread::finished, window, [&stillOpenAtTheEnd, window] {
        stillOpenAtTheEnd = window->isVisible() && QApplication::activeModalWidget() == window;
        PressCloseBox(window);
      });
    });
    hw::OpenLicenceWindow(nullptr);
    QVERIFY(start.seen);
    QVERIFY(worker);
    worker->wait();
    delete worker;

    QVERIFY(!stalled);
    QVERIFY(stillOpenAtTheEnd);
    QCOMPARE(receiver.received, Range(0, 400));
    QCOMPARE(receiver.receivedWhileLicenceOpen, 200);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }
};

QTEST_MAIN(LicenceWindowTest)
#include "licencewindow_test.moc"
