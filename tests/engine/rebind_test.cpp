// Renaming objects in the form after the developer has written code: a first
// run, the developer's edits (handler bodies, two include files), a renamed
// window, menu item and gadget, and a second run whose bindings carry every
// use of the old names along. Through the scripted binding dialog and
// through hookwright-cli --bind; then the include-file update on its own
// (encodings, line ends, counts, failures).

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "core/model.h"
#include "output/output.h"
#include "output/writeplan.h"
#include "programcheck.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::CliResult;
using hwtest::FilesBelow;
using hwtest::PerKindHost;
using hwtest::ReadBytes;
using hwtest::RunCliBinary;
using hwtest::SameBytes;
using hwtest::TempProject;

QString DataPath(const QString& name) { return hwtest::TestDataDir() + QStringLiteral("/rebind/") + name; }

// The answers the developer gives in the dialog for the renamed form. The
// menu item and the gadget are offered under the window's new prefix.
void AnswerForTheRenamedForm(PerKindHost& host) {
  host.todoByKind[hw::KindWindow] = {QStringLiteral("Window_0 > frmMain")};
  host.todoByKind[hw::KindMenuItem] = {QStringLiteral("frmMain_MenuItem_Open > frmMain_mnuOpen")};
  host.todoByKind[hw::KindGadget] = {QStringLiteral("frmMain_Button_0 > frmMain_btnOk")};
}

const QStringList kBindOptions = {QStringLiteral("--bind"), QStringLiteral("window:Window_0=frmMain"),
                                  QStringLiteral("--bind"), QStringLiteral("menuitem:frmMain_MenuItem_Open=frmMain_mnuOpen"),
                                  QStringLiteral("--bind"), QStringLiteral("gadget:frmMain_Button_0=frmMain_btnOk")};

void ExpectSameFiles(const QMap<QString, QByteArray>& expected, const QMap<QString, QByteArray>& actual) {
  EXPECT_EQ(actual.keys(), expected.keys());
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    EXPECT_TRUE(SameBytes(it.value(), actual.value(it.key()))) << it.key().toStdString();
}

// The project folder of the scenario.
class RenamedForm {
 public:
  TempProject dir;

  QString pbm() const { return dir.path(QStringLiteral("project.pbm")); }
  QByteArray dirText() const { return dir.folder().chopped(1).toUtf8(); }
  QByteArray expected(const QString& name) const {
    return ReadBytes(DataPath(QStringLiteral("expected/") + name)).replace("@DIR@", dirText());
  }
  // The run log, with the paths as this system shows them.
  QByteArray expectedLog() const {
    return hwtest::ShownPaths(expected(QStringLiteral("log.txt")), QString::fromUtf8(dirText()));
  }

  void writeProject() const {
    dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form.pbf"))));
    dir.write(QStringLiteral("project.pbm"), ReadBytes(DataPath(QStringLiteral("project.pbm"))).replace("@DIR@", dirText()));
  }

  hw::Model load() const {
    hw::Model m;
    EXPECT_TRUE(hwtest::LoadModel(m, pbm()));
    return m;
  }

  // The first run, through the engine or through the command line.
  void firstRun(bool cli) const {
    writeProject();
    if (cli) {
      const CliResult r = RunCliBinary({QStringLiteral("generate"), pbm()});
      ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    } else {
      hw::Model m = load();
      CapturingHost host;
      ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
    }
    ASSERT_TRUE(dir.read(QStringLiteral("project.pbm")).contains("\n[GADGET]\nWindow_0_Button_0\nWindow_0_String_0\n"));
  }

  void edit(const char* name, const QByteArray& from, const QByteArray& to) const {
    QByteArray bytes = dir.read(QString::fromLatin1(name));
    ASSERT_EQ(bytes.count(from), 1) << name << ": " << from.toStdString();
    dir.write(QString::fromLatin1(name), bytes.replace(from, to));
  }

