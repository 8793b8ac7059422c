#pragma once
// What a run does to its windows, as a picture can show it: the objects
// that are new, the ones a binding renamed (old and new name) and the ones
// that are gone (with the place they had), window by window, comparing the
// forms the previous run read with the forms of this one.

#include <QList>
#include <QString>

#include "core/model.h"
#include "interpreter/formlayout.h"

namespace hw {

struct LayoutChange {
  enum Kind { New, Renamed, Gone };
  Kind kind = New;
  QString name;     // the object's name in this run's form (gone: in the old one)
  QString oldName;  // renamed: the name it had
  QString objectKind;  // "Window", "MenuItem", "ToolBarButton" or the gadget's command
  LayoutRect rect;  // gone: where it was in its window's inner area (absolute)
  bool hasRect = false;  // gone gadgets only: menu items and buttons have no place of their own
  // Gone gadgets: the window (index in the old layout's windows) and the
  // gadget it was, for a picture that places it as it drew it.
  int oldWindow = -1;
  int oldGadget = -1;
};

struct WindowChanges {
  QString window;  // its name in this run's form
  QString file;    // the form it is in
  QList<LayoutChange> changes;
};

// The windows of after with at least one change, in form order. Names are
// compared as PureBasic compares them (letter case ignored), each under its
// window's prefix, as the run's bindings name them; a bound window takes
// its objects along.
QList<WindowChanges> CompareLayouts(const FormLayout& before, const FormLayout& after, const QList<Rename>& renames);

// The layout of forms as a run read them.
FormLayout LayoutOfForms(const QList<ReadForm>& forms);

}  // namespace hw
