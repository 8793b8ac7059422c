// hookwright_bench: times a whole headless generation run and its phases on
// a synthetic project of Form Designer files (1x and 4x input), measures the
// peak memory, and compares the run with Qt's uic turning a .ui file of the
// same number of widgets into C++. Prints a report; the exit code is 0
// unless something crashed.
//
// Every measured run is a fresh child process (this executable started
// again with --child), so each run starts from the same files on disk and
// reports its own peak resident set.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include "core/allocator.h"
#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "run/run.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "interpreter/passes.h"
#include "output/output.h"
#include "output/runhistory.h"
#include "output/writeplan.h"
#include "clirun.h"
#include "launcher.h"
#include "procstat.h"
#include "synth.h"

namespace {


// ---------------------------------------------------------------------------
// Child side: one measured run.

// A host that answers like a user who accepts everything: log lines are only
// counted (errors and warnings are kept), and a binding dialog pairs the old
// and new names in list order.
class BenchHost : public hw::RunHost {
 public:
  // Counts every log line and keeps those with an error or warning prefix as problems, which the
  // child reports at the end.
  void Log(const QString& line) override {
    ++lines;
    if (line.startsWith(QLatin1String(" -> Error")) || line.startsWith(QLatin1String(" -> Warning")) ||
        line.startsWith(QLatin1String("Error ")) || line.startsWith(QLatin1String("- Error")))
      problems.append(line);
  }
  int AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) override {
    for (const hw::BindingQuestion& q : questions) {
      ++dialogs;
      // bound counts the pairs made, which is the shorter of the two name lists: 3 old and 5 new
      // names give 3 pairs.
      bound += std::min(q.oldNames.size(), q.newNames.size());
      for (qsizetype i = 0; i < q.oldNames.size() && i < q.newNames.size(); ++i)
        pairs->append(hw::Rename{q.oldNames[i].name, q.newNames[i].name, q.kind});
    }
    return 0;
  }

  int lines = 0;
  int dialogs = 0;
  qsizetype bound = 0;
  QStringList problems;
};

struct Phase {
  const char* name;
  std::function<bool()> body;  // false stops the run (a cancelled step)
};

// Writes one UTF-8 result line to stdout; RunChild splits the child's output on newlines and takes
// the first word of each line as its key.
void Emit(const QString& s) {
  const QByteArray b = s.toUtf8();
  std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
  std::fputc('\n', stdout);
}

// Runs the phases one after the other, each with its own peak-memory window.
bool RunPhases(const std::vector<Phase>& phases) {
  for (const Phase& p : phases) {
    // Resets the peak before each phase so the reported high-water mark covers that phase alone,
    // as far as the kernel allows a reset.
    bench::ResetPeak();
    const long faults0 = bench::PageFaultsNow();
    const double cpu0 = bench::CpuNow();
    const double t0 = bench::Now();
    const bool go = p.body();
    const double dt = bench::Now() - t0;
    const double cpu = bench::CpuNow() - cpu0;
    const long faults = bench::PageFaultsNow() - faults0;
    const bench::MemStatus mem = bench::ReadMem();
    // The line format is phase NAME seconds hwmKb rssKb cpuSeconds faults, which RunChild parses
    // by position.
    Emit(QStringLiteral("phase %1 %2 %3 %4 %5 %6")
             .arg(QLatin1String(p.name))
             .arg(dt, 0, 'f', 6)
             .arg(mem.hwmKb)
             .arg(mem.rssKb)
             .arg(cpu, 0, 'f', 6)
             .arg(faults));
    // The failing phase is still reported before the remaining phases are skipped.
    if (!go) return false;
  }
  return true;
}

// Handler signatures at a line start, and lines holding the given text.
std::pair<int, int> CountLines(const QString& path, const QString& start, const QString& part) {
  hw::RealFileSystem fs;
  QStringList lines;
  // An unreadable file gives {-1, -1}, which the report prints as it is.
  if (hw::ReadLines(fs, path, hw::Decoding::Detected, &lines) != hw::ReadStatus::Ok) return {-1, -1};
  int starts = 0, holds = 0;
  for (const QString& l : lines) {
    if (l.startsWith(start)) ++starts;
    // One line can count toward both totals.
    if (l.contains(part)) ++holds;
  }
  return {starts, holds};
}

QString LoadAverage() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("?");
  // Keeps the first three fields of /proc/loadavg, the 1-, 5- and 15-minute averages, or returns
  // "?" when the file cannot be opened.
  return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// --child MODE SOURCE.pbm WORKDIR
