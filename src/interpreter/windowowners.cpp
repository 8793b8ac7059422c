/*
 * Works out which window each object of the previous run belonged to, and rewrites those objects'
 * names after window renames. PreviousOwners indexes the project's windows, plus fingerprints that
 * record a fitting window, under keys that are upper-cased unless the comparison is
 * case-sensitive. NamesAfterWindowRenames groups each name under its owner window and moves whole
 * groups through the renames in record order. RenamedPreviousNames turns the result into a map
 * from old to new names.
 */
#include "interpreter/windowowners.h"

#include <algorithm>

#include "core/model.h"
#include "core/textops.h"

namespace hw {
namespace {

// The kind is part of the key, so objects of different kinds with the same name keep separate
// entries.
QString PrintKey(int kind, const QString& nameKey) { return QString::number(kind) + QLatin1Char('|') + nameKey; }

}  // namespace

PreviousOwners::PreviousOwners(const Model& m, Qt::CaseSensitivity cs) : cs_(cs) {
  for (const QString& w : m.ProjectWindows) windows_.insert(Key(w), w);
  for (const Fingerprint& f : m.ProjectFingerprints) {
    if (f.Kind == KindWindow || f.Window.isEmpty()) continue;
    // A hand-edited project file may record a window that no longer fits.
    const auto w = windows_.constFind(Key(f.Window));
    if (w == windows_.cend()) continue;
    const QString name = Key(f.Name);
    // A fingerprint counts only if the recorded window, followed by "_", begins its name and
    // something follows.
    if (name.size() > w.key().size() + 1 && name.startsWith(w.key()) && name[w.key().size()] == u'_')
      printed_.insert(PrintKey(f.Kind, name), w.value());
  }
}

QString PreviousOwners::Key(const QString& text) const { return cs_ == Qt::CaseSensitive ? text : UpperCase(text); }

QString PreviousOwners::Of(int kind, const QString& name) const {
  const QString key = Key(name);
  const auto printed = printed_.constFind(PrintKey(kind, key));
  if (printed != printed_.cend()) return printed.value();
  QString best;
  // Later underscores give longer prefixes, so the last window found is the longest. For
  // "Win_Main_About_Ok", "Win_Main" matches and then "Win_Main_About" replaces it. If the first
  // "_" is at index 0, the scan does not run.
  for (qsizetype p = key.indexOf(u'_'); p > 0; p = key.indexOf(u'_', p + 1)) {
    const auto w = windows_.constFind(key.left(p));
    if (w != windows_.cend()) best = w.value();
  }
  return best;
}

QStringList NamesAfterWindowRenames(const Model& m, int kind) {
  QStringList names = m.ProjectList(kind);
  const bool windowRenamed =
      std::any_of(m.Renames.begin(), m.Renames.end(), [](const Rename& r) { return r.Kind == KindWindow; });
  if (!windowRenamed || kind == KindWindow) return names;

  const PreviousOwners owners(m, Qt::CaseSensitive);
  QHash<QString, QList<qsizetype>> byWindow;       // window as written -> indexes into names
  QList<qsizetype> windowLength(names.size(), 0);  // the length of the name's window part
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString w = owners.Of(kind, names[i]);
    if (w.isEmpty()) continue;
    byWindow[w].append(i);
    windowLength[i] = w.size();
  }
  for (const Rename& r : m.Renames) {
    if (r.Kind != KindWindow) continue;
    const QList<qsizetype> moved = byWindow.take(r.OldName);
    for (qsizetype i : moved) {
      // Only the window part of the name is swapped; the rest of the name stays as it was.
      names[i] = r.NewName + names[i].mid(windowLength[i]);
      windowLength[i] = r.NewName.size();
    }
    // The moved names join the new name's group, so a later rename of that window carries them
    // along. For example, Win_A becomes Win_B and then Win_C, so "Win_A_Ok" ends up as "Win_C_Ok".
    byWindow[r.NewName] += moved;
  }
  return names;
}

QHash<QString, QString> RenamedPreviousNames(const Model& m, int kind) {
  QHash<QString, QString> renamed;
  if (kind == KindWindow) return renamed;
  bool any = false;
  for (const Rename& r : m.Renames) any = any || r.Kind == KindWindow;
  if (!any) return renamed;
  const QStringList& before = m.ProjectList(kind);
  const QStringList after = NamesAfterWindowRenames(m, kind);
  // The two lists are the same length, since the rename step only rewrites entries; names that did
  // not change are left out of the map.
  for (qsizetype i = 0; i < before.size(); ++i)
    if (after[i] != before[i]) renamed.insert(before[i], after[i]);
  return renamed;
}

}  // namespace hw
