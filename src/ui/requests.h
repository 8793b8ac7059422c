#pragma once
// The worker-to-GUI request protocol. The generation worker never touches a
// widget: it posts a request to a receiver object on the GUI thread and
// blocks on that request's own semaphore until the GUI replies, exactly once.

#include <QEvent>
#include <QObject>
#include <QSemaphore>
#include <QStringList>
#include <atomic>

#include "core/host.h"

namespace hw {

enum RequestType {
  CloseOptionsWindowRequest = 0x401,
  OpenBindingDialogRequest = 0x402,
  CloseBindingDialogRequest = 0x403,
  AppendRunLogRequest = 0x404,
  SaveProjectAsRequest = 0x405,
  EnableMainWindowRequest = 0x406,
};

// One request; lives on the worker's stack until the reply arrives.
struct GuiRequest {
  explicit GuiRequest(int t) : type(t) {}
  const int type;
  QString text;                          // AppendRunLog
  QList<BindingQuestion> questions;      // OpenBindingDialog
  QList<Rename> pairs;                   // the dialog's pairs, set before the reply
  qint64 result = 0;

  // Hands the result to the waiting worker. Only the first call counts;
  // returns false for any later one.
  bool Reply(qint64 value);
  // Worker side: blocks until the reply.
  qint64 Wait();

 private:
  QSemaphore semaphore_{0};
  std::atomic<bool> answered_{false};
};

// The event that carries a request to the GUI thread.
class RequestEvent : public QEvent {
 public:
  static QEvent::Type EventType();
  explicit RequestEvent(GuiRequest* r) : QEvent(EventType()), request(r) {}
  GuiRequest* const request;
};

// Lives on the GUI thread and hands each request to the serve function.
class RequestReceiver : public QObject {
  Q_OBJECT
 public:
  using Serve = std::function<void(GuiRequest*)>;
  RequestReceiver(Serve serve, QObject* parent) : QObject(parent), serve_(std::move(serve)) {}

 protected:
  void customEvent(QEvent* e) override;

 private:
  Serve serve_;
};

// The run's host on the worker thread: every call becomes a request.
class WorkerHost : public RunHost {
 public:
  explicit WorkerHost(QObject* receiver) : receiver_(receiver) {}
  void Log(const QString& line) override;
  void CloseOptionsWindow() override;
  void EnableMainWindow() override;
  int AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) override;
  void CloseBindingDialog() override;
  bool SaveProjectAs() override;

 private:
  qint64 Call(GuiRequest& r);
  QObject* receiver_;
};

}  // namespace hw
