// A form read statement by statement, as its opening procedures would run:
// OpenWindow starts a window, the gadgets that follow go into the gadget
// list opened last (the window's, a container's, a panel's current tab, a
// scroll area's), CloseGadgetList goes back one list, and the calls that
// set an object's items, colours or font find it by the constant or
// variable it was made with. Images and fonts may be loaded anywhere in the
// file (a DataSection below the procedures included) and are settled at
// its end.

#include "interpreter/formlayout.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "core/projectpaths.h"
#include "interpreter/layoutbars.h"
#include "interpreter/layoutcalls.h"
#include "interpreter/layoutexpr.h"
#include "interpreter/pbreader.h"

namespace hw {
namespace {

// The size a gadget gets when one of its four geometry arguments has no value; its position then
// becomes 0, 0.
constexpr int kDefaultWidth = 100;
constexpr int kDefaultHeight = 25;

// An image first named by its constant (or variable) in a window, before its file is known; Finish
// looks it up again by key in that window's images.
struct PendingImage {
  int window;
  QString key;  // upper case
};

// Reads one form file: ReadFormLayout passes it each statement in order, then calls Finish once.
// The current window, its gadget keys and its open gadget lists are reset by OpenWindow, and the
// procedure's known values by each Procedure and EndProcedure. Images and fonts are held by key
// until Finish.
class LayoutReader {
 public:
  LayoutReader(const QString& path, FormLayout* layout)
      : path_(QFileInfo(path).absoluteFilePath()), folder_(QFileInfo(path).absolutePath()), layout_(*layout) {
    // The expression evaluator asks CallValue for function calls, so a geometry such as
    // "GadgetX(#B) + 10" resolves against the gadgets already read.
    scope_.call = [this](const QString& f, QStringView a) { return CallValue(f, a); };
  }

  // The statement is tokenised whole, then chosen by its first tokens: a procedure keyword, a
  // label, a call, or an assignment. Any other statement is passed over.
  void Statement(QStringView text, int line) {
    line_ = line;
    text_ = text;
    PbLineReader reader(text);
    std::vector<PbToken> t;
    PbToken token;
    while (reader.Next(&token)) t.push_back(token);
    if (t.empty()) return;
    // Words are upper-cased, so every comparison below ignores letter case.
    auto word = [&](size_t i) { return reader.Word(t[i]).toString().toUpper(); };
    if (t[0].kind == PbTokenKind::Keyword) {
      const QString k = word(0);
      if (k == u"PROCEDURE" || k == u"PROCEDUREDLL" || k == u"PROCEDURECDLL" || k == u"PROCEDUREC")
        StartProcedure(t);
      else if (k == u"ENDPROCEDURE")
        EndProcedure();
      else if (k == u"INCLUDEBINARY" && t.size() > 1 && t[1].kind == PbTokenKind::String && !pendingLabel_.isEmpty())
        labelFiles_.insert(pendingLabel_, *EvaluateString(reader.Text(t[1])));
      return;
    }
    if (t[0].kind != PbTokenKind::Name) return;
    if (t.size() >= 2 && t[1].kind == PbTokenKind::Colon) {
      // "Img_0:" and maybe ": IncludeBinary "file"" after it.
      pendingLabel_ = word(0);
      for (size_t i = 2; i + 1 < t.size(); ++i)
        if (t[i].kind == PbTokenKind::Keyword && word(i) == u"INCLUDEBINARY" && t[i + 1].kind == PbTokenKind::String)
          labelFiles_.insert(pendingLabel_, *EvaluateString(reader.Text(t[i + 1])));
      return;
    }
    // A plain call, such as "ButtonGadget(#B, ...)", has no variable to name a #PB_Any object.
    if (t.size() >= 2 && t[1].kind == PbTokenKind::Open) {
      CallStatement(word(0), t[1].begin, QString());
      return;
    }
    // "Win = OpenWindow(#PB_Any, ...)" passes the variable as written, so the object takes its
    // name. Any other assignment is evaluated as an integer.
    if (t.size() >= 3 && t[1].kind == PbTokenKind::Operator && reader.Text(t[1]) == u"=") {
      const QString variable = word(0);
      if (t.size() >= 4 && t[2].kind == PbTokenKind::Name && t[3].kind == PbTokenKind::Open &&
          KnownCalls().contains(word(2))) {
        CallStatement(word(2), t[3].begin, reader.Word(t[0]).toString());
        return;
      }
      const auto value = EvaluateInteger(text.mid(t[2].begin), scope_);
      // An assignment with no known value removes the name, so a later expression is not given its
      // old value.
      if (value) scope_.names.insert(variable, *value);
      else scope_.names.remove(variable);
    }
  }

