// Appends a skeleton handler procedure for every object that has none yet in
// EventMenu.pb, EventWindow.pb and EventGadget.pb. A procedure counts as
// present when any line contains its signature line; existing code is never
// changed. A new handler of an object that the designer wired to code gets
// that code as its body.

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/eventtext.h"
#include "core/model.h"
#include "core/nameset.h"
#include "generator/generators.h"
#include "core/textops.h"

namespace hw {
namespace {

const QString kProcedure = QStringLiteral("Procedure ");
const QString kParens = QStringLiteral("()");

// 1-based positions as FindText gives them, in a line or in a kept file's
// line of ASCII bytes; 0 when not found.
struct Needle {
  QStringView text;
  QByteArrayView bytes;
};
qsizetype FindIn(const QString& line, Needle what, qsizetype from) { return FindText(line, what.text, from); }
qsizetype FindIn(QByteArrayView line, Needle what, qsizetype from) {
  // Most lines hold no "P" at all: the first byte is searched with memchr.
  const char* d = line.data();
  const qsizetype n = line.size(), k = what.bytes.size();
  for (qsizetype i = from - 1; i >= 0 && i + k <= n; ++i) {
    const void* hit = std::memchr(d + i, what.bytes.front(), size_t(n - k + 1 - i));
    if (!hit) return 0;
    i = static_cast<const char*>(hit) - d;
    if (std::memcmp(d + i, what.bytes.data(), size_t(k)) == 0) return i + 1;
  }
  return 0;
}

// Answers "does any line contain this signature?" in one lookup. A signature
// is "Procedure " + name + "()", and a handler name holds neither "(" nor
// "Procedure ". So a line contains it exactly when, at some "Procedure " of
// the line with no other one before the next "(", the text up to that "("
// is the name and a ")" follows; those candidates are kept in a hash set.
// They never overlap, so a long line of many procedures costs its length.
class SignatureIndex {
 public:
  // Lines of the file are viewed: they stay as they are while its handlers
  // are added (lines are only appended). Lines of kept bytes are noted, and
  // indexed by AddNoted once all are read.
  template <typename Line>
  void Add(const Line& line) {
    static constexpr Needle kKeyword{u"Procedure ", "Procedure "}, kOpen{u"(", "("};
    const qsizetype n = line.size();
    qsizetype open = 0;  // 1-based position of the "(" after the current name start; 0: none left
    bool searched = false;
    for (qsizetype p = FindIn(line, kKeyword, 1); p;) {
      const qsizetype next = FindIn(line, kKeyword, p + 1);
      const qsizetype nameStart = p + kKeyword.text.size();
      if (!searched || (open && open < nameStart)) {
        open = FindIn(line, kOpen, nameStart);
        searched = true;
      }
      if (!open) break;  // no "(" after here: no further signature on the line
      if ((!next || next > open) && open < n && line[open] == u')') Insert(line, p - 1, open + 2 - p);
      p = next;
    }
  }

  // Copies the signatures noted in kept bytes into one text of the index's
  // own, which the index views; once per index.
  void AddNoted() {
    Q_ASSERT(texts_.isEmpty());
    qsizetype total = 0;
    for (QByteArrayView s : noted_) total += s.size();
    texts_.resize(total);  // never changed again
    char16_t* d = reinterpret_cast<char16_t*>(texts_.data());
    qsizetype at = 0;
    for (QByteArrayView s : noted_) {
      std::copy_n(s.data(), s.size(), d + at);  // ASCII
      found_.insertView(QStringView(texts_).mid(at, s.size()));
      at += s.size();
    }
    noted_.clear();
  }

  // Whether "Procedure <lead><name>()" is there.
  bool Contains(QStringView lead, QStringView name) const {
    return found_.containsJoined({u"Procedure ", lead, name, u"()"});
  }

 private:
  void Insert(const QString& line, qsizetype at, qsizetype size) { found_.insertView(QStringView(line).mid(at, size)); }
  void Insert(QByteArrayView line, qsizetype at, qsizetype size) { noted_.push_back(line.sliced(at, size)); }

