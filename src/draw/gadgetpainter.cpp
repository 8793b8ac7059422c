/*
 * Paints one gadget of a form layout with the application's QStyle, choosing a painter by the kind
 * its creating command names. PaintGadget moves the painter to the gadget's rectangle and gives
 * each kind a GadgetLook whose rect starts at (0, 0), so every kind paints in local coordinates.
 * It saves the painter before painting and restores it afterwards. Most kinds fill a style option
 * from the gadget's text, flags, state and values, then ask the style to draw it. Images come from
 * the shared PictureImages, with a placeholder where one is missing; kinds with no painter of
 * their own get a dashed, labelled box.
 */
#include "draw/gadgetpainter.h"

#include <QAbstractSpinBox>
#include <QDateTime>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTabBar>
#include <qdrawutil.h>

#include "draw/gadgetkinds.h"
#include "draw/gadgetlook.h"
#include "draw/gadgetplaces.h"
#include "draw/layoutlook.h"
#include "draw/pictureimages.h"

namespace hw {

namespace {

bool Flag(const GadgetLook& look, QStringView flag) { return HasFlag(look.gadget.flags, flag); }

// QList::value gives fallback when the gadget has fewer values than index + 1.
int Value(const GadgetLook& look, int index, int fallback) { return look.gadget.values.value(index, fallback); }

void PaintButton(const GadgetLook& look, const QImage* image) {
  QStyleOptionButton button;
  look.Init(button);
  button.state |= QStyle::State_Raised;
  button.text = look.gadget.text;
  if (Flag(look, u"#PB_Button_Default")) button.features |= QStyleOptionButton::DefaultButton;
  if (image) {
    button.icon = QIcon(QPixmap::fromImage(*image));
    // The icon is capped at the button's size less 6 px each way. For example, a 32×32 image in a
    // 30×20 button gets an icon size of 24×14.
    button.iconSize = image->size().boundedTo(look.rect.size() - QSize(6, 6));
  }
  look.style.drawControl(QStyle::CE_PushButton, &button, &look.painter);
}

void PaintButtonImage(const GadgetLook& look, PictureImages& images) {
  const QImage* image = images.Image(look.gadget.image);
  PaintButton(look, image);
  if (!image) {
    // The placeholder is inset by at most 4 px and by a quarter of the smaller side. For example,
    // a button 12 px high gets a 3 px margin.
    const int margin = qMin(4, qMin(look.rect.width(), look.rect.height()) / 4);
    const QString label = look.gadget.image >= 0 ? images.Label(look.gadget.image) : QString();
    PaintPlaceholder(look.painter, look.rect.adjusted(margin, margin, -margin, -margin), label, look.palette);
  }
}

void PaintCheck(const GadgetLook& look, QStyle::ControlElement element) {
  QStyleOptionButton check;
  look.Init(check);
  // SetGadgetState(#Gadget, #PB_Checkbox_Checked) or (#Option, 1).
  check.state |= look.gadget.state == 1 ? QStyle::State_On : QStyle::State_Off;
  check.text = look.gadget.text;
  look.style.drawControl(element, &check, &look.painter);
}

// A sunken line edit's frame; the area its text goes in.
QRect PaintLineEditFrame(const GadgetLook& look, bool frame) {
  QStyleOptionFrame edit;
  look.Init(edit);
  // Without a frame there is no frame width, and the area is only filled with the Base colour.
  // Either way, the contents rectangle is narrowed 2 px on each side for the text.
  edit.lineWidth = frame ? look.style.pixelMetric(QStyle::PM_DefaultFrameWidth, &edit) : 0;
  edit.midLineWidth = 0;
  edit.state |= QStyle::State_Sunken;
  if (frame) look.style.drawPrimitive(QStyle::PE_PanelLineEdit, &edit, &look.painter);
  else look.painter.fillRect(look.rect, look.palette.color(QPalette::Base));
  return look.style.subElementRect(QStyle::SE_LineEditContents, &edit).adjusted(2, 0, -2, 0);
}

void PaintEditText(const GadgetLook& look, const QRect& area, const QString& text, Qt::Alignment align) {
  // The save and restore keep this clip and pen from reaching later drawing. IntersectClip keeps
  // the gadget's outer clip in force.
  look.painter.save();
  look.painter.setClipRect(area, Qt::IntersectClip);
  look.painter.setPen(look.palette.color(QPalette::Text));
  look.painter.drawText(area, align | Qt::AlignVCenter | Qt::TextSingleLine, text);
  look.painter.restore();
}

void PaintString(const GadgetLook& look) {
  const QRect area = PaintLineEditFrame(look, !Flag(look, u"#PB_String_BorderLess"));
  QString text = look.gadget.text;
  // The password form replaces each character with a dot, keeping the count. The case flags run
  // afterwards, so with both case flags lower case wins.
  if (Flag(look, u"#PB_String_Password")) text = QString(text.size(), QChar(0x25CF));
  if (Flag(look, u"#PB_String_UpperCase")) text = text.toUpper();
  if (Flag(look, u"#PB_String_LowerCase")) text = text.toLower();
  PaintEditText(look, area, text, Qt::AlignLeft);
}

void PaintIPAddress(const GadgetLook& look) {
  const QRect area = PaintLineEditFrame(look, true);
  // Four empty fields between three dots.
  for (int i = 1; i < 4; ++i) {
    // The dots are centred at a quarter, a half and three quarters of the field. For example, a
    // field 100 px wide gets 8 px boxes centred at 25, 50 and 75.
    const QRect dot(area.left() + area.width() * i / 4 - 4, area.top(), 8, area.height());
    PaintEditText(look, dot, QStringLiteral("."), Qt::AlignHCenter);
  }
}

void PaintComboBox(const GadgetLook& look, const QString& text, bool editable) {
  QStyleOptionComboBox combo;
  look.Init(combo);
  combo.editable = editable;
  combo.frame = true;
  combo.currentText = text;
  combo.subControls = QStyle::SC_All;
  look.style.drawComplexControl(QStyle::CC_ComboBox, &combo, &look.painter);
  // The style draws no text in an editable field, so the text is painted into the edit field; a
  // non-editable combo box lets CE_ComboBoxLabel draw currentText.
  if (editable) {
    const QRect field = look.style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField);
    PaintEditText(look, field.adjusted(2, 0, -2, 0), text, Qt::AlignLeft);
  } else {
    look.style.drawControl(QStyle::CE_ComboBoxLabel, &combo, &look.painter);
  }
}

void PaintSpinBox(const GadgetLook& look, const QString& text) {
  QStyleOptionSpinBox spin;
  look.Init(spin);
  spin.frame = true;
  spin.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  spin.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  spin.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
  look.style.drawComplexControl(QStyle::CC_SpinBox, &spin, &look.painter);
  const QRect field = look.style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField);
  // CC_SpinBox draws no text, so the text is painted separately into the edit field.
  PaintEditText(look, field.adjusted(2, 0, -2, 0), text, Qt::AlignLeft);
}