int ChildMain(const QString& mode, const QString& sourcePbm, const QString& workDir) {
  hw::RealFileSystem fs;

  // Setup (not measured): a fresh copy of the project in the work folder,
  // with a project file that names the copies.
  QDir(workDir).removeRecursively();
  if (!QDir().mkpath(workDir)) {
    std::fprintf(stderr, "hookwright_bench: cannot create %s\n", qPrintable(workDir));
    return 3;
  }
  const QString srcFolder = QFileInfo(sourcePbm).absolutePath() + QLatin1Char('/');
  const QString work = QDir(workDir).absolutePath() + QLatin1Char('/');
  const QString pbm = work + QFileInfo(sourcePbm).fileName();
  {
    for (const QString& name : QDir(srcFolder).entryList(QDir::Files)) {
      // The .pbm is not copied, because it is saved below with its paths moved into the work
      // folder.
      if (name.endsWith(QLatin1String(".pbm"))) continue;
      if (!QFile::copy(srcFolder + name, work + name)) {
        std::fprintf(stderr, "hookwright_bench: cannot copy %s\n", qPrintable(name));
        return 3;
      }
    }
    hw::Model setup;
    if (!hw::LoadProject(setup, fs, sourcePbm)) {
      std::fprintf(stderr, "hookwright_bench: cannot read %s\n", qPrintable(sourcePbm));
      return 3;
    }
    for (QString& f : setup.CommonFileList)
      if (f.startsWith(srcFolder)) f = work + f.mid(srcFolder.size());
    if (hw::SaveProject(setup, fs, pbm, false) != hw::SaveStatus::Saved) {
      std::fprintf(stderr, "hookwright_bench: cannot write %s\n", qPrintable(pbm));
      return 3;
    }
  }

  // The copies must not be waiting for the disk when the run starts: the
  // run's own file syncs (atomic writes, backup) would pay for them.
  ::sync();

  hw::Model m;
  hw::BuildCommandSets(m);  // as at program start
  BenchHost host;
  hw::RunContext ctx{m, host, fs};
  // Reads memory after setup and before the peak reset, so the process peak computed below can
  // include setup.
  const bench::MemStatus setupMem = bench::ReadMem();
  // Whether the reset worked decides below whether the run peak is reported apart from the process
  // peak.
  const bool resettable = bench::ResetPeak();

  // The project load as the front ends do it.
  double t0 = bench::Now();
  // Loads into a fresh model; the time taken is emitted as the load line.
  if (!hw::LoadProject(m, fs, pbm)) {
    std::fprintf(stderr, "hookwright_bench: cannot load %s\n", qPrintable(pbm));
    return 3;
  }
  m.ProjectFile = pbm;
  Emit(QStringLiteral("load %1").arg(bench::Now() - t0, 0, 'f', 6));
  // Records the names stored in the project file before the run, to compare them afterwards with
  // what the run produced.
  const QStringList prevWindows = m.ProjectWindows, prevMenus = m.ProjectMenus, prevItems = m.ProjectMenuItems,
                    prevStatus = m.ProjectStatusBars, prevTool = m.ProjectToolBars, prevGadgets = m.ProjectGadgets;

  bool ready = false;
  const double cpu0 = bench::CpuNow();
  const long faults0 = bench::PageFaultsNow();
  t0 = bench::Now();
  // Mode whole calls the driver once, while steps and the third mode go through RunPhases, which
  // gives each phase its own peak window.
  if (mode == QLatin1String("whole")) {
    ready = hw::RunGeneration(ctx) == hw::RunResult::Ready;
  } else if (mode == QLatin1String("steps")) {
    ready = RunPhases({
        {"step1", [&] { return hw::RunStep1(ctx); }},
        {"step2", [&] { return hw::RunStep2(ctx); }},
        {"step3", [&] { return hw::RunStep3(ctx); }},
        {"step4", [&] { return hw::RunStep4(ctx); }},
    });
  } else {
    // The driver's calls in its own order, grouped into the phases reported.
    ready = RunPhases({
        {"s1_read_convert",
         [&] {
           host.CloseOptionsWindow();
           hw::ProbeFormat(fs, m.projectFolder() + QStringLiteral("Main.pb"));
           // The output format follows the UTF-8 switch.
           m.OutputFormat = m.sw(hw::SwUtf8) ? hw::FormatUtf8 : hw::FormatAscii;
           hw::RunReset(m);
           m.CommonFiles = m.CommonFileList;
           return hw::ConvertCommonFiles(m, host, fs);
         }},
        {"s1_existing_code",
         [&] {
           if (!hw::LoadExistingCode(m, host, fs) || !hw::CheckOutputLinks(m, host, fs)) return false;
           // An empty common-file list after loading the existing code stops the run at this
           // phase.
           if (m.CommonFiles.isEmpty()) return false;
           return hw::CheckMainIncludes(m, host, fs, QStringLiteral("Main.pb")) && hw::CheckIncludeFiles(m, host, fs);
         }},
        {"s1_prefixes", [&] { return hw::ApplyWindowPrefixes(m, host); }},
        {"s1_constants", [&] { return hw::CollectObjectConstants(m, host) && !m.Windows.isEmpty(); }},
        {"s1_references",
         [&] {
           hw::PrefixObjectReferences(m);
           hw::BuildFormVariablesSection(m);
           hw::CollectDesignerEventCode(m);
           return true;
         }},
        {"s1_switch_passes",
         [&] {
           // Each of these passes runs only when its switch is on.
           if (m.sw(hw::SwParend)) hw::SetParentWindows(m);
           if (m.sw(hw::SwPBIgnore)) hw::IgnoreWindowPositions(m);
           hw::ExpandMenuItemTabs(m);
           if (m.sw(hw::SwMultilang)) {
             hw::WrapLanguageStrings(m);
             hw::CollectLanguageStrings(m, host, fs);
             hw::UpdateLanguageLoader(m, host);
           }
           return true;
         }},
        {"s1_sections",
         [&] {
           hw::BuildFontsSection(m);
           hw::CollectFormImages(m);
           hw::BuildImagesSection(m);
           if (m.sw(hw::SwImageNull)) hw::ZeroImageGadgets(m);
           hw::BuildConstantsSection(m);
           return true;
         }},
        {"step2", [&] { return hw::RunStep2(ctx); }},
        {"s3_backup", [&] { return hw::MakeBackup(m, host, fs, ctx.plan); }},
        {"s3_update",
         [&] {
           hw::UpdatePrefixes(m);
           hw::UpdateProcedureNames(m);
           hw::UpdateConstantNames(m);
           hw::UpdateVariableNames(m, fs);
           hw::UpdateOpenWindowCalls(m);
           return hw::UpdateIncludeFiles(m, host, fs, ctx.plan);
         }},
        {"s4_build",
         [&] {
           hw::UpdateMainProgram(m);
           hw::AssembleCommonFile(m);
           hw::FillEventDispatch(m);
           if (m.sw(hw::SwMacMenuEvents)) hw::AppendMacMenuHandlers(m);
           hw::AppendMenuHandlers(m);
           hw::AppendSizeHandlers(m);
           hw::AppendExitHandlers(m);
           hw::AppendGadgetHandlers(m);
           hw::NoteOrphanedHandlers(m, host);
           return true;
         }},
        {"s4_write",
         [&] {
           hw::PlanOutputFiles(m, ctx.plan);
           hw::KeepFilesThatDoNotMatchTheirMark(m, host, ctx.plan);
           // The project file is queued in the same plan as the outputs, so CommitRun writes it
           // together with them.
           ctx.plan.Add(m.ProjectFile, hw::ProjectFileBytes(m, true));
           return hw::CommitRun(m, ctx.plan, fs, host);
         }},
    });
  }
  const double total = bench::Now() - t0;
  const double cpu = bench::CpuNow() - cpu0;
  const bench::MemStatus runMem = bench::ReadMem();
  Emit(QStringLiteral("total %1").arg(total, 0, 'f', 6));
  Emit(QStringLiteral("cpu %1").arg(cpu, 0, 'f', 6));
  Emit(QStringLiteral("faults %1").arg(bench::PageFaultsNow() - faults0));
  Emit(QStringLiteral("ready %1").arg(ready ? 1 : 0));
  // Without a resettable peak, the run peak is the process peak.
  const long runPeak = runMem.hwmKb;
  // After a reset, runMem covers only the run, so the process peak is the larger of the setup and
  // run figures; without a reset, hwm already spans the whole process.
  const long procPeak = resettable ? std::max(setupMem.hwmKb, runMem.hwmKb) : runMem.hwmKb;
  Emit(QStringLiteral("mem %1 %2 %3 %4").arg(runPeak).arg(procPeak).arg(runMem.rssKb).arg(resettable ? 1 : 0));

  // What the run produced, to catch a synthetic project the engine reads
  // differently than intended.
  auto sameNames = [](const QStringList& a, const QStringList& b) {
    // Counts the positions that differ plus the difference in length, so {A,B,C} against {A,X}
    // gives 1 + 1 = 2.
    qsizetype differ = std::abs(a.size() - b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) ++differ;
    return differ;
  };
  Emit(QStringLiteral("count windows %1 menus %2 items %3 statusbars %4 toolbars %5 gadgets %6 images %7 fonts %8")
           .arg(m.Windows.size()).arg(m.Menus.size()).arg(m.MenuItems.size()).arg(m.StatusBars.size())
           .arg(m.ToolBars.size()).arg(m.Gadgets.size()).arg(m.Images.size()).arg(m.Fonts.size()));
  Emit(QStringLiteral("names_differ %1")
           .arg(sameNames(prevWindows, m.Windows) + sameNames(prevMenus, m.Menus) + sameNames(prevItems, m.MenuItems) +
                sameNames(prevStatus, m.StatusBars) + sameNames(prevTool, m.ToolBars) +
                sameNames(prevGadgets, m.gadgetNames())));
  int wantHandlers = 0;
  // Gadgets of type TEXTGADGET or FRAME3DGADGET are not counted as wanting a handler.
  for (const hw::Gadget& g : m.Gadgets)
    if (g.Type != QLatin1String("TEXTGADGET") && g.Type != QLatin1String("FRAME3DGADGET")) ++wantHandlers;
  // handlers counts lines that start a gadget handler; bodies counts lines holding
  // SetGadgetText(#, which the report presents as the developer's handler bodies that were kept.
  const auto [handlers, bodies] = CountLines(work + QStringLiteral("EventGadget.pb"),
                                             QStringLiteral("Procedure EventGadget_"), QStringLiteral("SetGadgetText(#"));
  Emit(QStringLiteral("handlers %1 %2 %3").arg(handlers).arg(wantHandlers).arg(bodies));
  Emit(QStringLiteral("host lines %1 dialogs %2 bound %3 problems %4")
           .arg(host.lines).arg(host.dialogs).arg(host.bound).arg(host.problems.size()));
  // Sends at most five problems, each on its own line.
  for (qsizetype i = 0; i < std::min<qsizetype>(host.problems.size(), 5); ++i)
    Emit(QStringLiteral("problem ") + host.problems[i]);
  qint64 outBytes = 0;
  // Sums only these six files; a missing file adds 0, which is QFileInfo's size for it.
  for (const char* f : {"Main.pb", "CommonFile.pb", "EventMain.pb", "EventMenu.pb", "EventGadget.pb", "EventWindow.pb"})
    outBytes += QFileInfo(work + QLatin1String(f)).size();
  Emit(QStringLiteral("output_bytes %1").arg(outBytes));
  // Flushes before returning so the parent receives every line.
  std::fflush(stdout);
  return 0;
}

