/*
 * Runs generation in review mode, and later applies the plan it produced. ReviewRun wraps the file
 * system and the host: every file the run looks at is recorded as a hash or as a missing or
 * unreadable mark, and every warning or note line is kept. It then compares each planned file with
 * the disk and marks it New, Changed or Unchanged. ApplyReview takes the project lock, finishes
 * any interrupted commit, and refuses the plan if any recorded file now reads differently.
 * Otherwise it backs up and commits, discarding the plan's temporary files on every exit.
 */
#include "run/review.h"

#include <QCryptographicHash>
#include <algorithm>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "output/formcopies.h"
#include "output/output.h"

namespace hw {
namespace {

// These marks are stored in place of a hash. A SHA-256 digest is 32 bytes, so it can never equal
// these shorter strings.
const QByteArray kMissing = QByteArrayLiteral("missing");
const QByteArray kUnreadable = QByteArrayLiteral("unreadable");

// Every status other than Missing or Unreadable is hashed, so two files with equal bytes always
// give equal states.
QByteArray StateOf(ReadStatus status, const QByteArray& bytes) {
  if (status == ReadStatus::Missing) return kMissing;
  if (status == ReadStatus::Unreadable) return kUnreadable;
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The disk as the run sees it, noting what each file it reads holds.
class RecordingFileSystem : public FileSystem {
 public:
  RecordingFileSystem(FileSystem& fs, QHash<QString, QByteArray>& seen) : fs_(fs), seen_(seen) {}

  ReadStatus Read(const QString& path, QByteArray* contents, QString* err) override {
    const ReadStatus status = fs_.Read(path, contents, err);
    // Every read is recorded, and a later read of a path overwrites its earlier state. *contents
    // is dereferenced, so callers must pass a buffer.
    seen_.insert(path, StateOf(status, *contents));
    return status;
  }
  bool IsFile(const QString& path) override {
    const bool is = fs_.IsFile(path);
    // IsFile alone says nothing about content, so the first check of a path also reads the file to
    // record its state. A path already recorded is not read again.
    if (!seen_.contains(path)) {
      QByteArray bytes;
      seen_.insert(path, StateOf(fs_.Read(path, &bytes, nullptr), bytes));
    }
    return is;
  }
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override {
    return fs_.WriteFile(path, contents, err);
  }
  bool CreateIfMissing(const QString& path, QString* err) override { return fs_.CreateIfMissing(path, err); }
  bool IsDir(const QString& path) override { return fs_.IsDir(path); }
  FileStamp Stamp(const QString& path) override { return fs_.Stamp(path); }
  bool CanWrite(const QString& path, QString* err) override { return fs_.CanWrite(path, err); }
  QString LinkTarget(const QString& path) override { return fs_.LinkTarget(path); }
  bool MakeOwnerOnlyDir(const QString& path) override { return fs_.MakeOwnerOnlyDir(path); }
  bool ListFiles(const QString& dir, QStringList* names) override { return fs_.ListFiles(dir, names); }
  std::unique_ptr<TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) override {
    return fs_.CreateTemp(target, tag, err);
  }
  bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) override {
    return fs_.CopyToTemp(from, target, tempPath, err);
  }
  bool LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) override {
    return fs_.LinkToTemp(target, tag, tempPath, err);
  }
  bool Rename(const QString& from, const QString& to, QString* err) override { return fs_.Rename(from, to, err); }
  bool Remove(const QString& path, QString* err) override { return fs_.Remove(path, err); }
  bool SyncFolder(const QString& dir, QString* err) override { return fs_.SyncFolder(dir, err); }
  std::unique_ptr<FolderLock> Lock(const QString& path, LockStatus* status, QString* err) override {
    return fs_.Lock(path, status, err);
  }

 private:
  FileSystem& fs_;
  QHash<QString, QByteArray>& seen_;
};

// Keeps the warnings and notes of the log for the review, passing every
// line on.
class NotingHost : public RunHost {
 public:
  NotingHost(RunHost& host, QStringList& notes) : host_(host), notes_(notes) {}
  void Log(const QString& line) override {
    // Only lines starting with " -> Warning" or " -> Note" are kept, but every line still reaches
    // the wrapped host.
    if (line.startsWith(QLatin1String(" -> Warning")) || line.startsWith(QLatin1String(" -> Note"))) notes_.append(line);
    host_.Log(line);
  }
  void CloseOptionsWindow() override { host_.CloseOptionsWindow(); }
  void EnableMainWindow() override { host_.EnableMainWindow(); }
  int AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) override {
    return host_.AskBindings(questions, pairs);
  }
  void CloseBindingDialog() override { host_.CloseBindingDialog(); }
  bool BindingsComplete() override { return host_.BindingsComplete(); }
  bool SaveProjectAs() override { return host_.SaveProjectAs(); }

 private:
  RunHost& host_;
  QStringList& notes_;
};

}  // namespace