  // Runs once, after the last statement, because LoadImage, CatchImage and LoadFont may come below
  // the code that uses them.
  void Finish() {
    for (const PendingImage& p : pendingImages_) {
      WindowLayout& w = layout_.windows[p.window];
      for (LayoutImage& image : w.images) {
        // Only images still without a file are settled. A LoadImage of the key wins over a
        // CatchImage label. When neither is found, the file and the path stay empty.
        if (ObjectKey(image.constant) != p.key || !image.file.isEmpty()) continue;
        if (const auto f = imageFiles_.constFind(p.key); f != imageFiles_.cend()) image.file = *f;
        else if (const auto l = catchLabels_.constFind(p.key); l != catchLabels_.cend()) image.file = labelFiles_.value(*l);
        image.path = ResolvedPath(image.file);
      }
    }
    // Entries are applied in the order they were pushed. An explicit SetGadgetFont, pushed after
    // the default from AddGadget, therefore overrides it. A key that no LoadFont made leaves the
    // font as it was.
    for (const auto& [window, gadget, key] : pendingFonts_) {
      if (const auto f = fonts_.constFind(key); f != fonts_.cend()) layout_.windows[window].gadgets[gadget].font = *f;
    }
  }

 private:
  // Null before the first OpenWindow of a procedure and after EndProcedure.
  WindowLayout* Window() { return window_ >= 0 ? &layout_.windows[window_] : nullptr; }

  // A relative file is taken from the form file's folder: "img/a.png" in /p/forms gives
  // /p/forms/img/a.png.
  QString ResolvedPath(const QString& file) const {
    if (file.isEmpty()) return QString();
    const QString written = WithForwardSlashes(file);
    return QDir::cleanPath(QFileInfo(written).isAbsolute() ? written : folder_ + QLatin1Char('/') + written);
  }

  // Records a geometry that could not be evaluated, with the file and the statement's first line.
  void Note(const QString& name, QStringView expression) {
    layout_.notes.append(LayoutNote{path_, line_, QStringLiteral("%1: position not known (%2)").arg(name, expression)});
  }

