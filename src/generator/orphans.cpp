// Handler procedures whose object has left the forms. They are the
// developer's code and stay where they are; the run log only points at them.

#include <algorithm>
#include <utility>

#include "core/eventtext.h"
#include "core/host.h"
#include "core/model.h"
#include "core/nameset.h"
#include "core/textops.h"
#include "generator/generators.h"

namespace hw {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Where the name of the procedure a line declares ("Procedure Name()" or
// "Procedure.i Name()", any letter case, indented or not) starts, and its
// length; a length of 0 for any other line. The line is text, or the ASCII
// bytes of a kept file.
char16_t UnitAt(const QString& line, qsizetype k) { return line[k].unicode(); }
char16_t UnitAt(QByteArrayView line, qsizetype k) { return static_cast<unsigned char>(line[k]); }

template <typename Line>
std::pair<qsizetype, qsizetype> DeclaredProcedure(const Line& line) {
  auto at = [&](qsizetype k) { return UnitAt(line, k); };
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n && IsBlank(at(i))) ++i;
  constexpr QStringView kKeyword = u"PROCEDURE";
  if (n - i <= kKeyword.size()) return {0, 0};
  for (qsizetype k = 0; k < kKeyword.size(); ++k)
    if (UpperChar16(at(i + k)) != kKeyword[k].unicode()) return {0, 0};
  i += kKeyword.size();
  if (at(i) == u'.') {  // a return type
    while (i < n && !IsBlank(at(i))) ++i;
  } else if (!IsBlank(at(i))) {
    return {0, 0};  // ProcedureReturn, ProcedureC, ...
  }
  while (i < n && IsBlank(at(i))) ++i;
  const qsizetype start = i;
  while (i < n && at(i) != u'(' && !IsBlank(at(i))) ++i;
  return {start, i - start};
}

NameSet Names(const QStringList& names) {
  NameSet out(names.size());
  for (const QString& n : names) out.insert(n);
  return out;
}

}  // namespace

void NoteOrphanedHandlers(const Model& m, RunHost& host) {
  // PureBasic names ignore letter case, so a handler whose case differs from
  // its object's still belongs to it.
  const NameSet windows = Names(m.Windows);
  const NameSet items = Names(m.MenuItems);
  NameSet gadgets(m.Gadgets.size());
  for (const Gadget& g : m.Gadgets) gadgets.insert(g.Name);
  // The application menu's handlers of macOS have no object in the forms.
  const NameSet macHandlers = {QStringLiteral("EventMenu_MacAbout"), QStringLiteral("EventMenu_MacPreferences"),
                               QStringLiteral("EventMenu_MacQuit")};
  const struct {
    QStringView prefix;
    const NameSet* objects;
  } kinds[] = {{u"EVENTMENU_", &items}, {u"EVENTGADGET_", &gadgets}, {u"EVENTSIZE_", &windows}, {u"EVENTEXIT_", &windows}};
  const struct {
    const char* file;
    const QStringList* lines;
    const QByteArray* kept;
  } files[] = {{"EventMenu.pb", &m.EventMenuCode, &m.EventMenuBytes},
               {"EventGadget.pb", &m.EventGadgetCode, &m.EventGadgetBytes},
               {"EventWindow.pb", &m.EventWindowCode, &m.EventWindowBytes}};

  for (const auto& f : files) {
    NameSet noted;  // a procedure defined twice is named once
    auto check = [&](QStringView name) {
      if (name.isEmpty() || macHandlers.contains(name)) return;
      for (const auto& k : kinds) {
        if (name.size() < k.prefix.size() || !SameUpper(name.left(k.prefix.size()), k.prefix)) continue;
        if (k.objects->contains(name.mid(k.prefix.size()))) break;  // no other prefix can match
        if (noted.insert(name.toString()))
          host.Log(QStringLiteral(" -> Note: %1() in %2 has no object any more.").arg(name, QLatin1String(f.file)));
        break;
      }
    };
    for (const QString& line : *f.lines) {
      const auto [start, size] = DeclaredProcedure(line);
      if (size) check(QStringView(line).mid(start, size));
    }
    QString name;  // a buffer for the names of a kept file's procedures
    ForEachEventByteLineStartingWith(*f.kept, 'P', [&](QByteArrayView line) {
      const auto [start, size] = DeclaredProcedure(line);
      if (!size) return;
      name.resize(size);
      std::copy_n(line.data() + start, size, reinterpret_cast<char16_t*>(name.data()));
      check(name);
    });
  }
}

}  // namespace hw
