#pragma once
// The generation options window: the project's seven switches as check
// boxes (each with a tooltip saying what it does), whether the run is
// reviewed before it writes, the command that opens files ("Open handlers
// with"), and the Start and Cancel buttons.

#include <QDialog>
#include <array>

#include "core/model.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace hw {

class OptionsWindow : public QDialog {
  Q_OBJECT
 public:
  // settingsFile remembers "Review changes before writing" and the editor
  // command.
  OptionsWindow(Model& model, QWidget* parent, const QString& settingsFile = QString());
  QCheckBox* checkBox(int switchIndex) const { return boxes_[switchIndex]; }
  QCheckBox* reviewBox() const { return review_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLineEdit* editorCommand() const { return editor_; }

 Q_SIGNALS:
  // The user asked for a run; emitted once per window.
  void startRequested();
  // A check box changed a switch of the project.
  void switchChanged();

 private:
  void SwitchClicked(int index, bool checked);

  Model& model_;
  std::array<QCheckBox*, SwitchCount> boxes_{};
  QCheckBox* review_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLineEdit* editor_ = nullptr;
};

}  // namespace hw
