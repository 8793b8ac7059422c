#include "ui/optionswindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/handleropener.h"
#include "ui/reviewflow.h"

namespace hw {
namespace {

// Where each switch sits in the window's two columns.
struct BoxPlace {
  const char* label;
  int row, column;
};

const BoxPlace kBoxes[SwitchCount] = {
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "First window as parent window"), 0, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Automatic window position"), 1, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Multi-language"), 2, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Include images"), 3, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "ImageGadget without image"), 4, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "File format UTF-8"), 0, 1},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "macOS menu events"), 1, 1},
};

}  // namespace

OptionsWindow::OptionsWindow(Model& model, QWidget* parent, const QString& settingsFile)
    : QDialog(parent), model_(model) {
  setWindowTitle(tr("Start Generate"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  // Layouts size the window from its texts, so a larger font or a longer
  // translation grows it instead of cutting a label.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(24);
  for (int i = 0; i < SwitchCount; ++i) {
    auto* box = new QCheckBox(tr(kBoxes[i].label), this);
    grid->addWidget(box, kBoxes[i].row, kBoxes[i].column);
    box->setChecked(model_.Switch[i] != 0);
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { SwitchClicked(i, checked); });
    boxes_[i] = box;
  }
  // Not a switch of the project: the desktop remembers it for every project.
  review_ = new QCheckBox(tr("Review changes before writing"), this);
  grid->addWidget(review_, 3, 1);
  review_->setChecked(ReviewBeforeWriting(settingsFile));
  connect(review_, &QCheckBox::toggled, this, [settingsFile](bool on) { SetReviewBeforeWriting(settingsFile, on); });
  // Also the desktop's, for every project: what a double-click in the Form
  // view opens a handler with.
  handlerCommand_ = new QLineEdit(OpenHandlersWith(settingsFile), this);
  handlerCommand_->setPlaceholderText(tr("The desktop's application for the file"));
  handlerCommand_->setToolTip(tr("A command line: %f stands for the handler's file, %l for its line "
                                 "(for example: kate %f --line %l)"));
  handlerCommand_->setMinimumWidth(320);
  connect(handlerCommand_, &QLineEdit::textChanged, this,
          [settingsFile](const QString& text) { SetOpenHandlersWith(settingsFile, text); });
  auto* editor = new QFormLayout;
  editor->addRow(tr("Open handlers with:"), handlerCommand_);
  start_ = new QPushButton(tr("Start"), this);
  start_->setDefault(true);
  start_->setMinimumWidth(120);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(start_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(12);
  layout->addLayout(editor);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  // Not resizable: the layout's own size is the window's size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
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
