// The binding dialog by keyboard alone, its Cancel, Escape and close box,
// the question about names left unbound, and the size it remembers.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "bindingtestsupport.h"
#include "ui/bindingdialog.h"
#include "uitestsupport.h"

using bindingtest::Key;
using bindingtest::Question;
using hw::BindingDialog;
using uitest::ClickItem;
using uitest::Items;
using uitest::PressCloseBox;
using uitest::Prompts;

namespace {

// The prompt shown when Continue is pressed while old names are still unbound; %1 is their count,
// so two Button names plus one ToolBar name give kUnbound.arg(3).
const QString kUnbound = QStringLiteral(
    "%1 old names stay unbound: their handlers stay in the event files and are noted in the log. Continue?");

}  // namespace

// Each slot opens its own dialog; only settingsDir_ lives across them, as one temporary folder for
// the object's lifetime.
class BindingKeysTest : public QObject {
  Q_OBJECT

 private:
  // The resize test requires that this folder holds nothing but resize.ini at its end, so no other
  // slot may write settings here.
  QTemporaryDir settingsDir_;
  // This only builds a path inside settingsDir_; the file appears only if a dialog writes it.
  QString settingsFile(const char* name) const { return settingsDir_.filePath(QString::fromLatin1(name)); }

 private Q_SLOTS:
  void boundAndContinuedByKeyboardOnly() {
    // Two questions of kinds 3 and 6; the pairs read back at the end must keep that kind order.
    auto dialog = bindingtest::Open({Question(3, {"Window_0_Quit"}, {"Window_0_Exit"}),
                        Question(6, {"Window_0_A", "Window_0_B"}, {"Window_0_X", "Window_0_Y"})});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    // Nothing is queued, so the checks at the end hold only if no message box was seen.
    Prompts prompts;  // none expected

    // Alt+O and Alt+N reach the lists; the first arrow key selects the
    // first name, the next ones move the selection; Enter binds.
    Key(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog->oldList());
    Key(Qt::Key_Down);
    Key(Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog->newList());
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    // The first Down in each list selected its first name, Window_0_Quit and Window_0_Exit, from
    // the kind 3 group.
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0_Quit > Window_0_Exit"}));

    // Tab and Shift+Tab go between the lists; the arrow keys pass over the
    // kind groups.
    QTest::keyClick(dialog->newList(), Qt::Key_Backtab);
    // Backtab is sent to the new list directly rather than through Key.
    QCOMPARE(QApplication::focusWidget(), dialog->oldList());
    Key(Qt::Key_Down);  // Window_0_A
    Key(Qt::Key_Down);  // Window_0_B
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->newList());
    Key(Qt::Key_Down);  // Window_0_X
    Key(Qt::Key_Down);  // Window_0_Y
    Key(Qt::Key_Up);    // Window_0_X
    // The keypad Enter binds just as Return did above.
    Key(Qt::Key_Enter);
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0_Quit > Window_0_Exit", "Window_0_B > Window_0_X"}));