// ---------------------------------------------------------------------------
// Parent side: synthesis, repetitions, uic, report.

struct ChildRun {
  // ok means the child printed ready 1.
  bool ok = false;
  double total = 0, load = 0, cpu = 0;
  long runPeakKb = 0, procPeakKb = 0;
  QMap<QString, double> phaseSec, phaseCpu;
  QMap<QString, long> phaseFaults;
  QMap<QString, long> phaseHwm, phaseRss;
  QStringList phaseOrder;
  QMap<QString, QString> info;  // the other result lines, by first word
};

// Runs this executable with --child directly rather than through the Launcher; the peak figures
// used here come from the child's own ReadMem lines, not from rusage.
std::optional<ChildRun> RunChild(const std::string& self, const char* mode, const QString& pbm, const QString& work) {
  const bench::ProcResult pr =
      bench::RunProcess({self, "--child", mode, pbm.toStdString(), work.toStdString()}, true);
  // A crash or a non-zero exit gives no result, and the output is not parsed.
  if (!pr.started || pr.exitCode != 0) {
    std::fprintf(stderr, "hookwright_bench: child run (%s) failed: exit %d signal %d\n", mode, pr.exitCode, pr.signal);
    return std::nullopt;
  }
  ChildRun r;
  for (const QByteArray& raw : pr.out.split('\n')) {
    const QString line = QString::fromUtf8(raw);
    const QStringList w = line.split(QLatin1Char(' '));
    if (w.isEmpty() || w[0].isEmpty()) continue;
    // Fields 5 and 6 are read through value(), so a line of only five words gives 0 for CPU and
    // faults.
    if (w[0] == QLatin1String("phase") && w.size() >= 5) {
      r.phaseOrder.append(w[1]);
      r.phaseSec[w[1]] = w[2].toDouble();
      r.phaseHwm[w[1]] = w[3].toLong();
      r.phaseRss[w[1]] = w[4].toLong();
      r.phaseCpu[w[1]] = w.value(5).toDouble();
      r.phaseFaults[w[1]] = w.value(6).toLong();
    } else if (w[0] == QLatin1String("total")) {
      r.total = w.value(1).toDouble();
    } else if (w[0] == QLatin1String("cpu")) {
      r.cpu = w.value(1).toDouble();
    } else if (w[0] == QLatin1String("load")) {
      r.load = w.value(1).toDouble();
    } else if (w[0] == QLatin1String("mem") && w.size() >= 3) {
      r.runPeakKb = w[1].toLong();
      r.procPeakKb = w[2].toLong();
    } else if (w[0] == QLatin1String("problem")) {
      // Problem lines build up one per line; mid(8) drops the leading "problem ".
      r.info[QStringLiteral("problem")] += line.mid(8) + QLatin1Char('\n');
    } else {
      // Any other line is stored under its first word with the rest of the line, so "count windows
      // 200 ..." is stored under count.
      r.info[w[0]] = line.mid(w[0].size() + 1);
    }
  }
  // Only the ready line decides ok, because a child can exit 0 and still print ready 0.
  r.ok = r.info.value(QStringLiteral("ready")) == QLatin1String("1");
  return r;
}

