/*
 * Lays out and paints a window's picture around its gadgets. FrameOf measures the frame, title
 * bar, menu bar, toolbar, status bar and the gadget area that remains, using the current style and
 * font. The paint functions then draw each part from that WindowFrame through a BarScene, in
 * style-drawn controls. Each paint function except PaintWindowFrame appends the bars and items it
 * draws to scene.objects, with rects at scale 1, so that marks can find them later. Toolbar
 * buttons and status fields get their images from a shared PictureImages, and a placeholder is
 * drawn where none can be read.
 */
#include "draw/windowbars.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "draw/layoutlook.h"
#include "draw/pictureimages.h"

namespace hw {

namespace {

// Toolbar button size is derived from this icon side, and a missing icon's placeholder is three
// quarters of it, 12 pixels.
constexpr int kToolIcon = 16;  // PureBasic's toolbar images

bool HasTitleBar(const WindowLayout& window) {
  // Only the borderless flag removes the title bar and, through FrameWidth, the border.
  return !HasFlag(window.flags, u"#PB_Window_BorderLess");
}

int FrameWidth(const WindowLayout& window, const QStyle& style) {
  if (!HasTitleBar(window)) return 0;
  // The style's border width is clamped to 1–8 pixels, so even a style reporting 0 draws a visible
  // frame.
  return qBound(1, style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), 8);
}

int TitleHeight(const WindowLayout& window, const QStyle& style, const QFont& font) {
  QStyleOptionTitleBar option;
  option.fontMetrics = QFontMetrics(font);
  option.titleBarFlags = Qt::Window;
  if (HasFlag(window.flags, u"#PB_Window_Tool")) option.titleBarFlags |= Qt::Tool;
  // A style's title bar can be lower than the font needs, so the height is at least the text
  // height plus 6.
  return qMax(style.pixelMetric(QStyle::PM_TitleBarHeight, &option), option.fontMetrics.height() + 6);
}

QStyleOptionMenuItem MenuTitleOption(const BarScene& scene) {
  QStyleOptionMenuItem item;
  item.palette = scene.palette;
  item.fontMetrics = QFontMetrics(scene.font);
  item.state = QStyle::State_Enabled | QStyle::State_Active;
  item.menuItemType = QStyleOptionMenuItem::Normal;
  item.checkType = QStyleOptionMenuItem::NotCheckable;
  return item;
}

// The size is the mnemonic-aware text size grown by the style's padding for a menu bar item.
QSize MenuTitleSize(const QStyle& style, const QFontMetrics& metrics, const QString& text) {
  QStyleOptionMenuItem item;
  item.fontMetrics = metrics;
  item.text = text;
  item.menuItemType = QStyleOptionMenuItem::Normal;
  const QSize content = metrics.size(Qt::TextShowMnemonic, text);
  return style.sizeFromContents(QStyle::CT_MenuBarItem, &item, content);
}

int MenuHeight(const QStyle& style, const QFont& font) {
  const int panel = style.pixelMetric(QStyle::PM_MenuBarPanelWidth);
  const int margin = style.pixelMetric(QStyle::PM_MenuBarVMargin);
  // Every menu title is one line of text, so a sample title gives the bar's item height, plus the
  // panel and margin above and below.
  return MenuTitleSize(style, QFontMetrics(font), QStringLiteral("File")).height() + 2 * (panel + margin);
}

QStyleOptionToolButton ToolButtonOption(const QStyle& style) {
  QStyleOptionToolButton button;
  button.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_AutoRaise;
  button.subControls = QStyle::SC_ToolButton;
  button.toolButtonStyle = Qt::ToolButtonIconOnly;
  button.iconSize = QSize(kToolIcon, kToolIcon);
  // Only the rect's size is used; callers move it to each button's place.
  button.rect = QRect(QPoint(0, 0), style.sizeFromContents(QStyle::CT_ToolButton, &button, button.iconSize));
  return button;
}

int ToolBarHeight(const QStyle& style) {
  const int frame = style.pixelMetric(QStyle::PM_ToolBarFrameWidth);
  const int margin = style.pixelMetric(QStyle::PM_ToolBarItemMargin);
  return ToolButtonOption(style).rect.height() + 2 * (frame + margin);
}

// One text line plus 8 pixels of padding, independent of the style.
int StatusHeight(const QFont& font) { return QFontMetrics(font).height() + 8; }

// The icon the style has for one of PureBasic's standard toolbar icons.
QIcon StandardToolIcon(const QStyle& style, const QString& constant) {
  struct Icon {
    const char* suffix;
    QStyle::StandardPixmap pixmap;
  };
  static constexpr Icon kIcons[] = {
      {"New", QStyle::SP_FileIcon},           {"Open", QStyle::SP_DialogOpenButton},
      {"Save", QStyle::SP_DialogSaveButton},  {"Print", QStyle::SP_FileIcon},
      {"Find", QStyle::SP_FileDialogContentsView}, {"Replace", QStyle::SP_BrowserReload},
      {"Cut", QStyle::SP_DialogDiscardButton}, {"Copy", QStyle::SP_FileLinkIcon},
      {"Paste", QStyle::SP_DialogApplyButton}, {"Undo", QStyle::SP_ArrowBack},
      {"Redo", QStyle::SP_ArrowForward},      {"Delete", QStyle::SP_TrashIcon},
      {"Properties", QStyle::SP_FileDialogInfoView}, {"Help", QStyle::SP_DialogHelpButton},
      {"PrintPreview", QStyle::SP_FileDialogDetailedView},
  };
  // Only constants with this prefix are looked up; the rest of the name is matched to the table in
  // any letter case, and an unknown suffix gives a null icon.
  const QString prefix = QStringLiteral("#PB_ToolBarIcon_");
  if (!constant.startsWith(prefix, Qt::CaseInsensitive)) return QIcon();
  const QStringView suffix = QStringView(constant).mid(prefix.size());
  for (const Icon& icon : kIcons)
    if (suffix.compare(QLatin1StringView(icon.suffix), Qt::CaseInsensitive) == 0) return style.standardIcon(icon.pixmap);
  return QIcon();
}

}  // namespace