  // The state of the previous procedure is dropped first. The defaults of the parameters in the
  // first "(" become known values: "width = 400" gives WIDTH 400. Defaults are evaluated with an
  // empty scope, so they cannot use one another. A parameter without a default stays unknown.
  void StartProcedure(const std::vector<PbToken>& t) {
    EndProcedure();
    // "Procedure OpenWindow_Main(x = 0, y = 0, width = 400, height = 300)"
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i].kind != PbTokenKind::Open) continue;
      std::vector<PbSpan> params;
      if (!PbCallArguments(text_, t[i].begin, &params)) return;
      for (const PbSpan& p : params) {
        const QStringView param = text_.mid(p.begin, p.end - p.begin);
        PbLineReader reader(param);
        PbToken name, eq;
        if (!reader.Next(&name) || name.kind != PbTokenKind::Name) continue;
        const QString key = reader.Word(name).toString().toUpper();
        if (reader.Next(&eq) && eq.kind == PbTokenKind::Operator && reader.Text(eq) == u"=") {
          if (const auto v = EvaluateInteger(param.mid(eq.end), LayoutScope{}); v) scope_.names.insert(key, *v);
        }
      }
      return;
    }
  }

  void EndProcedure() {
    scope_.names.clear();
    window_ = -1;
    lists_.clear();
  }

  // Names arrive upper-case. Menu, toolbar and status bar heights count as 0. Window sizes come
  // from the current window's rect. Gadget functions find their gadget by key in the current
  // window only. Any other case returns no value, and the whole expression then has none.
  std::optional<qint64> CallValue(const QString& function, QStringView argument) {
    const WindowLayout* w = window_ >= 0 ? &layout_.windows[window_] : nullptr;
    if (function == u"MENUHEIGHT" || function == u"TOOLBARHEIGHT" || function == u"STATUSBARHEIGHT") return 0;
    if (!w) return std::nullopt;
    if (function == u"WINDOWWIDTH") return w->rect.width;
    if (function == u"WINDOWHEIGHT") return w->rect.height;
    const int g = gadgets_.value(ObjectKey(argument), -1);
    if (g < 0) return std::nullopt;
    const LayoutRect& r = w->gadgets[g].rect;
    if (function == u"GADGETX") return r.x;
    if (function == u"GADGETY") return r.y;
    if (function == u"GADGETWIDTH") return r.width;
    if (function == u"GADGETHEIGHT") return r.height;
    return std::nullopt;
  }

  // The four geometry arguments from index 1 on; false (and a note) when
  // one has no value.
  bool Geometry(const std::vector<QStringView>& a, const QString& name, LayoutRect* r, int defaultW, int defaultH) {
    int* fields[] = {&r->x, &r->y, &r->width, &r->height};
    const int ignored[] = {0, 0, defaultW, defaultH};
    for (int i = 0; i < 4; ++i) {
      const auto v = size_t(i + 1) < a.size() ? EvaluateInteger(a[i + 1], scope_) : std::nullopt;
      if (!v || *v > INT_MAX || *v < INT_MIN) {
        *r = LayoutRect{0, 0, defaultW, defaultH};
        Note(name, size_t(i + 1) < a.size() ? a[i + 1] : QStringView());
        return false;
      }
      *fields[i] = *v == kLayoutIgnore ? ignored[i] : int(*v);
    }
    return true;
  }

  // Keeps every constant token as written, and drops operators and numbers. "#PB_Window_SystemMenu
  // | #PB_Window_ScreenCentered" gives two entries.
  static QStringList Flags(QStringView argument) {
    QStringList flags;
    PbLineReader reader(argument);
    PbToken t;
    while (reader.Next(&t))
      if (t.kind == PbTokenKind::Constant) flags.append(reader.Text(t).toString());
    return flags;
  }

  // The image an argument shows, in the images of the given window (the
  // current one by default): "ImageID(#Img_0)", "ImageID(Img_0)" or an
  // inline "LoadImage(#PB_Any, "file")"; -1 for none ("0").
  int ImageArgument(QStringView argument, int window = -1) {
    if (window < 0) window = window_;
    if (window < 0) return -1;
    WindowLayout* w = &layout_.windows[window];
    QStringView inner = InnerOf(argument, {u"IMAGEID"});
    if (inner.isEmpty()) inner = argument;
    PbLineReader reader(inner);
    PbToken t, open;
    if (!reader.Next(&t)) return -1;
    // Each inline LoadImage adds a new image without a constant, and its path is resolved at once.
    if (t.kind == PbTokenKind::Name && reader.Word(t).compare(u"LoadImage", Qt::CaseInsensitive) == 0 &&
        reader.Next(&open) && open.kind == PbTokenKind::Open) {
      std::vector<PbSpan> args;
      if (!PbCallArguments(inner, open.begin, &args) || args.size() < 2) return -1;
      const QString file = ShownText(inner.mid(args[1].begin, args[1].end - args[1].begin));
      w->images.append(LayoutImage{QString(), file, ResolvedPath(file)});
      return int(w->images.size() - 1);
    }
    if (t.kind != PbTokenKind::Constant && t.kind != PbTokenKind::Name) return -1;
    const QString written = reader.Text(t).toString();
    const QString key = ObjectKey(written);
    // A key already in the window's images is reused. Otherwise a new entry waits for Finish to
    // find its file.
    for (qsizetype i = 0; i < w->images.size(); ++i)
      if (ObjectKey(w->images[i].constant) == key) return int(i);
    w->images.append(LayoutImage{written, QString(), QString()});
    pendingImages_.append(PendingImage{window, key});
    return int(w->images.size() - 1);
  }

  int GadgetOf(QStringView argument) const { return gadgets_.value(ObjectKey(argument), -1); }

  // Functions not in KnownCalls, and calls whose arguments do not balance, are ignored. Gadgets go
  // to AddGadget. OpenWindow, images and fonts need no window. The remaining calls need the
  // current window, and those not handled here go to LayoutBars.
  void CallStatement(const QString& function, qsizetype open, const QString& assigned) {
    const auto found = KnownCalls().constFind(function);
    if (found == KnownCalls().cend()) return;
    std::vector<PbSpan> spans;
    if (!PbCallArguments(text_, open, &spans)) return;
    std::vector<QStringView> a;
    for (const PbSpan& s : spans) a.push_back(text_.mid(s.begin, s.end - s.begin));
    auto arg = [&](int i) { return size_t(i) < a.size() ? a[i] : QStringView(); };
    // The object's name: the constant without "#", or the variable.
    auto nameOf = [&](QStringView first, bool* pbAny) {
      *pbAny = IsPbAny(first);
      if (*pbAny) return assigned;
      const QString n = first.trimmed().toString();
      return n.startsWith(QLatin1Char('#')) ? n.mid(1) : n;
    };
    auto keyOf = [&](QStringView first) { return IsPbAny(first) ? assigned.toUpper() : ObjectKey(first); };

    if (found->gadget) {
      AddGadget(*found->kind, a, nameOf, keyOf(arg(0)));
      return;
    }
    WindowLayout* w = Window();
    switch (found->call) {
      case Call::OpenWindow: {
        WindowLayout window;
        window.file = path_;
        window.name = nameOf(arg(0), &window.pbAny);
        window.line = line_;
        // A window with unknown geometry falls back to 400 by 300.
        Geometry(a, window.name, &window.rect, 400, 300);
        window.title = ShownText(arg(5));
        window.flags = Flags(arg(6));
        layout_.windows.append(window);
        window_ = int(layout_.windows.size() - 1);
        windows_.insert(keyOf(arg(0)), window_);
        // Gadget keys and lists are cleared, so a gadget of one window is never found from the
        // next. windows_ is kept for WindowID arguments.
        gadgets_.clear();
        lists_.clear();
        bars_.NewWindow();
        return;
      }
      case Call::LoadImage:
        imageFiles_.insert(keyOf(arg(0)), ShownText(arg(1)));
        return;
      case Call::CatchImage: {
        QStringView label = arg(1).trimmed();
        // Only the "?Label" form is recorded. The label is upper-cased to match the keys of
        // labelFiles_.
        if (label.startsWith(u'?')) catchLabels_.insert(keyOf(arg(0)), label.mid(1).toString().toUpper());
        return;
      }
      case Call::LoadFont: {
        LayoutFont font;
        font.name = ShownText(arg(1));
        // An unknown size becomes 0.
        font.size = int(EvaluateInteger(arg(2), scope_).value_or(0));
        for (const QString& f : Flags(arg(3))) {
          const QString u = f.toUpper();
          font.bold = font.bold || u == u"#PB_FONT_BOLD";
          font.italic = font.italic || u == u"#PB_FONT_ITALIC";
          font.underline = font.underline || u == u"#PB_FONT_UNDERLINE";
          font.strikeOut = font.strikeOut || u == u"#PB_FONT_STRIKEOUT";
        }
        fonts_.insert(keyOf(arg(0)), font);
        return;
      }
      default: break;
    }
    if (!w) return;
    switch (found->call) {
      case Call::CloseGadgetList:
        // A CloseGadgetList with no list open is ignored.
        if (!lists_.empty()) lists_.pop_back();
        return;
      case Call::OpenGadgetList: {
        const int g = GadgetOf(arg(0));
        if (g < 0) return;
        lists_.push_back(g);
        // "OpenGadgetList(#Panel, 2)" makes tab 2 the one the following gadgets go on.
        if (a.size() > 1) tabs_[g] = int(EvaluateInteger(arg(1), scope_).value_or(0));
        return;
      }
      // The gadgets that follow go directly into the window.
      case Call::UseGadgetList: lists_.clear(); return;
      case Call::AddGadgetItem: {
        const int g = GadgetOf(arg(0));
        if (g < 0) return;
        LayoutGadget& gadget = w->gadgets[g];
        gadget.items.append(ShownText(arg(2)));
        // The level is clamped to 0..64: 100 gives 64, and -1 gives 0.
        const qint64 level = a.size() > 4 ? EvaluateInteger(arg(4), scope_).value_or(0) : 0;
        gadget.itemLevels.append(int(qBound(qint64(0), level, qint64(64))));
        // A panel's new item becomes its current tab, so its third item sends the following
        // gadgets to tab 2.
        if (gadget.kind == u"PanelGadget") tabs_[g] = int(gadget.items.size() - 1);
        return;
      }
      case Call::AddGadgetColumn: {
        const int g = GadgetOf(arg(0));
        if (g < 0) return;
        w->gadgets[g].columns.append(LayoutColumn{ShownText(arg(2)), int(EvaluateInteger(arg(3), scope_).value_or(0))});
        return;
      }
      case Call::SetGadgetColor: {
        const int g = GadgetOf(arg(0));
        const auto colour = EvaluateInteger(arg(2), scope_);
        if (g < 0 || !colour) return;
        const QString attribute = arg(1).trimmed().toString().toUpper();
        // Attributes other than these two are ignored.
        if (attribute == u"#PB_GADGET_FRONTCOLOR") w->gadgets[g].frontColor = *colour;
        if (attribute == u"#PB_GADGET_BACKCOLOR") w->gadgets[g].backColor = *colour;
        return;
      }
      case Call::SetGadgetState: {
        const int g = GadgetOf(arg(0));
        const auto value = EvaluateInteger(arg(1), scope_);
        // Only a known state between 0 and INT_MAX is kept.
        if (g >= 0 && value && *value >= 0 && *value <= INT_MAX) w->gadgets[g].state = int(*value);
        return;
      }
      case Call::SetWindowColor:
        if (const auto colour = EvaluateInteger(arg(1), scope_); colour) w->backColor = *colour;
        return;
      case Call::SetGadgetFont: {
        // The font key comes from inside FontID(...), or from the argument itself when it has no
        // FontID.
        QStringView font = InnerOf(arg(1), {u"FONTID"});
        const QString key = ObjectKey(font.isEmpty() ? arg(1) : font);
        if (arg(0).trimmed().compare(u"#PB_Default", Qt::CaseInsensitive) == 0) {
          // A #PB_Default font applies to the gadgets created after this call, not to earlier
          // ones.
          defaultFont_ = key;
        } else if (const int g = GadgetOf(arg(0)); g >= 0) {
          pendingFonts_.push_back({window_, g, key});
        }
        return;
      }
      default: break;
    }
    LayoutBars::Context bar;
    bar.window = window_;
    // A "WindowID(#W)" second argument ties the bar to that window, otherwise to the current one.
    bar.owner = OwnerOf(arg(1));
    bar.line = line_;
    bool any = false;
    bar.name = nameOf(arg(0), &any);
    bar.scope = &scope_;
    // Lets LayoutBars put a toolbar image into the images of its owner window rather than the
    // current one.
    bar.image = [this](int window, QStringView argument) { return ImageArgument(argument, window); };
    bars_.Apply(found->call, a, bar);
  }

  // The window a "WindowID(#Window)" argument names, else the current one.
  int OwnerOf(QStringView argument) const {
    const QStringView inner = InnerOf(argument, {u"WINDOWID"});
    // An unknown window name falls back to the current window.
    const int w = inner.isEmpty() ? -1 : windows_.value(ObjectKey(inner), -1);
    return w >= 0 ? w : window_;
  }

  template <typename NameOf>
  void AddGadget(const GadgetKind& kind, const std::vector<QStringView>& a, NameOf nameOf, const QString& key) {
    WindowLayout* w = Window();
    if (!w) return;
    auto arg = [&](int i) { return i >= 0 && size_t(i) < a.size() ? a[i] : QStringView(); };
    LayoutGadget g;
    g.name = nameOf(arg(0), &g.pbAny);
    g.kind = QString::fromUtf16(kind.name);
    g.line = line_;
    g.placed = Geometry(a, g.name, &g.rect, kDefaultWidth, kDefaultHeight);
    if (kind.text >= 0) g.text = ShownText(arg(kind.text));
    g.flags = Flags(arg(kind.flags));
    for (int i = 0; i < kind.valueCount; ++i)
      if (size_t(kind.values + i) < a.size()) g.values.append(int(EvaluateInteger(arg(kind.values + i), scope_).value_or(0)));
    if (kind.color >= 0) g.linkColor = EvaluateInteger(arg(kind.color), scope_).value_or(-1);
    if (kind.columnWidth >= 0)
      g.columns.append(LayoutColumn{g.text, int(EvaluateInteger(arg(kind.columnWidth), scope_).value_or(0))});
    if (kind.image >= 0) g.image = ImageArgument(arg(kind.image));
    if (!lists_.empty()) {
      g.parent = lists_.back();
      if (w->gadgets[g.parent].kind == u"PanelGadget") g.tab = tabs_.value(g.parent, 0);
    }
    const int index = int(w->gadgets.size());
    // A splitter's two panes, already created, get the splitter as parent and tab -1, taking them
    // out of the list they were made in.
    if (kind.split >= 0) {
      g.splitFirst = GadgetOf(arg(kind.split));
      g.splitSecond = GadgetOf(arg(kind.split + 1));
      for (const int pane : {g.splitFirst, g.splitSecond}) {
        if (pane < 0) continue;
        w->gadgets[pane].parent = index;
        w->gadgets[pane].tab = -1;
      }
    }
    w->gadgets.append(g);
    // A gadget with an empty key, such as #PB_Any with no assigned variable, cannot be found by
    // later calls.
    if (!key.isEmpty()) gadgets_.insert(key, index);
    // The default font is queued at creation, so a later explicit SetGadgetFont still wins in
    // Finish.
    if (!defaultFont_.isEmpty()) pendingFonts_.push_back({window_, index, defaultFont_});
    if (kind.opens) lists_.push_back(index);
  }

  QString path_;
  QString folder_;
  FormLayout& layout_;
  QStringView text_;
  int line_ = 0;
  LayoutScope scope_;
  int window_ = -1;
  LayoutBars bars_{layout_};
  std::vector<int> lists_;           // open gadget lists, innermost last
  QHash<int, int> tabs_;             // panel -> the tab gadgets go on
  QHash<QString, int> gadgets_;      // key -> index in the current window
  QHash<QString, int> windows_;      // key -> index in layout_.windows
  QHash<QString, QString> imageFiles_;   // key -> file of a LoadImage
  QHash<QString, QString> catchLabels_;  // key -> upper-case label of a CatchImage
  QHash<QString, QString> labelFiles_;   // upper-case label -> IncludeBinary file
  // The last label read, upper-case, for a following IncludeBinary.
  QString pendingLabel_;
  QList<PendingImage> pendingImages_;
  QHash<QString, LayoutFont> fonts_;
  QString defaultFont_;
  struct PendingFont {
    int window;
    int gadget;
    QString key;
  };
  std::vector<PendingFont> pendingFonts_;
};

// Whether a statement goes on in the next line: its last token is a comma
// or an operator.
bool Continues(QStringView line) {
  PbLineReader reader(line);
  PbToken t, last;
  bool any = false;
  while (reader.Next(&t)) {
    last = t;
    any = true;
  }
  return any && (last.kind == PbTokenKind::Comma ||
                 (last.kind == PbTokenKind::Operator && reader.Text(last) != u"." && reader.Text(last) != u"::"));
}

}  // namespace

void ReadFormLayout(const QString& path, const QStringList& lines, FormLayout* layout) {
  LayoutReader reader(path, layout);
  QString statement;
  int first = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (statement.isEmpty()) first = int(i + 1);
    else statement += QLatin1Char(' ');
    statement += lines[i];
    if (Continues(lines[i]) && i + 1 < lines.size()) continue;
    reader.Statement(statement, first);
    statement.clear();
  }
  reader.Finish();
}

}  // namespace hw
