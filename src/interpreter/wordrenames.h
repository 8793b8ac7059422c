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
};

// Returns how many (replacement, line) pairs changed a line.
int ApplyWordRenames(QStringList& lines, const QList<WordRename>& renames);

}  // namespace hw
