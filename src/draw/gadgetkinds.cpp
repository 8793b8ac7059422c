/*
 * Maps the name of a gadget-creating command to a GadgetKind through a case-insensitive linear
 * scan of a fixed table. It also tells which kinds hold other gadgets. A command missing from the
 * table comes out as Unknown, and the painter draws that kind as a labelled box.
 */
#include "draw/gadgetkinds.h"

#include <QLatin1StringView>
#include <iterator>

namespace hw {

namespace {

struct KindName {
  QLatin1StringView command;
  GadgetKind kind;
};

// Every name is distinct, so the order of entries does not matter. FrameGadget and Frame3DGadget
// both map to Frame.
constexpr KindName kKinds[] = {
    {QLatin1StringView("ButtonGadget"), GadgetKind::Button},
    {QLatin1StringView("ButtonImageGadget"), GadgetKind::ButtonImage},
    {QLatin1StringView("CalendarGadget"), GadgetKind::Calendar},
    {QLatin1StringView("CanvasGadget"), GadgetKind::Canvas},
    {QLatin1StringView("CheckBoxGadget"), GadgetKind::CheckBox},
    {QLatin1StringView("ComboBoxGadget"), GadgetKind::ComboBox},
    {QLatin1StringView("ContainerGadget"), GadgetKind::Container},
    {QLatin1StringView("DateGadget"), GadgetKind::Date},
    {QLatin1StringView("EditorGadget"), GadgetKind::Editor},
    {QLatin1StringView("ExplorerComboGadget"), GadgetKind::ExplorerCombo},
    {QLatin1StringView("ExplorerListGadget"), GadgetKind::ExplorerList},
    {QLatin1StringView("ExplorerTreeGadget"), GadgetKind::ExplorerTree},
    {QLatin1StringView("FrameGadget"), GadgetKind::Frame},
    {QLatin1StringView("Frame3DGadget"), GadgetKind::Frame},
    {QLatin1StringView("HyperLinkGadget"), GadgetKind::HyperLink},
    {QLatin1StringView("ImageGadget"), GadgetKind::Image},
    {QLatin1StringView("IPAddressGadget"), GadgetKind::IPAddress},
    {QLatin1StringView("ListIconGadget"), GadgetKind::ListIcon},
    {QLatin1StringView("ListViewGadget"), GadgetKind::ListView},
    {QLatin1StringView("MDIGadget"), GadgetKind::MDI},
    {QLatin1StringView("OpenGLGadget"), GadgetKind::OpenGL},
    {QLatin1StringView("OptionGadget"), GadgetKind::Option},
    {QLatin1StringView("PanelGadget"), GadgetKind::Panel},
    {QLatin1StringView("ProgressBarGadget"), GadgetKind::ProgressBar},
    {QLatin1StringView("ScintillaGadget"), GadgetKind::Scintilla},
    {QLatin1StringView("ScrollAreaGadget"), GadgetKind::ScrollArea},
    {QLatin1StringView("ScrollBarGadget"), GadgetKind::ScrollBar},
    {QLatin1StringView("ShortcutGadget"), GadgetKind::Shortcut},
    {QLatin1StringView("SpinGadget"), GadgetKind::Spin},
    {QLatin1StringView("SplitterGadget"), GadgetKind::Splitter},
    {QLatin1StringView("StringGadget"), GadgetKind::String},
    {QLatin1StringView("TextGadget"), GadgetKind::Text},
    {QLatin1StringView("TrackBarGadget"), GadgetKind::TrackBar},
    {QLatin1StringView("TreeGadget"), GadgetKind::Tree},
    {QLatin1StringView("WebGadget"), GadgetKind::Web},
    {QLatin1StringView("WebViewGadget"), GadgetKind::WebView},
};

}  // namespace

GadgetKind KindOfCommand(QStringView command) {
  for (const KindName& k : kKinds)
    if (command.compare(k.command, Qt::CaseInsensitive) == 0) return k.kind;
  return GadgetKind::Unknown;
}

bool HoldsGadgets(GadgetKind kind) {
  // Only these four kinds count; Frame is not among them.
  return kind == GadgetKind::Container || kind == GadgetKind::Panel || kind == GadgetKind::ScrollArea ||
         kind == GadgetKind::Splitter;
}

}  // namespace hw
