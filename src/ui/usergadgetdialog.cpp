#include "ui/usergadgetdialog.h"

#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/settings.h"

namespace hw {

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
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
  setFixedSize(220, 400);
  setWindowModality(Qt::WindowModal);

  list_ = new QListWidget(this);
  list_->setGeometry(0, 0, 220, 350);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->addItems(*userGadgets_);

  addButton_ = MakeButton(this, tr("Add"), QRect(10, 360, 60, 30));
  delButton_ = MakeButton(this, tr("Delete"), QRect(80, 360, 60, 30));
  okButton_ = MakeButton(this, tr("OK"), QRect(150, 360, 60, 30));

  connect(list_, &QListWidget::itemDoubleClicked, this, &UserGadgetDialog::editSelected);
  connect(addButton_, &QPushButton::clicked, this, &UserGadgetDialog::addGadget);
  connect(delButton_, &QPushButton::clicked, this, &UserGadgetDialog::deleteSelected);
  connect(okButton_, &QPushButton::clicked, this, &UserGadgetDialog::save);
}

void UserGadgetDialog::editSelected() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  QListWidgetItem* item = selected.first();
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
  if (!selected.isEmpty()) delete list_->takeItem(list_->row(selected.first()));
}

void UserGadgetDialog::save() {
  QStringList names;
  for (int i = 0; i < list_->count(); ++i) names << list_->item(i)->text();
  *userGadgets_ = names;
  if (!WriteUserGadgets(fs_, userListFile_, names))
    QMessageBox::warning(this, tr("Save UserGadget"), ErrorText());
  accept();
}

}  // namespace hw
