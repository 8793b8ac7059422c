/*
 * The review dialog is built from its own copy of the review's files. Each row of the file list
 * stores its index into reviewed_ under kFileRole, and selecting a row makes ShowDiff draw the
 * UnifiedDiff of that file with coloured lines. Apply, Cancel, Escape and the close box all pass
 * through Decide, whose decided_ flag lets decided fire once before the dialog closes and deletes
 * itself.
 */
#include "ui/reviewwindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "output/unifieddiff.h"
#include "ui/formchangespage.h"
#include "ui/kindnames.h"
#include "ui/logview.h"
#include "ui/screenfit.h"
#include "ui/wholecolumns.h"

namespace hw {
namespace {

// ShowDiff reads this index back to find the ReviewedFile behind a row, so rows must not be
// re-sorted away from their stored index.
constexpr int kFileRole = Qt::UserRole;  // the row's index in the review's files

QString StateText(ReviewedFile::State state) {
  switch (state) {
    case ReviewedFile::New: return ReviewWindow::tr("New");
    case ReviewedFile::Changed: return ReviewWindow::tr("Changed");
    // Unchanged breaks out to the return after the switch, so it shares that text with any state
    // not listed.
    case ReviewedFile::Unchanged: break;
  }
  return ReviewWindow::tr("Unchanged");
}

// The generated files are UTF-8 unless the project writes ASCII/Latin-1.
QString DiffText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  // When the bytes are not valid UTF-8, the whole line is read as Latin-1, which maps every byte
  // to a character. For example, a lone byte 0xE9 shows as "é".
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QGroupBox* Framed(const QString& title, QWidget* content) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  return box;
}

// Columns as wide as their texts; the list scrolls sideways instead of
// cutting a name.
void WholeColumns(QTreeWidget* tree) {
  // The lists are flat, so the root decoration's indent is dropped.
  tree->setRootIsDecorated(false);
  ShowColumnsWhole(tree);
}

}  // namespace

QColor ReviewWindow::AddedColour() { return QColor(0x1e, 0x7a, 0x32); }
QColor ReviewWindow::RemovedColour() { return QColor(0xc0, 0x1c, 0x28); }

QString ReviewWindow::Shown(const QString& projectFolder, const QString& path) {
  // This is a plain prefix test. With folder "C:/p/" and path "C:/p/src/a.pb", the shown path is
  // "src/a.pb" in native separators. An empty folder or an outside path is shown whole.
  const bool inside = !projectFolder.isEmpty() && path.startsWith(projectFolder);
  return QDir::toNativeSeparators(inside ? path.mid(projectFolder.size()) : path);
}