// The date as PureBasic's mask writes it ("%yyyy-%mm-%dd %hh:%ii:%ss").
QString FormatDate(const QString& mask, const QDateTime& when) {
  // An empty mask shows the date alone. %yyyy must be replaced before %yy; otherwise it would turn
  // into the two-digit year followed by "yy". Each token is replaced everywhere it appears,
  // ignoring letter case. For example, "%hh:%ii" at 9 hours 7 minutes gives "09:07".
  QString text = mask.isEmpty() ? QStringLiteral("%yyyy-%mm-%dd") : mask;
  const QDate d = when.date();
  const QTime t = when.time();
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  text.replace(QLatin1String("%yyyy"), QString::number(d.year()), Qt::CaseInsensitive);
  text.replace(QLatin1String("%yy"), two(d.year() % 100), Qt::CaseInsensitive);
  text.replace(QLatin1String("%mm"), two(d.month()), Qt::CaseInsensitive);
  text.replace(QLatin1String("%dd"), two(d.day()), Qt::CaseInsensitive);
  text.replace(QLatin1String("%hh"), two(t.hour()), Qt::CaseInsensitive);
  text.replace(QLatin1String("%ii"), two(t.minute()), Qt::CaseInsensitive);
  text.replace(QLatin1String("%ss"), two(t.second()), Qt::CaseInsensitive);
  return text;
}

void PaintDate(const GadgetLook& look) {
  // The gadget's text serves as the mask, and the current time is shown, so the picture differs
  // from one drawing to the next.
  const QString text = FormatDate(look.gadget.text, QDateTime::currentDateTime());
  if (Flag(look, u"#PB_Date_UpDown")) PaintSpinBox(look, text);
  else PaintComboBox(look, text, false);
}

