// Pictures of a form's windows: every gadget kind drawn, gadgets clipped to
// their window and containers, images and their placeholders, the marks,
// the scale, panels' tabs, splitters' panes and the objects under a point.
// The layouts are built here as the form reader gives them, so each case
// shows the drawing alone.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "draw/formpicture.h"
#include "draw/gadgetkinds.h"
#include "draw/picturemarks.h"
#include "interpreter/formlayout.h"

using hw::FormPicture;
using hw::LayoutGadget;
using hw::LayoutRect;
using hw::PictureMark;
using hw::PictureObject;
using hw::PictureOptions;
using hw::WindowLayout;

// Registers LayoutGadget as a metatype so that QTest::addColumn<LayoutGadget> and QFETCH can carry
// whole gadgets as rows of a data-driven test.
Q_DECLARE_METATYPE(hw::LayoutGadget)

namespace {

// Fills only kind, name, rect, text and parent. The rest keep their defaults, so each test sets
// just what it checks. As the clipping and panel cases use it, parent -1 puts the gadget straight
// on the window, and 0 puts it in the window's first gadget.
LayoutGadget Gadget(const QString& kind, const QString& name, LayoutRect rect, const QString& text = QString(),
                    int parent = -1) {
  LayoutGadget g;
  g.kind = kind;
  g.name = name;
  g.rect = rect;
  g.text = text;
  g.parent = parent;
  return g;
}

// Every test window is named Window_0, placed at 0, 0 and given the system menu flag. The default
// 300 by 200 size is what the "past the window's edges" case counts on: a canvas at 250, 150 shows
// only 50 by 50 of itself.
WindowLayout Window(const QList<LayoutGadget>& gadgets, int width = 300, int height = 200) {
  WindowLayout w;
  w.name = QStringLiteral("Window_0");
  w.title = QStringLiteral("Window");
  w.rect = LayoutRect{0, 0, width, height};
  w.flags = {QStringLiteral("#PB_Window_SystemMenu")};
  w.gadgets = gadgets;
  return w;
}

// QRect's right() and bottom() are inclusive, so LayoutRect{20, 20, 200, 120} becomes a QRect
// whose right() is 219 and bottom() is 139.
QRect Rect(const LayoutRect& r) { return QRect(r.x, r.y, r.width, r.height); }

// The gadget area's top left corner in the picture: where the window's
// object starts plus the offset a gadget at (0, 0) gets.
QPoint GadgetOrigin(const WindowLayout& window) {
  // The copy keeps the window's size, flags, menu, tool bar and status bar, and only its gadgets
  // are swapped for the 1 by 1 probe. So the origin already allows for the bars drawn above the
  // gadget area. A missing probe yields (-1, -1) so that the comparisons built on it fail instead
  // of crashing.
  WindowLayout probe = window;
  probe.gadgets = {Gadget(QStringLiteral("CanvasGadget"), QStringLiteral("Probe"), LayoutRect{0, 0, 1, 1})};
  const FormPicture picture = hw::DrawWindow(probe);
  const PictureObject* object = picture.Find(QStringLiteral("Probe"));
  return object ? object->rect.topLeft() : QPoint(-1, -1);
}

// How many pixels of rect differ between two pictures of the same size.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& rect) {
  int n = 0;
  // Intersecting with both images keeps every pixel() call inside them. A rect lying wholly
  // outside gives an empty rect whose bottom is above its top, so the loops do not run and the
  // count is 0.
  const QRect r = rect & a.rect() & b.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// QImage::save picks PNG from the suffix. A failed save returns an empty path, which the callers
// catch with QVERIFY(!path.isEmpty()).
QString WriteImage(const QTemporaryDir& dir, const QString& name, const QColor& color, QSize size = QSize(16, 16)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  const QString path = dir.filePath(name);
  return image.save(path) ? path : QString();
}

}  // namespace

// QTest runs each private slot as a test function. A slot whose name ends in _data only fills the
// rows for the slot of the same name without it.
class FormPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void everyKindIsDrawnWhereItStands_data();
  void everyKindIsDrawnWhereItStands();
  void everyKindOfADesignerFormIsDrawn();
  void aButtonStandsOutOfTheWindowBackground();
  void checkedBoxesAndOptionsShowTheirState();
  void gadgetsAreClippedToTheirWindowAndContainers_data();
  void gadgetsAreClippedToTheirWindowAndContainers();
  void imagesShowTheirFileOrAPlaceholder_data();
  void imagesShowTheirFileOrAPlaceholder();
  void marksOutlineTheirObjects_data();
  void marksOutlineTheirObjects();
  void aMarkOfAMenuItemOutlinesItsTitle();
  void scaleTwoDoublesEverything();
  void thePictureHoldsTheWholeInnerArea();
  void panelsShowOneTab();
  void splittersPlaceTheirGadgetsInTheirPanes();
  void objectAtFindsTheTopmostObject();
  void treeItemsAreIndentedByTheirLevel();
  void statusBarFieldsShowProgressAndImages();
};

