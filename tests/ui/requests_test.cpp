// The worker-to-GUI request protocol on its own: a worker thread posts
// requests to a receiver on the GUI thread and blocks on each one until the
// GUI replies, exactly once.

#include <QDialog>
#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "ui/requests.h"
#include "uitestsupport.h"

namespace {

constexpr int kLines = 1000;
constexpr int kTimeout = 60000;

QStringList ExpectedLines() {
  QStringList lines;
  for (int i = 0; i < kLines; ++i) lines << QStringLiteral("line %1").arg(i);
  return lines;
}

}  // namespace

class RequestsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A thousand log lines from the worker reach the GUI thread complete and
  // in order, also while the GUI thread sits in a modal dialog's own loop.
  void logRequestsArriveInOrder_data() {
    QTest::addColumn<bool>("modal");
    QTest::newRow("main event loop") << false;
    QTest::newRow("inside QDialog::exec()") << true;
  }
  void logRequestsArriveInOrder() {
    QFETCH(bool, modal);
    QStringList served;
    bool onGuiThread = true;
    hw::RequestReceiver receiver(
        [&](hw::GuiRequest* r) {
          onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
          served << r->text;
          r->Reply(0);
        },
        nullptr);
    hw::WorkerHost host(&receiver);
    std::unique_ptr<QThread> worker(QThread::create([&host] {
      for (int i = 0; i < kLines; ++i) host.Log(QStringLiteral("line %1").arg(i));
    }));
    QSignalSpy finished(worker.get(), &QThread::finished);

    if (modal) {
      QDialog dialog;
      int servedWhenClosed = -1;
      connect(worker.get(), &QThread::finished, &dialog, [&] {
        servedWhenClosed = int(served.size());
        dialog.accept();
      });
      // Start the worker from inside the dialog's loop; give up after a
      // generous limit instead of hanging.
      QTimer::singleShot(0, &dialog, [&] { worker->start(); });
      QTimer::singleShot(kTimeout, &dialog, &QDialog::reject);
      QCOMPARE(dialog.exec(), int(QDialog::Accepted));
      QCOMPARE(servedWhenClosed, kLines);
    } else {
      worker->start();
      QVERIFY(finished.wait(kTimeout));
    }
    QVERIFY(worker->wait(kTimeout));
    QCOMPARE(served, ExpectedLines());
    QVERIFY(onGuiThread);
  }

  void replyCountsOnlyOnce() {
    hw::GuiRequest r(hw::AppendRunLogRequest);
    QVERIFY(r.Reply(7));
    QVERIFY(!r.Reply(9));
    QCOMPARE(r.result, 7);
    QCOMPARE(r.Wait(), 7);
  }

  // Every request is answered twice by the GUI, as a careless second
  // Continue in the binding dialog would. The worker must leave each wait
  // only through the first reply, with its value, and never run ahead into
  // the next request before the GUI has served it.
  void secondReplyNeitherWakesNorOverwrites() {
    constexpr int kRequests = 300;
    std::vector<std::unique_ptr<hw::GuiRequest>> requests;
    for (int i = 0; i < kRequests; ++i) {
      requests.push_back(std::make_unique<hw::GuiRequest>(hw::AppendRunLogRequest));
      requests.back()->text = QString::number(i);
    }
    std::unique_ptr<std::atomic<bool>[]> served(new std::atomic<bool>[kRequests]);
    for (int i = 0; i < kRequests; ++i) served[i] = false;
    int firstAccepted = 0, secondAccepted = 0;
    hw::RequestReceiver receiver(
        [&](hw::GuiRequest* r) {
          served[r->text.toInt()] = true;
          if (r->Reply(r->text.toInt())) ++firstAccepted;
          if (r->Reply(-1)) ++secondAccepted;
        },
        nullptr);

    std::atomic<int> ranAhead{-1}, wrongResult{-1};
    std::unique_ptr<QThread> worker(QThread::create([&] {
      for (int i = 0; i < kRequests; ++i) {
        QCoreApplication::postEvent(&receiver, new hw::RequestEvent(requests[i].get()));
        const qint64 result = requests[i]->Wait();
        if (!served[i] && ranAhead < 0) ranAhead = i;
        if (result != i && wrongResult < 0) wrongResult = i;
      }
    }));
    QSignalSpy finished(worker.get(), &QThread::finished);
    worker->start();
    QVERIFY(finished.wait(kTimeout));
    QVERIFY(worker->wait(kTimeout));

    QCOMPARE(firstAccepted, kRequests);
    QCOMPARE(secondAccepted, 0);
    QCOMPARE(ranAhead.load(), -1);
    QCOMPARE(wrongResult.load(), -1);
  }

  // Events of other types reaching the receiver are not requests.
  void otherEventsAreIgnored() {
    int calls = 0;
    hw::RequestReceiver receiver([&](hw::GuiRequest*) { ++calls; }, nullptr);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Type(QEvent::registerEventType())));
    QCoreApplication::sendPostedEvents(&receiver);
    QCOMPARE(calls, 0);
  }
};

HW_UI_TEST_MAIN(RequestsTest)
#include "requests_test.moc"
