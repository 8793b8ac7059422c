// Appends a skeleton handler procedure for every object that has none yet in
// EventMenu.pb, EventWindow.pb and EventGadget.pb. A procedure counts as
// present when any line contains its signature line; existing code is never
// changed. A new handler of an object that the designer wired to code gets
// that code as its body.

#include <optional>

#include "core/model.h"
#include "core/nameset.h"
#include "generator/generators.h"
#include "core/textops.h"

namespace hw {
namespace {

const QString kProcedure = QStringLiteral("Procedure ");
const QString kParens = QStringLiteral("()");

// Answers "does any line contain this signature?" in one lookup. A signature
// is "Procedure " + name + "()", and a handler name holds neither "(" nor
// "Procedure ". So a line contains it exactly when, at some "Procedure " of
// the line with no other one before the next "(", the text up to that "("
// is the name and a ")" follows; those candidates are kept in a hash set.
// They never overlap, so a long line of many procedures costs its length.
class SignatureIndex {
 public:
  explicit SignatureIndex(const QStringList& lines) {
    for (const QString& l : lines) Add(l);
  }
  void Add(const QString& line) {
    const qsizetype n = line.size();
    qsizetype open = 0;  // 1-based position of the "(" after the current name start; 0: none left
    bool searched = false;
    for (qsizetype p = FindText(line, kProcedure); p;) {
      const qsizetype next = FindText(line, kProcedure, p + 1);
      const qsizetype nameStart = p + kProcedure.size();
      if (!searched || (open && open < nameStart)) {
        open = FindText(line, QLatin1Char('('), nameStart);
        searched = true;
      }
      if (!open) break;  // no "(" after here: no further signature on the line
      if ((!next || next > open) && open < n && line[open] == u')')
        found_.insertView(QStringView(line).mid(p - 1, open + 1 - p + 1));
      p = next;
    }
  }
  bool Contains(const QString& signature) const { return found_.contains(signature); }

 private:
  // Views into the file's lines, which stay as they are while the file's
  // handlers are added (lines are only appended).
  ExactNameSet found_;
};

class HandlerFile {
 public:
  HandlerFile(QStringList& lines, const char* title) : lines_(lines) {
    if (lines_.isEmpty()) {
      lines_ << QStringLiteral(";-TOP") << QString() << QString::fromLatin1(title);
      AppendSeparatorBlock(lines_);
    }
    index_.emplace(lines_);
  }
  // Appends "Procedure <name>()", the body, "EndProcedure" and a separator
  // unless the signature is already there.
  void Ensure(const QString& name, const QStringList& body) {
    const QString signature = kProcedure + name + kParens;
    if (index_->Contains(signature)) return;
    const qsizetype first = lines_.size();
    lines_.append(signature);
    lines_.append(body);
    lines_.append(QStringLiteral("EndProcedure"));
    AppendSeparatorBlock(lines_);
    // The index views the lines as the file holds them.
    for (qsizetype i = first; i < lines_.size(); ++i) index_->Add(std::as_const(lines_)[i]);
  }

 private:
  QStringList& lines_;
  std::optional<SignatureIndex> index_;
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
  HandlerFile f(m.EventMenuCode, kMenuTitle);
  f.Ensure(QStringLiteral("EventMenu_MacAbout"), EmptyBody());
  f.Ensure(QStringLiteral("EventMenu_MacPreferences"), EmptyBody());
  f.Ensure(QStringLiteral("EventMenu_MacQuit"), {QStringLiteral("  ExitApplication = 1")});
}

void AppendMenuHandlers(Model& m) {
  HandlerFile f(m.EventMenuCode, kMenuTitle);
  for (const QString& n : m.MenuItems)
    f.Ensure(QStringLiteral("EventMenu_") + n, DesignerBody(m, n, EmptyBody()));
}

void AppendSizeHandlers(Model& m) {
  HandlerFile f(m.EventWindowCode, kWindowTitle);
  for (const QString& n : m.Windows)
    f.Ensure(QStringLiteral("EventSize_") + n,
             {QStringLiteral("  "), QStringLiteral("  CompilerIf Defined(Resize_") + n + QStringLiteral(", #PB_Procedure)"),
              QStringLiteral("    Resize_") + n + QStringLiteral("()"), QStringLiteral("  CompilerEndIf"),
              QStringLiteral("  ")});
}

void AppendExitHandlers(Model& m) {
  HandlerFile f(m.EventWindowCode, kWindowTitle);
  for (qsizetype i = 0; i < m.Windows.size(); ++i) {
    const QString& n = m.Windows[i];
    f.Ensure(QStringLiteral("EventExit_") + n, {i == 0 ? QStringLiteral("  ExitApplication = 1")
                                                       : QStringLiteral("  CloseWindow(#") + n + QLatin1Char(')')});
  }
}

void AppendGadgetProcedureBody(QStringList& lines) {
  lines << QStringLiteral("  ") << QStringLiteral("  Select EventType()")
        << QStringLiteral("    Case #PB_EventType_LeftClick") << QStringLiteral("      ")
        << QStringLiteral("  EndSelect") << QStringLiteral("  ");
}

void AppendGadgetHandlers(Model& m) {
  HandlerFile f(m.EventGadgetCode, kGadgetTitle);
  QStringList body;
  AppendGadgetProcedureBody(body);
  for (const Gadget& g : m.Gadgets) {
    if (IsPassiveGadget(g.Type)) continue;
    f.Ensure(QStringLiteral("EventGadget_") + g.Name, DesignerBody(m, g.Name, body));
  }
}

}  // namespace hw
