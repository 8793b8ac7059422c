#pragma once
// 'where': the lines of an object's event procedures, as compilers and grep
// name places ("FILE:LINE"), so that editors and scripts can jump there.

#include <QString>
#include <QTextStream>

namespace hw {

class FileSystem;

// Prints "FILE:LINE" of each handler of the object name names; the exit
// code: 0 found, 1 no such object or handler (saying which on err).
int WhereHandlers(const QString& projectArg, const QString& name, QTextStream& out, QTextStream& err, FileSystem& fs);

}  // namespace hw
