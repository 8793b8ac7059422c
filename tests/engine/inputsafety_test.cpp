// What the run reads before it writes anything: a file that is there but
// cannot be read (no permission, a folder, a named pipe, a device, over the
// size limit) and a missing common file stop the run in Step 1, and a
// generated file or the Backup folder that is a symbolic link is never
// written through. Each case leaves the project folder, and whatever a link
// points to, exactly as it was. Include files are never created.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "core/model.h"
#include "core/projectpaths.h"
#include "testsupport.h"

namespace {

using hwtest::Lines;
using hwtest::TempProject;

// The form the model is built from: one window, Window_0, with one button, Button_0. Project sets
// the previous run's names to exactly these, so a run sees no new or removed objects and only the
// broken input can stop it.
const QByteArray kForm = Lines({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                                QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"T\", #PB_Window_SystemMenu)"),
                                QStringLiteral("  ButtonGadget(#Button_0, 5, 5, 90, 25, \"OK\")"),
                                QStringLiteral("EndProcedure")});
// Main.pb as a previous run left it; it includes CommonFile.pb, and the include-file cases append
// their own IncludeFile lines after these three.
const QByteArray kMain = "IncludeFile \"CommonFile.pb\"\n  Open_Window_0()\n  If WindowID(#Window_0)\n";
// The developer's existing event code for the button; the snapshots prove a stopped run leaves
// these bytes as they are.
const QByteArray kEventGadget = "Procedure EventGadget_Window_0_Button_0()\n  ; the developer's code\nEndProcedure\n";

// Every entry below root as it is on disk, links not followed: the kind, and
// the bytes of a regular file (its size only when it is large), or where a
// link points.
QMap<QString, QByteArray> Snapshot(const QString& root) {
  // Keys are paths relative to root and QMap keeps them sorted, so two snapshots of the same
  // folder compare entry by entry with ==, and an added, removed or changed entry makes them
  // differ.
  QMap<QString, QByteArray> out;
  // System is needed to list named pipes and devices, and Hidden to list dot files. Without
  // FollowSymlinks the iterator does not descend into a linked folder, so a link to a folder is
  // recorded once, as a link.
  QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
#ifdef Q_OS_UNIX
    struct stat st;
    // lstat describes the link itself rather than its target. An entry that cannot be examined is
    // left out of the map instead of failing the snapshot.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;
    const bool link = S_ISLNK(st.st_mode), folder = S_ISDIR(st.st_mode), file = S_ISREG(st.st_mode);
    const qint64 size = st.st_size;
#else
    // QFileInfo answers isDir and isFile for the link's target, so a link is tested first and
    // excluded from the other two kinds.
    const bool link = info.isSymLink(), folder = !link && info.isDir(), file = !link && info.isFile();
    const qint64 size = info.size();
#endif
    QByteArray what;
    // Recording the target means a link that was retargeted or replaced by a real file shows as a
    // change.
    if (link) what = "link " + QFile::encodeName(info.symLinkTarget());
    else if (folder) what = "folder";
    else if (!file) what = "special";
    else if (size > (1 << 20)) what = "large " + QByteArray::number(size);
    else what = "file " + hwtest::ReadBytes(path);
    out.insert(QDir(root).relativeFilePath(path), what);
  }
  return out;
}

// A second run's project: a form, the project file, Main.pb and the
// developer's EventGadget.pb; the previous run's names are in the model.
struct Project {
  // The project folder; folder() ends with a separator, so a name appended to it forms a full
  // path.
  TempProject dir;
  // A second temporary folder, so a write through a link would land outside the project and show
  // in its own snapshot.
  TempProject outside;  // where links point
  hwtest::CapturingHost host;
  // Test file system: failRead makes chosen reads fail, and writeAttempts records every write the
  // run tries.
  hwtest::FaultyFileSystem fs;
  hw::Model model;

