/*
 * Edits the list of user gadget names in a window-modal dialog. The list widget starts as a copy
 * of *userGadgets. Add, Delete and a double-click change only the widget. OK copies the widget's
 * rows back into *userGadgets in row order, writes them with WriteUserGadgets and accepts. Closing
 * the dialog any other way leaves both the caller's list and the file as they were.
 */
#include "ui/usergadgetdialog.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/settings.h"
#include "ui/screenfit.h"

namespace hw {

namespace {

// Auto-default is off, so Enter does not press whichever button has the focus; only a click on OK
// saves.
QPushButton* MakeButton(QWidget* parent, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

UserGadgetDialog::UserGadgetDialog(QStringList* userGadgets, FileSystem& fs, const QString& userListFile,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      userGadgets_(userGadgets),
      fs_(fs),
      userListFile_(userListFile) {
  setWindowTitle(tr("UserGadget"));
  // A starting size only: FitToScreen at the end shrinks it to the screen's usable area if needed.
  resize(220, 400);
  setWindowModality(Qt::WindowModal);

  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The widget holds its own copies of the names; *userGadgets_ is written again only in save().
  list_->addItems(*userGadgets_);

  addButton_ = MakeButton(this, tr("Add"));
  delButton_ = MakeButton(this, tr("Delete"));
  okButton_ = MakeButton(this, tr("OK"));
  // The list takes what the buttons leave; the window grows with the font
  // and may be made larger for long gadget names.
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {addButton_, delButton_, okButton_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  buttons->setContentsMargins(6, 0, 6, 0);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  connect(list_, &QListWidget::itemDoubleClicked, this, &UserGadgetDialog::editSelected);
  connect(addButton_, &QPushButton::clicked, this, &UserGadgetDialog::addGadget);
  connect(delButton_, &QPushButton::clicked, this, &UserGadgetDialog::deleteSelected);
  connect(okButton_, &QPushButton::clicked, this, &UserGadgetDialog::save);
  // Called last, after the layout is set up, so the dialog is fitted at its first real size, as
  // screenfit.h asks.
  FitToScreen(this);
}

void UserGadgetDialog::editSelected() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  QListWidgetItem* item = selected.first();
  // The dialog opens with the current name filled in, so an edit starts from it.
  const QString text =
      QInputDialog::getText(this, tr("Edit Gadget"), QString(), QLineEdit::Normal, item->text());
  // Cancel gives an empty text; like an empty entry it changes nothing.
  if (!text.isEmpty()) item->setText(text);
}

void UserGadgetDialog::addGadget() {
  const QString text = QInputDialog::getText(this, tr("Add Gadget"), QString());
  if (!text.isEmpty()) list_->addItem(text);
}

void UserGadgetDialog::deleteSelected() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // takeItem removes the row and passes ownership to the caller, which is why the item is deleted
  // here; with no selection nothing changes.
  if (!selected.isEmpty()) delete list_->takeItem(list_->row(selected.first()));
}

void UserGadgetDialog::save() {
  QStringList names;
  // Rows are written in their shown order, so a gadget added last ends the saved list.
  for (int i = 0; i < list_->count(); ++i) names << list_->item(i)->text();
  *userGadgets_ = names;
  // The list in memory is replaced before the write, and the dialog closes accepted whether or not
  // the write succeeds; a failed write only adds the warning.
  if (!WriteUserGadgets(fs_, userListFile_, names))
    QMessageBox::warning(this, tr("Save UserGadget"), tr("Errorcode: 1"));
  accept();
}

}  // namespace hw
