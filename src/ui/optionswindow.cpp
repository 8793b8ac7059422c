/*
 * Builds the options dialog before a generation run. It is window-modal and deleted when closed.
 * Its check boxes come from kBoxes, indexed by switch number, and write straight into the model's
 * Switch array; each click marks the project unsaved and emits switchChanged. The review box and
 * the editor command go to the settings file as soon as they change, not into the project. Start
 * disables itself and emits startRequested, while Cancel rejects the dialog.
 */
#include "ui/optionswindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "ui/reviewflow.h"
#include "ui/screenfit.h"

namespace hw {
namespace {

// Each switch: its label, what it does, and where it sits in the window's
// two columns.
struct BoxPlace {
  const char* label;
  const char* tip;
  int row, column;
};

// Indexed by switch number, so row i is the box for model Switch[i]. Rows 0 to 4 fill column 0,
// and column 1 holds rows 0 and 1 while the review box takes cell (3, 1).
const BoxPlace kBoxes[SwitchCount] = {
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "First window as parent window"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow", "Every other window gets the first window as its parent window."), 0, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Automatic window position"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow",
                       "The x and y of every OpenWindow become #PB_Ignore: the system places the windows."),
     1, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Multi-language"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow",
                       "The texts of the forms go through MyLanguage(\"...\"); LoadLanguage.pb and its Catalog are "
                       "written."),
     2, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "Include images"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow",
                       "Images are compiled into the program (IncludeBinary, CatchImage) instead of being loaded "
                       "from their files when it runs."),
     3, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "ImageGadget without image"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow",
                       "Every ImageGadget and ButtonImageGadget is created without its image (0)."),
     4, 0},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "File format UTF-8"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow",
                       "Files are written as UTF-8 with a byte-order mark; when off, as 8-bit text wherever their "
                       "characters allow it."),
     0, 1},
    {QT_TRANSLATE_NOOP("hw::OptionsWindow", "macOS menu events"),
     QT_TRANSLATE_NOOP("hw::OptionsWindow",
                       "On macOS the application menu's About, Preferences and Quit call EventMenu_MacAbout(), "
                       "EventMenu_MacPreferences() and EventMenu_MacQuit()."),
     1, 1},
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
    box->setToolTip(tr(kBoxes[i].tip));
    grid->addWidget(box, kBoxes[i].row, kBoxes[i].column);
    // Any nonzero switch value shows as checked.
    box->setChecked(model_.Switch[i] != 0);
    // Connected to clicked rather than toggled, so the setChecked calls in SwitchClicked, which
    // emit no clicked, do not re-enter it.
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { SwitchClicked(i, checked); });
    boxes_[i] = box;
  }
  // Not a switch of the project: the desktop remembers it for every project.
  review_ = new QCheckBox(tr("Review changes before writing"), this);
  grid->addWidget(review_, 3, 1);
  review_->setToolTip(tr("Shows what the run would write, with the differences, before anything is written; "
                         "Apply writes it, Cancel writes nothing."));
  review_->setChecked(ReviewBeforeWriting(settingsFile));
  // Uses toggled, so every change of the box is written to the settings file at once.
  connect(review_, &QCheckBox::toggled, this, [settingsFile](bool on) { SetReviewBeforeWriting(settingsFile, on); });

  // Not a switch either: how a double-clicked file opens.
  editor_ = new QLineEdit(this);
  editor_->setPlaceholderText(tr("the desktop's program for the file"));
  editor_->setToolTip(tr("The command that opens a file you double-click in the log: %f stands for the file, "
                         "%l for the line (for example: kate --line %l %f). Empty: the desktop's program for the "
                         "file."));
  editor_->setMinimumWidth(240);
  // Without a settings file the field starts empty and its edits are not stored anywhere.
  if (!settingsFile.isEmpty()) {
    editor_->setText(EditorCommand(settingsFile));
    connect(editor_, &QLineEdit::textChanged, this,
            [settingsFile](const QString& command) { SetEditorCommand(settingsFile, command); });
  }
  auto* editorLabel = new QLabel(tr("&Open handlers with:"), this);
  // The buddy lets the label's Alt+O mnemonic move the focus into the field.
  editorLabel->setBuddy(editor_);
  auto* editorRow = new QHBoxLayout;
  editorRow->addWidget(editorLabel);
  editorRow->addWidget(editor_, 1);

  start_ = new QPushButton(tr("Start"), this);
  // Start is the default button so that Enter runs; Cancel is kept from becoming the default when
  // it takes the focus.
  start_->setDefault(true);
  start_->setMinimumWidth(120);
  start_->setToolTip(tr("Runs the generation with these switches (Enter)"));
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setAutoDefault(false);
  cancel_->setToolTip(tr("Closes this window without a run (Esc)"));
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(start_);
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addLayout(editorRow);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  // Not resizable: the layout's own size is the window's size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(start_, &QPushButton::clicked, this, [this] {
    // Only one run may use the shared data at a time.
    start_->setEnabled(false);
    Q_EMIT startRequested();
  });
  FitToScreen(this);
}

// Stores 1 or 0 for the box and keeps the two image switches exclusive. For example, checking
// Include images while ImageGadget without image is on sets that switch to 0 and unchecks its box.
// Unchecking either box leaves the other untouched.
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