// One row per kind, each named after its kind. All rows share the same rect, items, columns,
// values and image index, so a kind that draws any of them has it at hand.
void FormPictureTest::everyKindIsDrawnWhereItStands_data() {
  QTest::addColumn<LayoutGadget>("gadget");
  // At 20, 20 with 200 by 120 the gadget ends at 219, 139, inside the default 300 by 200 window,
  // so nothing of it is clipped.
  const LayoutRect r{20, 20, 200, 120};
  const QStringList kinds = {
      "ButtonGadget",      "ButtonImageGadget", "CalendarGadget",     "CanvasGadget",       "CheckBoxGadget",
      "ComboBoxGadget",    "ContainerGadget",   "DateGadget",         "EditorGadget",       "ExplorerComboGadget",
      "ExplorerListGadget", "ExplorerTreeGadget", "FrameGadget",      "HyperLinkGadget",    "ImageGadget",
      "IPAddressGadget",   "ListIconGadget",    "ListViewGadget",     "MDIGadget",          "OpenGLGadget",
      "OptionGadget",      "PanelGadget",       "ProgressBarGadget",  "ScintillaGadget",    "ScrollAreaGadget",
      "ScrollBarGadget",   "ShortcutGadget",    "SpinGadget",         "SplitterGadget",     "StringGadget",
      "TextGadget",        "TrackBarGadget",    "TreeGadget",         "WebGadget",          "WebViewGadget",
      "MyOwnGadget"};
  for (const QString& kind : kinds) {
    LayoutGadget g = Gadget(kind, QStringLiteral("Gadget_0"), r, QStringLiteral("Text"));
    g.items = {QStringLiteral("First"), QStringLiteral("Second")};
    g.columns = {{QStringLiteral("Name"), 100}};
    g.values = {0, 100, 10};
    // Index 0 points into window.images, which the test fills with a single entry whose path does
    // not exist.
    g.image = 0;  // a file that is not there
    // Only the container gets a flag; every other kind is drawn with empty flags.
    g.flags = kind == QLatin1String("ContainerGadget") ? QStringList{QStringLiteral("#PB_Container_Raised")} : QStringList();
    QTest::newRow(kind.toLatin1()) << g;
  }
}

// Each kind leaves its mark inside its own rectangle, at the place the
// form gives it.
void FormPictureTest::everyKindIsDrawnWhereItStands() {
  // Each row draws the same window twice, once with its gadget and once empty, so every differing
  // pixel belongs to that gadget.
  QFETCH(LayoutGadget, gadget);
  WindowLayout window = Window({gadget});
  window.images = {hw::LayoutImage{QStringLiteral("#Img_0"), QStringLiteral("gone.png"), QStringLiteral("/no/such/gone.png")}};
  const FormPicture picture = hw::DrawWindow(window);
  const FormPicture empty = hw::DrawWindow(Window({}));
  // The picture's size comes from the window alone: adding a gadget must not grow it.
  QCOMPARE(picture.image.size(), empty.image.size());
  const PictureObject* object = picture.Find(QStringLiteral("Gadget_0"));
  QVERIFY(object);
  QCOMPARE(object->kind, gadget.kind);
  // gadget holds the gadget's index in window.gadgets; the row's gadget is the only one, hence 0.
  QCOMPARE(object->gadget, 0);
  QCOMPARE(object->rect, Rect(gadget.rect).translated(GadgetOrigin(window)));
  // The row fails unless more than 20 pixels of its rectangle differ from the empty window.
  QVERIFY2(DifferingPixels(picture.image, empty.image, object->rect) > 20, "nothing drawn");
  // Equal counts over the whole picture and over the rectangle mean the gadget drew nothing
  // outside its own place.
  QCOMPARE(DifferingPixels(picture.image, empty.image, picture.image.rect()),
           DifferingPixels(picture.image, empty.image, object->rect));
}

