/*
 * Builds, once, the table that maps each call's upper-case name to what the layout reader does
 * with it. A call that creates a gadget points at its row of argument positions, and every other
 * call carries its Call value. The helpers read object arguments: the key an object is found by,
 * whether the argument is #PB_Any, and the single argument inside a wrapper call such as
 * WindowID(...).
 */
#include "interpreter/layoutcalls.h"

#include <utility>
#include <vector>

#include "interpreter/pbreader.h"

namespace hw {
namespace {

// Positions count the creating call's arguments from 0: the gadget number is 0 and the geometry is
// 1 to 4. ButtonGadget(#B, x, y, w, h, "OK", flags) has its text at 5 and its flags at 6.
// ProgressBarGadget reads two values at 5 and 6 and its flags at 7. A row with only a name reads
// nothing after the geometry. The rows last for the whole program, so the table can point at them.
const GadgetKind kGadgetKinds[] = {
    {u"ButtonGadget", 5, -1, -1, 0, 6},
    {u"ButtonImageGadget", -1, 5, -1, 0, 6},
    {u"CalendarGadget", -1, -1, -1, 0, 6},
    {u"CanvasGadget", -1, -1, -1, 0, 5},
    {u"CheckBoxGadget", 5, -1, -1, 0, 6},
    {u"ComboBoxGadget", -1, -1, -1, 0, 5},
    {u"ContainerGadget", -1, -1, -1, 0, 5, -1, -1, -1, true},
    {u"DateGadget", 5, -1, -1, 0, 7},
    {u"EditorGadget", -1, -1, -1, 0, 5},
    {u"ExplorerComboGadget", 5, -1, -1, 0, 6},
    {u"ExplorerListGadget", 5, -1, -1, 0, 6},
    {u"ExplorerTreeGadget", 5, -1, -1, 0, 6},
    {u"FrameGadget", 5, -1, -1, 0, 6},
    {u"HyperLinkGadget", 5, -1, -1, 0, 7, 6},
    {u"ImageGadget", -1, 5, -1, 0, 6},
    {u"IPAddressGadget"},
    {u"ListIconGadget", 5, -1, -1, 0, 7, -1, 6},
    {u"ListViewGadget", -1, -1, -1, 0, 5},
    {u"MDIGadget", -1, -1, -1, 0, 7},
    {u"OpenGLGadget", -1, -1, -1, 0, 5},
    {u"OptionGadget", 5},
    {u"PanelGadget", -1, -1, -1, 0, -1, -1, -1, -1, true},
    {u"ProgressBarGadget", -1, -1, 5, 2, 7},
    {u"ScintillaGadget"},
    {u"ScrollAreaGadget", -1, -1, 5, 3, 8, -1, -1, -1, true},
    {u"ScrollBarGadget", -1, -1, 5, 3, 8},
    {u"ShortcutGadget"},
    {u"SpinGadget", -1, -1, 5, 2, 7},
    {u"SplitterGadget", -1, -1, -1, 0, 7, -1, -1, 5},
    {u"StringGadget", 5, -1, -1, 0, 6},
    {u"TextGadget", 5, -1, -1, 0, 6},
    {u"TrackBarGadget", -1, -1, 5, 2, 7},
    {u"TreeGadget", -1, -1, -1, 0, 5},
    {u"WebGadget", 5, -1, -1, 0, 6},
    {u"WebViewGadget", -1, -1, -1, 0, 5},
};

}  // namespace

const QHash<QString, Known>& KnownCalls() {
  // The lambda runs once, on the first call, and every later call returns its result.
  static const QHash<QString, Known> table = [] {
    QHash<QString, Known> t;
    // Names are stored in upper case, so a lookup must upper-case the name it has.
    for (const GadgetKind& k : kGadgetKinds) t.insert(QString::fromUtf16(k.name).toUpper(), Known{true, &k});
    // CreateImageMenu has the same value as CreateMenu, so an image menu is read like a plain one.
    const std::pair<const char*, Call> calls[] = {
        {"OPENWINDOW", Call::OpenWindow},         {"CLOSEGADGETLIST", Call::CloseGadgetList},
        {"OPENGADGETLIST", Call::OpenGadgetList}, {"USEGADGETLIST", Call::UseGadgetList},
        {"ADDGADGETITEM", Call::AddGadgetItem},   {"ADDGADGETCOLUMN", Call::AddGadgetColumn},
        {"SETGADGETCOLOR", Call::SetGadgetColor}, {"SETWINDOWCOLOR", Call::SetWindowColor},
        {"SETGADGETFONT", Call::SetGadgetFont},   {"SETGADGETSTATE", Call::SetGadgetState},
        {"CREATEMENU", Call::CreateMenu},
        {"CREATEIMAGEMENU", Call::CreateMenu},    {"MENUTITLE", Call::MenuTitle},
        {"MENUITEM", Call::MenuItem},             {"MENUBAR", Call::MenuBar},
        {"OPENSUBMENU", Call::OpenSubMenu},       {"CLOSESUBMENU", Call::CloseSubMenu},
        {"CREATETOOLBAR", Call::CreateToolBar},   {"TOOLBARIMAGEBUTTON", Call::ToolBarImageButton},
        {"TOOLBARSTANDARDBUTTON", Call::ToolBarStandardButton}, {"TOOLBARSEPARATOR", Call::ToolBarSeparator},
        {"TOOLBARTOOLTIP", Call::ToolBarToolTip}, {"CREATESTATUSBAR", Call::CreateStatusBar},
        {"ADDSTATUSBARFIELD", Call::AddStatusBarField}, {"STATUSBARTEXT", Call::StatusBarText},
        {"STATUSBARIMAGE", Call::StatusBarImage}, {"STATUSBARPROGRESS", Call::StatusBarProgress},
        {"LOADIMAGE", Call::LoadImage},           {"CATCHIMAGE", Call::CatchImage},
        {"LOADFONT", Call::LoadFont},
    };
    for (const auto& [name, call] : calls) t.insert(QString::fromLatin1(name), Known{false, nullptr, call});
    return t;
  }();
  return table;
}


// The key an object is found by: a constant with its "#", a variable
// without, upper case.
QString ObjectKey(QStringView argument) { return argument.trimmed().toString().toUpper(); }

// Spaces around the argument and its letter case make no difference.
bool IsPbAny(QStringView argument) { return argument.trimmed().compare(u"#PB_Any", Qt::CaseInsensitive) == 0; }

// The inner argument of "Name(inner)" when argument is such a call of one
// of the names given (upper case); empty otherwise.
QStringView InnerOf(QStringView argument, std::initializer_list<const char16_t*> names) {
  PbLineReader reader(argument);
  PbToken t;
  if (!reader.Next(&t) || t.kind != PbTokenKind::Name) return {};
  const QString word = reader.Word(t).toString().toUpper();
  bool match = false;
  // The word is upper-cased, so only upper-case names given here can match.
  for (const char16_t* n : names) match = match || word == QStringView(n);
  PbToken open;
  if (!match || !reader.Next(&open) || open.kind != PbTokenKind::Open) return {};
  std::vector<PbSpan> args;
  // The call must have exactly one argument. With names {u"WINDOWID"}, "WindowID(#Main)" gives
  // "#Main", while "WindowID(#A, 1)" and "#Main" give an empty view.
  if (!PbCallArguments(argument, open.begin, &args) || args.size() != 1) return {};
  // The result is a view of the argument's text and lasts only as long as that text.
  return argument.mid(args[0].begin, args[0].end - args[0].begin);
}

}  // namespace hw
