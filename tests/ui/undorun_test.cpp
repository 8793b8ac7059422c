// Action > Undo Last Run: it names the run it takes back (its time and what
// it did) and lists what it will put back, and asks; Yes restores the files
// of the last run and reads the project again, No leaves everything. Files
// edited since the run are named and kept unless the user picks "Undo and
// Discard My Changes" (Enter and Esc keep them); even then the edits are
// kept in the history and the next undo brings them back.

#include <QAction>
#include <QLocale>

#include "mainwindowsession.h"
#include "output/runhistory.h"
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

// When the newest run of the history wrote, as the question shows it.
QString LastRunTime(const QString& folder) {
  hw::RealFileSystem fs;
  const hw::History history = hw::ReadHistory(folder + QLatin1Char('/'), fs);
  if (history.entries.isEmpty()) return QString();
  return QLocale().toString(history.entries.last().time.toLocalTime(), QLocale::ShortFormat);
}

// Clicks Undo Last Run with the prompts answered as queued; the question
// asked.
uitest::SeenPrompt AskUndo(hw::MainWindow& w, Prompts& prompts) {
  uitest::ClickToolButton(w, hw::ItemUndoLastRun);
  if (!prompts.done() || !prompts.unexpected().isEmpty()) return {};
  return prompts.seen(0);
}

}  // namespace

class UndoRunTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void undoRestoresTheLastRun_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("undone");
    QTest::newRow("Yes undoes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No leaves the run") << int(QMessageBox::No) << false;
  }
  void undoRestoresTheLastRun() {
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
    const QMap<QString, QByteArray> after = ProjectFiles(folder);
    QVERIFY(after != before);

    const QString when = LastRunTime(folder);
    hw::RealFileSystem fs;
    const hw::History history = hw::ReadHistory(folder + QLatin1Char('/'), fs);
    QVERIFY(!history.entries.isEmpty());
    uitest::SeenPrompt asked;
    {
      Prompts prompts;
      prompts.box(QMessageBox::StandardButton(answer));
      asked = AskUndo(w, prompts);
      QCOMPARE(prompts.unexpected(), QStringList());
    }
    QCOMPARE(asked.title, QStringLiteral("Undo Last Run"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // The run it takes back, by its time and what it did, and what it puts
    // back: the files the run created go, the project file gets its old
    // bytes.
    const QStringList text = asked.text.split(QLatin1Char('\n'));
    QCOMPARE(text.value(0), QStringLiteral("Undo the run of %1?").arg(when));
    QCOMPARE(text.value(1), QStringLiteral("Files written: %1. Name pairs bound: 0.").arg(history.entries.last().files.size()));
    const QStringList shown = asked.informative.split(QLatin1Char('\n'));
    QCOMPARE(shown.value(0), QStringLiteral("These files get back what they held before it:"));
    QVERIFY2(shown.contains(QStringLiteral("Remove EventGadget.pb")), qPrintable(asked.informative));
    QVERIFY2(shown.contains(QStringLiteral("Restore project.pbm")), qPrintable(asked.informative));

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

  // A file edited after the run: the question's default keeps the edit,
  // by Enter and by Esc; "Undo and Discard My Changes" undoes, and the next
  // undo brings the edit back.
  void anEditIsKeptUnlessDiscardedAndThenComesBack_data() {
    QTest::addColumn<QString>("answer");  // a key or the button's text
    QTest::addColumn<bool>("undone");
    QTest::newRow("Enter keeps the edit") << QStringLiteral("Enter") << false;
    QTest::newRow("Esc keeps the edit") << QStringLiteral("Esc") << false;
    QTest::newRow("Keep My Changes") << QStringLiteral("Keep My Changes") << false;
    QTest::newRow("Undo and Discard My Changes") << QStringLiteral("Undo and Discard My Changes") << true;
  }
  void anEditIsKeptUnlessDiscardedAndThenComesBack() {
    QFETCH(QString, answer);
    QFETCH(bool, undone);
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QString folder = s.projectFolder();
    const QMap<QString, QByteArray> before = ProjectFiles(folder);
    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));
    const QString events = folder + QStringLiteral("/EventGadget.pb");
    const QByteArray edited = uitest::ReadBytes(events) + "Procedure Mine()\n  ; my code\nEndProcedure\n";
    QVERIFY(uitest::WriteBytes(events, edited));
    const QMap<QString, QByteArray> afterEdit = ProjectFiles(folder);
    const QString when = LastRunTime(folder);

    uitest::SeenPrompt asked;
    {
      Prompts prompts;
      if (answer == QLatin1String("Enter")) prompts.boxKey(Qt::Key_Return);
      else if (answer == QLatin1String("Esc")) prompts.boxKey(Qt::Key_Escape);
      else prompts.boxButton(answer);
      asked = AskUndo(w, prompts);
      QCOMPARE(prompts.unexpected(), QStringList());
    }
    QCOMPARE(asked.title, QStringLiteral("Undo Last Run"));
    QCOMPARE(asked.text.split(QLatin1Char('\n')).value(0),
             QStringLiteral("These files were changed after the run of %1: EventGadget.pb.").arg(when));
    QStringList buttons;
    for (const QString& b : asked.buttonTexts) buttons << QString(b).remove(QLatin1Char('&'));
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Keep My Changes", "Undo and Discard My Changes"}));
    QCOMPARE(QString(asked.defaultButton).remove(QLatin1Char('&')), QStringLiteral("Keep My Changes"));
    QCOMPARE(QString(asked.escapeButton).remove(QLatin1Char('&')), QStringLiteral("Keep My Changes"));
    QVERIFY2(asked.informative.split(QLatin1Char('\n')).contains(QStringLiteral("Remove EventGadget.pb")),
             qPrintable(asked.informative));

    if (!undone) {
      QCOMPARE(ProjectFiles(folder), afterEdit);
      return;
    }
    QCOMPARE(ProjectFiles(folder), before);
    QVERIFY(Items(w.runLog())
                .contains(QStringLiteral(" -> Note: the changes made after that run are kept in the run history; "
                                         "undo again to get them back.")));

    // Undo Last Run again takes the forced undo back: the edit returns.
    const QString forcedAt = LastRunTime(folder);
    uitest::SeenPrompt again;
    {
      Prompts prompts;
      prompts.box(QMessageBox::Yes);
      again = AskUndo(w, prompts);
      QCOMPARE(prompts.unexpected(), QStringList());
    }
    QCOMPARE(again.text.split(QLatin1Char('\n')).value(0),
             QStringLiteral("Undo the forced undo of %1?").arg(forcedAt));
    QCOMPARE(ProjectFiles(folder), afterEdit);
    QCOMPARE(uitest::ReadBytes(events), edited);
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
