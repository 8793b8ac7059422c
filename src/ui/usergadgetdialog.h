#pragma once
// The "UserGadget" window: edits the names of the developer's own
// gadget-creating commands. "Ok" stores the list in memory and in
// UserList.INI; the close box (or Escape) discards the edits. The
// interpreter's command sets are built at program start, so a changed list
// takes effect after the next start.
//
// The dialog is window-modal over its parent. Show it with open() or show()
// (set Qt::WA_DeleteOnClose when it is created on the heap) or run exec().

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace hw {

class FileSystem;

class UserGadgetDialog : public QDialog {
  Q_OBJECT

 public:
  // userGadgets must outlive the dialog; it changes only on "Ok".
  UserGadgetDialog(QStringList* userGadgets, FileSystem& fs, const QString& userListFile, QWidget* parent);

  QListWidget* list() const { return list_; }
  QPushButton* addButton() const { return addButton_; }
  QPushButton* delButton() const { return delButton_; }
  QPushButton* okButton() const { return okButton_; }

 private:
  void editSelected();
  void addGadget();
  void deleteSelected();
  void save();

  QStringList* userGadgets_;
  FileSystem& fs_;
  QString userListFile_;
  QListWidget* list_ = nullptr;
  QPushButton* addButton_ = nullptr;
  QPushButton* delButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace hw
