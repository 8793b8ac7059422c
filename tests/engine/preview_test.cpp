// hookwright-cli preview: one PNG file per window named after its constant
// or #PB_Any variable, the paths printed, nothing else written; the layout
// one object a line; usage errors; a form that cannot be read stops as a run
// stops; no display needed. The real binary on the forms of
// tests/data/preview (a container, a panel with two tabs, a splitter, a
// #PB_Any window).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSize>
#include <QtEndian>

#include "testsupport.h"

namespace {

using hwtest::CliResult;
using hwtest::RunCliBinary;
using hwtest::TempProject;

// The fixture's files copied into a fresh folder, with an empty "out"
// folder beside them.
class PreviewProject {
 public:
  PreviewProject() {
    for (const char* name : {"Main.pbf", "Find.pbf", "project.pbm"})
      dir_.write(QString::fromLatin1(name), hwtest::ReadBytes(hwtest::TestDataDir() + QStringLiteral("/preview/") +
                                                              QString::fromLatin1(name)));
    // The out folder is made here so "--out" always names a folder that exists and outFiles starts
    // empty; the missing-folder usage case uses a separate path instead.
    QDir().mkdir(out());
  }
  QString path(const QString& name) const { return dir_.path(name); }
  QString out() const { return dir_.path(QStringLiteral("out")); }
  QString project() const { return path(QStringLiteral("project.pbm")); }
  // Hidden entries are listed too, so a dot-file left in out would still break the empty-list
  // checks and the count of 2 after the marked runs.
  QStringList outFiles() const { return QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
  QStringList files() const { return dir_.files(); }
  void write(const QString& name, const QByteArray& bytes) const { dir_.write(name, bytes); }

 private:
  TempProject dir_;
};

// The width and height a PNG file's header gives; empty for anything else.
QSize PngSize(const QByteArray& png) {
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and its type at
  // offset 12; IHDR's width and height follow as big-endian 32-bit values at 16 and 20, so 24
  // bytes is the least a readable header needs.
  if (!png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) || png.size() < 24 || png.mid(12, 4) != "IHDR")
    return QSize();
  return QSize(qFromBigEndian<qint32>(png.constData() + 16), qFromBigEndian<qint32>(png.constData() + 20));
}

// The lines of a stream that come from hookwright-cli itself (Qt's own
// warnings about the machine left out).
QStringList OwnLines(const QByteArray& stream) {
  QStringList lines;
  // Skipping empty parts means a trailing newline adds no entry, so a run that prints nothing
  // compares equal to an empty QStringList.
  for (const QString& line : QString::fromUtf8(stream).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!line.startsWith(QLatin1String("QStandardPaths:")) && !line.startsWith(QLatin1String("qt."))) lines.append(line);
  return lines;
}

QProcessEnvironment WithoutDisplay() {
  // Starting from the caller's environment and removing only these three variables keeps
  // everything else the binary needs, while leaving nothing that names a platform or a display.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  return env;
}

#ifdef HW_CLI_DRAWS

TEST(Preview, WritesOnePictureAWindowNamedAfterItAndNothingElse) {
  PreviewProject p;
  const QStringList before = p.files();
  const CliResult r = RunCliBinary({QStringLiteral("preview"), p.project(), QStringLiteral("--out"), p.out()});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The paths in form order, then no notes: the fixture's geometry is all literals.
  const QString main = QDir(p.out()).filePath(QStringLiteral("Window_Main.png"));
  const QString find = QDir(p.out()).filePath(QStringLiteral("Window_Find.png"));
  EXPECT_EQ(OwnLines(r.out), QStringList({hw::NativePath(main), hw::NativePath(find)}));
  EXPECT_EQ(OwnLines(r.err), QStringList());
  // QDir sorts entries by name by default, so Find comes before Main here even though stdout lists
  // them in form order.
  EXPECT_EQ(p.outFiles(), QStringList({QStringLiteral("Window_Find.png"), QStringLiteral("Window_Main.png")}));
  // The file list is taken again after the run, so a stray file written beside the forms would
  // make the two lists differ.
  EXPECT_EQ(p.files(), before);
  // At least the inner width and height: the title bar and frame come on top.
  const QSize mainSize = PngSize(hwtest::ReadBytes(main)), findSize = PngSize(hwtest::ReadBytes(find));
  // These bounds are the fixture's window sizes, 480 by 360 for Window_Main and 300 by 80 for
  // Window_Find, the same sizes the layout test prints.
  EXPECT_GE(mainSize.width(), 480);
  EXPECT_GE(mainSize.height(), 360);
  EXPECT_GE(findSize.width(), 300);
  EXPECT_GE(findSize.height(), 80);

  // Twice the size at scale 2; a mark changes the picture of its window only.
  const CliResult scaled = RunCliBinary({QStringLiteral("preview"), p.path(QStringLiteral("Main.pbf")), QStringLiteral("--out"),
                                         p.out(), QStringLiteral("--scale"), QStringLiteral("2")});
  ASSERT_EQ(scaled.exitCode, 0) << scaled.err.toStdString();
  EXPECT_EQ(OwnLines(scaled.out), QStringList({hw::NativePath(main)}));
  // Multiplying the QSize doubles both sides, so the frame added around the inner size is scaled
  // as well.
  EXPECT_EQ(PngSize(hwtest::ReadBytes(main)), mainSize * 2);
  // plainMain is the scale-2 picture without a mark, the right baseline for the marked run at the
  // same scale; plainFind still holds the first run's scale-1 picture.
  const QByteArray plainMain = hwtest::ReadBytes(main), plainFind = hwtest::ReadBytes(find);
  // The mark is given in lower case with its '#', yet the run succeeds for the gadget Button_OK,
  // while an unknown name fails with exit code 2 in the usage cases.
  ASSERT_EQ(RunCliBinary({QStringLiteral("preview"), p.project(), QStringLiteral("--out"), p.out(), QStringLiteral("--scale"),
                          QStringLiteral("2"), QStringLiteral("--mark"), QStringLiteral("#button_ok")})
                .exitCode,
            0);
  EXPECT_NE(hwtest::ReadBytes(main), plainMain);
  // Redrawing at scale 1 without a mark must give Window_Find the same bytes as the first run,
  // because Button_OK is not in that window; overwriting leaves exactly two files.
  ASSERT_EQ(RunCliBinary({QStringLiteral("preview"), p.project(), QStringLiteral("--out"), p.out()}).exitCode, 0);
  EXPECT_EQ(hwtest::ReadBytes(find), plainFind);
  EXPECT_EQ(p.outFiles().size(), 2);
}

// Without --out the pictures go to the current folder; without a display
// the offscreen platform draws them.
TEST(Preview, DrawsIntoTheCurrentFolderWithoutADisplay) {
  PreviewProject p;
  // The working folder is out, so with no --out the picture must land there; the environment has
  // no display variables.
  const CliResult r = RunCliBinary({QStringLiteral("preview"), p.path(QStringLiteral("Find.pbf"))}, p.out(), WithoutDisplay());
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(p.outFiles(), QStringList({QStringLiteral("Window_Find.png")}));
  EXPECT_EQ(OwnLines(r.out), QStringList({hw::NativePath(QDir(p.out()).filePath(QStringLiteral("Window_Find.png")))}));
}

// The other commands never start Qt Gui: a platform that does not exist
// would stop a program that does.
TEST(Preview, OtherCommandsNeedNoPlatform) {
  PreviewProject p;
  QProcessEnvironment env = WithoutDisplay();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  // Reaching the "nothing to undo" message, with exit code 1 as for a fresh project, shows the
  // program got past startup; a Gui start on the made-up platform would have stopped it first.
  const CliResult r = RunCliBinary({QStringLiteral("undo"), p.project()}, QString(), env);
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("nothing to undo")) << r.err.toStdString();
}

