// Forms with a fault a hand edit or a damaged file leaves in them: a missing
// comma, a mistyped OpenWindow, a gadget above its window, binary bytes,
// empty forms. Each stops the run with one clear line before anything is
// written, on a new project and on one that already has generated files and
// the developer's code (every file keeps its bytes and its modification
// time). An empty form beside a good one only gets a warning, and a plain
// source keeps the window of the form before it.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <functional>

#include "core/model.h"
#include "programcheck.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::TempProject;

QByteArray Fixture(const char* name) {
  return hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/forms/") + QLatin1String(name));
}

// Replaces the one occurrence of from.
std::function<QByteArray(QByteArray)> Replace(QByteArray from, QByteArray to) {
  return [from, to](QByteArray bytes) {
    EXPECT_EQ(bytes.count(from), 1) << from.toStdString();
    return bytes.replace(from, to);
  };
}

QByteArray Utf16WithoutMark(const QByteArray& utf8) {
  const QString text = QString::fromUtf8(utf8);
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

struct Edit {
  const char* file;
  std::function<QByteArray(QByteArray)> change;
};

struct BrokenCase {
  const char* name;
  QList<Edit> edits;
  QStringList warnings;  // logged while the files are loaded
  const char* stop;      // the line before "Cancel."
};

const QByteArray kSettingsOpen =
    "  OpenWindow(#Window_Settings, x, y, width, height, \"Settings\", #PB_Window_SystemMenu)\n";
const QByteArray kFolderLabel = "  TextGadget(#Text_Folder, 10, 10, 80, 25, \"Folder:\")\n";

const BrokenCase kCases[] = {
    {"missing comma",
     {{"Settings.pbf", Replace("StringGadget(#String_Folder, 100,", "StringGadget(#String_Folder 100,")}},
     {},
     " -> Error: Find invalid constant name '#Window_Settings_String_Folder 100' in Settings.pbf. Stop!"},
    {"menu item without its comma",
     {{"MainWindow.pbf", Replace("MenuItem(#MenuItem_Quit, \"Quit\")", "MenuItem(#MenuItem_Quit \"Quit\")")}},
     {},
     " -> Error: Find invalid constant name '#' in MainWindow.pbf. Stop!"},
    {"mistyped OpenWindow",
     {{"Settings.pbf", Replace("  OpenWindow(#Window_Settings,", "  OpenWindw(#Window_Settings,")}},
     {" -> Warning: No window found in Settings.pbf."},
     " -> Error: Find objects before OpenWindow in Settings.pbf. Stop!"},
    {"gadget above its window",
     {{"Settings.pbf", Replace(kSettingsOpen + kFolderLabel, kFolderLabel + kSettingsOpen)}},
     {},
     " -> Error: Find objects before OpenWindow in Settings.pbf. Stop!"},
    {"NUL bytes", {{"Settings.pbf", Replace("\"Folder:\"", QByteArray("\"Fol\0der:\"", 10))}}, {},
     " -> Error: Settings.pbf is not a text file. Stop!"},
    {"UTF-16 without its mark", {{"MainWindow.pbf", Utf16WithoutMark}}, {},
     " -> Error: MainWindow.pbf is not a text file. Stop!"},
    {"empty forms",
     {{"MainWindow.pbf", [](QByteArray) { return QByteArray(); }},
      {"Settings.pbf", [](QByteArray) { return QByteArray(); }}},
     {" -> Warning: No window found in MainWindow.pbf.", " -> Warning: No window found in Settings.pbf."},
     " -> Error: Find no OpenWindow(#...) in the form code. Stop!"},
};

// Every file below the folder: its modification time and bytes.
QMap<QString, QByteArray> Stamped(const QString& root) {
  QMap<QString, QByteArray> out;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    out.insert(QDir(root).relativeFilePath(path),
               QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n' + hwtest::ReadBytes(path));
  }
  return out;
}

// Dates every file back, so that a file written again with the same bytes
// shows.
void BackDate(const QString& root) {
  const QDateTime past(QDate(2020, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(past, QFileDevice::FileModificationTime))
        << f.fileName().toStdString();
  }
}

struct FormsProject {
  TempProject dir;
  FormsProject() {
    dir.write(QStringLiteral("MainWindow.pbf"), Fixture("MainWindow.pbf"));
    dir.write(QStringLiteral("Settings.pbf"), Fixture("Settings.pbf"));
  }
  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }
  hw::Model NewModel(const QStringList& files = {QStringLiteral("MainWindow.pbf"), QStringLiteral("Settings.pbf")}) const {
    QStringList paths;
    for (const QString& f : files) paths.append(dir.path(f));
    return hwtest::MakeModel(pbm(), paths);
  }
  void Break(const BrokenCase& c) const {
    for (const Edit& e : c.edits) {
      const QString name = QString::fromLatin1(e.file);
      dir.write(name, e.change(dir.read(name)));
    }
  }
  void Change(const QString& name, const QByteArray& from, const QByteArray& to) const {
    QByteArray bytes = dir.read(name);
    ASSERT_EQ(bytes.count(from), 1) << from.toStdString();
    dir.write(name, bytes.replace(from, to));
  }
};

