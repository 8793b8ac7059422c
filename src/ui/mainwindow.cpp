#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "ui/bindingdialog.h"
#include "ui/filelist.h"
#include "ui/icons.h"
#include "ui/licencewindow.h"
#include "ui/optionswindow.h"
#include "ui/prompts.h"
#include "ui/requests.h"
#include "ui/usergadgetdialog.h"

namespace hw {
namespace {

const QStringList kProjectFilter = {QStringLiteral("Project (*.pbm)")};

QString FolderPart(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString FilePart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

MainWindow::MainWindow(Model& model, FileSystem& fs, AppPaths paths, QWidget* parent)
    : QMainWindow(parent), model_(model), fs_(fs), paths_(std::move(paths)) {
  setWindowTitle(QString::fromLatin1(kVersionText));
  setWindowIcon(AppIcon());
  receiver_ = new RequestReceiver([this](GuiRequest* r) { Serve(r); }, this);

  CreateActions();
  CreateMenusAndToolBar();

  pathLabel_ = new QLabel(this);
  statusBar()->addWidget(pathLabel_, 1);

  commonList_ = new FileListWidget(this);
  runLog_ = new QListWidget(this);
  runLog_->setSelectionMode(QAbstractItemView::SingleSelection);
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->addWidget(commonList_);
  splitter_->addWidget(runLog_);
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(1, 1);  // the run log takes the growth; the list keeps its height
  setCentralWidget(splitter_);
  connect(commonList_, &FileListWidget::filesDropped, this, [this](const QStringList& dropped) {
    AddCommonFiles(dropped);
    model_.ProjectSaved = false;  // a drop marks the project even when nothing was new
  });

  resize(800, 600);
  splitter_->setSizes({100, 400});
  ShowProjectPath();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateActions() {
  struct Item {
    const char* text;
    int icon;
    const char* shortcut;
    const char* tip;
    void (MainWindow::*slot)();
  };
  static const Item kItems[ItemCount] = {
      {"Project &New\tCtrl-N", 0, "Ctrl+N", "Project New", nullptr},
      {"Project &Load\tCtrl-L", 1, "Ctrl+L", "Project Load", nullptr},
      {"Project &Save\tCtrl-S", 2, "Ctrl+S", "Project Save", nullptr},
      {"Project Save &As", 3, nullptr, nullptr, nullptr},
      {"User&Gadget", 9, nullptr, nullptr, &MainWindow::OpenUserGadgets},
      {"E&xit", 8, nullptr, nullptr, &MainWindow::AskToSaveAndExit},
      {"Common &Add", 4, nullptr, "Add Commonfile", nullptr},
      {"Common &Delete", 5, nullptr, "Remove Commonfile", &MainWindow::DeleteCommonFile},
      {"Common &First File", 6, nullptr, "Selected Commonfile as first", &MainWindow::MoveCommonFileFirst},
      {"&Start Generate", 7, nullptr, "Generate", &MainWindow::StartGenerate},
      {"&Info", 10, nullptr, nullptr, nullptr},
      {"&Licence", 11, nullptr, nullptr, nullptr},
  };
  for (int i = 0; i < ItemCount; ++i) {
    auto* a = new QAction(ToolIcon(kItems[i].icon), QString::fromUtf8(kItems[i].text), this);
    if (kItems[i].shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(kItems[i].shortcut)));
    if (kItems[i].tip) a->setToolTip(QString::fromLatin1(kItems[i].tip));
    if (kItems[i].slot) connect(a, &QAction::triggered, this, kItems[i].slot);
    actions_[i] = a;
  }
  connect(actions_[ItemNew], &QAction::triggered, this, [this] { NewProject(); });
  connect(actions_[ItemLoad], &QAction::triggered, this, [this] { LoadProjectDialog(); });
  connect(actions_[ItemSave], &QAction::triggered, this, [this] { Save(); });
  connect(actions_[ItemSaveAs], &QAction::triggered, this, [this] { SaveAs(); });
  connect(actions_[ItemAddCommon], &QAction::triggered, this, [this] {
    const QStringList files =
        AskOpenFiles(this, QStringLiteral("Commonfile"), model_.LastPath,
                     {QStringLiteral("Common (*.pb*)"), QStringLiteral("Alle Dateien (*)")}, true);
    if (files.isEmpty()) return;
    model_.LastPath = FolderPart(files.first());
    model_.ProjectSaved = false;
    AddCommonFiles(files);
  });
  connect(actions_[ItemInfo], &QAction::triggered, this, [this] {
    Ask(this, QMessageBox::Information, QStringLiteral("Info"), AboutText(), QMessageBox::Ok);
  });
  connect(actions_[ItemLicence], &QAction::triggered, this, [this] { OpenLicenceWindow(this); });

  // On macOS these land in the application menu.
  actions_[ItemInfo]->setMenuRole(QAction::AboutRole);
  actions_[ItemUserGadget]->setMenuRole(QAction::PreferencesRole);
  actions_[ItemExit]->setMenuRole(QAction::QuitRole);
}

void MainWindow::CreateMenusAndToolBar() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(actions_[ItemNew]);
  file->addSeparator();
  file->addAction(actions_[ItemLoad]);
  file->addAction(actions_[ItemSave]);
  file->addAction(actions_[ItemSaveAs]);
  file->addSeparator();
  QMenu* prefs = file->addMenu(ToolIcon(9), QStringLiteral("&Preferences"));
  prefs->addAction(actions_[ItemUserGadget]);
  file->addSeparator();
  file->addAction(actions_[ItemExit]);

  QMenu* action = menuBar()->addMenu(QStringLiteral("&Action"));
  action->addAction(actions_[ItemAddCommon]);
  action->addSeparator();
  action->addAction(actions_[ItemDeleteCommon]);
  action->addAction(actions_[ItemFirstCommon]);
  action->addSeparator();
  action->addAction(actions_[ItemStartGenerate]);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
  help->addAction(actions_[ItemInfo]);
  help->addAction(actions_[ItemLicence]);

  QToolBar* bar = addToolBar(QStringLiteral("Main"));
  bar->setObjectName(QStringLiteral("MainToolBar"));
  bar->setMovable(false);
  bar->setIconSize(QSize(16, 16));
  bar->addSeparator();
  bar->addAction(actions_[ItemNew]);
  bar->addAction(actions_[ItemLoad]);
  bar->addAction(actions_[ItemSave]);
  bar->addSeparator();
  bar->addAction(actions_[ItemAddCommon]);
  bar->addAction(actions_[ItemDeleteCommon]);
  bar->addAction(actions_[ItemFirstCommon]);
  bar->addSeparator();
  bar->addAction(actions_[ItemStartGenerate]);
}

void MainWindow::RefreshCommonFiles() {
  commonList_->clear();
  // Full paths, also for the files the project file names relative to its
  // folder.
  const QString folder = model_.projectFolder();
  for (const QString& entry : model_.CommonFileList) commonList_->addItem(ResolveEntry(folder, entry));
}

void MainWindow::ShowProjectPath() { pathLabel_->setText(model_.ProjectFile); }

void MainWindow::ShowFileError(const QString& path, const QString& reason) {
  Ask(this, QMessageBox::Warning, QStringLiteral("Project"), ErrorText(), QMessageBox::Ok,
      path + QLatin1Char('\n') + reason);
}

bool MainWindow::AskToSave(const QString& title, const QString& text) {
  if (model_.ProjectSaved) return true;
  if (Ask(this, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return true;
  if (model_.ProjectNamed) {
    Save();
    return true;
  }
  return SaveAs();
}

bool MainWindow::NewProject() {
  if (!AskToSave(QStringLiteral("Frage"), QStringLiteral("Aktuelles Projekt speichern?"))) return false;
  ProjectReset(model_);
  model_.ProjectLines.clear();
  runLog_->clear();
  RefreshCommonFiles();
  model_.ProjectFile = QStringLiteral("project.pbm");
  ShowProjectPath();
  return true;
}

bool MainWindow::LoadProjectDialog() {
  if (!AskToSave(QStringLiteral("Frage"), QStringLiteral("Aktuelles Projekt speichern?"))) return false;
  const QStringList chosen = AskOpenFiles(this, QStringLiteral("Load project"), model_.LastPath, kProjectFilter, false);
  if (chosen.isEmpty()) return false;
  if (!LoadProjectFile(chosen.first())) return false;
  model_.LastPath = FolderPart(chosen.first());
  model_.ProjectFile = chosen.first();
  ShowProjectPath();
  RefreshCommonFiles();  // relative entries name files of the new folder
  return true;
}

namespace {

// Log lines of work done on the GUI thread, outside a run.
class ListLogHost : public RunHost {
 public:
  explicit ListLogHost(QListWidget* log) : log_(log) {}
  void Log(const QString& line) override { log_->addItem(line); }
  int AskBindings(const QList<BindingQuestion>&, QList<Rename>*) override { return 2; }

 private:
  QListWidget* log_;
};

}  // namespace

bool MainWindow::LoadProjectFile(const QString& path) {
  QString reason;
  runLog_->clear();
  // A run cut short on this project is completed before the project is read.
  ListLogHost logHost(runLog_);
  RecoverProject(FolderPart(path), fs_, logHost);
  const bool ok = LoadProject(model_, fs_, path, &reason);
  RefreshCommonFiles();
  if (!ok) ShowFileError(path, reason);
  return ok;
}

bool MainWindow::Save() {
  if (!model_.ProjectNamed) return SaveAs();
  return SaveTo(model_.ProjectFile);
}

bool MainWindow::SaveTo(const QString& path) {
  // Files in the project's folder are stored relative to it, so that the
  // folder can move; Save As to another folder bases them there.
  const QStringList entries = model_.CommonFileList;
  model_.CommonFileList = RebaseEntries(entries, model_.projectFolder(), FolderPart(path));
  QString reason;
  const SaveStatus status = SaveProject(model_, fs_, path, false, &reason);
  if (status == SaveStatus::WriteFailed) ShowFileError(path, reason);
  if (status != SaveStatus::Saved) model_.CommonFileList = entries;
  return status == SaveStatus::Saved;
}

bool MainWindow::SaveAs() {
  QString name = AskSaveFile(this, QStringLiteral("Save project"), model_.LastPath + FilePart(model_.ProjectFile),
                             kProjectFilter);
  if (name.isEmpty()) return false;
  if (!FilePart(name).contains(QLatin1Char('.'))) name += QStringLiteral(".pbm");
  if (fs_.IsFile(name) && Ask(this, QMessageBox::Question, QStringLiteral("Frage"),
                              QStringLiteral("Datei überschreiben?"), QMessageBox::Yes | QMessageBox::No) !=
                              QMessageBox::Yes)
    return false;
  if (!SaveTo(name)) return false;
  model_.LastPath = FolderPart(name);
  model_.ProjectFile = name;
  ShowProjectPath();
  RefreshCommonFiles();
  return true;
}

void MainWindow::AddCommonFiles(const QStringList& paths) {
  const QString folder = model_.projectFolder();
  for (const QString& p : paths) {
    const QString entry = ProjectEntry(folder, p);
    if (!model_.CommonFileList.contains(entry)) model_.CommonFileList.append(entry);
  }
  RefreshCommonFiles();
}

void MainWindow::DeleteCommonFile() {
  const int row = commonList_->currentRow();
  if (row < 0 || !commonList_->currentItem()->isSelected()) return;
  model_.CommonFileList.removeAt(row);
  model_.ProjectSaved = false;
  RefreshCommonFiles();
}

void MainWindow::MoveCommonFileFirst() {
  const int row = commonList_->currentRow();
  if (row < 0 || !commonList_->currentItem()->isSelected()) return;
  model_.CommonFileList.move(row, 0);
  model_.ProjectSaved = false;
  RefreshCommonFiles();
}

void MainWindow::StartGenerate() {
  if (runActive() || options_) return;
  if (!model_.ProjectNamed && !SaveAs()) return;
  options_ = new OptionsWindow(model_, this);
  connect(options_, &OptionsWindow::startRequested, this, &MainWindow::StartRun);
  options_->show();
}

void MainWindow::StartRun() {
  if (runActive()) return;  // one run at a time over the shared data
  SetRunActive(true);
  if (options_) options_->setEnabled(false);  // the switches belong to the run from here on
  host_ = std::make_unique<WorkerHost>(receiver_);
  worker_ = QThread::create([this] {
    RunContext ctx{model_, *host_, fs_};
    ctx.readPreviousRun = true;
    lastResult_ = RunGeneration(ctx);
  });
  connect(worker_, &QThread::finished, this, [this] {
    worker_->deleteLater();
    worker_ = nullptr;
    host_.reset();
    SetRunActive(false);
    ShowProjectPath();
    Q_EMIT runFinished(lastResult_);
    if (exitRequested_) close();
  });
  worker_->start();
}

void MainWindow::SetRunActive(bool active) {
  // Project commands, list edits and a second start would change the data
  // the worker is using.
  for (int item : {ItemNew, ItemLoad, ItemSave, ItemSaveAs, ItemExit, ItemAddCommon, ItemDeleteCommon,
                   ItemFirstCommon, ItemStartGenerate})
    actions_[item]->setEnabled(!active);
  commonList_->setAcceptDrops(!active);
}

void MainWindow::Serve(GuiRequest* r) {
  switch (r->type) {
    case AppendRunLogRequest: {
      runLog_->addItem(r->text);
      runLog_->scrollToBottom();
      r->Reply(0);
      break;
    }
    case CloseOptionsWindowRequest:
      if (options_) options_->close();  // its switches are the run's now
      r->Reply(0);
      break;
    case OpenBindingDialogRequest: {
      binding_ = new BindingDialog(r->questions, this, paths_.settingsFile);
      binding_->setWindowModality(Qt::WindowModal);
      BindingDialog* dialog = binding_;
      connect(dialog, &BindingDialog::decided, this, [r, dialog](int result) {
        r->pairs = dialog->pairs();
        r->Reply(result);
      });
      dialog->show();
      break;  // the dialog replies
    }
    case CloseBindingDialogRequest:
      if (binding_) {
        binding_->close();
        binding_->deleteLater();
        binding_ = nullptr;
      }
      r->Reply(0);
      break;
    case SaveProjectAsRequest:
      r->Reply(SaveAs() ? 1 : 0);
      break;
    case EnableMainWindowRequest:
    default:
      r->Reply(0);
      break;
  }
}

void MainWindow::AskToSaveAndExit() {
  if (runActive()) return;
  if (!AskToSave(QStringLiteral("Question"), QStringLiteral("Save Project?"))) return;
  exitRequested_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (runActive()) {
    // Leaving now would pull the data from under the worker; finish first.
    exitRequested_ = false;
    statusBar()->showMessage(QStringLiteral("A generation run is active."), 3000);
    e->ignore();
    return;
  }
  if (!exitRequested_ && !AskToSave(QStringLiteral("Question"), QStringLiteral("Save Project?"))) {
    e->ignore();
    return;
  }
  exitRequested_ = true;
  e->accept();
}

void MainWindow::OpenUserGadgets() {
  auto* dialog = new UserGadgetDialog(&model_.UserGadgets, fs_, paths_.userListFile, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->show();
}

}  // namespace hw