  // What the developer does between the runs: handler bodies, two include
  // files named in Main.pb, and the renames in the form designer.
  void developerWorks() const {
    edit("EventGadget.pb",
         "Procedure EventGadget_Window_0_Button_0()\n  \n  Select EventType()\n    Case #PB_EventType_LeftClick\n      \n",
         "Procedure EventGadget_Window_0_Button_0()\n  \n  Select EventType()\n    Case #PB_EventType_LeftClick\n"
         "      SetGadgetText(#Window_0_String_0, \"clicked\")\n"
         "      DisableGadget(#WINDOW_0_BUTTON_0, #True) ; Window_0 in a comment stays\n");
    edit("EventMenu.pb", "Procedure EventMenu_Window_0_MenuItem_Open()\n  \n",
         "Procedure EventMenu_Window_0_MenuItem_Open()\n  SetMenuItemState(#Window_0_Menu, #Window_0_MenuItem_Open, 1)\n");
    edit("EventMenu.pb", "Procedure EventMenu_Window_0_MenuItem_Quit()\n  \n",
         "Procedure EventMenu_Window_0_MenuItem_Quit()\n  PostEvent(#PB_Event_CloseWindow, #Window_0, 0)\n");
    edit("EventWindow.pb", "Procedure EventExit_Window_0()\n", "Procedure EventExit_Window_0()\n  CloseWindow(#Window_0)\n");
    edit("Main.pb", ";IncludeFile \"???.pb\"\n", "IncludeFile \"tools.pbi\"\nXIncludeFile \"lib/more.pbi\"\n");
    dir.write(QStringLiteral("tools.pbi"), ReadBytes(DataPath(QStringLiteral("tools.pbi"))));
    dir.write(QStringLiteral("lib/more.pbi"), ReadBytes(DataPath(QStringLiteral("lib/more.pbi"))));
    dir.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form_renamed.pbf"))));
  }

  void prepare(bool cli = false) const {
    ASSERT_NO_FATAL_FAILURE(firstRun(cli));
    ASSERT_NO_FATAL_FAILURE(developerWorks());
  }

