/*
 * MainWindow works on a Model, a FileSystem and two settings paths that it holds by reference or
 * copy, and it keeps the widgets in step with the model. Every edit of CommonFileList clears
 * ProjectSaved and ends in RefreshCommonFiles, which rebuilds the list, lets WatchFlow follow the
 * files again and updates the title. A run goes from StartGenerate (opening OptionsWindow) to
 * StartRun, which locks the project commands and starts a QThread running RunGeneration or
 * ReviewRun. The worker reaches the GUI only through GuiRequests that RequestReceiver hands to
 * Serve on the GUI thread, and each request must get a Reply. The thread's finished handler
 * unlocks the commands, explains a stop or shows the review, and refreshes the view.
 */
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QToolBar>

#include "output/formcopies.h"
#include "run/layoutchanges.h"
#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "core/settings.h"
#include "ui/bindingdialog.h"
#include "ui/filelist.h"
#include "ui/formview.h"
#include "ui/icons.h"
#include "ui/infobox.h"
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
namespace {

// The same group holds geometry and both splitter states, both for RestoreLayout and for
// SaveLayout.
const QString kWindowGroup = QStringLiteral("Window");

}  // namespace

MainWindow::MainWindow(Model& model, FileSystem& fs, AppPaths paths, QWidget* parent)
    : QMainWindow(parent), model_(model), fs_(fs), paths_(std::move(paths)) {
  setWindowIcon(AppIcon());
  // Requests the worker posts arrive here and are handled by Serve on the GUI thread.
  receiver_ = new RequestReceiver([this](GuiRequest* r) { Serve(r); }, this);
  // watch_ must exist before CreateMenusAndToolBar, which adds its action, and before ShowTitle,
  // which reads its TitleMark.
  watch_ = new WatchFlow(*this, model_, fs_, paths_.settingsFile);
  connect(watch_, &WatchFlow::markChanged, this, &MainWindow::ShowTitle);

  // Actions come before menus because the menus and the toolbar index actions_.
  CreateActions();
  CreateMenusAndToolBar();

  pathLabel_ = new QLabel(this);
  // A long path does not make the window wider than the screen; the
  // tooltip holds it whole.
  pathLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(pathLabel_, 1);

  commonList_ = new FileListWidget(this);
  commonList_->setPlaceholderText(tr("No forms yet. Add the project's forms with Action > Common Add or drop them "
                                     "here, or open a project with File > Project Load."));
  runLog_ = new LogView(this);
  runLog_->setSettingsFile(paths_.settingsFile);
  formView_ = new FormView(fs_, paths_.settingsFile, this);
  lower_ = new QSplitter(Qt::Horizontal, this);
  lower_->addWidget(runLog_);
  lower_->addWidget(formView_);
  lower_->setChildrenCollapsible(false);
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->addWidget(commonList_);
  splitter_->addWidget(lower_);
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(1, 1);  // the run log takes the growth; the list keeps its height
  setCentralWidget(splitter_);
  connect(commonList_, &FileListWidget::filesDropped, this, &MainWindow::DropFiles);
  connect(commonList_, &QListWidget::currentRowChanged, this, &MainWindow::ShowSelectedForm);
  connect(formView_, &FormView::status, this, [this](const QString& text) { statusBar()->showMessage(text, 10000); });
  // runLog_ must already exist: ReviewFlow is given it.
  review_ = new ReviewFlow(model_, fs_, runLog_, this);
  connect(review_, &ReviewFlow::applied, this, [this] {
    ShowProjectPath();
    RefreshCommonFiles();
  });
  connect(review_, &ReviewFlow::runAgain, this, &MainWindow::StartRun);
  connect(review_, &ReviewFlow::settled, this, &MainWindow::reviewSettled);
  connect(watch_, &WatchFlow::reviewReleased, review_, &ReviewFlow::Show);

  // These sizes are only defaults; RestoreLayout overrides them with saved state, and FitToScreen
  // then keeps the result on screen.
  resize(800, 600);
  splitter_->setSizes({100, 400});
  lower_->setSizes({400, 400});
  RestoreLayout();
  FitToScreen(this);
  ShowProjectPath();
}

MainWindow::~MainWindow() = default;

bool MainWindow::reviewPending() const { return review_->pending(); }
ReviewWindow* MainWindow::reviewWindow() const { return review_->window(); }

