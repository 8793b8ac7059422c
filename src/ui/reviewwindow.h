#pragma once
// The "Review Changes" window: what a computed run would write, before it
// writes. The files it would write (new, changed, unchanged greyed), the
// unified diff of the selected file with added lines green and removed
// lines red, the bound name pairs ("old → new") and the run's notes and
// warnings; on a second page the windows the run changes, with the changes
// drawn on them. No text is cut: the lists' columns are as wide as their
// texts and scroll sideways, the notes wrap.
// "&Apply" or "Cancel" decides; closing the window cancels.

#include <QColor>
#include <QDialog>
#include <QList>

#include "run/review.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace hw {

class FormChangesPage;

class ReviewWindow : public QDialog {
  Q_OBJECT
 public:
  // projectFolder, with its trailing "/", is left out of the paths shown.
  ReviewWindow(const ReviewedRun& review, const QString& projectFolder, QWidget* parent);

  // The diff's colours: the text of added and of removed lines.
  static QColor AddedColour();
  static QColor RemovedColour();
  // A path as the window shows it: inside the project folder relative to it.
  static QString Shown(const QString& projectFolder, const QString& path);

  QTreeWidget* fileList() const { return files_; }
  QPlainTextEdit* diffView() const { return diff_; }
  QTreeWidget* pairList() const { return pairs_; }
  QPlainTextEdit* noteView() const { return notes_; }
  QPushButton* applyButton() const { return apply_; }
  // The pages: "Files" (files, differences, pairs, notes) and "Forms".
  QTabWidget* pages() const { return pages_; }
  FormChangesPage* formsPage() const { return forms_; }
  QPushButton* cancelButton() const { return cancel_; }

 Q_SIGNALS:
  // Emitted once: true for Apply, false for Cancel or the close box.
  void decided(bool apply);

 public Q_SLOTS:
  void reject() override;

 private:
  void ShowDiff(QTreeWidgetItem* item);
  void Decide(bool apply);

  QList<ReviewedFile> reviewed_;
  QString folder_;
  QTreeWidget* files_ = nullptr;
  QPlainTextEdit* diff_ = nullptr;
  QTreeWidget* pairs_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QPushButton* apply_ = nullptr;
  QTabWidget* pages_ = nullptr;
  FormChangesPage* forms_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool decided_ = false;
};

}  // namespace hw
