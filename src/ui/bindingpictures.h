#pragma once
// The two windows of the binding dialog, side by side: the selected old
// name outlined on its window as the previous run read it, the selected new
// name on its window as it is now, so that a pair is judged by where it
// sits. A name whose window is not known shows a word instead of a picture.

#include <QImage>
#include <QWidget>

#include "interpreter/formlayout.h"

class QLabel;

namespace hw {

class BindingPictures : public QWidget {
  Q_OBJECT
 public:
  BindingPictures(FormLayout before, FormLayout now, QWidget* parent = nullptr);

  // Outlines a name (as the dialog lists it, with its window and kind) on
  // the window as it was (old) or as it is; an empty name clears the side.
  void ShowOld(const QString& name, const QString& window, int kind);
  void ShowNew(const QString& name, const QString& window, int kind);

  QLabel* oldPicture() const { return oldPicture_; }
  QLabel* newPicture() const { return newPicture_; }
  // The object each side outlines ("Window_Main/Button_3"); empty when it
  // shows none.
  QString oldShown() const { return oldShown_; }
  QString newShown() const { return newShown_; }

 private:
  void Show(const FormLayout& layout, const QString& name, const QString& window, int kind, QLabel* picture,
            QImage* image, QString* shown);
  // Each side's picture fitted into its label, whole.
  void Fit();
  void resizeEvent(QResizeEvent* event) override;

  FormLayout before_;
  FormLayout now_;
  QLabel* oldPicture_ = nullptr;
  QLabel* newPicture_ = nullptr;
  QString oldShown_;
  QString newShown_;
  QImage oldImage_;  // at full size; the labels show them fitted
  QImage newImage_;
};

}  // namespace hw