  // The developer's files after the second run, as expected.
  void expectRenamedCode() const {
    for (const char* name : {"Main.pb", "EventMenu.pb", "EventGadget.pb", "EventWindow.pb", "tools.pbi", "lib/more.pbi"}) {
      const QString n = QString::fromLatin1(name);
      EXPECT_TRUE(SameBytes(expected(n), dir.read(n))) << name;
    }
    // The files that are generated whole are those of a first run over the
    // renamed form.
    TempProject fresh;
    fresh.write(QStringLiteral("Form.pbf"), ReadBytes(DataPath(QStringLiteral("Form_renamed.pbf"))));
    fresh.write(QStringLiteral("project.pbm"), ReadBytes(DataPath(QStringLiteral("project.pbm")))
                                                   .replace("@DIR@", fresh.folder().chopped(1).toUtf8()));
    const CliResult r = RunCliBinary({QStringLiteral("generate"), fresh.path(QStringLiteral("project.pbm"))});
    ASSERT_EQ(r.exitCode, 0);
    for (const char* name : {"CommonFile.pb", "EventMain.pb"}) {
      const QString n = QString::fromLatin1(name);
      EXPECT_TRUE(SameBytes(fresh.read(n), dir.read(n))) << name;
    }
    // The renamed program still compiles: every constant and procedure
    // the developer's code uses follows the new names.
    const QStringList faults = hwtest::CheckProgram(dir.path(QStringLiteral("Main.pb")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The project remembers the new names and what their objects look like.
    EXPECT_TRUE(dir.read(QStringLiteral("project.pbm"))
                    .endsWith("[WINDOW]\nfrmMain\n\n[MENU]\nfrmMain_Menu\n\n[MENUITEM]\nfrmMain_mnuOpen\n"
                              "frmMain_MenuItem_Quit\n\n[STATUSBAR]\n\n[TOOLBAR]\n\n[GADGET]\nfrmMain_btnOk\n"
                              "frmMain_String_0\n\n[FINGERPRINT]\n1|frmMain||\"Demo\"\n2|frmMain_Menu|frmMain|\n"
                              "3|frmMain_mnuOpen|frmMain|MenuItem(\"Open\")\n"
                              "3|frmMain_MenuItem_Quit|frmMain|MenuItem(\"Quit\")\n"
                              "6|frmMain_btnOk|frmMain|ButtonGadget(10, 10, 100, 25, \"OK\")\n"
                              "6|frmMain_String_0|frmMain|StringGadget(10, 40, 200, 25, \"\")\n\n"))
        << dir.read(QStringLiteral("project.pbm")).toStdString();
  }
};

QByteArray CancelledLog() {
  return "Generate Code Step 1 ...\n- Check Main.pb\n -> UTF-8 BOM found.\n- Load Files...\n- Interpret code...\n"
         "Generate Code Step 2 ...\n- Check Constants...\nCancel.\n\n";
}

}  // namespace

// ---------------------------------------------------------------------------
// The scenario with the binding dialog

TEST(Rebind, BoundRenamesCarryTheDevelopersCodeAlong) {
  RenamedForm s;
  ASSERT_NO_FATAL_FAILURE(s.prepare());
  const QMap<QString, QByteArray> before = FilesBelow(s.dir.folder());

  hw::Model m = s.load();
  PerKindHost host;
  AnswerForTheRenamedForm(host);
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();

  // The window alone, then the other kinds with missing names in one
  // question; the menu followed its window.
  ASSERT_EQ(host.dialogCalls.size(), 3);
  EXPECT_EQ(host.askCalls, 2);
  EXPECT_EQ(host.dialogCalls[0].ask, 1);
  EXPECT_EQ(host.dialogCalls[1].ask, 2);
  EXPECT_EQ(host.dialogCalls[2].ask, 2);
  const struct {
    int kind;
    const char* oldName;
    const char* newName;
  } dialogs[] = {{1, "Window_0", "frmMain"}, {3, "frmMain_MenuItem_Open", "frmMain_mnuOpen"},
                 {6, "frmMain_Button_0", "frmMain_btnOk"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(host.dialogCalls[i].kind, dialogs[i].kind);
    EXPECT_EQ(host.dialogCalls[i].oldEntries, QStringList{QString::fromLatin1(dialogs[i].oldName)});
    EXPECT_EQ(host.dialogCalls[i].newEntries, QStringList{QString::fromLatin1(dialogs[i].newName)});
  }
  EXPECT_EQ(host.closeBindingCalls, 2);
  EXPECT_TRUE(SameBytes(s.expectedLog(), host.logText().toUtf8()));
  s.expectRenamedCode();

  // The backup holds the folder's source files as they were before the run.
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    if (it.key().contains(QLatin1Char('/'))) continue;  // sub-folders are not backed up
    EXPECT_TRUE(SameBytes(it.value(), s.dir.read(QStringLiteral("Backup/") + it.key()))) << it.key().toStdString();
  }
  EXPECT_FALSE(s.dir.exists(QStringLiteral("Backup/more.pbi")));

  // The next run finds nothing to bind and leaves the include files alone.
  hw::Model again = s.load();
  PerKindHost next;
  ASSERT_EQ(hwtest::Run(again, next), hw::RunResult::Ready);
  EXPECT_TRUE(next.dialogCalls.isEmpty());
  for (const QString& line : next.lines) EXPECT_FALSE(line.contains(QLatin1String("Includefile"))) << line.toStdString();
  EXPECT_TRUE(SameBytes(s.expected(QStringLiteral("tools.pbi")), s.dir.read(QStringLiteral("tools.pbi"))));
}

TEST(Rebind, CancelInTheDialogWritesNothing) {
  for (int cancelAt : {int(hw::KindWindow), int(hw::KindGadget)}) {
    SCOPED_TRACE(cancelAt);
    RenamedForm s;
    ASSERT_NO_FATAL_FAILURE(s.prepare());
    const QMap<QString, QByteArray> before = FilesBelow(s.dir.folder());
    hw::Model m = s.load();
    PerKindHost host;
    AnswerForTheRenamedForm(host);  // the kinds before the cancelled one are bound
    host.cancelKinds = {cancelAt};
    EXPECT_EQ(hwtest::Run(m, host), hw::RunResult::Cancelled);
    EXPECT_EQ(host.dialogCalls.last().kind, cancelAt);
    EXPECT_TRUE(SameBytes(CancelledLog(), host.logText().toUtf8()));
    ExpectSameFiles(before, FilesBelow(s.dir.folder()));  // project file, code, include files and backup
  }
}

// ---------------------------------------------------------------------------
// The same scenario through hookwright-cli

TEST(RebindCli, BindOptionsGiveTheSameResultAsTheDialog) {
  RenamedForm s;
  ASSERT_NO_FATAL_FAILURE(s.prepare(true));
  const CliResult r = RunCliBinary(QStringList{QStringLiteral("generate"), s.pbm()} + kBindOptions);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(SameBytes(s.expectedLog(), r.out));
  EXPECT_EQ(r.err, QByteArray()) << r.err.toStdString();
  s.expectRenamedCode();
}

TEST(RebindCli, UnboundOldNamesCancelAndAreListedOnStderr) {
  RenamedForm s;
  ASSERT_NO_FATAL_FAILURE(s.prepare(true));
  const QMap<QString, QByteArray> before = FilesBelow(s.dir.folder());
  // The gadget is named as it was before the window's rename, so it binds
  // nothing and frmMain_Button_0 stays unbound.
  const CliResult r = RunCliBinary({QStringLiteral("generate"), s.pbm(), QStringLiteral("--bind"),
                                    QStringLiteral("window:Window_0=frmMain"), QStringLiteral("--bind"),
                                    QStringLiteral("menuitem:frmMain_MenuItem_Open=frmMain_mnuOpen"),
                                    QStringLiteral("--bind"), QStringLiteral("gadget:Window_0_Button_0=frmMain_btnOk")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(SameBytes(CancelledLog(), r.out));
  EXPECT_TRUE(r.err.contains("frmMain_Button_0")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("--bind")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("Window_0_Button_0=frmMain_btnOk")) << "the useless pair is warned about\n"
                                                                  << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("Window_0=frmMain\n")) << r.err.toStdString();
  ExpectSameFiles(before, FilesBelow(s.dir.folder()));
}

TEST(RebindCli, AllowUnboundGoesOnAndKeepsTheUnboundHandlers) {
  RenamedForm s;
  ASSERT_NO_FATAL_FAILURE(s.prepare(true));
  const CliResult r = RunCliBinary({QStringLiteral("generate"), s.pbm(), QStringLiteral("--bind"),
                                    QStringLiteral("window:Window_0=frmMain"), QStringLiteral("--allow-unbound")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.endsWith("\nReady.\n\n"));
  // The pairs the run would have suggested are named, not taken.
  EXPECT_EQ(r.err, QByteArray("hookwright-cli: left unbound by --allow-unbound, suggested: --bind "
                              "menuitem:frmMain_MenuItem_Open=frmMain_mnuOpen\n"
                              "hookwright-cli: left unbound by --allow-unbound, suggested: --bind "
                              "gadget:frmMain_Button_0=frmMain_btnOk\n"));
  // The old handlers followed the window only; the renamed objects get new,
  // empty handlers.
  const QByteArray menu = s.dir.read(QStringLiteral("EventMenu.pb"));
  EXPECT_TRUE(menu.contains("Procedure EventMenu_frmMain_MenuItem_Open()\n"
                            "  SetMenuItemState(#frmMain_Menu, #frmMain_MenuItem_Open, 1)\n"))
      << menu.toStdString();
  EXPECT_TRUE(menu.contains("Procedure EventMenu_frmMain_mnuOpen()\n"));
  const QByteArray gadget = s.dir.read(QStringLiteral("EventGadget.pb"));
  EXPECT_TRUE(gadget.contains("Procedure EventGadget_frmMain_Button_0()\n")) << gadget.toStdString();
  EXPECT_TRUE(gadget.contains("      DisableGadget(#frmMain_BUTTON_0, #True)")) << gadget.toStdString();
  EXPECT_TRUE(gadget.contains("Procedure EventGadget_frmMain_btnOk()\n"));
}

TEST(RebindCli, PairsThatBindNothingAreWarnedAboutOnStderr) {
  RenamedForm s;
  ASSERT_NO_FATAL_FAILURE(s.prepare(true));
  const QStringList useless = {
      QStringLiteral("gadget:frmMain_Button_0=frmMain_btnOk"),  // both names already bound by the first pair
      QStringLiteral("toolbar:Nope=Nada"),                       // a kind without missing names
      QStringLiteral("menuitem:frmMain_MenuItem_Quit=frmMain_mnuOpen"),  // an old name that is not missing
  };
  QStringList args = QStringList{QStringLiteral("generate"), s.pbm()} + kBindOptions;
  for (const QString& u : useless) args << QStringLiteral("--bind") << u;
  const CliResult r = RunCliBinary(args);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(SameBytes(s.expectedLog(), r.out));  // stdout stays the pure log
  s.expectRenamedCode();

  const QList<QByteArray> errLines = r.err.trimmed().split('\n');
  EXPECT_EQ(errLines.size(), useless.size()) << r.err.toStdString();
  for (const QString& u : useless) {
    const QByteArray pair = u.mid(u.indexOf(QLatin1Char(':')) + 1).toUtf8();
    EXPECT_EQ(r.err.count(pair), 1) << pair.toStdString() << "\n" << r.err.toStdString();
  }
  for (const QByteArray& line : errLines) EXPECT_TRUE(line.contains("warning")) << line.toStdString();
  EXPECT_FALSE(r.err.contains("Window_0=frmMain")) << "a pair that bound is not warned about";
}

// ---------------------------------------------------------------------------
// Include files on their own

namespace {

QByteArray Utf16(const QString& text, bool bigEndian) {
  QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
  for (QChar c : text) {
    const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

QByteArray Utf32(const QString& text, bool bigEndian) {
  QByteArray out = bigEndian ? QByteArray("\0\0\xFE\xFF", 4) : QByteArray("\xFF\xFE\0\0", 4);
  for (QChar c : text) {
    const char b[4] = {0, 0, char(c.unicode() >> 8), char(c.unicode() & 0xFF)};
    for (int i = 0; i < 4; ++i) out += bigEndian ? b[i] : b[3 - i];
  }
  return out;
}

struct IncludeRun {
  TempProject dir;
  hw::Model model;
  CapturingHost host;
  hwtest::FaultyFileSystem fs;

  // The previous run's lists hold the bindings' old names and the given
  // gadgets.
  explicit IncludeRun(const QList<hw::Rename>& renames, const QStringList& previousGadgets = {}) {
    model.Renames = renames;
    for (const hw::Rename& r : renames) model.ProjectList(r.Kind).append(r.OldName);
    model.ProjectGadgets += previousGadgets;
  }
  QString add(const QString& name, const QByteArray& bytes) {
    if (!bytes.isNull()) dir.write(name, bytes);
    model.IncludeFiles.append(dir.path(name));
    return dir.path(name);
  }
  // The update, then the commit a run makes of what it planned.
  void run() {
    hw::WritePlan plan;
    if (hw::UpdateIncludeFiles(model, host, fs, plan)) hw::CommitPlan(plan, fs, host, dir.folder());
  }
};

const QList<hw::Rename> kWindowRename = {hw::Rename{QStringLiteral("Window_0"), QStringLiteral("frmMain"), hw::KindWindow}};

QString UpdateLine(const QString& path, int count) {
  return QStringLiteral(" -> Update Includefile ") + hw::NativePath(path) + QStringLiteral(" / Count Change: ") +
         QString::number(count);
}

}  // namespace

TEST(IncludeUpdate, FilesComeBackInTheirOwnEncodingMarkAndLineEnds) {
  // A prefixed constant (prefix pass) and an Open_ call (open-window pass):
  // two changes; the umlauts show the encoding.
  const QString before = QStringLiteral("; Gr\u00F6\u00DFe\r\n  SetGadgetText(#Window_0_btnOk, \"\u00E4\")\n\rOpen_Window_0()");
  const QString after = QStringLiteral("; Gr\u00F6\u00DFe\r\n  SetGadgetText(#frmMain_btnOk, \"\u00E4\")\n\rOpen_frmMain()");
  const QString crlf = QStringLiteral("; x\r\nx = #Window_0_btnOk\r\nOpen_Window_0()\r\n");
  const QString crlfAfter = QStringLiteral("; x\r\nx = #frmMain_btnOk\r\nOpen_frmMain()\r\n");
  const struct {
    const char* what;
    QByteArray before, after;
  } cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF" + before.toUtf8(), "\xEF\xBB\xBF" + after.toUtf8()},
      {"UTF-8 with mark, CR LF", "\xEF\xBB\xBF" + crlf.toUtf8(), "\xEF\xBB\xBF" + crlfAfter.toUtf8()},
      {"UTF-8 without mark", before.toUtf8(), after.toUtf8()},
      {"8-bit without mark", before.toLatin1(), after.toLatin1()},
      {"UTF-16 little endian", Utf16(before, false), Utf16(after, false)},
      {"UTF-16 little endian, CR LF", Utf16(crlf, false), Utf16(crlfAfter, false)},
      {"UTF-16 big endian", Utf16(before, true), Utf16(after, true)},
      {"UTF-32 little endian", Utf32(before, false), Utf32(after, false)},
      {"UTF-32 big endian", Utf32(before, true), Utf32(after, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IncludeRun r(kWindowRename, {QStringLiteral("Window_0_btnOk")});
    const QString path = r.add(QStringLiteral("inc.pbi"), c.before);
    r.run();
    EXPECT_EQ(r.host.lines, QStringList{UpdateLine(path, 2)});
    EXPECT_TRUE(SameBytes(c.after, r.dir.read(QStringLiteral("inc.pbi"))));
    EXPECT_EQ(r.dir.files(), QStringList{QStringLiteral("inc.pbi")});  // no temporary left behind
  }
}

TEST(IncludeUpdate, CountIsOnePerLinePerRecordPerPass) {
  IncludeRun r({hw::Rename{QStringLiteral("Window_0"), QStringLiteral("frmMain"), hw::KindWindow},
                hw::Rename{QStringLiteral("frmMain_a"), QStringLiteral("frmMain_b"), hw::KindGadget}},
               {QStringLiteral("Window_0_a"), QStringLiteral("Window_0_x"), QStringLiteral("Window_0_y")});
  const QString path = r.add(QStringLiteral("inc.pbi"),
                             "x = #Window_0_a\n"                   // prefix pass, then the gadget record: 2
                             "y = #Window_0_x + #window_0_y\n"     // prefix pass, once for the line: 1
                             "If IsWindow(#Window_0) : Open_Window_0() : EndIf\n"  // constants and open-window: 2
                             "EventGadget_Window_0_a() : Resize_Window_0() : EventSize_Window_0()\n"  // not for include files
                             "Open_Window_0x() : Open_Window_0(1) : #Window_0x\n");  // other names
  r.run();
  EXPECT_EQ(r.host.lines, QStringList{UpdateLine(path, 5)});
  EXPECT_TRUE(SameBytes("x = #frmMain_b\n"
                        "y = #frmMain_x + #frmMain_y\n"
                        "If IsWindow(#frmMain) : Open_frmMain() : EndIf\n"
                        "EventGadget_Window_0_a() : Resize_Window_0() : EventSize_Window_0()\n"
                        "Open_Window_0x() : Open_Window_0(1) : #Window_0x\n",
                        r.dir.read(QStringLiteral("inc.pbi"))));
}

// Window_Main_About is a window of its own: renaming Window_Main leaves it
// and its objects alone.
TEST(IncludeUpdate, AnotherWindowWithTheSameStartStays) {
  IncludeRun r({hw::Rename{QStringLiteral("Window_Main"), QStringLiteral("Window_Start"), hw::KindWindow}},
               {QStringLiteral("Window_Main_btnOk"), QStringLiteral("Window_Main_About_btnOk")});
  r.model.ProjectWindows.append(QStringLiteral("Window_Main_About"));
  const QString path = r.add(QStringLiteral("inc.pbi"),
                             "HideWindow(#Window_Main_About, 0) : x = #Window_Main_About_btnOk\n"
                             "x = #Window_Main_btnOk\n");
  r.run();
  EXPECT_EQ(r.host.lines, QStringList{UpdateLine(path, 1)});
  EXPECT_TRUE(SameBytes("HideWindow(#Window_Main_About, 0) : x = #Window_Main_About_btnOk\n"
                        "x = #Window_Start_btnOk\n",
                        r.dir.read(QStringLiteral("inc.pbi"))));
}

TEST(IncludeUpdate, UnchangedAndMissingFilesAreNotWrittenOrLogged) {
  for (bool withRenames : {true, false}) {
    SCOPED_TRACE(withRenames);
    IncludeRun r(withRenames ? kWindowRename : QList<hw::Rename>{});
    const QByteArray untouched = "x = #Window_0x_a : Open_Window_0x()\r\n; Window_0 without a mark\n";
    const QString path = r.add(QStringLiteral("same.pbi"), untouched);
    const QDateTime old = QDateTime::fromSecsSinceEpoch(978307200);  // 2001-01-01
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString missing = r.add(QStringLiteral("missing.pbi"), QByteArray());
    r.run();
    EXPECT_TRUE(r.host.lines.isEmpty()) << r.host.logText().toStdString();
    EXPECT_TRUE(r.fs.writeAttempts.isEmpty()) << r.fs.writeAttempts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(r.dir.read(QStringLiteral("same.pbi")), untouched);
    EXPECT_EQ(QFileInfo(path).lastModified(), old);
    // A listed file that does not exist is never created.
    EXPECT_FALSE(QFileInfo::exists(missing));
  }
}

TEST(IncludeUpdate, FailedWriteIsLoggedWithItsReasonAndNoFileChanges) {
  IncludeRun r(kWindowRename);
  const QByteArray old = "If IsWindow(#Window_0)\n  Open_Window_0()\nEndIf\n";
  const QByteArray nextOld = "HideWindow(#Window_0, 1)\n";
  const QString locked = r.add(QStringLiteral("locked.pbi"), old);
  const QString next = r.add(QStringLiteral("next.pbi"), nextOld);
  r.fs.failWrite = [&](const QString& p) { return p == locked; };
  r.run();
  EXPECT_EQ(r.host.lines, (QStringList{UpdateLine(locked, 2), UpdateLine(next, 1),
                                       QStringLiteral(" -> Error File ") + hw::NativePath(locked) +
                                           QStringLiteral(" / Errorcode: 1 (write refused by test)")}));
  EXPECT_EQ(r.dir.read(QStringLiteral("locked.pbi")), old);
  EXPECT_EQ(r.dir.read(QStringLiteral("next.pbi")), nextOld);
  EXPECT_EQ(r.dir.files(), (QStringList{QStringLiteral("locked.pbi"), QStringLiteral("next.pbi")}));
}

// Bytes that do not decode in the file's own encoding (Latin-1 letters in a
// file with the UTF-8 mark, a stray last byte in UTF-16) are the developer's
// too: the update may keep them or leave the file alone, but must not turn
// them into something else.
TEST(IncludeUpdate, BytesThatDoNotDecodeAreNotReplaced) {
  const struct {
    const char* what;
    QByteArray before, renamed;
  } cases[] = {
      {"UTF-8 mark with 8-bit letters", QByteArray("\xEF\xBB\xBF; Gr\xF6\xDF" "e\nx = #Window_0\n"),
       QByteArray("\xEF\xBB\xBF; Gr\xF6\xDF" "e\nx = #frmMain\n")},
      {"UTF-16 with an odd last byte", Utf16(QStringLiteral("x = #Window_0\n"), false) + "z",
       Utf16(QStringLiteral("x = #frmMain\n"), false) + "z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IncludeRun r(kWindowRename);
    r.add(QStringLiteral("inc.pbi"), c.before);
    r.run();
    const QByteArray after = r.dir.read(QStringLiteral("inc.pbi"));
    EXPECT_TRUE(after == c.renamed || after == c.before) << hwtest::LineDiff(c.renamed, after);
  }
}
