#pragma once
// The main window: menus, toolbar, the common-file list above the run log,
// the status bar with the project path, the project commands, and the
// GUI side of a generation run.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "run/run.h"
#include "ui/bindingdialog.h"
#include "ui/optionswindow.h"

class QAction;
class QLabel;
class QListWidget;
class QSplitter;
class QThread;

namespace hw {

struct Model;
class FileSystem;
struct GuiRequest;
class FileListWidget;
class RequestReceiver;
class WorkerHost;

// Menu item numbers.
enum MenuItem {
  ItemNew = 0, ItemLoad, ItemSave, ItemSaveAs, ItemUserGadget, ItemExit,
  ItemAddCommon, ItemDeleteCommon, ItemFirstCommon, ItemStartGenerate, ItemInfo, ItemLicence, ItemCount
};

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
  bool LoadProjectFile(const QString& path);  // shows the error box on failure
  bool Save();
  bool SaveAs();
  // Asks to save unsaved changes; false when the user cancelled a Save As.
  bool AskToSave(const QString& title, const QString& text);
  void AddCommonFiles(const QStringList& paths);
  void DeleteCommonFile();
  void MoveCommonFileFirst();
  void StartGenerate();
  void StartRun();

  // The whole view follows the model.
  void RefreshCommonFiles();
  void ShowProjectPath();

  bool runActive() const { return worker_ != nullptr; }
  bool exitRequested() const { return exitRequested_; }

  // Test hooks.
  QAction* action(int item) const { return actions_[item]; }
  FileListWidget* commonList() const { return commonList_; }
  QListWidget* runLog() const { return runLog_; }
  QSplitter* splitter() const { return splitter_; }
  QLabel* projectPath() const { return pathLabel_; }
  OptionsWindow* optionsWindow() const { return options_; }
  BindingDialog* bindingDialog() const { return binding_; }
  Model& model() const { return model_; }

 Q_SIGNALS:
  void runFinished(hw::RunResult result);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreateActions();
  void CreateMenusAndToolBar();
  void Serve(GuiRequest* request);
  void SetRunActive(bool active);
  void ShowFileError(const QString& path, const QString& reason);
  // Saves the project to path with its common files stored for path's
  // folder; the entries stay as they were when saving fails.
  bool SaveTo(const QString& path);
  void AskToSaveAndExit();
  void OpenUserGadgets();

  Model& model_;
  FileSystem& fs_;
  AppPaths paths_;
  std::array<QAction*, ItemCount> actions_{};
  FileListWidget* commonList_ = nullptr;
  QListWidget* runLog_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QLabel* pathLabel_ = nullptr;
  QPointer<OptionsWindow> options_;
  QPointer<BindingDialog> binding_;
  RequestReceiver* receiver_ = nullptr;
  std::unique_ptr<WorkerHost> host_;
  QThread* worker_ = nullptr;
  RunResult lastResult_ = RunResult::Cancelled;
  bool exitRequested_ = false;
};

}  // namespace hw