// A form as the designer writes it, with one gadget of every kind, read
// by the form reader: each is drawn (but the one on the panel's second tab)
// where DrawnRect says, and shows something there.
void FormPictureTest::everyKindOfADesignerFormIsDrawn() {
  // HW_TEST_DATA is a string literal that adjacent-literal concatenation joins with the file's
  // relative path.
  const QString path = QStringLiteral(HW_TEST_DATA "/preview/Kinds.pbf");
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  hw::FormLayout layout;
  // ReadFormLayout is given the file's text split on '\n', one form line per entry.
  hw::ReadFormLayout(path, QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')), &layout);
  QCOMPARE(layout.windows.size(), 1);
  const WindowLayout& window = layout.windows.first();
  QVERIFY(window.gadgets.size() >= 40);
  const FormPicture picture = hw::DrawWindow(window);
  const QPoint origin = GadgetOrigin(window);
  // "Shows something" means pixels that differ from the palette's window colour.
  const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
  for (int i = 0; i < window.gadgets.size(); ++i) {
    const LayoutGadget& g = window.gadgets[i];
    const QByteArray name = g.name.toLatin1();
    QVERIFY2(hw::KindOfCommand(g.kind) != hw::GadgetKind::Unknown, name);
    const PictureObject* object = picture.Find(g.name);
    // This gadget stands on the panel's second tab, and the first tab is drawn by default. So it
    // has no object, and DrawnRect returns an empty LayoutRect for it.
    if (g.name == QLatin1String("Panel_Text_2")) {
      QVERIFY2(!object && hw::DrawnRect(window, i) == LayoutRect(), name);
      continue;
    }
    QVERIFY2(object, name);
    // Objects keep the gadget's index and source line, so that a click on the picture can lead
    // back to the form.
    QCOMPARE(object->gadget, i);
    QCOMPARE(object->line, g.line);
    // DrawnRect gives the place after containers, panels and splitters, in gadget-area
    // coordinates, which is why it is shifted by the origin.
    QCOMPARE(object->rect, Rect(hw::DrawnRect(window, i)).translated(origin));
    int drawn = 0;
    for (int y = object->rect.top(); y <= object->rect.bottom(); ++y)
      for (int x = object->rect.left(); x <= object->rect.right(); ++x) drawn += picture.image.pixel(x, y) != background;
    QVERIFY2(drawn > 10, name);
  }
}

void FormPictureTest::aButtonStandsOutOfTheWindowBackground() {
  const WindowLayout window = Window({Gadget(QStringLiteral("ButtonGadget"), QStringLiteral("Button_OK"),
                                             LayoutRect{40, 40, 100, 30})});
  const FormPicture picture = hw::DrawWindow(window);
  const QPoint origin = GadgetOrigin(window);
  // The background is read from the picture itself, 5 pixels into the gadget area and well away
  // from the button at 40, 40, rather than taken from the palette.
  const QRgb background = picture.image.pixel(origin + QPoint(5, 5));
  const PictureObject* button = picture.Find(QStringLiteral("Button_OK"));
  QVERIFY(button);
  QVERIFY(picture.image.pixel(button->rect.center()) != background);
}

// SetGadgetState(#Check, #PB_Checkbox_Checked) draws the box ticked: the
// same window with and without it differs inside the gadget, and only there.
void FormPictureTest::checkedBoxesAndOptionsShowTheirState() {
  // State 1 is the checked state for both kinds.
  for (const char* kind : {"CheckBoxGadget", "OptionGadget"}) {
    LayoutGadget gadget = Gadget(QString::fromLatin1(kind), QStringLiteral("Check_0"), LayoutRect{20, 20, 120, 24},
                                 QStringLiteral("Hidden"));
    const FormPicture off = hw::DrawWindow(Window({gadget}));
    // Only the state changes between the two drawings, so every differing pixel comes from it.
    gadget.state = 1;
    const FormPicture on = hw::DrawWindow(Window({gadget}));
    const PictureObject* drawn = on.Find(QStringLiteral("Check_0"));
    QVERIFY(drawn);
    int inside = 0, outside = 0;
    for (int y = 0; y < on.image.height(); ++y)
      for (int x = 0; x < on.image.width(); ++x)
        if (on.image.pixel(x, y) != off.image.pixel(x, y)) ++(drawn->rect.contains(x, y) ? inside : outside);
    QVERIFY2(inside > 0, kind);
    QCOMPARE(outside, 0);
  }
}

void FormPictureTest::gadgetsAreClippedToTheirWindowAndContainers_data() {
  QTest::addColumn<QList<LayoutGadget>>("gadgets");
  QTest::addColumn<QRect>("visible");  // in the gadget area: where the last gadget can be seen
  const QString canvas = QStringLiteral("CanvasGadget");
  // Canvas at 250, 150, 300 by 300, in the 300 by 200 window: it stays visible from x 250 to 299
  // and y 150 to 199, so 50 by 50.
  QTest::newRow("past the window's edges")
      << QList<LayoutGadget>{Gadget(canvas, QStringLiteral("Big"), LayoutRect{250, 150, 300, 300})}
      << QRect(250, 150, 50, 50);
  // The container covers x 10 to 109 and y 10 to 69. The canvas starts at 10 + 50, 10 + 20 = 60,
  // 30, so 110 - 60 = 50 by 70 - 30 = 40 of it show. The container adds no inset.
  QTest::newRow("past a container's edge")
      << QList<LayoutGadget>{Gadget(QStringLiteral("ContainerGadget"), QStringLiteral("Box"), LayoutRect{10, 10, 100, 60}),
                             Gadget(canvas, QStringLiteral("Big"), LayoutRect{50, 20, 200, 100}, QString(), 0)}
      << QRect(60, 30, 50, 40);
  LayoutGadget area = Gadget(QStringLiteral("ScrollAreaGadget"), QStringLiteral("Area"), LayoutRect{10, 10, 100, 60});
  area.flags = {QStringLiteral("#PB_ScrollArea_Single")};  // a border of 1
  area.values = {98, 58};  // fits inside it: no scroll bars
  // The area's one-pixel border leaves the inner area at 11, 11, 98 by 58. The canvas at -20, -20
  // covers all of it, so exactly the inner area shows.
  QTest::newRow("past a scroll area's inner area")
      << QList<LayoutGadget>{area, Gadget(canvas, QStringLiteral("Big"), LayoutRect{-20, -20, 300, 300}, QString(), 0)}
      << QRect(11, 11, 98, 58);
}

void FormPictureTest::gadgetsAreClippedToTheirWindowAndContainers() {
  QFETCH(QList<LayoutGadget>, gadgets);
  QFETCH(QRect, visible);
  WindowLayout window = Window(gadgets);
  // The canvas in a colour of its own, the containers in the window's.
  window.gadgets.last().backColor = 0x0000FF;
  // Drawing once with the canvas and once without it isolates the canvas's pixels from the
  // containers'.
  const FormPicture picture = hw::DrawWindow(window);
  window.gadgets.removeLast();
  const FormPicture without = hw::DrawWindow(window);
  const QRect shown = visible.translated(GadgetOrigin(window));
  // The object's rect is the clipped, visible part, not the canvas's full 300 by 300.
  QCOMPARE(picture.Find(QStringLiteral("Big"))->rect, shown);
  // Nothing of it outside, something of it inside.
  QCOMPARE(DifferingPixels(picture.image, without.image, picture.image.rect()),
           DifferingPixels(picture.image, without.image, shown));
  QVERIFY(DifferingPixels(picture.image, without.image, shown) > 0);
}

void FormPictureTest::imagesShowTheirFileOrAPlaceholder_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("readable");
  // Six rows, each kind once with a written file and once with a path that names no file.
  for (const char* kind : {"ImageGadget", "ButtonImageGadget", "ToolBar"})
    for (const bool readable : {true, false})
      QTest::addRow("%s %s", kind, readable ? "readable" : "missing") << QString::fromLatin1(kind) << readable;
}

