#pragma once
// The only way a generation run talks to its front end. The GUI serves these
// calls on its own thread while the worker waits; the CLI and the tests
// answer them directly.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/model.h"

namespace hw {

class RunHost {
 public:
  virtual ~RunHost() = default;
  // Appends one line to the run log.
  virtual void Log(const QString& line) = 0;
  // The run has started: the options window goes away.
  virtual void CloseOptionsWindow() {}
  // The run no longer needs the main window held.
  virtual void EnableMainWindow() {}
  // Asks the user to pair missing old constants of one object kind with new
  // ones. Returns 0 to go on (with "old > new" entries in *todo, in order)
  // or 2 to cancel the run.
  // suggested: the pairs the fingerprints propose, to be offered for
  // confirmation, never applied unasked.
  virtual int OpenBindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries,
                                const QList<Rename>& suggested, QStringList* todo) = 0;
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