void MainWindow::CreateActions() {
  actions_ = CreateItemActions(this);
  for (int i = 0; i < ItemCount; ++i) {
    // The table is indexed by item number, so its order must follow the Item constants. Null
    // entries are items connected by the lambdas below or not connected here, and entries past the
    // list are null.
    static void (MainWindow::*const kSlots[ItemCount])() = {
        nullptr, nullptr, nullptr, nullptr, &MainWindow::OpenUserGadgets, &MainWindow::AskToSaveAndExit,
        nullptr, &MainWindow::DeleteCommonFile, &MainWindow::MoveCommonFileFirst, &MainWindow::StartGenerate,
        nullptr, nullptr, &MainWindow::UndoRun};
    if (kSlots[i]) connect(actions_[i], &QAction::triggered, this, kSlots[i]);
  }
  // These commands return bool, which the void() table cannot hold, so they are wrapped in
  // lambdas.
  connect(actions_[ItemNew], &QAction::triggered, this, [this] { NewProject(); });
  connect(actions_[ItemLoad], &QAction::triggered, this, [this] { LoadProjectDialog(); });
  connect(actions_[ItemSave], &QAction::triggered, this, [this] { Save(); });
  connect(actions_[ItemSaveAs], &QAction::triggered, this, [this] { SaveAs(); });
  connect(actions_[ItemAddCommon], &QAction::triggered, this, [this] {
    const QStringList files = AskOpenFiles(this, tr("Common Files"), DialogFolder(),
                                           {tr("Common (*.pb*)"), tr("All files (*)")}, true);
    if (files.isEmpty()) return;
    // The first chosen file's folder becomes LastPath, where DialogFolder starts when no project
    // folder applies.
    model_.LastPath = FolderPart(files.first());
    // The project is marked changed even if every chosen file is already listed.
    model_.ProjectSaved = false;
    AddCommonFiles(files);
  });
  connect(actions_[ItemInfo], &QAction::triggered, this, [this] { ShowInfo(this); });
  connect(actions_[ItemLicence], &QAction::triggered, this, [this] { OpenLicenceWindow(this); });
}

void MainWindow::CreateMenusAndToolBar() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(actions_[ItemNew]);
  file->addSeparator();
  file->addAction(actions_[ItemLoad]);
  file->addAction(actions_[ItemSave]);
  file->addAction(actions_[ItemSaveAs]);
  file->addSeparator();
  recent_ = new RecentProjects(paths_.settingsFile, file->addMenu(tr("&Recent Projects")), this);
  connect(recent_, &RecentProjects::openRequested, this, [this](const QString& path) { OpenProject(path); });
  file->addSeparator();
  QMenu* prefs = file->addMenu(ToolIcon(9), tr("&Preferences"));
  prefs->addAction(actions_[ItemUserGadget]);
  file->addSeparator();
  file->addAction(actions_[ItemExit]);

  QMenu* action = menuBar()->addMenu(tr("&Action"));
  action->addAction(actions_[ItemAddCommon]);
  action->addSeparator();
  action->addAction(actions_[ItemDeleteCommon]);
  action->addAction(actions_[ItemFirstCommon]);
  action->addSeparator();
  action->addAction(actions_[ItemStartGenerate]);
  action->addAction(actions_[ItemUndoLastRun]);
  action->addSeparator();
  action->addAction(watch_->action());

  QMenu* help = menuBar()->addMenu(tr("&?"));
  help->addAction(actions_[ItemInfo]);
  help->addAction(actions_[ItemLicence]);

  // The first seven buttons keep their places; new ones go after them.
  QToolBar* bar = addToolBar(tr("Main"));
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
  bar->addSeparator();
  bar->addAction(actions_[ItemUndoLastRun]);
}

// A missing or empty value leaves the constructor's defaults in place.
void MainWindow::RestoreLayout() {
  QSettings settings(paths_.settingsFile, QSettings::IniFormat);
  settings.beginGroup(kWindowGroup);
  const QByteArray geometry = settings.value(QStringLiteral("Geometry")).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  const QByteArray divider = settings.value(QStringLiteral("Splitter")).toByteArray();
  if (!divider.isEmpty()) splitter_->restoreState(divider);
  const QByteArray beside = settings.value(QStringLiteral("FormSplitter")).toByteArray();
  if (!beside.isEmpty()) lower_->restoreState(beside);
}

