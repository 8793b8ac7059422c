// No dead ends: a form opened as the project offers a project of its own
// (made as hookwright-cli new makes it) and opens it; a project that is gone
// says so in one message with its whole path and offers to leave Recent
// Projects; Start Generate over a project whose folder is gone says so
// before any run; missing common files are marked after a run; a file in
// the log that no program opens says how to set one; the empty window says
// what to do first.

#include <QDir>
#include <QAction>
#include <QMenu>
#include <QSettings>

#include "core/settings.h"
#include "mainwindowsession.h"
#include "ui/filelist.h"
#include "ui/logview.h"
#include "ui/recentprojects.h"
#include "uitestsupport.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using hw::RunResult;
using uitest::Items;
using uitest::ProjectFileBytes;
using uitest::Prompts;
using uitest::Session;
using uitest::Shown;

namespace {

// A form as the Form Designer writes it.
QByteArray FormBytes() {
  return uitest::ReadBytes(uitest::TestDataDir() + QStringLiteral("/golden/minimal/input/Form.pbf"));
}

QString MissingText(const QString& project) {
  return QStringLiteral("The project %1 is not there any more: it was moved, renamed or deleted.").arg(Shown(project));
}

// Whether the viewport of the list paints anything beyond its empty self.
QImage Painted(QWidget* viewport) { return viewport->grab().toImage(); }

}  // namespace

class DeadEndsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Load or the command line given a form: "Create a project for <form>?";
  // Yes makes <form name>.pbm beside it holding the form, opens it, and a
  // run over it works.
  void formOpenedAsTheProjectGetsOneOfItsOwn_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::newRow("Load, a .pbf") << "load" << "Main.pbf";
    QTest::newRow("Load, a .pb") << "load" << "Main.pb";
    QTest::newRow("command line, a .pbf") << "argument" << "Main.pbf";
  }
  void formOpenedAsTheProjectGetsOneOfItsOwn() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    Session s;
    hw::MainWindow& w = s.w();
    if (how == QLatin1String("load")) QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QString form = s.path(QStringLiteral("forms/") + name);
    QVERIFY(uitest::WriteBytes(form, FormBytes()));
    const QString created = s.path(QStringLiteral("forms/Main.pbm"));

    Prompts prompts;
    if (how == QLatin1String("load")) {
      prompts.file(form).box(QMessageBox::Yes);
      CHECKED(uitest::ClickToolButton(w, hw::ItemLoad));
    } else {
      prompts.box(QMessageBox::Yes);
      w.OpenStartProject({form}, s.path(QStringLiteral("Default.ini")));
    }
    QTRY_VERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    const uitest::SeenPrompt offer = prompts.seen().last();
    QCOMPARE(offer.text, QStringLiteral("Create a project for %1?").arg(name));
    QVERIFY2(offer.informative.contains(Shown(created)), qPrintable(offer.informative));

    // What hookwright-cli new writes: the form relative to the project, the
    // default switches.
    QCOMPARE(uitest::ReadBytes(created), ProjectFileBytes({name}, hw::DefaultSwitches()));
    QCOMPARE(w.model().ProjectFile, created);
    QCOMPARE(Items(w.commonList()), QStringList({Shown(form)}));
    QCOMPARE(w.recentProjects()->paths().value(0), created);
    QCOMPARE(w.windowTitle(), QStringLiteral("Main.pbm - Hookwright"));
    QCOMPARE(uitest::ReadBytes(form), FormBytes());

    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));
    QVERIFY(QFileInfo::exists(s.path(QStringLiteral("forms/EventGadget.pb"))));
  }

  // A form whose project is already beside it offers that project; a file
  // of that name that is no project leaves everything as it was.
  void formWithAFileBesideIt_data() {
    QTest::addColumn<bool>("besideIsProject");
    QTest::newRow("its project is there: opens it") << true;
    QTest::newRow("a form named like its project: refused") << false;
  }
  void formWithAFileBesideIt() {
    QFETCH(bool, besideIsProject);
    Session s;
    hw::MainWindow& w = s.w();
    const QString current = s.openGolden(QStringLiteral("minimal"));
    const QString form = s.path(QStringLiteral("Main.pbf"));
    const QString beside = s.path(QStringLiteral("Main.pbm"));
    QVERIFY(uitest::WriteBytes(form, FormBytes()));
    const QByteArray besideBytes =
        besideIsProject ? ProjectFileBytes({"Main.pbf", "Other.pbf"}, hw::DefaultSwitches()) : FormBytes();
    QVERIFY(uitest::WriteBytes(beside, besideBytes));

    Prompts prompts;
    prompts.box(besideIsProject ? QMessageBox::Yes : QMessageBox::Ok);
    QCOMPARE(w.OpenProject(form), besideIsProject);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    const QString text = prompts.seen(0).text;
    QVERIFY2(text.startsWith(Shown(form) + QStringLiteral(" is a form, not a project")), qPrintable(text));
    QVERIFY2(text.contains(Shown(beside)), qPrintable(text));
    QCOMPARE(uitest::ReadBytes(beside), besideBytes);
    QCOMPARE(w.model().ProjectFile, besideIsProject ? beside : current);
    QCOMPARE(w.commonList()->count(), besideIsProject ? 2 : 1);
  }

  // File > Recent Projects names a project that is gone: one message with
  // its whole path, no question about saving the current project, which
  // stays; Remove takes it off the list, Keep leaves it there.
  void missingProjectFromRecentProjects_data() {
    QTest::addColumn<bool>("folderGone");  // else only the file
    QTest::addColumn<bool>("remove");
    QTest::newRow("file deleted, removed from the list") << false << true;
    QTest::newRow("folder moved, kept in the list") << true << false;
  }
  void missingProjectFromRecentProjects() {
    QFETCH(bool, folderGone);
    QFETCH(bool, remove);
    Session s;
    hw::MainWindow& w = s.w();
    const QString gone = s.path(QStringLiteral("Long folder name of the demo project/Demo.pbm"));
    QVERIFY(uitest::WriteBytes(gone, ProjectFileBytes({"Form.pbf"}, hw::DefaultSwitches())));
    QVERIFY(w.OpenProject(gone));
    const QString current = s.openGolden(QStringLiteral("minimal"));
    w.recentProjects()->Add(current);
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.touch(QStringLiteral("project/Tools.pbi"))}));
    QVERIFY(!w.model().ProjectSaved);
    if (folderGone)
      QVERIFY(QDir().rename(QFileInfo(gone).absolutePath(), s.path(QStringLiteral("moved"))));
    else
      QVERIFY(QFile::remove(gone));

    QAction* entry = nullptr;
    for (QAction* a : w.recentProjects()->menu()->actions())
      if (a->data().toString() == gone) entry = a;
    QVERIFY(entry);
    Prompts prompts;
    prompts.box(remove ? QMessageBox::Yes : QMessageBox::No);
    entry->trigger();
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen().size(), 1);
    QCOMPARE(prompts.seen(0).text, MissingText(gone));
    QCOMPARE(prompts.seen(0).buttonTexts.size(), 2);
    QVERIFY(prompts.seen(0).buttonTexts.contains(QStringLiteral("&Remove from Recent Projects")));
    QVERIFY(prompts.seen(0).buttonTexts.contains(QStringLiteral("&Keep in the List")));

    QCOMPARE(w.model().ProjectFile, current);
    QVERIFY(!w.model().ProjectSaved);
    QCOMPARE(w.commonList()->count(), 2);
    QCOMPARE(w.recentProjects()->paths().contains(gone), !remove);
    QCOMPARE(QSettings(s.path(QStringLiteral("Default.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("Recent/Projects"))
                 .toStringList()
                 .contains(QDir::toNativeSeparators(gone)),
             !remove);
  }

  // The project's folder went away while it was open: Start Generate says
  // so in one line and starts nothing; the list marks its files missing.
  void startGenerateOverAGoneFolder() {
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    QVERIFY(QDir().rename(s.projectFolder(), s.path(QStringLiteral("elsewhere"))));
    QSignalSpy finished(&w, &hw::MainWindow::runFinished);
    CHECKED(uitest::ClickToolButton(w, hw::ItemStartGenerate));
    QVERIFY(!w.optionsWindow());
    QVERIFY(!w.runActive());
    QCOMPARE(finished.count(), 0);
    const QStringList log = Items(w.runLog());
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first(), QStringLiteral("The project's folder %1 is gone (moved, renamed or deleted): nothing can be "
                                         "generated. Open the project where it is now.")
                              .arg(Shown(s.projectFolder() + QLatin1Char('/'))));
    QListWidgetItem* form = w.commonList()->item(0);
    QVERIFY2(form->toolTip().contains(QStringLiteral("missing")), qPrintable(form->toolTip()));
    QCOMPARE(form->foreground().color(), hw::LogView::ColourOf(hw::LogView::Kind::Error));
  }

  // A common file deleted while the project is open is marked after the
  // next run.
  void missingCommonFileIsMarkedAfterARun() {
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QString tools = s.touch(QStringLiteral("project/Tools.pbi"));
    w.AddCommonFiles({tools});
    QVERIFY(w.Save());
    QVERIFY(w.commonList()->item(1)->toolTip().isEmpty());
    QVERIFY(QFile::remove(tools));
    QSignalSpy finished(&w, &hw::MainWindow::runFinished);
    CHECKED(uitest::OpenOptionsWindow(w));
    QTest::mouseClick(w.optionsWindow()->startButton(), Qt::LeftButton);
    QVERIFY(finished.wait(uitest::kRunTimeout));
    QListWidgetItem* item = w.commonList()->item(1);
    QCOMPARE(item->text(), Shown(tools));
    QCOMPARE(item->toolTip(), Shown(tools) + QStringLiteral(" is missing"));
    QCOMPARE(item->foreground().color(), hw::LogView::ColourOf(hw::LogView::Kind::Error));
  }

  // Double-clicking a path no program opens says so, with the path and how
  // to set "Open handlers with".
  void fileNoProgramOpensSaysHowToSetOne() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("my project/EventGadget.pb"));
    QVERIFY(uitest::WriteBytes(file, "; handlers\n"));
    hw::LogView log;
    log.setSettingsFile(dir.filePath(QStringLiteral("Default.ini")));
    log.resize(600, 200);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    log.Append(QStringLiteral(" -> Write File ") + Shown(file));
    {
      Prompts prompts;
      prompts.box(QMessageBox::Ok);
      uitest::DoubleClickItem(&log, 0);
      QTRY_VERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      QCOMPARE(prompts.seen(0).text, QStringLiteral("No program is set up to open %1.").arg(Shown(file)));
      for (const char* part : {"\"Open handlers with\"", "%f", "%l"})
        QVERIFY2(prompts.seen(0).informative.contains(QLatin1String(part)), qPrintable(prompts.seen(0).informative));
    }
    // A command that does not start says so too.
    hw::SetEditorCommand(dir.filePath(QStringLiteral("Default.ini")), dir.filePath(QStringLiteral("no-such-editor")) + QStringLiteral(" %f"));
    Prompts prompts;
    prompts.box(QMessageBox::Ok);
    uitest::DoubleClickItem(&log, 0);
    QTRY_VERIFY(prompts.done());
    QVERIFY2(prompts.seen(0).text.startsWith(QStringLiteral("The command \"")), qPrintable(prompts.seen(0).text));
    QVERIFY2(prompts.seen(0).text.endsWith(QStringLiteral("did not start for %1.").arg(Shown(file))), qPrintable(prompts.seen(0).text));
  }