  std::vector<QByteArrayView> noted_;
  QString texts_;
  ExactNameSet found_;
};

// An event file that handlers are added to. A file kept as bytes is indexed
// from them and becomes lines only when a handler is missing.
class HandlerFile {
 public:
  HandlerFile(QStringList& lines, QByteArray& kept, const char* title) : lines_(lines), kept_(kept) {
    if (lines_.isEmpty() && kept_.isEmpty()) {
      lines_ << QStringLiteral(";-TOP") << QString() << QString::fromLatin1(title);
      AppendSeparatorBlock(lines_);
    }
    if (!kept_.isEmpty()) {
      // A line without "Procedure " adds nothing.
      ForEachEventByteLineHolding(kept_, "Procedure ", [&](QByteArrayView line) { index_.Add(line); });
      index_.AddNoted();
    }
    for (const QString& line : std::as_const(lines_)) index_.Add(line);
  }
  // Appends "Procedure <lead><name>()", the body, "EndProcedure" and a
  // separator unless the signature is already there; body() gives the body.
  template <typename Body>
  void Ensure(QStringView lead, const QString& name, Body&& body) {
    if (index_.Contains(lead, name)) return;
    EventLines(lines_, kept_);
    const qsizetype first = lines_.size();
    lines_.append(Concat({kProcedure, lead, name, kParens}));
    lines_.append(body());
    lines_.append(QStringLiteral("EndProcedure"));
    AppendSeparatorBlock(lines_);
    // The index views the lines as the file holds them.
    for (qsizetype i = first; i < lines_.size(); ++i) index_.Add(std::as_const(lines_)[i]);
  }

 private:
  QStringList& lines_;
  QByteArray& kept_;
  SignatureIndex index_;
};

const char kMenuTitle[] = "; Hookwright -  Event Menu";
const char kGadgetTitle[] = "; Hookwright -  Event Gadget";
const char kWindowTitle[] = "; Hookwright -  Event Window";

QStringList EmptyBody() { return {QStringLiteral("  ")}; }

// The statements the designer wired to the object, else the default body.
QStringList DesignerBody(const Model& m, const QString& object, const QStringList& otherwise) {
  if (m.DesignerEventCode.isEmpty()) return otherwise;  // most projects
  return m.DesignerEventCode.value(UpperCase(object), otherwise);
}

}  // namespace

void AppendMacMenuHandlers(Model& m) {
  HandlerFile f(m.EventMenuCode, m.EventMenuBytes, kMenuTitle);
  f.Ensure(u"EventMenu_", QStringLiteral("MacAbout"), EmptyBody);
  f.Ensure(u"EventMenu_", QStringLiteral("MacPreferences"), EmptyBody);
  f.Ensure(u"EventMenu_", QStringLiteral("MacQuit"), [] { return QStringList{QStringLiteral("  ExitApplication = 1")}; });
}

void AppendMenuHandlers(Model& m) {
  HandlerFile f(m.EventMenuCode, m.EventMenuBytes, kMenuTitle);
  for (const QString& n : m.MenuItems) f.Ensure(u"EventMenu_", n, [&] { return DesignerBody(m, n, EmptyBody()); });
}

void AppendSizeHandlers(Model& m) {
  HandlerFile f(m.EventWindowCode, m.EventWindowBytes, kWindowTitle);
  for (const QString& n : m.Windows)
    f.Ensure(u"EventSize_", n, [&] {
      return QStringList{QStringLiteral("  "),
                         QStringLiteral("  CompilerIf Defined(Resize_") + n + QStringLiteral(", #PB_Procedure)"),
                         QStringLiteral("    Resize_") + n + QStringLiteral("()"), QStringLiteral("  CompilerEndIf"),
                         QStringLiteral("  ")};
    });
}

void AppendExitHandlers(Model& m) {
  HandlerFile f(m.EventWindowCode, m.EventWindowBytes, kWindowTitle);
  for (qsizetype i = 0; i < m.Windows.size(); ++i) {
    const QString& n = m.Windows[i];
    f.Ensure(u"EventExit_", n, [&] {
      return QStringList{i == 0 ? QStringLiteral("  ExitApplication = 1")
                                : QStringLiteral("  CloseWindow(#") + n + QLatin1Char(')')};
    });
  }
}

void AppendGadgetProcedureBody(QStringList& lines) {
  lines << QStringLiteral("  ") << QStringLiteral("  Select EventType()")
        << QStringLiteral("    Case #PB_EventType_LeftClick") << QStringLiteral("      ")
        << QStringLiteral("  EndSelect") << QStringLiteral("  ");
}

void AppendGadgetHandlers(Model& m) {
  HandlerFile f(m.EventGadgetCode, m.EventGadgetBytes, kGadgetTitle);
  QStringList body;
  AppendGadgetProcedureBody(body);
  for (const Gadget& g : m.Gadgets) {
    if (IsPassiveGadget(g.Type)) continue;
    f.Ensure(u"EventGadget_", g.Name, [&] { return DesignerBody(m, g.Name, body); });
  }
}

}  // namespace hw