bool ReviewedRun::changesAnything() const {
  // True when at least one file is New or Changed. A plan with no files, or only unchanged ones,
  // gives false.
  return std::any_of(files.begin(), files.end(), [](const ReviewedFile& f) { return f.state != ReviewedFile::Unchanged; });
}

RunResult ReviewRun(RunContext ctx, ReviewedRun* review) {
  *review = ReviewedRun();
  RecordingFileSystem recording(ctx.fs, review->seen);
  NotingHost noting(ctx.host, review->notes);
  // The run sees the recording file system and the noting host, and plans into review->plan, so
  // seen and notes fill as it goes.
  RunContext run{ctx.model, noting, recording, &review->plan};
  run.readPreviousRun = ctx.readPreviousRun;
  run.review = true;
  const RunResult result = RunGeneration(run);
  // On any result other than Ready, the caller gets that result as it is, and the review holds
  // only what was recorded up to that point.
  if (result != RunResult::Ready) return result;
  review->renames = ctx.model.Renames;
  review->formsNow = ctx.model.FormsRead;
  // Read through ctx.fs rather than the recorder, so the history's forms are not among the files
  // ApplyReview checks.
  review->formsBefore = PreviousForms(ctx.model.projectFolder(), ctx.fs);
  for (PlannedWrite& w : review->plan.files) {
    ReviewedFile f;
    f.path = w.path;
    // Reading each target through the recorder adds it to seen, so a target changed after the
    // review is caught when applying. Any status other than Ok, including Unreadable, counts as
    // New.
    const ReadStatus status = recording.Read(w.path, &f.before, nullptr);
    w.unchanged = status == ReadStatus::Ok && f.before == w.bytes;
    f.state = status != ReadStatus::Ok ? ReviewedFile::New : w.unchanged ? ReviewedFile::Unchanged : ReviewedFile::Changed;
    f.after = w.bytes;
    review->files.append(f);
  }
  // Tells the commit that the unchanged flags are already set.
  review->plan.marked = true;
  // A run that would change a file waits for the developer's decision; one
  // that changes nothing has nothing to wait for, and the front end applies
  // it at once.
  if (review->changesAnything()) {
    ctx.host.Log(QStringLiteral(" -> Waiting for review: nothing written yet."));
    ctx.host.Log(QStringLiteral("Waiting for review."));
    ctx.host.Log(QString());
  }
  return result;
}

ApplyResult ApplyReview(Model& m, ReviewedRun& review, FileSystem& fs, RunHost& host) {
  // Every exit goes through end, which drops the plan's temporary files and closes the log. It
  // logs "Ready." only when the plan was applied.
  auto end = [&](ApplyResult result) {
    DiscardPlan(review.plan, fs);
    host.Log(result == ApplyResult::Applied ? QStringLiteral("Ready.") : QStringLiteral("Cancel."));
    host.Log(QString());
    return result;
  };
  host.Log(QStringLiteral("- Write Files..."));
  LockStatus status = LockStatus::Failed;
  const std::unique_ptr<FolderLock> lock = LockProject(m.projectFolder(), fs, host, &status);
  // A lock held by another process gives Locked. Any other failure to lock gives Failed.
  if (status == LockStatus::HeldByOther) return end(ApplyResult::Locked);
  if (!lock) return end(ApplyResult::Failed);
  bool completed = false;
  // completed is set when an interrupted earlier commit was finished just now. The disk then no
  // longer matches the review, and the stale note names the project file.
  if (!CompleteInterruptedRun(m.projectFolder(), fs, host, &completed)) return end(ApplyResult::Failed);
  for (auto it = review.seen.cbegin(); it != review.seen.cend(); ++it) {
    QByteArray bytes;
    // Each recorded file is read again and compared with its state at review time. The first
    // mismatch stops the apply as Stale, and when completed is set the first entry stops it.
    if (!completed && StateOf(fs.Read(it.key(), &bytes, nullptr), bytes) == it.value()) continue;
    host.Log(QStringLiteral(" -> Note: ") + NativePath(completed ? m.ProjectFile : it.key()) +
             QStringLiteral(" changed after the review; nothing written."));
    return end(ApplyResult::Stale);
  }
  // Leftover temporary files are removed only here, while the lock is held and after any
  // interrupted commit has been finished.
  RemoveLeftoverTemps(m.projectFolder(), fs);
  // A backup is made only when something would change. A plan of unchanged files goes straight to
  // CommitRun.
  if (review.changesAnything() && !MakeBackup(m, host, fs, review.plan)) return end(ApplyResult::Failed);
  if (!CommitRun(m, review.plan, fs, host)) return end(ApplyResult::Failed);
  return end(ApplyResult::Applied);
}

}  // namespace hw
