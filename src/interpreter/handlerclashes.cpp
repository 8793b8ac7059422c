#include "interpreter/handlerclashes.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/declaredprocedures.h"
#include "core/host.h"
#include "core/model.h"
#include "core/textops.h"
#include "interpreter/windowowners.h"

namespace hw {
namespace {

QString Str(const char* s) { return QString::fromLatin1(s); }

constexpr const char* kFileNames[] = {"EventMenu.pb", "EventGadget.pb", "EventWindow.pb"};

// The replacements of each event file's handler names, in order.
QList<WordRename> FileRenames(const HandlerRenames& r, int file) {
  switch (file) {
    case 0: return r.menuPrefixes + r.menu;
    case 1: return r.gadgetPrefixes + r.gadget;
    default: return r.window;
  }
}

// What the replacements, one after the other, make of a procedure name: a
// name is one word, so a replacement changes it only where its find is the
// whole name.
class NameRenamer {
 public:
  explicit NameRenamer(const QList<WordRename>& renames) : renames_(renames) {
    for (int i = 0; i < renames_.size(); ++i) byFind_[UpperCase(renames_[i].find)].append(i);
  }
  QStringList finds() const { return byFind_.keys(); }
  QString Apply(const QString& name) const {
    QString current = name;
    for (int k = Next(current, 0); k >= 0; k = Next(current, k + 1)) {
      const WordRename& r = renames_[k];
      current = r.replaceLength < 0 ? r.replacement : r.replacement + current.mid(r.replaceLength);
    }
    return current;
  }

