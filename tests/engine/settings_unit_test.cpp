// The program's own files in the application folder: Default.ini (last
// folder, last project, default switches), the choice of the project to open
// at start, and the user gadget list UserList.INI.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/filesystem.h"
#include "core/model.h"
#include "core/settings.h"
#include "testsupport.h"

using namespace hw;
using hwtest::TempProject;

namespace {

// The switch set expected when Default.ini or a key is missing; the smoke test pins
// hw::DefaultSwitches() to the same seven values, so both must change together.
const Switches kDefaults = {1, 1, 0, 0, 0, 1, 1};

}  // namespace

// ---------------------------------------------------------------------------
// Default.ini

TEST(Settings, ReadGivesTheDefaultForAMissingFileGroupOrKey) {
  TempProject dir;
  const QString ini = dir.path(QStringLiteral("Default.ini"));
  // With no file the fallback comes back as given, and the check below shows that reading does not
  // create Default.ini.
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Last"), QStringLiteral("fallback")),
            QStringLiteral("fallback"));
  EXPECT_FALSE(dir.exists(QStringLiteral("Default.ini")));  // reading creates nothing

  // Now the file has one group and one key, so the next three reads separate a missing group, a
  // missing key inside an existing group, and a present key that must win over the fallback.
  dir.write(QStringLiteral("Default.ini"), "[Path]\nLast=/x/\n");
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Default"), QStringLiteral("Last"), QStringLiteral("fb")), QStringLiteral("fb"));
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), QStringLiteral("fb")), QStringLiteral("fb"));
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Last"), QStringLiteral("fb")), QStringLiteral("/x/"));
}

TEST(Settings, ValuesAreTrimmedOfBlanksAndTabs) {
  TempProject dir;
  const QString ini = dir.path(QStringLiteral("Default.ini"));
  // Blanks and a tab sit around keys and values, and only the ends are trimmed: the spaces inside
  // the path survive, and the blank before '=' does not stop Last from matching.
  dir.write(QStringLiteral("Default.ini"), "[Path]\nLast =   /Users/dev/My Projects/ \t\nProject=\t/p.pbm\n");
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Last"), QString()),
            QStringLiteral("/Users/dev/My Projects/"));
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), QString()), QStringLiteral("/p.pbm"));
}

TEST(Settings, WrittenValuesReadBackAndOtherKeysStay) {
  TempProject dir;
  const QString ini = dir.path(QStringLiteral("Default.ini"));
  // These values need care in an INI file: non-ASCII letters, commas, semicolons, quotes, '='
  // inside the value, and the empty string, which must read back empty rather than as the
  // fallback.
  const QStringList values = {QStringLiteral("/Users/J\u00FCrgen/Projekte/"), QStringLiteral("/a, b; c/\"q\"/p=1.pbm"),
                              QStringLiteral("plain"), QString()};
  for (const QString& v : values) {
    WriteSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), v);
    EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), QStringLiteral("fb")), v)
        << v.toStdString();
  }
  // Writes to another key and another group must not disturb Project, which still holds the loop's
  // last value, the empty string; hence the expected QString() despite the "fb" fallback.
  WriteSetting(ini, QStringLiteral("Path"), QStringLiteral("Last"), QStringLiteral("/last/"));
  WriteSetting(ini, QStringLiteral("Default"), QStringLiteral("Utf8"), QStringLiteral("0"));
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Last"), QString()), QStringLiteral("/last/"));
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), QStringLiteral("fb")), QString());
  EXPECT_EQ(ReadSetting(ini, QStringLiteral("Default"), QStringLiteral("Utf8"), QString()), QStringLiteral("0"));
  // The program's own files are UTF-8 without a mark.
  EXPECT_FALSE(dir.read(QStringLiteral("Default.ini")).startsWith("\xEF\xBB\xBF"));
}

