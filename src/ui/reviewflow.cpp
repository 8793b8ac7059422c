#include "ui/reviewflow.h"

#include <QSettings>

#include "core/filesystem.h"
#include "core/model.h"
#include "ui/logview.h"

namespace hw {
namespace {

const QString kKey = QStringLiteral("Review/BeforeWriting");

}  // namespace

bool ReviewBeforeWriting(const QString& settingsFile) {
  return QSettings(settingsFile, QSettings::IniFormat).value(kKey, true).toBool();
}

void SetReviewBeforeWriting(const QString& settingsFile, bool on) {
  QSettings(settingsFile, QSettings::IniFormat).setValue(kKey, on);
}

ReviewFlow::ReviewFlow(Model& model, FileSystem& fs, LogView* log, QWidget* window)
    : QObject(window), model_(model), fs_(fs), log_(log), parentWindow_(window) {}

ReviewedRun* ReviewFlow::Prepare() {
  DiscardPlan(review_.plan, fs_);
  review_ = ReviewedRun();
  return &review_;
}

void ReviewFlow::Show() {
  if (!review_.changesAnything()) {
    // Nothing to decide: the run is applied as it is, which writes nothing.
    log_->Append(tr(" -> No file would change: nothing to review."));
    Apply();
    return;
  }
  window_ = new ReviewWindow(review_, model_.projectFolder(), parentWindow_);
  window_->setWindowModality(Qt::WindowModal);
  connect(window_, &ReviewWindow::decided, this, &ReviewFlow::Decide);
  pending_ = true;
  window_->show();
}

void ReviewFlow::Decide(bool apply) {
  pending_ = false;
  if (apply) {
    Apply();
  } else {
    DiscardPlan(review_.plan, fs_);
    log_->Append(tr(" -> Review cancelled: nothing written."));
    log_->Append(QStringLiteral("Cancel."));
    log_->Append(QString());
  }
  Q_EMIT settled();
}

void ReviewFlow::Apply() {
  LogViewHost host(log_);
  switch (ApplyReview(model_, review_, fs_, host)) {
    case ApplyResult::Applied:
      Q_EMIT applied();
      break;
    case ApplyResult::Stale:
      log_->Append(tr(" -> A file changed after the review: running again for a new review."));
      Q_EMIT runAgain();
      break;
    case ApplyResult::Locked:
      log_->AppendStop(tr("The changes were not written: another run is working on this project."));
      break;
    case ApplyResult::Failed:
      log_->AppendStop(tr("The changes were not written: the run stopped at the error above."));
      break;
  }
}

}  // namespace hw
