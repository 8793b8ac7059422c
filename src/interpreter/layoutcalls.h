#pragma once
// The calls a form's layout is read from: every gadget kind with what its
// creating call holds after the geometry, and the other object calls
// (windows, gadget lists, items, colours, fonts, menus, toolbars, status
// bars, images), found by their upper-case names.

#include <QHash>
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace hw {

// What a gadget's creating call holds after its geometry (argument
// indices; -1: none).
struct GadgetKind {
  const char16_t* name;  // as PureBasic spells it
  int text = -1;
  int image = -1;
  int values = -1;  // first of valueCount numbers
  int valueCount = 0;
  int flags = -1;
  int color = -1;        // a hyperlink's colour
  int columnWidth = -1;  // a list icon's first column
  int split = -1;        // a splitter's first gadget; the second follows
  bool opens = false;    // opens a gadget list
};

enum class Call {
  OpenWindow, CloseGadgetList, OpenGadgetList, UseGadgetList, AddGadgetItem, AddGadgetColumn, SetGadgetColor,
  SetWindowColor, SetGadgetFont, SetGadgetState, CreateMenu, MenuTitle, MenuItem, MenuBar, OpenSubMenu, CloseSubMenu, CreateToolBar,
  ToolBarImageButton, ToolBarStandardButton, ToolBarSeparator, ToolBarToolTip, CreateStatusBar, AddStatusBarField,
  StatusBarText, StatusBarImage, StatusBarProgress, LoadImage, CatchImage, LoadFont,
};

struct Known {
  bool gadget = false;
  const GadgetKind* kind = nullptr;
  Call call = Call::OpenWindow;
};

// The known calls by upper-case name.
const QHash<QString, Known>& KnownCalls();

// The key an object is found by: a constant with its "#", a variable
// without, upper case.
QString ObjectKey(QStringView argument);
bool IsPbAny(QStringView argument);
// The inner argument of "Name(inner)" when argument is such a call of one
// of the names given (upper case); empty otherwise.
QStringView InnerOf(QStringView argument, std::initializer_list<const char16_t*> names);

}  // namespace hw
