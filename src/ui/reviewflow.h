#pragma once
// Review before writing, the desktop side: the option (remembered in the
// settings file), and what happens after a run computed for review ends
// Ready: the "Review Changes" window opens modal to the main window; Apply
// writes exactly what it showed, Cancel writes nothing, and a file changed
// since the review asks for a new run and a new review. A run that would
// change no file is applied at once without the window (it writes nothing).

#include <QObject>
#include <QPointer>

#include "run/review.h"
#include "ui/reviewwindow.h"

class QWidget;

namespace hw {

struct Model;
class FileSystem;
class LogView;

// "Review changes before writing": on unless switched off.
bool ReviewBeforeWriting(const QString& settingsFile);
void SetReviewBeforeWriting(const QString& settingsFile, bool on);

class ReviewFlow : public QObject {
  Q_OBJECT
 public:
  ReviewFlow(Model& model, FileSystem& fs, LogView* log, QWidget* window);

  // The review the next run fills; the previous one is dropped.
  ReviewedRun* Prepare();
  // The run filling the review ended Ready.
  void Show();
  ReviewWindow* window() const { return window_; }
  // A review is shown and waits for Apply or Cancel.
  bool pending() const { return pending_; }
  // The prepared review changes a file: Show() opens the window.
  bool needsWindow() const { return review_.changesAnything(); }

 Q_SIGNALS:
  // The reviewed files were written (or were all unchanged): the model's
  // lists are the previous run's now.
  void applied();
  // A file changed after the review: nothing was written; run again.
  void runAgain();
  // The shown review was decided: applied, cancelled, found stale or failed.
  // Emitted after applied() and runAgain().
  void settled();

 private:
  void Decide(bool apply);
  void Apply();

  Model& model_;
  FileSystem& fs_;
  LogView* log_;
  QWidget* parentWindow_;
  ReviewedRun review_;
  QPointer<ReviewWindow> window_;
  bool pending_ = false;
};

}  // namespace hw
