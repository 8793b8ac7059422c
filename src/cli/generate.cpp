#include "cli/generate.h"

#include <QFileInfo>
#include <memory>

#include "cli/cli.h"
#include "cli/clihost.h"
#include "cli/dryrun.h"
#include "cli/guidance.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "core/settings.h"
#include "run/run.h"

namespace hw {

int LoadCliProject(const QString& projectArg, Model& model, QTextStream& err, FileSystem& fs) {
  const QFileInfo info(projectArg);
  // The reason says what is wrong with the path: missing, a folder, a named
  // pipe (never opened, so it cannot block), no permission.
  QString reason;
  if (!LoadProject(model, fs, info.absoluteFilePath(), &reason)) {
    err << "hookwright-cli: cannot read project file " << projectArg << ": " << reason << '\n';
    return ExitUsage;
  }
  if (!HasFilesSection(model)) return NotAProjectFile(err, projectArg, fs);
  model.ProjectFile = info.absoluteFilePath();
  return ExitReady;
}

int Generate(const QString& projectArg, const BindingOptions& binding, bool dryRun, QTextStream& out,
             QTextStream& err, FileSystem& fs) {
  // Freed before the program ends, like everything else it holds, so that a
  // leak checker sees a clean exit.
  const auto owner = std::make_unique<Model>();
  Model& model = *owner;
  // The desktop application's user gadget list extends the command sets.
  ReadUserGadgets(fs, ApplicationFolder() + QStringLiteral("UserList.INI"), false, &model.UserGadgets);
  BuildCommandSets(model);
  if (const int code = LoadCliProject(projectArg, model, err, fs); code != ExitReady) return code;
  CliHost host(out, err, binding.pairs, binding.allowUnbound);
  host.AcceptSuggestions(binding.acceptSuggestions);
  host.SetCommandLine(binding.commandLine);
  WritePlan plan;
  RunContext ctx{model, host, fs, dryRun ? &plan : nullptr};
  ctx.readPreviousRun = true;
  const RunResult result = RunGeneration(ctx);
  out.flush();
  if (binding.reportUnused) host.ReportUnusedPairs();
  if (result == RunResult::Locked) return ExitUsage;
  if (result != RunResult::Ready) return ExitCancelled;
  return dryRun ? ReportDryRun(model.projectFolder(), plan, fs, out, err) : ExitReady;
}

}  // namespace hw
