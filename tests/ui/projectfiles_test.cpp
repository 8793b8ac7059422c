// Which file is the project: a form (or any file without a [FILES]
// section) is refused by Load, the command line and a drop and is never
// written over by Save; a project named on the command line that does not
// exist says so; recent projects; missing common files are marked.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>

#include "core/projectfile.h"
#include "mainwindowsession.h"
#include "ui/filelist.h"
#include "ui/logview.h"
#include "ui/recentprojects.h"
#include "uitestsupport.h"

using uitest::Items;
using uitest::Shown;
using uitest::ProjectFileBytes;
using uitest::Prompts;
using uitest::Session;

namespace {

const QByteArray kForm =
    "; Form Designer for PureBasic - 6.00\n\nEnumeration FormWindow\n  #Window_0\nEndEnumeration\n\n"
    "Procedure OpenWindow_0(x = 0, y = 0, width = 300, height = 200)\n"
    "  OpenWindow(#Window_0, x, y, width, height, \"Main\", #PB_Window_SystemMenu)\nEndProcedure\n";

// A session whose current project p/p.pbm lists p/One.pbf and is open.
QString OpenSmallProject(Session& s) {
  uitest::WriteBytes(s.path(QStringLiteral("p/One.pbf")), kForm);
  const QString project = s.path(QStringLiteral("p/p.pbm"));
  uitest::WriteBytes(project, ProjectFileBytes({QStringLiteral("One.pbf")}, hw::DefaultSwitches()));
  s.w().OpenStartProject({project}, s.path(QStringLiteral("Default.ini")));
  return project;
}

QStringList RecentMenuTexts(hw::MainWindow& w) {
  QStringList texts;
  for (QAction* a : w.recentProjects()->menu()->actions()) texts << a->text();
  return texts;
}

}  // namespace

class ProjectFilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Load, the argument and a drop refuse a form, whatever its name, and
  // leave the current project as it is (a .pbf offers a project of its
  // own, declined here); saving afterwards writes the project file, never
  // the form.
  void formIsRefusedAsProject_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::newRow("load, a form") << "load" << "Form.pbf";
    QTest::newRow("load, a form named like a project") << "load" << "Form.pbm";
    QTest::newRow("load, a text file") << "load" << "notes.txt";
    QTest::newRow("argument, a form") << "argument" << "Form.pbf";
    QTest::newRow("argument, a form named like a project") << "argument" << "Form.pbm";
    // A dropped .pbf is a source and joins the list (see dropSortsFiles).
    QTest::newRow("drop, a form named like a project") << "drop" << "Form.pbm";
  }
  void formIsRefusedAsProject() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    Session s;
    hw::MainWindow& w = s.w();
    const QString project = OpenSmallProject(s);
    const QString form = s.path(name);
    QVERIFY(uitest::WriteBytes(form, kForm));
    const QStringList listed = Items(w.commonList());
    QVERIFY(w.model().ProjectSaved);

    const bool offered = name.endsWith(QLatin1String(".pbf"));
    const QMessageBox::StandardButton answer = offered ? QMessageBox::No : QMessageBox::Ok;
    Prompts prompts;
    if (how == QLatin1String("load")) {
      prompts.file(form).box(answer);
      CHECKED(uitest::ClickToolButton(w, hw::ItemLoad));
    } else if (how == QLatin1String("argument")) {
      prompts.box(answer);
      w.OpenStartProject({form}, s.path(QStringLiteral("Default.ini")));
    } else {
      prompts.box(QMessageBox::Ok);
      QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {form}));
    }
    QTRY_VERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    const uitest::SeenPrompt refusal = prompts.seen(prompts.seen().size() - 1);
    QCOMPARE(refusal.kind, QStringLiteral("box"));
    const QString said = refusal.text + QLatin1Char('\n') + refusal.informative;
    if (offered)
      QCOMPARE(refusal.text, QStringLiteral("Create a project for %1?").arg(name));
    else
      QVERIFY2(said.contains(Shown(form) + QStringLiteral(" is not a project file")), qPrintable(said));
    QVERIFY(!QFileInfo::exists(s.path(QStringLiteral("Form.pbm"))) || name == QLatin1String("Form.pbm"));

    if (how == QLatin1String("argument")) {
      // At start there is no current project: a fresh one, not the form.
      QCOMPARE(w.model().ProjectFile, QStringLiteral("project.pbm"));
      QVERIFY(!w.model().ProjectNamed);
      QCOMPARE(w.commonList()->count(), 0);
    } else {
      QCOMPARE(w.model().ProjectFile, project);
      QCOMPARE(Items(w.commonList()), listed);
      QVERIFY(w.model().ProjectSaved);
      // Save goes to the project file.
      QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.touch(QStringLiteral("p/Two.pb"))}));
      QVERIFY(w.Save());
      QVERIFY(uitest::ReadBytes(project).startsWith("[FILES]\nOne.pbf\nTwo.pb\n"));
    }
    QCOMPARE(uitest::ReadBytes(form), kForm);
  }

  // Save As and Save never write over a file that is not a project file.
  void saveNeverOverwritesANonProject_data() {
    QTest::addColumn<QString>("typed");     // Save As name; empty: Save of the named project
    QTest::addColumn<QString>("existing");  // the file already there
    QTest::newRow("save as onto a form") << "Form.pbf" << "Form.pbf";
    QTest::newRow("save as without extension onto a form named .pbm") << "Form" << "Form.pbm";
    QTest::newRow("save as onto a source") << "Tools.pb" << "Tools.pb";
    QTest::newRow("save onto a project file replaced by a form") << "" << "p/p.pbm";
  }
  void saveNeverOverwritesANonProject() {
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    Session s;
    hw::MainWindow& w = s.w();
    const QString project = OpenSmallProject(s);
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.touch(QStringLiteral("p/Two.pb"))}));
    const QString target = s.path(existing);
    QVERIFY(uitest::WriteBytes(target, kForm));

    Prompts prompts;
    if (!typed.isEmpty()) prompts.file(s.path(typed));
    prompts.box(QMessageBox::Ok);
    QVERIFY(typed.isEmpty() ? !w.Save() : !w.SaveAs());
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen().last().text, Shown(target) + QStringLiteral(" is not a project file"));
    QCOMPARE(uitest::ReadBytes(target), kForm);
    QCOMPARE(w.model().ProjectFile, project);
    QVERIFY(!w.model().ProjectSaved);
  }

  // The command line names the project, or the settings' last one is
  // opened; nothing silently falls back to the last project.
  void startProject_data() {
    QTest::addColumn<QString>("argument");  // "" none, else a name in the session folder
    QTest::addColumn<QString>("last");      // the settings' last project
    QTest::addColumn<QString>("opened");    // ProjectFile afterwards
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("message");  // the box's text, "" for none
    QTest::newRow("argument names a project") << "a/a.pbm" << "b/b.pbm" << "a/a.pbm" << true << "";
    QTest::newRow("no argument: the last project") << "" << "b/b.pbm" << "b/b.pbm" << true << "";
    QTest::newRow("no argument, last project is a form: fresh") << "" << "Form.pbm" << "project.pbm" << false << "";
    QTest::newRow("no argument, last project gone: says so, fresh")
        << "" << "gone.pbm" << "project.pbm" << false
        << "The project @ is not there any more: it was moved, renamed or deleted.";
    QTest::newRow("argument missing: says so, new project under its name")
        << "new/New.pbm" << "b/b.pbm" << "new/New.pbm" << true
        << "@ does not exist. A new project starts under this name; saving it creates the file.";
    QTest::newRow("argument is a form: refused, fresh project")
        << "Form.pbm" << "b/b.pbm" << "project.pbm" << false << "@ is not a project file";
  }
  void startProject() {
    QFETCH(QString, argument);
    QFETCH(QString, last);
    QFETCH(QString, opened);
    QFETCH(bool, named);
    QFETCH(QString, message);
    Session s;
    hw::MainWindow& w = s.w();
    for (const char* rel : {"a/a.pbm", "b/b.pbm"})
      QVERIFY(uitest::WriteBytes(s.path(QString::fromLatin1(rel)), ProjectFileBytes({"One.pbf"}, hw::DefaultSwitches())));
    QVERIFY(uitest::WriteBytes(s.path(QStringLiteral("Form.pbm")), kForm));
    const QString ini = s.path(QStringLiteral("Default.ini"));
    {
      QSettings settings(ini, QSettings::IniFormat);
      settings.setValue(QStringLiteral("Path/Project"), s.path(last));
      settings.setValue(QStringLiteral("Default/Multilang"), 1);
    }
    Prompts prompts;
    // A missing project offers to leave Recent Projects (kept here).
    if (!message.isEmpty()) prompts.box(message.startsWith(QLatin1String("The project")) ? QMessageBox::No : QMessageBox::Ok);
    w.OpenStartProject(argument.isEmpty() ? QStringList() : QStringList{s.path(argument)}, ini);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    if (!message.isEmpty())
      QCOMPARE(prompts.seen(0).text, QString(message).replace('@', Shown(s.path(argument.isEmpty() ? last : argument))));

    const QString expected = opened == QLatin1String("project.pbm") ? opened : s.path(opened);
    QCOMPARE(w.model().ProjectFile, expected);
    QCOMPARE(w.projectPath()->text(), Shown(expected));
    QCOMPARE(w.model().ProjectNamed, named);
    if (!w.model().ProjectNamed || !QFileInfo::exists(expected)) {
      QCOMPARE(w.commonList()->count(), 0);
      QCOMPARE(w.model().Switch[hw::SwMultilang], 1);  // the switches of the last session
    } else {
      QCOMPARE(Items(w.commonList()), Shown(QStringList({QFileInfo(expected).absolutePath() + QStringLiteral("/One.pbf")})));
    }
    QCOMPARE(uitest::ReadBytes(s.path(QStringLiteral("Form.pbm"))), kForm);
  }

  // A new project named on the command line is written there on Save.
  void missingArgumentIsSavedThere() {
    Session s;
    hw::MainWindow& w = s.w();
    const QString file = s.path(QStringLiteral("New.pbm"));
    {
      Prompts prompts;
      prompts.box(QMessageBox::Ok);
      w.OpenStartProject({file}, s.path(QStringLiteral("Default.ini")));
      QVERIFY(prompts.done());
    }
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.touch(QStringLiteral("Form.pbf"))}));
    Prompts none;
    QVERIFY(w.Save());
    QCOMPARE(none.unexpected(), QStringList());
    QVERIFY(uitest::ReadBytes(file).startsWith("[FILES]\nForm.pbf\n"));
  }

  // A drop adds sources (*.pb* but .pbm), opens a project file, and refuses
  // everything else in one message that names each file.
  void dropSortsFiles() {
    Session s;
    hw::MainWindow& w = s.w();
    const QString form = s.touch(QStringLiteral("forms/Main.pbf"));
    const QString folder = s.path(QStringLiteral("forms/sub"));
    QVERIFY(QDir().mkpath(folder));
    const QString text = s.touch(QStringLiteral("forms/readme.txt"));
    const QString fake = s.path(QStringLiteral("forms/Fake.pbm"));
    QVERIFY(uitest::WriteBytes(fake, kForm));

    Prompts prompts;
    prompts.box(QMessageBox::Ok);
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {folder, form, text, fake}));
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen().size(), 1);
    QCOMPARE(prompts.seen(0).informative,
             QStringList({Shown(folder) + QStringLiteral(" is a folder"), Shown(text) + QStringLiteral(" is not a project file"),
                          Shown(fake) + QStringLiteral(" is not a project file")})
                 .join(QLatin1Char('\n')));
    QCOMPARE(Items(w.commonList()), Shown(QStringList({form})));
    QVERIFY(!w.model().ProjectSaved);
    QCOMPARE(w.model().ProjectFile, QStringLiteral("project.pbm"));
  }

  // A dropped project file opens after the question about unsaved changes;
  // sources dropped with it go into it.
  void droppedProjectOpens_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("No: opens without saving") << int(QMessageBox::No) << true;
    QTest::newRow("Cancel: the current project stays") << int(QMessageBox::Cancel) << false;
  }
  void droppedProjectOpens() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    Session s;
    hw::MainWindow& w = s.w();
    const QString current = s.touch(QStringLiteral("Current.pbf"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {current}));
    const QString other = s.path(QStringLiteral("o/Other.pbm"));
    QVERIFY(uitest::WriteBytes(other, ProjectFileBytes({"A.pbf"}, hw::DefaultSwitches())));
    const QString source = s.touch(QStringLiteral("o/B.pbi"));

    Prompts prompts;
    prompts.box(QMessageBox::StandardButton(answer));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {other, source}));
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen(0).text, QStringLiteral("Save the current project?"));
    if (opened) {
      QCOMPARE(w.model().ProjectFile, other);
      QCOMPARE(Items(w.commonList()), Shown(QStringList({s.path(QStringLiteral("o/A.pbf")), source})));
      QCOMPARE(w.recentProjects()->paths(), QStringList({other}));
    } else {
      QCOMPARE(w.model().ProjectFile, QStringLiteral("project.pbm"));
      QCOMPARE(Items(w.commonList()), Shown(QStringList({current})));
    }
  }

  // File > Recent Projects: newest first, at most eight, kept in the
  // settings for the next start, and each entry opens its project.
  void recentProjects() {
    Session s;
    QStringList projects;
    for (int i = 0; i < 10; ++i) {
      projects << s.path(QStringLiteral("r%1/P%1.pbm").arg(i));
      QVERIFY(uitest::WriteBytes(projects.last(), ProjectFileBytes({QStringLiteral("F%1.pbf").arg(i)}, hw::DefaultSwitches())));
      QVERIFY(s.w().OpenProject(projects.last()));
    }
    QVERIFY(s.w().OpenProject(projects[5]));  // again: moves to the top, once
    const QStringList expected = {projects[5], projects[9], projects[8], projects[7],
                                  projects[6], projects[4], projects[3], projects[2]};
    QCOMPARE(s.w().recentProjects()->paths(), expected);
    QCOMPARE(RecentMenuTexts(s.w()).size(), 8);
    QCOMPARE(RecentMenuTexts(s.w()).first(), QStringLiteral("&1 ") + QDir::toNativeSeparators(projects[5]));

    // Another window over the same settings, as at the next start.
    hw::Model model;
    hw::MainWindow next(model, s.fs, hw::AppPaths{s.path(QStringLiteral("Default.ini")), s.path(QStringLiteral("UserList.INI"))});
    QCOMPARE(next.recentProjects()->paths(), expected);
    QVERIFY(next.recentProjects()->menu()->isEnabled());
    next.recentProjects()->menu()->actions().at(3)->trigger();
    QCOMPARE(model.ProjectFile, projects[7]);
    QCOMPARE(Items(next.commonList()), Shown(QStringList({s.path(QStringLiteral("r7/F7.pbf"))})));
    QCOMPARE(next.recentProjects()->paths().first(), projects[7]);

    // A project that is gone says so and, on Remove, leaves the list.
    QVERIFY(QFile::remove(projects[9]));
    Prompts prompts;
    prompts.box(QMessageBox::Yes);
    next.recentProjects()->menu()->actions().at(2)->trigger();
    QVERIFY(prompts.done());
    QCOMPARE(prompts.seen(0).text, QStringLiteral("The project %1 is not there any more: it was moved, renamed or deleted.")
                                       .arg(Shown(projects[9])));
    QCOMPARE(model.ProjectFile, projects[7]);
    QVERIFY(!next.recentProjects()->paths().contains(projects[9]));
    QCOMPARE(next.recentProjects()->paths().size(), 7);
  }

  void recentProjectsStartEmptyAndDisabled() {
    Session s;
    QCOMPARE(s.w().recentProjects()->paths(), QStringList());
    QVERIFY(!s.w().recentProjects()->menu()->isEnabled());
    // Save As of a new project enters it.
    QVERIFY(uitest::DropFiles(s.w().commonList()->viewport(), {s.touch(QStringLiteral("F.pbf"))}));
    Prompts prompts;
    prompts.file(s.path(QStringLiteral("Saved")));
    QVERIFY(s.w().SaveAs());
    QCOMPARE(s.w().recentProjects()->paths(), QStringList({s.path(QStringLiteral("Saved.pbm"))}));
    QVERIFY(s.w().recentProjects()->menu()->isEnabled());
  }

  // A common file that is not on disk is marked; the others are not.
  void missingCommonFileIsMarked() {
    Session s;
    hw::MainWindow& w = s.w();
    const QString there = s.touch(QStringLiteral("There.pbf"));
    const QString gone = s.path(QStringLiteral("Gone.pbf"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {there, gone}));
    QListWidgetItem* present = w.commonList()->item(0);
    QListWidgetItem* missing = w.commonList()->item(1);
    QCOMPARE(missing->text(), Shown(gone));
    QCOMPARE(missing->toolTip(), Shown(gone) + QStringLiteral(" is missing"));
    QVERIFY(!missing->icon().isNull());
    QCOMPARE(missing->foreground().color(), hw::LogView::ColourOf(hw::LogView::Kind::Error));
    QVERIFY(present->toolTip().isEmpty());
    QVERIFY(present->icon().isNull());
    QCOMPARE(present->foreground().style(), Qt::NoBrush);

    // Once the file is there, the next refresh shows it plain.
    uitest::WriteBytes(gone, "; now here\n");
    w.RefreshCommonFiles();
    QVERIFY(w.commonList()->item(1)->toolTip().isEmpty());
  }
};

HW_UI_TEST_MAIN(ProjectFilesTest)
#include "projectfiles_test.moc"
