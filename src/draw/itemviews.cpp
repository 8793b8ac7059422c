// The gadgets that show rows of text in a sunken frame (list view, list
// icon with its column headers, tree, editor) and the calendar's month.

#include <QDate>
#include <QFrame>
#include <QLocale>
#include <QPainter>

#include "draw/gadgetlook.h"
#include "draw/layoutlook.h"

namespace hw {

namespace {

// The base and the frame; the area inside.
QRect PaintViewFrame(const GadgetLook& look) {
  // The whole rectangle is filled with the base colour before the sunken frame is drawn over it;
  // the area returned is inset by the style's frame width on each side, so a width of 2 leaves
  // 96x46 of a 100x50 gadget.
  look.painter.fillRect(look.rect, look.palette.color(QPalette::Base));
  QStyleOptionFrame frame;
  look.Init(frame);
  frame.lineWidth = look.style.pixelMetric(QStyle::PM_DefaultFrameWidth);
  frame.midLineWidth = 0;
  frame.frameShape = QFrame::StyledPanel;
  frame.state |= QStyle::State_Sunken;
  look.style.drawPrimitive(QStyle::PE_Frame, &frame, &look.painter);
  const int w = frame.lineWidth;
  return look.rect.adjusted(w, w, -w, -w);
}

// One text line plus 4 pixels, the row height of every list-type view here.
int RowHeight(const GadgetLook& look) { return look.metrics.height() + 4; }

// One row of text per line, from the top of area, as far as area reaches.
// levels (may be shorter than rows): a row's sub-level, each indenting it
// by step more.
void PaintRows(const GadgetLook& look, const QRect& area, const QStringList& rows, int indent,
               const QList<int>& levels = {}, int step = 0) {
  // Saved and restored so the clip and pen set here do not reach later drawing.
  look.painter.save();
  look.painter.setClipRect(area, Qt::IntersectClip);
  look.painter.setPen(look.palette.color(QPalette::Text));
  const int height = RowHeight(look);
  int y = area.top();
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Rows stop once one would begin below area; the last one drawn may be cut by the clip.
    if (y > area.bottom()) break;
    const QString& row = rows[i];
    // A row missing from levels sits at level 0. Example: indent 4, level 2, step 20 puts the text
    // 44 pixels in.
    const int left = indent + levels.value(i, 0) * step;
    // 2 pixels stay free at the right, and text longer than the rest ends in an ellipsis.
    const QRect line(area.left() + left, y, area.width() - left - 2, height);
    look.painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          look.metrics.elidedText(row, Qt::ElideRight, line.width()));
    y += height;
  }
  look.painter.restore();
}

}  // namespace

void PaintListView(const GadgetLook& look) { PaintRows(look, PaintViewFrame(look), look.gadget.items, 4); }

void PaintEditor(const GadgetLook& look) {
  QStringList lines;
  // Items are split at their line feeds, so one item of two lines fills two rows.
  for (const QString& item : look.gadget.items) lines.append(item.split(QLatin1Char('\n')));
  PaintRows(look, PaintViewFrame(look), lines, 2);
}

void PaintTree(const GadgetLook& look) {
  // The items of a tree, each sub-level further in; the roots' room for a
  // button kept.
  const int step = look.metrics.height() + 6;
  PaintRows(look, PaintViewFrame(look), look.gadget.items, step, look.gadget.itemLevels, step);
}

