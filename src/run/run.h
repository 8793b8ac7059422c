#pragma once
// A generation run: four logged steps over the model. Steps 1 and 2 may
// cancel the run; Steps 3 and 4 always complete once reached.

namespace hw {

struct Model;
class FileSystem;
class RunHost;

enum class RunResult { Ready, Cancelled };

struct RunContext {
  Model& model;
  RunHost& host;
  FileSystem& fs;
};

// The whole run, as the worker thread executes it; ends with "Ready." or
// "Cancel." and an empty line in the log.
RunResult RunGeneration(const RunContext& ctx);

// The single steps, for callers that time or test them one by one.
bool RunStep1(const RunContext& ctx);  // interpretation
bool RunStep2(const RunContext& ctx);  // constant check
void RunStep3(const RunContext& ctx);  // backup and update of existing code
void RunStep4(const RunContext& ctx);  // new code and writing

}  // namespace hw
