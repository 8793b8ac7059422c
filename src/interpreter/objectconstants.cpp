// Collects the object constants of the form code into the six object lists.
// Duplicate tests ignore letter case; each list keeps a case-blind set of
// the names it holds so a test costs one lookup. A name the previous run's
// list has at the same place shares that list's string. Every object added
// also gets its fingerprint. A name PureBasic cannot take, and an object a
// form-designer file creates before its first window, stop the run.

#include <QFileInfo>
#include <utility>

#include "core/host.h"
#include "core/model.h"
#include "core/nameset.h"
#include "interpreter/fingerprints.h"
#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {
namespace {

struct NameList {
  QStringList* list;
  NameSet names;
  // Appends the name unless an equal name (ignoring case) is present.
  bool AddUnique(const QString& name) {
    if (!names.insert(name)) return false;
    list->append(name);
    return true;
  }
};

bool HasAny(const KeywordLine& line, std::initializer_list<Keyword> keywords) {
  for (const Keyword& k : keywords)
    if (line.Find(k)) return true;
  return false;
}

// Where the pass stands in the form code: the common file of the line and
// whether that file has opened a window yet.
class FormPosition {
 public:
  explicit FormPosition(const Model& m) : m_(m) {}
  void Enter(qsizetype line) {
    line_ = line;
    const int file = line < m_.FormLineFiles.size() ? m_.FormLineFiles[line] : -1;
    if (file != file_) window_ = false;
    file_ = file;
  }
  void WindowOpened() { window_ = true; }
  // A form-designer file creates its objects in the window it opened first.
  bool BeforeWindow() const {
    return !window_ && line_ < m_.FormDesignerLines.size() && m_.FormDesignerLines[line_];
  }
  QString FileName() const {
    return file_ >= 0 && file_ < m_.CommonFiles.size() ? QFileInfo(m_.CommonFiles[file_]).fileName() : QString();
  }
  // "Settings.pbf line 12": the file and the line's number in it.
  QString Place() const {
    const int number = line_ < m_.FormLineNumbers.size() ? m_.FormLineNumbers[line_] : 0;
    return FileName() + QStringLiteral(" line ") + QString::number(number);
  }
  // The constant as the form writes it: without the prefix the window
  // prefix pass gave it.
  QString AsWritten(const QString& name) const {
    const QString& prefix = line_ < m_.FormLineWindows.size() ? m_.FormLineWindows[line_] : QString();
    return !prefix.isEmpty() && name.startsWith(prefix) ? name.mid(prefix.size()) : name;
  }
  // The window the prefix pass had set for the line, without its "_".
  // Lines of one window share their prefix, so it is cut once per window.
  QString Window() {
    const QString prefix = line_ < m_.FormLineWindows.size() ? m_.FormLineWindows[line_] : QString();
    if (prefix.constData() == windowKey_.constData() && prefix.size() == windowKey_.size()) return windowName_;
    windowKey_ = prefix;
    windowName_ = prefix.endsWith(QLatin1Char('_')) ? prefix.left(prefix.size() - 1) : prefix;
    return windowName_;
  }

 private:
  QString windowKey_, windowName_;
  const Model& m_;
  qsizetype line_ = -1;
  int file_ = -2;
  bool window_ = false;
};

// The few distinct texts of many objects (gadget command words), one copy
// each.
class SharedTexts {
 public:
  QString Shared(const QString& text) {
    for (const QString& t : texts_)
      if (t == text) return t;
    texts_.append(text);
    return text;
  }

 private:
  QStringList texts_;
};

// How many objects of the kind the run has collected so far.
qsizetype CurrentCount(const Model& m, int kind) {
  switch (kind) {
    case KindWindow: return m.Windows.size();
    case KindMenu: return m.Menus.size();
    case KindMenuItem: return m.MenuItems.size();
    case KindStatusBar: return m.StatusBars.size();
    case KindToolBar: return m.ToolBars.size();
    default: return m.Gadgets.size();
  }
}

}  // namespace