// Averages the two middle values for an even count, unlike drawbench's Median: {1,2,3,4} gives
// 2.5. An empty vector gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Uses two decimals below 100 ms and one above: 0.0123 s prints "12.30 ms" and 0.25 s prints
// "250.0 ms".
QString Ms(double sec) { return QString::number(sec * 1000.0, 'f', sec < 0.1 ? 2 : 1) + QStringLiteral(" ms"); }
QString MiB(double kb) { return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MiB"); }

struct SizeResult {
  QString label;
  bench::ProjectShape shape;
  bench::ProjectStats stats;
  // Holds one entry per successful child of each mode, in repetition order.
  std::vector<ChildRun> whole, steps, phases;
  // Turns false when any child of this size crashes or ends not ready.
  bool ok = true;
};

// Tries the given path, then a build-time path, then common install folders, then names found on
// PATH; the first executable regular file wins.
QString FindUic(const QString& given) {
  QStringList candidates;
  if (!given.isEmpty()) candidates << given;
#ifdef HW_BENCH_UIC
  candidates << QStringLiteral(HW_BENCH_UIC);
#endif
  candidates << QStringLiteral("/usr/lib/qt6/libexec/uic") << QStringLiteral("/usr/lib/x86_64-linux-gnu/qt6/libexec/uic")
             << QStringLiteral("/usr/lib/aarch64-linux-gnu/qt6/libexec/uic") << QStringLiteral("/usr/libexec/qt6/uic")
             << QStringLiteral("/usr/lib64/qt6/libexec/uic") << QStringLiteral("/usr/lib/qt6/bin/uic");
  for (const char* name : {"uic-qt6", "uic6", "uic"}) {
    const QString p = QStandardPaths::findExecutable(QLatin1String(name));
    if (!p.isEmpty()) candidates << p;
  }
  for (const QString& c : candidates)
    if (QFileInfo(c).isExecutable() && QFileInfo(c).isFile()) return c;
  return {};
}

void PrintUsage() {
  std::printf(
      "Usage: hookwright_bench [options]\n"
      "  --reps N       measured runs per mode and size (default 5; the median is reported)\n"
      "  --files N      form files at 1x (default 200)\n"
      "  --gadgets N    gadgets per form file (default 50)\n"
      "  --grow MODE    how 4x grows: 'files' (4x the files, default) or 'gadgets' (4x per file)\n"
      "  --renamed N    windows whose first button was renamed since the previous run (default 0)\n"
      "  --uic PATH     Qt's uic (default: found through the Qt installation)\n"
      "  --no-uic       skip the uic comparison (without it, a missing uic is an error)\n"
      "  --cli PATH     hookwright-cli to measure (default: ../src/hookwright-cli beside this program)\n"
      "  --keep         keep the synthetic projects (the folder is printed)\n");
}

}  // namespace

