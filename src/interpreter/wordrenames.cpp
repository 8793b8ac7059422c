#include "interpreter/wordrenames.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "core/textops.h"

namespace hw {
namespace {

bool IsWord(QStringView s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), IsWordChar); }

// A whole-word match of a word W is a maximal run of word characters equal
// to W (letter case ignored); a match of "#" + W is such a run right after a
// "#" that itself follows no word character. So each candidate in a line is
// found by looking up its runs.
class RenameIndex {
 public:
  explicit RenameIndex(const QList<WordRename>& renames) {
    for (int i = 0; i < renames.size(); ++i) {
      const QString& f = renames[i].find;
      if (IsWord(f))
        index_[UpperCase(f)].append(i);
      else if (f.startsWith(QLatin1Char('#')) && IsWord(QStringView(f).mid(1)))
        index_[UpperCase(f)].append(i);
      else
        usable_ = false;
    }
  }
  bool usable() const { return usable_; }

  // The first rename at or after `from` that could match the line; -1 if none.
  int Next(const QString& line, int from) const {
    int best = -1;
    auto consider = [&](const QString& key) {
      const auto it = index_.constFind(key);
      if (it == index_.constEnd()) return;
      const auto pos = std::lower_bound(it->begin(), it->end(), from);
      if (pos != it->end() && (best < 0 || *pos < best)) best = *pos;
    };
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n;) {
      if (!IsWordChar(line[i])) {
        ++i;
        continue;
      }
      qsizetype e = i;
      while (e < n && IsWordChar(line[e])) ++e;
      const QString run = UpperCase(QStringView(line).mid(i, e - i));
      consider(run);
      if (i >= 1 && line[i - 1] == u'#' && (i == 1 || !IsWordChar(line[i - 2]))) consider(QLatin1Char('#') + run);
      i = e;
    }
    return best;
  }

 private:
  QHash<QString, QList<int>> index_;
  bool usable_ = true;
};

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
