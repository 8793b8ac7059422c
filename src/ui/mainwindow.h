#pragma once
// The main window: menus, toolbar, the common-file list above the run log
// and the Form view of the selected file beside it, the status bar with the project path, the project commands, and the
// GUI side of a generation run. Its title names the project file and marks
// unsaved changes; its size and divider are remembered.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "run/run.h"
#include "ui/bindingdialog.h"
#include "ui/logview.h"
#include "ui/menuitems.h"
#include "ui/optionswindow.h"
#include "ui/runloglines.h"

class QAction;
class QLabel;
class QSplitter;
class QThread;

namespace hw {

struct Model;
class FileSystem;
struct GuiRequest;
class FileListWidget;
class FormView;
class RecentProjects;
class ReviewFlow;
class ReviewWindow;
class RequestReceiver;
class WatchFlow;
class WorkerHost;

struct AppPaths {
  QString settingsFile;  // Default.ini
  QString userListFile;  // UserList.INI
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Model& model, FileSystem& fs, AppPaths paths, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Project commands; each returns true when it went through.
  bool NewProject();
  bool LoadProjectDialog();
  // Opens path as the project after asking to save the current one; a form
  // offers a project of its own, any other file is refused, and the
  // current project stays unless a project opens.
  bool OpenProject(const QString& path);
  bool LoadProjectFile(const QString& path);  // shows the error box on failure
  // The project named by the command line, else the last one of the
  // settings file, else a fresh project.
  void OpenStartProject(const QStringList& arguments, const QString& settingsFile);
  bool Save();
  bool SaveAs();
  // Asks to save unsaved changes; false when the user cancelled the
  // question or the save.
  bool AskToSave();
  void AddCommonFiles(const QStringList& paths);
  // Files dropped onto the list: sources are added, a project file opens,
  // anything else is refused with one message.
  void DropFiles(const QStringList& paths);
  void DeleteCommonFile();
  void MoveCommonFileFirst();
  void StartGenerate();
  void StartRun();
  void UndoRun();

  // The whole view follows the model.
  void RefreshCommonFiles();
  // The path in the status bar and the title.
  void ShowProjectPath();

  bool runActive() const { return worker_ != nullptr; }
  bool exitRequested() const { return exitRequested_; }

  // Test hooks.
  QAction* action(int item) const { return actions_[item]; }
  FileListWidget* commonList() const { return commonList_; }
  LogView* runLog() const { return runLog_; }
  FormView* formView() const { return formView_; }
  QSplitter* lowerSplitter() const { return lower_; }
  RecentProjects* recentProjects() const { return recent_; }
  QSplitter* splitter() const { return splitter_; }
  QLabel* projectPath() const { return pathLabel_; }
  OptionsWindow* optionsWindow() const { return options_; }
  BindingDialog* bindingDialog() const { return binding_; }
  WatchFlow* watchFlow() const { return watch_; }
  ReviewWindow* reviewWindow() const;
  // A run's review is shown and not yet decided.
  bool reviewPending() const;
  Model& model() const { return model_; }

 Q_SIGNALS:
  void runFinished(hw::RunResult result);
  // A shown review was applied, cancelled or found stale.
  void reviewSettled();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreateActions();
  void CreateMenusAndToolBar();
  void ShowTitle();
  void RestoreLayout();
  void SaveLayout();
  // Reads the project file again after its files changed on disk.
  void ReloadProject();
  // Why a run that stopped wrote nothing, as its last log line.
  void ExplainStop(RunResult result);
  void Serve(GuiRequest* request);
  void SetRunActive(bool active);
  // A named project whose folder is not there any more: one line in the
  // log says so (no run can start) and true is returned.
  bool ProjectFolderGone();
  void ShowFileError(const QString& path, const QString& reason);
  void RefuseNonProject(const QString& path);
  // A form opened as the project: offers to make <form>.pbm beside it
  // holding the form (as hookwright-cli new does) and opens it; true when a
  // project was opened. Any other file is refused.
  bool OfferProjectFor(const QString& form);
  // The project file is not there: one message with its path, offering to
  // take it off Recent Projects.
  void TellProjectMissing(const QString& path);
  // Opens a project the user chose, without asking to save first.
  bool OpenChosenProject(const QString& path);
  // Saves the project to path with its common files stored for path's
  // folder; the entries stay as they were when saving fails.
  bool SaveTo(const QString& path);
  // Where the file dialogs start: the open project's folder, else the last
  // folder used.
  QString DialogFolder() const;
  void AskToSaveAndExit();
  void OpenUserGadgets();
  // The Form view follows the common file selected in the list.
  void ShowSelectedForm(int row);

  Model& model_;
  FileSystem& fs_;
  AppPaths paths_;
  std::array<QAction*, ItemCount> actions_{};
  FileListWidget* commonList_ = nullptr;
  LogView* runLog_ = nullptr;
  RecentProjects* recent_ = nullptr;
  WatchFlow* watch_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QSplitter* lower_ = nullptr;  // the run log beside the Form view
  FormView* formView_ = nullptr;
  QLabel* pathLabel_ = nullptr;
  QPointer<OptionsWindow> options_;
  QPointer<BindingDialog> binding_;
  ReviewFlow* review_ = nullptr;
  RequestReceiver* receiver_ = nullptr;
  std::unique_ptr<WorkerHost> host_;
  QThread* worker_ = nullptr;
  RunResult lastResult_ = RunResult::Cancelled;
  ProjectSaveNote projectSave_;  // for the log's line when a run saves the project file
  enum class StopCause { None, BindingCancelled, NotNamed } stopCause_ = StopCause::None;
  bool exitRequested_ = false;
};

}  // namespace hw
