#pragma once
// The Settings project of the daily-loop scenarios (tests/data/suggest): one
// designer form with a window, a menu, a toolbar, a status bar and four
// gadgets, in a fresh folder. The tests run it once, edit the form the way
// the designer would (rename or delete an object) and run again.

#include <QByteArray>
#include <QString>

#include "core/model.h"
#include "testsupport.h"

namespace hwtest {

class SettingsProject {
 public:
  SettingsProject();

  TempProject dir;
  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }
  QString form() const { return dir.path(QStringLiteral("Settings.pbf")); }

  // The model as the front ends open the project file.
  hw::Model load() const;
  // A run through the engine; Ready is asserted by firstRun().
  hw::RunResult run(CapturingHost& host) const;
  void firstRun() const;

  // Replaces every occurrence in a file of the folder; fails the test when
  // there is none (count 0) or, with a count, when there are not exactly
  // that many.
  void replace(const QString& file, const QByteArray& from, const QByteArray& to, int count = 0) const;
  // Renames a constant in the form as the designer does: in the
  // enumeration and in the creating line.
  void renameInForm(const QByteArray& from, const QByteArray& to) const;
  // Removes the whole line that holds the text from the form.
  void removeLineFromForm(const QByteArray& text) const;
};

}  // namespace hwtest