ReviewWindow::ReviewWindow(const ReviewedRun& review, const QString& projectFolder, QWidget* parent)
    : QDialog(parent), reviewed_(review.files), folder_(projectFolder) {
  setWindowTitle(tr("Review Changes"));
  // The dialog deletes itself when it closes, so holders must keep it through a guarded pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setSizeGripEnabled(true);
  resize(960, 640);

  files_ = new QTreeWidget;
  files_->setHeaderLabels({tr("File"), tr("Change")});
  WholeColumns(files_);
  // The palette's disabled text colour is the grey used for unchanged files and placeholder texts.
  const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < reviewed_.size(); ++i) {
    const ReviewedFile& f = reviewed_[i];
    auto* item = new QTreeWidgetItem(files_, {Shown(folder_, f.path), StateText(f.state)});
    item->setData(0, kFileRole, i);
    item->setToolTip(0, QDir::toNativeSeparators(f.path));
    // Unchanged rows are greyed and skipped when choosing first, which ends as the first New or
    // Changed row.
    if (f.state == ReviewedFile::Unchanged) {
      item->setForeground(0, grey);
      item->setForeground(1, grey);
    } else if (!first) {
      first = item;
    }
  }

  diff_ = new QPlainTextEdit;
  diff_->setReadOnly(true);
  diff_->setLineWrapMode(QPlainTextEdit::NoWrap);
  diff_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  // Each pair whole, "old → new", and its kind.
  pairs_ = new QTreeWidget;
  pairs_->setHeaderLabels({tr("Old name \u2192 new name"), tr("Kind")});
  WholeColumns(pairs_);
  for (const Rename& r : review.renames) {
    const QString pair = r.OldName + QStringLiteral(" \u2192 ") + r.NewName;
    auto* item = new QTreeWidgetItem(pairs_, {pair, KindName(r.Kind)});
    item->setToolTip(0, pair);
  }
  // A single grey placeholder row keeps the list from looking empty by mistake.
  if (review.renames.isEmpty()) {
    auto* item = new QTreeWidgetItem(pairs_, {tr("No names were bound in this run.")});
    item->setForeground(0, grey);
  }

  // The notes wrap at the window's width, long names anywhere.
  notes_ = new QPlainTextEdit;
  notes_->setReadOnly(true);
  notes_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  notes_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QTextCursor notes(notes_->document());
  for (const QString& line : review.notes) {
    QTextCharFormat format;
    // A note gets the colour the log view gives its kind of line; plain lines keep the default
    // colour.
    if (LogView::KindOf(line) != LogView::Kind::Plain) format.setForeground(LogView::ColourOf(LogView::KindOf(line)));
    // A block is opened before every line but the first, so the view has no empty line at the top.
    if (!notes_->document()->isEmpty()) notes.insertBlock();
    notes.insertText(line, format);
  }
  if (review.notes.isEmpty()) {
    QTextCharFormat format;
    format.setForeground(grey);
    notes.insertText(tr("The run gave no notes or warnings."), format);
  }
  notes_->moveCursor(QTextCursor::Start);

  auto* top = new QSplitter(Qt::Horizontal);
  top->addWidget(Framed(tr("Files"), files_));
  top->addWidget(Framed(tr("Differences"), diff_));
  // Extra width goes to the differences, and the starting 300 + 660 split matches the 960-pixel
  // width.
  top->setStretchFactor(1, 1);
  top->setSizes({300, 660});
  auto* bottom = new QSplitter(Qt::Horizontal);
  bottom->addWidget(Framed(tr("Bound names"), pairs_));
  bottom->addWidget(Framed(tr("Notes and warnings"), notes_));
  auto* parts = new QSplitter(Qt::Vertical);
  parts->addWidget(top);
  parts->addWidget(bottom);
  parts->setStretchFactor(0, 1);
  parts->setSizes({460, 140});
  // Neither the files part nor the names-and-notes part can be dragged shut.
  parts->setChildrenCollapsible(false);

  apply_ = new QPushButton(tr("&Apply"));
  cancel_ = new QPushButton(tr("Cancel"));
  // As the default button, Apply is what Enter triggers.
  apply_->setDefault(true);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(apply_, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
  connect(apply_, &QPushButton::clicked, this, [this] { Decide(true); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Decide(false); });

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Nothing is written until you apply. Apply writes exactly these files."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  // The files and, on a page of its own, the windows the run changes.
  pages_ = new QTabWidget;
  pages_->addTab(parts, tr("F&iles"));
  forms_ = new FormChangesPage(review);
  pages_->addTab(forms_, tr("&Forms"));
  layout->addWidget(pages_, 1);
  layout->addWidget(buttons);

  // The handler is connected before the current item is set, so the first selection already draws
  // its diff.
  connect(files_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowDiff(item); });
  // When every file is unchanged, the first row is chosen instead. An empty list shows nothing,
  // since ShowDiff(nullptr) only clears.
  if (!first && files_->topLevelItemCount() > 0) first = files_->topLevelItem(0);
  if (first) files_->setCurrentItem(first);
  else ShowDiff(nullptr);
  // Fitting comes after the layout is complete, so the minimum size hint it honours is final.
  FitToScreen(this);
}

void ReviewWindow::ShowDiff(QTreeWidgetItem* item) {
  diff_->clear();
  if (!item) return;
  const ReviewedFile& f = reviewed_[item->data(0, kFileRole).toInt()];
  // The shown path gets "/" separators for the diff's header lines. The third argument is false
  // only for a New file.
  const QByteArray diff = UnifiedDiff(Shown(folder_, f.path).replace(QLatin1Char('\\'), QLatin1Char('/')), f.before,
                                      f.state != ReviewedFile::New, f.after);
  QTextCursor cursor(diff_->document());
  QTextCharFormat plain;
  if (diff.isEmpty()) {
    plain.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    cursor.insertText(tr("This file would not change: it is not written."), plain);
    return;
  }
  QTextCharFormat added, removed, hunk;
  added.setForeground(AddedColour());
  removed.setForeground(RemovedColour());
  hunk.setForeground(LogView::ColourOf(LogView::Kind::Note));
  QList<QByteArray> lines = diff.split('\n');
  // A diff ending in "\n" splits into a last empty element, which is dropped so no blank line
  // closes the view.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  bool firstLine = true;
  bool inHunk = false;  // the "---" and "+++" lines name the files
  for (const QByteArray& raw : lines) {
    QString line = DiffText(raw);
    // Lines ending in CRLF lose the "\r" so it is not drawn.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QTextCharFormat* format = &plain;
    if (line.startsWith(QLatin1String("@@"))) {
      format = &hunk;
      inHunk = true;
    } else if (inHunk && line.startsWith(QLatin1Char('+'))) {
      format = &added;
    } else if (inHunk && line.startsWith(QLatin1Char('-'))) {
      format = &removed;
    }
    if (!firstLine) cursor.insertBlock();
    firstLine = false;
    cursor.insertText(line, *format);
  }
  diff_->moveCursor(QTextCursor::Start);
}

void ReviewWindow::Decide(bool apply) {
  // After the first decision, further clicks or a later close do nothing here.
  if (decided_) return;
  decided_ = true;
  Q_EMIT decided(apply);
  // The base QDialog::reject is called directly, so the override below is not entered again.
  if (apply) accept();
  else QDialog::reject();
}

void ReviewWindow::reject() {
  // Escape and the close box arrive here. The first time they count as Cancel through Decide,
  // which emits decided(false) and closes.
  if (!decided_) {
    Decide(false);
    return;
  }
  QDialog::reject();
}

}  // namespace hw
