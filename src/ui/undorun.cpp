#include "ui/undorun.h"

#include <QCoreApplication>
#include <QDir>

#include "run/undo.h"
#include "ui/prompts.h"

namespace hw {
namespace {

// A path as the list shows it: inside the project folder relative to it.
QString Shown(const QString& folder, const QString& path) {
  return QDir::toNativeSeparators(path.startsWith(folder) ? path.mid(folder.size()) : path);
}

}  // namespace

bool AskAndUndoLastRun(QWidget* parent, const QString& projectFolder, FileSystem& fs, RunHost& log,
                       bool unsavedChanges) {
  const QString title = QCoreApplication::translate("hw::UndoLastRun", "Undo Last Run");
  UndoPlan plan;
  if (projectFolder.isEmpty() || !PreviewUndo(projectFolder, fs, &plan)) {
    Ask(parent, QMessageBox::Information, title, QCoreApplication::translate("hw::UndoLastRun", "There is no run to undo."), QMessageBox::Ok);
    return false;
  }
  // What blocks the undo is logged by the undo itself, which then refuses.
  if (!plan.blocked.isEmpty()) return UndoLastRun(projectFolder, fs, log, false) == UndoResult::Undone;
  QStringList lines;
  for (const HistoryFile& f : plan.entry.files)
    lines << (f.existed ? QCoreApplication::translate("hw::UndoLastRun", "Restore %1") : QCoreApplication::translate("hw::UndoLastRun", "Remove %1")).arg(Shown(projectFolder, f.path));
  QString details = lines.join(QLatin1Char('\n'));
  QString text = QCoreApplication::translate("hw::UndoLastRun", "Undo the last run? These files get back what they held before it:");
  if (!plan.editedSince.isEmpty()) {
    QStringList edited;
    for (const QString& path : plan.editedSince) edited << Shown(projectFolder, path);
    text = QCoreApplication::translate("hw::UndoLastRun", "These files were changed after the last run: %1. Undo anyway and lose those changes?")
               .arg(edited.join(QStringLiteral(", ")));
  }
  if (unsavedChanges) details += QStringLiteral("\n\n") + QCoreApplication::translate("hw::UndoLastRun", "The project is read again from its file; "
                                                              "unsaved changes are lost.");
  const QMessageBox::Icon icon = plan.editedSince.isEmpty() ? QMessageBox::Question : QMessageBox::Warning;
  if (Ask(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No, details) != QMessageBox::Yes) return false;
  return UndoLastRun(projectFolder, fs, log, !plan.editedSince.isEmpty()) == UndoResult::Undone;
}

}  // namespace hw
