// Review before writing: a run shows what it would write in the "Review
// Changes" window and writes nothing until Apply; Apply writes exactly what
// was shown, Cancel (button, Esc or close box) writes nothing; a form saved
// between the review and Apply brings a new review instead of a write; the
// option, remembered, turns the review off so that Start writes at once.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextBlock>

#include "mainwindowsession.h"
#include "output/unifieddiff.h"
#include "ui/logview.h"
#include "ui/reviewflow.h"
#include "ui/reviewwindow.h"
#include "uitestsupport.h"

using hw::ReviewWindow;
using hw::RunResult;
using uitest::Items;
using uitest::Shown;
using uitest::Session;
using uitest::Snapshot;

namespace {

// The minimal form with its caption changed and a second button: the gadget
// events gain a handler, the project file's fingerprints change.
void EditForm(const QString& folder) {
  const QString form = folder + QStringLiteral("/Form.pbf");
  QByteArray bytes = uitest::ReadBytes(form);
  bytes.replace("  #Button_0\n", "  #Button_0\n  #Button_1\n");
  bytes.replace("\"Click\")\n", "\"Press\")\n  ButtonGadget(#Button_1, 10, 40, 120, 25, \"Other\")\n");
  QVERIFY(bytes.contains("#Button_1, 10, 40"));
  QVERIFY(uitest::WriteBytes(form, bytes));
}

int RowOf(QTreeWidget* files, const QString& shown) {
  for (int i = 0; i < files->topLevelItemCount(); ++i)
    if (files->topLevelItem(i)->text(0) == shown) return i;
  return -1;
}

void ClickRow(QTreeWidget* tree, int row) {
  QTreeWidgetItem* item = tree->topLevelItem(row);
  QVERIFY(item);
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  QCOMPARE(tree->currentItem(), item);
}

// Each line of the diff view with the colour of its text (invalid: none).
QList<QPair<QString, QColor>> DiffLines(QPlainTextEdit* view) {
  QList<QPair<QString, QColor>> lines;
  for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
    const QTextCharFormat format = b.begin().atEnd() ? b.charFormat() : b.begin().fragment().charFormat();
    lines.append({b.text(), format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor()});
  }
  return lines;
}

// What the view shows of a diff, for comparing with one computed from disk.
QString AsShown(const QByteArray& diff) {
  QString text = QString::fromUtf8(diff);
  text.remove(QLatin1Char('\r'));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

// Start Generate, Start, and the review window that the run ends with.
ReviewWindow* RunToReview(hw::MainWindow& w) {
  uitest::RunThroughOptionsWindow(w, RunResult::Ready);
  if (QTest::currentTestFailed()) return nullptr;
  [&] { QTRY_VERIFY(w.reviewWindow() && w.reviewWindow()->isVisible()); }();
  if (QTest::currentTestFailed()) return nullptr;
  return w.reviewWindow();
}

}  // namespace

class ReviewWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A project run once, then its form edited: the review shows the changed
  // files with coloured diffs and the unchanged ones greyed; each way of
  // deciding writes what was shown or nothing.
  void reviewThenDecide_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("applies");
    QTest::newRow("Apply button") << "apply" << true;
    QTest::newRow("Alt+A") << "alt+a" << true;
    QTest::newRow("Cancel button") << "cancel" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("close box") << "close" << false;
  }
  void reviewThenDecide() {
    QFETCH(QString, how);
    QFETCH(bool, applies);
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QString folder = s.projectFolder();
    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));  // written at once: review off
    QVERIFY(!w.reviewWindow());
    CHECKED(EditForm(folder));
    hw::SetReviewBeforeWriting(s.path(QStringLiteral("Default.ini")), true);
    const QMap<QString, uitest::FileState> before = Snapshot(folder);

    ReviewWindow* review = RunToReview(w);
    QVERIFY(review);
    QCOMPARE(review->windowTitle(), QStringLiteral("Review Changes"));
    QCOMPARE(review->windowModality(), Qt::WindowModal);
    QCOMPARE(Snapshot(folder), before);  // nothing written yet
    QCOMPARE(Items(w.runLog()).mid(Items(w.runLog()).size() - 3),
             QStringList({" -> Waiting for review: nothing written yet.", "Waiting for review.", ""}));
    QCOMPARE(w.runLog()->item(w.runLog()->count() - 2)->foreground().color(),
             hw::LogView::ColourOf(hw::LogView::Kind::Note));  // not a green "Ready."

    // The files: changed ones in the text colour, unchanged ones greyed.
    QTreeWidget* files = review->fileList();
    const QColor grey = review->palette().color(QPalette::Disabled, QPalette::Text);
    const QMap<QString, QString> expectedStates = {{"EventGadget.pb", "Changed"},
                                                   {"project.pbm", "Changed"},
                                                   {"EventMenu.pb", "Unchanged"},
                                                   {"Main.pb", "Unchanged"}};
    for (auto it = expectedStates.cbegin(); it != expectedStates.cend(); ++it) {
      const int row = RowOf(files, it.key());
      QVERIFY2(row >= 0, qPrintable(it.key()));
      QTreeWidgetItem* item = files->topLevelItem(row);
      QCOMPARE(item->text(1), it.value());
      QCOMPARE(item->foreground(0).color() == grey, it.value() == QLatin1String("Unchanged"));
    }

    // The diffs: added lines green, removed lines red, the rest uncoloured;
    // an unchanged file says so.
    QMap<QString, QString> shownDiffs;
    for (int row = 0; row < files->topLevelItemCount(); ++row) {
      CHECKED(ClickRow(files, row));
      shownDiffs.insert(files->topLevelItem(row)->text(0), review->diffView()->toPlainText());
    }
    CHECKED(ClickRow(files, RowOf(files, QStringLiteral("EventGadget.pb"))));
    const auto gadgetLines = DiffLines(review->diffView());
    QVERIFY(gadgetLines.size() > 3);
    QCOMPARE(gadgetLines[0].first, QStringLiteral("--- a/EventGadget.pb"));
    bool addedButton = false;
    for (const auto& [text, colour] : gadgetLines) {
      if (text.startsWith(QLatin1String("---")) || text.startsWith(QLatin1String("+++"))) continue;
      const QColor expected = text.startsWith(QLatin1Char('+'))   ? ReviewWindow::AddedColour()
                              : text.startsWith(QLatin1Char('-')) ? ReviewWindow::RemovedColour()
                              : text.startsWith(QLatin1String("@@")) ? colour
                                                                     : QColor();
      QVERIFY2(colour == expected, qPrintable(text));
      addedButton = addedButton || (text.startsWith(QLatin1Char('+')) && text.contains(QLatin1String("Button_1")));
    }
    QVERIFY2(addedButton, qPrintable(review->diffView()->toPlainText()));
    // Green for added, red for removed, whatever the exact shades.
    const QColor green = ReviewWindow::AddedColour(), red = ReviewWindow::RemovedColour();
    QVERIFY(green.green() > green.red() && green.green() > green.blue());
    QVERIFY(red.red() > red.green() && red.red() > red.blue());
    CHECKED(ClickRow(files, RowOf(files, QStringLiteral("project.pbm"))));
    bool removedClick = false;
    for (const auto& [text, colour] : DiffLines(review->diffView()))
      removedClick = removedClick || (text.startsWith(QLatin1Char('-')) && !text.startsWith(QLatin1String("---")) &&
                                      colour == ReviewWindow::RemovedColour());
    QVERIFY2(removedClick, qPrintable(review->diffView()->toPlainText()));
    CHECKED(ClickRow(files, RowOf(files, QStringLiteral("Main.pb"))));
    QCOMPARE(review->diffView()->toPlainText(), QStringLiteral("This file would not change: it is not written."));

    QPointer<ReviewWindow> watched = review;
    if (how == QLatin1String("apply")) QTest::mouseClick(review->applyButton(), Qt::LeftButton);
    else if (how == QLatin1String("alt+a")) QTest::keyClick(review, Qt::Key_A, Qt::AltModifier);
    else if (how == QLatin1String("cancel")) QTest::mouseClick(review->cancelButton(), Qt::LeftButton);
    else if (how == QLatin1String("esc")) QTest::keyClick(review, Qt::Key_Escape);
    else uitest::PressCloseBox(review);
    QTRY_VERIFY(!watched);

    const QMap<QString, uitest::FileState> after = Snapshot(folder);
    const QStringList log = Items(w.runLog());
    if (!applies) {
      QCOMPARE(after, before);
      QCOMPARE(log.mid(log.size() - 3), QStringList({" -> Review cancelled: nothing written.", "Cancel.", ""}));
      return;
    }
    // Exactly what was shown: each file's diff from its old bytes to the
    // bytes on disk now is the diff the window showed; unchanged files keep
    // their modification times.
    for (auto it = shownDiffs.cbegin(); it != shownDiffs.cend(); ++it) {
      const uitest::FileState old = before.value(it.key());
      const bool existed = before.contains(it.key());
      const QByteArray diff = hw::UnifiedDiff(it.key(), old.bytes, existed, after.value(it.key()).bytes);
      if (diff.isEmpty()) {
        QCOMPARE(after.value(it.key()), old);
        QCOMPARE(it.value(), QStringLiteral("This file would not change: it is not written."));
      } else {
        QCOMPARE(it.value(), AsShown(diff));
      }
    }
    QVERIFY(log.contains(QStringLiteral(" -> Write File ") + Shown(folder + QStringLiteral("/EventGadget.pb"))));
    QVERIFY(log.contains(QStringLiteral(" -> Unchanged File ") + Shown(folder + QStringLiteral("/Main.pb"))));
    // The desktop names the project file's save before the end.
    QCOMPARE(log.mid(log.size() - 3),
             QStringList({" -> Project file saved: " + Shown(folder + QStringLiteral("/project.pbm")), "Ready.", ""}));
    QVERIFY(w.model().ProjectSaved);
    QVERIFY(!w.windowTitle().contains(QLatin1Char('*')));
  }

  // A form saved between the review and Apply: nothing is written, the run
  // is made again, and the new review shows the saved form; its Apply
  // writes that.
  void aFormSavedAfterTheReviewIsReviewedAgain() {
    Session s(true);
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QString folder = s.projectFolder();
    ReviewWindow* first = RunToReview(w);
    QVERIFY(first);
    QCOMPARE(first->fileList()->topLevelItem(RowOf(first->fileList(), QStringLiteral("EventGadget.pb")))->text(1),
             QStringLiteral("New"));
    CHECKED(EditForm(folder));
    const QMap<QString, uitest::FileState> edited = Snapshot(folder);

    QSignalSpy finished(&w, &hw::MainWindow::runFinished);
    QPointer<ReviewWindow> watched = first;
    QTest::mouseClick(first->applyButton(), Qt::LeftButton);
    QVERIFY(finished.wait(uitest::kRunTimeout));
    QTRY_VERIFY(!watched);
    QCOMPARE(Snapshot(folder), edited);  // nothing written
    QVERIFY(Items(w.runLog()).contains(QStringLiteral(" -> Note: ") + Shown(folder + QStringLiteral("/Form.pbf")) +
                                       QStringLiteral(" changed after the review; nothing written.")));

    ReviewWindow* second = w.reviewWindow();
    QVERIFY(second);
    QTRY_VERIFY(second->isVisible());
    CHECKED(ClickRow(second->fileList(), RowOf(second->fileList(), QStringLiteral("EventGadget.pb"))));
    QVERIFY2(second->diffView()->toPlainText().contains(QLatin1String("Button_1")),
             qPrintable(second->diffView()->toPlainText()));
    QTest::mouseClick(second->applyButton(), Qt::LeftButton);
    QTRY_VERIFY(!w.reviewWindow());
    QVERIFY(uitest::ReadBytes(folder + QStringLiteral("/EventGadget.pb")).contains("Button_1"));
    QCOMPARE(Items(w.runLog()).mid(Items(w.runLog()).size() - 2), QStringList({"Ready.", ""}));
  }

  // A run that would change nothing opens no window and writes nothing.
  void aRunThatChangesNothingIsNotReviewed() {
    Session s;
    hw::MainWindow& w = s.w();
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));
    hw::SetReviewBeforeWriting(s.path(QStringLiteral("Default.ini")), true);
    const QMap<QString, uitest::FileState> before = Snapshot(s.projectFolder());
    CHECKED(uitest::RunThroughOptionsWindow(w, RunResult::Ready));
    QVERIFY(!w.reviewWindow());
    QCOMPARE(Snapshot(s.projectFolder()), before);
    const QStringList log = Items(w.runLog());
    QVERIFY2(log.contains(QStringLiteral(" -> No file would change: nothing to review.")), qPrintable(log.join('\n')));
    // Nothing was waited for, so the log does not say it waits.
    QVERIFY2(!log.contains(QStringLiteral("Waiting for review.")), qPrintable(log.join('\n')));
    QCOMPARE(log.mid(log.size() - 2), QStringList({"Ready.", ""}));
  }

  // The check box: on by default; off, Start writes at once; remembered
  // for the next options window and the next start of the application.
  void theOptionIsRememberedAndOffWritesAtOnce() {
    Session s(true);
    hw::MainWindow& w = s.w();
    const QString ini = s.path(QStringLiteral("Default.ini"));
    QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Review"));  // as on a first start
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());

    CHECKED(uitest::OpenOptionsWindow(w));
    QCheckBox* box = w.optionsWindow()->reviewBox();
    QCOMPARE(box->text(), QStringLiteral("Review changes before writing"));
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QSignalSpy finished(&w, &hw::MainWindow::runFinished);
    QTest::mouseClick(w.optionsWindow()->startButton(), Qt::LeftButton);
    QVERIFY(finished.wait(uitest::kRunTimeout));
    QVERIFY(!w.reviewWindow());
    QVERIFY(QFileInfo::exists(s.projectFolder() + QStringLiteral("/EventGadget.pb")));  // written at once
    QTRY_VERIFY(!w.optionsWindow());

    CHECKED(uitest::OpenOptionsWindow(w));
    QVERIFY(!w.optionsWindow()->reviewBox()->isChecked());
    w.optionsWindow()->close();
    QTRY_VERIFY(!w.optionsWindow());
    {
      hw::MainWindow next(s.model, s.fs, hw::AppPaths{ini, s.path(QStringLiteral("UserList.INI"))});
      next.show();
      CHECKED(uitest::OpenOptionsWindow(next));
      QVERIFY(!next.optionsWindow()->reviewBox()->isChecked());
      QTest::mouseClick(next.optionsWindow()->reviewBox(), Qt::LeftButton);
      next.optionsWindow()->close();
    }
    QVERIFY(hw::ReviewBeforeWriting(ini));
  }
};

HW_UI_TEST_MAIN(ReviewWindowTest)
#include "reviewwindow_test.moc"