TEST(Preview, LayoutPrintsTheWindowAndEveryGadgetOneALine) {
  PreviewProject p;
  // Running in out means a picture wrongly written to the current folder would show up in
  // outFiles, which must stay empty.
  const CliResult r = RunCliBinary({QStringLiteral("preview"), p.project(), QStringLiteral("--layout")}, p.out());
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString main = hw::NativePath(p.path(QStringLiteral("Main.pbf")));
  const QString find = hw::NativePath(p.path(QStringLiteral("Find.pbf")));
  // Columns are separated by tabs; splitter children report 0 for position and size and come
  // before Splitter_Results, a window's parent column is empty, and the last column is 0 or 1 only
  // for Panel_Options' children, -1 elsewhere.
  const QStringList expected = {
      main + QStringLiteral("\t35\tWindow_Main\tWindow_Main\tOpenWindow\t0\t0\t480\t360\t\t-1"),
      main + QStringLiteral("\t46\tWindow_Main\tContainer_Search\tContainerGadget\t10\t10\t460\t40\tWindow_Main\t-1"),
      main + QStringLiteral("\t47\tWindow_Main\tText_Find\tTextGadget\t10\t10\t60\t20\tContainer_Search\t-1"),
      main + QStringLiteral("\t48\tWindow_Main\tString_Find\tStringGadget\t80\t8\t370\t24\tContainer_Search\t-1"),
      main + QStringLiteral("\t50\tWindow_Main\tPanel_Options\tPanelGadget\t10\t60\t460\t90\tWindow_Main\t-1"),
      main + QStringLiteral("\t52\tWindow_Main\tCheckBox_Case\tCheckBoxGadget\t10\t10\t150\t20\tPanel_Options\t0"),
      main + QStringLiteral("\t54\tWindow_Main\tOption_Up\tOptionGadget\t10\t10\t100\t20\tPanel_Options\t1"),
      main + QStringLiteral("\t55\tWindow_Main\tOption_Down\tOptionGadget\t120\t10\t100\t20\tPanel_Options\t1"),
      main + QStringLiteral("\t57\tWindow_Main\tList_Results\tListViewGadget\t0\t0\t0\t0\tSplitter_Results\t-1"),
      main + QStringLiteral("\t58\tWindow_Main\tEditor_Preview\tEditorGadget\t0\t0\t0\t0\tSplitter_Results\t-1"),
      main + QStringLiteral("\t59\tWindow_Main\tSplitter_Results\tSplitterGadget\t10\t160\t460\t100\tWindow_Main\t-1"),
      main + QStringLiteral("\t60\tWindow_Main\tButton_OK\tButtonGadget\t370\t265\t100\t25\tWindow_Main\t-1"),
      find + QStringLiteral("\t15\tWindow_Find\tWindow_Find\tOpenWindow\t0\t0\t300\t80\t\t-1"),
      find + QStringLiteral("\t16\tWindow_Find\tString_Text\tStringGadget\t10\t10\t280\t25\tWindow_Find\t-1"),
      find + QStringLiteral("\t17\tWindow_Find\tButton_Next\tButtonGadget\t190\t45\t100\t25\tWindow_Find\t-1"),
  };
  EXPECT_EQ(OwnLines(r.out), expected);
  EXPECT_EQ(OwnLines(r.err), QStringList());
  EXPECT_EQ(p.outFiles(), QStringList());
}

