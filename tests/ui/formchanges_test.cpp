// The changes of a run drawn on its windows: Review Changes' "Forms" page
// marks new objects in green, renamed ones in blue with "old → new" and
// gone ones dashed in red where the previous run's form had them; the
// binding dialog outlines the selected old name on the window as it was and
// the selected new name on the window as it is.

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "draw/picturemarks.h"
#include "interpreter/formlayout.h"
#include "run/layoutchanges.h"
#include "ui/bindingdialog.h"
#include "ui/bindingpictures.h"
#include "ui/formchangespage.h"
#include "ui/reviewwindow.h"
#include "uitestsupport.h"

using namespace hw;

namespace {

QByteArray Form(const QStringList& body) {
  QStringList lines{QStringLiteral("Enumeration FormWindow"), QStringLiteral("  #Window_Main"), QStringLiteral("EndEnumeration"),
                    QString(), QStringLiteral("Procedure OpenWindow_Main(x = 0, y = 0, width = 360, height = 220)"),
                    QStringLiteral("  OpenWindow(#Window_Main, x, y, width, height, \"Main\", #PB_Window_SystemMenu)")};
  lines += body;
  lines << QStringLiteral("EndProcedure") << QString();
  return lines.join(QLatin1Char('\n')).toUtf8();
}

// The previous run: a menu, a button in a container, a button that goes.
const QByteArray kBefore = Form({
    QStringLiteral("  CreateMenu(0, WindowID(#Window_Main))"), QStringLiteral("  MenuTitle(\"File\")"),
    QStringLiteral("  MenuItem(#Item_Quit, \"Quit\")"),
    QStringLiteral("  ContainerGadget(#Box, 10, 10, 200, 100)"), QStringLiteral("  ButtonGadget(#Button_3, 5, 5, 80, 25, \"OK\")"),
    QStringLiteral("  CloseGadgetList()"), QStringLiteral("  ButtonGadget(#Button_Old, 230, 150, 100, 30, \"Old\")")});
// This run: the button renamed (and bound), the old one gone, a new one.
const QByteArray kNow = Form({
    QStringLiteral("  ContainerGadget(#Box, 10, 10, 200, 100)"), QStringLiteral("  ButtonGadget(#Button_OK, 5, 5, 80, 25, \"OK\")"),
    QStringLiteral("  CloseGadgetList()"), QStringLiteral("  ButtonGadget(#Button_New, 10, 150, 100, 30, \"New\")")});

ReviewedRun Review(bool withHistory) {
  ReviewedRun review;
  if (withHistory) review.formsBefore = {ReadForm{QStringLiteral("/p/Main.pbf"), kBefore}};
  review.formsNow = {ReadForm{QStringLiteral("/p/Main.pbf"), kNow}};
  review.renames = {Rename{QStringLiteral("Window_Main_Button_3"), QStringLiteral("Window_Main_Button_OK"), KindGadget}};
  return review;
}

// How many pixels of the picture a label shows have the colour, or nearly
// (a picture fitted into a smaller label blends its lines).
int PixelsOf(const QLabel* label, const QColor& colour) {
  const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 && qAbs(c.blue() - colour.blue()) < 40) ++n;
    }
  return n;
}

const QLabel* PictureOfTab(QTabWidget* tabs, int index) {
  auto* scroll = tabs->widget(index)->findChild<QScrollArea*>();
  return scroll ? qobject_cast<const QLabel*>(scroll->widget()) : nullptr;
}

FormLayout LayoutOf(const QByteArray& bytes) { return LayoutOfForms({ReadForm{QStringLiteral("/p/Main.pbf"), bytes}}); }

}  // namespace

class FormChangesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void formsPageMarksNewRenamedAndGone() {
    ReviewWindow window(Review(true), QStringLiteral("/p/"), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabWidget* pages = window.pages();
    QCOMPARE(pages->tabText(1), QStringLiteral("&Forms"));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    QCOMPARE(pages->currentIndex(), 1);

    FormChangesPage* page = window.formsPage();
    QCOMPARE(page->windowTabs()->count(), 1);
    QCOMPARE(page->windowTabs()->tabText(0), QStringLiteral("Window_Main"));
    QStringList marks;
    for (const PictureMark& m : page->marks().at(0))
      marks.append(QStringLiteral("%1 %2 %3").arg(int(m.style)).arg(m.object, m.label));
    QCOMPARE(marks, (QStringList{QStringLiteral("2 Button_OK Button_3 \u2192 Button_OK"), QStringLiteral("1 Button_New "),
                                 QStringLiteral("3 Button_Old ")}));
    // Each kind of mark is drawn in its colour.
    const QLabel* picture = PictureOfTab(page->windowTabs(), 0);
    QVERIFY(picture);
    for (PictureMark::Style style : {PictureMark::New, PictureMark::Renamed, PictureMark::Gone})
      QVERIFY2(PixelsOf(picture, MarkColor(style)) > 20, qPrintable(QString::number(int(style))));
    // The menu item has no place of its own: it is named below the picture.
    bool named = false;
    for (QLabel* label : page->windowTabs()->widget(0)->findChildren<QLabel*>())
      named = named || label->text() == QStringLiteral("Also gone: Item_Quit");
    QVERIFY(named);
  }

  void withoutHistoryNoOldPlacesAreShown() {
    FormChangesPage page(Review(false));
    QCOMPARE(page.windowTabs()->count(), 1);
    QVERIFY(page.marks().at(0).isEmpty());
    QVERIFY(page.noteLabel()->text().contains(QStringLiteral("old places are not known")));
  }

  void bindingDialogOutlinesOldAndNewSideBySide() {
    BindingQuestion q;
    q.kind = KindGadget;
    q.oldNames = {{QStringLiteral("Window_Main_Button_3"), QStringLiteral("Window_Main"), QString()}};
    q.newNames = {{QStringLiteral("Window_Main_Button_OK"), QStringLiteral("Window_Main"), QString()},
                  {QStringLiteral("Window_Main_Button_New"), QStringLiteral("Window_Main"), QString()}};
    BindingDialog dialog({q}, nullptr);
    dialog.SetPictures(LayoutOf(kBefore), LayoutOf(kNow));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    BindingPictures* pictures = dialog.pictures();
    QVERIFY(pictures);
    QVERIFY(pictures->oldShown().isEmpty());

    uitest::ClickItem(dialog.oldList(), 0);
    QCOMPARE(pictures->oldShown(), QStringLiteral("Window_Main/Button_3"));
    uitest::ClickItem(dialog.newList(), 1);
    QCOMPARE(pictures->newShown(), QStringLiteral("Window_Main/Button_New"));
    const QColor outline = MarkColor(PictureMark::Outline);
    QVERIFY(PixelsOf(pictures->oldPicture(), outline) > 20);
    QVERIFY(PixelsOf(pictures->newPicture(), outline) > 20);
    // The old button is not in the new window, nor the new one in the old.
    QVERIFY(pictures->oldPicture()->pixmap().toImage() != pictures->newPicture()->pixmap().toImage());
  }

  void bindingDialogWithoutKeptFormsSaysSo() {
    BindingQuestion q;
    q.kind = KindGadget;
    q.oldNames = {{QStringLiteral("Window_Main_Button_3"), QStringLiteral("Window_Main"), QString()}};
    q.newNames = {{QStringLiteral("Window_Main_Button_OK"), QStringLiteral("Window_Main"), QString()}};
    BindingDialog dialog({q}, nullptr);
    dialog.SetPictures(FormLayout(), LayoutOf(kNow));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    uitest::ClickItem(dialog.oldList(), 0);
    QVERIFY(dialog.pictures()->oldShown().isEmpty());
    QVERIFY(dialog.pictures()->oldPicture()->text().contains(QStringLiteral("No form of that run is kept")));
  }
};

QTEST_MAIN(FormChangesTest)
#include "formchanges_test.moc"