void PaintSlider(const GadgetLook& look, bool scrollBar) {
  QStyleOptionSlider slider;
  look.Init(slider);
  slider.minimum = Value(look, 0, 0);
  // Value 0 is the minimum and value 1 the maximum. The maximum is raised to the minimum if it is
  // lower, and the thumb sits at the minimum.
  slider.maximum = qMax(slider.minimum, Value(look, 1, 100));
  slider.sliderPosition = slider.sliderValue = slider.minimum;
  const bool vertical = Flag(look, scrollBar ? u"#PB_ScrollBar_Vertical" : u"#PB_TrackBar_Vertical");
  slider.orientation = vertical ? Qt::Vertical : Qt::Horizontal;
  if (!vertical) slider.state |= QStyle::State_Horizontal;
  if (scrollBar) {
    slider.pageStep = qMax(1, Value(look, 2, 10));
    // Value 2 is the page. Qt's maximum is the last position the thumb can start at, so a range of
    // 0 to 100 with a page of 10 becomes 0 to 91.
    slider.maximum = qMax(slider.minimum, slider.maximum - slider.pageStep + 1);
    slider.singleStep = 1;
    slider.subControls = QStyle::SC_All;
    look.style.drawComplexControl(QStyle::CC_ScrollBar, &slider, &look.painter);
    return;
  }
  slider.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  if (Flag(look, u"#PB_TrackBar_Ticks")) {
    slider.subControls |= QStyle::SC_SliderTickmarks;
    slider.tickPosition = QSlider::TicksBelow;
    // About twenty ticks cover the range: 0 to 100 ticks every 5, and any range under 40 ticks
    // every 1.
    slider.tickInterval = qMax(1, (slider.maximum - slider.minimum) / 20);
  }
  look.style.drawComplexControl(QStyle::CC_Slider, &slider, &look.painter);
}

void PaintProgressBar(const GadgetLook& look) {
  QStyleOptionProgressBar bar;
  look.Init(bar);
  bar.minimum = Value(look, 0, 0);
  bar.maximum = qMax(bar.minimum, Value(look, 1, 100));
  // The bar is drawn empty, at its minimum, with no text.
  bar.progress = bar.minimum;
  bar.textVisible = false;
  if (!Flag(look, u"#PB_ProgressBar_Vertical")) bar.state |= QStyle::State_Horizontal;
  look.style.drawControl(QStyle::CE_ProgressBar, &bar, &look.painter);
}

void PaintPanel(const GadgetLook& look, int shownTab) {
  const QList<QRect> tabs = PanelTabRects(look.gadget, look.rect, look.style, look.font);
  const QRect page = ChildArea(look.gadget, look.rect, look.style, look.font);
  QStyleOptionTabWidgetFrame frame;
  look.Init(frame);
  // The frame starts 2 px above the page, so it overlaps the bottom of the tab row and the tabs
  // join it. The fill hides whatever lies beneath the panel.
  frame.rect = look.rect.adjusted(0, page.top() - look.rect.top() - 2, 0, 0);
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = look.style.pixelMetric(QStyle::PM_DefaultFrameWidth);
  // The tab bar runs from the gadget's left edge to the right edge of the last tab, and its height
  // reaches down to the top of the frame.
  frame.tabBarSize = QSize(tabs.isEmpty() ? 0 : tabs.last().right() - look.rect.left(), frame.rect.top() - look.rect.top());
  frame.tabBarRect = QRect(look.rect.topLeft(), frame.tabBarSize);
  look.painter.fillRect(frame.rect, look.palette.color(QPalette::Window));
  look.style.drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &look.painter);
  // The unselected tabs, then the selected one over them.
  QStyleOptionTab tab;
  look.Init(tab);
  tab.shape = QTabBar::RoundedNorth;
  const auto paintTab = [&](qsizetype i) {
    tab.rect = tabs[i];
    tab.text = look.gadget.items[i];
    tab.position = tabs.size() == 1 ? QStyleOptionTab::OnlyOneTab
                   : i == 0         ? QStyleOptionTab::Beginning
                   : i + 1 == tabs.size() ? QStyleOptionTab::End
                                          : QStyleOptionTab::Middle;
    // The style is told whether a neighbouring tab is selected so it can draw the shared edge.
    tab.selectedPosition = i == shownTab + 1   ? QStyleOptionTab::PreviousIsSelected
                           : i == shownTab - 1 ? QStyleOptionTab::NextIsSelected
                                               : QStyleOptionTab::NotAdjacent;
    // The state is set anew for each tab because the previous call may have added State_Selected.
    tab.state = QStyle::State_Enabled | QStyle::State_Active;
    if (i == shownTab) tab.state |= QStyle::State_Selected;
    look.painter.save();
    // The clip allows the style to draw 2 px past a tab's sides and bottom, which is where the
    // selected tab overhangs, but no further.
    look.painter.setClipRect(tabs[i].adjusted(-2, 0, 2, 2), Qt::IntersectClip);
    look.style.drawControl(QStyle::CE_TabBarTab, &tab, &look.painter);
    look.painter.restore();
  };
  for (qsizetype i = 0; i < tabs.size(); ++i)
    if (i != shownTab) paintTab(i);
  // A shownTab outside the tabs draws every tab unselected.
  if (shownTab >= 0 && shownTab < tabs.size()) paintTab(shownTab);
}

