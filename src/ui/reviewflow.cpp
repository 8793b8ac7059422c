/*
 * One review cycle is driven on the GUI thread. Prepare discards the old plan and hands out an
 * empty ReviewedRun for the next run to fill. Show then either applies at once or opens a
 * ReviewWindow, whose decided signal lands in Decide. Apply writes through ApplyReview and reports
 * the outcome by signal and log line. review_ holds the plan between these calls, and the option
 * itself lives under one key of the INI settings file.
 */
#include "ui/reviewflow.h"

#include <QSettings>

#include "core/filesystem.h"
#include "core/model.h"
#include "ui/logview.h"
#include "ui/runloglines.h"

namespace hw {
namespace {

const QString kKey = QStringLiteral("Review/BeforeWriting");

}  // namespace

bool ReviewBeforeWriting(const QString& settingsFile) {
  // A missing key reads as true, so review stays on until it is switched off.
  return QSettings(settingsFile, QSettings::IniFormat).value(kKey, true).toBool();
}

void SetReviewBeforeWriting(const QString& settingsFile, bool on) {
  QSettings(settingsFile, QSettings::IniFormat).setValue(kKey, on);
}

ReviewFlow::ReviewFlow(Model& model, FileSystem& fs, LogView* log, QWidget* window)
    : QObject(window), model_(model), fs_(fs), log_(log), parentWindow_(window) {}

ReviewedRun* ReviewFlow::Prepare() {
  // The previous plan is discarded through the file system before the member is reset, so a plan
  // left by a cancelled or unused review does not linger.
  DiscardPlan(review_.plan, fs_);
  review_ = ReviewedRun();
  return &review_;
}

void ReviewFlow::Show() {
  if (!review_.changesAnything()) {
    // Nothing to decide: the run is applied as it is, which writes nothing.
    log_->Append(tr(" -> No file would change: nothing to review."));
    // This path can emit applied() or runAgain() from Apply, but not settled(), which follows only
    // a shown window's decision.
    Apply();
    return;
  }
  window_ = new ReviewWindow(review_, model_.projectFolder(), parentWindow_);
  window_->setWindowModality(Qt::WindowModal);
  connect(window_, &ReviewWindow::decided, this, &ReviewFlow::Decide);
  // pending_ stays true until Decide runs, which is on Apply, Cancel or the close box.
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
    // The "Cancel." line and the empty line close the run's log section.
    log_->Append(QStringLiteral("Cancel."));
    log_->Append(QString());
  }
  Q_EMIT settled();
}

namespace {

// The log of an applied review: the project file's save before "Ready.".
class ApplyLog : public LogViewHost {
 public:
  ApplyLog(LogView* log, FileSystem& fs, const Model& model) : LogViewHost(log), fs_(fs), model_(model) {
    // The stamp is taken when the host is built in Apply, before ApplyReview writes anything.
    save_.Before(fs_, model_.ProjectFile);
  }
  void Log(const QString& line) override {
    // The save note goes in just before "Ready.", so it appears above it. After returns empty when
    // the project file did not change.
    if (line == QLatin1String("Ready."))
      if (const QString saved = save_.After(fs_, model_.ProjectFile); !saved.isEmpty()) LogViewHost::Log(saved);
    LogViewHost::Log(line);
  }

 private:
  FileSystem& fs_;
  const Model& model_;
  ProjectSaveNote save_;
};

}  // namespace

void ReviewFlow::Apply() {
  ApplyLog host(log_, fs_, model_);
  switch (ApplyReview(model_, review_, fs_, host)) {
    case ApplyResult::Applied:
      Q_EMIT applied();
      break;
    case ApplyResult::Stale:
      log_->Append(tr(" -> A file changed after the review: running again for a new review."));
      Q_EMIT runAgain();
      break;
    // Locked and Failed only log a stop line; neither emits applied() nor runAgain().
    case ApplyResult::Locked:
      log_->AppendStop(tr("The changes were not written: another run is working on this project."));
      break;
    case ApplyResult::Failed:
      log_->AppendStop(tr("The changes were not written: the run stopped at the error above."));
      break;
  }
}

}  // namespace hw
