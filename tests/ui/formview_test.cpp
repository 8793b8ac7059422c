// The Form view beside the run log: it follows the common file selected in
// the list (and the file's saves), shows why a file cannot be shown, switches
// a panel's tab on a click, tells an object's constant, kind, text and
// handler on hover, and opens the handler with the options' command on a
// double-click (a recording script as the editor).

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>

#include "mainwindowsession.h"
#include "ui/filelist.h"
#include "ui/formpicturewidget.h"
#include "ui/formview.h"
#include "core/settings.h"
#include "ui/fileopener.h"

using uitest::Session;

namespace {

const QByteArray kBroken = "Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)\n"
                           "  OpenWindow(#Window_0, x, y, width, height, \"T\")\n"
                           "  ButtonGadget(#Button_0, 5, 5 90, 25, \"OK\")\n"
                           "EndProcedure\n";

// Main.pbf and Find.pbf of tests/data/preview, a form with wrong code and a
// missing one, in a project opened in the session's window.
void OpenProject(Session& s) {
  const QString folder = s.projectFolder() + QLatin1Char('/');
  QDir().mkpath(folder);
  for (const char* name : {"Main.pbf", "Find.pbf"})
    QVERIFY(QFile::copy(QStringLiteral(HW_TEST_DATA "/preview/") + QLatin1String(name), folder + QLatin1String(name)));
  uitest::WriteBytes(folder + QStringLiteral("Broken.pbf"), kBroken);
  const QString project = folder + QStringLiteral("project.pbm");
  uitest::WriteBytes(project, uitest::ProjectFileBytes({QStringLiteral("Main.pbf"), QStringLiteral("Find.pbf"),
                                                        QStringLiteral("Broken.pbf"), QStringLiteral("Missing.pbf")},
                                                       hw::DefaultSwitches()));
  // As start-up opens a project.
  s.model.ProjectFile = project;
  QVERIFY(s.w().LoadProjectFile(project));
  s.w().ShowProjectPath();
  QCOMPARE(s.w().commonList()->count(), 4);
}

QStringList TabTexts(const QTabWidget* tabs) {
  QStringList texts;
  for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

// Where an object is on the picture widget (the picture may be drawn at the
// screen's pixels).
// The text of the tooltip just shown. On Windows' test platform ("minimal")
// the tip, a window of its own, is hidden again as it is activated, before
// the test can look; its label still holds the text.
QString ShownTip() {
  if (QToolTip::isVisible()) return QToolTip::text();
  if (QGuiApplication::platformName() != QLatin1String("minimal")) return QString();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* label = qobject_cast<QLabel*>(w); label && label->objectName() == QLatin1String("qtooltip_label"))
      return label->text();
  return QString();
}

QPoint CentreOf(const hw::FormPictureWidget* picture, const hw::PictureObject* object) {
  const qreal scale = picture->picture().image.devicePixelRatio();
  return (QPointF(object->rect.center()) / scale).toPoint();
}

const hw::PictureObject* PanelTab(const hw::FormPictureWidget* picture, int tab) {
  for (const hw::PictureObject& o : picture->picture().objects)
    if (o.kind == QLatin1String("PanelTab") && o.tab == tab) return &o;
  return nullptr;
}

}  // namespace

class FormViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void followsTheSelectedFileAndItsSaves() {
    Session s;
    CHECKED(OpenProject(s));
    hw::FormView* view = s.w().formView();
    QVERIFY(view->message()->isVisible());  // nothing selected yet
    uitest::ClickItem(s.w().commonList(), 0);
    QTRY_COMPARE(TabTexts(view->tabs()), QStringList({QStringLiteral("Window_Main")}));
    QVERIFY(view->tabs()->isVisible());
    uitest::ClickItem(s.w().commonList(), 1);
    QTRY_COMPARE(TabTexts(view->tabs()), QStringList({QStringLiteral("Window_Find")}));
    QCOMPARE(view->tabs()->tabToolTip(0), QStringLiteral("Find"));

