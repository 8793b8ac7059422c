// The "UserGadget" window: editing the list of the developer's own gadget
// commands and saving it to UserList.INI.

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "core/filesystem.h"
#include "ui/usergadgetdialog.h"

using hw::UserGadgetDialog;

namespace {

// Answers the next modal dialog of type T once it is the active modal
// widget; `answer` fills and clicks it. Polls for as long as this object
// lives, so a dialog that never appears leaves `seen` false.
template <typename T>
struct ModalAnswer {
  explicit ModalAnswer(std::function<void(T*)> answer) {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this, answer] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!dialog) return;
      timer.stop();
      seen = true;
      title = dialog->windowTitle();
      answer(dialog);
    });
    timer.start();
  }
  QTimer timer;
  bool seen = false;
  QString title;
};

// Types `text` into the input dialog and presses OK, or presses Cancel.
struct InputAnswer : ModalAnswer<QInputDialog> {
  InputAnswer(const QString& text, bool ok)
      : ModalAnswer<QInputDialog>([this, text, ok](QInputDialog* input) {
          label = input->labelText();
          defaultText = input->textValue();
          auto* edit = input->findChild<QLineEdit*>();
          edit->selectAll();
          QTest::keyClick(edit, Qt::Key_Delete);
          QTest::keyClicks(edit, text);
          auto* buttons = input->findChild<QDialogButtonBox*>();
          QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        }) {}
  QString label;
  QString defaultText;
};

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

QPoint ItemCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

void ClickItem(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, row));
}

void DoubleClickItem(QListWidget* list, int row) {
  ClickItem(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, row));
}

// The close box of the window frame: a spontaneous close event delivered
// to the native window.
void PressCloseBox(QWidget* w) {
  QCloseEvent event;
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(w->windowHandle(), &event);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A disk on which every write fails.
class ReadOnlyDisk : public hw::RealFileSystem {
 public:
  bool WriteFile(const QString&, const QByteArray&, QString* err) override {
    if (err) *err = QStringLiteral("read-only");
    ++writes;
    return false;
  }
  int writes = 0;
};

}  // namespace

class UserGadgetDialogTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  hw::RealFileSystem disk_;
  QString file() const { return dir_.filePath(QStringLiteral("UserList.INI")); }

 private Q_SLOTS:
  void init() { QFile::remove(file()); }

  void opensWithTheListAndFixedLayout() {
    QStringList gadgets{"MyButton", "ColourPicker"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QString("UserGadget"));
    QCOMPARE(dialog.size(), QSize(220, 400));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(Items(dialog.list()), gadgets);
    QCOMPARE(dialog.list()->selectionMode(), QAbstractItemView::SingleSelection);
    const struct {
      QWidget* widget;
      QRect geometry;
      QString text;
    } controls[] = {
        {dialog.list(), {0, 0, 220, 350}, {}},
        {dialog.addButton(), {10, 360, 60, 30}, "Add"},
        {dialog.delButton(), {80, 360, 60, 30}, "Del"},
        {dialog.okButton(), {150, 360, 60, 30}, "Ok"},
    };
    for (const auto& c : controls) {
      QCOMPARE(c.widget->geometry(), c.geometry);
      if (auto* button = qobject_cast<QPushButton*>(c.widget)) QCOMPARE(button->text(), c.text);
    }
  }

  void addEditDeleteAndOkSaveTheList() {
    QStringList gadgets{"MyButton", "Obsolete", "Slider"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    {
      InputAnswer add(QStringLiteral("  Spaced Gadget  "), true);
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
      QVERIFY(add.seen);
      QCOMPARE(add.title, QString("Add Gadget"));
      QCOMPARE(add.label, QString());
      QCOMPARE(add.defaultText, QString());
    }
    {
      InputAnswer edit(QStringLiteral("MyButtonEx"), true);
      DoubleClickItem(dialog.list(), 0);
      QVERIFY(edit.seen);
      QCOMPARE(edit.title, QString("Edit Gadget"));
      QCOMPARE(edit.label, QString());
      QCOMPARE(edit.defaultText, QString("MyButton"));
    }
    ClickItem(dialog.list(), 1);
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);

    const QStringList expected{"MyButtonEx", "Slider", "  Spaced Gadget  "};
    QCOMPARE(Items(dialog.list()), expected);
    QCOMPARE(gadgets, QStringList({"MyButton", "Obsolete", "Slider"}));  // not before Ok
    QVERIFY(!QFile::exists(file()));

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(gadgets, expected);
    QCOMPARE(ReadAll(file()), QByteArray("[USERGADGET]\nMyButtonEx\nSlider\n  Spaced Gadget  \n"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.count(), 1);
  }

  void okWithAnEmptyListWritesOnlyTheSection() {
    QStringList gadgets{"Only"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickItem(dialog.list(), 0);
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(gadgets.isEmpty());
    QCOMPARE(ReadAll(file()), QByteArray("[USERGADGET]\n"));
  }

  void emptyOrCancelledInputChangesNothing_data() {
    QTest::addColumn<bool>("edit");  // else Add
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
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

    InputAnswer answer(text, ok);
    if (edit)
      DoubleClickItem(dialog.list(), 1);
    else
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    QCOMPARE(Items(dialog.list()), gadgets);
    QVERIFY(dialog.isVisible());
  }

  void delWithoutSelectionDoesNothing() {
    QStringList gadgets{"First", "Second"};
    UserGadgetDialog dialog(&gadgets, disk_, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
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
      InputAnswer add(QStringLiteral("Discarded"), true);
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
      QVERIFY(add.seen);
    }
    ClickItem(dialog.list(), 0);
    QTest::mouseClick(dialog.delButton(), Qt::LeftButton);
    QCOMPARE(Items(dialog.list()), QStringList({"Discarded"}));

    if (escape)
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      PressCloseBox(&dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(gadgets, QStringList({"Kept"}));
    QVERIFY(!QFile::exists(file()));
  }

  void aFailedSaveIsReportedAndTheDialogStillCloses() {
    QFile old(file());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[USERGADGET]\nOld\n");
    old.close();

    ReadOnlyDisk disk;
    QStringList gadgets{"Old"};
    UserGadgetDialog dialog(&gadgets, disk, file(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    {
      InputAnswer add(QStringLiteral("New"), true);
      QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
      QVERIFY(add.seen);
    }

    QString text;
    ModalAnswer<QMessageBox> box([&text](QMessageBox* b) {
      text = b->text();
      QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(box.seen);
    QCOMPARE(box.title, QString("Save UserGadget"));
    QCOMPARE(text, QString("Errorcode: 1"));
    QCOMPARE(disk.writes, 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(gadgets, QStringList({"Old", "New"}));  // the memory list is updated anyway
    QCOMPARE(ReadAll(file()), QByteArray("[USERGADGET]\nOld\n"));
  }
};

QTEST_MAIN(UserGadgetDialogTest)
#include "usergadgetdialog_test.moc"
