#pragma once
// Many whole-word replacements over many lines, applied in order as if each
// were a ReplaceWholeWord pass over every line, but looked up per line so
// the work grows with the lines plus the replacements, not their product.

#include <QList>
#include <QStringList>

namespace hw {

struct WordRename {
  QString find;
  QString replacement;
  // Adjacent replacements of one group count as one change of a line;
  // below 0 each replacement counts alone.
  int group = -1;
  // When 0 or more, only that many leading characters of a match are
  // replaced (ReplaceWholeWord's replaceLength).
  qsizetype replaceLength = -1;
};

// Returns how many (replacement or group, line) pairs changed a line.
int ApplyWordRenames(QStringList& lines, const QList<WordRename>& renames);

}  // namespace hw
