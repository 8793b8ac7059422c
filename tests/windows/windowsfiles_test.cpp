// Files the Windows way: a file another program holds open stops the run
// with the system's reason and changes nothing; the settings live in
// %APPDATA%\Hookwright. Built only for Windows.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <windows.h>

#include "core/settings.h"
#include "core/winfiles.h"
#include "renamescene.h"
#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::ReadBytes;
using hwtest::RenameScene;
using hwtest::RunCliBinary;
using hwtest::TempProject;

QString Win(const QString& path) { return QDir::toNativeSeparators(path); }

// A handle on a file, as another program holds it: share says what it
// lets others do meanwhile (0: nothing at all).
class HeldFile {
 public:
  HeldFile(const QString& path, DWORD share)
      : handle_(CreateFileW(reinterpret_cast<const wchar_t*>(Win(path).utf16()), GENERIC_READ, share, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() { Release(); }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Release() {
    if (held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

// The project of a second run: either the golden case existing_main (the
// developer's Main.pb and event files before the first run, which changes
// them) or a run whose renames need --bind, so that every target is checked
// before the binding.
enum class Scene { ExistingCode, Renames };

struct HeldCase {
  const char* what;
  Scene scene;
  const char* file;  // held
  DWORD share;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.what; }

class HeldOpen : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldOpen, StopsTheRunAndChangesNothing) {
  const HeldCase& c = GetParam();
  RenameScene s;
  QStringList command = {QStringLiteral("generate"), Win(s.pbm())};
  if (c.scene == Scene::Renames) {
    ASSERT_TRUE(s.firstRun());
    s.dir.write(QStringLiteral("tools.pbi"), RenameScene::Tools());
    ASSERT_TRUE(s.developerWorks("XIncludeFile \"tools.pbi\"\n"));
    command += RenameScene::BindOptions();
  } else {
    const QString input = hwtest::TestDataDir() + QStringLiteral("/golden/existing_main/input/");
    for (const QString& name : QDir(input).entryList(QDir::Files)) s.dir.write(name, ReadBytes(input + name));
    s.dir.write(QStringLiteral("project.pbm"), s.dir.read(QStringLiteral("project.pbm")).replace("@DIR@", s.dir.folder().chopped(1).toUtf8()));
  }
  const QMap<QString, QByteArray> before = FilesBelow(s.dir.folder());
  const QString held = s.dir.path(QString::fromLatin1(c.file));
  HeldFile other(held, c.share);
  ASSERT_TRUE(other.held());

  const CliResult r = RunCliBinary(command);
  EXPECT_NE(r.exitCode, 0);
  const QByteArray said = r.out + r.err;
  const QByteArray reason = hw::win::ErrorReason(ERROR_SHARING_VIOLATION).toUtf8();
  EXPECT_TRUE(said.contains(Win(held).toUtf8())) << said.toStdString();
  EXPECT_TRUE(said.contains(reason)) << reason.toStdString() << "\n" << said.toStdString();
  other.Release();  // so that every file can be read again
  EXPECT_EQ(FilesBelow(s.dir.folder()), before) << said.toStdString();

  // Let go, the same command runs.
  const CliResult again = RunCliBinary(command);
  EXPECT_EQ(again.exitCode, 0) << again.out.toStdString() << again.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeldOpen,
    ::testing::Values(
        // Not even readable: the run stops where it reads the file.
        HeldCase{"EventFileLockedWhole", Scene::ExistingCode, "EventGadget.pb", 0},
        HeldCase{"MainLockedWhole", Scene::ExistingCode, "Main.pb", 0},
        HeldCase{"ProjectFileLockedWhole", Scene::ExistingCode, "project.pbm", 0},
        // Readable, but not to be replaced: the commit stops before its
        // first rename.
        HeldCase{"EventFileOpenForReading", Scene::ExistingCode, "EventGadget.pb", FILE_SHARE_READ},
        HeldCase{"EventFileOpenForWriting", Scene::ExistingCode, "EventGadget.pb", FILE_SHARE_READ | FILE_SHARE_WRITE},
        // Found by the check before the binding questions.
        HeldCase{"EventFileBeforeBinding", Scene::Renames, "EventGadget.pb", FILE_SHARE_READ},
        HeldCase{"IncludeFileBeforeBinding", Scene::Renames, "tools.pbi", FILE_SHARE_READ},
        HeldCase{"ProjectFileBeforeBinding", Scene::Renames, "project.pbm", FILE_SHARE_READ}),
    [](const auto& row) { return std::string(row.param.what); });

// The Form Designer may keep the form open while a run reads it and copies
// it into the backup.
TEST(HeldOpenForm, AFormOpenForReadingIsReadAndBackedUp) {
  RenameScene s;
  ASSERT_TRUE(s.firstRun());
  // A new caption: the run writes CommonFile.pb and so backs the form up.
  s.dir.write(QStringLiteral("Form.pbf"), s.dir.read(QStringLiteral("Form.pbf")).replace("\"OK\"", "\"Fine\""));
  HeldFile designer(s.dir.path(QStringLiteral("Form.pbf")), FILE_SHARE_READ);
  ASSERT_TRUE(designer.held());
  const CliResult r = RunCliBinary({QStringLiteral("generate"), Win(s.pbm())});
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(s.dir.read(QStringLiteral("CommonFile.pb")).contains("\"Fine\""));
  EXPECT_EQ(s.dir.read(QStringLiteral("Backup/Form.pbf")), s.dir.read(QStringLiteral("Form.pbf")));
}

// ---------------------------------------------------------------------------
// %APPDATA%\Hookwright

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qEnvironmentVariable(name);
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value.toLocal8Bit());
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_.toLocal8Bit());
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QString old_;
};

TEST(WindowsSettings, TheApplicationFolderIsHookwrightInAppData) {
  TempProject home;
  const QString roaming = home.path(QStringLiteral("AppData/Roaming"));
  ASSERT_TRUE(QDir().mkpath(roaming));
  const ScopedEnv appData("APPDATA", Win(roaming));  // as Windows sets it: with "\"

  const QString folder = hw::ApplicationFolder();
  EXPECT_EQ(folder, roaming + QStringLiteral("/Hookwright/"));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // Default.ini is a file there (the registry is not used).
  const QString ini = folder + QStringLiteral("Default.ini");
  // Paths are kept with "\" (the INI format doubles it), and read back
  // with "/"; one written with "/" by an earlier version reads the same.
  hw::WritePathSetting(ini, QStringLiteral("Path"), QStringLiteral("Project"), QStringLiteral("C:/Projects/Demo/Demo.pbm"));
  EXPECT_TRUE(ReadBytes(ini).contains("Project=C:\\\\Projects\\\\Demo\\\\Demo.pbm")) << ReadBytes(ini).constData();
  EXPECT_EQ(hw::ReadPathSetting(ini, QStringLiteral("Path"), QStringLiteral("Project")),
            QStringLiteral("C:/Projects/Demo/Demo.pbm"));
  hw::WriteSetting(ini, QStringLiteral("Path"), QStringLiteral("Last"), QStringLiteral("C:/Projects/"));
  EXPECT_EQ(hw::ReadPathSetting(ini, QStringLiteral("Path"), QStringLiteral("Last")), QStringLiteral("C:/Projects/"));
}

// The command line reads the desktop's user gadget list from the same folder.
TEST(WindowsSettings, TheCommandLineReadsUserListIniFromAppData) {
  TempProject home, project;
  const QString roaming = home.path(QStringLiteral("Roaming"));
  hwtest::WriteBytes(roaming + QStringLiteral("/Hookwright/UserList.INI"), "[USERGADGET]\nChartGadget\n");
  const QByteArray form = "Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)\n"
                          "  OpenWindow(#Window_0, x, y, width, height, \"T\", #PB_Window_SystemMenu)\n"
                          "  ChartGadget(#Chart_0, 5, 5, 90, 25)\n"
                          "EndProcedure\n";
  project.write(QStringLiteral("Form.pbf"), form);
  project.write(QStringLiteral("project.pbm"), "[FILES]\nForm.pbf\n\n");
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "listed" : "not listed");
    const ScopedEnv appData("APPDATA", Win(listed ? roaming : home.path(QStringLiteral("Elsewhere"))));
    const CliResult r = RunCliBinary({QStringLiteral("generate"), Win(project.path(QStringLiteral("project.pbm")))});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(project.read(QStringLiteral("EventGadget.pb")).contains("Window_0_Chart_0"), listed)
        << project.read(QStringLiteral("EventGadget.pb")).toStdString();
  }
}

}  // namespace
