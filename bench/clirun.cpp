/*
 * Drives the project's command-line program as a separate process and reports the goals.
 * PrepareCliProject copies a project folder into a work folder, rewrites the source paths inside
 * the project file so they point at the copies, and runs generate once without measuring it. After
 * that, each MeasureCliRun deletes CommonFile.pb, runs generate through the Launcher, and appends
 * its wall and CPU time to the shared CliRuns while keeping the largest peak. ReportGoals turns
 * medians gathered by the caller into PASS/MISS lines.
 */
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "launcher.h"
#include "procstat.h"

namespace bench {
namespace {

// Returns the full path of the first *.pbm in the folder's listing, or an empty string when the
// folder holds none.
QString ProjectIn(const QString& work) {
  const QStringList pbm = QDir(work).entryList({QStringLiteral("*.pbm")}, QDir::Files);
  return pbm.isEmpty() ? QString() : work + QLatin1Char('/') + pbm.first();
}

// Spawns generate directly from this process rather than through the Launcher, so its rusage may
// carry this process's peak; within this file it serves only the unmeasured first run.
ProcResult Generate(const QString& cli, const QString& work) {
  return RunProcess({cli.toStdString(), "generate", ProjectIn(work).toStdString()}, false);
}

}  // namespace

CliRuns PrepareCliProject(const QString& cli, const QString& pbm, const QString& work) {
  CliRuns runs;
  // Marks runs as failed with the given reason and returns a copy, so every early exit below can
  // read return fail(...).
  auto fail = [&](const QString& why) {
    runs.ok = false;
    runs.failure = why;
    return runs;
  };
  const QString src = QFileInfo(pbm).absolutePath();
  // Removes any earlier work folder first, so outputs left by a previous benchmark cannot satisfy
  // the CommonFile.pb check of a later run.
  QDir(work).removeRecursively();
  if (!QDir().mkpath(work)) return fail(QStringLiteral("cannot create ") + work);
  // Copies only the plain files of the source folder; subfolders stay behind.
  for (const QString& name : QDir(src).entryList(QDir::Files))
    if (!QFile::copy(src + QLatin1Char('/') + name, work + QLatin1Char('/') + name))
      return fail(QStringLiteral("cannot copy ") + name);
  // The project file names its forms by absolute path: point them at the copies.
  QFile project(work + QLatin1Char('/') + QFileInfo(pbm).fileName());
  if (!project.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read the project file"));
  QByteArray text = project.readAll();
  project.close();
  // Replaces byte-wise, in the file-name encoding, every occurrence of the source folder plus
  // slash. For example, with src /a/src and work /a/cli, /a/src/Form_1.pbf becomes
  // /a/cli/Form_1.pbf.
  text.replace(QFile::encodeName(src + QLatin1Char('/')), QFile::encodeName(work + QLatin1Char('/')));
  // A short write counts as a failure just like a failed open.
  if (!project.open(QIODevice::WriteOnly | QIODevice::Truncate) || project.write(text) != text.size())
    return fail(QStringLiteral("cannot write the project file"));
  project.close();
  // This unmeasured run leaves a generated project behind, so every measured run starts from one
  // where only CommonFile.pb is missing.
  const ProcResult first = Generate(cli, work);
  if (!first.started || first.exitCode != 0)
    return fail(QStringLiteral("the first run of %1 failed (exit %2)").arg(cli).arg(first.exitCode));
  return runs;
}

// Deletes CommonFile.pb so the run must write it again, then demands both exit code 0 and the
// file's return. On failure it records the reason in runs and returns false without appending any
// timing.
bool MeasureCliRun(Launcher& launcher, const QString& cli, const QString& work, CliRuns* runs) {
  QFile::remove(work + QStringLiteral("/CommonFile.pb"));
  const ProcResult r = launcher.Run({cli.toStdString(), "generate", ProjectIn(work).toStdString()});
  if (!r.started || r.exitCode != 0 || !QFileInfo::exists(work + QStringLiteral("/CommonFile.pb"))) {
    runs->ok = false;
    runs->failure = QStringLiteral("a measured run failed (exit %1)").arg(r.exitCode);
    return false;
  }
  runs->sec.push_back(r.wallSec);
  runs->cpu.push_back(r.cpuSec);
  // Memory keeps the maximum over all runs, while time keeps one sample per run for a later
  // median.
  runs->maxRssKb = std::max(runs->maxRssKb, r.maxRssKb);
  return true;
}

// Index 0 of cliSec, cliCpu and cliPeakKb is the 1x input and index 1 the 4x input.
void ReportGoals(QTextStream& out, const GoalInput& g) {
  auto ms = [](double sec) { return QString::number(sec * 1000.0, 'f', 1) + QStringLiteral(" ms"); };
  auto mib = [](double kb) { return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MiB"); };
  auto verdict = [](bool met) { return met ? QStringLiteral("PASS") : QStringLiteral("MISS"); };
  out << "  hookwright-cli generate, CommonFile.pb deleted before each run (the whole process):\n"
      << "    1x median " << ms(g.cliSec[0]) << " (CPU " << ms(g.cliCpu[0]) << "), peak " << mib(g.cliPeakKb[0])
      << "; 4x median " << ms(g.cliSec[1]) << " (CPU " << ms(g.cliCpu[1]) << "), peak " << mib(g.cliPeakKb[1])
      << "\n    (the run alone inside a process, fresh project: " << ms(g.inProcessSec) << ")\n";
  // Prints the uic comparison only when uic gave a positive time and peak, because the two ratios
  // below divide by them.
  if (g.uicRan && g.uicSec > 0 && g.uicPeakKb > 0) {
    out << "  uic 1x: median " << ms(g.uicSec) << " (CPU " << ms(g.uicCpu) << ", start-up alone " << ms(g.uicStartup)
        << "), peak " << mib(g.uicPeakKb) << "\n";
    // Both ratios compare 1x figures. For example, 120 ms against uic's 300 ms gives 0.40, a PASS;
    // 40 MiB against 30 MiB gives 1.33, a MISS.
    const double time = g.cliSec[0] / g.uicSec, memory = double(g.cliPeakKb[0]) / double(g.uicPeakKb);
    out << QStringLiteral("  [%1] Time:   %2 / %3 = %4x uic (goal <= 0.50x)\n")
               .arg(verdict(time <= 0.5), ms(g.cliSec[0]), ms(g.uicSec))
               .arg(time, 0, 'f', 2);
    out << QStringLiteral("  [%1] Memory: %2 / %3 = %4x uic (goal <= 1.25x)\n")
               .arg(verdict(memory <= 1.25), mib(g.cliPeakKb[0]), mib(g.uicPeakKb))
               .arg(memory, 0, 'f', 2);
  } else {
    out << "  [----] Time and memory against uic: not measured (--no-uic)\n";
  }
  // Scale needs both medians to be positive; the CPU ratio falls back to 0 when the 1x CPU median
  // is zero.
  if (g.cliSec[0] > 0 && g.cliSec[1] > 0) {
    const double scale = g.cliSec[1] / g.cliSec[0];
    out << QStringLiteral("  [%1] Scale:  4x/1x = %2 / %3 = %4x (goal <= 4.50x; CPU %5x)\n")
               .arg(verdict(scale <= 4.5), ms(g.cliSec[1]), ms(g.cliSec[0]))
               .arg(scale, 0, 'f', 2)
               .arg(g.cliCpu[0] > 0 ? g.cliCpu[1] / g.cliCpu[0] : 0.0, 0, 'f', 2);
  }
}

// Builds the path from the folder of the benchmark executable; this function does not check that
// the file exists.
QString DefaultCli(const QString& benchExecutable) {
  return QFileInfo(benchExecutable).absolutePath() + QStringLiteral("/../src/hookwright-cli");
}

}  // namespace bench