// Only closeEvent calls this, and only when the close is accepted.
void MainWindow::SaveLayout() {
  QSettings settings(paths_.settingsFile, QSettings::IniFormat);
  settings.beginGroup(kWindowGroup);
  settings.setValue(QStringLiteral("Geometry"), saveGeometry());
  settings.setValue(QStringLiteral("Splitter"), splitter_->saveState());
  settings.setValue(QStringLiteral("FormSplitter"), lower_->saveState());
}

void MainWindow::RefreshCommonFiles() {
  // clear() reports row -1 through currentRowChanged, which ShowSelectedForm ignores, so the form
  // view stays.
  commonList_->clear();
  // Full paths, also for the files the project file names relative to its
  // folder; a file that is not there is marked.
  const QString folder = model_.projectFolder();
  for (const QString& entry : model_.CommonFileList) {
    // Rows match CommonFileList indexes one to one; DeleteCommonFile, MoveCommonFileFirst and
    // ShowSelectedForm rely on that.
    auto* item = new QListWidgetItem(NativePath(ResolveEntry(folder, entry)), commonList_);
    if (fs_.IsFile(FindCommonFile(fs_, folder, entry))) continue;
    item->setForeground(LogView::ColourOf(LogView::Kind::Error));
    item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    item->setToolTip(tr("%1 is missing").arg(item->text()));
  }
  watch_->Follow();  // the list may name other files now
  // The Form view keeps its file while the project names it.
  bool named = false;
  // If no entry still resolves to the shown file, the form view is emptied with three empty
  // strings.
  for (const QString& entry : model_.CommonFileList)
    named = named || FindCommonFile(fs_, folder, entry) == formView_->shownFile();
  if (!named) formView_->ShowFile(QString(), QString(), QString());
  ShowTitle();
}

void MainWindow::ShowSelectedForm(int row) {
  // A list being filled again has no row for a moment; the view stays.
  if (row < 0 || row >= model_.CommonFileList.size()) return;
  const QString folder = model_.projectFolder();
  const QString& entry = model_.CommonFileList[row];
  formView_->ShowFile(FindCommonFile(fs_, folder, entry), entry, folder);
}

void MainWindow::ShowProjectPath() {
  pathLabel_->setText(NativePath(model_.ProjectFile));
  pathLabel_->setToolTip(pathLabel_->text());
  runLog_->setSaveFolder(model_.projectFolder());
  watch_->Follow();
  ShowTitle();
}

void MainWindow::ShowTitle() {
  const QString program = QString::fromLatin1(kProgramName);
  // A fresh project that was never named and has no changes shows only the program name.
  if (!model_.ProjectNamed && model_.ProjectSaved) {
    setWindowTitle(program);
    return;
  }
  const QString mark = model_.ProjectSaved ? QString() : QStringLiteral("*");
  // For an unsaved "demo.pbm" the title reads "demo.pbm* - " followed by the program name and the
  // watch mark.
  setWindowTitle(FilePart(model_.ProjectFile) + mark + QStringLiteral(" - ") + program + watch_->TitleMark());
}

void MainWindow::ShowFileError(const QString& path, const QString& reason) {
  // The run log's words for a failed file operation, in the user's language.
  Ask(this, QMessageBox::Warning, tr("Project"), tr("Errorcode: 1"), QMessageBox::Ok,
      NativePath(path) + QLatin1Char('\n') + reason);
}


// Entries are stored relative to the project folder through ProjectEntry; an entry already present
// is skipped, so list order is kept.
void MainWindow::AddCommonFiles(const QStringList& paths) {
  const QString folder = model_.projectFolder();
  for (const QString& p : paths) {
    const QString entry = ProjectEntry(folder, p);
    if (!model_.CommonFileList.contains(entry)) model_.CommonFileList.append(entry);
  }
  RefreshCommonFiles();
}

void MainWindow::DropFiles(const QStringList& paths) {
  const DroppedFiles dropped = SortDroppedFiles(fs_, paths);
  if (!dropped.refused.isEmpty())
    Ask(this, QMessageBox::Warning, tr("Drop Files"),
        tr("Only PureBasic sources (*.pb*) and project files can be dropped here. Left out:"), QMessageBox::Ok,
        dropped.refused.join(QLatin1Char('\n')));
  // The sources dropped with a project go into that project.
  if (!dropped.project.isEmpty() && !OpenProject(dropped.project)) return;
  // Sources dropped with a project that failed to open are dropped too, because of the return
  // above.
  if (dropped.sources.isEmpty()) return;
  AddCommonFiles(dropped.sources);
  model_.ProjectSaved = false;  // a drop marks the project even when nothing was new
  ShowTitle();
}

