// The binding dialog: pairing old and new names of every kind in one
// window, what it shows of each name, releasing pairs, suggestions, and the
// one-time decision that ends the worker's wait (its keyboard, the question
// about unbound names and its size: bindingkeys_test.cpp).

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "ui/bindingdialog.h"
#include "bindingtestsupport.h"
#include "uitestsupport.h"

using hw::BindingDialog;
using hw::BindingName;
using hw::BindingQuestion;
using uitest::ClickItem;
using uitest::DoubleClickItem;
using uitest::GroupedItems;
using uitest::Items;
using uitest::PressCloseBox;
using uitest::Prompts;
using bindingtest::Key;
using bindingtest::Question;

// In QtTest each private slot is a test case, and a slot named with the suffix _data supplies the
// rows that the slot of the same name reads with QFETCH.
class BindingDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One dialog for every kind: the title says what it is for, the groups
  // of its lists name the kinds.
  void titleSaysWhatItIsFor_data() {
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("window") << QList<int>{1};
    QTest::newRow("menu") << QList<int>{2};
    QTest::newRow("menu item") << QList<int>{3};
    QTest::newRow("status bar") << QList<int>{4};
    QTest::newRow("toolbar") << QList<int>{5};
    QTest::newRow("gadget") << QList<int>{6};
    // The "several" row passes three questions and expects three top-level groups in the old list.
    QTest::newRow("several") << QList<int>{3, 5, 6};
  }
  void titleSaysWhatItIsFor() {
    QFETCH(QList<int>, kinds);
    QList<BindingQuestion> questions;
    // Every kind gets one old name "A" and one new name "B"; only the title and the group count
    // are checked.
    for (int kind : kinds) questions.append(Question(kind, {"A"}, {"B"}));
    BindingDialog dialog(questions, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Bind Renamed Names"));
    QCOMPARE(dialog.oldList()->topLevelItemCount(), kinds.size());
  }

  void showsEveryNameInFullWithItsKindWindowAndLook() {
    const QString longName = QStringLiteral("Window_Settings_Button_OK_With_A_Really_Long_Name_That_Never_Fits");
    BindingQuestion gadgets;
    gadgets.kind = 6;
    // The second old name has an empty window and look, so one group holds a row with details and
    // one without.
    gadgets.oldNames = {{longName, "Window_Settings", "ButtonGadget(10, 10, 80, 25, \"OK\")"},
                        {"Window_Settings_Loose", "", ""}};
    gadgets.newNames = {{"Window_Settings_Button_Apply", "Window_Settings", "ButtonGadget(10, 10, 80, 25, \"Apply\")"}};
    BindingQuestion items = Question(3, {"Window_Settings_Quit"}, {"Window_Settings_Exit"});
    auto dialog = bindingtest::Open({items, gadgets});
    QVERIFY(dialog);

    // Grouped by kind, in kind order, the groups themselves not selectable.
    QTreeWidget* olds = dialog->oldList();
    QCOMPARE(olds->topLevelItemCount(), 2);
    // MenuItem (kind 3) comes before Gadget (kind 6).
    QCOMPARE(olds->topLevelItem(0)->text(0), QString("MenuItem"));
    QCOMPARE(olds->topLevelItem(1)->text(0), QString("Gadget"));
    QVERIFY(!(olds->topLevelItem(0)->flags() & Qt::ItemIsSelectable));
    // Items lists the names across all groups in row order, leaving out the group rows.
    QCOMPARE(Items(olds), QStringList({"Window_Settings_Quit", longName, "Window_Settings_Loose"}));
    QCOMPARE(olds->headerItem()->text(1), QString("Window"));
    QCOMPARE(olds->headerItem()->text(2), QString("Looks like"));

    // Index 1 of the flattened rows is the long name, because Window_Settings_Quit in the MenuItem
    // group is index 0.
    QTreeWidgetItem* item = GroupedItems(olds).at(1);
    QCOMPARE(item->text(1), QString("Window_Settings"));
    QCOMPARE(item->text(2), QString("ButtonGadget(10, 10, 80, 25, \"OK\")"));
    QCOMPARE(item->data(0, BindingDialog::KindRole).toInt(), 6);
    // Never cut: the column is as wide as the name, and the tooltip holds
    // everything the row says.
    const QFontMetrics metrics(item->font(0));
    // On failure the message prints the column width next to the width of the text.
    QVERIFY2(olds->columnWidth(0) >= metrics.horizontalAdvance(longName),
             qPrintable(QStringLiteral("column %1 < text %2").arg(olds->columnWidth(0)).arg(metrics.horizontalAdvance(longName))));
    // Each of the three columns carries a tooltip holding the kind, the name, the window and the
    // look.
    for (int c = 0; c < 3; ++c) {
      const QString tip = item->toolTip(c);
      for (const QString& part : {QStringLiteral("Gadget"), longName, QStringLiteral("Window_Settings"),
                                  QStringLiteral("ButtonGadget(10, 10, 80, 25, \"OK\")")})
        QVERIFY2(tip.contains(part), qPrintable(tip));
    }
    QCOMPARE(olds->textElideMode(), Qt::ElideRight);  // only with the tooltip behind it

    // A pair shows both names and the window, its tooltip both descriptions.
    ClickItem(olds, 1);
    ClickItem(dialog->newList(), 1);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    // value(0) returns null when no pair exists, so the QVERIFY fails instead of dereferencing a
    // missing item.
    QTreeWidgetItem* pair = GroupedItems(dialog->todoList()).value(0);
    QVERIFY(pair);
    QCOMPARE(pair->text(0), longName);
    QCOMPARE(pair->text(1), QString("Window_Settings_Button_Apply"));
    QCOMPARE(pair->text(2), QString("Window_Settings"));
    // The pair's tooltip holds the looks of both the old and the new name.
    QVERIFY(pair->toolTip(0).contains("ButtonGadget(10, 10, 80, 25, \"OK\")"));
    QVERIFY(pair->toolTip(0).contains("ButtonGadget(10, 10, 80, 25, \"Apply\")"));
    QVERIFY(dialog->todoList()->columnWidth(0) >= metrics.horizontalAdvance(longName));

    // The buttons, with their keys.
    QCOMPARE(dialog->bindButton()->text(), QString("&Bind"));
    QCOMPARE(dialog->releaseButton()->text(), QString("&Release"));
    QCOMPARE(dialog->continueButton()->text(), QString("&Continue"));
    QCOMPARE(dialog->cancelButton()->text(), QString("Cancel"));
    // All three lists allow a single selected row.
    for (QTreeWidget* list : {dialog->oldList(), dialog->newList(), dialog->todoList()})
      QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
  }

  void bindMovesThePairToThePairList_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Bind button") << "button";
    QTest::newRow("double click on old entry") << "old";
    QTest::newRow("double click on new entry") << "new";
    QTest::newRow("Enter") << "enter";
  }
  void bindMovesThePairToThePairList() {
    QFETCH(QString, how);
    auto dialog = bindingtest::Open({"Window_0", "Window_1", "Window_2"}, {"frmOther", "frmMain"}, 1);
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);

    // The button and Return paths both select in both lists first; the double-click paths select
    // one list and double-click the other.
    if (how == "button" || how == "enter") {
      ClickItem(dialog->oldList(), 1);
      ClickItem(dialog->newList(), 1);
      if (how == "button")
        QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
      else
        Key(Qt::Key_Return);
    } else if (how == "old") {
      ClickItem(dialog->newList(), 1);
      DoubleClickItem(dialog->oldList(), 1);
    } else {
      ClickItem(dialog->oldList(), 1);
      DoubleClickItem(dialog->newList(), 1);
    }

    QCOMPARE(dialog->todoEntries(), QStringList({"Window_1 > frmMain"}));
    QCOMPARE(Items(dialog->todoList()), QStringList({"Window_1"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"Window_0", "Window_2"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"frmOther"}));
    // Binding alone does not emit decided.
    QCOMPARE(decided.count(), 0);
    // A successful bind shows no message.
    QVERIFY(dialog->messageLabel()->text().isEmpty());

    // A second pair goes after the first.
    ClickItem(dialog->oldList(), 1);
    // After frmMain was bound, row 0 of the new list is frmOther.
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_1 > frmMain", "Window_2 > frmOther"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"Window_0"}));
    // The emptied group row stays in the tree, hidden, so topLevelItem(0) still exists.
    QCOMPARE(dialog->newList()->topLevelItem(0)->isHidden(), true);  // an empty group goes
    QCOMPARE(Items(dialog->newList()), QStringList());
  }

  void bindNeedsASelectionOfOneKindInBothLists_data() {
    QTest::addColumn<int>("oldRow");  // -1: nothing selected
    QTest::addColumn<int>("newRow");
    QTest::addColumn<QString>("message");
    QTest::newRow("only old selected") << 0 << -1 << "Select an old name and a new name to bind.";
    QTest::newRow("only new selected") << -1 << 0 << "Select an old name and a new name to bind.";
    QTest::newRow("nothing selected") << -1 << -1 << "Select an old name and a new name to bind.";
    // Old row 0 is A, a MenuItem. New row 2 is Y, a Gadget, after M, X and Y in row order. The
    // message names the kind of the old name.
    QTest::newRow("two kinds") << 0 << 2 << "A MenuItem can only be bound to a MenuItem.";
  }
  void bindNeedsASelectionOfOneKindInBothLists() {
    QFETCH(int, oldRow);
    QFETCH(int, newRow);
    QFETCH(QString, message);
    auto dialog = bindingtest::Open({Question(3, {"A"}, {"M"}), Question(6, {"B"}, {"X", "Y"})});
    QVERIFY(dialog);
    if (oldRow >= 0) ClickItem(dialog->oldList(), oldRow);
    if (newRow >= 0) ClickItem(dialog->newList(), newRow);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->messageLabel()->text(), message);
    // A double click on a list that has the selection binds nothing either.
    if (oldRow >= 0) DoubleClickItem(dialog->oldList(), oldRow);
    if (newRow >= 0) DoubleClickItem(dialog->newList(), newRow);

    QCOMPARE(dialog->todoList()->topLevelItemCount(), 2);
    QCOMPARE(dialog->todoEntries(), QStringList());
    QCOMPARE(Items(dialog->oldList()), QStringList({"A", "B"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"M", "X", "Y"}));
  }

  void theSamePairIsNotAddedTwice() {
    // The same name twice in a list can produce the same pair again.
    auto dialog = bindingtest::Open({"Gadget_0", "Gadget_0"}, {"btnOk", "btnOk"});
    QVERIFY(dialog);
    // The second round selects the remaining copies, which form the same pair; it is not added
    // again, and both copies stay in their lists.
    for (int round = 0; round < 2; ++round) {
      ClickItem(dialog->oldList(), 0);
      ClickItem(dialog->newList(), 0);
      QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    }
    QCOMPARE(dialog->todoEntries(), QStringList({"Gadget_0 > btnOk"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"Gadget_0"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"btnOk"}));
  }

  void releasePutsBothNamesBackAtTheEndsOfTheirKind_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Release button") << "button";
    QTest::newRow("double click on the pair") << "double";
    QTest::newRow("Delete") << "delete";
  }
  void releasePutsBothNamesBackAtTheEndsOfTheirKind() {
    QFETCH(QString, how);
    // Only A gets a window and a look; the test checks that these return with it after release.
    BindingQuestion gadgets = Question(6, {"A", "B", "C"}, {"X", "Y", "Z"});
    gadgets.oldNames[0].window = QStringLiteral("Window_0");
    gadgets.oldNames[0].look = QStringLiteral("ButtonGadget(1, 2, 3, 4, \"A\")");
    auto dialog = bindingtest::Open({gadgets, Question(4, {"S"}, {"T"})});
    QVERIFY(dialog);
    // Groups follow kind order, not the order of the questions, so the status bar (kind 4)
    // precedes the gadgets (kind 6) and row 1 is A.
    ClickItem(dialog->oldList(), 1);  // A (the status bar comes first)
    ClickItem(dialog->newList(), 2);  // Y
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    ClickItem(dialog->oldList(), 1);  // B
    ClickItem(dialog->newList(), 1);  // X
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Y", "B > X"}));

    if (how == "double") {
      DoubleClickItem(dialog->todoList(), 0);
    } else {
      ClickItem(dialog->todoList(), 0);
      if (how == "button")
        QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
      else
        Key(Qt::Key_Delete);
    }
    QCOMPARE(dialog->todoEntries(), QStringList({"B > X"}));
    // Released names go to the end of their own kind: A after C, and Y after Z, while the status
    // bar names S and T stay first.
    QCOMPARE(Items(dialog->oldList()), QStringList({"S", "C", "A"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"T", "Z", "Y"}));
    // The name comes back with what the run said of it.
    QTreeWidgetItem* back = GroupedItems(dialog->oldList()).at(2);
    QCOMPARE(back->text(1), QString("Window_0"));
    QCOMPARE(back->text(2), QString("ButtonGadget(1, 2, 3, 4, \"A\")"));
    QCOMPARE(back->data(0, BindingDialog::KindRole).toInt(), 6);
  }

  void suggestedPairsOpenBoundAndMarked() {
    // "Gone" is not among the old names, so that suggestion is dropped.
    const QList<hw::Rename> suggested = {{"B", "Y", 6}, {"Gone", "X", 6}, {"A", "Z", 6}};
    auto dialog = bindingtest::Open({Question(6, {"A", "B", "C"}, {"X", "Y", "Z"}, suggested)});
    QVERIFY(dialog);
    // A suggestion whose names are not in the lists is left out.
    QCOMPARE(dialog->todoEntries(), QStringList({"B > Y", "A > Z"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"C"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"X"}));
    // Only the two surviving suggestions are checked: each one is marked, set in italics and has a
    // tooltip starting with "Suggested".
    for (int i = 0; i < 2; ++i) {
      QTreeWidgetItem* item = GroupedItems(dialog->todoList()).at(i);
      QVERIFY(item->data(0, BindingDialog::SuggestedRole).toBool());
      QVERIFY(item->font(0).italic());
      QVERIFY(item->toolTip(0).startsWith("Suggested"));
    }
    bool hint = false;
    // Any visible label containing "Suggested" counts as the hint.
    for (QLabel* l : dialog->findChildren<QLabel*>()) hint = hint || (l->isVisible() && l->text().contains("Suggested"));
    QVERIFY(hint);

    // Release undoes one suggestion; a pair bound by hand is not marked.
    ClickItem(dialog->todoList(), 0);
    QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Z"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"C", "B"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"X", "Y"}));
    // Row 0 of each list is now C and X, ahead of the released B and Y.
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Z", "C > X"}));
    QVERIFY(!GroupedItems(dialog->todoList()).at(1)->data(0, BindingDialog::SuggestedRole).toBool());
    QVERIFY(!GroupedItems(dialog->todoList()).at(1)->font(0).italic());

    // Continue applies what is bound; B is left unbound after the question.
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    Prompts prompts;
    // The box asking about the still unbound B is answered Yes.
    prompts.box(QMessageBox::Yes);
    QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    // QTRY waits through the event loop, since the decision comes after the box is answered.
    QTRY_COMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), 0);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Z", "C > X"}));
    const QList<hw::Rename> pairs = dialog->pairs();
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs[1].Kind, 6);
  }

  void withoutSuggestionsNoHint() {
    auto dialog = bindingtest::Open({"A"}, {"X"});
    QVERIFY(dialog);
    for (QLabel* l : dialog->findChildren<QLabel*>()) QVERIFY(!l->isVisible() || !l->text().contains("Suggested"));
  }

  void releaseWithoutSelectionDoesNothing() {
    auto dialog = bindingtest::Open({"A"}, {"X"});
    QVERIFY(dialog);
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    dialog->todoList()->clearSelection();
    QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    QCOMPARE(dialog->messageLabel()->text(), QString("Select a pair to release."));
    QCOMPARE(dialog->todoEntries(), QStringList({"A > X"}));
    QCOMPARE(Items(dialog->oldList()), QStringList());
    QCOMPARE(Items(dialog->newList()), QStringList());
  }

  void afterTheDecisionEverythingIsIgnoredUntilTheOwnerCloses_data() {
    QTest::addColumn<QString>("decideBy");
    QTest::addColumn<int>("result");
    QTest::newRow("Continue") << "continue" << 0;
    QTest::newRow("Leave Unbound") << "leave" << 0;
    QTest::newRow("Cancel") << "cancel" << 2;
    QTest::newRow("close box") << "closebox" << 2;
  }
  void afterTheDecisionEverythingIsIgnoredUntilTheOwnerCloses() {
    QFETCH(QString, decideBy);
    QFETCH(int, result);
    // Only the Continue row binds both names; the Leave Unbound row leaves B unbound so that
    // Continue asks first.
    const bool allBound = decideBy == "continue";
    auto dialog = bindingtest::Open({"A", "B"}, {"X", "Y"});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);

    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    if (allBound) {
      ClickItem(dialog->oldList(), 0);
      ClickItem(dialog->newList(), 0);
      QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    }
    const QStringList todo = dialog->todoEntries();

    Prompts prompts;
    if (decideBy == "closebox") {
      PressCloseBox(dialog.get());
    } else if (decideBy == "cancel") {
      QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    } else {
      // A Yes answer is queued only when a name is unbound.
      if (!allBound) prompts.box(QMessageBox::Yes);
      QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
      QVERIFY(prompts.done());
    }
    QCOMPARE(prompts.unexpected(), QStringList());
    const qsizetype asked = prompts.seen().size();
    // Only the Leave Unbound path shows exactly one question; Cancel and the close box ask
    // nothing.
    QCOMPARE(asked, qsizetype(decideBy == "leave" ? 1 : 0));
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), result);

    // Everything the user can still try in the moment before the owner
    // closes the window: none of it decides again, asks or changes the
    // lists.
    if (!allBound) {
      // Only when names remain in the lists can a new selection be made.
      ClickItem(dialog->oldList(), 0);
      ClickItem(dialog->newList(), 0);
    }
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    dialog->bindButton()->click();
    if (!todo.isEmpty()) {
      ClickItem(dialog->todoList(), 0);
      DoubleClickItem(dialog->todoList(), 0);
    }
    QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    dialog->continueButton()->click();
    dialog->cancelButton()->click();
    PressCloseBox(dialog.get());
    PressCloseBox(dialog.get());
    // Escape, Return, Delete and Ctrl+Return are sent straight to the dialog after the decision.
    for (const auto& key : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::NoModifier},
                            std::pair{Qt::Key_Delete, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::ControlModifier}})
      QTest::keyClick(dialog.get(), key.first, key.second);
    // A direct reject() call must not decide again either.
    dialog->reject();

    QCOMPARE(decided.count(), 1);
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen().size(), asked);
    // The dialog stays open after deciding; closing it is left to the owner.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->todoEntries(), todo);
    // Every list and button is disabled once the decision is made.
    for (QWidget* w : std::initializer_list<QWidget*>{dialog->oldList(), dialog->newList(), dialog->todoList(),
                                                      dialog->bindButton(), dialog->releaseButton(),
                                                      dialog->continueButton(), dialog->cancelButton()})
      QVERIFY(!w->isEnabled());

    // The owner's close works and still gives no second decision.
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(decided.count(), 1);
  }

  void theOwnerCanDeleteTheDialogLater() {
    // A question with one old name and no new names is enough to open the dialog.
    auto* dialog = new BindingDialog({Question(2, {"A"}, {})}, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QSignalSpy decided(dialog, &BindingDialog::decided);
    // QPointer turns null once the dialog is deleted, which lets the test observe the deleteLater.
    QPointer<BindingDialog> guard(dialog);
    // The owner reacts to decided by closing the dialog and scheduling its deletion.
    connect(dialog, &BindingDialog::decided, dialog, [dialog] {
      dialog->close();
      dialog->deleteLater();
    });
    PressCloseBox(dialog);
    QCOMPARE(decided.count(), 1);
    // QTRY runs the event loop, which performs the deferred delete.
    QTRY_VERIFY(guard.isNull());
  }
};

HW_UI_TEST_MAIN(BindingDialogTest)
#include "bindingdialog_test.moc"
