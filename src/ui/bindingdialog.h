#pragma once
// The binding dialog of a generation run: the user pairs each constant that
// disappeared from the form code (an old name) with the constant that
// replaced it (a new name), for every kind the run asks about at once,
// grouped by kind. Each name shows its window and what it looks like, so a
// pair can be judged without opening the form. The run's worker waits until
// the user decides.
//
// Keyboard: Up and Down move and select in each list, over the kind groups
// (the first press selects when nothing is), Enter binds the selected pair (on a focused
// button it presses that button), Delete releases the selected pair,
// Ctrl+Enter continues, Esc cancels.
//
// Life cycle, as seen by the owner:
//   1. Create it with the questions, connect decided() and show() it. The
//      dialog is window-modal over its parent, which blocks input to the main
//      window without disabling it (do not setEnabled(false) the parent: that
//      would disable this child window as well).
//   2. decided(0) (go on) or decided(2) (cancel) is emitted exactly once.
//      From then on every control is disabled and the close box, Escape and
//      further clicks do nothing; the dialog stays visible. Read pairs()
//      now. Do not delete the dialog inside a slot connected to decided();
//      use deleteLater().
//   3. The owner removes the window with close() (a programmatic close is
//      accepted once the decision has been given) or simply with
//      deleteLater() / delete.
// Before the decision, Cancel, Escape and the close box (and any other close
// request) cancel: decided(2), and the window stays open until the owner
// closes it.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "core/host.h"
#include "core/model.h"
#include "interpreter/formlayout.h"

class QCloseEvent;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QSplitter;

namespace hw {

class BindingPictures;

class BindingDialog : public QDialog {
  Q_OBJECT

 public:
  // The suggested pairs open already bound: in the pair list, marked as
  // suggested (SuggestedRole, in italics), their names out of the two lists.
  // settingsFile: the INI file that remembers the dialog's size; empty
  // remembers nothing.
  BindingDialog(const QList<BindingQuestion>& questions, QWidget* parent, const QString& settingsFile = QString());

  // Item data of a pair that the run suggested and the user has not
  // released: true.
  static constexpr int SuggestedRole = Qt::UserRole + 1;
  // Item data of every name and pair item: its kind (1 window ... 6 gadget).
  // Group items carry the kind as well and have no parent.
  static constexpr int KindRole = Qt::UserRole + 2;

  // The pairs bound, kind by kind in kind order, each kind's in list order.
  QList<Rename> pairs() const;
  // Shows, below the lists, the selected old name on its window as the
  // previous run read it and the selected new name on its window now.
  void SetPictures(const FormLayout& before, const FormLayout& now);
  BindingPictures* pictures() const { return pictures_; }
  // The same as "old > new" texts.
  QStringList todoEntries() const;
  // True once decided() has been emitted.
  bool hasDecided() const { return decided_; }

  // Old and new names: columns Name, Window, Looks like; one group item per
  // kind, its names below it. Pairs: columns Old name, New name, Window.
  QTreeWidget* oldList() const { return oldList_; }
  QTreeWidget* newList() const { return newList_; }
  QTreeWidget* todoList() const { return todoList_; }
  QPushButton* bindButton() const { return bindButton_; }
  QPushButton* releaseButton() const { return releaseButton_; }
  QPushButton* continueButton() const { return continueButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  // The line that says why Bind or Release did nothing; empty otherwise.
  QLabel* messageLabel() const { return message_; }

 public Q_SLOTS:
  // Closing and rejecting only work after the decision (see above); before
  // it, reject() (Escape) cancels.
  void done(int r) override;
  void accept() override;
  void reject() override;

 Q_SIGNALS:
  // 0: go on with the pairs; 2: cancel the run. Emitted at most once.
  void decided(int result);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bind();
  void release();
  void enterPressed();
  void continueClicked();
  void decide(int result);
  void addPair(int kind, const QString& oldName, const QString& newName, bool suggested);
  void rememberSize() const;
  // After a bind or release nothing stays selected, so that a second Bind
  // cannot pair two neighbours the user never chose.
  void StartOver();

  QList<BindingQuestion> questions_;
  QString settingsFile_;
  QTreeWidget* oldList_ = nullptr;
  QTreeWidget* newList_ = nullptr;
  QTreeWidget* todoList_ = nullptr;
  QPushButton* bindButton_ = nullptr;
  QPushButton* releaseButton_ = nullptr;
  QPushButton* continueButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLabel* message_ = nullptr;
  QSplitter* lists_ = nullptr;
  BindingPictures* pictures_ = nullptr;
  bool decided_ = false;
  bool asking_ = false;        // the question about unbound names is open
  bool closeAllowed_ = false;  // the owner is closing the decided dialog
};

}  // namespace hw
