#pragma once
// A new project file for forms that have none yet, as `hookwright-cli new`
// and the desktop's "Create a project for <form>?" make it: the given
// switches, and every common file inside the project's folder named
// relative to it, so that the folder can move.

#include <QString>
#include <QStringList>

#include "core/model.h"
#include "core/projectfile.h"

namespace hw {

class FileSystem;

// The project file a form gets: beside it, named after it ("Main.pbf" gives
// "Main.pbm").
QString ProjectFileFor(const QString& formPath);

// Writes the project file at path (absolute) naming files (absolute paths,
// in order). *written, when given, receives the project as saved.
SaveStatus CreateProject(FileSystem& fs, const QString& path, const QStringList& files, const Switches& switches,
                         QString* err = nullptr, Model* written = nullptr);

}  // namespace hw
