#pragma once
// The kinds of gadget a picture knows, from the creating command's name.

#include <QStringView>

namespace hw {

enum class GadgetKind {
  Button, ButtonImage, Calendar, Canvas, CheckBox, ComboBox, Container, Date, Editor, ExplorerCombo, ExplorerList,
  ExplorerTree, Frame, HyperLink, Image, IPAddress, ListIcon, ListView, MDI, OpenGL, Option, Panel, ProgressBar,
  Scintilla, ScrollArea, ScrollBar, Shortcut, Spin, Splitter, String, Text, TrackBar, Tree, Web, WebView,
  Unknown,  // a user's own gadget or a command the picture does not know
};

// "ButtonGadget" (any letter case) gives Button; anything else Unknown.
GadgetKind KindOfCommand(QStringView command);

// Whether gadgets are created inside it (its gadget list or its panes).
bool HoldsGadgets(GadgetKind kind);

}  // namespace hw