int main(int argc, char** argv) {
  hw::TuneAllocatorForRuns();  // as the command line and the desktop application do
  // A child needs a mode, a project and a work folder; it returns before the launcher is forked.
  if (argc >= 5 && std::strcmp(argv[1], "--child") == 0)
    return ChildMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  // Measured programs start from a process forked now, while this one is
  // small, so their peak memory is their own.
  bench::Launcher launcher;

  // Defaults are 5 repetitions and 200 files of 50 gadgets, with none renamed.
  int reps = 5, files = 200, gadgets = 50, renamed = 0;
  QString growMode = QStringLiteral("files"), uicArg, cliArg;
  bool noUic = false, keep = false;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    // A missing value reads as empty, which toInt turns into 0 before the clamps below.
    auto next = [&]() -> QString { return i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString(); };
    // Counts are clamped to at least 1, and renamed is clamped to at least 0.
    if (a == QLatin1String("--reps")) reps = std::max(1, next().toInt());
    else if (a == QLatin1String("--files")) files = std::max(1, next().toInt());
    else if (a == QLatin1String("--gadgets")) gadgets = std::max(1, next().toInt());
    else if (a == QLatin1String("--grow")) growMode = next();
    else if (a == QLatin1String("--renamed")) renamed = std::max(0, next().toInt());
    else if (a == QLatin1String("--uic")) uicArg = next();
    else if (a == QLatin1String("--no-uic")) noUic = true;
    else if (a == QLatin1String("--cli")) cliArg = next();
    else if (a == QLatin1String("--keep")) keep = true;
    else {
      PrintUsage();
      return a == QLatin1String("--help") || a == QLatin1String("-h") ? 0 : 2;
    }
  }
  // --grow accepts exactly files or gadgets.
  if (growMode != QLatin1String("files") && growMode != QLatin1String("gadgets")) {
    PrintUsage();
    return 2;
  }

  QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/hookwright_bench-XXXXXX"));
  if (!tmp.isValid()) {
    std::fprintf(stderr, "hookwright_bench: cannot create a temporary folder\n");
    return 2;
  }
  // With --keep the folder outlives the program, and its path is printed below.
  tmp.setAutoRemove(!keep);
  const std::string self = bench::SelfPath();
  QTextStream out(stdout);

  SizeResult sizes[2];
  sizes[0].label = QStringLiteral("1x");
  sizes[0].shape = bench::ProjectShape{files, gadgets, renamed};
  sizes[1].label = QStringLiteral("4x");
  // The 4x size grows either the number of files or the gadgets per file and keeps the rest. With
  // the defaults that is 800 files x 50 gadgets, or 200 files x 200 gadgets.
  sizes[1].shape = growMode == QLatin1String("files") ? bench::ProjectShape{files * 4, gadgets, renamed}
                                                      : bench::ProjectShape{files, gadgets * 4, renamed};

  out << "Hookwright benchmark (" << hw::kVersionText << ")\n";
  out << "Work folder: " << tmp.path() << (keep ? " (kept)" : " (removed at the end)") << "\n";
  out << "Repetitions: " << reps << " per mode and size, fresh process each; medians reported\n";
  out << "Load average at start: " << LoadAverage() << " (" << QThread::idealThreadCount() << " CPUs); "
      << "first touch of a fresh memory page costs " << QString::number(bench::PageFaultMicros(), 'f', 2)
      << " us here\n\n";
  out.flush();

  // Inputs first: both projects and, for uic, both .ui files.
  QString projectDirs[2];
  for (int i = 0; i < 2; ++i) {
    SizeResult& s = sizes[i];
    projectDirs[i] = tmp.path() + QStringLiteral("/project_") + s.label;
    // The synthetic sources live in src, and the cli and work_* folders are created beside it.
    QDir().mkpath(projectDirs[i] + QStringLiteral("/src"));
    QString err;
    const double t0 = bench::Now();
    if (!bench::WriteProject(projectDirs[i] + QStringLiteral("/src"), s.shape, &s.stats, &err)) {
      std::fprintf(stderr, "hookwright_bench: %s\n", qPrintable(err));
      return 2;
    }
    out << "[" << s.label << "] synthesised " << s.stats.windows << " form files x " << s.shape.gadgets
        << " gadgets = " << s.stats.gadgets << " gadgets, " << s.stats.menuItems << " menu items/buttons, "
        << s.stats.images << " images, " << s.stats.fonts << " fonts; " << s.stats.formLines << " lines, "
        << QString::number(s.stats.formBytes / 1e6, 'f', 1) << " MB of .pbf; EventGadget.pb with "
        << s.stats.existingHandlers << " handlers (" << QString::number(s.stats.eventGadgetBytes / 1e6, 'f', 1)
        << " MB) in " << Ms(bench::Now() - t0) << "\n";
  }

  // uic on a .ui file of the same number of widgets.
  struct UicResult {
    bool ran = false;
    bool failed = false;
    std::vector<double> sec, cpu, faults;
    long maxRssKb = 0;
    bench::UiStats stats;
    QString ui, header;
    qint64 outBytes = 0;
  } uic[2];
  QString uicPath, uicVersion;
  double uicStartup = 0;
  if (!noUic) {
    uicPath = FindUic(uicArg);
    // Unless --no-uic is given, a missing uic ends the benchmark with exit 2.
    if (uicPath.isEmpty()) {
      std::fprintf(stderr, "hookwright_bench: Qt's uic was not found; install qt6-base-dev-tools, pass --uic PATH, "
                           "or --no-uic to measure without the comparison\n");
      return 2;
    } else {
      const bench::ProcResult v = bench::RunProcess({uicPath.toStdString(), "-v"}, true);
      uicVersion = QString::fromUtf8(v.out).trimmed();
      std::vector<double> startup;
      // Measures start-up cost as the median wall time of "uic -v", which compiles nothing.
      for (int r = 0; r < reps; ++r) startup.push_back(bench::RunProcess({uicPath.toStdString(), "-v"}, true).wallSec);
      uicStartup = Median(startup);
      for (int i = 0; i < 2; ++i) {
        uic[i].ui = tmp.path() + QStringLiteral("/form_") + sizes[i].label + QStringLiteral(".ui");
        uic[i].header = tmp.path() + QStringLiteral("/ui_form_") + sizes[i].label + QStringLiteral(".h");
        QString err;
        if (!bench::WriteUiFile(uic[i].ui, sizes[i].shape, &uic[i].stats, &err)) {
          std::fprintf(stderr, "hookwright_bench: %s\n", qPrintable(err));
          // A failed .ui write drops the uic comparison for that size only.
          uic[i].failed = true;
          continue;
        }
        out << "[uic " << sizes[i].label << "] " << uic[i].stats.widgets << " widgets, "
            << QString::number(uic[i].stats.bytes / 1e6, 'f', 1) << " MB of .ui\n";
      }
    }
  }
  out.flush();

  // The command line on a generated project, as the daily loop runs it.
  const QString cli = cliArg.isEmpty() ? bench::DefaultCli(QString::fromStdString(self)) : cliArg;
  // An unusable program path exits 2 before any project is prepared.
  if (!QFileInfo(cli).isExecutable()) {
    std::fprintf(stderr, "hookwright_bench: %s is not a program; build hookwright-cli or pass --cli PATH\n",
                 qPrintable(cli));
    return 2;
  }
  bench::CliRuns cliRuns[2];
  for (int i = 0; i < 2; ++i) {
    // Each size gets its own cli folder, copied from its synthetic project and generated once.
    cliRuns[i] = bench::PrepareCliProject(cli, sizes[i].stats.projectFile, projectDirs[i] + QStringLiteral("/cli"));
    if (!cliRuns[i].ok) {
      std::fprintf(stderr, "hookwright_bench: %s\n", qPrintable(cliRuns[i].failure));
      return 1;
    }
  }

  // The measured runs, sizes and tools interleaved in every repetition so a
  // change of load on the machine touches all of them alike.
  bool crashed = false;
  for (int r = 0; r < reps; ++r) {
    out << "  repetition " << (r + 1) << "/" << reps << ":";
    for (int i = 0; i < 2; ++i) {
      SizeResult& s = sizes[i];
      // Every run gets a folder of its own; they are removed only at the
      // end. Deleting thousands of files between runs would make the file
      // system skip over freshly freed inodes while the next run creates its
      // files, which no single generation run meets.
      for (const char* mode : {"whole", "steps", "phases"}) {
        // For example, the third repetition in steps mode at 1x runs in project_1x/work_steps_2.
        const QString work = projectDirs[i] + QStringLiteral("/work_%1_%2").arg(QLatin1String(mode)).arg(r);
        auto run = RunChild(self, mode, s.stats.projectFile, work);
        if (!run) {
          crashed = true;
          s.ok = false;
          // A crashed child marks the size as not ok and adds no sample to the medians.
          continue;
        }
        // A run that finished but was not ready still counts in the medians.
        if (!run->ok) s.ok = false;
        (std::strcmp(mode, "whole") == 0 ? s.whole : std::strcmp(mode, "steps") == 0 ? s.steps : s.phases)
            .push_back(*run);
      }
      // Shows the latest whole run, or "-" when none has succeeded yet.
      out << " Hookwright " << s.label << " " << (s.whole.empty() ? QStringLiteral("-") : Ms(s.whole.back().total))
          << ";";
      // Measured through the launcher, so the reported peak belongs to the program itself.
      if (bench::MeasureCliRun(launcher, cli, projectDirs[i] + QStringLiteral("/cli"), &cliRuns[i]))
        out << " hookwright-cli " << s.label << " " << Ms(cliRuns[i].sec.back()) << ";";
      else
        crashed = true;
      if (uicPath.isEmpty() || uic[i].failed) continue;
      // Removes the header so each repetition's uic writes it afresh.
      QFile::remove(uic[i].header);
      const bench::ProcResult pr =
          launcher.Run({uicPath.toStdString(), "-o", uic[i].header.toStdString(), uic[i].ui.toStdString()});
      if (!pr.started || pr.exitCode != 0) {
        out << " uic " << s.label << " failed (exit " << pr.exitCode << ", signal " << pr.signal << ");";
        uic[i].failed = true;
        // A failure clears the earlier samples, and failed skips later repetitions, so ran ends
        // false for that size.
        uic[i].sec.clear();
        continue;
      }
      uic[i].sec.push_back(pr.wallSec);
      uic[i].cpu.push_back(pr.cpuSec);
      uic[i].faults.push_back(pr.pageFaults);
      // The peak keeps the maximum over repetitions, the same rule that MeasureCliRun applies to
      // the command line.
      uic[i].maxRssKb = std::max(uic[i].maxRssKb, pr.maxRssKb);
      // Only the last successful output's size is kept.
      uic[i].outBytes = QFileInfo(uic[i].header).size();
      out << " uic " << s.label << " " << Ms(pr.wallSec) << ";";
    }
    out << "\n";
    out.flush();
  }
  // ran requires no failure and at least one sample.
  for (UicResult& u : uic) u.ran = !u.failed && !u.sec.empty();

  // ---- Report.
  out << "\n================================================================\n";
  out << "Report\n";
  out << "================================================================\n";
  double wholeMed[2] = {0, 0};
  double cpuMed[2] = {0, 0};
  double peakMed[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    SizeResult& s = sizes[i];
    out << "\n[" << s.label << "] " << s.stats.windows << " files x " << s.shape.gadgets << " gadgets ("
        << s.stats.gadgets << " gadgets)\n";
    if (s.whole.empty()) {
      out << "  no successful run\n";
      continue;
    }
    std::vector<double> totals, cpus, loads, runPeak, procPeak;
    for (const ChildRun& r : s.whole) {
      totals.push_back(r.total);
      cpus.push_back(r.cpu);
      loads.push_back(r.load);
      runPeak.push_back(r.runPeakKb);
      procPeak.push_back(r.procPeakKb);
    }
    // Counts, handlers and the other info lines come from the last whole run only.
    const ChildRun& last = s.whole.back();
    wholeMed[i] = Median(totals);
    cpuMed[i] = Median(cpus);
    // Takes the median of the process peaks over the whole runs.
    peakMed[i] = Median(procPeak);
    out << "  Whole run (RunGeneration): median " << Ms(wholeMed[i]) << "  (min "
        << Ms(*std::min_element(totals.begin(), totals.end())) << ", max "
        << Ms(*std::max_element(totals.begin(), totals.end())) << "); CPU time " << Ms(cpuMed[i])
        << " (the rest is waiting for the disk); " << last.info.value(QStringLiteral("faults"))
        << " page faults\n";
    out << "  Project load (LoadProject, before the run): median " << Ms(Median(loads)) << "\n";
    out << "  Peak memory: process " << MiB(peakMed[i]) << ", during the run " << MiB(Median(runPeak)) << "\n";
    out << "  Result: " << (s.ok ? "Ready" : "NOT READY") << "; " << last.info.value(QStringLiteral("count")) << "\n";
    // The handlers line holds the handlers written, the gadgets that want one, and the kept
    // bodies, in that order.
    const QStringList h = last.info.value(QStringLiteral("handlers")).split(QLatin1Char(' '));
    out << "  EventGadget.pb: " << h.value(0) << " handlers written (" << h.value(1) << " gadgets take one; "
        << h.value(2) << " of the developer's " << s.stats.existingHandlers << " handler bodies kept)\n";
    out << "  Names differing from the previous run: " << last.info.value(QStringLiteral("names_differ"))
        << "; host: " << last.info.value(QStringLiteral("host")) << "\n";
    if (last.info.contains(QStringLiteral("problem")))
      out << "  Logged problems (first 5):\n    " << last.info.value(QStringLiteral("problem")).trimmed().replace(QLatin1Char('\n'), QStringLiteral("\n    ")) << "\n";
    out << "  Output: " << QString::number(last.info.value(QStringLiteral("output_bytes")).toDouble() / 1e6, 'f', 1)
        << " MB of generated files\n";

    auto table = [&](const char* title, const std::vector<ChildRun>& runs) {
      if (runs.empty()) return;
      out << "  " << title << "\n";
      out << "    " << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                           .arg(QStringLiteral("phase"), -18)
                           .arg(QStringLiteral("median"), 11)
                           .arg(QStringLiteral("share"), 7)
                           .arg(QStringLiteral("CPU"), 11)
                           .arg(QStringLiteral("faults"), 8)
                           .arg(QStringLiteral("peak RSS"), 11)
                           .arg(QStringLiteral("RSS after"), 11);
      std::vector<double> sums;
      for (const ChildRun& r : runs) sums.push_back(r.total);
      // A phase's share is its median over the median total of this mode's runs, so the shares
      // need not add up to 100%.
      const double sum = Median(sums);
      // Phases come in the first run's order; a phase missing from a later run counts as 0 through
      // value().
      for (const QString& p : runs.front().phaseOrder) {
        std::vector<double> t, hw, rs, cpu, faults;
        for (const ChildRun& r : runs) {
          t.push_back(r.phaseSec.value(p));
          cpu.push_back(r.phaseCpu.value(p));
          faults.push_back(r.phaseFaults.value(p));
          hw.push_back(r.phaseHwm.value(p));
          rs.push_back(r.phaseRss.value(p));
        }
        const double med = Median(t);
        out << "    " << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                             .arg(p, -18)
                             .arg(Ms(med), 11)
                             .arg(QString::number(sum > 0 ? 100.0 * med / sum : 0, 'f', 1) + QLatin1Char('%'), 7)
                             .arg(Ms(Median(cpu)), 11)
                             .arg(QString::number(Median(faults), 'f', 0), 8)
                             .arg(MiB(Median(hw)), 11)
                             .arg(MiB(Median(rs)), 11);
      }
      out << "    " << QStringLiteral("%1 %2\n").arg(QStringLiteral("sum"), -18).arg(Ms(sum), 11);
    };
    table("Steps (RunStep1..4):", s.steps);
    table("Phases (the driver's calls, grouped):", s.phases);
    // The phase split copies the driver's order of calls; if the driver
    // gains a call, Step 1 and the sum of its phases drift apart.
    if (!s.steps.empty() && !s.phases.empty()) {
      std::vector<double> step1, split;
      for (const ChildRun& r : s.steps) step1.push_back(r.phaseSec.value(QStringLiteral("step1")));
      for (const ChildRun& r : s.phases) {
        double sum = 0;
        // Adds up every phase named s1_*, the parts that make up step 1.
        for (auto it = r.phaseSec.cbegin(); it != r.phaseSec.cend(); ++it)
          if (it.key().startsWith(QLatin1String("s1_"))) sum += it.value();
        split.push_back(sum);
      }
      const double a = Median(step1), b = Median(split);
      // For example, step 1 at 500 ms and its phases at 380 ms differ by 120 ms, which is more
      // than the 100 ms allowed, so the note is printed.
      if (a > 0 && std::abs(a - b) > 0.2 * a)
        out << "  Note: Step 1 (" << Ms(a) << ") and its phases (" << Ms(b)
            << ") differ by more than 20%; the phase split may no longer match the driver.\n";
    }
  }

  out << "\nLoad average at the end: " << LoadAverage()
      << " (timings are wall-clock; other work on the machine inflates them)\n";
  out << "\n----------------------------------------------------------------\n";
  out << "Goals\n";
  out << "----------------------------------------------------------------\n";
  bench::GoalInput goals;
  // The goals use uic at 1x only; the 4x figure is printed for reference.
  goals.uicRan = uic[0].ran;
  if (uic[0].ran) {
    goals.uicSec = Median(uic[0].sec);
    goals.uicCpu = Median(uic[0].cpu);
    goals.uicPeakKb = uic[0].maxRssKb;
    goals.uicStartup = uicStartup;
    out << "uic: " << uicPath << " (" << uicVersion << ")\n";
    out << "  uic 1x (" << uic[0].stats.widgets << " widgets, " << QString::number(uic[0].stats.bytes / 1e6, 'f', 1)
        << " MB .ui -> " << QString::number(uic[0].outBytes / 1e6, 'f', 1) << " MB C++)\n";
    if (uic[1].ran)
      out << "  uic 4x (" << uic[1].stats.widgets << " widgets): median " << Ms(Median(uic[1].sec)) << " ("
          << QString::number(Median(uic[1].sec) / goals.uicSec, 'f', 2) << "x its 1x, for reference)\n";
  }
  for (int i = 0; i < 2; ++i) {
    // The command-line figures are medians of the measured runs, while the peak is their maximum.
    goals.cliSec[i] = Median(cliRuns[i].sec);
    goals.cliCpu[i] = Median(cliRuns[i].cpu);
    goals.cliPeakKb[i] = cliRuns[i].maxRssKb;
  }
  // The in-process figure is the median time of the whole runs at 1x.
  goals.inProcessSec = wholeMed[0];
  bench::ReportGoals(out, goals);
  if (!sizes[0].ok || !sizes[1].ok) out << "  Note: not every run ended with \"Ready.\"; see above.\n";
  out.flush();
  // Exits 1 for a crashed child or a failed command-line run; MISS verdicts, not-ready runs and
  // uic failures keep exit 0.
  return crashed ? 1 : 0;
}
