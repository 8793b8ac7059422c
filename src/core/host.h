#pragma once
// The only way a generation run talks to its front end. The GUI serves these
// calls on its own thread while the worker waits; the CLI and the tests
// answer them directly.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/model.h"

namespace hw {

// One name the binding dialog offers, with what the fingerprints record of
// it, so that a pair can be judged without opening the form.
struct BindingName {
  QString name;
  QString window;  // the window it belongs to; empty for a window or when unknown
  QString look;    // its caption or text (Fingerprint::Text); may be empty
};

// One object kind's missing old names and the new names they may have become.
struct BindingQuestion {
  int kind = 0;  // 1 window ... 6 gadget
  QList<BindingName> oldNames;
  QList<BindingName> newNames;
  // The pairs the fingerprints propose, to be offered for confirmation,
  // never applied unasked.
  QList<Rename> suggested;
};

class RunHost {
 public:
  virtual ~RunHost() = default;
  // Appends one line to the run log.
  virtual void Log(const QString& line) = 0;
  // The run has started: the options window goes away.
  virtual void CloseOptionsWindow() {}
  // The run no longer needs the main window held.
  virtual void EnableMainWindow() {}
  // Asks the user to pair missing old constants with new ones, for every
  // kind in questions at once (in kind order, each with old names). Returns
  // 0 to go on, with the pairs bound in *pairs (each with the kind of its
  // question, in the order bound), or 2 to cancel the run. When windows are
  // missing, a run asks about them alone first: a bound window renames the
  // names its objects are expected under, so the other kinds follow in a
  // second call.
  virtual int AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) = 0;
  virtual void CloseBindingDialog() {}
  // Step 2 has examined every kind. A front end that answers the binding
  // dialogs without asking anyone returns false to cancel the run when it
  // had to leave old names unbound.
  virtual bool BindingsComplete() { return true; }
  // Names and saves a project that has no file yet; false when the user
  // gave no name or the save failed.
  virtual bool SaveProjectAs() { return false; }
};

// The text of every failed file operation in the run log, with the system's
// reason when there is one.
inline QString ErrorText() { return QStringLiteral("Errorcode: 1"); }
inline QString ErrorText(const QString& reason) {
  return reason.isEmpty() ? ErrorText() : ErrorText() + QStringLiteral(" (") + reason + QLatin1Char(')');
}

}  // namespace hw
