// Every text whole in the two windows where names must be read: Review
// Changes and the binding dialog, with names of 60 characters, at the
// font's size and at twice that. No cell is narrower than its text unless
// the list scrolls to it, no label is cut, pairs read "old → new" in full,
// notes wrap instead of running off to the side.

#include <QPlainTextEdit>
#include <QPushButton>

#include "cuttext.h"
#include "run/review.h"
#include "ui/bindingdialog.h"
#include "ui/reviewwindow.h"
#include "uitestsupport.h"

using hw::BindingDialog;
using hw::ReviewWindow;

namespace {

// A name of 60 characters starting with prefix, as the Form Designer's
// constants look ("Window_Preferences_CheckBox_...").
QString Long(const QString& prefix) {
  QString name = prefix;
  for (int i = 0; name.size() < 60; ++i) name += QStringLiteral("_Part%1").arg(i);
  return name.left(60);
}

QStringList CutInTrees(QWidget* root) {
  QStringList cut;
  for (QTreeWidget* tree : root->findChildren<QTreeWidget*>())
    for (const QString& c : uitest::CutCells(tree)) cut << tree->objectName() + QLatin1Char(' ') + c;
  return cut;
}

}  // namespace

class WholeTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fontScale_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("1x font") << 1.0;
    QTest::newRow("2x font") << 2.0;
  }

  void reviewShowsEveryTextWhole_data() { fontScale_data(); }
  void reviewShowsEveryTextWhole() {
    QFETCH(double, scale);
    const QString folder = QStringLiteral("/projects/demo/");
    hw::ReviewedRun run;
    run.files.append({folder + Long(QStringLiteral("Forms/Window_Preferences_Form")) + QStringLiteral(".pb"),
                      hw::ReviewedFile::Changed, "a\n", "b\n"});
    run.files.append({folder + QStringLiteral("EventGadget.pb"), hw::ReviewedFile::New, {}, "c\n"});
    // Two pairs that differ only at their ends.
    const QString oldName = Long(QStringLiteral("Window_Preferences_CheckBox_Hidden"));
    const QString newName = Long(QStringLiteral("Window_Preferences_CheckBox_Shown"));
    run.renames = {{oldName, newName, hw::KindGadget},
                   {oldName.left(59) + QLatin1Char('X'), newName.left(59) + QLatin1Char('X'), hw::KindGadget}};
    const QString note = QStringLiteral(" -> Note: EventGadget_%1() in EventGadget.pb stays: its gadget is gone.").arg(oldName);
    const QString unbroken = QStringLiteral(" -> Warning: ") + Long(QStringLiteral("x")) + Long(QStringLiteral("y"));
    run.notes = {note, unbroken};

    ReviewWindow review(run, folder, nullptr);
    review.show();
    QVERIFY(QTest::qWaitForWindowExposed(&review));
    if (scale != 1.0) uitest::ScaleFont(&review, scale);

    QCOMPARE(CutInTrees(&review), QStringList());
    QCOMPARE(uitest::CutLabels(&review), QStringList());
    QCOMPARE(uitest::CutTexts(&review), QStringList());

    // The pairs read "old → new" in full.
    QTreeWidget* pairs = review.pairList();
    QCOMPARE(pairs->topLevelItemCount(), 2);
    QCOMPARE(pairs->topLevelItem(0)->text(0), oldName + QStringLiteral(" \u2192 ") + newName);
    QCOMPARE(pairs->topLevelItem(0)->text(1), QStringLiteral("Gadget"));
    QCOMPARE(review.fileList()->topLevelItem(0)->text(0),
             QDir::toNativeSeparators(Long(QStringLiteral("Forms/Window_Preferences_Form")) + QStringLiteral(".pb")));

    // The notes wrap at the view's width: nothing to scroll sideways to,
    // and every note is there whole.
    QPlainTextEdit* notes = review.noteView();
    QCOMPARE(notes->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(notes->toPlainText(), run.notes.join(QLatin1Char('\n')));
    QVERIFY2(notes->document()->lineCount() > notes->document()->blockCount(), "the long notes do not wrap");

    // Apply and Cancel are reachable.
    for (QPushButton* b : {review.applyButton(), review.cancelButton()})
      QVERIFY(review.rect().contains(QRect(b->mapTo(&review, QPoint(0, 0)), b->size())));
  }

  void bindingDialogShowsEveryTextWhole_data() { fontScale_data(); }
  void bindingDialogShowsEveryTextWhole() {
    QFETCH(double, scale);
    const QString window = Long(QStringLiteral("Window_Preferences"));
    const QString look = QStringLiteral("ButtonGadget(#%1, 210, 110, 80, 25, \"Apply the changed preferences now\")")
                             .arg(Long(QStringLiteral("Button")));
    hw::BindingQuestion gadgets;
    gadgets.kind = hw::KindGadget;
    gadgets.oldNames = {{Long(QStringLiteral("Window_Preferences_Button_Apply")), window, look},
                        {Long(QStringLiteral("Window_Preferences_Button_Cancel")), window, look}};
    gadgets.newNames = {{Long(QStringLiteral("Window_Settings_Button_Apply")), window, look},
                        {Long(QStringLiteral("Window_Settings_Button_Cancel")), window, look}};
    gadgets.suggested = {{gadgets.oldNames[1].name, gadgets.newNames[1].name, hw::KindGadget}};
    // More names than the lists show at once: the longest look comes last,
    // where the list scrolls to it.
    for (int i = 0; i < 40; ++i) {
      gadgets.oldNames.append({QStringLiteral("Window_Preferences_Check_%1").arg(i), window, QStringLiteral("CheckBoxGadget()")});
      gadgets.newNames.append({QStringLiteral("Window_Settings_Check_%1").arg(i), window, QStringLiteral("CheckBoxGadget()")});
    }
    gadgets.oldNames.append({Long(QStringLiteral("Window_Preferences_Last")), window, look + look});
    hw::BindingQuestion windows;
    windows.kind = hw::KindWindow;
    windows.oldNames = {{window, QString(), QStringLiteral("\"Preferences of the whole application\"")}};
    windows.newNames = {{Long(QStringLiteral("Window_Settings")), QString(), QStringLiteral("\"Settings\"")}};

    BindingDialog dialog({windows, gadgets}, nullptr);
    dialog.oldList()->setObjectName(QStringLiteral("old names"));
    dialog.newList()->setObjectName(QStringLiteral("new names"));
    dialog.todoList()->setObjectName(QStringLiteral("pairs"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (scale != 1.0) uitest::ScaleFont(&dialog, scale);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Bind Renamed Names"));

    // "Looks like" holds the whole call, the window its whole name.
    QTreeWidgetItem* first = uitest::GroupedItems(dialog.oldList()).at(1);
    QCOMPARE(first->text(1), window);
    QCOMPARE(first->text(2), look);
    QCOMPARE(CutInTrees(&dialog), QStringList());
    QCOMPARE(uitest::CutLabels(&dialog), QStringList());
    QCOMPARE(uitest::CutTexts(&dialog), QStringList());

    // A message about a pair that cannot be bound is shown whole too.
    uitest::ClickItem(dialog.oldList(), 0);
    uitest::ClickItem(dialog.newList(), 1);
    QTest::mouseClick(dialog.bindButton(), Qt::LeftButton);
    QVERIFY(!dialog.messageLabel()->text().isEmpty());
    QApplication::processEvents();
    QCOMPARE(uitest::CutLabels(&dialog), QStringList());

    // A pair bound by hand and the suggested one (in italics). The dialog
    // fits its screen: on Windows' test platform, one of 240x320, the
    // lists of the larger font have no room for a row to click.
    if (dialog.oldList()->viewport()->height() < dialog.oldList()->visualItemRect(first).height())
      QSKIP("the screen is too small for the lists to show a row");
    uitest::ClickItem(dialog.oldList(), 1);
    uitest::ClickItem(dialog.newList(), 1);
    QTest::mouseClick(dialog.bindButton(), Qt::LeftButton);
    QCOMPARE(uitest::GroupedItems(dialog.todoList()).size(), 2);
    QCOMPARE(CutInTrees(&dialog), QStringList());
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
  }
};

HW_UI_TEST_MAIN(WholeTextTest)
#include "wholetext_test.moc"
