#pragma once
// The forms a run read, kept beside its history entry, so that the next
// run can show where the objects it changed were. An entry's forms are one
// file, "<entry>.forms" (each form's path and size, then its bytes); it goes
// with the entry when the history is pruned, and an undo restores nothing
// from it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "core/model.h"

namespace hw {

class FileSystem;

// The file (its name in the history folder, and its bytes) that keeps the
// forms of entry (its six-digit name); none without forms.
QList<std::pair<QString, QByteArray>> FormCopies(const QString& projectFolder, const QString& entry,
                                                 const QList<ReadForm>& forms);

// The forms of the newest complete history entry that kept them (and that
// no forced undo took back), with the paths they were read from; empty
// when no entry has them (or they cannot be read: the old places are then
// simply not known).
QList<ReadForm> PreviousForms(const QString& projectFolder, FileSystem& fs);

}  // namespace hw
