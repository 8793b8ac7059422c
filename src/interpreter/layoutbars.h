#pragma once
// The bars of a form's windows as their calls come: a menu's titles, items,
// bars and sub-menus, a toolbar's buttons, separators and tooltips, a
// status bar's fields with their texts, images and progress bars. Each bar belongs to the window its
// creating call names ("WindowID(#Window)"), else to the current one, and
// the calls after it add to it until the next bar of its kind.

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

#include "interpreter/formlayout.h"
#include "interpreter/layoutcalls.h"
#include "interpreter/layoutexpr.h"

namespace hw {

class LayoutBars {
 public:
  // What a bar's call needs of the reader.
  struct Context {
    int window = -1;  // the current window's index
    int owner = -1;   // the window a creating call's second argument names, else the current one
    int line = 0;
    QString name;     // the object's name: the constant without "#", or the variable
    const LayoutScope* scope = nullptr;
    // The index of the image an argument shows, in the given window's images.
    std::function<int(int window, QStringView argument)> image;
  };

  explicit LayoutBars(FormLayout& layout) : layout_(layout) {}

  // Whether the call is a bar's; it is applied then. a: the arguments.
  bool Apply(Call call, const std::vector<QStringView>& a, const Context& c);
  // A new window: the menu it gets starts at the top level.
  void NewWindow() { menuLevel_ = 0; }

 private:
  void MenuEntry(LayoutMenuEntry::Kind kind, const QString& name, const QString& text, const Context& c);

  FormLayout& layout_;
  int menuWindow_ = -1;
  int toolWindow_ = -1;
  int statusWindow_ = -1;
  int menuLevel_ = 0;
};

}  // namespace hw
