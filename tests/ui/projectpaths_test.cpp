// The desktop application stores the common files of a project relative to
// its folder (Add, Save, Save As) and shows them with their full paths; Save
// As to another folder stores them anew for that folder.

#include <QDir>
#include <memory>

#include "core/filesystem.h"
#include "core/model.h"
#include "ui/filelist.h"
#include "ui/mainwindow.h"
#include "uitestsupport.h"

using hw::MainWindow;
using uitest::Items;
using uitest::Shown;
using uitest::Prompts;

namespace {

struct Session {
  QTemporaryDir dir;
  hw::Model model;
  hw::RealFileSystem fs;
  std::unique_ptr<MainWindow> window;

  Session() {
    hw::BuildCommandSets(model);
    window = std::make_unique<MainWindow>(
        model, fs, hw::AppPaths{path(QStringLiteral("Default.ini")), path(QStringLiteral("UserList.INI"))});
    window->show();
  }
  MainWindow& w() { return *window; }
  QString path(const QString& rel) const { return dir.path() + QLatin1Char('/') + rel; }
  QString touch(const QString& rel) {
    const QString p = path(rel);
    uitest::WriteBytes(p, "; common file\n");
    return p;
  }
  // The [FILES] section of a project file on disk.
  QStringList filesSection(const QString& rel) const {
    const QStringList lines = QString::fromUtf8(uitest::ReadBytes(path(rel))).split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) out.append(lines[i]);
    return lines.value(0) == QLatin1String("[FILES]") ? out : QStringList{QStringLiteral("no [FILES] section")};
  }
};

void SaveAs(MainWindow& w, const QString& file) {
  Prompts prompts;
  prompts.file(file);
  w.action(hw::ItemSaveAs)->trigger();
  QVERIFY(prompts.done());
  QCOMPARE(prompts.unexpected(), QStringList());
}

}  // namespace

class ProjectPathsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Files in the project folder or below are stored relative to it; the list
  // keeps showing full paths.
  void addAndSaveStoreFilesRelativeToTheProject() {
    Session s;
    MainWindow& w = s.w();
    const QString one = s.touch(QStringLiteral("demo/One.pbf"));
    const QString two = s.touch(QStringLiteral("demo/forms/Two.pbf"));
    const QString shared = s.touch(QStringLiteral("shared/Lib.pb"));
    // Unnamed: no folder to be relative to yet.
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {one}));
    QCOMPARE(w.model().CommonFileList, QStringList{one});
    SaveAs(w, s.path(QStringLiteral("demo/Demo.pbm")));
    QCOMPARE(s.filesSection(QStringLiteral("demo/Demo.pbm")), QStringList{QStringLiteral("One.pbf")});

    // Named: added files are stored for its folder at once.
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {two, shared, one}));
    QCOMPARE(w.model().CommonFileList, (QStringList{QStringLiteral("One.pbf"), QStringLiteral("forms/Two.pbf"), shared}));
    QCOMPARE(Items(w.commonList()), Shown((QStringList{one, two, shared})));
    QVERIFY(w.action(hw::ItemSave)->isEnabled());
    w.action(hw::ItemSave)->trigger();
    QCOMPARE(s.filesSection(QStringLiteral("demo/Demo.pbm")),
             (QStringList{QStringLiteral("One.pbf"), QStringLiteral("forms/Two.pbf"), shared}));
    QVERIFY(w.model().ProjectSaved);
  }

  // Save As to another folder keeps every file: what was relative to the old
  // folder is stored for the new one.
  void saveAsRebasesTheFilesOnTheNewFolder_data() {
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<QStringList>("stored");  // "@" is the session folder
    QTest::newRow("same folder") << "demo/Copy.pbm" << QStringList{"One.pbf", "forms/Two.pbf", "@/other/Three.pbf"};
    QTest::newRow("the folder of another file")
        << "other/Moved.pbm" << QStringList{"@/demo/One.pbf", "@/demo/forms/Two.pbf", "Three.pbf"};
    QTest::newRow("a folder below") << "demo/forms/Below.pbm"
                                    << QStringList{"@/demo/One.pbf", "Two.pbf", "@/other/Three.pbf"};
    QTest::newRow("a folder above") << "Above.pbm" << QStringList{"demo/One.pbf", "demo/forms/Two.pbf", "other/Three.pbf"};
  }
  void saveAsRebasesTheFilesOnTheNewFolder() {
    QFETCH(QString, saveAs);
    QFETCH(QStringList, stored);
    Session s;
    MainWindow& w = s.w();
    const QStringList files = {s.touch(QStringLiteral("demo/One.pbf")), s.touch(QStringLiteral("demo/forms/Two.pbf")),
                               s.touch(QStringLiteral("other/Three.pbf"))};
    uitest::WriteBytes(s.path(QStringLiteral("demo/Demo.pbm")),
                       "[FILES]\nOne.pbf\nforms/Two.pbf\n" + files[2].toUtf8() + "\n\n");
    QVERIFY(w.LoadProjectFile(s.path(QStringLiteral("demo/Demo.pbm"))));
    w.model().ProjectFile = s.path(QStringLiteral("demo/Demo.pbm"));

    SaveAs(w, s.path(saveAs));
    for (QString& entry : stored) entry.replace(QLatin1Char('@'), s.dir.path());
    QCOMPARE(s.filesSection(saveAs), stored);
    QCOMPARE(w.model().CommonFileList, stored);
    QCOMPARE(Items(w.commonList()), Shown(files));
    QCOMPARE(w.model().ProjectFile, s.path(saveAs));
  }

  // A project loaded from another folder shows its relative files from its
  // own folder, and an old project's absolute paths into its folder become
  // relative when it is saved.
  void loadShowsFullPathsAndSaveMakesThemPortable() {
    Session s;
    MainWindow& w = s.w();
    const QString one = s.touch(QStringLiteral("first/One.pbf"));
    const QString two = s.touch(QStringLiteral("second/Two.pbf"));
    uitest::WriteBytes(s.path(QStringLiteral("first/First.pbm")), "[FILES]\nOne.pbf\n\n");
    uitest::WriteBytes(s.path(QStringLiteral("second/Second.pbm")), "[FILES]\n" + two.toUtf8() + "\n\n");
    {
      Prompts prompts;
      prompts.file(s.path(QStringLiteral("first/First.pbm")));
      w.action(hw::ItemLoad)->trigger();
      QVERIFY(prompts.done());
    }
    QCOMPARE(Items(w.commonList()), Shown(QStringList{one}));
    {
      Prompts prompts;
      prompts.file(s.path(QStringLiteral("second/Second.pbm")));
      w.action(hw::ItemLoad)->trigger();
      QVERIFY(prompts.done());
    }
    QCOMPARE(Items(w.commonList()), Shown(QStringList{two}));
    w.model().ProjectSaved = false;
    w.action(hw::ItemSave)->trigger();
    QCOMPARE(s.filesSection(QStringLiteral("second/Second.pbm")), QStringList{QStringLiteral("Two.pbf")});
    QCOMPARE(Items(w.commonList()), Shown(QStringList{two}));
  }

  // A Save As that cannot write leaves the project as it was.
  void failedSaveAsKeepsTheEntries() {
    Session s;
    MainWindow& w = s.w();
    const QString one = s.touch(QStringLiteral("demo/One.pbf"));
    QVERIFY(uitest::DropFiles(w.commonList()->viewport(), {one}));
    SaveAs(w, s.path(QStringLiteral("demo/Demo.pbm")));
    QCOMPARE(w.model().CommonFileList, QStringList{QStringLiteral("One.pbf")});
    {
      Prompts prompts;
      // The name gets ".pbm", which is a folder there: nothing is written.
      QVERIFY(QDir().mkpath(s.path(QStringLiteral("demo/sub/taken.pbm"))));
      prompts.file(s.path(QStringLiteral("demo/sub/taken"))).box(QMessageBox::Ok);
      w.action(hw::ItemSaveAs)->trigger();
      QVERIFY(prompts.done());
    }
    QCOMPARE(w.model().CommonFileList, QStringList{QStringLiteral("One.pbf")});
    QCOMPARE(w.model().ProjectFile, s.path(QStringLiteral("demo/Demo.pbm")));
    QCOMPARE(Items(w.commonList()), Shown(QStringList{one}));
  }
};

HW_UI_TEST_MAIN(ProjectPathsTest)
#include "projectpaths_test.moc"