void ExpectStop(const BrokenCase& c, const CapturingHost& host) {
  const QStringList& log = host.lines;
  ASSERT_GE(log.size(), 3) << host.logText().toStdString();
  EXPECT_EQ(log.mid(log.size() - 3), (QStringList{QString::fromUtf8(c.stop), QStringLiteral("Cancel."), QString()}))
      << host.logText().toStdString();
  for (const QString& w : c.warnings) EXPECT_TRUE(log.contains(w)) << w.toStdString();
  EXPECT_EQ(log.filter(QStringLiteral("Warning")).size(), c.warnings.size()) << host.logText().toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("Generate Code Step 2 ...")));
}

TEST(BrokenForms, NewProjectStopsWithOneLineAndWritesNothing) {
  for (const BrokenCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FormsProject p;
    p.Break(c);
    const QStringList before = p.dir.files();
    hw::Model m = p.NewModel();
    CapturingHost host;
    EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Cancelled);
    ExpectStop(c, host);
    EXPECT_EQ(p.dir.files(), before);
    EXPECT_FALSE(QFileInfo::exists(p.dir.path(QStringLiteral("Backup"))));
  }
}

TEST(BrokenForms, ProjectWithTheDevelopersCodeKeepsEveryFile) {
  for (const BrokenCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FormsProject p;
    hw::Model first = p.NewModel();
    CapturingHost firstHost;
    ASSERT_EQ(hwtest::Run(first, firstHost), hw::RunResult::Ready) << firstHost.logText().toStdString();
    // The developer's code: a handler body, and an include file that Main.pb
    // names.
    ASSERT_NO_FATAL_FAILURE(p.Change(QStringLiteral("EventGadget.pb"),
                                   "Procedure EventGadget_Window_Settings_Button_Browse()\n  \n",
                                   "Procedure EventGadget_Window_Settings_Button_Browse()\n"
                                   "  SetGadgetText(#Window_Settings_String_Folder, PathRequester(\"Folder\", \"\"))\n"));
    ASSERT_NO_FATAL_FAILURE(p.Change(QStringLiteral("Main.pb"), ";IncludeFile \"???.pb\"\n", "IncludeFile \"scan.pbi\"\n"));
    p.dir.write(QStringLiteral("scan.pbi"), "Procedure Scan()\n  ClearGadgetItems(#Window_Main_ListView_Files)\nEndProcedure\n");
    hw::Model second;
    ASSERT_TRUE(hwtest::LoadModel(second, p.pbm()));
    CapturingHost secondHost;
    ASSERT_EQ(hwtest::Run(second, secondHost), hw::RunResult::Ready) << secondHost.logText().toStdString();

    p.Break(c);
    ASSERT_NO_FATAL_FAILURE(BackDate(p.dir.folder()));
    const QMap<QString, QByteArray> before = Stamped(p.dir.folder());
    ASSERT_TRUE(before.contains(QStringLiteral("EventGadget.pb")) && before.contains(QStringLiteral("project.pbm")));
    hw::Model broken;
    ASSERT_TRUE(hwtest::LoadModel(broken, p.pbm()));
    CapturingHost host;
    EXPECT_EQ(hwtest::Run(broken, host), hw::RunResult::Cancelled);
    ExpectStop(c, host);
    EXPECT_TRUE(host.dialogCalls.isEmpty());
    const QMap<QString, QByteArray> after = Stamped(p.dir.folder());
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
      EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
  }
}

// The designer saves a form without a window as an empty file: the run says
// so and goes on with the other forms.
TEST(BrokenForms, EmptyFormBesideAGoodOneIsNamedAndPassedOver) {
  FormsProject p;
  p.dir.write(QStringLiteral("Settings.pbf"), QByteArray());
  hw::Model m = p.NewModel();
  CapturingHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  const qsizetype load = host.lines.indexOf(QStringLiteral("- Load Files..."));
  const qsizetype warning = host.lines.indexOf(QStringLiteral(" -> Warning: No window found in Settings.pbf."));
  const qsizetype interpret = host.lines.indexOf(QStringLiteral("- Interpret code..."));
  EXPECT_TRUE(load >= 0 && load < warning && warning < interpret) << host.logText().toStdString();
  EXPECT_EQ(host.lines.filter(QStringLiteral("Warning")).size(), 1);
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Count Window: 1")));
  const QStringList faults = hwtest::CheckProgram(p.dir.path(QStringLiteral("Main.pb")));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A plain source has no window of its own: gadgets it creates belong to the
// window of the form before it, and no warning names it.
TEST(BrokenForms, PlainSourceKeepsThePreviousFormsWindow) {
  FormsProject p;
  p.dir.write(QStringLiteral("Extras.pb"), "Procedure AddHelpButton()\n"
                                           "  ButtonGadget(#Button_Help, 10, 95, 100, 25, \"Help\")\n"
                                           "EndProcedure\n");
  hw::Model m = p.NewModel({QStringLiteral("MainWindow.pbf"), QStringLiteral("Settings.pbf"), QStringLiteral("Extras.pb")});
  CapturingHost host;
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(host.lines.filter(QStringLiteral("Warning")).isEmpty()) << host.logText().toStdString();
  EXPECT_TRUE(m.gadgetNames().contains(QStringLiteral("Window_Settings_Button_Help")));
  EXPECT_TRUE(p.dir.read(QStringLiteral("EventGadget.pb")).contains("Procedure EventGadget_Window_Settings_Button_Help()"));
}

}  // namespace