void FormPictureTest::imagesShowTheirFileOrAPlaceholder() {
  QFETCH(QString, kind);
  QFETCH(bool, readable);
  QTemporaryDir dir;
  // The missing case names a file in the existing temporary directory that was never written.
  const QString path = readable ? WriteImage(dir, QStringLiteral("red.png"), Qt::red) : dir.filePath(QStringLiteral("red.png"));
  QVERIFY(!path.isEmpty());
  WindowLayout window = Window({});
  window.images = {hw::LayoutImage{QStringLiteral("#Img_Red"), QStringLiteral("red.png"), path}};
  QString name = QStringLiteral("Image_0");
  // The tool bar case has no gadget: its button uses the same image index, and its own name is the
  // object looked up.
  if (kind == QLatin1String("ToolBar")) {
    hw::LayoutToolButton button;
    // The chained assignment makes the looked-up name follow the tool button's.
    button.name = name = QStringLiteral("Toolbar_Red");
    button.image = 0;
    window.toolBarName = QStringLiteral("ToolBar_0");
    window.toolBar = {button};
  } else {
    LayoutGadget g = Gadget(kind, name, LayoutRect{20, 20, 40, 40});
    g.image = 0;
    window.gadgets = {g};
  }
  const FormPicture picture = hw::DrawWindow(window);
  const PictureObject* object = picture.Find(name);
  QVERIFY(object);
  const QImage& image = picture.image;
  int red = 0;
  // Only exact red counts, so blended edge pixels are left out.
  for (int y = object->rect.top(); y <= object->rect.bottom(); ++y)
    for (int x = object->rect.left(); x <= object->rect.right(); ++x) red += image.pixel(x, y) == QColor(Qt::red).rgb();
  if (readable) {
    // The written file is 16 by 16, 256 pixels; at least 100 of them must show pure red inside the
    // object.
    QVERIFY2(red >= 100, qPrintable(QString::number(red)));
    return;
  }
  QCOMPARE(red, 0);
  // The placeholder: a box with a cross in the palette's Mid colour. The
  // box is where the Mid pixels are (the style may inset it in a button);
  // the label in its middle hides part of the cross.
  const QRgb mid = QApplication::palette().color(QPalette::Mid).rgb();
  // Uniting 1 by 1 rects of every Mid pixel gives the bounding box of the placeholder.
  QRect box;
  for (int y = object->rect.top(); y <= object->rect.bottom(); ++y)
    for (int x = object->rect.left(); x <= object->rect.right(); ++x)
      if (image.pixel(x, y) == mid) box |= QRect(x, y, 1, 1);
  // At least 8 by 8, so that the diagonals walked below have room between the corners.
  QVERIFY2(box.width() >= 8 && box.height() >= 8, qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
  int crossed = 0, crossedBack = 0;
  // Walking to the shorter side keeps both diagonals inside the box when it is not square.
  const int side = qMin(box.width(), box.height());
  // The first check walks the diagonal falling to the right from the top left; the second walks
  // the rising one from the bottom left.
  for (int d = 1; d < side - 1; ++d) {
    crossed += image.pixel(box.topLeft() + QPoint(d, d)) == mid;
    // Lines rising to the right may be drawn a pixel off the exact diagonal.
    const QPoint back = box.bottomLeft() + QPoint(d, -d);
    crossedBack += image.pixel(back) == mid || image.pixel(back + QPoint(0, 1)) == mid ||
                   image.pixel(back - QPoint(0, 1)) == mid;
  }
  // A box alone meets its diagonals only at the corners, left out here.
  QVERIFY2(crossed >= 3 && crossedBack >= 3,
           qPrintable(QStringLiteral("%1 and %2 of %3").arg(crossed).arg(crossedBack).arg(side)));
}

void FormPictureTest::marksOutlineTheirObjects_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("label");
  // In each row the test draws a single button and one mark; only the style, the mark's name and
  // its label vary.
  QTest::newRow("outline") << int(PictureMark::Outline) << QStringLiteral("Button_OK") << QString();
  // Still expected to outline Button_OK, so names are matched regardless of letter case.
  QTest::newRow("outline of another letter case") << int(PictureMark::Outline) << QStringLiteral("button_ok") << QString();
  QTest::newRow("new") << int(PictureMark::New) << QStringLiteral("Button_OK") << QString();
  QTest::newRow("renamed") << int(PictureMark::Renamed) << QStringLiteral("Button_OK")
                           << QStringLiteral("Button_3 → Button_OK");
  // Button_3 is not in this window. The mark's rect, taken from where the layout draws the button,
  // supplies the place, so the same edges are checked as for the others.
  QTest::newRow("gone, where the old layout drew it") << int(PictureMark::Gone) << QStringLiteral("Button_3")
                                                      << QString();
}

