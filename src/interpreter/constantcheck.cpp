// Compares the constants of this run with those of the previous completed
// run and asks the user to bind old names that disappeared to new ones:
// the windows first, then every other kind in one question. Comparisons are
// exact (letter case counts).

#include <QHash>
#include <QSet>

#include "core/host.h"
#include "core/model.h"
#include "core/nameset.h"
#include "core/textops.h"
#include "interpreter/fingerprints.h"
#include "interpreter/passes.h"
#include "interpreter/windowowners.h"

namespace hw {
namespace {

// Entries of a that b does not hold, in the order of a.
QStringList Missing(const QStringList& a, const QStringList& b) {
  // Between two runs the lists are mostly equal, entry for entry.
  qsizetype same = 0;
  while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
  QStringList out;
  if (same == a.size()) return out;
  ExactNameSet inB(b.size());
  for (const QString& s : b) inB.insert(s);
  for (qsizetype i = same; i < a.size(); ++i)
    if (!inB.contains(a[i])) out.append(a[i]);
  return out;
}

QStringList CurrentList(const Model& m, int kind) {
  switch (kind) {
    case KindWindow: return m.Windows;
    case KindMenu: return m.Menus;
    case KindMenuItem: return m.MenuItems;
    case KindStatusBar: return m.StatusBars;
    case KindToolBar: return m.ToolBars;
    default: return m.gadgetNames();
  }
}

}  // namespace

QString KindWord(int kind) {
  static const char* const kWords[] = {"Window", "MenuBar", "MenuItem", "StatusBar", "ToolBar", "Gadget"};
  return kind >= 1 && kind <= 6 ? QString::fromLatin1(kWords[kind - 1]) : QString();
}

namespace {

// What the dialog shows of each name: its window and look from the
// fingerprints, else the window its prefix names.
QList<BindingName> Describe(const QStringList& names, const QHash<QString, Fingerprint>& prints,
                            const QSet<QString>& windows, int kind) {
  QList<BindingName> out;
  for (const QString& n : names) {
    const auto it = prints.constFind(n);
    if (it != prints.cend())
      out.append(BindingName{n, it->Window, it->Text});
    else
      out.append(BindingName{n, kind == KindWindow ? QString() : PrefixWindow(n, windows), QString()});
  }
  return out;
}

// Compares the kind with the previous run (after the window renames bound
// so far), fills the model's work lists and returns the question to ask;
// one without old names when nothing is missing.
BindingQuestion Compare(Model& m, int kind) {
  if (kind == KindWindow) {
    m.ReplaceOldEntries = Missing(m.ProjectWindows, m.Windows);
    m.ReplaceNewEntries = Missing(m.Windows, m.ProjectWindows);
  } else {
    // A renamed window renames the constants of its own objects.
    m.PreviousConstants = NamesAfterWindowRenames(m, kind);
    m.CurrentConstants = CurrentList(m, kind);
    m.ReplaceOldEntries = Missing(m.PreviousConstants, m.CurrentConstants);
    m.ReplaceNewEntries = Missing(m.CurrentConstants, m.PreviousConstants);
  }
  m.SuggestedRenames.clear();
  BindingQuestion q;
  q.kind = kind;
  if (m.ReplaceOldEntries.isEmpty()) return q;
  m.SuggestedRenames = SuggestRenames(m, kind);
  q.suggested = m.SuggestedRenames;

  const QList<Rename> windowRenames = kind == KindWindow ? QList<Rename>() : WindowRenames(m);
  const QHash<QString, QString> renamedNames = RenamedPreviousNames(m, kind);
  QHash<QString, Fingerprint> oldPrints, newPrints;
  for (const Fingerprint& f : m.ProjectFingerprints)
    if (f.Kind == kind) {
      Fingerprint renamed = AfterWindowRenames(f, windowRenames, renamedNames);
      oldPrints.insert(renamed.Name, std::move(renamed));
    }
  for (const Fingerprint& f : m.Fingerprints)
    if (f.Kind == kind) newPrints.insert(f.Name, f);
  QSet<QString> windows(m.Windows.begin(), m.Windows.end());
  for (const QString& w : m.ProjectWindows) windows.insert(w);
  q.oldNames = Describe(m.ReplaceOldEntries, oldPrints, windows, kind);
  q.newNames = Describe(m.ReplaceNewEntries, newPrints, windows, kind);
  return q;
}

// Asks about the questions that have old names at once; the pairs bound
// become the model's renames. False when the user cancels.
bool Ask(Model& m, RunHost& host, QList<BindingQuestion> questions) {
  questions.removeIf([](const BindingQuestion& q) { return q.oldNames.isEmpty(); });
  if (questions.isEmpty()) return true;
  QList<Rename> pairs;
  const int result = host.AskBindings(questions, &pairs);
  if (result == 2) {
    host.CloseBindingDialog();
    return false;
  }
  QSet<int> asked;
  for (const BindingQuestion& q : questions) asked.insert(q.kind);
  for (const Rename& p : pairs)
    if (asked.contains(p.Kind)) m.Renames.append(Rename{TrimSpaces(p.OldName), TrimSpaces(p.NewName), p.Kind});
  host.CloseBindingDialog();
  return true;
}

}  // namespace

bool CheckConstants(Model& m, RunHost& host, int kind) {
  if (kind == KindWindow) m.Renames.clear();
  return Ask(m, host, {Compare(m, kind)});
}

bool CheckAllConstants(Model& m, RunHost& host) {
  m.Renames.clear();
  // The windows first: the names expected of the other kinds follow the
  // windows bound.
  if (!Ask(m, host, {Compare(m, KindWindow)})) return false;
  QList<BindingQuestion> rest;
  for (int kind = KindMenu; kind <= KindGadget; ++kind) rest.append(Compare(m, kind));
  return Ask(m, host, rest);
}

QStringList MissingOldNames(const Model& m) {
  QStringList out;
  for (int kind = KindWindow; kind <= KindGadget; ++kind) out += Missing(m.ProjectList(kind), CurrentList(m, kind));
  return out;
}

}  // namespace hw
