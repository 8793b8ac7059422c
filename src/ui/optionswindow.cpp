#include "ui/optionswindow.h"

#include <QCheckBox>
#include <QPushButton>

namespace hw {
namespace {

struct BoxPlace {
  const char* label;
  int x, y;
};

const BoxPlace kBoxes[SwitchCount] = {
    {"First Window as Parend Window", 10, 10}, {"Windowposition Auto", 10, 40}, {"Multi Language", 10, 70},
    {"Images Include", 10, 100},              {"ImageGadget set Zero", 10, 130}, {"Fileformat UTF8", 230, 10},
    {"MacOS MenuEvents", 230, 40},
};

}  // namespace

OptionsWindow::OptionsWindow(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral("Start Generate"));
  setFixedSize(600, 200);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  for (int i = 0; i < SwitchCount; ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(kBoxes[i].label), this);
    box->setGeometry(kBoxes[i].x, kBoxes[i].y, 210, 20);
    box->setChecked(model_.Switch[i] != 0);
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { SwitchClicked(i, checked); });
    boxes_[i] = box;
  }
  start_ = new QPushButton(QStringLiteral("Start"), this);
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
}

}  // namespace hw