// The mark's colour runs along the object's edges, just outside them, and
// nowhere when there is no mark.
void FormPictureTest::marksOutlineTheirObjects() {
  QFETCH(int, style);
  QFETCH(QString, name);
  QFETCH(QString, label);
  const WindowLayout window = Window({Gadget(QStringLiteral("ButtonGadget"), QStringLiteral("Button_OK"),
                                             LayoutRect{60, 80, 100, 30}, QStringLiteral("OK"))});
  PictureOptions options;
  // The mark's rect is left empty unless the style is Gone.
  PictureMark mark{name, PictureMark::Style(style), label, {}};
  if (style == PictureMark::Gone) mark.rect = hw::DrawnRect(window, 0);
  options.marks = {mark};
  const FormPicture marked = hw::DrawWindow(window, options);
  const FormPicture plain = hw::DrawWindow(window);
  // The edges are taken from the unmarked picture; both drawings place the button alike.
  const QRect button = plain.Find(QStringLiteral("Button_OK"))->rect;
  const QRgb color = hw::MarkColor(PictureMark::Style(style)).rgb();
  // Along each edge, one pixel outside: the mark's colour (dashed: two
  // thirds of it), and none without the mark.
  const auto along = [&](const QImage& image, QPoint from, QPoint step, int count) {
    int n = 0;
    // Only exact matches of the mark's colour count.
    for (int i = 0; i < count; ++i) n += image.pixel(from + step * i) == color;
    return n;
  };
  const struct {
    QPoint from, step;
    int count;
  } edges[] = {{button.topLeft() + QPoint(0, -1), {1, 0}, button.width()},
               {button.bottomLeft() + QPoint(0, 1), {1, 0}, button.width()},
               {button.topLeft() + QPoint(-1, 0), {0, 1}, button.height()},
               {button.topRight() + QPoint(1, 0), {0, 1}, button.height()}};
  for (const auto& e : edges) {
    // Half of the edge is asked for, below the two thirds a dashed line gives.
    QVERIFY(along(marked.image, e.from, e.step, e.count) >= e.count / 2);
    QCOMPARE(along(plain.image, e.from, e.step, e.count), 0);
  }
  // The label stands above the object.
  int labelled = 0;
  // A band 17 rows high and 40 columns wide, from 20 to 4 pixels above the button, is 680 pixels;
  // more than 200 of them must take the mark's colour.
  for (int y = button.top() - 20; y < button.top() - 3; ++y)
    for (int x = button.left(); x < button.left() + 40; ++x) labelled += marked.image.pixel(x, y) == color;
  // Gone must fill that band even with an empty label; Outline and New without a label must leave
  // it bare.
  QCOMPARE(labelled > 200, !label.isEmpty() || style == PictureMark::Gone);
}

void FormPictureTest::aMarkOfAMenuItemOutlinesItsTitle() {
  WindowLayout window = Window({});
  window.menuName = QStringLiteral("Menu_0");
  // Titles have no name and are found by their text; the last field is the source line, as
  // objectAtFindsTheTopmostObject checks for File.
  window.menu = {hw::LayoutMenuEntry{hw::LayoutMenuEntry::Title, QString(), QStringLiteral("File"), 0, 3},
                 hw::LayoutMenuEntry{hw::LayoutMenuEntry::Item, QStringLiteral("MenuItem_Open"), QStringLiteral("Open"), 0, 4},
                 hw::LayoutMenuEntry{hw::LayoutMenuEntry::Title, QString(), QStringLiteral("Edit"), 0, 5},
                 hw::LayoutMenuEntry{hw::LayoutMenuEntry::Item, QStringLiteral("MenuItem_Copy"), QStringLiteral("Copy"), 0, 6}};
  PictureOptions options;
  // The name is in lower case on purpose. The item itself is not drawn, so the outline goes to
  // Edit, the title the item follows.
  options.marks = {PictureMark{QStringLiteral("menuitem_copy"), PictureMark::Outline, {}, {}}};
  const FormPicture picture = hw::DrawWindow(window, options);
  const QRgb color = hw::MarkColor(PictureMark::Outline).rgb();
  const auto outlined = [&](const QString& title) {
    const QRect r = picture.Find(title)->rect;
    // The pixel one row below the title's bottom, at its centre, is where the outline's lower edge
    // runs.
    return picture.image.pixel(r.center().x(), r.bottom() + 1) == color;
  };
  QVERIFY(outlined(QStringLiteral("Edit")));
  QVERIFY(!outlined(QStringLiteral("File")));
}

