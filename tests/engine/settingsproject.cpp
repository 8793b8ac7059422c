/*
 * Sets up the Settings scenario in a fresh folder and gives the tests their steps on it: load,
 * run, and edit files in place. The constructor copies the form from the test data. It writes
 * project.pbm with every @DIR@ replaced by the folder path minus its last character. The edit
 * helpers end the test when the text is absent or, with a count, found a different number of
 * times.
 */
#include "settingsproject.h"

namespace hwtest {

namespace {

QString DataPath(const QString& name) { return TestDataDir() + QStringLiteral("/suggest/") + name; }

}  // namespace

SettingsProject::SettingsProject() {
  dir.write(QStringLiteral("Settings.pbf"), ReadBytes(DataPath(QStringLiteral("Settings.pbf"))));
  dir.write(QStringLiteral("project.pbm"),
            ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dir.folder().chopped(1).toUtf8()));
}

hw::Model SettingsProject::load() const {
  hw::Model m;
  EXPECT_TRUE(LoadModel(m, pbm()));
  return m;
}

hw::RunResult SettingsProject::run(CapturingHost& host) const {
  hw::Model m = load();
  return Run(m, host);
}

void SettingsProject::firstRun() const {
  CapturingHost host;
  ASSERT_EQ(run(host), hw::RunResult::Ready) << host.logText().toStdString();
}

void SettingsProject::replace(const QString& file, const QByteArray& from, const QByteArray& to, int count) const {
  QByteArray bytes = dir.read(file);
  const qsizetype found = bytes.count(from);
  if (count) ASSERT_EQ(found, count) << file.toStdString() << ": " << from.toStdString();
  else ASSERT_GT(found, 0) << file.toStdString() << ": " << from.toStdString();
  dir.write(file, bytes.replace(from, to));
}

void SettingsProject::renameInForm(const QByteArray& from, const QByteArray& to) const {
  replace(QStringLiteral("Settings.pbf"), "#" + from + "\n", "#" + to + "\n", 1);
  replace(QStringLiteral("Settings.pbf"), "(#" + from + ",", "(#" + to + ",", 1);
}

void SettingsProject::removeLineFromForm(const QByteArray& text) const {
  QByteArray bytes = dir.read(QStringLiteral("Settings.pbf"));
  const qsizetype at = bytes.indexOf(text);
  ASSERT_GE(at, 0) << text.toStdString();
  // lastIndexOf gives -1 when the text is on the first line, so start becomes 0; end lies past the
  // newline, so the line break is removed too.
  const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
  const qsizetype end = bytes.indexOf('\n', at) + 1;
  dir.write(QStringLiteral("Settings.pbf"), bytes.remove(start, end - start));
}

}  // namespace hwtest
