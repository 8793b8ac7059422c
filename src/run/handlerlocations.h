#pragma once
// Where the event procedures of a form's object are: the object found by
// the name a developer knows it by (its constant with or without "#" and
// with or without its window's prefix, or its #PB_Any variable), its
// handler names, and the line of each in the event files of the project's
// folder.

#include <QList>
#include <QString>
#include <QStringList>

#include "interpreter/formlayout.h"

namespace hw {

class FileSystem;

struct HandlerLocation {
  QString procedure;  // "EventGadget_Window_Main_Button_OK"
  QString file;       // absolute path of the event file
  int line = 0;       // 1-based line of its "Procedure" line
};

// One object a name can mean, with the handlers the generated program
// gives it (none for a text, a frame, an image...).
struct HandledObject {
  QString window;           // the window's name
  QString name;             // the object's name, as the layout holds it
  QString kind;             // "Window", "MenuItem", "ToolBarButton" or the gadget's creating command
  QStringList procedures;   // its handlers' names, found or not
};

struct HandlerLookup {
  enum Status { Found, NoObject, NoHandler, Unreadable };
  Status status = NoObject;
  QList<HandledObject> objects;    // every object the name means
  QList<HandlerLocation> found;    // in the order of objects and their procedures
  QString reason;                  // Unreadable: "<file>: <why>"
};

// The handler names of every object of a window (window, menu items,
// toolbar buttons, gadgets that report events).
QList<HandledObject> HandledObjects(const WindowLayout& window);

// The objects of the layout a name means; letter case is ignored, as
// PureBasic ignores it.
QList<HandledObject> ObjectsNamed(const FormLayout& layout, const QString& name);

// The objects a name means and where their handlers are in EventGadget.pb,
// EventMenu.pb and EventWindow.pb of folder (with its trailing "/").
HandlerLookup FindHandlers(const FormLayout& layout, const QString& folder, FileSystem& fs, const QString& name);

}  // namespace hw
