/*
 * Each requester or message box is built as a local modal object and fitted to the screen with
 * FitToScreen before exec(). A dismissed requester returns an empty result, so callers only need
 * to test for emptiness.
 */
#include "ui/prompts.h"

#include <QFileDialog>

#include "ui/screenfit.h"

namespace hw {

QStringList AskOpenFiles(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                         bool multiple) {
  QFileDialog dialog(parent, title, folder);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  FitToScreen(&dialog);
  // Cancelling or closing the requester gives an empty list, never a partial selection.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

QString AskSaveFile(QWidget* parent, const QString& title, const QString& defaultPath, const QStringList& filters) {
  QFileDialog dialog(parent, title);
  // With the dialog's own overwrite question off, choosing an existing file returns it at once
  // without any prompt.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectFile(defaultPath);
  FitToScreen(&dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  // selectedFiles() is checked for emptiness before first() is taken, so an accepted dialog with
  // no file still gives an empty string.
  return files.isEmpty() ? QString() : files.first();
}

QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, const QString& details) {
  QMessageBox box(icon, title, text, buttons, parent);
  if (!details.isEmpty()) box.setInformativeText(details);
  FitToScreen(&box);
  // exec() returns the pressed button's value as an int, which is cast back to the enum.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace hw
