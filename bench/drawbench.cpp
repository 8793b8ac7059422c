// hookwright_draw_bench: the pictures of forms. Times drawing one window of
// 100 gadgets (a form as the designer writes it, and one of every kind),
// then `hookwright-cli preview` over a project of 200 forms against the
// same over one of them: its time, and its peak memory, which must stay
// near one window's pictures (each is drawn, written and dropped). Prints
// a report with PASS/MISS per goal; the exit code is 0 unless something
// failed.
//
//   hookwright_draw_bench [--reps N] [--cli PATH]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/textio.h"
#include "core/filesystem.h"
#include "draw/formpicture.h"
#include "interpreter/formlayout.h"
#include "clirun.h"
#include "launcher.h"
#include "procstat.h"
#include "synth.h"

namespace {

// Goal for the median time to draw one window, in milliseconds.
constexpr double kDrawGoalMs = 50;
// Goal for the wall time of preview over the 200-form project, in seconds.
constexpr double kPreviewGoalSec = 5;
constexpr double kPreviewMemoryGoalMb = 24;  // peak of 200 forms above the peak of one

// Returns the upper median: for an even count it takes the higher middle value, so {1,2,3,4} gives
// 3. An empty vector gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The layout of the one window of a form file.
bool ReadWindow(const QString& path, hw::WindowLayout* window) {
  hw::RealFileSystem fs;
  QStringList lines;
  // Any read status other than Ok makes the caller treat the form as unusable.
  if (hw::ReadLines(fs, path, hw::Decoding::Detected, &lines) != hw::ReadStatus::Ok) return false;
  hw::FormLayout layout;
  hw::ReadFormLayout(path, lines, &layout);
  // Only the first window counts; a form with no window fails.
  if (layout.windows.isEmpty()) return false;
  *window = layout.windows.first();
  return true;
}

// 100 gadgets of every kind in rows, a panel and a container holding some.
hw::WindowLayout EveryKindWindow() {
  // The 24 kinds are cycled by index, so gadget i gets kinds[i % 24].
  const char* kinds[] = {"ButtonGadget", "CheckBoxGadget", "OptionGadget", "StringGadget", "ComboBoxGadget",
                         "ListViewGadget", "ListIconGadget", "TreeGadget", "FrameGadget", "TextGadget",
                         "HyperLinkGadget", "ImageGadget", "ProgressBarGadget", "TrackBarGadget", "SpinGadget",
                         "DateGadget", "CalendarGadget", "EditorGadget", "ScrollBarGadget", "IPAddressGadget",
                         "CanvasGadget", "ButtonImageGadget", "WebGadget", "ScintillaGadget"};
  hw::WindowLayout w;
  w.name = QStringLiteral("Window_Kinds");
  w.title = QStringLiteral("Every kind");
  w.rect = hw::LayoutRect{0, 0, 1000, 760};
  w.flags = {QStringLiteral("#PB_Window_SystemMenu"), QStringLiteral("#PB_Window_SizeGadget")};
  w.menuName = QStringLiteral("Menu_0");
  w.menu = {hw::LayoutMenuEntry{hw::LayoutMenuEntry::Title, QString(), QStringLiteral("File"), 0, 1}};
  w.statusBarName = QStringLiteral("StatusBar_0");
  w.statusBar = {hw::LayoutStatusField{-1, QStringLiteral("Ready"), 2}};
  hw::LayoutGadget panel;
  panel.kind = QStringLiteral("PanelGadget");
  panel.name = QStringLiteral("Panel_0");
  panel.rect = hw::LayoutRect{10, 560, 480, 180};
  panel.items = {QStringLiteral("One"), QStringLiteral("Two")};
  w.gadgets.append(panel);
  // The panel already counts as one gadget, so the loop adds 99 gadgets (i = 0..98) to reach 100:
  // 80 on the grid and 19 on the panel.
  for (int i = 0; w.gadgets.size() < 100; ++i) {
    hw::LayoutGadget g;
    g.kind = QString::fromLatin1(kinds[i % std::size(kinds)]);
    g.name = QStringLiteral("Gadget_%1").arg(i);
    g.text = QStringLiteral("Text %1").arg(i);
    // Every gadget gets items, columns and values whatever its kind, so the kinds that draw them
    // have content.
    g.items = {QStringLiteral("First"), QStringLiteral("Second")};
    g.columns = {{QStringLiteral("Name"), 80}, {QStringLiteral("Value"), 80}};
    g.values = {0, 100, 10};
    if (i < 80) {
      // Lays out 8 gadgets per row, 122 px apart across and 54 px apart down. For example, i = 79
      // lands at (864, 496) with size 116x48, which ends above the panel at y 560.
      g.rect = hw::LayoutRect{10 + (i % 8) * 122, 10 + (i / 8) * 54, 116, 48};
    } else {  // on the panel's tabs
      // Parent 0 matches the panel's position as the first gadget appended to w.gadgets.
      g.parent = 0;
      g.tab = i % 2;
      // Alternates tabs by i % 2 and uses a grid 4 wide with the row from (i % 8) / 4. For
      // example, i = 85 goes to tab 1 at (120, 65).
      g.rect = hw::LayoutRect{5 + (i % 4) * 115, 5 + (i % 8 / 4) * 60, 110, 50};
    }
    w.gadgets.append(g);
  }
  return w;
}

// Milliseconds per picture, median of reps after one that warms the style's caches.
double TimeDrawing(const hw::WindowLayout& window, int reps, double* worst) {
  // This first draw is not timed, so cache warm-up does not inflate the first sample.
  hw::DrawWindow(window);
  std::vector<double> ms;
  for (int i = 0; i < reps; ++i) {
    const double start = bench::Now();
    const hw::FormPicture picture = hw::DrawWindow(window);
    ms.push_back((bench::Now() - start) * 1000);
    // An empty picture returns -1, which main counts as a failure and prints as MISS.
    if (picture.objects.isEmpty()) return -1;
  }
  *worst = *std::max_element(ms.begin(), ms.end());
  return Median(ms);
}

struct PreviewRun {
  bool ok = false;
  double sec = 0;
  double cpu = 0;
  long peakKb = 0;
  int pictures = 0;
};

PreviewRun RunPreview(bench::Launcher& launcher, const QString& cli, const QString& project, const QString& out) {
  // Empties the output folder first, so the PNG count below sees only this run's pictures.
  QDir(out).removeRecursively();
  QDir().mkpath(out);
  const bench::ProcResult r = launcher.Run({cli.toStdString(), "preview", project.toStdString(), "--out", out.toStdString()});
  PreviewRun run;
  // ok depends only on start and exit code; main checks the picture count against the number of
  // windows.
  run.ok = r.started && r.exitCode == 0;
  run.sec = r.wallSec;
  run.cpu = r.cpuSec;
  run.peakKb = r.maxRssKb;
  run.pictures = int(QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files).size());
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  // Constructed before argument parsing and before QApplication, so the forked launcher process
  // stays small.
  bench::Launcher launcher;  // forked while this process is small
  int reps = 20;
  QString cli;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) {
      // Values below 1 and non-numbers become 1.
      reps = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--cli") == 0 && i + 1 < argc) {
      cli = QString::fromLocal8Bit(argv[++i]);
    } else {
      std::printf("Usage: hookwright_draw_bench [--reps N] [--cli PATH]\n");
      // Any unknown argument prints the usage; --help exits 0 and anything else exits 2.
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }
  // With neither an X display nor a chosen platform, Qt is sent to the offscreen plugin so drawing
  // works headless. This must happen before QApplication is constructed.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Defaults to the command-line program beside the build, found from this executable's own path.
  if (cli.isEmpty()) cli = bench::DefaultCli(QString::fromStdString(bench::SelfPath()));
  QTemporaryDir dir;
  QString err;
  bool failed = false;

  // Drawing one window of 100 gadgets.
  bench::ProjectStats one;
  const QString oneDir = dir.filePath(QStringLiteral("one"));
  QDir().mkpath(oneDir);
  hw::WindowLayout designer;
  // The shape is one form file of 100 gadgets with nothing renamed, in the same {files, gadgets,
  // renamed} order that main.cpp uses.
  if (!bench::WriteProject(oneDir, bench::ProjectShape{1, 100, 0}, &one, &err) ||
      !ReadWindow(one.formFiles.first(), &designer)) {
    std::printf("cannot make the 100-gadget form: %s\n", qPrintable(err));
    return 1;
  }
  std::printf("Drawing one window (goal: %.0f ms), median of %d:\n", kDrawGoalMs, reps);
  const struct {
    const char* what;
    hw::WindowLayout window;
  } windows[] = {{"designer form", designer}, {"every kind", EveryKindWindow()}};
  for (const auto& w : windows) {
    double worst = 0;
    const double ms = TimeDrawing(w.window, reps, &worst);
    // A failed drawing marks the run as failed, but the loop still times the other window.
    failed = failed || ms < 0;
    std::printf("  %-14s %3d gadgets, %4dx%-4d %6.1f ms (worst %.1f) %s\n", w.what, int(w.window.gadgets.size()),
                w.window.rect.width, w.window.rect.height, ms, worst, ms >= 0 && ms <= kDrawGoalMs ? "PASS" : "MISS");
  }

  // preview over 200 forms against one.
  bench::ProjectStats many;
  const QString manyDir = dir.filePath(QStringLiteral("many"));
  QDir().mkpath(manyDir);
  // Builds 200 form files of 50 gadgets each.
  if (!bench::WriteProject(manyDir, bench::ProjectShape{200, 50, 0}, &many, &err)) {
    std::printf("cannot make the 200-form project: %s\n", qPrintable(err));
    return 1;
  }
  const PreviewRun single = RunPreview(launcher, cli, one.projectFile, dir.filePath(QStringLiteral("out1")));
  const PreviewRun all = RunPreview(launcher, cli, many.projectFile, dir.filePath(QStringLiteral("out200")));
  // Every window of the 200-form project must yield one PNG; a shortfall or a failed run exits 1
  // without a report.
  if (!single.ok || !all.ok || all.pictures != many.windows) {
    std::printf("preview failed (%s): %d of %d pictures\n", qPrintable(cli), all.pictures, many.windows);
    return 1;
  }
  // Subtracts the two peaks so the baseline of start-up and libraries cancels out. For example, 60
  // MB against 44 MB gives +16 MB, within the 24 MB goal.
  const double growthMb = (all.peakKb - single.peakKb) / 1024.0;
  std::printf("hookwright-cli preview (%s):\n", qPrintable(cli));
  std::printf("  1 form:    %.2f s (CPU %.2f s), peak %.1f MB\n", single.sec, single.cpu, single.peakKb / 1024.0);
  std::printf("  %d forms: %.2f s (CPU %.2f s) %s (goal %.0f s), peak %.1f MB, +%.1f MB over one form %s (goal %.0f MB)\n",
              many.windows, all.sec, all.cpu, all.sec <= kPreviewGoalSec ? "PASS" : "MISS", kPreviewGoalSec,
              all.peakKb / 1024.0, growthMb, growthMb <= kPreviewMemoryGoalMb ? "PASS" : "MISS",
              kPreviewMemoryGoalMb);
  // Only a failed drawing sets exit 1 here; MISS verdicts alone keep exit 0.
  return failed ? 1 : 0;
}
