#include "interpreter/fingerprints.h"

#include <cstring>

#include "core/textops.h"

namespace hw {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The command word of the line's first call, as written.
QStringView CommandWord(QStringView line) {
  const qsizetype open = line.indexOf(u'(');
  if (open < 0) return QStringView();
  qsizetype end = open;
  while (end > 0 && IsBlank(line[end - 1])) --end;
  qsizetype start = end;
  while (start > 0 && !IsBlank(line[start - 1])) --start;
  return line.mid(start, end - start);
}

QStringView TrimBlanks(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.mid(b, e - b);
}

// Calls f with each argument of the line's first call (see CallArguments),
// trimmed, in order.
template <typename F>
void ForEachArgument(QStringView line, F&& f) {
  qsizetype i = line.indexOf(u'(');
  if (i < 0) return;
  const char16_t* s = line.utf16();
  const qsizetype n = line.size();
  int depth = 0;
  qsizetype start = ++i;
  for (; i < n; ++i) {
    const char16_t c = s[i];
    if (c > u',' || (c != u'"' && c != u'\'' && c != u'(' && c != u')' && c != u',')) continue;
    if (c == u'"' || c == u'\'') {
      // A ~"..." literal, where "\" escapes the next character, runs to its
      // quote; so does any other. The loop steps over the closing quote.
      const bool escapes = c == u'"' && i > 0 && s[i - 1] == u'~';
      ++i;
      if (escapes) {
        while (i < n && s[i] != c) i += s[i] == u'\\' ? 2 : 1;
      } else {
        const qsizetype close = line.indexOf(QChar(c), i);
        i = close < 0 ? n : close;
      }
    } else if (c == u'(') {
      ++depth;
    } else if (c == u')' && depth > 0) {
      --depth;
    } else if (c == u')' || depth == 0) {
      f(TrimBlanks(line.mid(start, i - start)));
      if (c == u')') return;
      start = i + 1;
    }
  }
  f(TrimBlanks(line.mid(start)));
}

// Takes the pieces of a call text and compares them with the text the
// previous run had for the object; the text is only written out from the
// first piece that differs.
class CallTextSink {
 public:
  CallTextSink(QStringView expected, QString& buffer) : expected_(expected), out_(buffer) {}
  void Put(QStringView piece) {
    if (matching_) {
      if (expected_.size() - at_ >= piece.size() &&
          std::memcmp(expected_.utf16() + at_, piece.utf16(), piece.size() * sizeof(char16_t)) == 0) {
        at_ += piece.size();
        return;
      }
      matching_ = false;
      out_.resize(0);
      out_ += expected_.left(at_);
    }
    out_ += piece;
  }
  // Whether the pieces made exactly the expected text (nothing was written).
  bool Same() const { return matching_ && at_ == expected_.size(); }
  QStringView Text() const { return matching_ ? expected_.left(at_) : QStringView(out_); }

 private:
  QStringView expected_;
  QString& out_;
  qsizetype at_ = 0;
  bool matching_ = true;
};

// "Command(a, b)" from the arguments after the constant.
void CallText(QStringView line, CallTextSink& text) {
  text.Put(CommandWord(line));
  text.Put(u"(");
  int index = 0;
  ForEachArgument(line, [&](QStringView arg) {
    if (index > 1) text.Put(u", ");
    if (index++ > 0) text.Put(arg);
  });
  text.Put(u")");
}

// The argument at index, or an empty text.
QString ArgumentAt(QStringView line, int index) {
  QString out;
  int i = 0;
  ForEachArgument(line, [&](QStringView arg) {
    if (i++ == index) out = arg.toString();
  });
  return out;
}

}  // namespace

QStringList CallArguments(QStringView line) {
  QStringList args;
  ForEachArgument(line, [&](QStringView arg) { args.append(arg.toString()); });
  return args;
}

QString PrefixWindow(const QString& name, const QSet<QString>& windows) {
  QString best;
  for (qsizetype p = name.indexOf(u'_'); p > 0; p = name.indexOf(u'_', p + 1)) {
    const QString candidate = name.left(p);
    if (windows.contains(candidate)) best = candidate;
  }
  return best;
}

void FingerprintCollector::AddObject(int kind, const QString& name, const QString& line, const QString& lineWindow) {
  Fingerprint f{kind, name, kind == KindWindow ? QString() : lineWindow, QString()};
  switch (kind) {
    case KindWindow: f.Text = ArgumentAt(line, 5); break;  // #W, x, y, width, height, title
    case KindMenuItem:
    case KindGadget: {
      // Most objects look as they did in the previous run: their text is
      // compared with that run's, and shared when equal.
      const qsizetype i = prints_.size();
      const QString* before = previous_ && i < previous_->size() ? &previous_->at(i).Text : nullptr;
      CallTextSink text(before ? QStringView(*before) : QStringView(), text_);
      CallText(line, text);
      f.Text = before && text.Same() ? *before : text.Text().toString();
      break;
    }
    default: break;  // a menu, status bar or toolbar is told apart by its window only
  }
  prints_.append(std::move(f));
}

void FingerprintCollector::AddToolTip(const QString& line) {
  const QStringList args = CallArguments(line);
  if (args.size() < 3) return;
  toolTips_.insert(UpperCase(TrimChar(args[1], QLatin1Char('#'))), args.mid(2).join(QStringLiteral(", ")));
}

void FingerprintCollector::Finish(Model& m) {
  const QSet<QString> windows(m.Windows.begin(), m.Windows.end());
  QHash<QString, QString> byUpper;  // upper-cased window -> as the list writes it
  for (const QString& w : m.Windows) byUpper.insert(UpperCase(w), w);
  QString windowKey, lineWindow;  // the last window looked up, shared by the lines of a window
  for (Fingerprint& f : prints_) {
    if (f.Kind == KindWindow) continue;
    // The line's window when the constant carries its prefix (so an object
    // named "About_List" of Window_Main stays Window_Main's beside a window
    // Window_Main_About); else the longest window prefix.
    if (f.Window.constData() != windowKey.constData() || f.Window.size() != windowKey.size()) {
      windowKey = f.Window;
      lineWindow = byUpper.value(UpperCase(f.Window));
    }
    const qsizetype w = lineWindow.size();
    const bool carries = w > 0 && f.Name.size() > w && f.Name.at(w) == u'_' && SameUpper(QStringView(f.Name).left(w), lineWindow);
    f.Window = carries ? lineWindow : PrefixWindow(f.Name, windows);
    if (f.Kind != KindMenuItem) continue;
    const auto tip = toolTips_.constFind(UpperCase(f.Name));
    if (tip != toolTips_.cend()) f.Text += QStringLiteral(" ToolBarToolTip(") + tip.value() + QLatin1Char(')');
  }
  m.Fingerprints = std::move(prints_);
  prints_.clear();
}

QList<Rename> WindowRenames(const Model& m) {
  QList<Rename> out;
  for (const Rename& r : m.Renames)
    if (r.Kind == KindWindow) out.append(r);
  return out;
}

Fingerprint AfterWindowRenames(Fingerprint f, const QList<Rename>& renames, const QHash<QString, QString>& renamedNames) {
  f.Name = renamedNames.value(f.Name, f.Name);
  for (const Rename& r : renames) {
    if (f.Window != r.OldName) continue;
    f.Window = r.NewName;
    f.Text.replace(QLatin1Char('#') + r.OldName + QLatin1Char('_'), QLatin1Char('#') + r.NewName + QLatin1Char('_'));
  }
  return f;
}

}  // namespace hw
