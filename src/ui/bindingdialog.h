#pragma once
// The binding dialog of a generation run: the user pairs each constant that
// disappeared from the form code (an old entry) with the constant that
// replaced it (a new entry). The run's worker waits until the user decides.
//
// Life cycle, as seen by the owner:
//   1. Create it with the kind (1 window ... 6 gadget) and the two name lists,
//      connect decided() and show() it. The dialog is window-modal over its
//      parent, which blocks input to the main window without disabling it
//      (do not setEnabled(false) the parent: that would disable this child
//      window as well).
//   2. decided(0) (go on) or decided(2) (cancel) is emitted exactly once.
//      From then on every control is disabled and the close box, Escape and
//      further clicks do nothing; the dialog stays visible. Read
//      todoEntries() now. Do not delete the dialog inside a slot connected
//      to decided(); use deleteLater().
//   3. The owner removes the window with close() (a programmatic close is
//      accepted once the decision has been given) or simply with
//      deleteLater() / delete.
// Before the decision, the close box (and any other close request) counts as
// cancel: decided(2), and the window stays open until the owner closes it.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "core/model.h"

class QCloseEvent;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace hw {

class BindingDialog : public QDialog {
  Q_OBJECT

 public:
  // The suggested pairs open already bound: in the to-do list, marked as
  // suggested (SuggestedRole, in italics), their names out of the two lists.
  BindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries, QWidget* parent,
                const QList<Rename>& suggested = {});

  // Item data of a to-do entry that the run suggested and the user has not
  // released: true.
  static constexpr int SuggestedRole = Qt::UserRole + 1;

  // The to-do list's "old > new" pairs, in list order.
  QStringList todoEntries() const;
  // True once decided() has been emitted.
  bool hasDecided() const { return decided_; }

  QListWidget* oldList() const { return oldList_; }
  QListWidget* newList() const { return newList_; }
  QListWidget* todoList() const { return todoList_; }
  QPushButton* bindButton() const { return bindButton_; }
  QPushButton* releaseButton() const { return releaseButton_; }
  QPushButton* continueButton() const { return continueButton_; }

 public Q_SLOTS:
  // Closing and rejecting only work after the decision (see above).
  void done(int r) override;
  void accept() override;
  void reject() override;

 Q_SIGNALS:
  // 0: go on with the to-do pairs; 2: cancel the run. Emitted at most once.
  void decided(int result);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void bind();
  void release();
  void continueClicked();
  void decide(int result);
  void addSuggestion(const Rename& r);

  QListWidget* oldList_ = nullptr;
  QListWidget* newList_ = nullptr;
  QListWidget* todoList_ = nullptr;
  QPushButton* bindButton_ = nullptr;
  QPushButton* releaseButton_ = nullptr;
  QPushButton* continueButton_ = nullptr;
  bool decided_ = false;
  bool asking_ = false;        // the "Info" question is open
  bool closeAllowed_ = false;  // the owner is closing the decided dialog
};

}  // namespace hw