    // Delete releases the selected pair.
    Key(Qt::Key_P, Qt::AltModifier);
    // The first Down selects the first pair and the second moves to Window_0_B > Window_0_X, the
    // pair Delete removes.
    QCOMPARE(QApplication::focusWidget(), dialog->todoList());
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Delete);
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0_Quit > Window_0_Exit"}));

    // After each bind the next arrow key starts at the top again.
    QCOMPARE(Items(dialog->oldList()), QStringList({"Window_0_A", "Window_0_B"}));
    // The released Window_0_X is listed after Window_0_Y, so the top of each list is now A and Y.
    QCOMPARE(Items(dialog->newList()), QStringList({"Window_0_Y", "Window_0_X"}));
    // Each round binds the top old name with the top new name: A > Y, then B > X, which gives the
    // entries expected after Continue.
    for (int round = 0; round < 2; ++round) {
      Key(Qt::Key_O, Qt::AltModifier);
      Key(Qt::Key_Down);
      Key(Qt::Key_N, Qt::AltModifier);
      Key(Qt::Key_Down);
      Key(Qt::Key_Return);
    }
    QCOMPARE(Items(dialog->oldList()), QStringList());
    // Binding never emits decided; only Continue or Cancel does.
    QCOMPARE(decided.count(), 0);

    Key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(decided.count(), 1);
    // Continue reports 0; Cancel, Escape and closing report 2.
    QCOMPARE(decided.at(0).at(0).toInt(), 0);
    QCOMPARE(prompts.unexpected(), QStringList());
    QVERIFY(prompts.seen().isEmpty());
    QCOMPARE(dialog->todoEntries(), QStringList({"Window_0_Quit > Window_0_Exit", "Window_0_A > Window_0_Y",
                                                 "Window_0_B > Window_0_X"}));
    const QList<hw::Rename> pairs = dialog->pairs();
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(pairs[0].Kind, 3);
    QCOMPARE(pairs[2].Kind, 6);
  }

  // Return on a focused button presses that button, here Cancel, rather than Continue.
  void enterOnAFocusedButtonPressesThatButton() {
    auto dialog = bindingtest::Open({"A"}, {"X"});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    dialog->cancelButton()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    QCOMPARE(decided.count(), 1);
    // A result of 2 shows that Cancel was pressed, not Continue.
    QCOMPARE(decided.at(0).at(0).toInt(), 2);
  }

  void continueWithUnboundOldNamesAsks_data() {
    QTest::addColumn<bool>("leave");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Leave Unbound goes on") << true << false;
    QTest::newRow("Go Back keeps the dialog open") << false << false;
    QTest::newRow("Ctrl+Enter, then Go Back") << false << true;
  }
  // Each row chooses the answer (Yes leaves the names unbound, No goes back) and whether Continue
  // is reached by Ctrl+Return or by a click.
  void continueWithUnboundOldNamesAsks() {
    QFETCH(bool, leave);
    QFETCH(bool, byKeyboard);
    // No new entries at all: only Continue or Cancel can end it.
    auto dialog = bindingtest::Open({Question(6, {"Button_0", "Button_1"}, {}), Question(5, {"ToolBar_0"}, {})});
    QVERIFY(dialog);
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);

    Prompts prompts;
    prompts.box(leave ? QMessageBox::Yes : QMessageBox::No);
    if (byKeyboard)
      Key(Qt::Key_Return, Qt::ControlModifier);
    else
      QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen(0).text, kUnbound.arg(3));
    QStringList buttons = prompts.seen(0).buttonTexts;
    // Sorting keeps the check independent of the order in which the box lays out its buttons.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"&Go Back", "&Leave Unbound"}));  // Alt+G, Alt+L

    // After Go Back nothing was decided; a second Continue shows the prompt again and Yes ends it,
    // so two prompts were seen.
    if (!leave) {
      QCOMPARE(decided.count(), 0);
      QVERIFY(dialog->continueButton()->isEnabled());
      // Still waiting: a second Continue asks again and can go on.
      prompts.box(QMessageBox::Yes);
      QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
      QVERIFY(prompts.done());
      QCOMPARE(prompts.seen().size(), 2);
    }
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), 0);
    // Deciding does not hide the dialog.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->todoEntries(), QStringList());
  }

  void cancelEscapeAndCloseRequestsCancel_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "closebox";
    QTest::newRow("programmatic close") << "close";
    QTest::newRow("Escape in the dialog") << "escape";
    QTest::newRow("Escape in a list") << "escapelist";
    QTest::newRow("Cancel button") << "cancel";
  }
  void cancelEscapeAndCloseRequestsCancel() {
    QFETCH(QString, how);
    auto dialog = bindingtest::Open({"A"}, {"X"});
    QVERIFY(dialog);
    ClickItem(dialog->oldList(), 0);
    ClickItem(dialog->newList(), 0);
    QTest::mouseClick(dialog->bindButton(), Qt::LeftButton);
    // The spy starts after the bind, so it counts only what the cancelling step emits.
    QSignalSpy decided(dialog.get(), &BindingDialog::decided);
    if (how == "closebox")
      PressCloseBox(dialog.get());
    else if (how == "close")
      dialog->close();
    else if (how == "escape")
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else if (how == "escapelist")
      QTest::keyClick(dialog->todoList(), Qt::Key_Escape);
    else
      QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QCOMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).toInt(), 2);
    QVERIFY(dialog->isVisible());  // only the owner removes it
  }

  void resizableCentredAndTheSizeRemembered() {
    const QString settings = settingsFile("resize.ini");
    QSize chosen;
    {
      // A small owner in the screen's corner lets the test tell centring on the screen from
      // centring on the owner.
      QWidget owner;
      owner.setGeometry(0, 0, 200, 150);
      BindingDialog dialog({Question(6, {"A"}, {"X"})}, &owner, settings);
      // A size between the least and the first one must fit on the screen.
      const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
      // The test later shrinks the first size by 37 x 23 and still needs at least the minimum size
      // hint, so the screen must fit the hint plus 37 x 23.
      if (room.width() < dialog.minimumSizeHint().width() + 37 || room.height() < dialog.minimumSizeHint().height() + 23)
        QSKIP("the screen is smaller than the dialog at its least size (Qt's minimal platform has one of 240 x 320 pixels)");
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QVERIFY(dialog.minimumSize() != dialog.maximumSize());
      QVERIFY(dialog.isSizeGripEnabled());
      QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
      // Centred on the screen, not over the small owner in the corner.
      const QPoint screenCentre = dialog.screen()->availableGeometry().center();
      // Allows a few pixels of rounding; the Manhattan distance adds the x and y offsets.
      QVERIFY((dialog.geometry().center() - screenCentre).manhattanLength() <= 4);

      // For example, a first size of 500 x 400 gives 463 x 377.
      chosen = dialog.size() - QSize(37, 23);
      QVERIFY(chosen.width() >= dialog.minimumSizeHint().width() &&
              chosen.height() >= dialog.minimumSizeHint().height());
      dialog.resize(chosen);
      // QTRY waits, because a shown window may take the new size only after events are processed.
      QTRY_COMPARE(dialog.size(), chosen);
      QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
      QVERIFY(dialog.hasDecided());
    }
    // Read after the dialog and owner are destroyed at the end of the block, under the key
    // BindingDialog/Size.
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value("BindingDialog/Size").toSize(), chosen);

    // The next dialog opens at that size; one without a settings file at
    // the first size, and it writes nothing.
    BindingDialog again({Question(6, {"A"}, {"X"})}, nullptr, settings);
    // Never shown, so the remembered size was already applied in the constructor.
    QCOMPARE(again.size(), chosen);
    BindingDialog fresh({Question(6, {"A"}, {"X"})}, nullptr);
    QVERIFY(fresh.size() != chosen);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QTest::mouseClick(fresh.cancelButton(), Qt::LeftButton);
    // The dialog without a settings file left no file of its own in the folder.
    QCOMPARE(QDir(settingsDir_.path()).entryList(QDir::Files), QStringList({"resize.ini"}));
  }

};

HW_UI_TEST_MAIN(BindingKeysTest)
#include "bindingkeys_test.moc"
