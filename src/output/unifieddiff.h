#pragma once
// A unified diff of one file that patch -p1 applies byte for byte: lines are
// split at LF only, so a CR or a byte-order mark stays part of its line, and
// a last line without LF is marked as such.

#include <QByteArray>
#include <QString>

namespace hw {

// The diff from before to after under the names a/<relPath> and
// b/<relPath>; a file that does not exist yet (existed false) is diffed
// from /dev/null. The names are written as diff -u writes them: followed by
// a tab when they hold a blank, in C quotes when they hold a control
// character or a double quote. Empty when both are equal. Content holding a NUL byte is
// not text: the result is then the one line "Binary files ... differ".
QByteArray UnifiedDiff(const QString& relPath, const QByteArray& before, bool existed, const QByteArray& after);

}  // namespace hw