    // Saved by the designer (a new file renamed over the old one): read again.
    const QString find = s.projectFolder() + QStringLiteral("/Find.pbf");
    QByteArray bytes = uitest::ReadBytes(find);
    bytes.replace("Window_Find", "Window_Search");
    uitest::WriteBytes(find + QStringLiteral(".new"), bytes);
    QFile::remove(find);
    QVERIFY(QFile::rename(find + QStringLiteral(".new"), find));
    QTRY_COMPARE(TabTexts(view->tabs()), QStringList({QStringLiteral("Window_Search")}));

    // What cannot be shown says why, in the words of a run.
    const struct {
      int row;
      const char* says;
    } unreadable[] = {
        {2, " -> Error: Wrong form code in Broken.pbf line 3: two values without a comma between them: '5 90'. Stop!"},
        {3, "Error Missing.pbf: Errorcode: 1 (No such file or directory)"},
    };
    for (const auto& u : unreadable) {
      uitest::ClickItem(s.w().commonList(), u.row);
      QTRY_VERIFY(view->message()->isVisible());
      QVERIFY2(view->message()->text().contains(QString::fromLatin1(u.says).trimmed()), qPrintable(view->message()->text()));
      QCOMPARE(view->tabs()->count(), 0);
    }
    // A file the project no longer names leaves the view.
    uitest::ClickItem(s.w().commonList(), 0);
    QTRY_COMPARE(view->tabs()->count(), 1);
    s.w().commonList()->setCurrentRow(0);
    s.w().DeleteCommonFile();
    QTRY_VERIFY(view->message()->isVisible());
    QCOMPARE(view->tabs()->count(), 0);
  }

  void aClickOnAPanelTabShowsThatTab() {
    Session s;
    CHECKED(OpenProject(s));
    uitest::ClickItem(s.w().commonList(), 0);
    hw::FormView* view = s.w().formView();
    QTRY_VERIFY(view->picture(0));
    hw::FormPictureWidget* picture = view->picture(0);
    QVERIFY(picture->picture().Find(QStringLiteral("CheckBox_Case")));
    QVERIFY(!picture->picture().Find(QStringLiteral("Option_Up")));
    const hw::PictureObject* second = PanelTab(picture, 1);
    QVERIFY(second);
    QTest::mouseClick(picture, Qt::LeftButton, {}, CentreOf(picture, second));
    QVERIFY(picture->picture().Find(QStringLiteral("Option_Up")));
    QVERIFY(!picture->picture().Find(QStringLiteral("CheckBox_Case")));
    QCOMPARE(picture->panelTab(QStringLiteral("Panel_Options")), 1);
  }

  void hoverTellsConstantKindTextAndHandler() {
    // Tooltips appear at once: Windows' settings animate them, and an
    // animation that grabs the screen never ends on a test platform.
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    Session s;
    CHECKED(OpenProject(s));
    const struct {
      int row;
      const char* object;
      QStringList says;
    } cases[] = {
        {0, "Button_OK", {"#Button_OK", "ButtonGadget", "Text: OK", "Handler: EventGadget_Window_Main_Button_OK()"}},
        {0, "Text_Find", {"#Text_Find", "TextGadget", "Text: Find:", "No handler"}},
        {0, "Toolbar_Open", {"#Toolbar_Open", "ToolBarStandardButton", "Handler: EventMenu_Window_Main_Toolbar_Open()"}},
        {0, "Window_Main", {"#Window_Main", "OpenWindow", "Text: Search",
                            "Handler: EventSize_Window_Main(), EventExit_Window_Main()"}},
        {1, "Button_Next", {"Button_Next (#PB_Any variable)", "ButtonGadget", "Text: Find next",
                            "Handler: EventGadget_Window_Find_Button_Next()"}},
    };
    for (const auto& c : cases) {
      uitest::ClickItem(s.w().commonList(), c.row);
      hw::FormView* view = s.w().formView();
      QTRY_VERIFY(view->picture(0));
      hw::FormPictureWidget* picture = view->picture(0);
      QTRY_VERIFY(picture->isVisible());
      const hw::PictureObject* object = picture->picture().Find(QString::fromLatin1(c.object));
      QVERIFY2(object, c.object);
      // The object itself, not one drawn over it, answers at its centre
      // (the window: a point of its own background).
      const QPoint at = c.object == QByteArrayView("Window_Main") ? QPoint(5, picture->height() / 2)
                                                                  : CentreOf(picture, object);
      QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // no earlier tip's label is left
      QApplication::sendEvent(picture, &help);
      QCOMPARE(ShownTip(), c.says.join(QLatin1Char('\n')));
      QToolTip::hideText();
    }
  }

  void doubleClickOpensTheHandlerWithTheOptionsCommand() {
#ifndef Q_OS_UNIX
    QSKIP("the recording editor is a shell script");
#endif
    Session s;
    CHECKED(OpenProject(s));
    // The event file a run wrote, with the button's handler on line 3.
    const QString events = s.projectFolder() + QStringLiteral("/EventGadget.pb");
    uitest::WriteBytes(events, "; Event procedures\n\nProcedure EventGadget_Window_Main_Button_OK(EventType)\n"
                               "EndProcedure\n");
    // The editor: a script that writes its arguments into a file, one a line.
    const QString record = s.path(QStringLiteral("opened.txt"));
    const QString script = s.path(QStringLiteral("editor.sh"));
    uitest::WriteBytes(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + record.toUtf8() + ".tmp\"\nmv \"" +
                                   record.toUtf8() + ".tmp\" \"" + record.toUtf8() + "\"\n");
    // Typed into the options window, as a user gives it.
    CHECKED(uitest::OpenOptionsWindow(s.w()));
    QLineEdit* command = s.w().optionsWindow()->editorCommand();
    command->clear();
    QTest::keyClicks(command, QStringLiteral("/bin/sh \"") + script + QStringLiteral("\" --file=%f %l"));
    uitest::PressCloseBox(s.w().optionsWindow());
    QTRY_VERIFY(!s.w().optionsWindow());
    QCOMPARE(hw::EditorCommand(s.path(QStringLiteral("Default.ini"))),
             QStringLiteral("/bin/sh \"") + script + QStringLiteral("\" --file=%f %l"));

    uitest::ClickItem(s.w().commonList(), 0);
    QTRY_VERIFY(s.w().formView()->picture(0));
    hw::FormPictureWidget* picture = s.w().formView()->picture(0);
    QTRY_VERIFY(picture->isVisible());
    QTest::mouseDClick(picture, Qt::LeftButton, {}, CentreOf(picture, picture->picture().Find(QStringLiteral("Button_OK"))));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QCOMPARE(QString::fromUtf8(uitest::ReadBytes(record)),
             QStringLiteral("--file=") + hw::NativePath(events) + QStringLiteral("\n3\n"));
    QVERIFY(s.w().statusBar()->currentMessage().contains(QStringLiteral("EventGadget_Window_Main_Button_OK")));

    // Objects without a handler in the event files say so in the status bar.
    QFile::remove(record);
    const struct {
      const char* object;
      const char* says;
    } without[] = {
        {"Text_Find", "Text_Find has no handler."},
        {"String_Find", "EventGadget_Window_Main_String_Find() is not in the event files: generate the project first."},
    };
    for (const auto& w : without) {
      QTest::mouseDClick(picture, Qt::LeftButton, {}, CentreOf(picture, picture->picture().Find(QString::fromLatin1(w.object))));
      QTRY_COMPARE(s.w().statusBar()->currentMessage(), QString::fromLatin1(w.says));
    }
    QVERIFY(!QFile::exists(record));
  }

  // %f and %l stand inside their own argument; the file stays one argument
  // whatever it holds.
  void theCommandLineTakesTheFileAndLine() {
    const QString file = QStringLiteral("/tmp/my forms/Event%lGadget.pb");
    QCOMPARE(hw::EditorCommandLine(QStringLiteral("kate %f --line %l"), file, 12),
             QStringList({QStringLiteral("kate"), hw::NativePath(file), QStringLiteral("--line"), QStringLiteral("12")}));
    QCOMPARE(hw::EditorCommandLine(QStringLiteral("\"my editor\" +%l:%f"), file, 7),
             QStringList({QStringLiteral("my editor"), QStringLiteral("+7:") + hw::NativePath(file)}));
    QCOMPARE(hw::EditorCommandLine(QStringLiteral("  "), file, 7), QStringList());
  }
};

QTEST_MAIN(FormViewTest)
#include "formview_test.moc"
