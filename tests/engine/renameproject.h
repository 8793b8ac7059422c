#pragma once
// A project after its first run, with the developer's include file, and the
// form's window, a menu item and a gadget renamed in the designer: the
// second run renames code in Main.pb, the event files and tools.pbi, and
// saves the new names in the project file. Shared by the tests that make
// that run fail or cut it short.

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include "core/filesystem.h"
#include "run/run.h"
#include "testsupport.h"

namespace hwtest {

using Snapshot = QMap<QString, QByteArray>;

// Names the files that differ, are missing or are new.
::testing::AssertionResult SameFolder(const Snapshot& expected, const Snapshot& actual);

// Puts every file below root back as in the snapshot, removing the others.
void RestoreFolder(const QString& root, const Snapshot& snapshot);

// The log ends with "Cancel." and an empty line.
bool EndsCancelled(const QStringList& log);

class RenameProject {
 public:
  explicit RenameProject(const QString& folder) : folder_(folder) {}

  // The first run and the designer's renames; use with ASSERT_NO_FATAL_FAILURE.
  void prepare() const;
  // The second run, binding the three renames.
  hw::RunResult run(hw::FileSystem& fs, PerKindHost& host) const;
  // The same bindings as options of the command line.
  static QStringList bindOptions();

  QString pbm() const { return folder_ + QStringLiteral("project.pbm"); }

 private:
  QString folder_;
};

}  // namespace hwtest
