#pragma once
// The forms a run read, kept beside its history entry, so that the next
// run can show where the objects it changed were. An entry's copies are
// "<entry>-form-<n>.pbf" and their list "<entry>.forms"; they go with the
// entry when the history is pruned, and an undo restores nothing from them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "core/model.h"

namespace hw {

class FileSystem;

// The files (names in the history folder, and bytes) that keep the forms
// of entry (its six-digit name); none without forms.
QList<std::pair<QString, QByteArray>> FormCopies(const QString& projectFolder, const QString& entry,
                                                 const QList<ReadForm>& forms);

// The forms of the newest complete history entry that kept them (and that
// no forced undo took back), with the paths they were read from; empty
// when no entry has them (or they cannot be read: the old places are then
// simply not known).
QList<ReadForm> PreviousForms(const QString& projectFolder, FileSystem& fs);

}  // namespace hw
