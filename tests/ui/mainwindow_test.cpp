// The main window: menus, toolbar and status bar, the common-file list, the
// options window, the project commands with their requesters and questions,
// and whole generation runs started and steered through the widgets.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>

#include "ui/formview.h"
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <memory>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/contenthash.h"
#include "output/commitrecord.h"
#include "ui/bindingdialog.h"
#include "ui/filelist.h"
#include "ui/icons.h"
#include "ui/infobox.h"
#include "core/settings.h"
#include "ui/mainwindow.h"
#include "ui/optionswindow.h"
#include "mainwindowsession.h"
#include "uitestsupport.h"

using hw::MainWindow;
using hw::RunResult;
using uitest::Items;
using uitest::Shown;
using uitest::Prompts;
using uitest::ClickToolButton;
using uitest::OpenOptionsWindow;
using uitest::ProjectFileBytes;
using uitest::RunThroughOptionsWindow;
using uitest::Session;
using uitest::kRunTimeout;

namespace {

// The items that would change the data of a running generation.
const int kProjectItems[] = {hw::ItemNew,       hw::ItemLoad,          hw::ItemSave,
                             hw::ItemSaveAs,    hw::ItemExit,          hw::ItemAddCommon,
                             hw::ItemDeleteCommon, hw::ItemFirstCommon, hw::ItemStartGenerate,
                             hw::ItemUndoLastRun};

// Both the action of every item in kProjectItems and, where the toolbar has one, its tool button
// must be in the given state. ToolButtonFor gives null for items absent from the toolbar, such as
// Save As and Exit, and then only the action is checked.
void VerifyProjectCommandsEnabled(MainWindow& w, bool enabled) {
  for (int item : kProjectItems) {
    // On failure the message names the item's text and the state it wrongly has.
    QVERIFY2(w.action(item)->isEnabled() == enabled,
             qPrintable(QStringLiteral("%1 is %2").arg(w.action(item)->text(), enabled ? "disabled" : "enabled")));
    if (QWidget* button = uitest::ToolButtonFor(&w, w.action(item)))
      QVERIFY2(button->isEnabled() == enabled, qPrintable(QStringLiteral("tool button of ") + w.action(item)->text()));
  }
}

// What the commands must not change while a run works: the project path,
// the common files, and the window itself.
void VerifyRunIsShielded(Session& s) {
  MainWindow& w = s.w();
  // Must be called while a run is working; otherwise this check fails first.
  QVERIFY(w.runActive());
  CHECKED(VerifyProjectCommandsEnabled(w, false));
  // The list and the project path are recorded first so that the tries below can be shown to
  // change nothing.
  const QStringList files = Items(w.commonList());
  const QString project = w.model().ProjectFile;

  // DropFiles reports false when the list accepts nothing, so a drop during the run must be
  // refused.
  QVERIFY(!uitest::DropFiles(w.commonList()->viewport(), {s.path(QStringLiteral("dropped.pbf"))}));
  // close() returns false when the window refuses to close. It must stay visible and must not have
  // recorded an exit request.
  QVERIFY(!w.close());
  QVERIFY(w.isVisible());
  QVERIFY(!w.exitRequested());

  QCOMPARE(Items(w.commonList()), files);
  // Both the widget list and the model's CommonFileList must still match the snapshot. Shown turns
  // model paths into the text the list displays.
  QCOMPARE(Shown(w.model().CommonFileList), files);
  QCOMPARE(w.model().ProjectFile, project);
}

// Project Save As, with the requester answered by file.
void SaveAs(MainWindow& w, const QString& file) {
  Prompts prompts;
  // A single file answer is queued; done() checks that the requester really came and used it.
  prompts.file(file);
  w.action(hw::ItemSaveAs)->trigger();
  QVERIFY(prompts.done());
}

// Queues the Save As requester's answer of a data row: "" none, "-" cancel,
// else a name in the session's folder.
void AnswerSaveAs(Prompts& prompts, const Session& s, const QString& saveAs) {
  // "-" queues a cancel. "" queues nothing, so a requester would then count as unexpected. Any
  // other text is answered as a file in the session's folder.
  if (saveAs == QLatin1String("-"))
    prompts.cancelFile();
  else if (!saveAs.isEmpty())
    prompts.file(s.path(saveAs));
}

// A question as the box showed it.
void VerifyQuestion(const uitest::SeenPrompt& seen, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No) {
  QCOMPARE(seen.title, title);
  QCOMPARE(seen.text, text);
  QCOMPARE(seen.buttons, buttons);
}

// The question before the current project is replaced or left.
void VerifySaveQuestion(const uitest::SeenPrompt& seen) {
  // This question offers Yes, No and Cancel, unlike the default Yes and No of VerifyQuestion.
  VerifyQuestion(seen, QStringLiteral("Question"), QStringLiteral("Save the current project?"),
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// Both icons are drawn at 16 x 16 in ARGB32 so that two icons compare pixel by pixel rather than
// as QIcon objects.
QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

// A menu's entries: "-" for a separator, "> title" for a submenu followed by
// its entries indented.
QStringList MenuLayout(const QMenu* menu, const QString& indent = QString()) {
  // The function recurses into submenus with two more spaces of indent. The File menu, for
  // example, yields "> &Preferences" followed by "  User&Gadget".
  QStringList out;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator())
      out << indent + QStringLiteral("-");
    else if (a->menu())
      out << indent + QStringLiteral("> ") + a->menu()->title() << MenuLayout(a->menu(), indent + QStringLiteral("  "));
    else
      out << indent + a->text();
  }
  return out;
}

}  // namespace

