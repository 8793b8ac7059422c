// hookwright_longline_bench: whole generation runs over a small project whose
// existing event file packs many statements into one long line, the shape
// that used to cost time and memory growing with the square of the line,
// and over a form whose code packs many calls into one line and goes on over
// many lines in one statement.
// Each case is a fresh child process (this executable with --child CASE), so
// its peak memory is its own. Prints time and peak memory per case with
// PASS/MISS against the goals; the exit code is 0 unless a run failed.
//
//   hookwright_longline_bench [--statements N]   (default 600)

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "run/run.h"
#include "procstat.h"

namespace {

constexpr double kTimeGoalSec = 0.5;
constexpr double kMemoryGoalMb = 16;  // peak resident set above the one before the run

// Accepts every binding, pairing old and new names in list order.
class AcceptingHost : public hw::RunHost {
 public:
  void Log(const QString& line) override {
    if (line.startsWith(QLatin1String(" -> Error")) || line.startsWith(QLatin1String("Error "))) problems.append(line);
  }
  int AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) override {
    for (const hw::BindingQuestion& q : questions)
      for (qsizetype i = 0; i < q.oldNames.size() && i < q.newNames.size(); ++i)
        pairs->append(hw::Rename{q.oldNames[i].name, q.newNames[i].name, q.kind});
    return 0;
  }
  QStringList problems;
};

bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// One window with n buttons as the Form Designer writes it.
QByteArray Form(int n) {
  QByteArray out = "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\n"
                   "  OpenWindow(#Window_0, x, y, width, height, \"Long lines\", #PB_Window_SystemMenu)\n";
  for (int i = 0; i < n; ++i)
    out += "  ButtonGadget(#Button_" + QByteArray::number(i) + ", 10, " + QByteArray::number(10 + i % 30 * 12) +
           ", 100, 25, \"B\")\n";
  out += "EndProcedure\n";
  return out;
}

// The cases: what EventGadget.pb holds, and the previous run's gadget names
// (different ones are bound to the form's names in the binding dialog).
struct Case {
  const char* name;
  const char* what;
};
const Case kCases[] = {
    {"procedures", "one line of N 'Procedure H() : EndProcedure' statements"},
    {"renames", "one line of N handlers using N constants, all renamed since the previous run"},
    {"split", "the same N renamed handlers one per line, for comparison"},
    {"formline", "a form line of N gadget calls, and a call that goes on over N lines"},
};

// One window whose gadgets are all created in one line, followed by one
// call whose argument goes on over n lines: the form code is read as
// PureBasic statement by statement.
QByteArray LongLineForm(int n) {
  QByteArray out = "Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)\n"
                   "  OpenWindow(#Window_0, x, y, width, height, \"Long lines\", #PB_Window_SystemMenu)\n  ";
  for (int i = 0; i < n; ++i)
    out += "ButtonGadget(#Button_" + QByteArray::number(i) + ", 10, " + QByteArray::number(10 + i % 30 * 12) +
           ", (100 + 2 * (3 - 1)), 25, \"B; (\" + Chr(41)) : ";
  out += "\n  SetGadgetText(#Button_0, \"a\" +\n";
  for (int i = 0; i < n; ++i) out += "    \"b\" + Str(" + QByteArray::number(i) + ") +\n";
  out += "    \"c\")\nEndProcedure\n";
  return out;
}

int Child(const QString& which, int n) {
  QTemporaryDir dir;
  if (!dir.isValid()) return 3;
  const QString folder = dir.path() + QLatin1Char('/');
  hw::Model m;
  hw::BuildCommandSets(m);
  m.Switch = hw::DefaultSwitches();
  m.ProjectFile = folder + QStringLiteral("project.pbm");
  m.ProjectNamed = true;
  m.CommonFileList = {folder + QStringLiteral("Form.pbf")};
  m.ProjectWindows = {QStringLiteral("Window_0")};
  QByteArray line;
  QByteArray form = Form(n);
  if (which == QLatin1String("formline")) {
    form = LongLineForm(n);
    line = "; the developer's handlers";
  } else if (which == QLatin1String("procedures")) {
    for (int i = 0; i < n; ++i) line += "Procedure H() : EndProcedure : ";
  } else {
    for (int i = 0; i < n; ++i) {
      const QByteArray old = "Window_0_Old_" + QByteArray::number(i);
      m.ProjectGadgets.append(QString::fromLatin1(old));
      line += "Procedure EventGadget_" + old + "() : SetGadgetText(#" + old + ", \"x\") : EndProcedure";
      line += which == QLatin1String("split") ? "\n" : " : ";
    }
  }
  hw::RealFileSystem fs;
  if (!Write(folder + QStringLiteral("Form.pbf"), form) || !Write(folder + QStringLiteral("EventGadget.pb"), line + "\n") ||
      hw::SaveProject(m, fs, m.ProjectFile, false) != hw::SaveStatus::Saved)
    return 3;

  AcceptingHost host;
  bench::ResetPeak();
  const long baseKb = bench::ReadMem().rssKb;
  const double t0 = bench::Now();
  const bool ready = hw::RunGeneration(hw::RunContext{m, host, fs}) == hw::RunResult::Ready;
  const double sec = bench::Now() - t0;
  const bench::MemStatus mem = bench::ReadMem();
  std::printf("%d %.6f %ld %lld\n", ready && host.problems.isEmpty() ? 1 : 0, sec, mem.hwmKb - baseKb,
              qint64(which == QLatin1String("formline") ? form.size() : line.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int n = 600;
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
    return Child(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--statements") == 0 && i + 1 < argc) {
      n = std::max(1, std::atoi(argv[++i]));
    } else {
      std::printf("Usage: hookwright_longline_bench [--statements N]\n");
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }
  const std::string self = bench::SelfPath();
  std::printf("Long lines in existing event files, %d statements per line (goals: %.1f s, %.0f MB of memory growth each)\n", n,
              kTimeGoalSec, kMemoryGoalMb);
  bool failed = false;
  for (const Case& c : kCases) {
    const bench::ProcResult r = bench::RunProcess({self, "--child", c.name, std::to_string(n)}, true);
    int ok = 0;
    double sec = 0;
    long hwmKb = 0;
    long long bytes = 0;
    if (!r.started || r.exitCode != 0 || std::sscanf(r.out.constData(), "%d %lf %ld %lld", &ok, &sec, &hwmKb, &bytes) != 4 ||
        !ok) {
      std::printf("  %-10s run failed (exit %d, signal %d)\n", c.name, r.exitCode, r.signal);
      failed = true;
      continue;
    }
    const double mb = hwmKb / 1024.0;
    std::printf("  %-10s %s (%lld bytes): %.3f s %s, memory +%.1f MB %s\n", c.name, c.what, bytes, sec,
                sec <= kTimeGoalSec ? "PASS" : "MISS", mb, mb <= kMemoryGoalMb ? "PASS" : "MISS");
  }
  return failed ? 1 : 0;
}