TEST(Preview, UsageErrorsNameTheWrongPartAndWriteNothing) {
  PreviewProject p;
  const QString project = p.project();
  const QString preview = QStringLiteral("preview");
  const struct {
    const char* what;
    QStringList args;
    QString says;  // the first line, after "hookwright-cli: "
  } cases[] = {
      {"no file", {preview}, QStringLiteral("'preview' takes exactly one project or form file")},
      {"two files", {preview, project, p.path(QStringLiteral("Main.pbf"))},
       QStringLiteral("'preview' takes exactly one project or form file")},
      {"an option of another command", {preview, project, QStringLiteral("--force")},
       QStringLiteral("'preview' takes no option but --out, --scale, --mark and --layout")},
      {"an option of preview with another command", {QStringLiteral("generate"), project, QStringLiteral("--layout")},
       QStringLiteral("--out, --scale, --mark and --layout belong to 'preview'")},
      {"--layout with --scale", {preview, project, QStringLiteral("--layout"), QStringLiteral("--scale"), QStringLiteral("2")},
       QStringLiteral("--layout draws nothing: --out, --scale and --mark do not go with it")},
      {"--scale not a number", {preview, project, QStringLiteral("--scale"), QStringLiteral("big")},
       QStringLiteral("--scale \"big\": use a number from 0.5 to 4")},
      {"--scale too large", {preview, project, QStringLiteral("--scale"), QStringLiteral("5")},
       QStringLiteral("--scale \"5\": use a number from 0.5 to 4")},
      {"--scale without its value", {preview, project, QStringLiteral("--scale")},
       QStringLiteral("missing value after '--scale'")},
      {"--mark of a name no window has", {preview, project, QStringLiteral("--mark"), QStringLiteral("Button_Cancel")},
       QStringLiteral("--mark \"Button_Cancel\": no window, gadget, toolbar button or menu item of that name")},
      {"unknown option", {preview, project, QStringLiteral("--bogus")}, QStringLiteral("unknown option \"--bogus\"")},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCliBinary(c.args, p.out());
    // Usage errors exit with 2, apart from the 1 used when a run stops on a form.
    EXPECT_EQ(r.exitCode, 2) << c.what;
    const QStringList err = OwnLines(r.err);
    // value(0) gives an empty string when nothing was written to stderr, so a missing message
    // fails the comparison instead of indexing past the end.
    EXPECT_EQ(err.value(0), QStringLiteral("hookwright-cli: ") + c.says) << c.what;
    EXPECT_EQ(err.value(1), QStringLiteral("Run 'hookwright-cli --help' for the usage.")) << c.what;
    EXPECT_EQ(OwnLines(r.out), QStringList()) << c.what;
  }
  // The bad folder is checked as a usage error too: exit code 2, nothing made under that name and
  // nothing in out.
  const CliResult missing = RunCliBinary({preview, project, QStringLiteral("--out"), p.path(QStringLiteral("nowhere"))});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_TRUE(missing.err.contains(": no such folder")) << missing.err.toStdString();
  EXPECT_EQ(p.outFiles(), QStringList());
  EXPECT_FALSE(QFileInfo::exists(p.path(QStringLiteral("nowhere"))));
}

