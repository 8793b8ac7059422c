// Start Generate's window beyond its switches: each switch says what it
// does in its tooltip, Cancel (or Esc) closes it without a run, and "Open
// handlers with" keeps the editor command for the next time.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>

#include "core/settings.h"
#include "mainwindowsession.h"
#include "uitestsupport.h"

using uitest::Session;

class OptionsWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each switch's tooltip must be longer than its checkbox text and differ from every other one.
  // Putting them in a set and comparing its size with SwitchCount catches any two that share the
  // same text.
  void everySwitchSaysWhatItDoes() {
    Session s;
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(uitest::OpenOptionsWindow(s.w()));
    hw::OptionsWindow* options = s.w().optionsWindow();
    QSet<QString> tips;
    for (int i = 0; i < hw::SwitchCount; ++i) {
      const QString tip = options->checkBox(i)->toolTip();
      // The checkbox text is the failure message, so a failure names the switch with the short
      // tooltip.
      QVERIFY2(tip.size() > options->checkBox(i)->text().size(), qPrintable(options->checkBox(i)->text()));
      tips.insert(tip);
    }
    QCOMPARE(tips.size(), hw::SwitchCount);  // one of its own each
    QVERIFY(options->checkBox(hw::SwImageInclude)->toolTip().contains(QStringLiteral("IncludeBinary")));
    // The controls that are not switches need a tooltip too, but only a non-empty one.
    for (QWidget* other : std::initializer_list<QWidget*>{options->reviewBox(), options->startButton(),
                                                          options->cancelButton(), options->editorCommand()})
      QVERIFY(!other->toolTip().isEmpty());
    uitest::PressCloseBox(options);
    QTRY_VERIFY(!s.w().optionsWindow());
  }

  // Two rows: clicking the Cancel button, and pressing Esc.
  void cancelClosesWithoutARun_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
  }
  void cancelClosesWithoutARun() {
    QFETCH(bool, byKey);
    Session s;
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    const QMap<QString, uitest::FileState> before = uitest::Snapshot(s.projectFolder());
    QSignalSpy finished(&s.w(), &hw::MainWindow::runFinished);
    CHECKED(uitest::OpenOptionsWindow(s.w()));
    hw::OptionsWindow* options = s.w().optionsWindow();
    QCOMPARE(options->cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(!options->cancelButton()->isDefault());
    if (byKey) {
      // The window must be active before the key press, or Esc would go to whichever widget has
      // focus elsewhere.
      uitest::Activate(*options);
      QVERIFY(QTest::qWaitForWindowActive(options));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      QTest::mouseClick(options->cancelButton(), Qt::LeftButton);
    }
    QTRY_VERIFY(!s.w().optionsWindow());
    // The short wait gives a run that was wrongly started time to emit runFinished before the
    // count is read.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!s.w().runActive());
    // The folder must match the snapshot taken before the window opened, so cancelling wrote and
    // changed no file there.
    QCOMPARE(uitest::Snapshot(s.projectFolder()), before);
  }

  // The editor command is the desktop's, not the project's: kept in
  // Default.ini as EditorCommand, shown again the next time.
  void editorCommandIsRemembered() {
    Session s;
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(uitest::OpenOptionsWindow(s.w()));
    hw::OptionsWindow* options = s.w().optionsWindow();
    QLineEdit* editor = options->editorCommand();
    // A fresh session's Default.ini holds no editor command yet.
    QVERIFY(editor->text().isEmpty());
    QLabel* label = nullptr;
    // The label is found through its buddy; its '&O' makes Alt+O move focus to the field.
    for (QLabel* l : options->findChildren<QLabel*>())
      if (l->buddy() == editor) label = l;
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("&Open handlers with:"));
    uitest::Activate(*options);
    QVERIFY(QTest::qWaitForWindowActive(options));
    QTest::keyClick(options, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
    QTest::keyClicks(editor, QStringLiteral("kate --line %l %f"));
    // The value is already in Default.ini while typing, before Cancel is pressed, so Cancel does
    // not throw it away.
    QCOMPARE(hw::EditorCommand(s.path(QStringLiteral("Default.ini"))), QStringLiteral("kate --line %l %f"));
    QTest::mouseClick(options->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!s.w().optionsWindow());

    // Reopening builds the window again, and the command must come back from Default.ini.
    CHECKED(uitest::OpenOptionsWindow(s.w()));
    QCOMPARE(s.w().optionsWindow()->editorCommand()->text(), QStringLiteral("kate --line %l %f"));
    QCOMPARE(uitest::CutTexts(s.w().optionsWindow()), QStringList());
    uitest::PressCloseBox(s.w().optionsWindow());
    QTRY_VERIFY(!s.w().optionsWindow());
  }
};

HW_UI_TEST_MAIN(OptionsWindowTest)
#include "optionswindow_test.moc"
