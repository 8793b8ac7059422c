#pragma once
// What a form says about how its windows look: every window with its menu,
// toolbar, status bar and gadgets, their geometry, texts, flags, colours,
// fonts, images, items and containers, each with the line of the form it
// comes from. Read from the form file as the designer wrote it; geometry is
// evaluated where it is integer arithmetic over what the form defines, and
// what cannot be evaluated is placed at its container's origin with a note.
// Qt Core only: the pictures are drawn elsewhere from this.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace hw {

class FileSystem;
struct Model;

struct LayoutRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const LayoutRect&) const = default;
};

// A colour as PureBasic's RGB() gives it (red in the low byte); -1 none.
using LayoutColor = qint64;

struct LayoutFont {
  QString name;  // "Arial"; empty: the default font
  int size = 0;  // points; 0: the default size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const LayoutFont&) const = default;
};

// A file an image is loaded from. The path is absolute where the form's
// folder resolves it (as the run looks for it); readable says whether the
// file is there to be drawn.
struct LayoutImage {
  QString constant;  // "#Img_Open" or the #PB_Any variable, as written
  QString file;      // as the form names it
  QString path;      // resolved; empty when the form names none
};

struct LayoutColumn {
  QString title;
  int width = 0;
};

struct LayoutGadget {
  QString name;     // the constant without "#", or the #PB_Any variable, as written
  bool pbAny = false;
  QString kind;     // the creating command as PureBasic spells it: "ButtonGadget"
  int line = 0;     // 1-based line of the creating call in its file
  LayoutRect rect;  // relative to its container, as the form code gives it
  bool placed = true;  // false: not evaluated; rect is the container's origin and a default size
  QString text;     // the text argument (Text$, Content$, Title$, URL$, Directory$, Mask$), evaluated
  QStringList flags;  // flag constants as written: "#PB_Button_Default"
  // The numbers some kinds are made with: minimum and maximum (progress,
  // track, spin, scroll bar), the scroll area's inner width and height.
  QList<int> values;
  int parent = -1;  // index in WindowLayout::gadgets of the container; -1: the window
  int tab = -1;     // the panel tab the gadget sits on; -1 when parent is no panel
  QStringList items;           // AddGadgetItem texts: a panel's tabs, a list's lines
  QList<int> itemLevels;       // each item's sub-level (AddGadgetItem's fifth argument; a tree's)
  QList<LayoutColumn> columns;  // a list icon's columns, the first from its creating call
  int splitFirst = -1;   // a splitter's two gadgets (indices), -1 none
  int splitSecond = -1;
  LayoutColor frontColor = -1;  // SetGadgetColor #PB_Gadget_FrontColor
  LayoutColor backColor = -1;   // #PB_Gadget_BackColor
  LayoutFont font;              // SetGadgetFont
  int image = -1;               // index in WindowLayout::images (image, button image)
  LayoutColor linkColor = -1;   // a hyperlink's colour
  // SetGadgetState: the item a combo box shows, the size of a splitter's
  // first pane, 1 for a check box or option that is on; -1 when the form
  // sets none.
  int state = -1;
};

struct LayoutMenuEntry {
  enum Kind { Title, Item, Bar, SubMenu, SubMenuEnd };
  Kind kind = Item;
  QString name;   // an item's constant without "#" (or its variable)
  QString text;   // title or item text, evaluated
  int level = 0;  // 0 under a title, 1 inside one sub-menu, ...
  int line = 0;
};

struct LayoutToolButton {
  QString name;       // the button's constant without "#"; empty for a separator
  bool separator = false;
  int image = -1;     // index in WindowLayout::images, -1 none
  QString standard;   // ToolBarStandardButton's icon constant ("#PB_ToolBarIcon_Open")
  QString text;       // the button's text, when it has one
  QString toolTip;    // ToolBarToolTip
  int line = 0;
};

struct LayoutStatusField {
  int width = 0;      // -1: #PB_Ignore (fills the rest)
  QString text;
  int line = 0;
  int image = -1;        // StatusBarImage: index in WindowLayout::images
  bool progress = false; // StatusBarProgress: a progress bar at value of minimum..maximum
  int value = 0;
  int minimum = 0;
  int maximum = 100;
};

struct WindowLayout {
  QString file;       // absolute path of the form file
  QString name;       // the window's constant without "#", or its #PB_Any variable
  bool pbAny = false;
  int line = 0;       // the OpenWindow line
  LayoutRect rect;    // x, y and the inner width and height
  QString title;
  QStringList flags;
  LayoutColor backColor = -1;  // SetWindowColor
  QString menuName;   // the menu's constant without "#"; empty: no menu
  QList<LayoutMenuEntry> menu;
  QString toolBarName;
  QList<LayoutToolButton> toolBar;
  QString statusBarName;
  QList<LayoutStatusField> statusBar;
  QList<LayoutGadget> gadgets;  // in the order the form creates them
  QList<LayoutImage> images;    // every image the window's objects show
};

struct LayoutNote {
  QString file;
  int line = 0;
  QString text;  // "<name>: position not known (<expression>)"
};

struct FormLayout {
  QList<WindowLayout> windows;  // in form order, file by file
  QList<LayoutNote> notes;
};

// The layout of one form file's lines (as read from the disk, line 1
// first); path names the file and resolves relative image files.
void ReadFormLayout(const QString& path, const QStringList& lines, FormLayout* layout);

// The layout of every common file of the project loaded into m, read
// through fs. A file that cannot be read gives no windows and its reason in
// *errors ("<file>: <reason>").
FormLayout ReadProjectLayout(const Model& m, FileSystem& fs, QStringList* errors);

// What a picture adds inside containers: a panel's tabs stand above (and
// its frame beside) the area its gadgets are placed in; a splitter's bar
// stands between its panes.
struct LayoutInsets {
  int panelLeft = 0;
  int panelTop = 0;
  int splitterBar = 7;
};

// Where a splitter puts one of its two gadgets, relative to the splitter:
// halves of its height (side by side halves with #PB_Splitter_Vertical)
// around the bar.
LayoutRect PaneRect(const LayoutGadget& splitter, bool second, int bar);

// The position of a gadget in its window's inner area: its own position
// plus the positions of its containers; a splitter's two gadgets fill its
// panes whatever the form gives them.
LayoutRect AbsoluteRect(const WindowLayout& window, int gadget, const LayoutInsets& insets = {});

}  // namespace hw
