#pragma once
// The generation options window: the project's seven switches as check
// boxes and the Start button.

#include <QDialog>
#include <array>

#include "core/model.h"

class QCheckBox;
class QPushButton;

namespace hw {

class OptionsWindow : public QDialog {
  Q_OBJECT
 public:
  OptionsWindow(Model& model, QWidget* parent);
  QCheckBox* checkBox(int switchIndex) const { return boxes_[switchIndex]; }
  QPushButton* startButton() const { return start_; }

 Q_SIGNALS:
  // The user asked for a run; emitted once per window.
  void startRequested();
  // A check box changed a switch of the project.
  void switchChanged();

 private:
  void SwitchClicked(int index, bool checked);

  Model& model_;
  std::array<QCheckBox*, SwitchCount> boxes_{};
  QPushButton* start_ = nullptr;
};

}  // namespace hw
