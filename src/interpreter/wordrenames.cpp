#include "interpreter/wordrenames.h"

#include <QHash>
#include <algorithm>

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
  auto apply = [&](QString& line, const WordRename& r) {
    QString next = ReplaceWholeWord(line, r.find, r.replacement);
    if (next == line) return;
    line = std::move(next);
    ++changes;
  };
  if (renames.isEmpty()) return 0;
  const RenameIndex index(renames);
  if (!index.usable()) {  // unusual names: one pass per replacement
    for (const WordRename& r : renames)
      for (QString& line : lines) apply(line, r);
    return changes;
  }
  for (QString& line : lines)
    for (int i = index.Next(line, 0); i >= 0; i = index.Next(line, i + 1)) apply(line, renames[i]);
  return changes;
}

}  // namespace hw