// Traced with a 300x200 form, border 4, title 24, menu 20, toolbar 26 and status 22: outer is
// 308x232, inner starts at (4,28), the gadget area starts at y 74, the status bar at y 206, and
// the gadget area is 132 high.
WindowFrame FrameOf(const WindowLayout& window, const QStyle& style, const QFont& font) {
  WindowFrame frame;
  const int border = FrameWidth(window, style);
  const int title = HasTitleBar(window) ? TitleHeight(window, style, font) : 0;
  // Negative form sizes are treated as 0.
  const QSize size(qMax(0, window.rect.width), qMax(0, window.rect.height));
  frame.outer = QRect(0, 0, size.width() + 2 * border, size.height() + title + 2 * border);
  if (title) frame.title = QRect(border, border, size.width(), title);
  frame.inner = QRect(QPoint(border, border + title), size);
  int top = frame.inner.top();
  // A bar is laid out when the form has entries for it or a name for it, even without entries.
  if (!window.menu.isEmpty() || !window.menuName.isEmpty()) {
    frame.menu = QRect(frame.inner.left(), top, size.width(), MenuHeight(style, font));
    top += frame.menu.height();
  }
  if (!window.toolBar.isEmpty() || !window.toolBarName.isEmpty()) {
    frame.toolBar = QRect(frame.inner.left(), top, size.width(), ToolBarHeight(style));
    top += frame.toolBar.height();
  }
  // QRect's bottom is top + height - 1, so adding 1 gives the first row below the inner area.
  int bottom = frame.inner.bottom() + 1;
  if (!window.statusBar.isEmpty() || !window.statusBarName.isEmpty()) {
    const int height = StatusHeight(font);
    bottom -= height;
    frame.status = QRect(frame.inner.left(), bottom, size.width(), height);
  }
  // When the bars need more than the form's height, the gadget area gets height 0 rather than a
  // negative one.
  frame.gadgets = QRect(frame.inner.left(), top, size.width(), qMax(0, bottom - top));
  return frame;
}