void PaintShade(const GadgetLook& look, int width, bool sunken, bool flat) {
  // Nothing is drawn for a width of 0 or less. The flat form is always a 1 px Mid line, whatever
  // the width.
  if (width <= 0) return;
  if (flat) {
    look.painter.save();
    look.painter.setPen(look.palette.color(QPalette::Mid));
    look.painter.setBrush(Qt::NoBrush);
    look.painter.drawRect(look.rect.adjusted(0, 0, -1, -1));
    look.painter.restore();
    return;
  }
  qDrawShadePanel(&look.painter, look.rect, look.palette, sunken, width);
}

void PaintContainer(const GadgetLook& look) {
  // A negative backColor leaves the area unfilled, so what lies behind shows through.
  if (look.gadget.backColor >= 0) look.painter.fillRect(look.rect, look.palette.color(QPalette::Window));
  const bool raised = Flag(look, u"#PB_Container_Raised");
  PaintShade(look, BorderWidth(look.gadget), !raised, Flag(look, u"#PB_Container_Flat") || Flag(look, u"#PB_Container_Single"));
}

void PaintScrollArea(const GadgetLook& look) {
  look.painter.fillRect(look.rect, look.palette.color(QPalette::Window));
  PaintShade(look, BorderWidth(look.gadget), !Flag(look, u"#PB_ScrollArea_Raised"),
             Flag(look, u"#PB_ScrollArea_Flat") || Flag(look, u"#PB_ScrollArea_Single"));
  const ScrollAreaParts parts = ScrollAreaPartsOf(look.gadget, look.rect, look.style);
  const auto bar = [&](const QRect& r, Qt::Orientation orientation, int inner, int visible) {
    if (r.isEmpty()) return;
    QStyleOptionSlider slider;
    look.Init(slider);
    slider.rect = r;
    slider.orientation = orientation;
    if (orientation == Qt::Horizontal) slider.state |= QStyle::State_Horizontal;
    slider.minimum = 0;
    // For example, an inner size of 1000 in a 300 px viewport scrolls from 0 to 700 with a page of
    // 300.
    slider.maximum = qMax(0, inner - visible);
    slider.pageStep = qMax(1, visible);
    slider.singleStep = 1;
    slider.subControls = QStyle::SC_All;
    slider.rect.moveTopLeft(QPoint(0, 0));  // the style places the arrows from (0, 0)
    look.painter.save();
    look.painter.translate(r.topLeft());
    look.style.drawComplexControl(QStyle::CC_ScrollBar, &slider, &look.painter);
    look.painter.restore();
  };
  bar(parts.horizontal, Qt::Horizontal, look.gadget.values.value(0), parts.viewport.width());
  bar(parts.vertical, Qt::Vertical, look.gadget.values.value(1), parts.viewport.height());
  // The square where both bars meet is filled so nothing behind it shows through.
  if (!parts.horizontal.isEmpty() && !parts.vertical.isEmpty())
    look.painter.fillRect(QRect(parts.vertical.left(), parts.horizontal.top(), parts.vertical.width(),
                                parts.horizontal.height()),
                          look.palette.color(QPalette::Window));
}

