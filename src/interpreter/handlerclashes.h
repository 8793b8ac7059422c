#pragma once
// What the run's bindings make of the names of the handler procedures in
// the three event files, worked out before anything is written. A binding
// whose handler would get a name that another procedure of the file already
// has (a handler kept from an object that is gone, a procedure the
// developer wrote) would leave two procedures of that name, and PureBasic,
// which reads names in any letter case, compiles neither.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "interpreter/wordrenames.h"

namespace hw {

struct Model;
struct Rename;
class RunHost;

// The window bindings among renames as replacements of lead + each name
// that belonged to the old window in the previous run (its objects, never
// another window or that window's objects) by lead + the name under the new
// window; in record order, one group per binding.
QList<WordRename> WindowObjectRenames(const Model& m, const QList<Rename>& renames, QStringView lead);

// The replacements the update of existing code makes in handler names, in
// the order it makes them: first those of window bindings (the handlers of
// the window's objects, UpdatePrefixes), then the bound objects' own
// handlers (UpdateProcedureNames).
struct HandlerRenames {
  QList<WordRename> menuPrefixes, gadgetPrefixes;  // EventMenu.pb, EventGadget.pb
  QList<WordRename> menu, gadget, window;          // EventMenu.pb, EventGadget.pb, EventWindow.pb
};
HandlerRenames HandlerNameRenames(const Model& m, const QList<Rename>& renames);

// A procedure a binding would give a second procedure's name.
struct HandlerClash {
  QString file;  // "EventGadget.pb", ...
  QString name;  // the name as the procedure already there writes it
};

// The procedures the event files declare, after the given bindings.
class HandlerNames {
 public:
  HandlerNames(const Model& m, const QList<Rename>& bound);
  // What further bindings, after those bound, would give two procedures of
  // one name; each name once. Procedures that shared a name before are no
  // clash of the bindings.
  QList<HandlerClash> Clashes(const Model& m, const QList<Rename>& further) const;

 private:
  struct File {
    QStringList names;  // as declared, after the bound renames
    QHash<QString, QList<qsizetype>> byUpper;
  };
  File files_[3];  // EventMenu.pb, EventGadget.pb, EventWindow.pb
};

// After the binding: logs " -> Error: <file> already has Procedure <name>();
// rename or remove it, or bind to another name. Stop!" for every procedure
// the run's bindings would give a second one; false when there is any.
bool CheckHandlerClashes(const Model& m, RunHost& host);

// The pairs of which none, bound after the model's renames so far, would
// give two procedures of one name.
QList<Rename> WithoutHandlerClashes(const Model& m, const QList<Rename>& pairs);

}  // namespace hw