// Every slot makes its own local Session and reaches the main window through it, so each test
// function or data row starts from its own window.
class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // ---- Window, menus, toolbar, status bar --------------------------------

  void titleAndMenuBar() {
    Session s;
    MainWindow& w = s.w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Hookwright"));

    const QList<QAction*> menus = w.menuBar()->actions();
    // There are exactly three menus: File, Action and ?.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(MenuLayout(menus[0]->menu()),
             QStringList({"Project &New", "-", "Project &Load", "Project &Save",
                          "Project Save &As", "-", "> &Recent Projects", "-", "> &Preferences", "  User&Gadget", "-",
                          "E&xit"}));
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(MenuLayout(menus[1]->menu()),
             QStringList({"Common &Add", "-", "Common &Delete", "Common &First File", "-", "&Start Generate",
                          "&Undo Last Run", "-", "&Watch Forms"}));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Action"));
    QCOMPARE(MenuLayout(menus[2]->menu()), QStringList({"&Info", "&Licence"}));
    QCOMPARE(menus[2]->text(), QStringLiteral("&?"));

    // The Preferences submenu carries the user gadget icon.
    QMenu* prefs = nullptr;
    // The Preferences submenu is found by its title rather than by its position among the actions.
    for (QAction* a : menus[0]->menu()->actions())
      if (a->menu() && a->menu()->title() == QLatin1String("&Preferences")) prefs = a->menu();
    QVERIFY(prefs);
    // Tool icon 9 is the same one the UserGadget item carries, as the menuItems data shows.
    QCOMPARE(IconImage(prefs->icon()), IconImage(hw::ToolIcon(9)));
  }

  void menuItems_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("icon");
    const QKeySequence none;
    // The first number is the index that action() takes; the last is the index into hw::ToolIcon.
    QTest::newRow("0 new") << 0 << "Project &New" << QKeySequence(Qt::CTRL | Qt::Key_N) << 0;
    QTest::newRow("1 load") << 1 << "Project &Load" << QKeySequence(Qt::CTRL | Qt::Key_L) << 1;
    QTest::newRow("2 save") << 2 << "Project &Save" << QKeySequence(Qt::CTRL | Qt::Key_S) << 2;
    QTest::newRow("3 save as") << 3 << "Project Save &As" << none << 3;
    QTest::newRow("4 user gadget") << 4 << "User&Gadget" << none << 9;
    QTest::newRow("5 exit") << 5 << "E&xit" << none << 8;
    QTest::newRow("6 add") << 6 << "Common &Add" << none << 4;
    QTest::newRow("7 delete") << 7 << "Common &Delete" << none << 5;
    QTest::newRow("8 first") << 8 << "Common &First File" << none << 6;
    QTest::newRow("9 start") << 9 << "&Start Generate" << QKeySequence(Qt::Key_F5) << 7;
    QTest::newRow("10 info") << 10 << "&Info" << none << 10;
    QTest::newRow("11 licence") << 11 << "&Licence" << none << 11;
    // -1 stands for no tool icon: the compare below then uses the style's standard back arrow.
    QTest::newRow("12 undo") << 12 << "&Undo Last Run" << none << -1;  // the style's back arrow
  }
  void menuItems() {
    QFETCH(int, item);
    QFETCH(QString, label);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, icon);
    Session s;
    QAction* a = s.w().action(item);
    QVERIFY(a);
    // The label holds no shortcut text: the menu shows the shortcut in the
    // platform's form ("Ctrl+L").
    QCOMPARE(a->text(), label);
    // Only New, Load, Save and Start Generate have a shortcut; all the others compare with an
    // empty QKeySequence.
    QCOMPARE(a->shortcut(), shortcut);
    // Two null icons would draw the same empty image, so the icon must be non-null before the
    // pixels are compared.
    QVERIFY(!a->icon().isNull());
    QCOMPARE(IconImage(a->icon()),
             IconImage(icon < 0 ? s.w().style()->standardIcon(QStyle::SP_ArrowBack) : hw::ToolIcon(icon)));
  }

  // Keys pressed on the main window run their items.
  void shortcutsRunTheirItems_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("requester");  // the title of the requester it opens
    const int ctrl = Qt::ControlModifier;
    // New on an untouched project opens no requester and asks nothing, hence the empty requester
    // title.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << 0 << QString();
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << 1 << "Load project";
    // Ctrl+O also runs Load, although menuItems shows Ctrl+L as the action's only shortcut.
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << 1 << "Load project";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << 2 << "Save project";  // unnamed: Save As
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 9 << "Save project";  // unnamed: named first
  }
  void shortcutsRunTheirItems() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, item);
    QFETCH(QString, requester);
    Session s;
    MainWindow& w = s.w();
    // The keys only reach the window's shortcuts once it is the active window.
    uitest::Activate(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Counts the triggered signals, which must be exactly one for a single key press.
    QSignalSpy triggered(w.action(item), &QAction::triggered);
    Prompts prompts;
    // The requester, where one opens, is cancelled so that nothing is written or loaded.
    if (!requester.isEmpty()) prompts.cancelFile();
    QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    if (!requester.isEmpty()) QCOMPARE(prompts.seen(0).title, requester);
  }

  void toolbarButtons() {
    Session s;
    MainWindow& w = s.w();
    const QList<QToolBar*> bars = w.findChildren<QToolBar*>();
    // The window has exactly one toolbar.
    QCOMPARE(bars.size(), 1);
    QStringList order;
    for (QAction* a : bars.first()->actions()) {
      // -1 marks an action that is none of the items; it would show in the order as "-1".
      int item = -1;
      for (int i = 0; i < hw::ItemCount; ++i)
        if (w.action(i) == a) item = i;
      order << (a->isSeparator() ? QStringLiteral("-") : QString::number(item));
    }
    // The first seven buttons in their old order, new ones after them.
    QCOMPARE(order, QStringList({"-", "0", "1", "2", "-", "6", "7", "8", "-", "9", "-", "12"}));

    const struct {
      int item;
      const char* tip;
    } tips[] = {{0, "Project New"},
                {1, "Project Load"},
                {2, "Project Save"},
                {6, "Add common files"},
                {7, "Remove the selected common file"},
                {8, "Make the selected common file the first"},
                {9, "Generate"},
                {12, "Undo Last Run"}};
    // Every listed button must exist, carry its tooltip and be visible.
    for (const auto& t : tips) {
      QWidget* button = uitest::ToolButtonFor(&w, w.action(t.item));
      QVERIFY(button);
      QCOMPARE(button->toolTip(), QString::fromLatin1(t.tip));
      QVERIFY(button->isVisible());
    }
  }

  void statusBarShowsTheProjectPath() {
    Session s;
    MainWindow& w = s.w();
    QLabel* label = w.projectPath();
    QVERIFY(w.statusBar()->isAncestorOf(label));
    QVERIFY(label->isVisible());
    // Before any project is opened, the label shows the default name "project.pbm".
    QCOMPARE(label->text(), QStringLiteral("project.pbm"));
    const QString file = s.openGolden(QStringLiteral("minimal"));
    QCOMPARE(label->text(), Shown(file));
  }

  // The common files above the run log and the Form view beside it; the
  // divider sits 100 pixels from the top and stays there when the window
  // grows or shrinks.
  void splitterKeepsItsDivider() {
    Session s;
    MainWindow& w = s.w();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSplitter* splitter = w.splitter();
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), static_cast<QWidget*>(w.commonList()));
    QCOMPARE(splitter->widget(1), static_cast<QWidget*>(w.lowerSplitter()));
    QCOMPARE(w.lowerSplitter()->widget(0), static_cast<QWidget*>(w.runLog()));
    QCOMPARE(w.lowerSplitter()->widget(1), static_cast<QWidget*>(w.formView()));
    QCOMPARE(w.centralWidget(), static_cast<QWidget*>(splitter));
    // The splitter is vertical, so sizes()[0] is the height of the common list.
    QCOMPARE(splitter->sizes().value(0), 100);

    // The window is first made larger, then smaller than before.
    for (const QSize size : {QSize(1000, 800), QSize(700, 450)}) {
      w.resize(size);
      // The window system may apply the resize later, so the sizes are polled.
      QTRY_COMPARE(w.size(), size);
      QTRY_COMPARE(splitter->sizes().value(0), 100);
      // The splitter fills the room between the toolbar and the status bar.
      QCOMPARE(splitter->width(), w.width());
      // The splitter's bottom plus one is the status bar's top, so there is no gap between them.
      QCOMPARE(splitter->geometry().bottom() + 1, w.statusBar()->geometry().top());
    }
  }

  // ? > Info: the version, and where the documentation is.
  void infoShowsTheVersionAndTheDocumentation() {
    Session s;
    Prompts prompts;
    // The Info box is answered with Ok.
    prompts.box(QMessageBox::Ok);
    s.w().action(hw::ItemInfo)->trigger();
    QVERIFY(prompts.done());
    QCOMPARE(prompts.seen(0).title, QStringLiteral("Info"));
    const QString text = prompts.seen(0).text;
    // Every line of AboutText must appear somewhere in the box's text; markup around it is
    // allowed.
    for (const QString& line : hw::AboutText().split(QLatin1Char('\n'))) QVERIFY2(text.contains(line), qPrintable(text));
    for (const char* part : {"README", "man hookwright"}) QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));

    // Where the documents are found beside the program, the box links them.
    QTemporaryDir docs;
    QVERIFY(uitest::WriteBytes(docs.filePath(QStringLiteral("README.md")), "# Hookwright\n"));
    // A README alone is not enough: without docs/desktop.md the result is empty.
    QCOMPARE(hw::DocumentationFolder({docs.path()}), QString());  // without docs/desktop.md
    QVERIFY(uitest::WriteBytes(docs.filePath(QStringLiteral("docs/desktop.md")), "# Desktop\n"));
    const QString folder = docs.path() + QLatin1Char('/');
    // The first candidate does not exist, so the second one, docs/.. of the temporary folder, is
    // taken. It comes back cleaned and ending in "/".
    QCOMPARE(hw::DocumentationFolder({s.path(QStringLiteral("nothing")), docs.path() + QStringLiteral("/docs/..")}), folder);
    const QString linked = hw::InfoText(folder);
    for (const char* file : {"README.md", "docs/desktop.md", "docs/command-line.md"}) {
      // FullyEncoded makes the expected href escape characters of the temporary path the same way
      // the link in the text does.
      const QString href = QUrl::fromLocalFile(folder + QLatin1String(file)).toString(QUrl::FullyEncoded);
      QVERIFY2(linked.contains(QStringLiteral("href=\"%1\"").arg(href)), qPrintable(linked));
    }
  }

  // ---- The common-file list ---------------------------------------------

  void dropOntoCommonList_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    const QString one = "/forms/One.pbf", two = "/forms/Two.pb";
    // Source extensions are accepted in any letter case, such as ".PBI".
    QTest::newRow("new files, any source extension") << QStringList{"/forms/Three.pbf", "/forms/Tools.PBI"}
                                                     << QStringList{one, two, "/forms/Three.pbf", "/forms/Tools.PBI"};
    // One.pbf is already listed and is skipped; the new files keep their drop order.
    QTest::newRow("one of three already listed") << QStringList{"/forms/Three.pbf", one, "/forms/Four.pb"}
                                                 << QStringList{one, two, "/forms/Three.pbf", "/forms/Four.pb"};
    QTest::newRow("nothing new") << QStringList{two} << QStringList{one, two};
    // Paths are compared with their case, so "one.pbf" and "/FORMS/Two.pb" count as new files.
    QTest::newRow("letter case differs") << QStringList{"/forms/one.pbf", "/FORMS/Two.pb"}
                                         << QStringList{one, two, "/forms/one.pbf", "/FORMS/Two.pb"};
    // A file given twice in one drop is listed once.
    QTest::newRow("same file twice in one drop") << QStringList{"/forms/Five.pb", "/forms/Five.pb"}
                                                 << QStringList{one, two, "/forms/Five.pb"};
  }
  void dropOntoCommonList() {
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    Session s;
    MainWindow& w = s.w();
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {"/forms/One.pbf", "/forms/Two.pb"}));
    // The project is marked saved so that the drop's effect on ProjectSaved can be seen.
    w.model().ProjectSaved = true;

    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), dropped));
    QCOMPARE(Items(w.commonList()), Shown(expected));
    QCOMPARE(w.model().CommonFileList, expected);
    QVERIFY(!w.model().ProjectSaved);  // also when nothing was new
  }

  void addThroughTheFileRequester() {
    Session s;
    MainWindow& w = s.w();
    const QString b = s.touch(QStringLiteral("forms/B.pbf"));
    const QString a = s.touch(QStringLiteral("forms/A.pb"));
    const QString c = s.touch(QStringLiteral("forms/C.pbi"));
    // LastPath decides where the Add requester opens.
    w.model().LastPath = s.root();

    {
      Prompts prompts;
      // B is given before A, and the list keeps that order rather than sorting it.
      prompts.files({b, a});
      CHECKED(ClickToolButton(w, hw::ItemAddCommon));
      QVERIFY(prompts.done());
      const uitest::SeenPrompt seen = prompts.seen(0);
      QCOMPARE(seen.title, QStringLiteral("Common Files"));
      QCOMPARE(seen.nameFilters, QStringList({"Common (*.pb*)", "All files (*)"}));
      QCOMPARE(seen.fileMode, QFileDialog::ExistingFiles);
      // cleanPath removes the trailing "/" from the root, the form in which the requester reports
      // its folder.
      QCOMPARE(seen.directory, QDir::cleanPath(s.root()));
    }
    QCOMPARE(Items(w.commonList()), Shown(QStringList({b, a})));
    // LastPath becomes the folder of the chosen files, with a trailing "/".
    QCOMPARE(w.model().LastPath, s.path(QStringLiteral("forms/")));
    QVERIFY(!w.model().ProjectSaved);

    // A listed file is not added again.
    {
      Prompts prompts;
      // A is already listed, so only C is appended.
      prompts.files({a, c});
      w.action(hw::ItemAddCommon)->trigger();
      QVERIFY(prompts.done());
      // The second requester opens in forms, the LastPath the first Add left behind.
      QCOMPARE(prompts.seen(0).directory, s.path(QStringLiteral("forms")));
    }
    QCOMPARE(Items(w.commonList()), Shown(QStringList({b, a, c})));

    // Cancelling changes nothing.
    w.model().ProjectSaved = true;
    w.model().LastPath = s.root();
    {
      Prompts prompts;
      prompts.cancelFile();
      w.action(hw::ItemAddCommon)->trigger();
      QVERIFY(prompts.done());
    }
    QCOMPARE(Items(w.commonList()), Shown(QStringList({b, a, c})));
    QVERIFY(w.model().ProjectSaved);
    QCOMPARE(w.model().LastPath, s.root());
  }

  void deleteAndFirstWithoutSelection_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("deselected");  // an item was selected, then deselected
    QTest::newRow("delete, nothing ever selected") << int(hw::ItemDeleteCommon) << false;
    QTest::newRow("delete, selection removed") << int(hw::ItemDeleteCommon) << true;
    QTest::newRow("first, nothing ever selected") << int(hw::ItemFirstCommon) << false;
    QTest::newRow("first, selection removed") << int(hw::ItemFirstCommon) << true;
  }
  void deleteAndFirstWithoutSelection() {
    QFETCH(int, item);
    QFETCH(bool, deselected);
    Session s;
    MainWindow& w = s.w();
    const QStringList files = {"/f/a.pbf", "/f/b.pbf", "/f/c.pbf"};
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), files));
    w.model().ProjectSaved = true;
    // The click selects row 1, and Ctrl+click on the same row takes it out again. The list had a
    // selection, but it is now empty.
    if (deselected) {
      uitest::ClickItem(w.commonList(), 1);
      QCOMPARE(w.commonList()->selectedItems().size(), 1);
      uitest::ClickItem(w.commonList(), 1, Qt::ControlModifier);
    }
    QVERIFY(w.commonList()->selectedItems().isEmpty());

    // With nothing selected, both Delete and First File change nothing and leave the project
    // marked saved.
    CHECKED(ClickToolButton(w, item));
    QCOMPARE(Items(w.commonList()), Shown(files));
    QCOMPARE(w.model().CommonFileList, files);
    QVERIFY(w.model().ProjectSaved);
  }

  void deleteAndFirstWithSelection_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("delete the middle") << int(hw::ItemDeleteCommon) << 1 << QStringList{"/f/a.pbf", "/f/c.pbf"};
    QTest::newRow("delete the first") << int(hw::ItemDeleteCommon) << 0 << QStringList{"/f/b.pbf", "/f/c.pbf"};
    // The last row moves to the top and the others keep their order: a, b, c becomes c, a, b.
    QTest::newRow("last to first") << int(hw::ItemFirstCommon) << 2 << QStringList{"/f/c.pbf", "/f/a.pbf", "/f/b.pbf"};
    QTest::newRow("middle to first") << int(hw::ItemFirstCommon) << 1 << QStringList{"/f/b.pbf", "/f/a.pbf", "/f/c.pbf"};
    // Making row 0 the first keeps the order, yet the project is still marked unsaved, as checked
    // below.
    QTest::newRow("first stays first") << int(hw::ItemFirstCommon) << 0 << QStringList{"/f/a.pbf", "/f/b.pbf", "/f/c.pbf"};
  }
  void deleteAndFirstWithSelection() {
    QFETCH(int, item);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    Session s;
    MainWindow& w = s.w();
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {"/f/a.pbf", "/f/b.pbf", "/f/c.pbf"}));
    w.model().ProjectSaved = true;
    uitest::ClickItem(w.commonList(), row);

    CHECKED(ClickToolButton(w, item));
    QCOMPARE(Items(w.commonList()), Shown(expected));
    QCOMPARE(w.model().CommonFileList, expected);
    QVERIFY(!w.model().ProjectSaved);
    // After First File the selection is cleared; after Delete it is not checked.
    if (item == hw::ItemFirstCommon) QCOMPARE(w.commonList()->selectedItems().size(), 0);
  }

  // ---- The options window ------------------------------------------------

  void optionsWindowShowsTheSwitches_data() {
    QTest::addColumn<QList<int>>("switches");
    // Seven switches, in the project file's order.
    QTest::newRow("defaults") << QList<int>{1, 1, 0, 0, 0, 1, 1};
    QTest::newRow("inverted") << QList<int>{0, 0, 1, 1, 1, 0, 0};  // both image switches from a project file
    // Any non-zero value, negative or large, shows a checked box.
    QTest::newRow("any non-zero is on") << QList<int>{2, 0, -1, 0, 7, 0, 100};
  }
  void optionsWindowShowsTheSwitches() {
    QFETCH(QList<int>, switches);
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    // The switches are written after the project is opened, so opening cannot replace them before
    // the window reads them.
    for (int i = 0; i < hw::SwitchCount; ++i) w.model().Switch[i] = switches[i];

    CHECKED(OpenOptionsWindow(w));
    hw::OptionsWindow* options = w.optionsWindow();
    QCOMPARE(options->windowTitle(), QStringLiteral("Start Generate"));
    // The window is WindowModal: it blocks only its parent window and becomes the active modal
    // widget.
    QCOMPARE(options->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(options));
    QVERIFY(w.isEnabled());  // modal through Qt, not by disabling the main window

    // Two columns in the project file's order; "Review changes before
    // writing" closes the second one; Start below them on the left.
    const struct {
      const char* label;
      int row, column;
    } boxes[hw::SwitchCount] = {
        {"First window as parent window", 0, 0}, {"Automatic window position", 1, 0},
        {"Multi-language", 2, 0},                {"Include images", 3, 0},
        {"ImageGadget without image", 4, 0},     {"File format UTF-8", 0, 1},
        {"macOS menu events", 1, 1},
    };
    // Box 0 heads column 0. Box SwitchCount - 2, index 5 ("File format UTF-8"), heads column 1.
    const QRect first = options->checkBox(0)->geometry();
    const QRect second = options->checkBox(hw::SwitchCount - 2)->geometry();
    for (int i = 0; i < hw::SwitchCount; ++i) {
      QCheckBox* box = options->checkBox(i);
      QCOMPARE(box->text(), QString::fromLatin1(boxes[i].label));
      QVERIFY2(box->isChecked() == (switches[i] != 0), boxes[i].label);
      const QRect top = boxes[i].column == 0 ? first : second;
      QCOMPARE(box->x(), top.x());
      // Only a lower bound is checked for each row: at least row times the height of the column's
      // first box below it.
      QVERIFY2(box->y() >= top.y() + boxes[i].row * top.height(), boxes[i].label);
    }
    // Column 1 starts at or right of the right edge of column 0.
    QVERIFY(second.x() >= first.right());
    QCOMPARE(options->reviewBox()->x(), second.x());
    QVERIFY(options->reviewBox()->y() > options->checkBox(hw::SwitchCount - 1)->y());
    QCOMPARE(options->startButton()->text(), QStringLiteral("Start"));
    QCOMPARE(options->startButton()->x(), first.x());
    // Start lies below box 4, the last box of column 0.
    QVERIFY(options->startButton()->y() > options->checkBox(4)->geometry().bottom());
    // CutTexts lists the texts that do not fit their widgets; an empty list means every label
    // shows whole.
    QCOMPARE(uitest::CutTexts(options), QStringList());

    uitest::PressCloseBox(options);
    QTRY_VERIFY(!w.optionsWindow());
  }

  void optionsWindowGrowsWithTheFont() {
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(OpenOptionsWindow(w));
    hw::OptionsWindow* options = w.optionsWindow();
    const QSize before = options->size();
    // The font is scaled twice, by 1.5 and then by 2.0, and after each step no text may be cut.
    for (double factor : {1.5, 2.0}) {
      uitest::ScaleFont(options, factor);
      QCOMPARE(uitest::CutTexts(options), QStringList());
    }
    // The window must have grown in both width and height from its size before scaling.
    QVERIFY(options->width() > before.width() && options->height() > before.height());
    uitest::PressCloseBox(options);
    QTRY_VERIFY(!w.optionsWindow());
  }

  void checkBoxClickSetsItsSwitch_data() {
    QTest::addColumn<int>("index");
    // One row per switch, named by that switch's key.
    for (int i = 0; i < hw::SwitchCount; ++i) QTest::newRow(hw::kSwitchKeys[i]) << i;
  }
  void checkBoxClickSetsItsSwitch() {
    QFETCH(int, index);
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    // All switches start at zero so that only the clicked one can change.
    w.model().Switch = {};
    CHECKED(OpenOptionsWindow(w));
    QCheckBox* box = w.optionsWindow()->checkBox(index);

    // The first click turns the switch on and the second turns it off. ProjectSaved is reset
    // before each click, so each click alone must clear it.
    for (int expected : {1, 0}) {
      w.model().ProjectSaved = true;
      QTest::mouseClick(box, Qt::LeftButton);
      hw::Switches want{};
      want[index] = expected;
      // The whole array is compared, so a change to any other switch would fail too.
      QCOMPARE(w.model().Switch, want);
      QCOMPARE(box->isChecked(), expected != 0);
      QVERIFY(!w.model().ProjectSaved);
    }
    uitest::PressCloseBox(w.optionsWindow());
    QTRY_VERIFY(!w.optionsWindow());
  }

  void imageSwitchesExcludeEachOther_data() {
    QTest::addColumn<int>("include");  // switches before the click
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("clicked");  // switch index of the box clicked
    QTest::addColumn<int>("includeAfter");
    QTest::addColumn<int>("zeroAfter");
    const int inc = hw::SwImageInclude, zero = hw::SwImageNull;
    // Turning one image switch on clears the other.
    QTest::newRow("checking Include clears Zero") << 0 << 1 << inc << 1 << 0;
    QTest::newRow("checking Zero clears Include") << 1 << 0 << zero << 0 << 1;
    // Turning one off leaves the other as it was; both start on here.
    QTest::newRow("unchecking Include keeps Zero") << 1 << 1 << inc << 0 << 1;
    QTest::newRow("unchecking Zero keeps Include") << 1 << 1 << zero << 1 << 0;
    QTest::newRow("checking Include alone") << 0 << 0 << inc << 1 << 0;
  }
  void imageSwitchesExcludeEachOther() {
    QFETCH(int, include);
    QFETCH(int, zero);
    QFETCH(int, clicked);
    QFETCH(int, includeAfter);
    QFETCH(int, zeroAfter);
    Session s;
    MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    w.model().Switch[hw::SwImageInclude] = include;
    w.model().Switch[hw::SwImageNull] = zero;
    CHECKED(OpenOptionsWindow(w));
    hw::OptionsWindow* options = w.optionsWindow();

    // A click toggles the clicked box.
    QTest::mouseClick(options->checkBox(clicked), Qt::LeftButton);
    QCOMPARE(w.model().Switch[hw::SwImageInclude], includeAfter);
    QCOMPARE(w.model().Switch[hw::SwImageNull], zeroAfter);
    QCOMPARE(options->checkBox(hw::SwImageInclude)->isChecked(), includeAfter != 0);
    QCOMPARE(options->checkBox(hw::SwImageNull)->isChecked(), zeroAfter != 0);
    uitest::PressCloseBox(options);
    QTRY_VERIFY(!w.optionsWindow());
  }

  void closingOptionsWindowKeepsTheSwitchesAndStartsNoRun() {
    Session s;
    MainWindow& w = s.w();
    const QString file = s.openGolden(QStringLiteral("minimal"));
    const QByteArray before = uitest::ReadBytes(file);
    // The value is kept before the click to show the click flipped it.
    const int multilang = w.model().Switch[hw::SwMultilang];
    // The spy must stay at zero, since closing never starts a run.
    QSignalSpy finished(&w, &MainWindow::runFinished);

    CHECKED(OpenOptionsWindow(w));
    QTest::mouseClick(w.optionsWindow()->checkBox(hw::SwMultilang), Qt::LeftButton);
    uitest::PressCloseBox(w.optionsWindow());
    QTRY_VERIFY(!w.optionsWindow());
    // Gives any queued start a chance to happen before the checks.
    QCoreApplication::processEvents();

    // The click's change survives closing: 1 becomes 0 and 0 becomes 1.
    QCOMPARE(w.model().Switch[hw::SwMultilang], multilang ? 0 : 1);
    QVERIFY(!w.model().ProjectSaved);
    QVERIFY(!w.runActive());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(w.runLog()->count(), 0);
    // The file on disk is untouched. The change lives only in the model, which is why ProjectSaved
    // is false.
    QCOMPARE(uitest::ReadBytes(file), before);
    CHECKED(VerifyProjectCommandsEnabled(w, true));

    // Opening it again shows the changed switch.
    CHECKED(OpenOptionsWindow(w));
    QCOMPARE(w.optionsWindow()->checkBox(hw::SwMultilang)->isChecked(), multilang == 0);
    uitest::PressCloseBox(w.optionsWindow());
    QTRY_VERIFY(!w.optionsWindow());
  }

  void startGenerateNamesAnUnnamedProjectFirst_data() {
    QTest::addColumn<bool>("named");  // the Save As requester gets a name
    QTest::newRow("named in the requester") << true;
    QTest::newRow("requester cancelled") << false;
  }
  void startGenerateNamesAnUnnamedProjectFirst() {
    QFETCH(bool, named);
    Session s;
    MainWindow& w = s.w();
    // touch creates the form on disk so that it can be dropped.
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.touch(QStringLiteral("Form.pbf"))}));
    const QString file = s.path(QStringLiteral("gen.pbm"));
    {
      Prompts prompts;
      named ? prompts.file(file) : prompts.cancelFile();
      CHECKED(ClickToolButton(w, hw::ItemStartGenerate));
      QVERIFY(prompts.done());
      // An unnamed project makes Start Generate ask for a name before anything else.
      QCOMPARE(prompts.seen(0).title, QStringLiteral("Save project"));
    }
    // The project file exists only when the requester was given a name.
    QCOMPARE(QFileInfo::exists(file), named);
    QCOMPARE(w.model().ProjectNamed, named);
    if (!named) {
      // Without a name the options window must never open; processEvents first lets a queued
      // opening happen, if there were one.
      QCoreApplication::processEvents();
      QVERIFY(!w.optionsWindow());
      return;
    }
    // Once named, the options window may open later through the event loop, so the check polls.
    QTRY_VERIFY(w.optionsWindow() && w.optionsWindow()->isVisible());
    uitest::PressCloseBox(w.optionsWindow());
    QTRY_VERIFY(!w.optionsWindow());
  }

  // ---- Generation runs ---------------------------------------------------

  void completeRunThroughTheOptionsWindow() {
    Session s;
    MainWindow& w = s.w();
    const QString file = s.openGolden(QStringLiteral("minimal"));
    QVERIFY(!file.isEmpty());
    QSignalSpy finished(&w, &MainWindow::runFinished);

    CHECKED(OpenOptionsWindow(w));
    // The QPointer turns null when the options window is deleted, which QTRY_VERIFY(!options)
    // waits for.
    QPointer<hw::OptionsWindow> options = w.optionsWindow();
    QTest::mouseClick(options->startButton(), Qt::LeftButton);

    // The worker now waits for this thread to serve its first request.
    CHECKED(VerifyRunIsShielded(s));
    // This second Start comes while the run is busy; the single runFinished checked below shows it
    // started no second run.
    QTest::mouseClick(options->startButton(), Qt::LeftButton);  // a second Start

    // wait() returns true at the first runFinished within kRunTimeout.
    QVERIFY(finished.wait(kRunTimeout));
    QTRY_VERIFY(!options);
    QCOMPARE(finished.count(), 1);
    // The first argument of the first emission is the RunResult.
    QCOMPARE(finished.first().first().value<RunResult>(), RunResult::Ready);
    QVERIFY(!w.runActive());
    CHECKED(VerifyProjectCommandsEnabled(w, true));

    const QString folder = s.projectFolder();
    const QStringList log = Items(w.runLog());
    // The run's lines as the command line prints them, and the desktop's
    // own line on the project file's save before the end.
    const QString saved = QStringLiteral(" -> Project file saved: ") + Shown(file);
    // The log ends with the saved line, then "Ready.", then an empty line.
    QCOMPARE(log.mid(log.size() - 3), QStringList({saved, "Ready.", ""}));
    QStringList runLines = log;
    // With the desktop's own line removed, the log must equal the golden log for this folder.
    runLines.removeAll(saved);
    QCOMPARE(runLines, uitest::GoldenLog(QStringLiteral("minimal"), folder));
    const QMap<QString, QByteArray> expected =
        uitest::GoldenFiles(QStringLiteral("minimal"), QStringLiteral("expected"), folder);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
      // log.txt is skipped here, because the log was already compared through GoldenLog.
      if (it.key() == QLatin1String("log.txt")) continue;
      QVERIFY2(uitest::ReadBytes(folder + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    }
    QVERIFY(w.model().ProjectSaved);
    QCOMPARE(w.projectPath()->text(), Shown(file));

    // Nothing else waits: one more start works as the first.
    CHECKED(RunThroughOptionsWindow(w, RunResult::Ready));
    // The run log is not cleared between runs, so the first step's line now shows twice.
    QCOMPARE(Items(w.runLog()).count(QStringLiteral("Generate Code Step 1 ...")), 2);
  }

  void renamedGadgetIsBoundThroughTheDialog() {
    Session s;
    MainWindow& w = s.w();
    CHECKED(prepareRenamedGadget(s));
    QSignalSpy finished(&w, &MainWindow::runFinished);
    // No answers are queued, so unexpected() at the end lists any box or requester that came up
    // anyway.
    Prompts prompts;  // none expected

    CHECKED(OpenOptionsWindow(w));
    QTest::mouseClick(w.optionsWindow()->startButton(), Qt::LeftButton);
    // The dialog appears only when the worker reaches the binding, so the check polls for up to
    // kRunTimeout.
    QTRY_VERIFY_WITH_TIMEOUT(w.bindingDialog() && w.bindingDialog()->isVisible(), kRunTimeout);
    hw::BindingDialog* dialog = w.bindingDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Bind Renamed Names"));
    // The only pair of the window opens as a suggestion: bound, in italics.
    QCOMPARE(Items(dialog->oldList()), QStringList());
    QCOMPARE(Items(dialog->newList()), QStringList());
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0_Button_0 > Window_0_Button_OK"}));
    // Column 0 of the suggested pair is in italics while it is only a suggestion.
    QVERIFY(uitest::GroupedItems(dialog->todoList()).value(0)->font(0).italic());

    // The worker waits for the user here.
    CHECKED(VerifyRunIsShielded(s));

    // Released, the names go back to their lists; the user binds them again.
    uitest::ClickItem(dialog->todoList(), 0);
    QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList());
    QCOMPARE(Items(dialog->oldList()), QStringList({"Window_0_Button_0"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"Window_0_Button_OK"}));
    // Both names show the window the run found them in.
    QCOMPARE(uitest::GroupedItems(dialog->oldList()).value(0)->text(1), QStringLiteral("Window_0"));
    QCOMPARE(uitest::GroupedItems(dialog->newList()).value(0)->text(1), QStringLiteral("Window_0"));
    uitest::ClickItem(dialog->oldList(), 0);
    uitest::ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    // Bound by hand, the pair is the same entry as the suggestion was.
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0_Button_0 > Window_0_Button_OK"}));
    // Continue lets the waiting worker go on.
    QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);

    QVERIFY(finished.wait(kRunTimeout));
    QCOMPARE(finished.first().first().value<RunResult>(), RunResult::Ready);
    QTRY_VERIFY(!w.bindingDialog());
    const QStringList log = Items(w.runLog());
    QCOMPARE(log.mid(log.size() - 2), QStringList({"Ready.", ""}));
    QVERIFY(log.contains(QStringLiteral("Bound Gadget Window_0_Button_0 → Window_0_Button_OK")));  // the desktop's own line
    QCOMPARE(prompts.unexpected(), QStringList());

    const QString folder = s.projectFolder();
    const QByteArray events = uitest::ReadBytes(folder + QStringLiteral("/EventGadget.pb"));
    // The Debug line written in prepareRenamedGadget now sits in the handler of the new name.
    QVERIFY2(events.contains("Procedure EventGadget_Window_0_Button_OK()\n  \n  Select EventType()\n"
                             "    Case #PB_EventType_LeftClick\n      Debug \"developer code\"\n"),
             events.constData());
    // No trace of the old name is left in the file.
    QVERIFY2(!events.contains("Button_0"), events.constData());
    const QByteArray project = uitest::ReadBytes(folder + QStringLiteral("/project.pbm"));
    // The project's [GADGET] section records the new name.
    QVERIFY2(project.contains("[GADGET]\nWindow_0_Button_OK\n\n"), project.constData());
    CHECKED(VerifyProjectCommandsEnabled(w, true));
  }

  void closingTheBindingDialogCancelsTheRun() {
    Session s;
    MainWindow& w = s.w();
    CHECKED(prepareRenamedGadget(s));
    // Every file of the project folder is recorded before the run.
    const QMap<QString, uitest::FileState> before = uitest::Snapshot(s.projectFolder());
    QSignalSpy finished(&w, &MainWindow::runFinished);

    CHECKED(OpenOptionsWindow(w));
    QTest::mouseClick(w.optionsWindow()->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.bindingDialog() && w.bindingDialog()->isVisible(), kRunTimeout);
    QVERIFY(QTest::qWaitForWindowExposed(w.bindingDialog()));
    // The close box is pressed instead of Continue.
    uitest::PressCloseBox(w.bindingDialog());

    QVERIFY(finished.wait(kRunTimeout));
    QCOMPARE(finished.first().first().value<RunResult>(), RunResult::Cancelled);
    QTRY_VERIFY(!w.bindingDialog());
    const QStringList log = Items(w.runLog());
    // The run got as far as step 2's constants check, then logged the cancel and the stop line
    // before the closing empty line.
    QCOMPARE(log.mid(log.size() - 5),
             QStringList({"Generate Code Step 2 ...", "- Check Constants...", "Cancel.",
                          "The run stopped because the binding was cancelled. Nothing was written.", ""}));

    const QMap<QString, uitest::FileState> after = uitest::Snapshot(s.projectFolder());
    // No file was added or removed, and the loop below shows none was rewritten.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
      QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" was rewritten")));
    CHECKED(VerifyProjectCommandsEnabled(w, true));
  }

  // ---- Project commands --------------------------------------------------

  void saveAsNamesTheFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // A name without an extension gets ".pbm".
    QTest::newRow("no extension") << "plain" << "plain.pbm";
    QTest::newRow("project extension") << "given.pbm" << "given.pbm";
    // Another extension is kept as typed.
    QTest::newRow("other extension kept") << "other.txt" << "other.txt";
    // The dot in the folder name does not count as an extension.
    QTest::newRow("dot only in the folder") << "dotted.dir/plain" << "dotted.dir/plain.pbm";
  }
  void saveAsNamesTheFile() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Session s;
    MainWindow& w = s.w();
    // The subfolder must exist for the "dotted.dir/plain" row.
    QDir().mkpath(s.path(QStringLiteral("dotted.dir")));
    const QString form = s.touch(QStringLiteral("Form.pbf"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {form}));
    w.model().LastPath = s.root();
    // An uneven pattern of switches shows in the file whether each one was written in its place.
    w.model().Switch = {1, 0, 1, 0, 1, 0, 1};
    {
      Prompts prompts;
      prompts.file(s.path(typed));
      w.action(hw::ItemSaveAs)->trigger();
      QVERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      const uitest::SeenPrompt seen = prompts.seen(0);
      QCOMPARE(seen.title, QStringLiteral("Save project"));
      QCOMPARE(seen.nameFilters, QStringList({"Project (*.pbm)"}));
      QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
      // The requester preselects project.pbm in the folder LastPath points to.
      QCOMPARE(seen.preselected, QStringList({s.path(QStringLiteral("project.pbm"))}));
    }
    const QString file = s.path(saved);
    // The form is stored relative to the project's folder when it lies there.
    const QString stored = saved.contains(QLatin1Char('/')) ? form : QStringLiteral("Form.pbf");
    QCOMPARE(uitest::ReadBytes(file), ProjectFileBytes({stored}, {1, 0, 1, 0, 1, 0, 1}));
    // The typed name without an extension must not be created as well.
    if (typed != saved) QVERIFY(!QFileInfo::exists(s.path(typed)));
    QCOMPARE(w.model().ProjectFile, file);
    QCOMPARE(w.projectPath()->text(), Shown(file));
    // LastPath becomes the project's folder, with a trailing "/".
    QCOMPARE(w.model().LastPath, QFileInfo(file).absolutePath() + QLatin1Char('/'));
    QVERIFY(w.model().ProjectNamed);
    QVERIFY(w.model().ProjectSaved);
  }

  void saveAsAsksBeforeOverwriting() {
    Session s;
    MainWindow& w = s.w();
    const QString one = s.touch(QStringLiteral("One.pbf"));
    const QString two = s.touch(QStringLiteral("Two.pbf"));
    const QString file = s.path(QStringLiteral("proj.pbm"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {one}));
    CHECKED(SaveAs(w, file));
    const QByteArray first = uitest::ReadBytes(file);
    // The form lies in the project's folder and is stored relative to it.
    QVERIFY(first.startsWith("[FILES]\nOne.pbf\n\n"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {two}));

    // No keeps the old file; the name without extension meets it too.
    {
      Prompts prompts;
      // The typed name "proj" becomes proj.pbm, which exists, so the overwrite question comes and
      // is answered No.
      prompts.file(s.path(QStringLiteral("proj"))).box(QMessageBox::No);
      w.action(hw::ItemSaveAs)->trigger();
      QVERIFY(prompts.done());
      // seen(0) is the requester and seen(1) the question, with the default Yes and No buttons.
      CHECKED(VerifyQuestion(prompts.seen(1), QStringLiteral("Question"), QStringLiteral("Overwrite the file?")));
    }
    QCOMPARE(uitest::ReadBytes(file), first);
    // After No the project stays unsaved.
    QVERIFY(!w.model().ProjectSaved);

    {
      Prompts prompts;
      prompts.file(file).box(QMessageBox::Yes);
      w.action(hw::ItemSaveAs)->trigger();
      QVERIFY(prompts.done());
    }
    QCOMPARE(uitest::ReadBytes(file), ProjectFileBytes({"One.pbf", "Two.pbf"}, w.model().Switch));
    QVERIFY(w.model().ProjectSaved);
  }

  void saveAndLoadRoundTrip() {
    Session s;
    MainWindow& w = s.w();
    const QString one = s.touch(QStringLiteral("forms/One.pbf"));
    const QString two = s.touch(QStringLiteral("forms/Two.pb"));
    const QString file = s.path(QStringLiteral("saved/round.pbm"));
    QDir().mkpath(s.path(QStringLiteral("saved")));
    const hw::Switches switches = {0, 1, 1, 0, 1, 0, 1};
    // Two is dropped before One, and both the file and the reload keep that order.
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {two, one}));
    w.model().Switch = switches;
    CHECKED(SaveAs(w, file));
    QVERIFY(QFileInfo::exists(file));

    // Ctrl+N on a saved project asks nothing.
    uitest::Activate(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    {
      Prompts prompts;
      QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
      // A saved project is replaced without any question or requester.
      QCOMPARE(prompts.unexpected(), QStringList());
    }
    // New empties the list and gives the label back its default name.
    QCOMPARE(w.commonList()->count(), 0);
    QCOMPARE(w.projectPath()->text(), QStringLiteral("project.pbm"));
    // The switches and LastPath are cleared so that the load must restore them.
    w.model().Switch = {};
    w.model().LastPath = s.root();
    // A stray log line that the load must clear; the log count is checked to be 0 below.
    w.runLog()->addItem(QStringLiteral("an old log line"));

    {
      Prompts prompts;
      prompts.file(file);
      CHECKED(ClickToolButton(w, hw::ItemLoad));
      QVERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      const uitest::SeenPrompt seen = prompts.seen(0);
      QCOMPARE(seen.title, QStringLiteral("Load project"));
      QCOMPARE(seen.nameFilters, QStringList({"Project (*.pbm)"}));
      QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
      QCOMPARE(seen.directory, QDir::cleanPath(s.root()));
    }
    QCOMPARE(Items(w.commonList()), Shown(QStringList({two, one})));
    QCOMPARE(w.model().Switch, switches);
    QCOMPARE(w.model().ProjectFile, file);
    QCOMPARE(w.projectPath()->text(), Shown(file));
    // LastPath becomes the loaded project's folder, with a trailing "/".
    QCOMPARE(w.model().LastPath, s.path(QStringLiteral("saved/")));
    QVERIFY(w.model().ProjectNamed);
    QVERIFY(w.model().ProjectSaved);
    QCOMPARE(w.runLog()->count(), 0);

    // Ctrl+S saves the loaded project in place.
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {s.path(QStringLiteral("forms/Three.pbf"))}));
    uitest::Activate(w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    {
      Prompts prompts;
      // Ctrl+S on a named project writes in place and opens no requester.
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
      QCOMPARE(prompts.unexpected(), QStringList());
    }
    // The forms lie in forms/, not in the project's folder saved/, so they are stored with their
    // full paths.
    QCOMPARE(uitest::ReadBytes(file),
             ProjectFileBytes({two, one, s.path(QStringLiteral("forms/Three.pbf"))}, switches));
    QVERIFY(w.model().ProjectSaved);
  }

  // The file requesters start in the open project's folder (also one opened
  // at start), else in the last folder used.
  void fileRequestersStartInTheProjectsFolder() {
    Session s;
    MainWindow& w = s.w();
    const QString file = s.path(QStringLiteral("p/p.pbm"));
    // The project file goes in p/, with its form in the same folder.
    uitest::WriteBytes(file, ProjectFileBytes({s.touch(QStringLiteral("p/Form.pbf"))}, hw::DefaultSwitches()));
    s.touch(QStringLiteral("elsewhere/Other.pbf"));
    const QString settings = s.path(QStringLiteral("Default.ini"));
    // The settings give elsewhere/ as the last folder, so it can be seen whether the project's
    // folder takes precedence.
    hw::WritePathSetting(settings, QStringLiteral("Path"), QStringLiteral("Last"), s.path(QStringLiteral("elsewhere/")));
    // Opens the project as at program start, with that settings file.
    w.OpenStartProject({file}, settings);
    QVERIFY(w.model().ProjectNamed);
    // Runs the item with its requester cancelled and returns the folder the requester opened in.
    // It returns "no requester" when none came, so the compare fails.
    const auto startsIn = [&](int item) {
      Prompts prompts;
      prompts.cancelFile();
      w.action(item)->trigger();
      return prompts.done() ? prompts.seen(0).directory : QStringLiteral("no requester");
    };
    const QString folder = QDir::cleanPath(s.path(QStringLiteral("p")));
    QCOMPARE(startsIn(hw::ItemLoad), folder);
    QCOMPARE(startsIn(hw::ItemAddCommon), folder);
    QCOMPARE(startsIn(hw::ItemSaveAs), folder);

    // A fresh project: the last folder used.
    w.model().ProjectSaved = true;
    w.action(hw::ItemNew)->trigger();
    QVERIFY(!w.model().ProjectNamed);
    w.model().LastPath = s.path(QStringLiteral("elsewhere/"));
    QCOMPARE(startsIn(hw::ItemLoad), QDir::cleanPath(s.path(QStringLiteral("elsewhere"))));
  }

  // A run that was killed half-way on this project is completed when the
  // project is opened, before anything of it is read.
  void loadCompletesAnInterruptedRun() {
    Session s;
    MainWindow& w = s.w();
    const QString form = s.touch(QStringLiteral("p/Form.pbf"));
    const QString file = s.path(QStringLiteral("p/p.pbm"));
    uitest::WriteBytes(file, ProjectFileBytes({form}, hw::DefaultSwitches()));
    // The staged file holds the new content that an interrupted run left behind.
    const QString staged = s.path(QStringLiteral("p/.hookwright-0a1b2c3d.tmp"));
    uitest::WriteBytes(staged, "; the new Main.pb\n");
    uitest::WriteBytes(s.path(QStringLiteral("p/Main.pb")), "; the old Main.pb\n");
    // The record's one target: Main.pb existed with the old content's hash and is to receive the
    // staged new content.
    hw::RecordTarget main;
    main.path = s.path(QStringLiteral("p/Main.pb"));
    main.staged = staged;
    main.existed = true;
    main.oldHash = hw::ContentHash("; the old Main.pb\n");
    main.newHash = hw::ContentHash("; the new Main.pb\n");
    // The commit record is written into p/ under kCommitRecordName.
    uitest::WriteBytes(s.path(QLatin1String("p/") + QLatin1String(hw::kCommitRecordName)),
                       hw::CommitRecordBytes({false, {main}}, s.path(QStringLiteral("p/"))));
    {
      Prompts prompts;
      prompts.file(file);
      CHECKED(ClickToolButton(w, hw::ItemLoad));
      QCOMPARE(prompts.unexpected(), QStringList());
    }
    // Loading put the staged content in place and removed both the staged file and the record.
    QCOMPARE(uitest::ReadBytes(s.path(QStringLiteral("p/Main.pb"))), QByteArray("; the new Main.pb\n"));
    QVERIFY(!QFileInfo::exists(staged));
    QVERIFY(!QFileInfo::exists(s.path(QLatin1String("p/") + QLatin1String(hw::kCommitRecordName))));
    // The note is the only line in the run log.
    QCOMPARE(Items(w.runLog()), QStringList({QStringLiteral(" -> Note: an interrupted run was completed.")}));
    // After the completion the project itself is read as usual.
    QCOMPARE(Items(w.commonList()), Shown(QStringList({form})));
  }

  // New and Load with unsaved changes ask first.
  void askBeforeDiscarding_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");  // requester answer: "" none, "-" cancel, else a name
    QTest::addColumn<bool>("replaced");   // the project was replaced by a new or loaded one
    QTest::addColumn<QString>("savedTo");  // where the current project was saved, if anywhere
    // For an unnamed project, No discards the changes and nothing is saved.
    QTest::newRow("new, No discards") << int(hw::ItemNew) << false << int(QMessageBox::No) << "" << true << "";
    QTest::newRow("new, Yes saves the named project")
        << int(hw::ItemNew) << true << int(QMessageBox::Yes) << "" << true << "named.pbm";
    // Yes on an unnamed project opens Save As, and the name given there receives the project.
    QTest::newRow("new, Yes names an unnamed project")
        << int(hw::ItemNew) << false << int(QMessageBox::Yes) << "fresh.pbm" << true << "fresh.pbm";
    // Cancelling Save As stops New and keeps the project as it was.
    QTest::newRow("new, Save As cancelled keeps the project")
        << int(hw::ItemNew) << false << int(QMessageBox::Yes) << "-" << false << "";
    QTest::newRow("load, No loads without saving")
        << int(hw::ItemLoad) << false << int(QMessageBox::No) << "" << true << "";
    QTest::newRow("load, Yes saves the named project first")
        << int(hw::ItemLoad) << true << int(QMessageBox::Yes) << "" << true << "named.pbm";
    QTest::newRow("load, Save As cancelled keeps the project")
        << int(hw::ItemLoad) << false << int(QMessageBox::Yes) << "-" << false << "";
    // Cancel on the question keeps the named project and saves nothing.
    QTest::newRow("new, Cancel keeps the project")
        << int(hw::ItemNew) << true << int(QMessageBox::Cancel) << "" << false << "";
    QTest::newRow("load, Cancel keeps the project")
        << int(hw::ItemLoad) << false << int(QMessageBox::Cancel) << "" << false << "";
  }
  void askBeforeDiscarding() {
    QFETCH(int, item);
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, replaced);
    QFETCH(QString, savedTo);
    Session s;
    MainWindow& w = s.w();
    const QString one = s.touch(QStringLiteral("One.pbf"));
    const QString two = s.touch(QStringLiteral("Two.pbf"));
    const QString other = s.touch(QStringLiteral("Other.pbf"));
    // The project to load: only "Other.pbf".
    const QString otherProject = s.path(QStringLiteral("other.pbm"));
    // The project to load lists Other.pbf with the default switches.
    QVERIFY(uitest::WriteBytes(otherProject, ProjectFileBytes({other}, hw::DefaultSwitches())));

    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {one}));
    // Rows with a named project first save it as named.pbm.
    if (named) CHECKED(SaveAs(w, s.path(QStringLiteral("named.pbm"))));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {two}));  // unsaved now
    const QString projectBefore = w.model().ProjectFile;

    Prompts prompts;
    // Answers are queued in the order they will come: the question, then Save As, then the Load
    // requester.
    prompts.box(QMessageBox::StandardButton(answer));
    AnswerSaveAs(prompts, s, saveAs);
    // The Load requester comes only when the project is actually replaced.
    if (item == hw::ItemLoad && replaced) prompts.file(otherProject);
    w.action(item)->trigger();
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    // The first prompt is always the save question.
    CHECKED(VerifySaveQuestion(prompts.seen(0)));

    if (!savedTo.isEmpty())
      QCOMPARE(uitest::ReadBytes(s.path(savedTo)), ProjectFileBytes({"One.pbf", "Two.pbf"}, w.model().Switch));
    else if (!named)
      QCOMPARE(QDir(s.root()).entryList({"*.pbm"}), QStringList({"other.pbm"}));

    if (!replaced) {
      QCOMPARE(Items(w.commonList()), Shown(QStringList({one, two})));
      QCOMPARE(w.model().ProjectFile, projectBefore);
      QVERIFY(!w.model().ProjectSaved);
    } else if (item == hw::ItemNew) {
      QCOMPARE(w.commonList()->count(), 0);
      // New resets ProjectFile to "project.pbm" and ProjectNamed to false; the fresh project
      // counts as saved.
      QCOMPARE(w.model().ProjectFile, QStringLiteral("project.pbm"));
      QCOMPARE(w.projectPath()->text(), QStringLiteral("project.pbm"));
      QVERIFY(!w.model().ProjectNamed);
      QVERIFY(w.model().ProjectSaved);
    } else {
      QCOMPARE(Items(w.commonList()), Shown(QStringList({other})));
      QCOMPARE(w.model().ProjectFile, otherProject);
      QVERIFY(w.model().ProjectSaved);
    }
  }

  void fileErrorsShowTheErrorBox() {
    Session s;
    MainWindow& w = s.w();
    const QString form = s.touch(QStringLiteral("Form.pbf"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {form}));

    // Saving onto a folder: the name gets ".pbm", which is a folder here.
    const QString blocked = s.path(QStringLiteral("taken.pbm"));
    // taken.pbm is created as a folder.
    QVERIFY(QDir().mkpath(blocked));
    {
      Prompts prompts;
      // The typed name "taken" becomes taken.pbm, and the error box is answered Ok.
      prompts.file(s.path(QStringLiteral("taken"))).box(QMessageBox::Ok);
      w.action(hw::ItemSaveAs)->trigger();
      QVERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      // The box's text is the error code; its informative text starts with the path and a line
      // break.
      QCOMPARE(prompts.seen(1).text, QStringLiteral("Errorcode: 1"));
      QVERIFY2(prompts.seen(1).informative.startsWith(Shown(blocked) + QLatin1Char('\n')), qPrintable(prompts.seen(1).informative));
      // Being longer than the path plus the line break means a reason follows it.
      QVERIFY(prompts.seen(1).informative.size() > blocked.size() + 1);  // with the system's reason
    }
    // A failed Save As leaves the project unnamed and unsaved.
    QCOMPARE(w.model().ProjectFile, QStringLiteral("project.pbm"));
    QVERIFY(!w.model().ProjectNamed);
    QVERIFY(!w.model().ProjectSaved);

    // A project file that is gone (as named on the command line or in the
    // settings), or a path that is no file (a named pipe is never opened, so
    // it cannot hang the window; POSIX systems have them): the box with the
    // reason, an empty project, the old path in the status bar.
    QVERIFY(QDir().mkdir(s.path(QStringLiteral("folder.pbm"))));
    struct Unreadable {
      const char* name;
      const char* reason;
    };
    // Each file name comes with the reason the box must show for it.
    std::vector<Unreadable> unreadable = {{"gone.pbm", "No such file or directory"}, {"folder.pbm", "Is a directory"}};
#ifdef Q_OS_UNIX
    // mkfifo with mode 0600 makes a named pipe and returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(s.path(QStringLiteral("pipe.pbm"))).constData(), 0600), 0);
    unreadable.push_back({"pipe.pbm", "Is a named pipe"});
#endif
    for (const Unreadable& u : unreadable) {
      const QString path = s.path(QString::fromLatin1(u.name));
      Prompts prompts;
      prompts.box(QMessageBox::Ok);
      // LoadProjectFile returns false for each of these.
      QVERIFY(!w.LoadProjectFile(path));
      QVERIFY(prompts.done());
      QCOMPARE(prompts.seen(0).text, QStringLiteral("Errorcode: 1"));
      // The informative text is exactly the shown path, a line break and the reason.
      QCOMPARE(prompts.seen(0).informative, Shown(path) + QLatin1Char('\n') + QString::fromLatin1(u.reason));
    }
    // After the failed loads the project is empty, and the label still reads project.pbm.
    QCOMPARE(w.commonList()->count(), 0);
    QCOMPARE(w.projectPath()->text(), QStringLiteral("project.pbm"));
  }

  // ---- Leaving -----------------------------------------------------------

  void exitAsksToSave_data() {
    QTest::addColumn<bool>("closeBox");  // the window's close box instead of E&xit
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");  // requester answer: "" none, "-" cancel, else a name
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("savedTo");
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    // A saved project exits without a question; an answer of 0 queues no box.
    QTest::newRow("exit, saved project: no question") << false << false << true << 0 << "" << true << "";
    QTest::newRow("exit, No leaves without saving") << false << true << false << no << "" << true << "";
    QTest::newRow("exit, Yes saves the named project") << false << true << true << yes << "" << true << "named.pbm";
    // The typed "last" is saved as last.pbm.
    QTest::newRow("exit, Yes names an unnamed project") << false << true << false << yes << "last" << true
                                                        << "last.pbm";
    QTest::newRow("exit, Save As cancelled keeps running") << false << true << false << yes << "-" << false << "";
    QTest::newRow("close box, No leaves") << true << true << false << no << "" << true << "";
    QTest::newRow("close box, Save As cancelled keeps running") << true << true << false << yes << "-" << false << "";
    // Cancel keeps the window open and writes nothing.
    QTest::newRow("exit, Cancel keeps running") << false << true << true << int(QMessageBox::Cancel) << "" << false
                                                << "";
    QTest::newRow("close box, Cancel keeps running") << true << true << false << int(QMessageBox::Cancel) << ""
                                                     << false << "";
  }
  void exitAsksToSave() {
    QFETCH(bool, closeBox);
    QFETCH(bool, unsaved);
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    QFETCH(QString, savedTo);
    Session s;
    MainWindow& w = s.w();
    // The window must be exposed for the close box to reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString one = s.touch(QStringLiteral("One.pbf"));
    const QString two = s.touch(QStringLiteral("Two.pbf"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {one}));
    if (named) CHECKED(SaveAs(w, s.path(QStringLiteral("named.pbm"))));
    if (unsaved) QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {two}));
    // Read before the exit, so that a No or Cancel can be shown to leave named.pbm as it was.
    const QByteArray namedBefore = uitest::ReadBytes(s.path(QStringLiteral("named.pbm")));

    Prompts prompts;
    // With an answer of 0 no box is queued, so a question coming up would show in unexpected().
    if (answer) prompts.box(QMessageBox::StandardButton(answer));
    AnswerSaveAs(prompts, s, saveAs);
    if (closeBox)
      uitest::PressCloseBox(&w);
    else
      w.action(hw::ItemExit)->trigger();
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    if (answer) CHECKED(VerifySaveQuestion(prompts.seen(0)));

    // "closed" means the window is hidden and an exit was requested.
    QCOMPARE(!w.isVisible(), closed);
    QCOMPARE(w.exitRequested(), closed);
    if (!savedTo.isEmpty())
      QCOMPARE(uitest::ReadBytes(s.path(savedTo)), ProjectFileBytes({"One.pbf", "Two.pbf"}, w.model().Switch));
    else if (named)
      QCOMPARE(uitest::ReadBytes(s.path(QStringLiteral("named.pbm"))), namedBefore);
    else
      QCOMPARE(QDir(s.root()).entryList({"*.pbm"}), QStringList());
  }

 private:
  // A project whose first run through the GUI is done, whose developer then
  // wrote code into the button's handler, and whose form then renamed the
  // button from #Button_0 to #Button_OK.
  void prepareRenamedGadget(Session& s) {
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    // A complete first run writes EventGadget.pb and Form.pbf into the project's folder.
    CHECKED(RunThroughOptionsWindow(s.w(), RunResult::Ready));
    const QString folder = s.projectFolder();
    QByteArray events = uitest::ReadBytes(folder + QStringLiteral("/EventGadget.pb"));
    // The handler body the first run generated for Button_0, still empty.
    const QByteArray empty = "Procedure EventGadget_Window_0_Button_0()\n  \n  Select EventType()\n"
                             "    Case #PB_EventType_LeftClick\n      \n";
    // On a mismatch the message shows the file as written.
    QVERIFY2(events.contains(empty), events.constData());
    // Puts a line of the developer's own into that handler.
    events.replace(empty, "Procedure EventGadget_Window_0_Button_0()\n  \n  Select EventType()\n"
                          "    Case #PB_EventType_LeftClick\n      Debug \"developer code\"\n");
    QVERIFY(uitest::WriteBytes(folder + QStringLiteral("/EventGadget.pb"), events));
    QByteArray form = uitest::ReadBytes(folder + QStringLiteral("/Form.pbf"));
    // Exactly two "#Button_0" are expected, and both are renamed, so the next run meets a renamed
    // gadget.
    QCOMPARE(form.count("#Button_0"), 2);
    form.replace("#Button_0", "#Button_OK");
    QVERIFY(uitest::WriteBytes(folder + QStringLiteral("/Form.pbf"), form));
  }
};

HW_UI_TEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
