// The binding dialog: pairing old and new constants, releasing pairs, and
// the one-time decision that ends the worker's wait.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ui/bindingdialog.h"
#include "uitestsupport.h"

using hw::BindingDialog;
using uitest::ClickItem;
using uitest::DoubleClickItem;
using uitest::Items;
using uitest::PressCloseBox;
using uitest::Prompts;

class BindingDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<BindingDialog> open(const QStringList& oldEntries, const QStringList& newEntries, int kind = 6) {
    auto dialog = std::make_unique<BindingDialog>(kind, oldEntries, newEntries, nullptr);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) return nullptr;
    return dialog;
  }

 private Q_SLOTS:
  void titleNamesTheKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("window") << 1 << "Search and Replace - Window";
    QTest::newRow("menu") << 2 << "Search and Replace - MenuBar";
    QTest::newRow("menu item") << 3 << "Search and Replace - MenuItem";
    QTest::newRow("status bar") << 4 << "Search and Replace - StatusBar";
    QTest::newRow("toolbar") << 5 << "Search and Replace - ToolBar";
    QTest::newRow("gadget") << 6 << "Search and Replace - Gadget";
  }
  void titleNamesTheKind() {
    QFETCH(int, kind);
    QFETCH(QString, title);
    BindingDialog dialog(kind, {"A"}, {"B"}, nullptr);
    QCOMPARE(dialog.windowTitle(), title);
  }

  void opensWithTheListsAndFixedLayout() {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    BindingDialog dialog(1, {"Window_0", "Window_1"}, {"frmMain"}, &owner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(Items(dialog.oldList()), QStringList({"Window_0", "Window_1"}));
    QCOMPARE(Items(dialog.newList()), QStringList({"frmMain"}));
    QCOMPARE(dialog.todoList()->count(), 0);

    QCOMPARE(dialog.size(), QSize(770, 400));
    QCOMPARE(dialog.minimumSize(), QSize(770, 400));
    QCOMPARE(dialog.maximumSize(), QSize(770, 400));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    // Centred on the screen, not over the small owner in the corner.
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    QVERIFY2((dialog.geometry().center() - screenCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("dialog centre %1,%2 vs screen %3,%4")
                            .arg(dialog.geometry().center().x())
                            .arg(dialog.geometry().center().y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));

    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    auto label = [&](const QString& text) -> QLabel* {
      for (QLabel* l : labels)
        if (l->text() == text) return l;
      return nullptr;
    };
    const struct {
      QWidget* widget;
      QRect geometry;
      const char* what;
    } controls[] = {
        {label("Old Entry"), {10, 10, 130, 20}, "Old Entry label"},
        {label("New Entry"), {220, 10, 120, 20}, "New Entry label"},
        {label("Todo List"), {430, 10, 110, 20}, "Todo List label"},
        {dialog.oldList(), {10, 30, 200, 320}, "old list"},
        {dialog.newList(), {220, 30, 200, 320}, "new list"},
        {dialog.todoList(), {430, 30, 330, 320}, "todo list"},
        {dialog.bindButton(), {10, 360, 120, 30}, "Bind"},
        {dialog.releaseButton(), {150, 360, 120, 30}, "Release"},
        {dialog.continueButton(), {640, 360, 120, 30}, "Continue"},
    };
    for (const auto& c : controls) {
      QVERIFY2(c.widget, c.what);
      QVERIFY2(c.widget->geometry() == c.geometry, c.what);
    }
    QCOMPARE(dialog.bindButton()->text(), QString("Bind"));
    QCOMPARE(dialog.releaseButton()->text(), QString("Release"));
    QCOMPARE(dialog.continueButton()->text(), QString("Continue"));
    for (QListWidget* list : {dialog.oldList(), dialog.newList(), dialog.todoList()})
      QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
  }

  void bindMovesThePairToTheTodoList_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Bind button") << "button";
    QTest::newRow("double click on old entry") << "old";
    QTest::newRow("double click on new entry") << "new";
  }
  void bindMovesThePairToTheTodoList() {
    QFETCH(QString, how);
    auto dialog = open({"Window_0", "Window_1", "Window_2"}, {"frmOther", "frmMain"}, 1);
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);

    if (how == "button") {
      ClickItem(dialog->oldList(), 1);
      ClickItem(dialog->newList(), 1);
      QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    } else if (how == "old") {
      ClickItem(dialog->newList(), 1);
      DoubleClickItem(dialog->oldList(), 1);
    } else {
      ClickItem(dialog->oldList(), 1);
      DoubleClickItem(dialog->newList(), 1);
    }

    QCOMPARE(dialog->todoEntries(), QStringList({"Window_1 > frmMain"}));
    QCOMPARE(Items(dialog->todoList()), dialog->todoEntries());
    QCOMPARE(Items(dialog->oldList()), QStringList({"Window_0", "Window_2"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"frmOther"}));
    QCOMPARE(decided.count(), 0);

    // A second pair goes after the first.
    ClickItem(dialog->oldList(), 1);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_1 > frmMain", "Window_2 > frmOther"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"Window_0"}));
    QCOMPARE(dialog->newList()->count(), 0);
  }

  void bindNeedsASelectionInBothLists_data() {
    QTest::addColumn<int>("oldRow");  // -1: nothing selected
    QTest::addColumn<int>("newRow");
    QTest::newRow("only old selected") << 0 << -1;
    QTest::newRow("only new selected") << -1 << 0;
    QTest::newRow("nothing selected") << -1 << -1;
  }
  void bindNeedsASelectionInBothLists() {
    QFETCH(int, oldRow);
    QFETCH(int, newRow);
    auto dialog = open({"A", "B"}, {"X", "Y"});
    QVERIFY(dialog);
    if (oldRow >= 0) ClickItem(dialog->oldList(), oldRow);
    if (newRow >= 0) ClickItem(dialog->newList(), newRow);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    // A double click on the list that has the selection binds nothing either.
    if (oldRow >= 0) DoubleClickItem(dialog->oldList(), oldRow);
    if (newRow >= 0) DoubleClickItem(dialog->newList(), newRow);

    QCOMPARE(dialog->todoList()->count(), 0);
    QCOMPARE(Items(dialog->oldList()), QStringList({"A", "B"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"X", "Y"}));
  }

  void theSamePairIsNotAddedTwice() {
    // The same name twice in a list can produce the same pair again.
    auto dialog = open({"Gadget_0", "Gadget_0"}, {"btnOk", "btnOk"});
    QVERIFY(dialog);
    for (int round = 0; round < 2; ++round) {
      ClickItem(dialog->oldList(), 0);
      ClickItem(dialog->newList(), 0);
      QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    }
    QCOMPARE(dialog->todoEntries(), QStringList({"Gadget_0 > btnOk"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"Gadget_0"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"btnOk"}));
  }

  void releasePutsBothNamesBackAtTheEnds_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Release button") << false;
    QTest::newRow("double click on the pair") << true;
  }
  void releasePutsBothNamesBackAtTheEnds() {
    QFETCH(bool, doubleClick);
    auto dialog = open({"A", "B", "C"}, {"X", "Y", "Z"});
    QVERIFY(dialog);
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 1);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Y", "B > X"}));

    if (doubleClick) {
      DoubleClickItem(dialog->todoList(), 0);
    } else {
      ClickItem(dialog->todoList(), 0);
      QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    }
    QCOMPARE(dialog->todoEntries(), QStringList({"B > X"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"C", "A"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"Z", "Y"}));
  }

  void suggestedPairsOpenBoundAndMarked() {
    const QList<hw::Rename> suggested = {{"B", "Y", 6}, {"Gone", "X", 6}, {"A", "Z", 6}};
    auto dialog = std::make_unique<BindingDialog>(6, QStringList{"A", "B", "C"}, QStringList{"X", "Y", "Z"}, nullptr,
                                                  suggested);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // A suggestion whose names are not in the lists is left out.
    QCOMPARE(dialog->todoEntries(), QStringList({"B > Y", "A > Z"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"C"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"X"}));
    for (int i = 0; i < 2; ++i) {
      QListWidgetItem* item = dialog->todoList()->item(i);
      QVERIFY(item->data(BindingDialog::SuggestedRole).toBool());
      QVERIFY(item->font().italic());
      QVERIFY(!item->toolTip().isEmpty());
    }
    bool hint = false;
    for (QLabel* l : dialog->findChildren<QLabel*>()) hint = hint || (l->isVisible() && l->text().contains("Suggested"));
    QVERIFY(hint);

    // Release undoes one suggestion; a pair bound by hand is not marked.
    ClickItem(dialog->todoList(), 0);
    QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Z"}));
    QCOMPARE(Items(dialog->oldList()), QStringList({"C", "B"}));
    QCOMPARE(Items(dialog->newList()), QStringList({"X", "Y"}));
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Z", "C > X"}));
    QVERIFY(!dialog->todoList()->item(1)->data(BindingDialog::SuggestedRole).toBool());
    QVERIFY(!dialog->todoList()->item(1)->font().italic());

    // Continue applies what is bound; B is left unbound after the question.
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    Prompts prompts;
    prompts.box(QMessageBox::Yes);
    QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    QTRY_COMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), 0);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > Z", "C > X"}));
  }

  void withoutSuggestionsNoHint() {
    auto dialog = open({"A"}, {"X"});
    QVERIFY(dialog);
    for (QLabel* l : dialog->findChildren<QLabel*>()) QVERIFY(!l->text().contains("Suggested"));
  }

  void releaseWithoutSelectionDoesNothing() {
    auto dialog = open({"A"}, {"X"});
    QVERIFY(dialog);
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    dialog->todoList()->clearSelection();
    QTest::mouseClick(dialog->releaseButton(), Qt::LeftButton);
    QCOMPARE(dialog->todoEntries(), QStringList({"A > X"}));
    QCOMPARE(dialog->oldList()->count(), 0);
    QCOMPARE(dialog->newList()->count(), 0);
  }

  void continueWithEveryOldNameBoundGoesOnWithoutAsking() {
    auto dialog = open({"Window_0"}, {"frmMain", "frmExtra"}, 1);
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);

    // Should a question appear by mistake, it is rejected and recorded so
    // the test fails instead of hanging.
    Prompts prompts;
    QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), 0);
    QCOMPARE(prompts.unexpected(), QStringList());
    QVERIFY(prompts.seen().isEmpty());
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0 > frmMain"}));
    QVERIFY(dialog->isVisible());  // the owner closes it
  }

  void continueWithUnboundOldNamesAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");  // -1: no decision, dialog stays usable
    QTest::newRow("Yes goes on") << int(QMessageBox::Yes) << 0;
    QTest::newRow("No keeps the dialog open") << int(QMessageBox::No) << -1;
    QTest::newRow("Cancel cancels") << int(QMessageBox::Cancel) << 2;
  }
  void continueWithUnboundOldNamesAsks() {
    QFETCH(int, answer);
    QFETCH(int, expected);
    // No new entries at all: only Continue or the close box can end it.
    auto dialog = open({"Button_0"}, {});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);

    Prompts prompts;
    prompts.box(QMessageBox::StandardButton(answer));
    QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen(0).title, QString("Info"));
    QCOMPARE(prompts.seen(0).text, QString("Some old constants not to bind! Continue?"));
    QCOMPARE(prompts.seen(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    if (expected < 0) {
      QCOMPARE(decided.count(), 0);
      QVERIFY(dialog->continueButton()->isEnabled());
      // Still waiting: a second Continue asks again and can go on.
      prompts.box(QMessageBox::Yes);
      QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
      QVERIFY(prompts.done());
      QCOMPARE(prompts.seen().size(), 2);
      expected = 0;
    }
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), expected);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->todoList()->count(), 0);
  }

  void aCloseRequestBeforeTheDecisionCancels_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box") << true;
    QTest::newRow("programmatic close") << false;
  }
  void aCloseRequestBeforeTheDecisionCancels() {
    QFETCH(bool, closeBox);
    auto dialog = open({"A"}, {"X"});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    if (closeBox)
      PressCloseBox(dialog.get());
    else
      dialog->close();
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), 2);
    QVERIFY(dialog->isVisible());  // only the owner removes it
  }

  void escapeDoesNotDecide() {
    auto dialog = open({"A"}, {"X"});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog->oldList(), Qt::Key_Escape);
    QCOMPARE(decided.count(), 0);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->continueButton()->isEnabled());
  }

  void afterTheDecisionEverythingIsIgnoredUntilTheOwnerCloses_data() {
    QTest::addColumn<QString>("decideBy");
    QTest::addColumn<int>("result");
    QTest::newRow("Continue") << "continue" << 0;
    QTest::newRow("Yes to the question") << "yes" << 0;
    QTest::newRow("Cancel to the question") << "cancel" << 2;
    QTest::newRow("close box") << "closebox" << 2;
  }
  void afterTheDecisionEverythingIsIgnoredUntilTheOwnerCloses() {
    QFETCH(QString, decideBy);
    QFETCH(int, result);
    const bool allBound = decideBy == "continue";
    auto dialog = open({"A", "B"}, {"X", "Y"});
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
    } else {
      if (!allBound) prompts.box(decideBy == "cancel" ? QMessageBox::Cancel : QMessageBox::Yes);
      QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
      QVERIFY(prompts.done());
    }
    QCOMPARE(prompts.unexpected(), QStringList());
    const qsizetype asked = prompts.seen().size();
    QCOMPARE(asked, qsizetype(decideBy == "closebox" || allBound ? 0 : 1));
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), result);

    // Everything the user can still try in the moment before the owner
    // closes the window: none of it decides again, asks or changes the
    // lists.
    if (!allBound) {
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
    PressCloseBox(dialog.get());
    PressCloseBox(dialog.get());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    dialog->reject();

    QCOMPARE(decided.count(), 1);
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen().size(), asked);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->todoEntries(), todo);
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog->oldList(), dialog->newList(), dialog->todoList(), dialog->bindButton(),
                                         dialog->releaseButton(), dialog->continueButton()})
      QVERIFY(!w->isEnabled());

    // The owner's close works and still gives no second decision.
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(decided.count(), 1);
  }

  void theOwnerCanDeleteTheDialogLater() {
    auto* dialog = new BindingDialog(2, {"A"}, {}, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QSignalSpy decided(dialog, &BindingDialog::decided);
    QPointer<BindingDialog> guard(dialog);
    connect(dialog, &BindingDialog::decided, dialog, [dialog] {
      dialog->close();
      dialog->deleteLater();
    });
    PressCloseBox(dialog);
    QCOMPARE(decided.count(), 1);
    QTRY_VERIFY(guard.isNull());
  }
};

QTEST_MAIN(BindingDialogTest)
#include "bindingdialog_test.moc"
