// The run log: colours by kind of line, opening a file named in a line,
// copying lines and saving the log.

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "ui/logview.h"
#include "uitestsupport.h"

using hw::LogView;
using uitest::Prompts;

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Every URL handed to open(), in the order it came.
  QList<QUrl> opened;
 public Q_SLOTS:
  // This is a slot so that QDesktopServices::setUrlHandler can reach it by the name "open". A file
  // URL then lands here instead of starting an application.
  void open(const QUrl& url) { opened.append(url); }
};

class LogViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each test function gets a fresh visible 600 x 300 view. item(0) is therefore always the line
  // the row just appended, and no row sees another row's lines.
  void init() {
    view_ = std::make_unique<LogView>();
    view_->resize(600, 300);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
  }
  // Deletes the view after every test function and every data row, failed ones included.
  void cleanup() { view_.reset(); }

  // The hue tells red, amber, blue and green apart on any shade.
  void linesAreColouredByKind_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("colour");  // "" for the view's own
    QTest::addColumn<bool>("bold");
    // The kind comes from the start of the line: the "Error File" line is red even though the
    // system's reason follows it.
    QTest::newRow("error of a file") << " -> Error File /p/Main.pb / Errorcode: 1 (Permission denied)" << "red" << false;
    QTest::newRow("error that stops") << " -> Error: Find no OpenWindow(#...) in the form code. Stop!" << "red" << false;
    QTest::newRow("error of the lock") << "Error: another run is working on this project (pid 7)" << "red" << false;
    QTest::newRow("error of a step") << "- Error CopyDirectory" << "red" << false;
    QTest::newRow("warning") << " -> Warning: include file /p/x.pbi not found" << "amber" << false;
    QTest::newRow("note") << " -> Note: an interrupted run was completed." << "blue" << false;
    QTest::newRow("ready") << "Ready." << "green" << true;
    QTest::newRow("cancel") << "Cancel." << "red" << true;
    // This line is bold like "Ready." but blue.
    QTest::newRow("waiting for review") << "Waiting for review." << "blue" << true;  // not ready yet
    QTest::newRow("progress") << "Generate Code Step 1 ..." << "" << false;
    // Here "Error" appears only inside the file name, so the line keeps the view's own colour.
    QTest::newRow("written file") << " -> Write File /p/Error.pb" << "" << false;  // a name, not a kind
    QTest::newRow("empty") << "" << "" << false;
    // "Ready." counts only as the whole line; with text in front of it no colour and no bold are
    // set.
    QTest::newRow("ready inside a line") << "Not Ready." << "" << false;
  }
  void linesAreColouredByKind() {
    QFETCH(QString, line);
    QFETCH(QString, colour);
    QFETCH(bool, bold);
    view_->Append(line);
    QListWidgetItem* item = view_->item(0);
    QCOMPARE(item->text(), line);
    QCOMPARE(item->font().bold(), bold);
    if (colour.isEmpty()) {
      // A line without a kind has no brush at all, so the view's palette decides its colour.
      QCOMPARE(item->foreground().style(), Qt::NoBrush);
      return;
    }
    // hslHue() gives 0 to 359, or -1 for a grey, which falls outside every range below.
    const int hue = item->foreground().color().hslHue();
    const struct {
      const char* name;
      int from, to;
    } hues[] = {{"red", 345, 375}, {"amber", 25, 50}, {"blue", 200, 240}, {"green", 90, 150}};
    for (const auto& h : hues)
      if (colour == QLatin1String(h.name)) {
        // Hues under 15 are raised by 360. A red of hue 5 becomes 365, inside 345 to 375, while an
        // amber of 30 stays 30. No other range starts below 25, so the shift only matters for red.
        const int shifted = hue < 15 ? hue + 360 : hue;
        QVERIFY2(shifted >= h.from && shifted <= h.to, qPrintable(QStringLiteral("hue %1").arg(hue)));
      }
  }

  // The stop line goes before the run's closing empty line.
  void stopLineEndsTheRun() {
    view_->Append(QStringLiteral("Cancel."));
    view_->Append(QString());
    // The stop line goes in between "Cancel." and the closing empty line, not after it.
    view_->AppendStop(QStringLiteral("Why. Nothing was written."));
    QCOMPARE(uitest::Items(view_.get()), QStringList({"Cancel.", "Why. Nothing was written.", ""}));
    // On an empty view there is no closing empty line to go before, so the stop line is simply the
    // only item.
    view_->clear();
    view_->AppendStop(QStringLiteral("Alone."));
    QCOMPARE(uitest::Items(view_.get()), QStringList({"Alone."}));
  }

  void fileNamedInALine_data() {
    QTest::addColumn<QString>("line");    // "@" stands for the temporary folder
    QTest::addColumn<QString>("file");    // "" for none
    QTest::newRow("written file") << " -> Write File @/EventGadget.pb" << "@/EventGadget.pb";
    QTest::newRow("followed by a reason") << " -> Error File @/EventGadget.pb: Errorcode: 1" << "@/EventGadget.pb";
    QTest::newRow("a name with spaces") << " -> Update Includefile @/my tools.pbi" << "@/my tools.pbi";
    QTest::newRow("inside a sentence") << " -> Warning: @/EventGadget.pb was changed after that run."
                                       << "@/EventGadget.pb";
    // Gone.pb is never created in the folder, so the line names no existing file and the result is
    // empty.
    QTest::newRow("a file that is gone") << " -> Write File @/Gone.pb" << "";
    // The path is the folder itself, not a file, so nothing is returned.
    QTest::newRow("a folder") << " -> Write File @" << "";
    QTest::newRow("no path") << "Generate Code Step 1 ..." << "";
  }
  void fileNamedInALine() {
    QFETCH(QString, line);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(uitest::WriteBytes(dir.path() + QStringLiteral("/EventGadget.pb"), "x"));
    QVERIFY(uitest::WriteBytes(dir.path() + QStringLiteral("/my tools.pbi"), "x"));
    // replace('@') fills in the temporary folder in the line and in the expected path. An empty
    // expectation stays empty.
    QCOMPARE(LogView::FileNamedIn(line.replace('@', dir.path())), file.replace('@', dir.path()));
  }

  // Double-clicking a line opens the file it names with the desktop's
  // default application; other lines open nothing.
  void doubleClickOpensTheFile() {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Main.pb");
    QVERIFY(uitest::WriteBytes(file, "x"));
    UrlCatcher catcher;
    // From here until unsetUrlHandler, file URLs go to catcher.open instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    view_->Append(QStringLiteral("Generate Code Step 4 ..."));
    view_->Append(QStringLiteral(" -> Write File ") + file);
    // The progress line names no file, so double-clicking it must open nothing.
    uitest::DoubleClickItem(view_.get(), 0);
    QCOMPARE(catcher.opened.size(), 0);
    uitest::DoubleClickItem(view_.get(), 1);
    // The handler is removed before the compare, so a failing compare does not leave it installed
    // for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(file)}));
  }

  // The context menu: Copy (the selected lines, in order), Copy All, Save Log.
  void contextMenuCopiesAndSaves() {
    // With ActionsContextMenu the view's own actions() form the menu, so their order is the menu's
    // order.
    QCOMPARE(view_->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction* a : view_->actions()) texts << a->text();
    QCOMPARE(texts, QStringList({"&Copy", "Copy &All", "&Save Log..."}));

    for (const char* line : {"one", "two", "three", "four"}) view_->Append(QString::fromLatin1(line));
    uitest::ClickItem(view_.get(), 2);
    // Row 2 is selected first, then row 0 is added with Ctrl. Copy still yields "one\nthree", the
    // order of the rows and not of the clicks.
    uitest::ClickItem(view_.get(), 0, Qt::ControlModifier);
    view_->copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\nthree"));
    // The focus must be on the view so that Ctrl+C reaches the view's Copy shortcut.
    view_->setFocus();
    // A plain click replaces the selection with row 3 alone.
    uitest::ClickItem(view_.get(), 3);
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("four"));
    // Copy All ignores the selection.
    view_->copyAllAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\nthree\nfour"));

    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/run.txt");
    // The trailing "/" matters: the requester must preselect hookwright-log.txt inside this
    // folder.
    view_->setSaveFolder(dir.path() + QLatin1Char('/'));
    {
      Prompts prompts;
      prompts.file(file);
      view_->saveAction()->trigger();
      QVERIFY(prompts.done());
      QCOMPARE(prompts.unexpected(), QStringList());
      QCOMPARE(prompts.seen(0).title, QStringLiteral("Save Log"));
      QCOMPARE(prompts.seen(0).nameFilters, QStringList({"Text files (*.txt)", "All files (*)"}));
      QCOMPARE(prompts.seen(0).preselected, QStringList({dir.path() + QStringLiteral("/hookwright-log.txt")}));
    }
    // Every line is followed by "\n", the last one included.
    QCOMPARE(uitest::ReadBytes(file), QByteArray("one\ntwo\nthree\nfour\n"));

    // Over an existing file only after Yes.
    view_->Append(QStringLiteral("five"));
    // The same file is chosen twice, answered No and then Yes.
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
      Prompts prompts;
      prompts.file(file).box(answer);
      view_->saveAction()->trigger();
      QVERIFY(prompts.done());
      // seen(0) is the requester and seen(1) is the question about the existing file.
      QCOMPARE(prompts.seen(1).text, QStringLiteral("Overwrite the file?"));
      // After No the file still holds the four lines saved before; only Yes writes the line
      // "five".
      QCOMPARE(uitest::ReadBytes(file).endsWith("five\n"), answer == QMessageBox::Yes);
    }
  }

 private:
  // Made in init and destroyed in cleanup, so it is null outside a running test function.
  std::unique_ptr<LogView> view_;
};

HW_UI_TEST_MAIN(LogViewTest)
#include "logview_test.moc"