void PaintSplitter(const GadgetLook& look) {
  // Only the bar is painted here; the panes' gadgets are not.
  const SplitterPanes panes = SplitterPanesOf(look.gadget, look.rect, look.style);
  QStyleOption handle;
  look.Init(handle);
  handle.rect = panes.bar;
  // Side by side, the bar stands upright: Qt calls that a horizontal splitter.
  if (Flag(look, u"#PB_Splitter_Vertical")) handle.state |= QStyle::State_Horizontal;
  look.painter.fillRect(panes.bar, look.palette.color(QPalette::Window));
  look.style.drawControl(QStyle::CE_Splitter, &handle, &look.painter);
}

void PaintFrame(const GadgetLook& look) {
  const bool single = Flag(look, u"#PB_Frame_Single"), doubled = Flag(look, u"#PB_Frame_Double"),
             flat = Flag(look, u"#PB_Frame_Flat");
  // Any of these three flags draws a plain box, 2 px wide for Double. Otherwise a group box is
  // drawn, with its label only when there is text.
  if (single || doubled || flat) {  // a box without its text
    PaintShade(look, doubled ? 2 : 1, true, flat);
    return;
  }
  QStyleOptionGroupBox box;
  look.Init(box);
  box.text = look.gadget.text;
  box.textAlignment = Qt::AlignLeft;
  box.textColor = look.palette.color(QPalette::WindowText);
  box.lineWidth = 1;
  box.subControls = QStyle::SC_GroupBoxFrame | (box.text.isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
  look.style.drawComplexControl(QStyle::CC_GroupBox, &box, &look.painter);
}

void PaintText(const GadgetLook& look) {
  if (look.gadget.backColor >= 0) look.painter.fillRect(look.rect, look.palette.color(QPalette::Window));
  QRect area = look.rect;
  if (Flag(look, u"#PB_Text_Border")) {
    qDrawShadePanel(&look.painter, look.rect, look.palette, true, 1);
    area.adjust(2, 1, -2, -1);
  }
  Qt::Alignment align = Qt::AlignLeft;
  if (Flag(look, u"#PB_Text_Center")) align = Qt::AlignHCenter;
  // The flags are checked in order, so Right wins over Center.
  if (Flag(look, u"#PB_Text_Right")) align = Qt::AlignRight;
  look.painter.setPen(look.palette.color(QPalette::WindowText));
  look.painter.drawText(area, align | Qt::AlignTop | Qt::TextWordWrap, look.gadget.text);
}

void PaintHyperLink(const GadgetLook& look) {
  if (look.gadget.backColor >= 0) look.painter.fillRect(look.rect, look.palette.color(QPalette::Window));
  QColor color = ColorOf(look.gadget.linkColor);
  // An explicit link colour comes first. Next, if a front colour is set, the gadget palette's
  // WindowText is used; failing both, the palette's Link colour.
  if (!color.isValid()) color = look.gadget.frontColor >= 0 ? look.palette.color(QPalette::WindowText)
                                                            : look.palette.color(QPalette::Link);
  QFont font = look.font;
  font.setUnderline(true);
  look.painter.setFont(font);
  look.painter.setPen(color);
  look.painter.drawText(look.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, look.gadget.text);
  // The font is put back so the underline does not carry into later drawing in this call.
  look.painter.setFont(look.font);
}

void PaintImage(const GadgetLook& look, PictureImages& images) {
  const QImage* image = images.Image(look.gadget.image);
  if (!image) {
    // With no image, the placeholder is labelled with the image's label, or with the gadget's name
    // when the gadget has no image index.
    const QString label = look.gadget.image >= 0 ? images.Label(look.gadget.image) : look.gadget.name;
    PaintPlaceholder(look.painter, look.rect, label, look.palette);
    return;
  }
  // The gadget takes the image's size, as PureBasic makes it.
  const bool border = Flag(look, u"#PB_Image_Border");
  const int inset = border ? 2 : 0;
  look.painter.drawImage(look.rect.topLeft() + QPoint(inset, inset), *image);
  if (border) {
    GadgetLook framed = look;
    // The border surrounds the image at its own size, plus 2 px on each side, rather than the
    // gadget's rectangle.
    framed.rect = QRect(look.rect.topLeft(), image->size() + QSize(2 * inset, 2 * inset));
    qDrawShadePanel(&framed.painter, framed.rect, framed.palette, true, 2);
  }
}

}  // namespace

