// Applies the run's bindings of old to new constant names to the code the
// developer already has: Main.pb and the three event files, in memory. Each
// binding sees the result of the ones before it, so a chain A > B, B > C
// turns A into C.

#include "core/model.h"
#include "interpreter/textops.h"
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
  auto whole = [](QStringList& list, const QString& lead, const Rename& r) {
    const QString from = lead + r.OldName, to = lead + r.NewName;
    for (QString& line : list) line = ReplaceWholeWord(line, from, to);
  };
  for (const Rename& r : m.Renames) {
    if (r.Kind == KindMenuItem) whole(m.EventMenuCode, Str("EventMenu_"), r);
    if (r.Kind == KindGadget) whole(m.EventGadgetCode, Str("EventGadget_"), r);
    if (r.Kind == KindWindow) {
      whole(m.EventWindowCode, Str("EventSize_"), r);
      whole(m.EventWindowCode, Str("EventExit_"), r);
    }
  }
}

void UpdateConstantNames(Model& m) {
  for (const Rename& r : m.Renames) {
    const QString from = QLatin1Char('#') + r.OldName, to = QLatin1Char('#') + r.NewName;
    ForEachLine({&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode},
                [&](QString& line) { line = ReplaceWholeWord(line, from, to); });
  }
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