void PaintWindowFrame(const BarScene& scene) {
  QPainter& painter = scene.painter;
  const WindowFrame& frame = scene.frame;
  // The background is filled for every window, so a borderless window is just its Window-coloured
  // area.
  painter.fillRect(frame.outer, scene.palette.color(QPalette::Window));
  if (frame.title.isEmpty()) return;
  QStyleOptionFrame border;
  border.rect = frame.outer;
  border.palette = scene.palette;
  border.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised;
  // The title bar's left offset equals the border width FrameOf used.
  border.lineWidth = frame.title.left();
  border.midLineWidth = 0;
  scene.style.drawPrimitive(QStyle::PE_FrameWindow, &border, &painter);

  QStyleOptionTitleBar title;
  title.rect = QRect(QPoint(0, 0), frame.title.size());
  title.palette = scene.palette;
  title.fontMetrics = QFontMetrics(scene.font);
  title.state = QStyle::State_Enabled | QStyle::State_Active;
  title.titleBarState = Qt::WindowActive;
  title.text = scene.window.title;
  const QStringList& flags = scene.window.flags;
  title.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
  if (HasFlag(flags, u"#PB_Window_Tool")) title.titleBarFlags |= Qt::Tool;
  // A window without flags has its system menu, as PureBasic opens it.
  if (flags.isEmpty() || HasFlag(flags, u"#PB_Window_SystemMenu")) title.titleBarFlags |= Qt::WindowSystemMenuHint;
  if (HasFlag(flags, u"#PB_Window_MinimizeGadget")) title.titleBarFlags |= Qt::WindowMinimizeButtonHint;
  if (HasFlag(flags, u"#PB_Window_MaximizeGadget")) title.titleBarFlags |= Qt::WindowMaximizeButtonHint;
  title.subControls = QStyle::SC_TitleBarLabel;
  // The close button appears only with the system menu hint, and the minimize and maximize buttons
  // only with their flags.
  if (title.titleBarFlags & Qt::WindowSystemMenuHint) title.subControls |= QStyle::SC_TitleBarCloseButton;
  if (title.titleBarFlags & Qt::WindowMinimizeButtonHint) title.subControls |= QStyle::SC_TitleBarMinButton;
  if (title.titleBarFlags & Qt::WindowMaximizeButtonHint) title.subControls |= QStyle::SC_TitleBarMaxButton;
  // At the origin, as a widget paints itself.
  painter.save();
  painter.translate(frame.title.topLeft());
  scene.style.drawComplexControl(QStyle::CC_TitleBar, &title, &painter);
  painter.restore();
}

void PaintMenuBar(const BarScene& scene) {
  const QRect& bar = scene.frame.menu;
  if (bar.isEmpty()) return;
  QPainter& painter = scene.painter;
  QStyleOptionMenuItem item = MenuTitleOption(scene);
  item.rect = bar;
  item.menuRect = bar;
  item.menuItemType = QStyleOptionMenuItem::EmptyArea;
  painter.fillRect(bar, scene.palette.color(QPalette::Window));
  scene.style.drawControl(QStyle::CE_MenuBarEmptyArea, &item, &painter);
  scene.objects.append(PictureObject{scene.window.menuName, QStringLiteral("CreateMenu"), bar, -1, -1, 0});
  item.menuItemType = QStyleOptionMenuItem::Normal;
  const int panel = scene.style.pixelMetric(QStyle::PM_MenuBarPanelWidth);
  const int spacing = scene.style.pixelMetric(QStyle::PM_MenuBarItemSpacing);
  int x = bar.left() + panel + scene.style.pixelMetric(QStyle::PM_MenuBarHMargin);
  const int top = bar.top() + panel + scene.style.pixelMetric(QStyle::PM_MenuBarVMargin);
  for (const LayoutMenuEntry& entry : scene.window.menu) {
    // Only Title entries are drawn; once x passes the bar's right edge, the remaining titles are
    // skipped.
    if (entry.kind != LayoutMenuEntry::Title || x > bar.right()) continue;
    const QSize size = MenuTitleSize(scene.style, item.fontMetrics, entry.text);
    item.rect = QRect(QPoint(x, top), size);
    item.text = entry.text;
    scene.style.drawControl(QStyle::CE_MenuBarItem, &item, &painter);
    // Each title's object rect is clipped to the bar, so a title cut off at the right keeps only
    // its visible part.
    scene.objects.append(PictureObject{entry.text, QStringLiteral("MenuTitle"), item.rect & bar, -1, -1, entry.line});
    x += size.width() + spacing;
  }
}