void FormPictureTest::scaleTwoDoublesEverything() {
  WindowLayout window = Window({Gadget(QStringLiteral("ButtonGadget"), QStringLiteral("Button_OK"),
                                       LayoutRect{60, 80, 100, 30}, QStringLiteral("OK"))});
  window.menuName = QStringLiteral("Menu_0");
  window.menu = {hw::LayoutMenuEntry{hw::LayoutMenuEntry::Title, QString(), QStringLiteral("File"), 0, 3}};
  const FormPicture one = hw::DrawWindow(window);
  PictureOptions options;
  options.scale = 2;
  const FormPicture two = hw::DrawWindow(window, options);
  // Twice the size exactly, with no rounding, and the same objects in the same order.
  QCOMPARE(two.image.size(), one.image.size() * 2);
  QCOMPARE(two.objects.size(), one.objects.size());
  for (qsizetype i = 0; i < one.objects.size(); ++i) {
    const QRect r = one.objects[i].rect;
    QCOMPARE(two.objects[i].rect, QRect(r.topLeft() * 2, r.size() * 2));
  }
}

void FormPictureTest::thePictureHoldsTheWholeInnerArea() {
  // A 1 by 1 window, an ordinary one and a wide flat one, each with a frame and without, must all
  // fit in the image.
  for (const QSize size : {QSize(1, 1), QSize(320, 240), QSize(1024, 40)}) {
    WindowLayout window = Window({}, size.width(), size.height());
    for (const QStringList& flags : {QStringList{QStringLiteral("#PB_Window_SystemMenu")},
                                     QStringList{QStringLiteral("#PB_Window_BorderLess")}}) {
      window.flags = flags;
      const QImage image = hw::DrawWindow(window).image;
      QVERIFY(image.width() >= size.width() && image.height() >= size.height());
    }
  }
}

void FormPictureTest::panelsShowOneTab() {
  // The panel's two items give it two tabs; each gadget below names the panel as parent 0 and
  // picks its tab.
  LayoutGadget panel = Gadget(QStringLiteral("PanelGadget"), QStringLiteral("Panel_0"), LayoutRect{10, 10, 250, 150});
  panel.items = {QStringLiteral("General"), QStringLiteral("Advanced")};
  LayoutGadget first = Gadget(QStringLiteral("CheckBoxGadget"), QStringLiteral("Check_First"), LayoutRect{5, 5, 100, 20},
                              QStringLiteral("On the first"), 0);
  first.tab = 0;
  LayoutGadget second = Gadget(QStringLiteral("StringGadget"), QStringLiteral("String_Second"), LayoutRect{5, 5, 100, 20},
                               QString(), 0);
  second.tab = 1;
  const WindowLayout window = Window({panel, first, second});
  // Each case's options give scale 1, the marks and the tab chosen per panel name, in that order.
  const struct {
    const char* what;
    PictureOptions options;
    const char* shown;
    const char* hidden;
  } cases[] = {
      {"the first tab by default", {}, "Check_First", "String_Second"},
      {"the tab chosen", {1, {}, {{QStringLiteral("Panel_0"), 1}}}, "String_Second", "Check_First"},
      {"a chosen tab beyond the last", {1, {}, {{QStringLiteral("Panel_0"), 7}}}, "String_Second", "Check_First"},
      {"the tab of a marked gadget", {1, {{QStringLiteral("String_Second"), PictureMark::Outline, {}, {}}}, {}},
       "String_Second", "Check_First"},
      {"the chosen tab over a marked gadget's",
       {1, {{QStringLiteral("String_Second"), PictureMark::Outline, {}, {}}}, {{QStringLiteral("Panel_0"), 0}}},
       "Check_First", "String_Second"},
  };
  // Only the shown tab's gadget has an object; the other is not drawn at all.
  for (const auto& c : cases) {
    const FormPicture picture = hw::DrawWindow(window, c.options);
    QVERIFY2(picture.Find(QString::fromLatin1(c.shown)), c.what);
    QVERIFY2(!picture.Find(QString::fromLatin1(c.hidden)), c.what);
    // Both tabs can be clicked, and the gadgets sit below them.
    QList<const PictureObject*> tabs;
    // Each panel item yields a PanelTab object carrying its tab index, so a click can switch tabs.
    for (const PictureObject& o : picture.objects)
      if (o.kind == QLatin1String("PanelTab")) tabs.append(&o);
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(tabs[1]->tab, 1);
    // The shown gadget sits below the tab row, whichever tab is drawn.
    QVERIFY2(picture.Find(QString::fromLatin1(c.shown))->rect.top() > tabs[0]->rect.bottom(), c.what);
  }
}

