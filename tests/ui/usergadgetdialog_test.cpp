// The "UserGadget" window: editing the list of the developer's own gadget
// commands and saving it to UserList.INI.

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/filesystem.h"
#include "ui/usergadgetdialog.h"
#include "uitestsupport.h"

using hw::UserGadgetDialog;
using uitest::ClickItem;
using uitest::DoubleClickItem;
using uitest::Items;
using uitest::PressCloseBox;
using uitest::Prompts;
using uitest::ReadBytes;

namespace {

// A disk on which every write fails.
class ReadOnlyDisk : public hw::RealFileSystem {
 public:
  // Every save through this disk fails: it puts "read-only" in err when a pointer is given, counts
  // the attempt and returns false, so the dialog's error path runs without touching the real file.
  bool WriteFile(const QString&, const QByteArray&, QString* err) override {
    if (err) *err = QStringLiteral("read-only");
    ++writes;
    return false;
  }
  // How many times WriteFile was called on this instance, so a test can prove the dialog tried to
  // save exactly once.
  int writes = 0;
};

}  // namespace

// Each test builds its own dialog over a local QStringList, the shared disk_ (or a failing one)
// and the path file() gives, then drives it through clicks and queued Prompts answers.
class UserGadgetDialogTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder for the whole test object; file() always names UserList.INI inside it.
  QTemporaryDir dir_;
  hw::RealFileSystem disk_;
  QString file() const { return dir_.filePath(QStringLiteral("UserList.INI")); }

 private Q_SLOTS:
  // Runs before each test function, so a list saved by an earlier test cannot decide a later check
  // that the file does not exist.
  void init() { QFile::remove(file()); }

  void opensWithTheListAboveTheButtons() {
    QStringList gadgets{"MyButton", "ColourPicker"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QString("UserGadget"));
    // 220x400, or wider where the buttons' texts need it; lower on a screen
    // without room for it (Qt's minimal platform has 240 x 320 pixels).
    const QSize room = dialog.screen()->availableGeometry().size();
    if (room.height() >= 460)
      QCOMPARE(dialog.size(), QSize(220, 400).expandedTo(dialog.minimumSizeHint()));
    else
      QVERIFY(dialog.frameGeometry().height() <= room.height());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(Items(dialog.list()), gadgets);
    QCOMPARE(dialog.list()->selectionMode(), QAbstractItemView::SingleSelection);
    // The list spans the width; Add, Delete and OK share one row below it.
    QCOMPARE(dialog.list()->width(), dialog.width());
    QPushButton* buttons[] = {dialog.addButton(), dialog.delButton(), dialog.okButton()};
    const QString texts[] = {"Add", "Delete", "OK"};
    // Right edge of the previous button; each next button must start at or past it, which keeps
    // Add, Delete and OK in that order from left to right.
    int left = 0;
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(buttons[i]->text(), texts[i]);
      QVERIFY(buttons[i]->y() > dialog.list()->geometry().bottom());
      QVERIFY(buttons[i]->x() >= left);
      left = buttons[i]->geometry().right();
    }
    QCOMPARE(uitest::CutTexts(&dialog), QStringList());
  }

  void growsWithTheFontAndTheUser() {
    QStringList gadgets{"MyButton"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // After the font grows 2.5 times no text may be cut, and a user resize to 500x600 must be
    // kept, with the list as wide as the window and OK still inside it.
    uitest::ScaleFont(&dialog, 2.5);
    QCOMPARE(uitest::CutTexts(&dialog), QStringList());
    dialog.resize(500, 600);
    // QTRY_COMPARE retries, since the resize may reach the window only after events are processed.
    QTRY_COMPARE(dialog.size(), QSize(500, 600));
    QCOMPARE(dialog.list()->width(), 500);
    QVERIFY(dialog.okButton()->geometry().bottom() < 600);
  }

  void addEditDeleteAndOkSaveTheList() {
    QStringList gadgets{"MyButton", "Obsolete", "Slider"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    {
      Prompts prompts;
      // Answers are used in the order queued: this one goes to Add's input, the next to the Edit
      // input opened by double-clicking row 0; the spaces around the name are kept in the list and
      // the file.
      prompts.input(QStringLiteral("  Spaced Gadget  "));
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
      prompts.input(QStringLiteral("MyButtonEx"));
      DoubleClickItem(dialog.list(), 0);
      QVERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      // What each input prompt was expected to start with: Add with an empty field, Edit with the
      // item's current text.
      const struct {
        QString title;
        QString value;
      } asked[] = {{"Add Gadget", ""}, {"Edit Gadget", "MyButton"}};
      for (int i = 0; i < 2; ++i) {
        QCOMPARE(prompts.seen(i).title, asked[i].title);
        QCOMPARE(prompts.seen(i).text, QString());
        QCOMPARE(prompts.seen(i).value, asked[i].value);
      }
    }
    // After the edit the rows are MyButtonEx, Obsolete, Slider, "  Spaced Gadget  ", so row 1 is
    // Obsolete, which Delete removes.
    ClickItem(dialog.list(), 1);
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);

    const QStringList expected{"MyButtonEx", "Slider", "  Spaced Gadget  "};
    QCOMPARE(Items(dialog.list()), expected);
    QCOMPARE(gadgets, QStringList({"MyButton", "Obsolete", "Slider"}));  // not before Ok
    QVERIFY(!QFile::exists(file()));

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(gadgets, expected);
    // The saved form: a "[USERGADGET]" line, then one line per gadget in list order, each ending
    // in a newline.
    QCOMPARE(ReadBytes(file()), QByteArray("[USERGADGET]\nMyButtonEx\nSlider\n  Spaced Gadget  \n"));
    QVERIFY(!dialog.isVisible());
    // OK closes the dialog and finishes it exactly once.
    QCOMPARE(finished.count(), 1);
  }

  // Deleting the only item and pressing OK empties the caller's list and still writes the section
  // line alone.
  void okWithAnEmptyListWritesOnlyTheSection() {
    QStringList gadgets{"Only"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickItem(dialog.list(), 0);
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(gadgets.isEmpty());
    QCOMPARE(ReadBytes(file()), QByteArray("[USERGADGET]\n"));
  }

  void emptyOrCancelledInputChangesNothing_data() {
    QTest::addColumn<bool>("edit");  // else Add
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // Each row types text and either cancels or accepts an empty field; in all four the list must
    // stay First, Second and the dialog stay open.
    QTest::newRow("Add, Cancel") << false << "Typed" << false;
    QTest::newRow("Add, empty Ok") << false << "" << true;
    QTest::newRow("Edit, Cancel") << true << "Typed" << false;
    QTest::newRow("Edit, emptied Ok") << true << "" << true;
  }
  void emptyOrCancelledInputChangesNothing() {
    QFETCH(bool, edit);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QStringList gadgets{"First", "Second"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    Prompts prompts;
    // Queues one input answer: the text, and whether the prompt is accepted (ok) or cancelled.
    prompts.input(text, ok);
    if (edit)
      DoubleClickItem(dialog.list(), 1);
    else
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    // gadgets is only changed by OK, so this compares the dialog's own list against the untouched
    // First, Second.
    QCOMPARE(Items(dialog.list()), gadgets);
    QVERIFY(dialog.isVisible());
  }

  void delWithoutSelectionDoesNothing() {
    QStringList gadgets{"First", "Second"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // No current row and no selection, so Delete has no item to act on.
    dialog.list()->setCurrentRow(-1);
    dialog.list()->clearSelection();
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);
    QCOMPARE(Items(dialog.list()), gadgets);
  }

  void closingWithoutOkDiscardsTheEdits_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
  }
  void closingWithoutOkDiscardsTheEdits() {
    QFETCH(bool, escape);
    QStringList gadgets{"Kept"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    {
      Prompts prompts;
      prompts.input(QStringLiteral("Discarded"));
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
      QVERIFY(prompts.done());
    }
    ClickItem(dialog.list(), 0);
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);
    // The Add went in and "Kept" at row 0 was deleted, leaving only the added item.
    QCOMPARE(Items(dialog.list()), QStringList({"Discarded"}));

    if (escape)
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      PressCloseBox(&dialog);
    // Both ways close without OK: the caller's list keeps "Kept" and no file is written.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(gadgets, QStringList({"Kept"}));
    QVERIFY(!QFile::exists(file()));
  }

  void aFailedSaveIsReportedAndTheDialogStillCloses() {
    // An existing file with known bytes, so the end of the test can show the failed save left it
    // as it was.
    QFile old(file());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[USERGADGET]\nOld\n");
    old.close();

    ReadOnlyDisk disk;
    QStringList gadgets{"Old"};
    // The dialog saves through ReadOnlyDisk, not disk_, so its one write fails.
    UserGadgetDialog dialog(&gadgets, disk, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Prompts prompts;
    prompts.input(QStringLiteral("New"));
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    QVERIFY(prompts.done());

    // The second queued answer goes to the error box; it is seen(1) because seen(0) was the Add
    // input.
    prompts.box(QMessageBox::Ok);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(prompts.done());
    QCOMPARE(prompts.unexpected(), QStringList());
    QCOMPARE(prompts.seen(1).title, QString("Save UserGadget"));
    QCOMPARE(prompts.seen(1).text, QString("Errorcode: 1"));
    QCOMPARE(disk.writes, 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(gadgets, QStringList({"Old", "New"}));  // the memory list is updated anyway
    // The file still holds the bytes written before the dialog opened, since the failing disk
    // never wrote them.
    QCOMPARE(ReadBytes(file()), QByteArray("[USERGADGET]\nOld\n"));
  }
};

QTEST_MAIN(UserGadgetDialogTest)
#include "usergadgetdialog_test.moc"
