#pragma once
// One common file's layout read the way a run reads the file: a file that
// cannot be read, that is no text or whose form code is wrong gives the
// very line the run logs for it, so every front end stops alike.

#include <QString>

#include "interpreter/formlayout.h"

namespace hw {

class FileSystem;

enum class FormFileRead {
  Read,
  Unreadable,  // the run logs it and reads the other files, then cancels
  Stopped,     // the run stops at it
};

// Appends the windows and notes of the file at path to *layout. shown: the
// file as the project names it. *problem gets the run's log line when the
// file is not read.
FormFileRead ReadFormLayoutFile(FileSystem& fs, const QString& path, const QString& shown, FormLayout* layout,
                                QString* problem);

}  // namespace hw