// A form that cannot be read stops preview with the lines a run writes, and
// no picture is written, not even of the forms that could be read.
TEST(Preview, AFormThatCannotBeReadStopsAsARunStops) {
  // The third line has no comma between 5 and 90, which is exactly the text the stop message
  // quotes as '5 90'.
  const QByteArray broken = hwtest::Lines({QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                                           QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"T\")"),
                                           QStringLiteral("  ButtonGadget(#Button_0, 5, 5 90, 25, \"OK\")"),
                                           QStringLiteral("EndProcedure")});
  const QString stop =
      QStringLiteral(" -> Error: Wrong form code in Broken.pbf line 3: two values without a comma between them: '5 90'. Stop!");
  const struct {
    const char* what;
    QString files;  // the project's [FILES] entries
    QString says;
  } cases[] = {
      {"wrong form code", QStringLiteral("Main.pbf\nBroken.pbf\nFind.pbf\n"), stop},
      {"a missing form", QStringLiteral("Main.pbf\nMissing.pbf\n"),
       QStringLiteral("Error Missing.pbf: Errorcode: 1 (No such file or directory)")},
      {"a form that is no text", QStringLiteral("Main.pbf\nBinary.pbf\nFind.pbf\n"),
       QStringLiteral(" -> Error: Binary.pbf is not a text file. Stop!")},
  };
  for (const auto& c : cases) {
    // A fresh project for each case, so a picture left behind by one case cannot affect the next
    // case's empty-out check.
    PreviewProject p;
    p.write(QStringLiteral("Broken.pbf"), broken);
    // These 16 bytes start like a PNG but end before any size fields; the form reader must refuse
    // them as not text rather than try to parse them.
    p.write(QStringLiteral("Binary.pbf"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // Main.pbf comes before the bad entry in each case, so an empty out confirms that nothing is
    // written before all forms have been read.
    p.write(QStringLiteral("project.pbm"), "[FILES]\n" + c.files.toUtf8() + "\n");
    const CliResult r = RunCliBinary({QStringLiteral("preview"), p.project(), QStringLiteral("--out"), p.out()});
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_EQ(OwnLines(r.err), QStringList({c.says})) << c.what;
    EXPECT_EQ(OwnLines(r.out), QStringList()) << c.what;
    EXPECT_EQ(p.outFiles(), QStringList()) << c.what;
  }
  PreviewProject p;
  p.write(QStringLiteral("Broken.pbf"), broken);
  // The broken form named directly with --layout stops with the same single line, so the check
  // runs before layout output as well as before drawing.
  const CliResult form = RunCliBinary({QStringLiteral("preview"), p.path(QStringLiteral("Broken.pbf")), QStringLiteral("--layout")});
  EXPECT_EQ(form.exitCode, 1);
  EXPECT_EQ(OwnLines(form.err), QStringList({stop}));
  EXPECT_EQ(OwnLines(form.out), QStringList());
}

#else  // a build without the desktop program

TEST(Preview, IsNotAvailableWithoutTheDesktopProgram) {
  PreviewProject p;
  // Without drawing support the command exits with 2, as a usage error does, prints the one reason
  // line and leaves out empty.
  const CliResult r = RunCliBinary({QStringLiteral("preview"), p.project(), QStringLiteral("--out"), p.out()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(OwnLines(r.err), QStringList({QStringLiteral("hookwright-cli: 'preview' is not available: this build draws no pictures")}));
  EXPECT_EQ(p.outFiles(), QStringList());
}

#endif

}  // namespace
