#pragma once
// 'watch': one run, then another each time the project file or a common
// file is saved, until SIGINT or SIGTERM (exit code 0).

#include <QString>
#include <QTextStream>

#include "cli/generate.h"

namespace hw {

class FileSystem;

int WatchProject(const QString& projectArg, BindingOptions binding, QTextStream& out, QTextStream& err,
                 FileSystem& fs);

}  // namespace hw