bool CollectObjectConstants(Model& m, RunHost& host) {
  NameList windows{&m.Windows, {}}, menus{&m.Menus, {}}, items{&m.MenuItems, {}}, statusBars{&m.StatusBars, {}},
      toolBars{&m.ToolBars, {}};
  NameSet gadgetNames;
  FingerprintCollector prints(&m.ProjectFingerprints);

  FormPosition at(m);
  KeywordLine upper;  // upper-case keywords, letter case ignored
  QString word;       // the command word of a gadget line, upper-cased
  SharedTexts types;  // one copy of each gadget command word
  for (qsizetype i = 0; i < m.FormCode.size(); ++i) {
    const QString& line = m.FormCode[i];
    at.Enter(i);
    if (!FindText(line, u"(#")) continue;  // every rule's keyword holds "(#"
    upper.Reset(line);
    const qsizetype a = FindText(line, QLatin1Char('(')) + 2;
    const qsizetype comma = FindText(line, QLatin1Char(','));
    // The constant: from a up to b (1-based, b excluded), without the
    // spaces around it.
    auto nameViewUpTo = [&](qsizetype b) {
      if (a > line.size() || b - a <= 0) return QStringView();
      QStringView v = QStringView(line).mid(a - 1, qMin(b - a, line.size() - a + 1));
      while (!v.isEmpty() && v.front() == u' ') v = v.mid(1);
      while (!v.isEmpty() && v.back() == u' ') v.chop(1);
      return v;
    };
    // The name as the previous run's list of the kind has it at this place
    // (most runs: shared, not copied), else a copy.
    auto nameUpTo = [&](int kind, qsizetype b) {
      const QStringView name = nameViewUpTo(b);
      const QStringList& before = std::as_const(m).ProjectList(kind);
      const qsizetype place = CurrentCount(m, kind);
      return place < before.size() && before[place] == name ? before[place] : name.toString();
    };
    // An object created with #PB_Any has no constant of its own.
    if (SameUpper(nameViewUpTo(comma), u"PB_ANY")) continue;
    auto stop = [&](const char* what, const QString& name) {
      host.Log(QStringLiteral(" -> Error: Find duplicate %1(#%2). Stop!").arg(QLatin1String(what), name));
      return false;
    };
    // A constant PureBasic cannot take ("#Check-Box", a "#" alone), or an
    // object of a form before its window: the generated program would not
    // compile, or would put the object into another form's window. Both
    // stops name the form's line, and the constant as the form writes it.
    auto unusable = [&](int kind, const QString& name) {
      if (kind != KindWindow && at.BeforeWindow()) {
        host.Log(QStringLiteral(" -> Error: Find objects before OpenWindow in ") + at.Place() + QStringLiteral(". Stop!"));
        return true;
      }
      if (IsPureBasicName(name)) return false;
      // A window's constant gets no prefix.
      host.Log(QStringLiteral(" -> Error: Find invalid constant name '#") + (kind == KindWindow ? name : at.AsWritten(name)) +
               QStringLiteral("' in ") + at.Place() + QStringLiteral(". Stop!"));
      return true;
    };
    auto add = [&](int kind, const QString& name) { prints.AddObject(kind, name, line, at.Window()); };

    if (upper.Find(u"OPENWINDOW(#")) {
      const QString name = nameUpTo(KindWindow, comma);
      if (unusable(KindWindow, name)) return false;
      if (!windows.AddUnique(name)) return stop("WindowID", name);
      at.WindowOpened();
      add(KindWindow, name);
    } else if (HasAny(upper, {u"CREATEMENU(#", u"CREATEPOPUPMENU(#", u"CREATEIMAGEMENU(#", u"CREATEPOPUPIMAGEMENU(#"})) {
      const QString name = nameUpTo(KindMenu, comma ? comma : FindText(line, QLatin1Char(')')));
      if (unusable(KindMenu, name)) return false;
      if (!menus.AddUnique(name)) return stop("MenuID", name);
      add(KindMenu, name);
    } else if (upper.Find(u"MENUITEM(#")) {
      const QString name = nameUpTo(KindMenuItem, comma);
      if (unusable(KindMenuItem, name)) return false;
      if (items.AddUnique(name)) add(KindMenuItem, name);
      else host.Log(QStringLiteral(" -> Warning: Find duplicate MenuItemID(#%1) by MenuItem.").arg(name));
    } else if (upper.Find(u"CREATESTATUSBAR(#")) {
      const QString name = nameUpTo(KindStatusBar, comma);
      if (unusable(KindStatusBar, name)) return false;
      if (!statusBars.AddUnique(name)) return stop("StatusBarID", name);
      add(KindStatusBar, name);
    } else if (upper.Find(u"CREATETOOLBAR(#")) {
      const QString name = nameUpTo(KindToolBar, comma);
      if (unusable(KindToolBar, name)) return false;
      if (!toolBars.AddUnique(name)) return stop("ToolBarID", name);
      add(KindToolBar, name);
    } else if (HasAny(upper, {u"TOOLBARSTANDARDBUTTON(#", u"TOOLBARIMAGEBUTTON(#"})) {
      const QString name = nameUpTo(KindMenuItem, comma);
      if (unusable(KindMenuItem, name)) return false;
      if (items.AddUnique(name)) add(KindMenuItem, name);
      else host.Log(QStringLiteral(" -> Warning: Find duplicate MenuItemID(#%1) by ToolbarButton.").arg(name));
    } else if (const qsizetype p = upper.Find(u"(#")) {
      UpperCaseInto(TrimmedView(QStringView(line).left(p - 1)), word);
      if (word == QLatin1String("TOOLBARTOOLTIP")) prints.AddToolTip(line);
      if (!m.GadgetCommands.contains(word)) continue;
      const QString name = nameUpTo(KindGadget, comma);
      if (unusable(KindGadget, name)) return false;
      if (!gadgetNames.insert(name)) continue;
      m.Gadgets.append(Gadget{name, types.Shared(word)});
      add(KindGadget, name);
    }
  }
  prints.Finish(m);
  return true;
}

}  // namespace hw