  // Writes the four project files and one outside file, then builds the model. Setting
  // ProjectWindows and ProjectGadgets afterwards makes this a second run with the same names, so
  // no object is added or removed.
  explicit Project(const hw::Switches& switches = hw::DefaultSwitches()) {
    dir.write(QStringLiteral("Form.pbf"), kForm);
    dir.write(QStringLiteral("Main.pb"), kMain);
    dir.write(QStringLiteral("EventGadget.pb"), kEventGadget);
    dir.write(QStringLiteral("project.pbm"), "[FILES]\nkept as it was\n\n");
    outside.write(QStringLiteral("target.pb"), "; not part of the project\n");
    model = hwtest::MakeModel(dir.path(QStringLiteral("project.pbm")), {dir.path(QStringLiteral("Form.pbf"))},
                              switches);
    model.ProjectWindows = {QStringLiteral("Window_0")};
    model.ProjectGadgets = {QStringLiteral("Window_0_Button_0")};
  }
  // Replaces a file of the project folder by a symbolic link.
  void Link(const QString& name, const QString& target) {
#ifdef Q_OS_UNIX
    // An existing file is removed first, since QFile::link does not replace an existing entry.
    QFile::remove(dir.path(name));
    // An ASSERT here only leaves this helper; the test body checks HasFatalFailure afterwards and
    // stops there.
    ASSERT_TRUE(QFile::link(target, dir.path(name))) << name.toStdString();
#else
    Q_UNUSED(name);
    Q_UNUSED(target);
    // Skipping inside the helper marks the whole test skipped; the caller sees it through
    // IsSkipped and returns before running.
    GTEST_SKIP() << hwtest::kNoSymlinksHere;
#endif
  }
  void Fifo(const QString& name) {
#ifdef Q_OS_UNIX
    QFile::remove(dir.path(name));
    // The pipe has no writer, so a read that opened it as a plain file could block; mode 0600
    // keeps it private to the test user.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path(name)).constData(), 0600), 0) << name.toStdString();
#else
    Q_UNUSED(name);
    GTEST_SKIP() << "named pipes in a folder are POSIX files";
#endif
  }
  void DeviceAsCommonFile() {
#ifdef Q_OS_UNIX
    // An absolute path outside the project, so the expected error line names it without the "@"
    // placeholder. Reading /dev/zero never reaches an end.
    model.CommonFileList.append(QStringLiteral("/dev/zero"));
#else
    GTEST_SKIP() << "devices in a folder are POSIX files";
#endif
  }
  void Folder(const QString& name) {
    // For a name that does not exist yet, such as EventWindow.pb, the remove does nothing and only
    // the folder is created.
    QFile::remove(dir.path(name));
    ASSERT_TRUE(QDir().mkdir(dir.path(name)));
  }
  // A file one byte over the size limit that takes no room on disk.
  void OverLimit(const QString& name) {
    QFile f(dir.path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One byte past kMaxFileSize, so the case checks the limit exactly at its edge.
    ASSERT_TRUE(f.resize(hw::RealFileSystem::kMaxFileSize + 1));
  }
  void Unreadable(const QString& name) {
    const QString path = dir.path(name);
    // The file stays readable on disk; only reads through fs of this exact path string fail, so
    // the run must ask for the file by the same path dir.path gives.
    fs.failRead = [path](const QString& p) { return p == path; };
  }
};

struct StopCase {
  const char* name;
  std::function<void(Project&)> setup;
  const char* line;  // the error line; "@" is the project folder, "%" the outside folder
  // Default switches unless a case needs others; the Catalog cases pass kMultilang.
  hw::Switches switches = hw::DefaultSwitches();
};

class InputSafety : public ::testing::TestWithParam<StopCase> {};

// The case name becomes the test name, so it must be a valid identifier and unique within each
// instantiation.
std::string CaseName(const ::testing::TestParamInfo<StopCase>& row) { return row.param.name; }
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// Breaks one input, runs, and checks four things: the run is cancelled with the expected error,
// Step 2 never starts, no write is tried, and both folders are unchanged.
TEST_P(InputSafety, StopsBeforeWriting) {
  const StopCase& c = GetParam();
  Project p(c.switches);
  c.setup(p);
  // A setup that failed or was skipped has left the project in an unknown state, so nothing is run
  // or compared.
  if (HasFatalFailure() || IsSkipped()) return;
  // Snapshots are taken after setup, so the broken file is part of "before" and only what the run
  // itself does is compared.
  const QMap<QString, QByteArray> before = Snapshot(p.dir.folder()), outsideBefore = Snapshot(p.outside.folder());

  EXPECT_EQ(hwtest::Run(p.model, p.host, p.fs), hw::RunResult::Cancelled);
  // Example: "@Main.pb" becomes the native form of the project folder, which ends with a
  // separator, followed by "Main.pb".
  const QString expected = QString::fromUtf8(c.line)
                               .replace(QLatin1Char('@'), hw::NativePath(p.dir.folder()))
                               .replace(QLatin1Char('%'), hw::NativePath(p.outside.folder()));
  EXPECT_TRUE(p.host.lines.contains(expected)) << expected.toStdString() << "\n" << p.host.logText().toStdString();
  const QStringList tail = {QStringLiteral("Cancel."), QString()};
  // mid of size - 2 takes the last two log lines, so "Cancel." followed by an empty line must end
  // the log.
  EXPECT_EQ(p.host.lines.mid(p.host.lines.size() - 2), tail) << p.host.logText().toStdString();
  EXPECT_FALSE(p.host.lines.contains(QStringLiteral("Generate Code Step 2 ...")));
  // Checked on the file system's record as well as on disk, so even a write that left the same
  // bytes, or failed, is caught.
  EXPECT_TRUE(p.fs.writeAttempts.isEmpty()) << p.fs.writeAttempts.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(Snapshot(p.dir.folder()), before);
  EXPECT_EQ(Snapshot(p.outside.folder()), outsideBefore);
}

// Switches for the cases that need Multilang on; the Catalog is read and written only then.
const hw::Switches kMultilang = {1, 1, 1, 0, 0, 1, 1};

// Each case breaks one file the run reads in Step 1; each expected line uses the "Error File ... /
// Errorcode" form.
INSTANTIATE_TEST_SUITE_P(
    ExistingFiles, InputSafety,
    ::testing::Values(
        StopCase{"EventFileWithoutPermission", [](Project& p) { p.Unreadable(QStringLiteral("EventGadget.pb")); },
                 " -> Error File @EventGadget.pb / Errorcode: 1 (Permission denied)"},
        StopCase{"MainWithoutPermission", [](Project& p) { p.Unreadable(QStringLiteral("Main.pb")); },
                 " -> Error File @Main.pb / Errorcode: 1 (Permission denied)"},
        StopCase{"EventFileOverTheSizeLimit", [](Project& p) { p.OverLimit(QStringLiteral("EventGadget.pb")); },
                 " -> Error File @EventGadget.pb / Errorcode: 1 (File too large)"},
        StopCase{"EventFileIsAFolder", [](Project& p) { p.Folder(QStringLiteral("EventWindow.pb")); },
                 " -> Error File @EventWindow.pb / Errorcode: 1 (Is a directory)"},
        StopCase{"MainIsANamedPipe", [](Project& p) { p.Fifo(QStringLiteral("Main.pb")); },
                 " -> Error File @Main.pb / Errorcode: 1 (Is a named pipe)"},
        StopCase{"MainLinksToADevice", [](Project& p) { p.Link(QStringLiteral("Main.pb"), QStringLiteral("/dev/zero")); },
                 " -> Error File @Main.pb / Errorcode: 1 (Is a device)"},
        StopCase{"CatalogWithoutPermission", [](Project& p) { p.Unreadable(QStringLiteral("Catalog")); },
                 " -> Error File @Catalog / Errorcode: 1 (Permission denied)", kMultilang}),
    CaseName);

// Common files report errors as "Error path: Errorcode", without the leading arrow. Missing is
// prepended so it is read before Form.pbf.
INSTANTIATE_TEST_SUITE_P(
    CommonFiles, InputSafety,
    ::testing::Values(
        StopCase{"Missing",
                 [](Project& p) { p.model.CommonFileList.prepend(p.dir.path(QStringLiteral("Gone.pbf"))); },
                 "Error @Gone.pbf: Errorcode: 1 (No such file or directory)"},
        StopCase{"WithoutPermission", [](Project& p) { p.Unreadable(QStringLiteral("Form.pbf")); },
                 "Error @Form.pbf: Errorcode: 1 (Permission denied)"},
        StopCase{"NamedPipe",
                 [](Project& p) {
                   // The pipe is made first and then listed as a common file, so the run reaches
                   // it by the list and not by scanning the folder.
                   p.Fifo(QStringLiteral("Pipe.pbf"));
                   p.model.CommonFileList.append(p.dir.path(QStringLiteral("Pipe.pbf")));
                 },
                 "Error @Pipe.pbf: Errorcode: 1 (Is a named pipe)"},
        StopCase{"Device", [](Project& p) { p.DeviceAsCommonFile(); },
                 "Error /dev/zero: Errorcode: 1 (Is a device)"}),
    CaseName);

// An include named in Main.pb that cannot be read stops the run with the "Error OpenFile" form.
INSTANTIATE_TEST_SUITE_P(
    IncludeFiles, InputSafety,
    ::testing::Values(
        StopCase{"WithoutPermission",
                 [](Project& p) {
                   // XIncludeFile, so both include keywords are covered by the two cases.
                   p.dir.write(QStringLiteral("Main.pb"), kMain + "XIncludeFile \"tools.pbi\"\n");
                   p.dir.write(QStringLiteral("tools.pbi"), "; tools\n");
                   p.Unreadable(QStringLiteral("tools.pbi"));
                 },
                 " -> Error OpenFile @tools.pbi / Errorcode: 1 (Permission denied)"},
        StopCase{"NamedPipe",
                 [](Project& p) {
                   p.dir.write(QStringLiteral("Main.pb"), kMain + "IncludeFile \"pipe.pbi\"\n");
                   p.Fifo(QStringLiteral("pipe.pbi"));
                 },
                 " -> Error OpenFile @pipe.pbi / Errorcode: 1 (Is a named pipe)"}),
    CaseName);

// A link in place of a generated file or the Backup folder, even one whose
// target does not exist yet (writing would create it).
INSTANTIATE_TEST_SUITE_P(
    Links, InputSafety,
    ::testing::Values(
        StopCase{"CommonFile",
                 [](Project& p) { p.Link(QStringLiteral("CommonFile.pb"), p.outside.path(QStringLiteral("target.pb"))); },
                 " -> Error: @CommonFile.pb is a symbolic link to %target.pb; Hookwright does not write through "
                 "links. Remove the link and generate again."},
        StopCase{"EventGadgetToNothingYet",
                 [](Project& p) { p.Link(QStringLiteral("EventGadget.pb"), p.outside.path(QStringLiteral("new.pb"))); },
                 " -> Error: @EventGadget.pb is a symbolic link to %new.pb; Hookwright does not write through "
                 "links. Remove the link and generate again."},
        StopCase{"Main",
                 [](Project& p) {
                   // The target holds the same text as the project's Main.pb, so the run has to
                   // refuse the link itself and not its content.
                   p.outside.write(QStringLiteral("Main.pb"), kMain);
                   p.Link(QStringLiteral("Main.pb"), p.outside.path(QStringLiteral("Main.pb")));
                 },
                 " -> Error: @Main.pb is a symbolic link to %Main.pb; Hookwright does not write through "
                 "links. Remove the link and generate again."},
        StopCase{"BackupFolder",
                 [](Project& p) {
                   // A real folder as the target, so the case shows that a link to an existing
                   // folder is refused too.
                   QDir().mkdir(p.outside.path(QStringLiteral("old")));
                   p.Link(QStringLiteral("Backup"), p.outside.path(QStringLiteral("old")));
                 },
                 " -> Error: @Backup is a symbolic link to %old; Hookwright does not write through "
                 "links. Remove the link and generate again."},
        StopCase{"ProjectFile",
                 [](Project& p) {
                   // The project file gets its own advice in the message, different from the other
                   // links.
                   p.outside.write(QStringLiteral("project.pbm"), "[FILES]\nkept as it was\n\n");
                   p.Link(QStringLiteral("project.pbm"), p.outside.path(QStringLiteral("project.pbm")));
                 },
                 " -> Error: @project.pbm is a symbolic link to %project.pbm; Hookwright does not write through "
                 "links. Open the project file it points to, or replace the link by a copy."},
        StopCase{"CatalogWithMultilang",
                 [](Project& p) { p.Link(QStringLiteral("Catalog"), p.outside.path(QStringLiteral("target.pb"))); },
                 " -> Error: @Catalog is a symbolic link to %target.pb; Hookwright does not write through "
                 "links. Remove the link and generate again.",
                 kMultilang}),
    CaseName);

// The language files are written only with Multilang on; without it a link
// there is left alone and does not stop the run.
TEST(InputSafetyLinks, LanguageFileLinkWithoutMultilangIsLeftAlone) {
  // Without Multilang the Catalog link is left in place and the run goes on, while the same link
  // stops the run with kMultilang.
  Project p;
  p.Link(QStringLiteral("Catalog"), p.outside.path(QStringLiteral("target.pb")));
  // Link may have skipped the test on systems without symbolic links.
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_EQ(hwtest::Run(p.model, p.host, p.fs), hw::RunResult::Ready) << p.host.logText().toStdString();
  // The link's target keeps its text, so nothing was written through the link.
  EXPECT_EQ(p.outside.read(QStringLiteral("target.pb")), QByteArray("; not part of the project\n"));
}

// Include files are found as the compiler finds them, updated only when a
// bound rename changes their text (inside the project folder or outside
// it), and never created.
TEST(IncludeSafety, BoundRenameReachesIncludesWhereverTheyAreAndCreatesNone) {
  Project p;
  // The previous run knew the gadget as Window_0_Old, and the host answers the binding question by
  // binding it to Window_0_Button_0. That rename is what includes must receive.
  p.model.ProjectGadgets = {QStringLiteral("Window_0_Old")};
  p.host.bindingTodo = {QStringLiteral("Window_0_Old > Window_0_Button_0")};
  const QString outside = p.outside.folder();
  // outside ends with a separator, which is chopped so fileName returns the folder's own name; the
  // include line below reaches that folder as "../name" from the project folder.
  const QString outsideName = QFileInfo(outside.chopped(1)).fileName();
  p.dir.write(QStringLiteral("lib/tools.pbi"), "SetGadgetText(#Window_0_Old, \"x\")\n");
  p.outside.write(QStringLiteral("abs.pbi"), "DisableGadget(#Window_0_Old, 1)\n");
  const QByteArray other = "; nothing renamed here\n";
  p.outside.write(QStringLiteral("other.pbi"), other);
  // An old time makes any rewrite of other.pbi show in lastModified, even one that writes the same
  // bytes.
  const QDateTime old = QDateTime::fromSecsSinceEpoch(978307200);  // 2001-01-01
  {
    QFile f(p.outside.path(QStringLiteral("other.pbi")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
  }
  // Before IncludePath, relative names resolve from the project folder; after "lib/", tools.pbi
  // and new.pbi resolve under lib/. An absolute name ignores the include path.
  p.dir.write(QStringLiteral("Main.pb"),
              Lines({QStringLiteral("IncludeFile \"CommonFile.pb\""),
                     QStringLiteral("XIncludeFile \"../%1/other.pbi\"").arg(outsideName),
                     QStringLiteral("IncludeFile \"%1gone.pbi\"").arg(outside),
                     QStringLiteral("IncludePath \"lib/\""),
                     QStringLiteral("XIncludeFile \"tools.pbi\""),             // lib/tools.pbi
                     QStringLiteral("IncludeFile \"%1abs.pbi\"").arg(outside),  // absolute: no include path
                     QStringLiteral("IncludeFile \"new.pbi\""),                  // lib/new.pbi, missing
                     QStringLiteral("  Open_Window_0()"), QStringLiteral("  If WindowID(#Window_0)")}));

  EXPECT_EQ(hwtest::Run(p.model, p.host, p.fs), hw::RunResult::Ready) << p.host.logText().toStdString();
  EXPECT_EQ(p.dir.read(QStringLiteral("lib/tools.pbi")), QByteArray("SetGadgetText(#Window_0_Button_0, \"x\")\n"));
  EXPECT_EQ(p.outside.read(QStringLiteral("abs.pbi")), QByteArray("DisableGadget(#Window_0_Button_0, 1)\n"));
  // other.pbi holds no renamed name, so its text and its time must stay as they were.
  EXPECT_EQ(p.outside.read(QStringLiteral("other.pbi")), other);
  EXPECT_EQ(QFileInfo(p.outside.path(QStringLiteral("other.pbi"))).lastModified(), old);
  // Missing includes must not be created at their resolved path, nor at the path they would have
  // without the include path.
  for (const QString& created : {p.outside.path(QStringLiteral("gone.pbi")), p.dir.path(QStringLiteral("tools.pbi")),
                                 p.dir.path(QStringLiteral("lib/new.pbi")), p.dir.path(QStringLiteral("new.pbi"))})
    EXPECT_FALSE(QFileInfo::exists(created)) << created.toStdString();
  // Each changed include is reported with one change; each missing one draws a warning and the run
  // still ends Ready.
  for (const QString& line :
       {QStringLiteral(" -> Update Includefile ") + hw::NativePath(p.dir.path(QStringLiteral("lib/tools.pbi"))) +
            QStringLiteral(" / Count Change: 1"),
        QStringLiteral(" -> Update Includefile ") + hw::NativePath(outside + QStringLiteral("abs.pbi")) +
            QStringLiteral(" / Count Change: 1"),
        QStringLiteral(" -> Warning: include file ") + hw::NativePath(outside + QStringLiteral("gone.pbi")) +
            QStringLiteral(" not found; left alone."),
        QStringLiteral(" -> Warning: include file ") + hw::NativePath(p.dir.path(QStringLiteral("lib/new.pbi"))) +
            QStringLiteral(" not found; left alone.")})
    EXPECT_TRUE(p.host.lines.contains(line)) << line.toStdString() << "\n" << p.host.logText().toStdString();
}

}  // namespace
