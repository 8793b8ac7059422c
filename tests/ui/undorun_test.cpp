// Action > Undo Last Run: it lists what it will put back and asks; Yes
// restores the files of the last run and reads the project again, No
// leaves everything; files edited since the run are named and undone only
// when the user says so.

#include <QAction>

#include "mainwindowsession.h"
#include "ui/logview.h"
#include "ui/filelist.h"
#include "uitestsupport.h"

using hw::RunResult;
using uitest::Items;
using uitest::Shown;
using uitest::Prompts;
using uitest::Session;

namespace {

// The project folder's files outside Backup/, which keeps its own copies.
QMap<QString, QByteArray> ProjectFiles(const QString& folder) {
  QMap<QString, QByteArray> files;
  const QMap<QString, uitest::FileState> all = uitest::Snapshot(folder);
  for (auto it = all.cbegin(); it != all.cend(); ++it)
    if (!it.key().startsWith(QLatin1String("Backup/"))) files.insert(it.key(), it.value().bytes);
  return files;
}

}  // namespace

class UndoRunTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void undoRestoresTheLastRun_data() {
    QTest::addColumn<bool>("edited");  // EventGadget.pb edited after the run
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("undone");
    QTest::newRow("Yes undoes") << false << int(QMessageBox::Yes) << true;
    QTest::newRow("No leaves the run") << false << int(QMessageBox::No) << false;
    QTest::newRow("edited since, Yes undoes anyway") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("edited since, No keeps the edit") << true << int(QMessageBox::No) << false;
  }
  void undoRestoresTheLastRun() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, undone);
    Session s;
    hw::MainWindow& w = s.w();
    const QString file = s.openGolden(QStringLiteral("minimal"));
    QVERIFY(!file.isEmpty());
    const QString folder = s.projectFolder();
    const QMap<QString, QByteArray> before = ProjectFiles(folder);
    const QStringList listed = Items(w.commonList());

    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));
    const QString events = folder + QStringLiteral("/EventGadget.pb");
    QVERIFY(QFileInfo::exists(events));
    if (edited) QVERIFY(uitest::WriteBytes(events, uitest::ReadBytes(events) + "; my edit\n"));
    const QMap<QString, QByteArray> after = ProjectFiles(folder);
    QVERIFY(after != before);

    uitest::SeenPrompt asked;
    {
      Prompts prompts;
      prompts.box(QMessageBox::StandardButton(answer));
      CHECKED(uitest::ClickToolButton(w, hw::ItemUndoLastRun));
      QVERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      asked = prompts.seen(0);
    }
    QCOMPARE(asked.title, QStringLiteral("Undo Last Run"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // What it puts back: the files the run created go, the project file
    // gets its old bytes.
    const QStringList shown = asked.informative.split(QLatin1Char('\n'));
    QVERIFY2(shown.contains(QStringLiteral("Remove EventGadget.pb")), qPrintable(asked.informative));
    QVERIFY2(shown.contains(QStringLiteral("Restore project.pbm")), qPrintable(asked.informative));
    if (edited)
      QCOMPARE(asked.text, QStringLiteral("These files were changed after the last run: EventGadget.pb. "
                                          "Undo anyway and lose those changes?"));
    else
      QCOMPARE(asked.text, QStringLiteral("Undo the last run? These files get back what they held before it:"));

    if (!undone) {
      QCOMPARE(ProjectFiles(folder), after);
      return;
    }
    QCOMPARE(ProjectFiles(folder), before);
    const QStringList log = Items(w.runLog());
    QVERIFY2(log.contains(QStringLiteral("Undo Last Run ...")), qPrintable(log.join('\n')));
    QVERIFY(log.contains(QStringLiteral(" -> Remove File ") + Shown(events)));
    QCOMPARE(log.mid(log.size() - 2), QStringList({"Ready.", ""}));
    // The project was read again: its lists are those before the run.
    QCOMPARE(Items(w.commonList()), listed);
    QVERIFY(w.model().ProjectGadgets.isEmpty());
    QVERIFY(w.model().ProjectSaved);

    // The run is gone from the history: nothing more to undo.
    Prompts again;
    again.box(QMessageBox::Ok);
    w.action(hw::ItemUndoLastRun)->trigger();
    QVERIFY(again.done());
    QCOMPARE(again.seen(0).text, QStringLiteral("There is no run to undo."));
  }

  void nothingToUndo_data() {
    QTest::addColumn<bool>("named");
    QTest::newRow("a project never run") << true;
    QTest::newRow("a project without a file") << false;
  }
  void nothingToUndo() {
    QFETCH(bool, named);
    Session s;
    if (named) QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QMap<QString, uitest::FileState> before = uitest::Snapshot(s.root());
    Prompts prompts;
    prompts.box(QMessageBox::Ok);
    s.w().action(hw::ItemUndoLastRun)->trigger();
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen(0).text, QStringLiteral("There is no run to undo."));
    QCOMPARE(uitest::Snapshot(s.root()), before);
  }
};

HW_UI_TEST_MAIN(UndoRunTest)
#include "undorun_test.moc"