TEST(Settings, DefaultSwitchesAndWhatSaveSettingsWrote) {
  TempProject dir;
  const QString ini = dir.path(QStringLiteral("Default.ini"));
  EXPECT_EQ(ReadDefaultSwitches(ini), kDefaults);  // no file

  // Only some keys present: the others keep their defaults.
  dir.write(QStringLiteral("Default.ini"), "[Default]\nUtf8 = 0\nMultilang=1\nParend=\n");
  // Three positions differ from kDefaults, one per key in the file, so even the empty Parend=
  // counts as given; the other four keep their defaults.
  EXPECT_EQ(ReadDefaultSwitches(ini), (Switches{0, 1, 1, 0, 0, 0, 1}));

  Model m;
  m.LastPath = QStringLiteral("/Users/dev/last/");
  m.ProjectFile = QStringLiteral("/Users/dev/last/Demo.pbm");
  m.Switch = {0, 0, 1, 1, 1, 0, 0};
  const QString saved = dir.path(QStringLiteral("Saved.ini"));
  // Every position of m.Switch is the opposite of kDefaults, so a switch that SaveSettings skipped
  // or that the read defaulted would fail the comparison.
  SaveSettings(m, saved);
  EXPECT_EQ(ReadDefaultSwitches(saved), m.Switch);
  // Paths as the system writes them ("\" on Windows), read back with "/".
  EXPECT_EQ(ReadSetting(saved, QStringLiteral("Path"), QStringLiteral("Last"), QString()),
            QDir::toNativeSeparators(m.LastPath));
  // ReadPathSetting turns the native separators back into '/', so both paths equal the model's
  // strings on every platform, unlike the raw ReadSetting above.
  EXPECT_EQ(ReadPathSetting(saved, QStringLiteral("Path"), QStringLiteral("Last")), m.LastPath);
  EXPECT_EQ(ReadPathSetting(saved, QStringLiteral("Path"), QStringLiteral("Project")), m.ProjectFile);

  // Saving over an existing file replaces the values.
  m.Switch = kDefaults;
  // The second save goes over Saved.ini. The cleared LastPath must read back empty, not as the
  // fallback, so the key is written with an empty value rather than dropped or kept from the first
  // save.
  m.LastPath.clear();
  SaveSettings(m, saved);
  EXPECT_EQ(ReadDefaultSwitches(saved), kDefaults);
  EXPECT_EQ(ReadSetting(saved, QStringLiteral("Path"), QStringLiteral("Last"), QStringLiteral("fb")), QString());
}

// ---------------------------------------------------------------------------
// The project opened at start

TEST(Settings, StartProjectRules) {
  TempProject dir;
  const QString project = dir.path(QStringLiteral("Demo.pbm"));
  const QString other = dir.path(QStringLiteral("Other.pbm"));
  const QString empty = dir.path(QStringLiteral("Empty.pbm"));
  const QString missing = dir.path(QStringLiteral("Missing.pbm"));
  // A folder named like a project file sits next to an empty file and a path that does not exist;
  // the table shows that none of these is ever chosen.
  const QString folder = dir.path(QStringLiteral("folder.pbm"));
  dir.write(QStringLiteral("Demo.pbm"), "[FILES]\n");
  dir.write(QStringLiteral("Other.pbm"), "[FILES]\n");
  dir.write(QStringLiteral("Empty.pbm"), "");
  QDir().mkdir(folder);

  // Rebuilds Default.ini per case. The old file is removed first so no earlier case leaks in, and
  // a null path leaves no file at all.
  auto iniNaming = [&](const QString& path) {
    const QString ini = dir.path(QStringLiteral("Default.ini"));
    QFile::remove(ini);
    if (!path.isNull()) WriteSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), path);
    return ini;
  };
  // Read from the rows: the first argument that is not a launch argument alone decides. A
  // non-empty existing file there is chosen. Otherwise Default.ini's project is chosen if it is a
  // non-empty existing file, and otherwise the result is an empty string.
  const struct {
    const char* what;
    QStringList arguments;
    QString lastProject;  // null: no Default.ini
    QString expected;
  } cases[] = {
      {"argument names a project", {project}, other, project},
      {"launch arguments are skipped", {QStringLiteral("-psn_0_12345"), project}, other, project},
      {"empty argument file: Default.ini's project", {empty}, other, other},
      {"missing argument file: Default.ini's project", {missing}, other, other},
      {"folder as argument: Default.ini's project", {folder}, other, other},
      {"only the first argument counts", {missing, project}, QString(), QString()},
      {"no argument: Default.ini's project", {}, other, other},
      {"no argument, Default.ini names an empty file", {}, empty, QString()},
      {"no argument, Default.ini names a missing file", {}, missing, QString()},
      {"no argument, no Default.ini", {}, QString(), QString()},
      {"only launch arguments, no Default.ini", {QStringLiteral("-psn_0_1")}, QString(), QString()},
  };
  for (const auto& c : cases) {
    const QString ini = iniNaming(c.lastProject);
    EXPECT_EQ(ChooseStartProject(c.arguments, ini), c.expected) << c.what;
  }
}