void FormPictureTest::splittersPlaceTheirGadgetsInTheirPanes() {
  for (const bool sideBySide : {false, true}) {
    // As the designer writes it: the two gadgets at 0, 0, 0, 0 before the splitter.
    LayoutGadget splitter = Gadget(QStringLiteral("SplitterGadget"), QStringLiteral("Splitter_0"), LayoutRect{10, 10, 200, 160});
    // splitFirst and splitSecond index window.gadgets: 0 is List_0 and 1 is Editor_0.
    splitter.splitFirst = 0;
    splitter.splitSecond = 1;
    // With the flag the panes sit side by side; without it they are stacked.
    if (sideBySide) splitter.flags = {QStringLiteral("#PB_Splitter_Vertical")};
    const WindowLayout window = Window({Gadget(QStringLiteral("ListViewGadget"), QStringLiteral("List_0"), LayoutRect{}),
                                        Gadget(QStringLiteral("EditorGadget"), QStringLiteral("Editor_0"), LayoutRect{}),
                                        splitter});
    const FormPicture picture = hw::DrawWindow(window);
    const QRect whole = picture.Find(QStringLiteral("Splitter_0"))->rect;
    const QRect first = picture.Find(QStringLiteral("List_0"))->rect;
    const QRect second = picture.Find(QStringLiteral("Editor_0"))->rect;
    QVERIFY(whole.contains(first) && whole.contains(second));
    // The first pane starts at the splitter's top left and the second ends at its bottom right.
    QCOMPARE(first.topLeft(), whole.topLeft());
    QCOMPARE(second.bottomRight(), whole.bottomRight());
    if (sideBySide) {
      QVERIFY(first.right() < second.left());
      QCOMPARE(first.height(), whole.height());
    } else {
      QVERIFY(first.bottom() < second.top());
      QCOMPARE(first.width(), whole.width());
    }
    // The two areas may differ by at most width plus height, 360 for 200 by 160, which allows for
    // the bar between panes without asking for an exact half.
    QVERIFY(qAbs(first.width() * first.height() - second.width() * second.height()) <= whole.width() + whole.height());
  }
}

void FormPictureTest::objectAtFindsTheTopmostObject() {
  // The box covers 10 to 159 by 10 to 109 in the gadget area, and the button inside it covers 20
  // to 99 by 20 to 44. The point 20, 20 lies in both, so the button, drawn later, is the one
  // found; 120, 80 lies in the box alone.
  WindowLayout window = Window({Gadget(QStringLiteral("ContainerGadget"), QStringLiteral("Box"), LayoutRect{10, 10, 150, 100}),
                                Gadget(QStringLiteral("ButtonGadget"), QStringLiteral("Button_In"), LayoutRect{10, 10, 80, 25},
                                       QStringLiteral("In"), 0)});
  window.menuName = QStringLiteral("Menu_0");
  window.menu = {hw::LayoutMenuEntry{hw::LayoutMenuEntry::Title, QString(), QStringLiteral("File"), 0, 12},
                 hw::LayoutMenuEntry{hw::LayoutMenuEntry::Item, QStringLiteral("MenuItem_Open"), QStringLiteral("Open"), 0, 13}};
  window.toolBarName = QStringLiteral("ToolBar_0");
  hw::LayoutToolButton open;
  open.name = QStringLiteral("Toolbar_Open");
  open.standard = QStringLiteral("#PB_ToolBarIcon_Open");
  open.line = 15;
  hw::LayoutToolButton separator;
  separator.separator = true;
  // The separator comes first and has no name; only the Open button is looked up.
  window.toolBar = {separator, open};
  window.statusBarName = QStringLiteral("StatusBar_0");
  window.statusBar = {hw::LayoutStatusField{-1, QStringLiteral("Ready"), 17}};
  const FormPicture picture = hw::DrawWindow(window);
  const QPoint origin = GadgetOrigin(window);
  const auto at = [&](QPoint p) {
    const PictureObject* o = picture.ObjectAt(p);
    return o ? o->kind + QLatin1Char(' ') + o->name : QString();
  };
  QCOMPARE(at(origin + QPoint(20, 20)), QStringLiteral("ButtonGadget Button_In"));
  QCOMPARE(at(origin + QPoint(120, 80)), QStringLiteral("ContainerGadget Box"));
  // Just above the status bar, right of the box: the window (the bars'
  // heights are the style's).
  const PictureObject* statusBar = picture.Find(QStringLiteral("StatusBar_0"));
  QVERIFY(statusBar);
  // This holds the probe point below the box's bottom, at origin y + 110, so it can only hit the
  // window.
  QVERIFY(statusBar->rect.top() - 3 > origin.y() + 110);
  // x 250 is right of the box, which ends at 159, and above the status bar: the window's own
  // object answers there.
  QCOMPARE(at(QPoint(origin.x() + 250, statusBar->rect.top() - 3)), QStringLiteral("OpenWindow Window_0"));
  // A point outside the picture finds no object, giving the empty string.
  QCOMPARE(at(QPoint(-1, -1)), QString());
  const PictureObject* file = picture.Find(QStringLiteral("File"));
  QVERIFY(file);
  QCOMPARE(at(file->rect.center()), QStringLiteral("MenuTitle File"));
  QCOMPARE(file->line, 12);
  const PictureObject* tool = picture.Find(QStringLiteral("Toolbar_Open"));
  QVERIFY(tool);
  QCOMPARE(at(tool->rect.center()), QStringLiteral("ToolBarStandardButton Toolbar_Open"));
  QCOMPARE(tool->line, 15);
  // The tool bar lies above the gadget area and below the menu.
  QVERIFY(tool->rect.bottom() < origin.y() && file->rect.bottom() < tool->rect.top());
  const PictureObject* status = picture.Find(QStringLiteral("StatusBar_0"));
  QVERIFY(status && status->rect.top() > origin.y() + 100);
}


