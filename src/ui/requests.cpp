/*
 * A blocking handoff between the worker and the GUI thread. WorkerHost builds a GuiRequest on its
 * own stack, posts a RequestEvent pointing to it to the receiver, and waits on the request's
 * semaphore. On the GUI thread the receiver passes the request to its serve function, which must
 * call Reply so that Wait returns. The blocking Wait keeps the request alive while the event still
 * points to it.
 */
#include "ui/requests.h"

#include <QCoreApplication>

namespace hw {

bool GuiRequest::Reply(qint64 value) {
  // exchange sets the flag and returns its old value, so a second Reply neither overwrites result
  // nor releases the semaphore again.
  if (answered_.exchange(true)) return false;
  result = value;
  // result is written before the release, and the matching acquire in Wait makes it visible to the
  // worker.
  semaphore_.release();
  return true;
}

qint64 GuiRequest::Wait() {
  semaphore_.acquire();
  return result;
}

QEvent::Type RequestEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void RequestReceiver::customEvent(QEvent* e) {
  if (e->type() == RequestEvent::EventType()) serve_(static_cast<RequestEvent*>(e)->request);
}

qint64 WorkerHost::Call(GuiRequest& r) {
  // The posted event is owned and deleted by Qt after delivery; the request itself stays on this
  // stack.
  QCoreApplication::postEvent(receiver_, new RequestEvent(&r));
  return r.Wait();
}

void WorkerHost::Log(const QString& line) {
  GuiRequest r(AppendRunLogRequest);
  r.text = line;
  Call(r);
}

void WorkerHost::CloseOptionsWindow() {
  GuiRequest r(CloseOptionsWindowRequest);
  Call(r);
}

void WorkerHost::EnableMainWindow() {
  GuiRequest r(EnableMainWindowRequest);
  Call(r);
}

int WorkerHost::AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) {
  GuiRequest r(OpenBindingDialogRequest);
  r.questions = questions;
  const int result = static_cast<int>(Call(r));
  *pairs = r.pairs;
  return result;
}

void WorkerHost::CloseBindingDialog() {
  GuiRequest r(CloseBindingDialogRequest);
  Call(r);
}

bool WorkerHost::SaveProjectAs() {
  GuiRequest r(SaveProjectAsRequest);
  // Any non-zero reply counts as a successful save.
  return Call(r) != 0;
}

}  // namespace hw