void PaintToolBar(const BarScene& scene, PictureImages& images) {
  const QRect& bar = scene.frame.toolBar;
  if (bar.isEmpty()) return;
  QPainter& painter = scene.painter;
  QStyleOptionToolBar background;
  background.rect = bar;
  background.palette = scene.palette;
  background.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Horizontal;
  background.toolBarArea = Qt::TopToolBarArea;
  background.positionOfLine = QStyleOptionToolBar::OnlyOne;
  background.positionWithinLine = QStyleOptionToolBar::OnlyOne;
  background.lineWidth = scene.style.pixelMetric(QStyle::PM_ToolBarFrameWidth);
  painter.fillRect(bar, scene.palette.color(QPalette::Window));
  scene.style.drawControl(QStyle::CE_ToolBar, &background, &painter);
  scene.objects.append(PictureObject{scene.window.toolBarName, QStringLiteral("CreateToolBar"), bar, -1, -1, 0});

  QStyleOptionToolButton button = ToolButtonOption(scene.style);
  button.palette = scene.palette;
  // Buttons and separators start inside the toolbar frame and item margin, on both the left and
  // the top.
  const int inset = background.lineWidth + scene.style.pixelMetric(QStyle::PM_ToolBarItemMargin);
  const int separator = scene.style.pixelMetric(QStyle::PM_ToolBarSeparatorExtent);
  const QSize size = button.rect.size();
  int x = bar.left() + inset;
  for (const LayoutToolButton& tool : scene.window.toolBar) {
    // Tools that start past the right edge are not drawn or recorded.
    if (x > bar.right()) break;
    if (tool.separator) {
      QStyleOption line;
      line.rect = QRect(x, bar.top() + inset, separator, size.height());
      line.palette = scene.palette;
      line.state = QStyle::State_Enabled | QStyle::State_Horizontal;
      scene.style.drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, &painter);
      x += separator;
      continue;
    }
    button.rect = QRect(QPoint(x, bar.top() + inset), size);
    const QImage* image = images.Image(tool.image);
    // A readable image by index takes precedence; otherwise the style's standard icon for the
    // constant is used, which may be null.
    button.icon = image ? QIcon(QPixmap::fromImage(*image)) : StandardToolIcon(scene.style, tool.standard);
    scene.style.drawComplexControl(QStyle::CC_ToolButton, &button, &painter);
    // With no icon at all, a 12-pixel placeholder is centred in the button so the button still
    // shows.
    if (button.icon.isNull()) {
      QRect box(QPoint(0, 0), QSize(kToolIcon, kToolIcon) / 4 * 3);
      box.moveCenter(button.rect.center());
      PaintPlaceholder(painter, box, QString(), scene.palette);
    }
    // Any tool with a standard constant is recorded as a standard button, even when its own image
    // was drawn.
    const QString kind = tool.standard.isEmpty() ? QStringLiteral("ToolBarImageButton") : QStringLiteral("ToolBarStandardButton");
    scene.objects.append(PictureObject{tool.name, kind, button.rect & bar, -1, -1, tool.line});
    x += size.width();
  }
}