// The left edge of each line of text drawn into an area: the bands of rows
// where the picture differs from one without the text, and each band's
// leftmost differing column.
static QList<int> TextLefts(const QImage& drawn, const QImage& without, const QRect& area) {
  // For example, rows 30 to 40 whose first differing columns are 50 and 48 give one entry, 48. A
  // row with no difference ends the band, so two lines that touch would merge into one entry.
  QList<int> lefts;
  bool inBand = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int left = -1;
    // The scan stops at the first differing column of each row.
    for (int x = area.left(); x <= area.right() && left < 0; ++x)
      if (drawn.pixel(x, y) != without.pixel(x, y)) left = x;
    if (left < 0) {
      inBand = false;
      continue;
    }
    // The first row of a band adds an entry, and later rows can only lower it.
    if (!inBand) lefts.append(left);
    else lefts.last() = qMin(lefts.last(), left);
    inBand = true;
  }
  return lefts;
}

void FormPictureTest::treeItemsAreIndentedByTheirLevel() {
  LayoutGadget tree = Gadget(QStringLiteral("TreeGadget"), QStringLiteral("Tree_0"), LayoutRect{20, 20, 200, 120});
  const FormPicture without = hw::DrawWindow(Window({tree}));
  // Texts without descenders, so that the lines do not touch.
  tree.items = {QStringLiteral("Files"), QStringLiteral("Demo"), QStringLiteral("Forms"), QStringLiteral("Trash")};
  // Levels 0, 1, 2, 0: two steps deeper, then back to a root.
  tree.itemLevels = {0, 1, 2, 0};
  const FormPicture picture = hw::DrawWindow(Window({tree}));
  const PictureObject* object = picture.Find(QStringLiteral("Tree_0"));
  QVERIFY(object);
  const QList<int> lefts = TextLefts(picture.image, without.image, object->rect);
  QCOMPARE(lefts.size(), 4);
  // Each step of depth must move the text more than 8 pixels right.
  QVERIFY2(lefts[1] > lefts[0] + 8 && lefts[2] > lefts[1] + 8, qPrintable(QString::number(lefts[1] - lefts[0])));
  QVERIFY(qAbs(lefts[3] - lefts[0]) <= 3);  // a root again
}

// A progress field is drawn at its value (a full bar differs from an
// empty one), an image field shows its image before its text.
void FormPictureTest::statusBarFieldsShowProgressAndImages() {
  QTemporaryDir dir;
  const QString red = WriteImage(dir, QStringLiteral("red.png"), Qt::red);
  QVERIFY(!red.isEmpty());
  // Both pictures share every field but the progress value, so only the progress field can differ
  // between them.
  const auto draw = [&](int value) {
    WindowLayout window = Window({});
    window.images = {hw::LayoutImage{QStringLiteral("#Img_Red"), QStringLiteral("red.png"), red}};
    window.statusBarName = QStringLiteral("StatusBar_0");
    // Field widths of 100 and 120 are what the two regions below are cut from.
    hw::LayoutStatusField progress{100, QString(), 17};
    progress.progress = true;
    progress.value = value;
    hw::LayoutStatusField image{120, QStringLiteral("Ready"), 18};
    image.image = 0;
    window.statusBar = {progress, image};
    return hw::DrawWindow(window);
  };
  const FormPicture empty = draw(0), full = draw(100);
  const PictureObject* bar = full.Find(QStringLiteral("StatusBar_0"));
  QVERIFY(bar);
  // The progress field is taken to start at the bar's left edge and to span its width of 100; the
  // image field follows it.
  const QRect progressField(bar->rect.left(), bar->rect.top(), 100, bar->rect.height());
  int differing = 0, reds = 0;
  for (int y = progressField.top(); y <= progressField.bottom(); ++y)
    for (int x = progressField.left(); x <= progressField.right(); ++x)
      differing += full.image.pixel(x, y) != empty.image.pixel(x, y);
  // A full bar against an empty one must change at least 100 pixels of the field.
  QVERIFY2(differing >= 100, qPrintable(QString::number(differing)));
  const QRect imageField(bar->rect.left() + 100, bar->rect.top(), 120, bar->rect.height());
  for (int y = imageField.top(); y <= imageField.bottom(); ++y)
    for (int x = imageField.left(); x <= imageField.right(); ++x) reds += full.image.pixel(x, y) == QColor(Qt::red).rgb();
  // At least 25 pure red pixels, such as a 5 by 5 patch of the 16 by 16 image, must show in the
  // image field.
  QVERIFY2(reds >= 25, qPrintable(QString::number(reds)));
}

QTEST_MAIN(FormPictureTest)
#include "formpicture_test.moc"
