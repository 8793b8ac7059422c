#pragma once
// The "Forms" page of Review Changes: each window the run changes, drawn
// as it will look, with its new objects outlined in green, the renamed ones
// in blue with "old → new" and the ones that are gone dashed in red where
// they were. The old places come from the forms as the previous run read
// them (kept in the run history); without them no old place is shown.

#include <QList>
#include <QWidget>

#include "draw/formpicture.h"
#include "run/review.h"

class QLabel;
class QTabWidget;

namespace hw {

class FormChangesPage : public QWidget {
  Q_OBJECT
 public:
  FormChangesPage(const ReviewedRun& review, QWidget* parent = nullptr);

  // One tab per window shown.
  QTabWidget* windowTabs() const { return tabs_; }
  // The marks drawn on each tab's picture, in tab order.
  const QList<QList<PictureMark>>& marks() const { return marks_; }
  // What the page says when it shows no window or no old places.
  QLabel* noteLabel() const { return note_; }

 private:
  void AddWindow(const WindowLayout& window, const QList<PictureMark>& marks, const QStringList& unplaced);

  QTabWidget* tabs_ = nullptr;
  QLabel* note_ = nullptr;
  QList<QList<PictureMark>> marks_;
};

}  // namespace hw
