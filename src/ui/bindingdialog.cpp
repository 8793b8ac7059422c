#include "ui/bindingdialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {

namespace {

QListWidget* MakeList(QWidget* parent, const QRect& geometry, const QStringList& items) {
  auto* list = new QListWidget(parent);
  list->setGeometry(geometry);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->addItems(items);
  return list;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  // Return in a list must not press a button behind the user's back.
  button->setAutoDefault(false);
  return button;
}

// The list's selected item; null when nothing is selected.
QListWidgetItem* SelectedItem(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? nullptr : items.first();
}

}  // namespace

BindingDialog::BindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries, QWidget* parent,
                             const QList<Rename>& suggested)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Search and Replace - ") + KindWord(kind));
  setFixedSize(770, 400);
  setSizeGripEnabled(false);
  setWindowModality(Qt::WindowModal);

  auto* oldLabel = new QLabel(QStringLiteral("Old Entry"), this);
  oldLabel->setGeometry(10, 10, 130, 20);
  auto* newLabel = new QLabel(QStringLiteral("New Entry"), this);
  newLabel->setGeometry(220, 10, 120, 20);
  auto* todoLabel = new QLabel(QStringLiteral("Todo List"), this);
  todoLabel->setGeometry(430, 10, 110, 20);

  oldList_ = MakeList(this, QRect(10, 30, 200, 320), oldEntries);
  newList_ = MakeList(this, QRect(220, 30, 200, 320), newEntries);
  todoList_ = MakeList(this, QRect(430, 30, 330, 320), {});

  bindButton_ = MakeButton(this, QStringLiteral("Bind"), QRect(10, 360, 120, 30));
  releaseButton_ = MakeButton(this, QStringLiteral("Release"), QRect(150, 360, 120, 30));
  continueButton_ = MakeButton(this, QStringLiteral("Continue"), QRect(640, 360, 120, 30));

  for (const Rename& r : suggested) addSuggestion(r);
  if (todoList_->count() > 0) {
    auto* hint = new QLabel(QStringLiteral("Suggested pairs are in italics; Release undoes one."), this);
    hint->setGeometry(290, 365, 340, 20);
  }

  connect(bindButton_, &QPushButton::clicked, this, &BindingDialog::bind);
  connect(releaseButton_, &QPushButton::clicked, this, &BindingDialog::release);
  connect(continueButton_, &QPushButton::clicked, this, &BindingDialog::continueClicked);
  connect(oldList_, &QListWidget::itemDoubleClicked, this, &BindingDialog::bind);
  connect(newList_, &QListWidget::itemDoubleClicked, this, &BindingDialog::bind);
  connect(todoList_, &QListWidget::itemDoubleClicked, this, &BindingDialog::release);

  // Centred on the screen rather than over the main window. Moving it here
  // also keeps QDialog from re-centring it over its parent when shown.
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void BindingDialog::addSuggestion(const Rename& r) {
  const QList<QListWidgetItem*> olds = oldList_->findItems(r.OldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
  const QList<QListWidgetItem*> news = newList_->findItems(r.NewName, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (olds.isEmpty() || news.isEmpty()) return;  // not a pair of these lists
  auto* item = new QListWidgetItem(r.OldName + QStringLiteral(" > ") + r.NewName);
  item->setData(SuggestedRole, true);
  QFont font = item->font();
  font.setItalic(true);
  item->setFont(font);
  item->setToolTip(QStringLiteral("Suggested: same kind and window, and nothing else fits as well"));
  todoList_->addItem(item);
  delete oldList_->takeItem(oldList_->row(olds.first()));
  delete newList_->takeItem(newList_->row(news.first()));
}

QStringList BindingDialog::todoEntries() const {
  QStringList entries;
  for (int i = 0; i < todoList_->count(); ++i) entries << todoList_->item(i)->text();
  return entries;
}

void BindingDialog::bind() {
  if (decided_) return;
  QListWidgetItem* oldItem = SelectedItem(oldList_);
  QListWidgetItem* newItem = SelectedItem(newList_);
  if (!oldItem || !newItem) return;
  const QString pair = oldItem->text() + QStringLiteral(" > ") + newItem->text();
  if (!todoList_->findItems(pair, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) return;
  todoList_->addItem(pair);
  delete oldList_->takeItem(oldList_->row(oldItem));
  delete newList_->takeItem(newList_->row(newItem));
  // Nothing stays selected, so a second click on Bind cannot pair two
  // neighbours the user never chose.
  oldList_->clearSelection();
  newList_->clearSelection();
}

void BindingDialog::release() {
  if (decided_) return;
  QListWidgetItem* item = SelectedItem(todoList_);
  if (!item) return;
  const QString pair = item->text();
  oldList_->addItem(TrimSpaces(pair.section(QLatin1Char('>'), 0, 0)));
  newList_->addItem(TrimSpaces(pair.section(QLatin1Char('>'), 1, 1)));
  delete todoList_->takeItem(todoList_->row(item));
  todoList_->clearSelection();
}

void BindingDialog::continueClicked() {
  if (decided_ || asking_) return;
  if (oldList_->count() == 0) {
    decide(0);
    return;
  }
  // On the heap: should the owner delete this dialog while the question is
  // open, the box goes with it instead of being destroyed twice.
  QPointer<BindingDialog> self(this);
  auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Info"),
                              QStringLiteral("Some old constants not to bind! Continue?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
  box->setDefaultButton(QMessageBox::No);
  asking_ = true;
  const int answer = box->exec();
  if (!self) return;
  delete box;
  asking_ = false;
  if (answer == QMessageBox::Yes)
    decide(0);
  else if (answer == QMessageBox::Cancel)
    decide(2);
  // No: stay open for more binding.
}

void BindingDialog::decide(int result) {
  if (decided_) return;
  decided_ = true;
  for (QWidget* w :
       std::initializer_list<QWidget*>{oldList_, newList_, todoList_, bindButton_, releaseButton_, continueButton_})
    w->setEnabled(false);
  Q_EMIT decided(result);
}

void BindingDialog::closeEvent(QCloseEvent* event) {
  // After the decision the owner closes the window programmatically; the
  // close box (a spontaneous event) keeps doing nothing.
  if (closeAllowed_ || (decided_ && !event->spontaneous())) {
    closeAllowed_ = true;
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  if (!asking_) decide(2);
}

void BindingDialog::done(int r) {
  if (closeAllowed_) QDialog::done(r);
}

void BindingDialog::accept() {
  if (closeAllowed_) QDialog::accept();
}

void BindingDialog::reject() {
  // Escape ends up here; it neither cancels nor closes.
  if (closeAllowed_) QDialog::reject();
}

}  // namespace hw