void MainWindow::DeleteCommonFile() {
  const int row = commonList_->currentRow();
  // The current row can persist after the user deselects it, so a deselected current item is left
  // alone.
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

bool MainWindow::ProjectFolderGone() {
  // An unnamed project, or one whose folder exists, is never reported as gone.
  if (!model_.ProjectNamed || fs_.IsDir(model_.projectFolder())) return false;
  RefreshCommonFiles();
  runLog_->AppendStop(tr("The project's folder %1 is gone (moved, renamed or deleted): nothing can be generated. "
                         "Open the project where it is now.")
                          .arg(NativePath(model_.projectFolder())));
  return true;
}

void MainWindow::StartGenerate() {
  // options_ is a QPointer that turns null once the window is destroyed, so a second click only
  // reaches an existing window through this check.
  if (runActive() || options_) return;
  if (ProjectFolderGone()) return;
  // An unnamed project must be saved first; if Save As is cancelled, nothing starts.
  if (!model_.ProjectNamed && !SaveAs()) return;
  options_ = new OptionsWindow(model_, this, paths_.settingsFile);
  connect(options_, &OptionsWindow::startRequested, this, &MainWindow::StartRun);
  connect(options_, &OptionsWindow::switchChanged, this, &MainWindow::ShowTitle);
  options_->show();
  options_->activateWindow();  // Enter starts: the keys go to it

}

void MainWindow::StartRun() {
  if (runActive()) return;  // one run at a time over the shared data
  if (ProjectFolderGone()) {
    if (options_) options_->close();
    return;
  }
  SetRunActive(true);
  if (options_) options_->setEnabled(false);  // the switches belong to the run from here on
  stopCause_ = StopCause::None;
  // Records the project file before the run, so that at "Ready." Serve can tell whether the run
  // saved it.
  projectSave_.Before(fs_, model_.ProjectFile);
  // A new host per run; it is destroyed in the finished handler after the thread has ended.
  host_ = std::make_unique<WorkerHost>(receiver_);
  // Reviewed, the run computes everything and the review window writes.
  ReviewedRun* review = ReviewBeforeWriting(paths_.settingsFile) ? review_->Prepare() : nullptr;
  // The lambda runs on the worker thread; lastResult_ is read only in the finished handler, after
  // the thread has ended.
  worker_ = QThread::create([this, review] {
    RunContext ctx{model_, *host_, fs_};
    ctx.readPreviousRun = true;
    lastResult_ = review ? ReviewRun(ctx, review) : RunGeneration(ctx);
  });
  // The context object lives on the GUI thread, so this handler runs there and not in the worker.
  connect(worker_, &QThread::finished, this, [this, review] {
    worker_->deleteLater();
    worker_ = nullptr;
    host_.reset();
    SetRunActive(false);
    // A watched run's review waits while Hookwright is not active: it
    // never takes the focus from the Form Designer.
    if (lastResult_ != RunResult::Ready) ExplainStop(lastResult_);
    else if (review && !(review_->needsWindow() && watch_->HoldReview())) review_->Show();
    ShowProjectPath();
    RefreshCommonFiles();  // a file may have gone since the project was shown
    Q_EMIT runFinished(lastResult_);
    if (exitRequested_) close();
  });
  worker_->start();
}

// "Locked" is checked first; the stop causes come from Serve's answers during the run, and any
// other failure gets the default line.
void MainWindow::ExplainStop(RunResult result) {
  QString why = tr("The run stopped at the error above.");
  if (result == RunResult::Locked)
    why = tr("The run did not start: another run is working on this project.");
  else if (stopCause_ == StopCause::BindingCancelled)
    why = tr("The run stopped because the binding was cancelled.");
  else if (stopCause_ == StopCause::NotNamed)
    why = tr("The run stopped because the project was not saved under a name.");
  runLog_->AppendStop(why + QLatin1Char(' ') + tr("Nothing was written."));
}

void MainWindow::UndoRun() {
  if (runActive()) return;
  LogViewHost log(runLog_);
  // An unnamed project passes an empty folder.
  const QString folder = model_.ProjectNamed ? model_.projectFolder() : QString();
  // The last argument says whether the project has unsaved changes; the project is read again only
  // when the undo went through.
  if (AskAndUndoLastRun(this, folder, fs_, log, !model_.ProjectSaved)) ReloadProject();
}

void MainWindow::SetRunActive(bool active) {
  // Project commands, list edits and a second start would change the data
  // the worker is using.
  for (int item : {ItemNew, ItemLoad, ItemSave, ItemSaveAs, ItemExit, ItemAddCommon, ItemDeleteCommon,
                   ItemFirstCommon, ItemStartGenerate, ItemUndoLastRun})
    actions_[item]->setEnabled(!active);
  // Recent Projects also stays disabled while it has no entries.
  recent_->menu()->setEnabled(!active && !recent_->paths().isEmpty());
  commonList_->setAcceptDrops(!active);
}

// The worker waits for each Reply, so every case must reply; only the binding dialog replies
// later, from its decided signal.
void MainWindow::Serve(GuiRequest* r) {
  switch (r->type) {
    case AppendRunLogRequest: {
      // The run's end names the project file's save, which the run does
      // not log itself. (The worker waits for the reply: the model is
      // still.)
      if (r->text == QLatin1String("Ready."))
        if (const QString saved = projectSave_.After(fs_, model_.ProjectFile); !saved.isEmpty()) runLog_->Append(saved);
      runLog_->Append(r->text);
      r->Reply(0);
      break;
    }
    case CloseOptionsWindowRequest:
      if (options_) options_->close();  // its switches are the run's now
      r->Reply(0);
      break;
    case OpenBindingDialogRequest: {
      binding_ = new BindingDialog(r->questions, this, paths_.settingsFile);
      // The run waits for the answer, so its forms can be read meanwhile;
      // the old windows are the forms the previous run kept.
      binding_->SetPictures(LayoutOfForms(PreviousForms(model_.projectFolder(), fs_)), LayoutOfForms(model_.FormsRead));
      binding_->setWindowModality(Qt::WindowModal);
      BindingDialog* dialog = binding_;
      connect(dialog, &BindingDialog::decided, this, [this, r, dialog](int result) {
        // The answer 2 means the binding was cancelled; the pairs are still copied into the
        // request.
        if (result == 2) stopCause_ = StopCause::BindingCancelled;
        r->pairs = dialog->pairs();
        if (result != 2) {
          // The run binds the pairs of the kinds it asked about.
          QSet<int> asked;
          for (const BindingQuestion& q : r->questions) asked.insert(q.kind);
          QList<Rename> bound = r->pairs;
          // Only pairs of the kinds the run asked about are logged, matching what the run binds.
          bound.removeIf([&](const Rename& p) { return !asked.contains(p.Kind); });
          for (const QString& line : BoundLines(bound)) runLog_->Append(line);
        }
        // Replying after the log lines puts them before the lines the run writes next.
        r->Reply(result);
      });
      // WatchFlow may hold the dialog back; otherwise it is shown at once.
      if (!watch_->HoldDialog(dialog)) dialog->show();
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
    case SaveProjectAsRequest: {
      // The reply is 1 for a save and 0 for a cancelled or failed one, and the latter is kept as
      // the stop cause.
      const bool saved = SaveAs();
      if (!saved) stopCause_ = StopCause::NotNamed;
      r->Reply(saved ? 1 : 0);
      break;
    }
    case EnableMainWindowRequest:
    default:
      r->Reply(0);
      break;
  }
}

void MainWindow::AskToSaveAndExit() {
  if (runActive()) return;
  if (!AskToSave()) return;
  // Set before close() so that closeEvent does not ask to save a second time.
  exitRequested_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (runActive()) {
    // Leaving now would pull the data from under the worker; finish first.
    exitRequested_ = false;
    statusBar()->showMessage(tr("A generation run is active."), 3000);
    e->ignore();
    return;
  }
  // A close from the title bar asks to save; after AskToSaveAndExit the question has already been
  // answered.
  if (!exitRequested_ && !AskToSave()) {
    e->ignore();
    return;
  }
  // The flag lets main save the settings after the event loop ends.
  exitRequested_ = true;
  SaveLayout();
  e->accept();
}

void MainWindow::OpenUserGadgets() {
  // The dialog edits model_.UserGadgets directly and deletes itself on close; window modality
  // blocks only this window, and the call returns at once.
  auto* dialog = new UserGadgetDialog(&model_.UserGadgets, fs_, paths_.userListFile, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->show();
}

}  // namespace hw
