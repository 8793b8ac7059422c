// Rename suggestions: which of the kind's unbound old names probably became
// which unbound new name. A pair is proposed when both belong to the same
// window and their fingerprints are equal with no other candidate on either
// side; failing that, when they are the only unbound old and new name of the
// kind in that window. The user confirms every pair; a pair that would give
// an event file two procedures of one name is never proposed.

#include <QHash>
#include <QSet>

#include "core/model.h"
#include "interpreter/fingerprints.h"
#include "interpreter/handlerclashes.h"
#include "interpreter/passes.h"
#include "interpreter/windowowners.h"

namespace hw {
namespace {

// What the pairing knows of one name.
struct Side {
  QString window;
  QString print;  // window and text; empty without a fingerprint
};

Side SideOf(const Fingerprint* f, const QString& name, const QSet<QString>& windows, int kind) {
  if (!f) return Side{kind == KindWindow ? QString() : PrefixWindow(name, windows), QString()};
  // "\n" occurs in neither part, so equal keys mean equal windows and texts.
  return Side{f->Window, f->Window + QLatin1Char('\n') + f->Text + QLatin1Char('\n')};
}

}  // namespace

QList<Rename> SuggestRenames(const Model& m, int kind) {
  const QStringList& olds = m.ReplaceOldEntries;
  const QStringList& news = m.ReplaceNewEntries;
  if (olds.isEmpty() || news.isEmpty()) return {};

  // Fingerprints of the unbound names on both sides.
  const QSet<QString> oldSet(olds.begin(), olds.end()), newSet(news.begin(), news.end());
  const QList<Rename> windowRenames = kind == KindWindow ? QList<Rename>() : WindowRenames(m);
  const QHash<QString, QString> renamedNames = RenamedPreviousNames(m, kind);
  QHash<QString, Fingerprint> oldPrints, newPrints;
  for (const Fingerprint& f : m.ProjectFingerprints) {
    if (f.Kind != kind) continue;
    Fingerprint renamed = AfterWindowRenames(f, windowRenames, renamedNames);
    if (oldSet.contains(renamed.Name)) oldPrints.insert(renamed.Name, std::move(renamed));
  }
  for (const Fingerprint& f : m.Fingerprints)
    if (f.Kind == kind && newSet.contains(f.Name)) newPrints.insert(f.Name, f);

  // Names without a fingerprint (a project file of an older version) still
  // have a window: the longest window prefix, old windows included.
  QSet<QString> windows(m.Windows.begin(), m.Windows.end());
  for (const QString& w : m.ProjectWindows) windows.insert(w);
  QList<Side> oldSides, newSides;
  for (const QString& o : olds) {
    const auto it = oldPrints.constFind(o);
    oldSides.append(SideOf(it == oldPrints.cend() ? nullptr : &it.value(), o, windows, kind));
  }
  for (const QString& n : news) {
    const auto it = newPrints.constFind(n);
    newSides.append(SideOf(it == newPrints.cend() ? nullptr : &it.value(), n, windows, kind));
  }

  QList<qsizetype> pairOf(olds.size(), -1);  // index into news
  QList<bool> newTaken(news.size(), false);

  // Equal fingerprints, one on each side.
  QHash<QString, int> oldCount, newCount;
  QHash<QString, qsizetype> newByPrint;
  for (const Side& s : oldSides)
    if (!s.print.isEmpty()) ++oldCount[s.print];
  for (qsizetype i = 0; i < newSides.size(); ++i) {
    if (newSides[i].print.isEmpty()) continue;
    ++newCount[newSides[i].print];
    newByPrint.insert(newSides[i].print, i);
  }
  for (qsizetype i = 0; i < olds.size(); ++i) {
    const QString& p = oldSides[i].print;
    if (p.isEmpty() || oldCount.value(p) != 1 || newCount.value(p) != 1) continue;
    pairOf[i] = newByPrint.value(p);
    newTaken[pairOf[i]] = true;
  }

  // Failing that, the only unbound pair of the window.
  QHash<QString, int> oldLeft, newLeft;
  QHash<QString, qsizetype> newByWindow;
  for (qsizetype i = 0; i < olds.size(); ++i)
    if (pairOf[i] < 0) ++oldLeft[oldSides[i].window];
  for (qsizetype i = 0; i < news.size(); ++i) {
    if (newTaken[i]) continue;
    ++newLeft[newSides[i].window];
    newByWindow.insert(newSides[i].window, i);
  }
  for (qsizetype i = 0; i < olds.size(); ++i) {
    const QString& w = oldSides[i].window;
    if (pairOf[i] < 0 && oldLeft.value(w) == 1 && newLeft.value(w) == 1) pairOf[i] = newByWindow.value(w);
  }

  QList<Rename> out;
  for (qsizetype i = 0; i < olds.size(); ++i)
    if (pairOf[i] >= 0) out.append(Rename{olds[i], news[pairOf[i]], kind});
  // Never a pair whose handler would get the name of a procedure the event
  // file already has.
  return WithoutHandlerClashes(m, out);
}

}  // namespace hw
