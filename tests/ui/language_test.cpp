// The desktop speaks the language of the system: English texts in the
// source, German ones from the embedded translation under a German locale.

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>

#include "mainwindowsession.h"
#include "ui/bindingdialog.h"
#include "ui/filelist.h"
#include "ui/language.h"
#include "uitestsupport.h"

using uitest::Prompts;
using uitest::Session;

// Every slot sets the default QLocale and only then builds hw::Translations from a
// default-constructed QLocale(). That constructor reads whatever setDefault stored last, so the
// translation follows the data row's locale.
class LanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt runs cleanup after every test function and after every data row. Putting the C locale back
  // keeps one row's locale out of the next row's QLocale().
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void followsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("file");      // the File menu's title
    QTest::addColumn<QString>("title");     // of the question before New
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("parent");    // the first switch's label
    QTest::addColumn<QString>("allFiles");  // the Add requester's second filter
    // The rows for Germany and Austria expect the same texts and both load. A translation is
    // therefore picked by the language alone, not by the country.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << "&Datei" << "Frage"
                            << "Aktuelles Projekt speichern?" << "Erstes Fenster als Elternfenster"
                            << "Alle Dateien (*)";
    QTest::newRow("German of Austria") << QLocale(QLocale::German, QLocale::Austria) << true << "&Datei" << "Frage"
                                       << "Aktuelles Projekt speichern?" << "Erstes Fenster als Elternfenster"
                                       << "Alle Dateien (*)";
    // English loads nothing because the texts in the source are already English. loaded() is
    // false, and the File menu still reads "&File".
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false << "&File" << "Question"
                             << "Save the current project?" << "First window as parent window" << "All files (*)";
    // Finnish without a country has no translation, so loaded() is false and every text falls back
    // to the English source.
    QTest::newRow("a language without translation") << QLocale(QLocale::Finnish) << false << "&File" << "Question"
                                                     << "Save the current project?"
                                                     << "First window as parent window" << "All files (*)";
  }
  void followsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(bool, loaded);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QString, parent);
    QFETCH(QString, allFiles);
    // As main() does: the system's locale decides.
    QLocale::setDefault(locale);
    // The object is a named local that lives to the end of the slot, so it covers the window, the
    // boxes and the requesters built below.
    const hw::Translations translations{QLocale()};
    QCOMPARE(translations.loaded(), loaded);

    // The Session, and with it the main window, is made after the Translations object, so the
    // texts set up at construction can come from the loaded translation.
    Session s;
    hw::MainWindow& w = s.w();
    // The first action of the menu bar is the File menu.
    QCOMPARE(w.menuBar()->actions().first()->text(), file);
    QVERIFY(!s.openGolden(QStringLiteral("minimal")).isEmpty());
    CHECKED(uitest::OpenOptionsWindow(w));
    // hw::SwParend indexes the first switch; its box label is the "parent" column.
    QCOMPARE(w.optionsWindow()->checkBox(hw::SwParend)->text(), parent);
    uitest::PressCloseBox(w.optionsWindow());
    // Closing through the close box finishes later, so the check polls until optionsWindow() turns
    // null.
    QTRY_VERIFY(!w.optionsWindow());

    {
      // The scope makes these Prompts finish before the Prompts for the New question below is set
      // up.
      Prompts prompts;
      prompts.cancelFile();
      w.action(hw::ItemAddCommon)->trigger();
      QVERIFY(prompts.done());
      // value(1) is the second filter, the catch-all one, in its translated form. With fewer than
      // two filters it yields an empty string, and the compare fails instead of crashing.
      QCOMPARE(prompts.seen(0).nameFilters.value(1), allFiles);
    }
    // Marking the project unsaved makes NewProject ask before discarding it.
    w.model().ProjectSaved = false;
    Prompts prompts;
    prompts.box(QMessageBox::Cancel);
    // Cancel on the question keeps the project, so NewProject returns false.
    QVERIFY(!w.NewProject());
    QVERIFY(prompts.done());
    QCOMPARE(prompts.seen(0).title, title);
    QCOMPARE(prompts.seen(0).text, question);
  }

  // Counted texts take the form of their number, in English too ("1 old
  // name stays unbound", "3 files watched"), and in a language without a
  // translation, which gets the English texts.
  void pluralsFollowTheNumber_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("question");  // the binding dialog's, before its first ":"
    QTest::addColumn<QString>("watched");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // English has %n plural forms too: with 1 the text says "name stays", with 3 it says "names
    // stay".
    QTest::newRow("English, one") << english << 1 << "1 old name stays unbound" << "Watch Forms is on: 1 file watched.";
    QTest::newRow("English, three") << english << 3 << "3 old names stay unbound"
                                    << "Watch Forms is on: 3 files watched.";
    QTest::newRow("no translation, one") << QLocale(QLocale::Finnish) << 1 << "1 old name stays unbound"
                                         << "Watch Forms is on: 1 file watched.";
    QTest::newRow("German, one") << german << 1 << "1 alter Name bleibt ungebunden"
                                 << "Formulare überwachen ist an: 1 Datei wird überwacht.";
    // German changes the article, the noun and the verb between 1 and 3, both in the binding
    // question and in the watch line.
    QTest::newRow("German, three") << german << 3 << "3 alte Namen bleiben ungebunden"
                                   << "Formulare überwachen ist an: 3 Dateien werden überwacht.";
  }
  void pluralsFollowTheNumber() {
    QFETCH(QLocale, locale);
    QFETCH(int, count);
    QFETCH(QString, question);
    QFETCH(QString, watched);
    QLocale::setDefault(locale);
    const hw::Translations translations{QLocale()};

    QStringList olds;
    // The loop makes count names; with count 3 they are Window_0_Button_0, _1 and _2.
    for (int i = 0; i < count; ++i) olds << QStringLiteral("Window_0_Button_%1").arg(i);
    hw::BindingQuestion q;
    q.kind = hw::KindGadget;
    // Each old name goes in with two empty further fields, so the question counts the old names
    // only.
    for (const QString& n : olds) q.oldNames.append({n, QString(), QString()});
    // The dialog gets one question of the gadget kind and no parent widget.
    hw::BindingDialog dialog({q}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Prompts prompts;
    prompts.box(QMessageBox::No);
    // Continue is pressed while every old name is still unbound, which brings up the box whose
    // counted clause is checked; the box is answered No.
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QVERIFY(prompts.done());
    // section() keeps only the text before the first ':', so only the counted clause is compared.
    QCOMPARE(prompts.seen(0).text.section(QLatin1Char(':'), 0, 0), question);

    // The text is translated directly in the "hw::WatchFlow" context with n = count. The plural
    // rules of the loaded translation, or English, pick "file" or "files".
    QCOMPARE(QCoreApplication::translate("hw::WatchFlow", "Watch Forms is on: %n files watched.", nullptr, count), watched);
  }

  // The project file's keys are not translated.
  void projectFileKeepsItsWords() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German translation is active while the project below is written.
    const hw::Translations translations{QLocale()};
    Session s;
    QVERIFY(uitest::DropFiles(s.w().commonList()->viewport(), {s.touch(QStringLiteral("Form.pbf"))}));
    Prompts prompts;
    // The Save As requester is answered with de.pbm in the session's folder.
    prompts.file(s.path(QStringLiteral("de.pbm")));
    QVERIFY(s.w().SaveAs());
    const QByteArray bytes = uitest::ReadBytes(s.path(QStringLiteral("de.pbm")));
    // The section names, the switch key "Parend" and the form stored as "Form.pbf", relative to
    // the project's folder, must all stay as written. On a mismatch QVERIFY2 prints the whole
    // file.
    QVERIFY2(bytes.startsWith("[FILES]\nForm.pbf\n\n[SWITCH]\nParend="), bytes.constData());
  }
};

HW_UI_TEST_MAIN(LanguageTest)
#include "language_test.moc"
