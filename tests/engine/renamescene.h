#pragma once
// A project of the rebind fixtures whose form the developer renamed after
// the first run (Window_0 to frmMain, a menu item and a button), so that the
// next run, with the three bindings, renames the names in every include
// file that Main.pb names. For the tests of how include files are found
// and where their update is written.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "testsupport.h"

namespace hwtest {

class RenameScene {
 public:
  TempProject dir;

  // The --bind options of the renamed form.
  static const QStringList& BindOptions();
  // An include file of the developer that uses the old names, and the same
  // file after the bound renames.
  static QByteArray Tools();
  static QByteArray RenamedTools();

  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }

  // Form.pbf and a project file naming it relative to the folder, and the
  // first run over them.
  ::testing::AssertionResult firstRun() const;
  // Main.pb names includeLines where its template has its commented-out
  // include line; the form gets its new names.
  ::testing::AssertionResult developerWorks(const QByteArray& includeLines) const;
  // The second run, through the engine with the bindings answered.
  hw::RunResult renameRun(CapturingHost& log, hw::FileSystem* fs = nullptr) const;
};

}  // namespace hwtest