 private:
  int Next(const QString& name, int from) const {
    const auto it = byFind_.constFind(UpperCase(name));
    if (it == byFind_.cend()) return -1;
    const auto pos = std::lower_bound(it->begin(), it->end(), from);
    return pos == it->end() ? -1 : *pos;
  }
  const QList<WordRename>& renames_;
  QHash<QString, QList<int>> byFind_;
};

}  // namespace

QList<WordRename> WindowObjectRenames(const Model& m, const QList<Rename>& renames, QStringView lead) {
  if (std::none_of(renames.begin(), renames.end(), [](const Rename& r) { return r.Kind <= KindWindow; })) return {};
  // Which window each name of the previous run belongs to (PreviousOwners).
  // A window is nobody's object, even when its name starts with another
  // window's name. Kept as the rest of the name from the "_" on, by
  // upper-case window name.
  const PreviousOwners owners(m, Qt::CaseInsensitive);
  QHash<QString, QStringList> objects;
  for (int kind = KindMenu; kind <= KindGadget; ++kind) {
    for (const QString& name : m.ProjectList(kind)) {
      const QString window = owners.Of(kind, name);
      if (!window.isEmpty()) objects[UpperCase(window)].append(name.mid(window.size()));
    }
  }
  QList<WordRename> out;
  const QString lit = lead.toString();
  for (qsizetype i = 0; i < renames.size(); ++i) {
    const Rename& r = renames[i];
    if (r.Kind > KindWindow) continue;
    // Only the window's part of a name changes; the rest keeps the letter
    // case the developer wrote. The objects move to the new name, so a
    // later binding of that name takes them along.
    const QStringList rests = objects.take(UpperCase(r.OldName));
    for (const QString& rest : rests)
      out.append({lit + r.OldName + rest, lit + r.NewName, int(i), lit.size() + r.OldName.size()});
    objects[UpperCase(r.NewName)] += rests;
  }
  return out;
}

HandlerRenames HandlerNameRenames(const Model& m, const QList<Rename>& renames) {
  HandlerRenames out;
  // A window's own size and close handlers follow with the procedure names;
  // handler names that merely start with the window's name belong to other
  // windows.
  out.menuPrefixes = WindowObjectRenames(m, renames, u"EventMenu_");
  out.gadgetPrefixes = WindowObjectRenames(m, renames, u"EventGadget_");
  // A window's size handler is renamed before its close handler.
  auto add = [](QList<WordRename>& list, const char* lead, const Rename& r) {
    list.append({Str(lead) + r.OldName, Str(lead) + r.NewName});
  };
  for (const Rename& r : renames) {
    if (r.Kind == KindMenuItem) add(out.menu, "EventMenu_", r);
    if (r.Kind == KindGadget) add(out.gadget, "EventGadget_", r);
    if (r.Kind == KindWindow) {
      add(out.window, "EventSize_", r);
      add(out.window, "EventExit_", r);
    }
  }
  return out;
}

HandlerNames::HandlerNames(const Model& m, const QList<Rename>& bound) {
  const QStringList* lines[] = {&m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode};
  const QByteArray* kept[] = {&m.EventMenuBytes, &m.EventGadgetBytes, &m.EventWindowBytes};
  const HandlerRenames renames = HandlerNameRenames(m, bound);
  for (int f = 0; f < 3; ++f) {
    File& file = files_[f];
    ForEachDeclaredProcedure(*lines[f], *kept[f], [&](QStringView name) { file.names.append(name.toString()); });
    const QList<WordRename> list = FileRenames(renames, f);
    if (!list.isEmpty()) {
      const NameRenamer renamer(list);
      for (QString& name : file.names) name = renamer.Apply(name);
    }
    for (qsizetype i = 0; i < file.names.size(); ++i) file.byUpper[UpperCase(file.names[i])].append(i);
  }
}

QList<HandlerClash> HandlerNames::Clashes(const Model& m, const QList<Rename>& further) const {
  QList<HandlerClash> out;
  if (further.isEmpty()) return out;
  const HandlerRenames renames = HandlerNameRenames(m, further);
  for (int f = 0; f < 3; ++f) {
    const File& file = files_[f];
    const QList<WordRename> list = FileRenames(renames, f);
    if (list.isEmpty() || file.names.isEmpty()) continue;
    const NameRenamer renamer(list);
    // Only a name that some find matches as a whole can change.
    QList<qsizetype> candidates;
    for (const QString& find : renamer.finds()) candidates += file.byUpper.value(find);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    QHash<qsizetype, QString> moved;  // position -> its new name
    QList<qsizetype> order;           // the moved positions, in file order
    for (const qsizetype i : candidates) {
      QString now = renamer.Apply(file.names[i]);
      if (SameUpper(now, file.names[i])) continue;
      moved.insert(i, std::move(now));
      order.append(i);
    }
    // Each name the bindings give: the procedures that have it afterwards,
    // by the names they had before.
    QSet<QString> reported;
    for (const qsizetype i : order) {
      const QString key = UpperCase(moved[i]);
      if (reported.contains(key)) continue;
      QSet<QString> before;
      QString there;  // a procedure that keeps the name, as written
      for (const qsizetype j : file.byUpper.value(key))
        if (!moved.contains(j)) {
          before.insert(key);
          if (there.isEmpty()) there = file.names[j];
        }
      for (const qsizetype j : order)
        if (UpperCase(moved[j]) == key) before.insert(UpperCase(file.names[j]));
      if (before.size() < 2) continue;
      reported.insert(key);
      out.append({Str(kFileNames[f]), there.isEmpty() ? moved[i] : there});
    }
  }
  return out;
}

bool CheckHandlerClashes(const Model& m, RunHost& host) {
  if (m.Renames.isEmpty()) return true;
  const QList<HandlerClash> clashes = HandlerNames(m, {}).Clashes(m, m.Renames);
  for (const HandlerClash& c : clashes)
    host.Log(QStringLiteral(" -> Error: %1 already has Procedure %2(); rename or remove it, or bind to another name. Stop!")
                 .arg(c.file, c.name));
  return clashes.isEmpty();
}

QList<Rename> WithoutHandlerClashes(const Model& m, const QList<Rename>& pairs) {
  if (pairs.isEmpty()) return pairs;
  const HandlerNames names(m, m.Renames);
  QList<Rename> out;
  for (const Rename& pair : pairs)
    if (names.Clashes(m, {pair}).isEmpty()) out.append(pair);
  return out;
}

}  // namespace hw