void PaintLabelledBox(QPainter& painter, const QRect& rect, const QString& kind, const QString& name,
                      const QPalette& palette) {
  if (rect.isEmpty()) return;
  painter.save();
  painter.fillRect(rect, palette.color(QPalette::Base));
  painter.setPen(QPen(palette.color(QPalette::Mid), 0, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.setPen(palette.color(QPalette::PlaceholderText));
  QString label = kind;
  // The "Gadget" suffix is dropped only when something remains. "CanvasGadget" shows "Canvas"
  // above the name, while a kind of just "Gadget" stays as it is.
  if (label.endsWith(QLatin1String("Gadget")) && label.size() > 6) label.chop(6);
  painter.drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, label + QLatin1Char('\n') + name);
  painter.restore();
}

void PaintGadget(QPainter& painter, const GadgetScene& scene, const LayoutGadget& gadget, const QRect& rect,
                 int shownTab) {
  // An empty rectangle paints nothing.
  if (rect.isEmpty()) return;
  const QFont font = FontOf(gadget.font, scene.font);
  // Drawn at the origin, as a widget paints itself: some styles place the
  // parts of a control (a group box's title) from (0, 0).
  const QRect local(QPoint(0, 0), rect.size());
  // The GadgetLook holds the painter by reference, so every kind paints through the translation
  // set below.
  const GadgetLook look{painter, scene.style, gadget, local, PaletteOf(gadget, scene.palette), font, QFontMetrics(font)};
  painter.save();
  painter.translate(rect.topLeft());
  painter.setFont(font);
  switch (KindOfCommand(gadget.kind)) {
    case GadgetKind::Button: PaintButton(look, nullptr); break;
    case GadgetKind::ButtonImage: PaintButtonImage(look, scene.images); break;
    case GadgetKind::CheckBox: PaintCheck(look, QStyle::CE_CheckBox); break;
    case GadgetKind::Option: PaintCheck(look, QStyle::CE_RadioButton); break;
    case GadgetKind::String: PaintString(look); break;
    case GadgetKind::IPAddress: PaintIPAddress(look); break;
    case GadgetKind::ComboBox:
      // The item SetGadgetState selects; none before it, as PureBasic shows it.
      PaintComboBox(look, gadget.items.value(gadget.state), HasFlag(gadget.flags, u"#PB_ComboBox_Editable"));
      break;
    case GadgetKind::Spin:
      // Only the Numeric flag shows value 0, which defaults to 0; without it the field is empty.
      PaintSpinBox(look, HasFlag(gadget.flags, u"#PB_Spin_Numeric") ? QString::number(Value(look, 0, 0)) : QString());
      break;
    case GadgetKind::Date: PaintDate(look); break;
    case GadgetKind::ListView: PaintListView(look); break;
    case GadgetKind::ListIcon: PaintListIcon(look); break;
    case GadgetKind::Tree: PaintTree(look); break;
    case GadgetKind::Editor: PaintEditor(look); break;
    case GadgetKind::Calendar: PaintCalendar(look); break;
    case GadgetKind::Panel: PaintPanel(look, shownTab); break;
    case GadgetKind::Container: PaintContainer(look); break;
    case GadgetKind::ScrollArea: PaintScrollArea(look); break;
    case GadgetKind::Splitter: PaintSplitter(look); break;
    case GadgetKind::Frame: PaintFrame(look); break;
    case GadgetKind::Text: PaintText(look); break;
    case GadgetKind::HyperLink: PaintHyperLink(look); break;
    case GadgetKind::Image: PaintImage(look, scene.images); break;
    case GadgetKind::ProgressBar: PaintProgressBar(look); break;
    case GadgetKind::TrackBar: PaintSlider(look, false); break;
    case GadgetKind::ScrollBar: PaintSlider(look, true); break;
    case GadgetKind::Canvas:
    case GadgetKind::OpenGL:
    case GadgetKind::Web:
    case GadgetKind::WebView:
    case GadgetKind::Scintilla:
    case GadgetKind::MDI:
    case GadgetKind::ExplorerCombo:
    case GadgetKind::ExplorerList:
    case GadgetKind::ExplorerTree:
    case GadgetKind::Shortcut:
    // Kinds with no painter of their own, and Unknown, get the dashed box drawn over the whole
    // local rectangle.
    case GadgetKind::Unknown: PaintLabelledBox(painter, local, gadget.kind, gadget.name, look.palette); break;
  }
  painter.restore();
}

}  // namespace hw
