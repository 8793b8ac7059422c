#pragma once
// A generation run: four logged steps over the model. Steps 1 to 3 only
// read and plan; at the end of Step 4 every planned file (generated files,
// updated include files, the project file, the backup copies) is committed
// together, or nothing changes and the run ends with "Cancel.".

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
  // The files this run will write, filled by Steps 3 and 4.
  WritePlan plan = {};
};

// The name of the lock file in the project folder.
inline constexpr char kLockFileName[] = ".hookwright.lock";

// The whole run, as the worker thread executes it: takes the project's
// lock, runs the steps, and ends with "Ready." or "Cancel." and an empty
// line in the log.
RunResult RunGeneration(RunContext ctx);

// The single steps, for callers that time or test them one by one (without
// the lock).
bool RunStep1(RunContext& ctx);  // interpretation
bool RunStep2(RunContext& ctx);  // constant check
bool RunStep3(RunContext& ctx);  // backup and update of existing code
bool RunStep4(RunContext& ctx);  // new code and the commit of every file

}  // namespace hw
