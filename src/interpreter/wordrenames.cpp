#include "interpreter/wordrenames.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "core/textops.h"

namespace hw {
namespace {

bool IsWord(QStringView s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), IsWordChar); }

// Calls f(begin, end, hash) for each maximal run of word characters in the
// line, in order; hash is true when the run follows a "#" that itself
// follows no word character.
template <typename F>
void ForEachRun(QStringView line, F&& f) {
  const qsizetype n = line.size();
  for (qsizetype i = 0; i < n;) {
    if (!IsWordChar(line[i])) {
      ++i;
      continue;
    }
    qsizetype e = i;
    while (e < n && IsWordChar(line[e])) ++e;
    f(i, e, i >= 1 && line[i - 1] == u'#' && (i == 1 || !IsWordChar(line[i - 2])));
    i = e;
  }
}

// A whole-word match of a word W is a maximal run of word characters equal
// to W (letter case ignored); a match of "#" + W is such a run right after a
// "#" that itself follows no word character. So each candidate in a line is
// found by looking up its runs.
class RenameIndex {
 public:
  explicit RenameIndex(const QList<WordRename>& renames) {
    for (int i = 0; i < renames.size(); ++i) {
      const QString& f = renames[i].find;
      const QString& r = renames[i].replacement;
      const bool hash = f.startsWith(QLatin1Char('#'));
      const QStringView word = QStringView(f).mid(hash ? 1 : 0);
      if (!IsWord(word)) {
        usable_ = false;
        words_.append(QString());
        kept_.append(-1);
        ids_.append(-1 - i);
        continue;
      }
      index_[UpperCase(f)].append(i);
      (hash ? hashIndex_ : wordIndex_)[UpperCase(word)].append(i);
      // A replacement of the same shape as its find (a word for a word,
      // "#" + a word for "#" + a word) leaves every run a run.
      const QStringView rword = QStringView(r).mid(hash ? 1 : 0);
      if ((hash && !r.startsWith(QLatin1Char('#'))) || !IsWord(rword)) runsStay_ = false;
      words_.append(rword.toString());
      if (hash && renames[i].replaceLength == 0) runsStay_ = false;  // would keep the "#" behind
      // Characters of the matched run (after any "#") that give way to the
      // replacement; the rest of the run stays behind it.
      kept_.append(renames[i].replaceLength < 0 ? -1 : std::max<qsizetype>(0, renames[i].replaceLength - (hash ? 1 : 0)));
      ids_.append(renames[i].group < 0 ? -1 - i : renames[i].group);
    }
  }
  bool usable() const { return usable_; }
  bool runsStay() const { return usable_ && runsStay_; }

  // The first rename at or after `from` that could match the line; -1 if none.
  int Next(const QString& line, int from) const {
    int best = -1;
    auto consider = [&](const QString& key) {
      const auto it = index_.constFind(key);
      if (it == index_.constEnd()) return;
      const auto pos = std::lower_bound(it->begin(), it->end(), from);
      if (pos != it->end() && (best < 0 || *pos < best)) best = *pos;
    };
    ForEachRun(line, [&](qsizetype b, qsizetype e, bool hash) {
      const QString run = UpperCase(QStringView(line).mid(b, e - b));
      consider(run);
      if (hash) consider(QLatin1Char('#') + run);
    });
    return best;
  }

  // For runsStay(): the first rename at or after `from` whose find matches a
  // run whose upper-case text is `upper` (after a lone "#" when `hash`).
  int First(const QString& upper, bool hash, int from) const {
    int best = -1;
    auto consider = [&](const QHash<QString, QList<int>>& index) {
      const auto it = index.constFind(upper);
      if (it == index.constEnd()) return;
      const auto pos = std::lower_bound(it->begin(), it->end(), from);
      if (pos != it->end() && (best < 0 || *pos < best)) best = *pos;
    };
    consider(wordIndex_);
    if (hash) consider(hashIndex_);
    return best;
  }
  // The run a rename puts in place of the run it matched.
  QString Replace(int i, const QString& run) const {
    return kept_[i] < 0 ? words_[i] : words_[i] + run.mid(kept_[i]);
  }
  // What a change by the rename counts as: its group, or itself.
  qsizetype CountId(int i) const { return ids_[i]; }

 private:
  QHash<QString, QList<int>> index_;      // by the upper-case find
  QHash<QString, QList<int>> wordIndex_;  // word finds, by the upper-case word
  QHash<QString, QList<int>> hashIndex_;  // "#" finds, by the upper-case word after the "#"
  QStringList words_;
  QList<qsizetype> kept_, ids_;
  bool usable_ = true;
  bool runsStay_ = true;
};

// Applies all renames to one line in a single scan: each run goes through
// the renames that match it, in record order, each seeing the run the ones
// before it left. Adds what each change counts as (CountId) to *changed.
void RenameRuns(QString& line, const RenameIndex& index, std::vector<qsizetype>* changed) {
  QString out;
  qsizetype copied = 0;  // characters of line already in out
  // The "#" before a run and what stands before it never change: runs are
  // replaced by runs.
  ForEachRun(line, [&](qsizetype i, qsizetype e, bool hash) {
    const QStringView run = QStringView(line).mid(i, e - i);
    QString current;
    bool touched = false;
    for (int k = index.First(UpperCase(run), hash, 0); k >= 0;) {
      QString next = index.Replace(k, touched ? current : run.toString());
      if (next != (touched ? QStringView(current) : run)) changed->push_back(index.CountId(k));
      current = std::move(next);
      touched = true;
      k = index.First(UpperCase(current), hash, k + 1);
    }
    if (touched && current != run) {
      out.append(QStringView(line).mid(copied, i - copied));
      out.append(current);
      copied = e;
    }
  });
  if (copied == 0) return;
  out.append(QStringView(line).mid(copied));
  line = std::move(out);
}

}  // namespace

int ApplyWordRenames(QStringList& lines, const QList<WordRename>& renames) {
  int changes = 0;
  // The group (or, without one, the replacement) that last changed each
  // line, so a group counts once per line.
  std::vector<qsizetype> lastCounted(lines.size(), -1);
  auto apply = [&](qsizetype line, qsizetype i) {
    const WordRename& r = renames[i];
    QString next = ReplaceWholeWord(lines[line], r.find, r.replacement, r.replaceLength);
    if (next == lines[line]) return;
    lines[line] = std::move(next);
    const qsizetype id = r.group < 0 ? -2 - i : r.group;
    if (lastCounted[line] != id) ++changes;
    lastCounted[line] = id;
  };
  if (renames.isEmpty()) return 0;
  const RenameIndex index(renames);
  if (index.runsStay()) {  // the usual case: linear in the length of each line
    std::vector<qsizetype> changed;
    for (QString& line : lines) {
      changed.clear();
      RenameRuns(line, index, &changed);
      std::sort(changed.begin(), changed.end());
      changes += int(std::unique(changed.begin(), changed.end()) - changed.begin());
    }
    return changes;
  }
  if (!index.usable()) {  // unusual names: one pass per replacement
    for (qsizetype i = 0; i < renames.size(); ++i)
      for (qsizetype l = 0; l < lines.size(); ++l) apply(l, i);
    return changes;
  }
  for (qsizetype l = 0; l < lines.size(); ++l)
    for (int i = index.Next(lines[l], 0); i >= 0; i = index.Next(lines[l], i + 1)) apply(l, i);
  return changes;
}

}  // namespace hw
