/*
 * Builds a page that shows what a reviewed run changed in its windows: a legend of the mark
 * styles, a note line and one tab per window. The forms of both runs are turned into layouts and
 * compared along with the run's renames. Each changed window is drawn with its marks, and gone
 * objects that have no rectangle are named in text below the picture. When the earlier forms are
 * missing or nothing changed, every window is shown unmarked and the note says why.
 */
#include "ui/formchangespage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "draw/changemarks.h"
#include "draw/picturemarks.h"

namespace hw {
namespace {

// A small square of a mark's colour with its meaning beside it.
QWidget* LegendEntry(PictureMark::Style style, const QString& text) {
  auto* entry = new QWidget;
  auto* layout = new QHBoxLayout(entry);
  layout->setContentsMargins(0, 0, 12, 0);
  QPixmap swatch(14, 14);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  // Only Gone gets a dashed border; the other styles differ by colour alone.
  painter.setPen(QPen(MarkColor(style), 2, style == PictureMark::Gone ? Qt::DashLine : Qt::SolidLine));
  painter.drawRect(1, 1, 12, 12);
  // The painter is ended before the pixmap is handed to the label, which finishes the drawing on
  // it.
  painter.end();
  auto* square = new QLabel;
  square->setPixmap(swatch);
  layout->addWidget(square);
  layout->addWidget(new QLabel(text));
  return entry;
}

const WindowLayout* WindowNamed(const FormLayout& layout, const QString& name) {
  for (const WindowLayout& w : layout.windows)
    if (w.name.compare(name, Qt::CaseInsensitive) == 0) return &w;
  return nullptr;
}

}  // namespace

FormChangesPage::FormChangesPage(const ReviewedRun& review, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* legend = new QHBoxLayout;
  legend->addWidget(LegendEntry(PictureMark::New, tr("New")));
  legend->addWidget(LegendEntry(PictureMark::Renamed, tr("Renamed (old \u2192 new)")));
  legend->addWidget(LegendEntry(PictureMark::Gone, tr("Gone (where it was)")));
  legend->addStretch(1);
  layout->addLayout(legend);
  note_ = new QLabel;
  note_->setWordWrap(true);
  layout->addWidget(note_);
  tabs_ = new QTabWidget;
  layout->addWidget(tabs_, 1);

  const FormLayout now = LayoutOfForms(review.formsNow);
  // With no window there is nothing to draw or compare, so the tabs stay empty and only the note
  // shows.
  if (now.windows.isEmpty()) {
    note_->setText(tr("The forms of this run open no window."));
    return;
  }
  // An empty formsBefore is checked before any comparison, because comparing with nothing would
  // mark every object as new.
  if (review.formsBefore.isEmpty()) {
    // Without the previous run's forms every object would read as new.
    note_->setText(tr("No earlier run is kept in the run history, so the old places are not known. "
                      "The windows as this run reads them:"));
    for (const WindowLayout& w : now.windows) AddWindow(w, {}, {});
    return;
  }
  const FormLayout before = LayoutOfForms(review.formsBefore);
  // The run's renames are passed in as well, so that the comparison can show a renamed object as
  // Renamed rather than as one gone and one new.
  const QList<WindowChanges> changes = CompareLayouts(before, now, review.renames);
  if (changes.isEmpty()) {
    note_->setText(tr("The run changes no object of any window."));
    for (const WindowLayout& w : now.windows) AddWindow(w, {}, {});
    return;
  }
  // When there are changes to show, the note has nothing to say and is hidden.
  note_->hide();
  for (const WindowChanges& c : changes) {
    const WindowLayout* w = WindowNamed(now, c.window);
    // A changed window that is missing from the current layout gets no tab.
    if (!w) continue;
    QStringList unplaced;  // gone objects without a place of their own: menu items, toolbar buttons
    for (const LayoutChange& change : c.changes)
      if (change.kind == LayoutChange::Gone && !change.hasRect) unplaced.append(change.name);
    AddWindow(*w, ChangeMarks(c, before), unplaced);
  }
}

void FormChangesPage::AddWindow(const WindowLayout& window, const QList<PictureMark>& marks, const QStringList& unplaced) {
  PictureOptions options;
  options.marks = marks;
  // The window is drawn at the widget's device pixel ratio and the image is tagged with it, so on
  // a high-density screen it shows at its logical size with full detail.
  options.scale = devicePixelRatioF();
  QImage image = DrawWindow(window, options).image;
  image.setDevicePixelRatio(options.scale);
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* picture = new QLabel;
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea;
  scroll->setWidget(picture);
  // The label is not resizable, so it keeps the picture's size and the scroll area scrolls when
  // the window is larger than the tab.
  scroll->setWidgetResizable(false);
  layout->addWidget(scroll, 1);
  if (!unplaced.isEmpty()) {
    auto* gone = new QLabel(tr("Also gone: %1").arg(unplaced.join(QStringLiteral(", "))));
    gone->setWordWrap(true);
    layout->addWidget(gone);
  }
  tabs_->addTab(page, window.name);
  // The tab's tooltip names the file the window came from.
  tabs_->setTabToolTip(tabs_->count() - 1, window.file);
  // marks_ collects the marks of all tabs in one flat list, appended in tab order. Unmarked tabs
  // add nothing to it.
  marks_.append(marks);
}

}  // namespace hw
