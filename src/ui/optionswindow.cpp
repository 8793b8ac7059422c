#include "ui/optionswindow.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/reviewflow.h"

namespace hw {
namespace {

struct BoxPlace {
  const char* label;
  int x, y;
};

const BoxPlace kBoxes[SwitchCount] = {
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "First window as parent window"), 10, 10},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Automatic window position"), 10, 40},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Multi-language"), 10, 70},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Include images"), 10, 100},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "ImageGadget without image"), 10, 130},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "File format UTF-8"), 230, 10},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "macOS menu events"), 230, 40},
};

}  // namespace

OptionsWindow::OptionsWindow(Model& model, QWidget* parent, const QString& settingsFile)
    : QDialog(parent), model_(model) {
  setWindowTitle(tr("Start Generate"));
  setFixedSize(600, 200);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  for (int i = 0; i < SwitchCount; ++i) {
    auto* box = new QCheckBox(tr(kBoxes[i].label), this);
    box->setGeometry(kBoxes[i].x, kBoxes[i].y, 210, 20);
    box->setChecked(model_.Switch[i] != 0);
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { SwitchClicked(i, checked); });
    boxes_[i] = box;
  }
  // Not a switch of the project: the desktop remembers it for every project.
  review_ = new QCheckBox(tr("Review changes before writing"), this);
  review_->setGeometry(230, 100, 360, 20);
  review_->setChecked(ReviewBeforeWriting(settingsFile));
  connect(review_, &QCheckBox::toggled, this, [settingsFile](bool on) { SetReviewBeforeWriting(settingsFile, on); });
  start_ = new QPushButton(tr("Start"), this);
  start_->setGeometry(10, 160, 120, 30);
  start_->setDefault(true);
  connect(start_, &QPushButton::clicked, this, [this] {
    // Only one run may use the shared data at a time.
    start_->setEnabled(false);
    Q_EMIT startRequested();
  });
}

void OptionsWindow::SwitchClicked(int index, bool checked) {
  model_.Switch[index] = checked ? 1 : 0;
  // Embedding images and zeroing image gadgets exclude each other.
  if (checked && index == SwImageInclude) {
    model_.Switch[SwImageNull] = 0;
    boxes_[SwImageNull]->setChecked(false);
  }
  if (checked && index == SwImageNull) {
    model_.Switch[SwImageInclude] = 0;
    boxes_[SwImageInclude]->setChecked(false);
  }
  model_.ProjectSaved = false;
  Q_EMIT switchChanged();
}

}  // namespace hw
