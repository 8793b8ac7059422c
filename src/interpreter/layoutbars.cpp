/*
 * Records a form's menu, toolbar and status-bar calls, one at a time in source order, into the
 * windows of the FormLayout it was given. For each kind of bar a window index remembers where the
 * current bar goes. A creating call sets that index. An entry call that comes before any creating
 * call falls back to the window being read, and that window is kept from then on. menuLevel_ is
 * the sub-menu depth that each menu entry stores.
 */
#include "interpreter/layoutbars.h"

#include <climits>

namespace hw {

void LayoutBars::MenuEntry(LayoutMenuEntry::Kind kind, const QString& name, const QString& text, const Context& c) {
  if (menuWindow_ < 0) menuWindow_ = c.window;
  layout_.windows[menuWindow_].menu.append(LayoutMenuEntry{kind, name, text, menuLevel_, c.line});
}

bool LayoutBars::Apply(Call call, const std::vector<QStringView>& a, const Context& c) {
  // A missing argument reads as an empty view instead of reading past the end.
  auto arg = [&](int i) { return size_t(i) < a.size() ? a[i] : QStringView(); };
  switch (call) {
    case Call::CreateMenu:
      layout_.windows[c.owner].menuName = c.name;
      menuLevel_ = 0;
      menuWindow_ = c.owner;
      return true;
    case Call::MenuTitle:
      // A title always starts again at the top level, even after a sub-menu that was left open.
      menuLevel_ = 0;
      MenuEntry(LayoutMenuEntry::Title, QString(), ShownText(arg(0)), c);
      return true;
    case Call::MenuItem:
      MenuEntry(LayoutMenuEntry::Item, c.name, ShownText(arg(1)), c);
      return true;
    case Call::MenuBar:
      MenuEntry(LayoutMenuEntry::Bar, QString(), QString(), c);
      return true;
    case Call::OpenSubMenu:
      MenuEntry(LayoutMenuEntry::SubMenu, QString(), ShownText(arg(0)), c);
      // The sub-menu's own entry keeps the outer level, and only the entries after it go deeper.
      // CloseSubMenu steps back first, never below 0, so the end marker has its opener's level:
      // the opener is at 0, its items at 1 and the end at 0.
      ++menuLevel_;
      return true;
    case Call::CloseSubMenu:
      if (menuLevel_ > 0) --menuLevel_;
      MenuEntry(LayoutMenuEntry::SubMenuEnd, QString(), QString(), c);
      return true;
    case Call::CreateToolBar:
      layout_.windows[c.owner].toolBarName = c.name;
      toolWindow_ = c.owner;
      return true;
    case Call::ToolBarImageButton:
    case Call::ToolBarStandardButton:
    case Call::ToolBarSeparator: {
      if (toolWindow_ < 0) toolWindow_ = c.window;
      LayoutToolButton button;
      button.line = c.line;
      if (call == Call::ToolBarSeparator) {
        button.separator = true;
      } else {
        button.name = c.name;
        // The images go with the toolbar's window.
        if (call == Call::ToolBarImageButton) button.image = c.image(toolWindow_, arg(1));
        else button.standard = arg(1).trimmed().toString();
        // The text is the fourth argument and is read only when that argument is there.
        if (a.size() > 3) button.text = ShownText(arg(3));
      }
      layout_.windows[toolWindow_].toolBar.append(button);
      return true;
    }
    case Call::ToolBarToolTip: {
      if (toolWindow_ < 0) return true;
      const QString key = ObjectKey(arg(1));
      for (LayoutToolButton& b : layout_.windows[toolWindow_].toolBar)
        if (!b.separator && (b.name.toUpper() == key || QLatin1Char('#') + b.name.toUpper() == key))
          b.toolTip = ShownText(arg(2));
      return true;
    }
    case Call::CreateStatusBar:
      layout_.windows[c.owner].statusBarName = c.name;
      statusWindow_ = c.owner;
      return true;
    case Call::AddStatusBarField: {
      if (statusWindow_ < 0) statusWindow_ = c.window;
      const auto width = EvaluateInteger(arg(0), *c.scope);
      // A width with no value, or #PB_Ignore, gives -1, and "120" gives 120.
      const int value = !width ? -1 : *width == kLayoutIgnore ? -1 : int(*width);
      layout_.windows[statusWindow_].statusBar.append(LayoutStatusField{value, QString(), c.line});
      return true;
    }
    case Call::StatusBarText:
    case Call::StatusBarImage:
    case Call::StatusBarProgress: {
      if (statusWindow_ < 0) return true;
      const auto field = EvaluateInteger(arg(1), *c.scope);
      auto& fields = layout_.windows[statusWindow_].statusBar;
      // A field that hasn't been added yet is ignored, as when a text is set before its
      // AddStatusBarField.
      if (!field || *field < 0 || *field >= fields.size()) return true;
      LayoutStatusField& f = fields[*field];
      if (call == Call::StatusBarText) {
        f.text = ShownText(arg(2));
      } else if (call == Call::StatusBarImage) {
        f.image = c.image(statusWindow_, arg(2));
      } else {
        // StatusBarProgress(#StatusBar, Field, Value [, Appearance [, Minimum, Maximum]])
        auto number = [&](int i, int fallback) {
          const auto v = EvaluateInteger(arg(i), *c.scope);
          // A missing value, or one outside the int range, falls back. Minimum and maximum are
          // read only when all six arguments are given, and otherwise they are left as they are.
          return v && *v >= INT_MIN && *v <= INT_MAX ? int(*v) : fallback;
        };
        f.progress = true;
        f.value = number(2, 0);
        if (a.size() > 5) {
          f.minimum = number(4, 0);
          f.maximum = number(5, 100);
        }
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace hw
