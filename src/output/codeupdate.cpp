// Applies the run's bindings of old to new constant names to the code the
// developer already has: Main.pb and the three event files, in memory. Each
// binding sees the result of the ones before it, so a chain A > B, B > C
// turns A into C.

#include "core/model.h"
#include "core/textops.h"
#include "interpreter/wordrenames.h"
#include "output/output.h"

namespace hw {
namespace {

template <typename F>
void ForEachLine(std::initializer_list<QStringList*> lists, F&& change) {
  for (QStringList* list : lists)
    for (QString& line : *list) change(line);
}

QString Str(const char* s) { return QString::fromLatin1(s); }

}  // namespace

void UpdatePrefixes(Model& m) {
  for (const Rename& r : m.Renames) {
    if (r.Kind > KindWindow) continue;
    const QString oldP = r.OldName + QLatin1Char('_'), newP = r.NewName + QLatin1Char('_');
    auto plain = [&](QStringList& list, const QString& lead) {
      const QString from = lead + oldP, to = lead + newP;
      for (QString& line : list)
        if (FindKeyword(line, from)) line = ReplaceIgnoringCase(line, from, to);
    };
    plain(m.EventMenuCode, Str("EventMenu_"));
    plain(m.EventGadgetCode, Str("EventGadget_"));
    plain(m.EventWindowCode, Str("EventSize_"));
    plain(m.EventWindowCode, Str("EventExit_"));
    for (QStringList* list : {&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode})
      plain(*list, Str("#"));
  }
}

void UpdateProcedureNames(Model& m) {
  // Each list has its own replacements, in record order; a window's size
  // handler is renamed before its close handler.
  QList<WordRename> menu, gadget, window;
  auto add = [](QList<WordRename>& list, const char* lead, const Rename& r) {
    list.append({Str(lead) + r.OldName, Str(lead) + r.NewName});
  };
  for (const Rename& r : m.Renames) {
    if (r.Kind == KindMenuItem) add(menu, "EventMenu_", r);
    if (r.Kind == KindGadget) add(gadget, "EventGadget_", r);
    if (r.Kind == KindWindow) {
      add(window, "EventSize_", r);
      add(window, "EventExit_", r);
    }
  }
  ApplyWordRenames(m.EventMenuCode, menu);
  ApplyWordRenames(m.EventGadgetCode, gadget);
  ApplyWordRenames(m.EventWindowCode, window);
}

QList<WordRename> ConstantRenames(const QList<Rename>& renames) {
  QList<WordRename> out;
  for (const Rename& r : renames) out.append({QLatin1Char('#') + r.OldName, QLatin1Char('#') + r.NewName});
  return out;
}

void UpdateConstantNames(Model& m) {
  const QList<WordRename> renames = ConstantRenames(m.Renames);
  for (QStringList* list : {&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode})
    ApplyWordRenames(*list, renames);
}

void UpdateOpenWindowCalls(Model& m) {
  for (const Rename& r : m.Renames) {
    if (r.Kind > KindWindow) continue;
    const QString openFrom = Str("Open_") + r.OldName + Str("()"), openTo = Str("Open_") + r.NewName + Str("()");
    const QString resizeFrom = Str("Resize_") + r.OldName, resizeTo = Str("Resize_") + r.NewName;
    ForEachLine({&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode},
                [&](QString& line) { line = ReplaceWholeWord(line, openFrom, openTo); });
    for (QString& line : m.EventWindowCode)
      line = ReplaceWholeWord(ReplaceWholeWord(line, openFrom, openTo), resizeFrom, resizeTo);
  }
}

}  // namespace hw