// ---------------------------------------------------------------------------
// UserList.INI

TEST(UserGadgets, MissingListIsCreatedWithItsHeaderOnlyWhenAsked) {
  TempProject dir;
  const QString path = dir.path(QStringLiteral("UserList.INI"));
  RealFileSystem fs;
  QStringList names;
  // Without create, a missing list gives no names and leaves no file behind.
  ReadUserGadgets(fs, path, false, &names);
  EXPECT_TRUE(names.isEmpty());
  EXPECT_FALSE(dir.exists(QStringLiteral("UserList.INI")));

  // With create, the list is made holding only the header line and reported as Created.
  EXPECT_EQ(ReadUserGadgets(fs, path, true, &names), UserListStatus::Created);
  EXPECT_TRUE(names.isEmpty());
  EXPECT_EQ(dir.read(QStringLiteral("UserList.INI")), QByteArray("[USERGADGET]\n"));

  // An existing empty file gets the header too.
  dir.write(QStringLiteral("Empty.INI"), "");
  ReadUserGadgets(fs, dir.path(QStringLiteral("Empty.INI")), true, &names);
  EXPECT_EQ(dir.read(QStringLiteral("Empty.INI")), QByteArray("[USERGADGET]\n"));
  EXPECT_TRUE(names.isEmpty());
}

TEST(UserGadgets, ReadingRules) {
  const struct {
    const char* what;
    QByteArray bytes;
    QStringList names;
  } cases[] = {
      {"names trimmed of blanks", "[USERGADGET]\n  MyButton  \nCanvasButton\n",
       {QStringLiteral("MyButton"), QStringLiteral("CanvasButton")}},
      {"an empty line ends the section", "[USERGADGET]\nOne\nTwo\n\nThree\n", {QStringLiteral("One"), QStringLiteral("Two")}},
      {"a later header opens it again", "[USERGADGET]\nOne\n\n[USERGADGET]\nTwo\n", {QStringLiteral("One"), QStringLiteral("Two")}},
      {"lower-case header", "[usergadget]\nOne\n", {}},
      {"header with a trailing blank", "[USERGADGET] \nOne\n", {}},
      {"other section first", "[OTHER]\nX\n[USERGADGET]\nOne\n[MORE]\nY\n", {QStringLiteral("One")}},
      {"lines before any header", "Loose\n[USERGADGET]\nOne\n", {QStringLiteral("One")}},
      {"a mark makes the first line no header", "\xEF\xBB\xBF[USERGADGET]\nOne\n", {}},
      {"CR LF line ends", "[USERGADGET]\r\nOne\r\nTwo\r\n", {QStringLiteral("One"), QStringLiteral("Two")}},
      {"UTF-8 names, last line without LF", "[USERGADGET]\nGr\xC3\xB6\xC3\x9F" "eGadget", {QStringLiteral("Gr\u00F6\u00DFeGadget")}},
  };
  for (const auto& c : cases) {
    TempProject dir;
    const QString path = dir.path(QStringLiteral("UserList.INI"));
    dir.write(QStringLiteral("UserList.INI"), c.bytes);
    RealFileSystem fs;
    // Both create values must report Read with the same names. The byte comparison after the loop
    // shows an existing list is never rewritten, even one without a valid header.
    for (bool create : {false, true}) {
      QStringList names;
      EXPECT_EQ(ReadUserGadgets(fs, path, create, &names), UserListStatus::Read) << c.what;
      EXPECT_EQ(names, c.names) << c.what << (create ? " (create)" : "");
    }
    EXPECT_EQ(dir.read(QStringLiteral("UserList.INI")), c.bytes) << c.what << ": an existing list is only read";
  }
}

