#include "cli/watch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>

#include "cli/cli.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "run/projectwatcher.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace hw {
namespace {

#ifdef Q_OS_UNIX
// SIGINT and SIGTERM end the event loop: the handler only writes a byte
// that a socket notifier reads on the loop's own thread.
int g_signalFds[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_signalFds[0], &byte, 1);
}

class SignalQuit {
 public:
  explicit SignalQuit(QEventLoop& loop) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(g_signalFds[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &loop, [&loop] { loop.quit(); });
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
  }
  ~SignalQuit() {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    notifier_.reset();
    for (int& fd : g_signalFds) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  }

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};
#endif

// The files a run of the project reads, or an empty list when the project
// file cannot be read now (the next save brings it back).
bool LoadInputs(FileSystem& fs, const QString& projectFile, Model* model) {
  return LoadProject(*model, fs, projectFile) && (model->ProjectFile = projectFile, true);
}

}  // namespace

int WatchProject(const QString& projectArg, BindingOptions binding, QTextStream& out, QTextStream& err,
                 FileSystem& fs) {
  const QString projectFile = QFileInfo(projectArg).absoluteFilePath();
  ProjectWatcher watcher(fs);
  QStringList watched;
  auto round = [&] {
    out << "[" << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "]\n";
    out.flush();
    const int code = Generate(projectArg, binding, false, out, err, fs);
    binding.reportUnused = false;  // the first round has said it
    out.flush();
    err.flush();
    Model m;
    if (!LoadInputs(fs, projectFile, &m)) return code;
    ProjectWatcher probe(fs);
    probe.Watch(m);
    if (probe.files() != watched) {
      watched = probe.files();
      watcher.Watch(watched);
    } else {
      // The run saved the project file; a form saved meanwhile still counts.
      watcher.Rebaseline(projectFile);
    }
    return code;
  };
  const int first = round();
  if (first == ExitUsage && watched.isEmpty()) return first;  // not a project to watch
  out << "Watching " << watched.size() << " files; Ctrl+C ends.\n";
  out.flush();

  QEventLoop loop;
#ifdef Q_OS_UNIX
  SignalQuit quit(loop);
#endif
  QObject::connect(&watcher, &ProjectWatcher::changed, &loop, [&](const QStringList& files) {
    for (const QString& file : files) out << "Saved: " << NativePath(file) << '\n';
    round();
  });
  loop.exec();
  out << "Watch ended.\n";
  out.flush();
  return ExitReady;
}

}  // namespace hw