#ifdef Q_OS_UNIX
  // With "Open handlers with" set, the file opens with that command: %f the
  // file (one word, spaces and all), %l the line.
  void editorCommandOpensTheFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("my project/EventGadget.pb"));
    QVERIFY(uitest::WriteBytes(file, "; handlers\n"));
    const QString editor = dir.filePath(QStringLiteral("editor.sh"));
    const QString opened = dir.filePath(QStringLiteral("opened.txt"));
    QVERIFY(uitest::WriteBytes(editor, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + opened.toUtf8() + ".part\"\nmv \"" +
                                           opened.toUtf8() + ".part\" \"" + opened.toUtf8() + "\"\n"));
    QVERIFY(::chmod(QFile::encodeName(editor).constData(), 0700) == 0);
    const QString ini = dir.filePath(QStringLiteral("Default.ini"));
    hw::SetEditorCommand(ini, QLatin1Char('"') + editor + QStringLiteral("\" --line %l %f"));
    QCOMPARE(hw::EditorCommand(ini), QLatin1Char('"') + editor + QStringLiteral("\" --line %l %f"));

    hw::LogView log;
    log.setSettingsFile(ini);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    log.Append(QStringLiteral(" -> Write File ") + file);
    Prompts none;
    uitest::DoubleClickItem(&log, 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(opened), 10000);
    QCOMPARE(uitest::ReadBytes(opened), "--line\n1\n" + file.toUtf8() + '\n');
    QCOMPARE(none.unexpected(), QStringList());
  }
#endif

  // The first start, without a project: the empty list says what to do;
  // once it lists a file, the hint is gone.
  void emptyWindowShowsAHint() {
    Session s;
    hw::FileListWidget* list = s.w().commonList();
    QVERIFY(QTest::qWaitForWindowExposed(&s.w()));
    for (const char* part : {"Common Add", "drop", "Project Load"})
      QVERIFY2(list->placeholderText().contains(QLatin1String(part)), qPrintable(list->placeholderText()));
    const QString hint = list->placeholderText();
    const QImage withHint = Painted(list->viewport());
    list->setPlaceholderText(QString());
    QVERIFY(Painted(list->viewport()) != withHint);  // the hint is drawn
    list->setPlaceholderText(hint);

    QVERIFY(uitest::DropFiles(list->viewport(), {s.touch(QStringLiteral("Form.pbf"))}));
    const QImage listed = Painted(list->viewport());
    list->setPlaceholderText(QString());
    QCOMPARE(Painted(list->viewport()), listed);  // no hint over the files
  }
};

HW_UI_TEST_MAIN(DeadEndsTest)
#include "deadends_test.moc"
