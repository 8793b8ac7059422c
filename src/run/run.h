#pragma once
// A generation run: four logged steps over the model. Steps 1 to 3 only
// read and plan; at the end of Step 4 every planned file (generated files,
// updated include files, the project file, the backup copies) is committed
// together, or nothing changes and the run ends with "Cancel.".

#include <QString>
#include <memory>

#include "core/filesystem.h"
#include "output/writeplan.h"

namespace hw {

struct Model;
class FileSystem;
class RunHost;

// Locked: another run holds the project's lock; nothing was done.
enum class RunResult { Ready, Cancelled, Locked };

struct RunContext {
  Model& model;
  RunHost& host;
  FileSystem& fs;
  // When set, the run does every step but writes nothing (no backup, no
  // project file, no include file, no lock left behind) and hands the plan
  // of what it would write back here.
  WritePlan* dryRun = nullptr;
  // Reads the previous run's lists from the project file once the lock is
  // held, for front ends whose project may have been run by another
  // process since they loaded it. (They are read anyway after an
  // interrupted run was completed.)
  bool readPreviousRun = false;
  // With dryRun: the plan is kept for a review that may apply it; the run
  // ends without "Ready.", which the review logs (see ReviewRun).
  bool review = false;
  // The files this run will write, filled by Steps 3 and 4.
  WritePlan plan = {};
};

// The name of the lock file in the project folder.
inline constexpr char kLockFileName[] = ".hookwright.lock";

// Takes the lock of the project in folder (with its trailing "/") for work
// that writes there: a run, an undo, the writing of a reviewed run. Another
// holder is logged with its process, and with logFailure a lock that cannot
// be taken with the folder's reason.
std::unique_ptr<FolderLock> LockProject(const QString& folder, FileSystem& fs, RunHost& host, LockStatus* status,
                                        bool logFailure = true);

// The whole run, as the worker thread executes it: takes the project's
// lock, runs the steps, and ends with "Ready." (a run for review: "Waiting
// for review.") or "Cancel." and an empty line in the log.
RunResult RunGeneration(RunContext ctx);

// Resolves the commit record that a run cut short left in folder (with its
// trailing "/"), logging " -> Note: an interrupted run was completed.", or
// the warning that it was taken back because a file changed after it;
// false, with the reason logged, when it cannot be resolved. Only for the
// holder of the project's lock.
bool CompleteInterruptedRun(const QString& folder, FileSystem& fs, RunHost& host, bool* completed = nullptr);

// Whether a run cut short left its commit record in folder.
bool HasInterruptedRun(const QString& folder, FileSystem& fs);

// The same for a front end that opens a project: takes the project's lock
// for the moment it needs; does nothing while another run holds it.
void RecoverProject(const QString& folder, FileSystem& fs, RunHost& host);

// Reads the object lists and fingerprints of the previous run from the
// project file on disk, when there is one; the common files and switches
// stay as the front end holds them.
void ReadPreviousRun(Model& m, FileSystem& fs);

// The end of a run that writes: the history entry, the commit of the plan
// (backup copies included), and the model's lists of this run becoming the
// previous run's. False, logged, when nothing could be written.
bool CommitRun(Model& m, WritePlan& plan, FileSystem& fs, RunHost& host);

// The single steps, for callers that time or test them one by one (without
// the lock).
bool RunStep1(RunContext& ctx);  // interpretation
bool RunStep2(RunContext& ctx);  // constant check
bool RunStep3(RunContext& ctx);  // backup and update of existing code
bool RunStep4(RunContext& ctx);  // new code and the commit of every file

}  // namespace hw
