#include "run/run.h"

#include "core/filesystem.h"
#include "core/host.h"
#include "core/contenthash.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "interpreter/handlerclashes.h"
#include "interpreter/passes.h"
#include "output/commitrecord.h"
#include "output/output.h"
#include "output/runhistory.h"
#include "output/writeplan.h"

namespace hw {
namespace {

QString ProbeText(int code) {
  switch (code) {
    case FormatNotFound: return QStringLiteral(" -> Main.pb not found.");
    case FormatUnreadable: return QStringLiteral(" -> Main.pb cannot be read.");
    case FormatUtf8: return QStringLiteral(" -> UTF-8 BOM found.");
    case FormatUtf16LE: return QStringLiteral(" -> UTF-16 (Little Endian) BOM found.");
    case FormatUtf16BE: return QStringLiteral(" -> UTF-16 (Big Endian) BOM found.");
    case FormatUtf32LE: return QStringLiteral(" -> UTF-32 (Little Endian) BOM found.");
    case FormatUtf32BE: return QStringLiteral(" -> UTF-32 (Big Endian) BOM found.");
    default: return QStringLiteral(" -> No BOM found.");
  }
}

bool Fail(RunContext& ctx) {
  ctx.host.EnableMainWindow();
  return false;
}

void NoteTakenOver(const FolderLock& lock, RunHost& host) {
  if (lock.tookOver()) host.Log(QStringLiteral(" -> Note: a lock left by an interrupted run was removed."));
}

}  // namespace

bool RunStep1(RunContext& ctx) {
  Model& m = ctx.model;
  RunHost& host = ctx.host;
  if (!m.ProjectNamed && !host.SaveProjectAs()) return false;

  host.Log(QStringLiteral("Generate Code Step 1 ..."));
  host.Log(QStringLiteral("- Check Main.pb"));
  host.Log(ProbeText(ProbeFormat(ctx.fs, m.projectFolder() + QStringLiteral("Main.pb"))));
  m.OutputFormat = m.sw(SwUtf8) ? FormatUtf8 : FormatAscii;

  host.Log(QStringLiteral("- Load Files..."));
  RunReset(m);
  m.CommonFiles = m.CommonFileList;
  // Nothing the developer has may be read as missing or written through a
  // link: such a file stops the run before anything is written.
  if (!ConvertCommonFiles(m, host, ctx.fs)) return Fail(ctx);
  if (!LoadExistingCode(m, host, ctx.fs) || !CheckOutputLinks(m, host, ctx.fs)) return Fail(ctx);
  if (m.CommonFiles.isEmpty()) {
    host.Log(QStringLiteral("None Files to Generate."));
    return Fail(ctx);
  }
  if (!CheckMainIncludes(m, host, ctx.fs, QStringLiteral("Main.pb")) || !CheckIncludeFiles(m, host, ctx.fs))
    return Fail(ctx);

  host.Log(QStringLiteral("- Interpret code..."));
  if (!ApplyWindowPrefixes(m, host)) return Fail(ctx);
  if (!CollectObjectConstants(m, host)) return Fail(ctx);
  PrefixObjectReferences(m);
  BuildFormVariablesSection(m);
  // Main.pb, the window handlers and the dispatcher all need a main window.
  if (m.Windows.isEmpty()) {
    host.Log(QStringLiteral(" -> Error: Find no OpenWindow(#...) in the form code. Stop!"));
    return Fail(ctx);
  }

  CollectDesignerEventCode(m);

  if (m.sw(SwParend)) SetParentWindows(m);
  if (m.sw(SwPBIgnore)) IgnoreWindowPositions(m);
  ExpandMenuItemTabs(m);
  if (m.sw(SwMultilang)) {
    WrapLanguageStrings(m);
    CollectLanguageStrings(m, host, ctx.fs);
    UpdateLanguageLoader(m, host);
  }
  BuildFontsSection(m);
  CollectFormImages(m);
  BuildImagesSection(m);
  if (m.sw(SwImageNull)) ZeroImageGadgets(m);
  BuildConstantsSection(m);
  return true;
}

bool RunStep2(RunContext& ctx) {
  ctx.host.Log(QStringLiteral("Generate Code Step 2 ..."));
  ctx.host.Log(QStringLiteral("- Check Constants..."));
  // Binding is work a file the run cannot write would throw away: such a
  // file stops the run before the first question. A dry run writes nothing.
  if (!ctx.dryRun && !MissingOldNames(ctx.model).isEmpty() && !CheckWriteTargets(ctx.model, ctx.host, ctx.fs))
    return false;
  if (!CheckAllConstants(ctx.model, ctx.host)) return false;
  // A binding onto a name an event file's procedure already has would
  // leave two procedures of that name.
  if (!CheckHandlerClashes(ctx.model, ctx.host)) return false;
  return ctx.host.BindingsComplete();
}

bool RunStep3(RunContext& ctx) {
  RunHost& host = ctx.host;
  Model& m = ctx.model;
  host.Log(QStringLiteral("Generate Code Step 3 ..."));
  host.Log(QStringLiteral("- Make Backup..."));
  // A dry run leaves the Backup folder as it is.
  if (!ctx.dryRun && !MakeBackup(m, host, ctx.fs, ctx.plan)) return false;
  host.Log(QStringLiteral("- Update Prefix"));
  UpdatePrefixes(m);
  host.Log(QStringLiteral("- Update Procedure"));
  UpdateProcedureNames(m);
  host.Log(QStringLiteral("- Update Constants"));
  UpdateConstantNames(m);
  UpdateVariableNames(m, ctx.fs);
  host.Log(QStringLiteral("- Update Open Window"));
  UpdateOpenWindowCalls(m);
  host.Log(QStringLiteral("- Update IncludeFiles"));
  return UpdateIncludeFiles(m, host, ctx.fs, ctx.plan);
}

bool RunStep4(RunContext& ctx) {
  Model& m = ctx.model;
  RunHost& host = ctx.host;
  host.Log(QStringLiteral("Generate Code Step 4 ..."));
  host.Log(QStringLiteral("- Create new code..."));
  UpdateMainProgram(m);
  AssembleCommonFile(m);
  FillEventDispatch(m);
  if (m.sw(SwMacMenuEvents)) AppendMacMenuHandlers(m);
  AppendMenuHandlers(m);
  AppendSizeHandlers(m);
  AppendExitHandlers(m);
  AppendGadgetHandlers(m);
  NoteOrphanedHandlers(m, host);

  auto count = [&](const char* text, qsizetype n) { host.Log(QString::fromLatin1(text) + QString::number(n)); };
  count(" -> Count Window: ", m.Windows.size());
  count(" -> Count MenuBar: ", m.Menus.size());
  count(" -> Count MenuItem: ", m.MenuItems.size());
  count(" -> Count StatusBar: ", m.StatusBars.size());
  count(" -> Count ToolBar: ", m.ToolBars.size());
  count(" -> Count Gadget: ", m.Gadgets.size());
  count(" -> Count Image: ", m.Images.size());

  host.Log(QStringLiteral("- Write Files..."));
  PlanOutputFiles(m, ctx.plan);
  KeepFilesThatDoNotMatchTheirMark(m, host, ctx.plan);
  // The project file is part of the same commit: the new names are saved
  // only together with the code that uses them.
  const bool saveProject = !m.CommonFileList.isEmpty();
  if (saveProject) ctx.plan.Add(m.ProjectFile, ProjectFileBytes(m, true));
  if (ctx.dryRun) {
    *ctx.dryRun = std::move(ctx.plan);
    ctx.plan = WritePlan();
    if (!ctx.review) host.Log(QStringLiteral(" -> Dry run: nothing written."));
  } else if (!CommitRun(m, ctx.plan, ctx.fs, host)) {
    return false;
  }
  // A reviewed run is not done yet: the review says how it goes on, once
  // it knows whether any file would change.
  if (!ctx.review) {
    host.Log(QStringLiteral("Ready."));
    host.Log(QString());
  }
  host.EnableMainWindow();
  return true;
}

bool CommitRun(Model& m, WritePlan& plan, FileSystem& fs, RunHost& host) {
  // Each file is replaced only while it holds what the run read of it.
  for (PlannedWrite& w : plan.files) {
    const auto read = m.ReadHashes.constFind(w.path);
    if (read == m.ReadHashes.cend()) continue;
    w.expected.known = true;
    w.expected.exists = !read->isEmpty();
    w.expected.hash = *read;
  }
  // The run's entry in the history, so that it can be taken back, and
  // with it the forms as the run read them and the pairs bound (for the
  // question before an undo).
  plan.forms = m.FormsRead;
  EntryInfo info;
  info.bound = m.Renames;
  if (!PlanHistoryEntry(m.projectFolder(), plan, fs, host, info)) {
    DiscardPlan(plan, fs);
    return false;
  }
  if (!CommitPlan(plan, fs, host, m.projectFolder())) return false;
  PruneHistory(m.projectFolder(), fs, host);
  if (plan.find(m.ProjectFile)) m.ProjectSaved = m.ProjectNamed = true;
  RunCommit(m);
  return true;
}

bool CompleteInterruptedRun(const QString& folder, FileSystem& fs, RunHost& host, bool* completed) {
  const RecordOutcome outcome = CompleteInterruptedCommit(folder, fs);
  switch (outcome.status) {
    case RecordStatus::None: return true;
    case RecordStatus::AlreadyDone:
      // Every file was in place: only the record was left (its folder
      // could not be forced to disk, or the run ended right after).
      if (completed) *completed = true;
      return true;
    case RecordStatus::Completed:
    case RecordStatus::PutBack:
      host.Log(QStringLiteral(" -> Note: an interrupted run was completed."));
      if (completed) *completed = true;
      return true;
    case RecordStatus::RolledBack:
      host.Log(QStringLiteral(" -> Warning: an interrupted run was not completed because ") + NativePath(outcome.path) +
               QStringLiteral(" changed after it; the project is as before that run."));
      if (completed) *completed = true;
      return true;
    case RecordStatus::Failed: break;
  }
  host.Log(QStringLiteral(" -> Error File ") + NativePath(outcome.path) + QStringLiteral(" / ") + ErrorText(outcome.reason));
  host.Log(QStringLiteral(" -> Error: an interrupted run cannot be completed. Stop!"));
  return false;
}

bool HasInterruptedRun(const QString& folder, FileSystem& fs) { return fs.Stamp(CommitRecordPath(folder)).exists; }

std::unique_ptr<FolderLock> LockProject(const QString& folder, FileSystem& fs, RunHost& host, LockStatus* status,
                                        bool logFailure) {
  const QString lockPath = (folder.isEmpty() ? QStringLiteral("./") : folder) + QLatin1String(kLockFileName);
  QString reason;
  std::unique_ptr<FolderLock> lock = fs.Lock(lockPath, status, &reason);
  if (*status == LockStatus::HeldByOther)
    host.Log(QStringLiteral("Error: another run is working on this project (") + reason +
             QStringLiteral("); try again when it has ended. Lock file: ") + NativePath(lockPath));
  else if (*status == LockStatus::Failed && logFailure)
    host.Log(QStringLiteral("Error File ") + NativePath(lockPath) + QStringLiteral(": ") + ErrorText(reason));
  else if (lock) NoteTakenOver(*lock, host);
  return lock;
}

void RecoverProject(const QString& folder, FileSystem& fs, RunHost& host) {
  LockStatus status = LockStatus::Failed;
  QString reason;
  const std::unique_ptr<FolderLock> lock =
      fs.Lock(folder + QLatin1String(kLockFileName), &status, &reason);
  // A run that holds the lock completes the record itself.
  if (!lock) return;
  NoteTakenOver(*lock, host);
  CompleteInterruptedRun(folder, fs, host);
}

void ReadPreviousRun(Model& m, FileSystem& fs) {
  if (!m.ProjectNamed) return;
  QByteArray bytes;
  if (!fs.ReadFile(m.ProjectFile, &bytes, nullptr)) return;
  // Unchanged since the front end loaded it: the lists are what it holds.
  if (m.LoadedProjectHash != 0 && Xxh64(bytes.constData(), bytes.size()) == m.LoadedProjectHash) return;
  Model onDisk;
  LoadProjectBytes(onDisk, std::move(bytes));
  if (!onDisk.ProjectHasFiles) return;
  for (int kind = KindWindow; kind <= KindGadget; ++kind) m.ProjectList(kind) = onDisk.ProjectList(kind);
  m.ProjectFingerprints = onDisk.ProjectFingerprints;
  m.LoadedProjectHash = onDisk.LoadedProjectHash;
}

RunResult RunGeneration(RunContext ctx) {
  RunHost& host = ctx.host;
  host.CloseOptionsWindow();
  auto cancel = [&](RunResult result) {
    DiscardPlan(ctx.plan, ctx.fs);
    host.Log(QStringLiteral("Cancel."));
    host.Log(QString());
    host.EnableMainWindow();
    return result;
  };
  if (!ctx.model.ProjectNamed && !host.SaveProjectAs()) return cancel(RunResult::Cancelled);

  // One run per project: a second one, from the app or the command line,
  // would read files the first is about to replace. A dry run may look at
  // a project it cannot write to.
  LockStatus status = LockStatus::Failed;
  const std::unique_ptr<FolderLock> lock = LockProject(ctx.model.projectFolder(), ctx.fs, host, &status, !ctx.dryRun);
  if (status == LockStatus::HeldByOther) return cancel(RunResult::Locked);
  if (status == LockStatus::Failed && !ctx.dryRun) return cancel(RunResult::Cancelled);
  if (ctx.dryRun && HasInterruptedRun(ctx.model.projectFolder(), ctx.fs)) {
    // A dry run writes nothing, not even the end of a run cut short: it
    // shows what a run would do to the files as they are.
    host.Log(QStringLiteral(" -> Note: an interrupted run will be completed by the next run."));
  } else if (lock) {
    // A run cut short (killed, a power cut) is resolved before anything is
    // read, so the project is wholly as after it (or, where the developer
    // changed a file since, wholly as before it).
    bool completed = false;
    if (!CompleteInterruptedRun(ctx.model.projectFolder(), ctx.fs, host, &completed))
      return cancel(RunResult::Cancelled);
    if (!ctx.dryRun) RemoveLeftoverTemps(ctx.model.projectFolder(), ctx.fs);
    // What the previous run left is read under the lock: a run that ended
    // since the front end loaded the project, or the one just completed,
    // has changed it.
    if (completed || ctx.readPreviousRun) ReadPreviousRun(ctx.model, ctx.fs);
  }
  if (!RunStep1(ctx) || !RunStep2(ctx) || !RunStep3(ctx) || !RunStep4(ctx)) return cancel(RunResult::Cancelled);
  return RunResult::Ready;
}

}  // namespace hw