void PaintListIcon(const GadgetLook& look) {
  const QRect inner = PaintViewFrame(look);
  QStyleOptionHeader header;
  look.Init(header);
  header.state |= QStyle::State_Raised | QStyle::State_Horizontal;
  header.orientation = Qt::Horizontal;
  header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  const int height =
      look.style.sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(0, look.metrics.height())).height();
  QPainter& painter = look.painter;
  painter.save();
  painter.setClipRect(inner, Qt::IntersectClip);
  const QList<LayoutColumn>& columns = look.gadget.columns;
  QList<int> lefts;
  int x = inner.left();
  // Columns stop once one would start past the right edge; lefts keeps where each drawn column
  // begins, so row text goes only into drawn columns.
  for (qsizetype i = 0; i < columns.size() && x <= inner.right(); ++i) {
    header.rect = QRect(x, inner.top(), qMax(0, columns[i].width), height);
    header.text = columns[i].title;
    header.section = int(i);
    // Example: three columns are drawn as Beginning, Middle and End, and a single column as
    // OnlyOneSection.
    header.position = columns.size() == 1 ? QStyleOptionHeader::OnlyOneSection
                      : i == 0            ? QStyleOptionHeader::Beginning
                      : i + 1 == columns.size() ? QStyleOptionHeader::End
                                                : QStyleOptionHeader::Middle;
    look.style.drawControl(QStyle::CE_Header, &header, &painter);
    lefts.append(x);
    x += qMax(0, columns[i].width);
  }
  if (x <= inner.right()) {  // the empty rest of the header
    // A blank End section fills from the last column to the right edge inclusive.
    header.rect = QRect(x, inner.top(), inner.right() - x + 1, height);
    header.text.clear();
    header.position = QStyleOptionHeader::End;
    look.style.drawControl(QStyle::CE_Header, &header, &painter);
  }
  // The rows: an item's columns are separated by line feeds (Chr(10)).
  painter.setPen(look.palette.color(QPalette::Text));
  const int rowHeight = RowHeight(look);
  const bool grid = HasFlag(look.gadget.flags, u"#PB_ListIcon_GridLines");
  int y = inner.top() + height;
  for (const QString& item : look.gadget.items) {
    if (y > inner.bottom()) break;
    const QStringList cells = item.split(QLatin1Char('\n'));
    for (qsizetype c = 0; c < cells.size() && c < lefts.size(); ++c) {
      // Text keeps 4 pixels from both sides of its column; cells beyond the drawn columns are
      // dropped.
      const QRect cell(lefts[c] + 4, y, qMax(0, columns[c].width - 8), rowHeight);
      painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       look.metrics.elidedText(cells[c], Qt::ElideRight, cell.width()));
    }
    y += rowHeight;
    if (grid) {
      painter.setPen(look.palette.color(QPalette::Midlight));
      // The line lies on the row's last pixel; the pen returns to the text colour for the next
      // row.
      painter.drawLine(inner.left(), y - 1, inner.right(), y - 1);
      painter.setPen(look.palette.color(QPalette::Text));
    }
  }
  painter.restore();
}

void PaintCalendar(const GadgetLook& look) {
  const QRect inner = PaintViewFrame(look);
  QPainter& painter = look.painter;
  painter.save();
  painter.setClipRect(inner, Qt::IntersectClip);
  // Always the current month by the system clock, named in the default locale.
  const QDate today = QDate::currentDate();
  const QDate first(today.year(), today.month(), 1);
  const QLocale locale;
  // The month's name above a row of weekdays and six weeks.
  const int titleHeight = look.metrics.height() + 8;
  const QRect title(inner.left(), inner.top(), inner.width(), titleHeight);
  painter.fillRect(title, look.palette.color(QPalette::Button));
  painter.setPen(look.palette.color(QPalette::ButtonText));
  painter.drawText(title, Qt::AlignCenter, locale.standaloneMonthName(today.month()) + QLatin1Char(' ') +
                                               QString::number(today.year()));
  const int cellWidth = qMax(1, inner.width() / 7);
  // Seven rows share the height below the title: the weekday names and six weeks.
  const int cellHeight = qMax(1, (inner.height() - titleHeight) / 7);
  // Too small for the days: the month alone.
  if (cellHeight < look.metrics.height() || cellWidth < look.metrics.horizontalAdvance(QStringLiteral("00"))) {
    painter.restore();
    return;
  }
  const int firstDay = int(locale.firstDayOfWeek());
  for (int c = 0; c < 7; ++c) {
    // Qt::DayOfWeek runs from 1 (Monday) to 7 (Sunday); with Sunday (7) first, column 0 is 7 and
    // column 1 is 1.
    const int day = (firstDay - 1 + c) % 7 + 1;
    painter.setPen(look.palette.color(QPalette::PlaceholderText));
    painter.drawText(QRect(inner.left() + c * cellWidth, title.bottom() + 1, cellWidth, cellHeight), Qt::AlignCenter,
                     locale.dayName(day, QLocale::NarrowFormat));
  }
  // Example: a 1st on Wednesday (3) with Monday (1) first gives lead 2, so the grid starts two
  // days earlier; 42 cells always cover at most 6 leading days plus 31.
  const int lead = (first.dayOfWeek() - firstDay + 7) % 7;
  const QDate start = first.addDays(-lead);
  for (int cell = 0; cell < 42; ++cell) {
    const QDate date = start.addDays(cell);
    // Rows count from one below the title, leaving the weekday row above the dates.
    const QRect r(inner.left() + (cell % 7) * cellWidth, title.bottom() + 1 + (cell / 7 + 1) * cellHeight, cellWidth,
                  cellHeight);
    if (date == today) painter.fillRect(r.adjusted(1, 1, -1, -1), look.palette.color(QPalette::Highlight));
    // Today is filled with the highlight, inset 1 pixel; days of neighbouring months use the
    // placeholder text colour.
    painter.setPen(date == today             ? look.palette.color(QPalette::HighlightedText)
                   : date.month() == today.month() ? look.palette.color(QPalette::Text)
                                                   : look.palette.color(QPalette::PlaceholderText));
    painter.drawText(r, Qt::AlignCenter, QString::number(date.day()));
  }
  painter.restore();
}

}  // namespace hw
