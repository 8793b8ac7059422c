#pragma once
// The daily case measured as a user meets it: `hookwright-cli generate` as a
// process of its own on a project that was generated before and whose
// CommonFile.pb is gone (as after a change to a form), so the run must write.

#include <QString>
#include <QTextStream>
#include <vector>

namespace bench {

class Launcher;

struct CliRuns {
  bool ok = true;
  QString failure;                  // why not, when !ok
  std::vector<double> sec, cpu;     // per measured run
  long maxRssKb = 0;                // the largest peak resident set of the runs
};

// Copies the project folder of `pbm` to `work` once, generates it there once
// (not measured), then makes `reps` measured runs, each after deleting
// CommonFile.pb.
CliRuns PrepareCliProject(const QString& cli, const QString& pbm, const QString& work);
bool MeasureCliRun(Launcher& launcher, const QString& cli, const QString& work, CliRuns* runs);

// The goals, against uic compiling a .ui file of as many widgets:
//   time   hookwright-cli at 1x in at most half uic's wall time;
//   memory its peak resident set at most 1.25 times uic's;
//   scale  four times the input in at most 4.5 times the time.
struct GoalInput {
  bool uicRan = false;
  double uicSec = 0, uicCpu = 0, uicStartup = 0;
  long uicPeakKb = 0;
  double cliSec[2] = {0, 0}, cliCpu[2] = {0, 0};  // 1x, 4x
  long cliPeakKb[2] = {0, 0};
  double inProcessSec = 0;  // the run alone, inside a process (no start-up, no project load)
};
// Prints the figures and PASS/MISS per goal.
void ReportGoals(QTextStream& out, const GoalInput& g);

// The command-line program beside the benchmark's build (../src/hookwright-cli).
QString DefaultCli(const QString& benchExecutable);

}  // namespace bench
