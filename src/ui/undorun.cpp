#include "ui/undorun.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "run/undo.h"
#include "ui/prompts.h"

namespace hw {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(hw::UndoLastRun)
};

// A path as the list shows it: inside the project folder relative to it.
QString Shown(const QString& folder, const QString& path) {
  return QDir::toNativeSeparators(path.startsWith(folder) ? path.mid(folder.size()) : path);
}

// When the run the undo takes back wrote.
QString When(const HistoryEntry& entry) { return QLocale().toString(entry.time.toLocalTime(), QLocale::ShortFormat); }

// What that run did. (Counts stand after a colon, which reads right in
// English for any number; other languages have their plural forms.)
QString Summary(const HistoryEntry& entry) {
  const int files = int(entry.files.size());
  if (entry.undoes > 0)
    return Texts::tr("Files whose content it kept: %n. Undoing it brings that content back, your changes included.",
                     nullptr, files);
  return Texts::tr("Files written: %n.", nullptr, files) + QLatin1Char(' ') +
         Texts::tr("Name pairs bound: %n.", nullptr, int(entry.bound.size()));
}

}  // namespace

bool AskAndUndoLastRun(QWidget* parent, const QString& projectFolder, FileSystem& fs, RunHost& log,
                       bool unsavedChanges) {
  const QString title = Texts::tr("Undo Last Run");
  UndoPlan plan;
  if (projectFolder.isEmpty() || !PreviewUndo(projectFolder, fs, &plan)) {
    Ask(parent, QMessageBox::Information, title, Texts::tr("There is no run to undo."), QMessageBox::Ok);
    return false;
  }
  // What blocks the undo is logged by the undo itself, which then refuses.
  if (!plan.blocked.isEmpty()) return UndoLastRun(projectFolder, fs, log, false) == UndoResult::Undone;
  QStringList lines;
  for (const HistoryFile& f : plan.entry.files)
    lines << (f.existed ? Texts::tr("Restore %1") : Texts::tr("Remove %1")).arg(Shown(projectFolder, f.path));
  QString details = Texts::tr("These files get back what they held before it:") + QLatin1Char('\n') +
                    lines.join(QLatin1Char('\n'));
  if (unsavedChanges)
    details += QStringLiteral("\n\n") + Texts::tr("The project is read again from its file; unsaved changes are lost.");
  const bool forced = plan.entry.undoes > 0;  // the entry of a forced undo

  if (plan.editedSince.isEmpty()) {
    const QString text = (forced ? Texts::tr("Undo the forced undo of %1?") : Texts::tr("Undo the run of %1?"))
                             .arg(When(plan.entry)) +
                         QLatin1Char('\n') + Summary(plan.entry);
    if (Ask(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, details) != QMessageBox::Yes)
      return false;
    return UndoLastRun(projectFolder, fs, log, false) == UndoResult::Undone;
  }

  // Files edited since: the answer that loses nothing is the default, for
  // Enter and Esc alike; undoing anyway takes the explicit button, and even
  // then the edits are kept in the history for the next undo.
  QStringList edited;
  for (const QString& path : plan.editedSince) edited << Shown(projectFolder, path);
  const QString text = (forced ? Texts::tr("These files were changed after the forced undo of %1: %2.")
                               : Texts::tr("These files were changed after the run of %1: %2."))
                           .arg(When(plan.entry), edited.join(QStringLiteral(", "))) +
                       QLatin1Char('\n') + Summary(plan.entry);
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
  box.setInformativeText(Texts::tr("Undoing anyway replaces your changes, but keeps a copy of them in the run "
                                   "history: Undo Last Run again brings them back.") +
                         QStringLiteral("\n\n") + details);
  QPushButton* keep = box.addButton(Texts::tr("&Keep My Changes"), QMessageBox::RejectRole);
  QPushButton* discard = box.addButton(Texts::tr("Undo and &Discard My Changes"), QMessageBox::DestructiveRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  if (box.clickedButton() != discard) return false;
  return UndoLastRun(projectFolder, fs, log, true) == UndoResult::Undone;
}

}  // namespace hw