TEST(UserGadgets, ListThatCannotBeOpenedGivesNoNames) {
  TempProject dir;
  hwtest::FaultyFileSystem fs;
  // Every create and read fails whatever the path, so both the missing list and the existing
  // Locked.INI give Failed and no names.
  fs.failCreate = [](const QString&) { return true; };
  fs.failRead = fs.failCreate;
  QStringList names;
  EXPECT_EQ(ReadUserGadgets(fs, dir.path(QStringLiteral("UserList.INI")), true, &names), UserListStatus::Failed);
  EXPECT_TRUE(names.isEmpty());
  dir.write(QStringLiteral("Locked.INI"), "[USERGADGET]\nOne\n");
  EXPECT_EQ(ReadUserGadgets(fs, dir.path(QStringLiteral("Locked.INI")), true, &names), UserListStatus::Failed);
  EXPECT_TRUE(names.isEmpty());
}

TEST(UserGadgets, WrittenAsHeaderAndOneNamePerLine) {
  TempProject dir;
  const QString path = dir.path(QStringLiteral("UserList.INI"));
  RealFileSystem fs;
  dir.write(QStringLiteral("UserList.INI"), "[USERGADGET]\nOld\nLonger old content\n");
  // Names are written as given, blanks kept and in UTF-8; only reading trims them, as the read
  // below shows.
  ASSERT_TRUE(WriteUserGadgets(fs, path, {QStringLiteral("  Spaced  "), QStringLiteral("\u00DCnic\u00F6de"),
                                          QStringLiteral("Plain")}));
  EXPECT_EQ(dir.read(QStringLiteral("UserList.INI")),
            QByteArray("[USERGADGET]\n  Spaced  \n\xC3\x9Cnic\xC3\xB6" "de\nPlain\n"));
  // Read back at the next start: trimmed.
  QStringList names;
  ReadUserGadgets(fs, path, true, &names);
  EXPECT_EQ(names, (QStringList{QStringLiteral("Spaced"), QStringLiteral("\u00DCnic\u00F6de"), QStringLiteral("Plain")}));

  ASSERT_TRUE(WriteUserGadgets(fs, path, {}));
  // An empty list still writes the header line, the same bytes a newly created list holds.
  EXPECT_EQ(dir.read(QStringLiteral("UserList.INI")), QByteArray("[USERGADGET]\n"));
}

TEST(UserGadgets, FailedWriteKeepsTheOldList) {
  TempProject dir;
  const QString path = dir.path(QStringLiteral("UserList.INI"));
  const QByteArray old = "[USERGADGET]\nOld\n";
  dir.write(QStringLiteral("UserList.INI"), old);
  hwtest::FaultyFileSystem fs;
  // Every write fails: the call must return false with a message, and the old bytes must stay on
  // disk unchanged.
  fs.failWrite = [](const QString&) { return true; };
  QString err;
  EXPECT_FALSE(WriteUserGadgets(fs, path, {QStringLiteral("New")}, &err));
  EXPECT_FALSE(err.isEmpty());
  EXPECT_EQ(dir.read(QStringLiteral("UserList.INI")), old);
}
