/*
 * LogView is a list widget that turns each appended run line into an item, picks its kind from the
 * line's leading word, colours it (and bolds the end-of-run lines), and scrolls to it. Three
 * actions built in the constructor make up the context menu: copy the selected lines, copy all
 * lines, and save the log as UTF-8 text. A double-click searches the item's text for an absolute
 * path of an existing file and opens it with OpenFile and the settings file given through
 * setSettingsFile. KindOf, ColourOf and FileNamedIn are static, so other widgets can colour and
 * classify lines the same way.
 */
#include "ui/logview.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>

#include "ui/fileopener.h"
#include "ui/prompts.h"

namespace hw {
namespace {

// KindOf treats this line as a Note, while AddLine matches it by text and bolds it like "Ready."
// and "Cancel.".
constexpr char kWaitingLine[] = "Waiting for review.";

}  // namespace

LogView::LogView(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // With this policy the three actions added below are the whole context menu, with no custom menu
  // code.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  copy_ = new QAction(tr("&Copy"), this);
  copy_->setShortcut(QKeySequence::Copy);
  // WidgetShortcut limits Ctrl+C to the log while it has focus, so the shortcut does not take
  // copying away from other widgets of the window.
  copy_->setShortcutContext(Qt::WidgetShortcut);
  copyAll_ = new QAction(tr("Copy &All"), this);
  save_ = new QAction(tr("&Save Log..."), this);
  connect(copy_, &QAction::triggered, this, &LogView::CopySelected);
  connect(copyAll_, &QAction::triggered, this, &LogView::CopyAll);
  connect(save_, &QAction::triggered, this, &LogView::SaveLog);
  addActions({copy_, copyAll_, save_});
  connect(this, &QListWidget::itemDoubleClicked, this, &LogView::OpenFileOf);
}

LogView::Kind LogView::KindOf(const QString& line) {
  if (line == QLatin1String("Ready.")) return Kind::Ready;
  if (line == QLatin1String("Cancel.")) return Kind::Cancel;
  // The end of a run whose review is open: not ready yet.
  if (line == QLatin1String(kWaitingLine)) return Kind::Note;
  // " -> Error File ...", "- Error CopyDirectory", "Error: another run ...".
  static const QRegularExpression lead(QStringLiteral("^\\s*(?:-+>?\\s*)?(Error|Warning|Note)"));
  // The pattern allows leading blanks, then dashes with an optional '>', then the word; for " ->
  // Error File x" group 1 is "Error", and for "Note: y" it is "Note".
  const QRegularExpressionMatch m = lead.match(line);
  if (!m.hasMatch()) return Kind::Plain;
  const QStringView word = m.capturedView(1);
  if (word == QLatin1String("Error")) return Kind::Error;
  return word == QLatin1String("Warning") ? Kind::Warning : Kind::Note;
}

QColor LogView::ColourOf(Kind kind) {
  switch (kind) {
    case Kind::Error:
    case Kind::Cancel:
      return QColor(0xc0, 0x1c, 0x28);  // red
    case Kind::Warning:
      return QColor(0xb5, 0x6a, 0x00);  // amber, dark enough for a light background
    case Kind::Note:
      return QColor(0x1a, 0x5f, 0xb4);  // blue
    case Kind::Ready:
      return QColor(0x26, 0x8a, 0x3c);  // green
    case Kind::Plain:
      break;
  }
  // Plain gets an invalid colour; AddLine never applies it, so plain lines keep the palette's text
  // colour.
  return QColor();
}

QString LogView::FileNamedIn(const QString& line) {
  // Paths may hold spaces, so every end is tried, the longest first.
  for (qsizetype start = 0; start < line.size(); ++start) {
    if (start > 0 && !line[start - 1].isSpace()) continue;
    const QString rest = line.mid(start);
    const bool unixRoot = rest.startsWith(QLatin1Char('/'));
    // The size check keeps rest[2] in range; "C:" alone or "C:x" is not taken as a root.
    const bool driveRoot = rest.size() > 2 && rest[0].isLetter() && rest[1] == QLatin1Char(':') &&
                           (rest[2] == QLatin1Char('/') || rest[2] == QLatin1Char('\\'));
    if (!unixRoot && !driveRoot) continue;
    for (qsizetype end = rest.size(); end > 1; --end) {
      const QString candidate = rest.left(end);
      if (QFileInfo(candidate).isFile()) return candidate;
    }
  }
  return QString();
}

void LogView::AddLine(int row, const QString& line, Kind kind) {
  auto* item = new QListWidgetItem(line);
  if (kind != Kind::Plain) item->setForeground(ColourOf(kind));
  if (kind == Kind::Ready || kind == Kind::Cancel || line == QLatin1String(kWaitingLine)) {
    QFont bold = font();
    bold.setBold(true);
    item->setFont(bold);
  }
  // row may be inside the list (AppendStop) or equal to count() to append.
  insertItem(row, item);
  scrollToItem(item);
}

void LogView::Append(const QString& line) { AddLine(count(), line, KindOf(line)); }

void LogView::AppendStop(const QString& line) {
  const int last = count() - 1;
  // If the last item is the run's closing empty line, the stop line goes at its row and the empty
  // line moves below it; with an empty list, last is -1 and the line is appended at row 0.
  AddLine(last >= 0 && item(last)->text().isEmpty() ? last : count(), line, Kind::Cancel);
}

QStringList LogView::Lines(const QList<QListWidgetItem*>& items) const {
  QList<QListWidgetItem*> ordered = items;
  // selectedItems() need not follow row order, so the items are sorted by row and the copied text
  // reads as the log does.
  std::sort(ordered.begin(), ordered.end(), [this](QListWidgetItem* a, QListWidgetItem* b) { return row(a) < row(b); });
  QStringList lines;
  for (QListWidgetItem* i : ordered) lines << i->text();
  return lines;
}

void LogView::CopySelected() {
  const QStringList lines = Lines(selectedItems());
  // With nothing selected the clipboard keeps its content; CopyAll, by contrast, sets an empty
  // text for an empty log.
  if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void LogView::CopyAll() {
  QStringList lines;
  for (int i = 0; i < count(); ++i) lines << item(i)->text();
  QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void LogView::SaveLog() {
  const QString name = AskSaveFile(this, tr("Save Log"), saveFolder_ + QStringLiteral("hookwright-log.txt"),
                                   {tr("Text files (*.txt)"), tr("All files (*)")});
  if (name.isEmpty()) return;
  // Only an existing file triggers the overwrite question; any answer other than Yes stops the
  // save.
  if (QFileInfo::exists(name) &&
      Ask(this, QMessageBox::Question, tr("Question"), tr("Overwrite the file?"), QMessageBox::Yes | QMessageBox::No,
          name) != QMessageBox::Yes)
    return;
  QByteArray bytes;
  // Every line, including the last, ends with '\n', unlike the clipboard text, which only
  // separates the lines.
  for (int i = 0; i < count(); ++i) bytes += item(i)->text().toUtf8() + '\n';
  // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
  // write leaves any old file as it was.
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    Ask(this, QMessageBox::Warning, tr("Save Log"), tr("The log could not be saved."), QMessageBox::Ok,
        name + QLatin1Char('\n') + file.errorString());
}

void LogView::OpenFileOf(QListWidgetItem* item) {
  const QString path = FileNamedIn(item->text());
  // A line without an existing file path does nothing on double-click.
  if (!path.isEmpty()) OpenFile(this, settingsFile_, path);
}

}  // namespace hw