void PaintStatusBar(const BarScene& scene, PictureImages& images) {
  const QRect& bar = scene.frame.status;
  if (bar.isEmpty()) return;
  QPainter& painter = scene.painter;
  painter.fillRect(bar, scene.palette.color(QPalette::Window));
  painter.setPen(scene.palette.color(QPalette::Mid));
  painter.drawLine(bar.topLeft(), bar.topRight());
  scene.objects.append(PictureObject{scene.window.statusBarName, QStringLiteral("CreateStatusBar"), bar, -1, -1, 0});
  const bool grip = HasFlag(scene.window.flags, u"#PB_Window_SizeGadget");
  // The grip is a square two pixels shorter than the bar, taken out of the width left for the
  // shared fields.
  const int gripSize = grip ? bar.height() - 2 : 0;
  // The fields of fixed width from the left; #PB_Ignore ones share the rest.
  const QList<LayoutStatusField>& fields = scene.window.statusBar;
  int fixed = 0, shared = 0;
  for (const LayoutStatusField& f : fields) {
    if (f.width < 0) ++shared;
    else fixed += f.width;
  }
  // Traced with a 400-pixel bar, a 20-pixel grip and fields of 100, #PB_Ignore and #PB_Ignore:
  // fixed is 100, rest is 280, and each shared field gets 140.
  const int rest = qMax(0, bar.width() - gripSize - fixed);
  const QFontMetrics metrics(scene.font);
  int x = bar.left();
  int sharedLeft = shared;
  int restLeft = rest;
  for (const LayoutStatusField& f : fields) {
    int width = f.width;
    if (width < 0) {
      // Each shared field takes an equal part of what remains, so the last one absorbs the
      // remainder: with 281 left the parts are 140 and 141.
      width = restLeft / qMax(1, sharedLeft--);
      restLeft -= width;
    }
    // The field starts two pixels below the bar's top line and ends one pixel above its bottom.
    const QRect field(x, bar.top() + 2, width, bar.height() - 3);
    QStyleOption frame;
    frame.rect = field.adjusted(1, 0, -1, 0);
    frame.palette = scene.palette;
    frame.state = QStyle::State_Enabled;
    scene.style.drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter);
    if (f.progress) {
      QStyleOptionProgressBar progress;
      progress.rect = field.adjusted(3, 2, -3, -2);
      progress.palette = scene.palette;
      progress.state = QStyle::State_Enabled | QStyle::State_Horizontal;
      // Reversed bounds are swapped, and the value is clamped into them, so a bad range still
      // draws a valid bar.
      progress.minimum = qMin(f.minimum, f.maximum);
      progress.maximum = qMax(f.minimum, f.maximum);
      progress.progress = qBound(progress.minimum, f.value, progress.maximum);
      scene.style.drawControl(QStyle::CE_ProgressBar, &progress, &painter);
    } else {
      QRect text = field.adjusted(4, 0, -4, 0);
      if (f.image >= 0) {
        // The image before the text, as high as the field lets it be.
        const int side = qMax(0, text.height() - 2);
        const QRect box(text.left(), text.top() + (text.height() - side) / 2, side, side);
        if (const QImage* image = images.Image(f.image)) {
          // The image is scaled to fit the square while keeping its aspect ratio and drawn from
          // the square's top left, so a wide image ends up shorter than the square.
          painter.drawImage(box.topLeft(), image->scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
          PaintPlaceholder(painter, box, QString(), scene.palette);
        }
        text.setLeft(box.right() + 4);
      }
      painter.setPen(scene.palette.color(QPalette::WindowText));
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       metrics.elidedText(f.text, Qt::ElideRight, text.width()));
    }
    x += width;
    // Fields after the one reaching past the right edge are not drawn.
    if (x > bar.right()) break;
  }
  if (grip) {
    QStyleOptionSizeGrip sizeGrip;
    // The grip square sits flush with the bar's bottom right corner.
    sizeGrip.rect = QRect(bar.right() - gripSize + 1, bar.bottom() - gripSize + 1, gripSize, gripSize);
    sizeGrip.palette = scene.palette;
    sizeGrip.state = QStyle::State_Enabled;
    sizeGrip.corner = Qt::BottomRightCorner;
    scene.style.drawControl(QStyle::CE_SizeGrip, &sizeGrip, &painter);
  }
}

}  // namespace hw
