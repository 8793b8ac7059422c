// The main window's project commands: new, load, open at start-up, save
// and save as, and the question before the current project is left.

#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QToolBar>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/newproject.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "core/settings.h"
#include "ui/bindingdialog.h"
#include "ui/filelist.h"
#include "ui/icons.h"
#include "ui/licencewindow.h"
#include "ui/logview.h"
#include "ui/mainwindowpaths.h"
#include "ui/menuitems.h"
#include "ui/optionswindow.h"
#include "ui/projectchoice.h"
#include "ui/prompts.h"
#include "ui/recentprojects.h"
#include "ui/requests.h"
#include "ui/reviewflow.h"
#include "ui/screenfit.h"
#include "ui/undorun.h"
#include "ui/usergadgetdialog.h"
#include "ui/watchflow.h"

namespace hw {

// Returns whether the current project may be left. A saved project passes at once. Cancel refuses,
// No passes, and Yes passes only if the save succeeds, so a failed or cancelled save keeps the
// current project. An unnamed project is saved through SaveAs to get a name.
bool MainWindow::AskToSave() {
  if (model_.ProjectSaved) return true;
  const QMessageBox::StandardButton answer = Ask(this, QMessageBox::Question, tr("Question"),
                                                 tr("Save the current project?"),
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Cancel) return false;
  if (answer != QMessageBox::Yes) return true;
  return model_.ProjectNamed ? Save() : SaveAs();
}

// Resets the model only after AskToSave allows it. The default name "project.pbm" has no folder,
// so FolderPart of it is empty.
bool MainWindow::NewProject() {
  if (!AskToSave()) return false;
  ProjectReset(model_);
  runLog_->clear();
  model_.ProjectFile = QStringLiteral("project.pbm");
  RefreshCommonFiles();
  ShowProjectPath();
  return true;
}

// Offers a single choice (last argument false), starting in DialogFolder. An empty choice returns
// false and leaves the project as it is.
bool MainWindow::LoadProjectDialog() {
  if (!AskToSave()) return false;
  const QStringList chosen =
      AskOpenFiles(this, tr("Load project"), DialogFolder(), {tr("Project (*.pbm)")}, false);
  return !chosen.isEmpty() && OpenChosenProject(chosen.first());
}

// Uses the named project's folder while it still exists, and otherwise the remembered LastPath.
QString MainWindow::DialogFolder() const {
  if (model_.ProjectNamed && fs_.IsDir(model_.projectFolder())) return model_.projectFolder();
  return model_.LastPath;
}

bool MainWindow::OpenProject(const QString& path) {
  // Nothing to open: no reason to ask about saving the current project.
  if (!PathExists(fs_, path)) {
    TellProjectMissing(path);
    return false;
  }
  // Short-circuits, so a Cancel on the save question opens nothing.
  return AskToSave() && OpenChosenProject(path);
}

void MainWindow::RefuseNonProject(const QString& path) {
  Ask(this, QMessageBox::Warning, tr("Project"), tr("%1 is not a project file").arg(NativePath(path)), QMessageBox::Ok);
}

// Enter removes the path from Recent Projects, because Yes is the default, while Escape keeps it.
void MainWindow::TellProjectMissing(const QString& path) {
  QMessageBox box(QMessageBox::Warning, tr("Project"),
                  tr("The project %1 is not there any more: it was moved, renamed or deleted.").arg(NativePath(path)),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.button(QMessageBox::Yes)->setText(tr("&Remove from Recent Projects"));
  box.button(QMessageBox::No)->setText(tr("&Keep in the List"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  FitToScreen(&box);
  if (box.exec() == QMessageBox::Yes) recent_->Remove(path);
}

// Only the .pbf and .pb suffixes, in any case, count as forms; ProjectFileFor gives the project
// path beside the form. There are three cases: an existing project opens after a Yes, an existing
// file that is not a project is refused, and a missing one is created holding the form with the
// default switches and then opened.
bool MainWindow::OfferProjectFor(const QString& form) {
  const QString suffix = QFileInfo(form).suffix().toLower();
  if (suffix != QLatin1String("pbf") && suffix != QLatin1String("pb")) {
    RefuseNonProject(form);
    return false;
  }
  const QString project = ProjectFileFor(form);
  const ProjectFileKind kind = ClassifyProjectFile(fs_, project);
  if (kind == ProjectFileKind::Project) {
    // Made before: that project is opened instead of a second one.
    if (Ask(this, QMessageBox::Question, tr("Project"),
            tr("%1 is a form, not a project. Open its project %2?").arg(NativePath(form), NativePath(project)),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      return false;
    return OpenChosenProject(project);
  }
  if (kind != ProjectFileKind::Missing) {
    Ask(this, QMessageBox::Warning, tr("Project"),
        tr("%1 is a form, not a project, and %2 beside it is not a project file either.")
            .arg(NativePath(form), NativePath(project)),
        QMessageBox::Ok);
    return false;
  }
  if (Ask(this, QMessageBox::Question, tr("Project"), tr("Create a project for %1?").arg(FilePart(form)),
          QMessageBox::Yes | QMessageBox::No,
          tr("%1 is a form, not a project. The project file %2 is made beside it, holding this form, and opens.")
              .arg(NativePath(form), NativePath(project))) != QMessageBox::Yes)
    return false;
  QString reason;
  // On failure the reason is shown and nothing opens, so the current project stays.
  if (CreateProject(fs_, project, {form}, DefaultSwitches(), &reason) != SaveStatus::Saved) {
    ShowFileError(project, reason);
    return false;
  }
  return OpenChosenProject(project);
}

// Checks in order whether the path exists, whether it can be a project file, and whether it loads.
// After a failed load the path leaves Recent Projects only if the file has vanished; a read error
// keeps it listed. The model's paths and the recent list change only on success.
bool MainWindow::OpenChosenProject(const QString& path) {
  if (!PathExists(fs_, path)) {
    TellProjectMissing(path);
    return false;
  }
  if (!CanBeProjectFile(fs_, path)) {
    // A form offers a project of its own; the current one stays otherwise.
    return OfferProjectFor(path);
  }
  if (!LoadProjectFile(path)) {
    if (!PathExists(fs_, path)) recent_->Remove(path);
    return false;
  }
  // For example, "/work/p/a.pbm" gives "/work/p/".
  model_.LastPath = FolderPart(path);
  model_.ProjectFile = path;
  recent_->Add(path);
  ShowProjectPath();
  RefreshCommonFiles();  // relative entries name files of the new folder
  return true;
}

// Acts on ChooseStart's result. A path whose kind is neither Missing nor Other is loaded with
// cleared switches, and ProjectFile stays that path even if loading fails. Anything else starts a
// fresh project from the settings, followed by one of three messages.
void MainWindow::OpenStartProject(const QStringList& arguments, const QString& settingsFile) {
  const StartChoice start = ChooseStart(fs_, arguments, settingsFile);
  if (!start.path.isEmpty() && start.kind != ProjectFileKind::Missing && start.kind != ProjectFileKind::Other) {
    model_.Switch = {};  // only what the project file names
    model_.ProjectFile = start.path;
    model_.LastPath = FolderPart(start.path);
    if (LoadProjectFile(start.path)) recent_->Add(start.path);
  } else {
    // A fresh project with the switches of the last session.
    ProjectReset(model_);
    model_.ProjectFile = QStringLiteral("project.pbm");
    model_.LastPath = ReadPathSetting(settingsFile, QStringLiteral("Path"), QStringLiteral("Last"));
    model_.Switch = ReadDefaultSwitches(settingsFile);
    if (start.given && start.kind == ProjectFileKind::Other) {
      RefreshCommonFiles();
      ShowProjectPath();
      // On success OpenChosenProject has already refreshed the view; otherwise the fresh project
      // stays and the refresh below repeats.
      if (OfferProjectFor(start.path)) return;
    } else if (!start.given && !start.missing.isEmpty()) {
      // This branch is reached only when no argument was given and the remembered project has
      // vanished.
      TellProjectMissing(start.missing);
    } else if (start.given) {
      // A new project under the given name; saving it creates the file.
      model_.ProjectFile = start.path;
      model_.ProjectNamed = true;
      model_.LastPath = FolderPart(start.path);
      Ask(this, QMessageBox::Information, tr("Project"),
          tr("%1 does not exist. A new project starts under this name; saving it creates the file.")
              .arg(NativePath(start.path)),
          QMessageBox::Ok);
    }
  }
  RefreshCommonFiles();
  ShowProjectPath();
}

// The run log is cleared first so that it shows only what RecoverProject reports through
// LogViewHost. The common files are refreshed whether or not the load succeeds.
bool MainWindow::LoadProjectFile(const QString& path) {
  QString reason;
  runLog_->clear();
  // A run cut short on this project is completed before the project is read.
  LogViewHost logHost(runLog_);
  RecoverProject(FolderPart(path), fs_, logHost);
  const bool ok = LoadProject(model_, fs_, path, &reason);
  RefreshCommonFiles();
  if (!ok) ShowFileError(path, reason);
  return ok;
}

// Rereads the current ProjectFile without the save question and without recovery; the view is
// refreshed even after an error.
void MainWindow::ReloadProject() {
  QString reason;
  if (!LoadProject(model_, fs_, model_.ProjectFile, &reason)) ShowFileError(model_.ProjectFile, reason);
  RefreshCommonFiles();
  ShowProjectPath();
}

bool MainWindow::Save() {
  if (!model_.ProjectNamed) return SaveAs();
  return SaveTo(model_.ProjectFile);
}

// A copy of the entries is kept so that a refused or failed save restores the list unchanged. Only
// WriteFailed shows an error, and other statuses that are not Saved stay silent. The title is
// refreshed after every save attempt that gets past the first check.
bool MainWindow::SaveTo(const QString& path) {
  // Never over a form or any other file that is not a project file.
  if (!CanBeProjectFile(fs_, path)) {
    RefuseNonProject(path);
    return false;
  }
  // Files in the project's folder are stored relative to it, so that the
  // folder can move; Save As to another folder bases them there.
  const QStringList entries = model_.CommonFileList;
  model_.CommonFileList = RebaseEntries(entries, model_.projectFolder(), FolderPart(path));
  QString reason;
  const SaveStatus status = SaveProject(model_, fs_, path, false, &reason);
  if (status == SaveStatus::WriteFailed) ShowFileError(path, reason);
  if (status != SaveStatus::Saved) model_.CommonFileList = entries;
  ShowTitle();
  return status == SaveStatus::Saved;
}

// Proposes the dialog folder plus the current file name. A file part without a dot gets ".pbm", so
// "/x/demo" becomes "/x/demo.pbm" while "/x/demo.old" is kept. The check is repeated after the
// suffix is added. The model's name and the recent list change only after SaveTo succeeds.
bool MainWindow::SaveAs() {
  QString name = AskSaveFile(this, tr("Save project"), DialogFolder() + FilePart(model_.ProjectFile),
                             {tr("Project (*.pbm)")});
  if (name.isEmpty()) return false;
  if (!FilePart(name).contains(QLatin1Char('.'))) name += QStringLiteral(".pbm");
  if (!CanBeProjectFile(fs_, name)) {
    RefuseNonProject(name);
    return false;
  }
  if (fs_.IsFile(name) && Ask(this, QMessageBox::Question, tr("Question"), tr("Overwrite the file?"),
                              QMessageBox::Yes | QMessageBox::No, name) != QMessageBox::Yes)
    return false;
  if (!SaveTo(name)) return false;
  model_.LastPath = FolderPart(name);
  model_.ProjectFile = name;
  recent_->Add(name);
  ShowProjectPath();
  RefreshCommonFiles();
  return true;
}
}  // namespace hw
