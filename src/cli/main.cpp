#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"
#include "cli/previewprogram.h"
#include "core/allocator.h"
#include "core/filesystem.h"

int main(int argc, char** argv) {
  hw::TuneAllocatorForRuns();
#ifdef Q_OS_WIN
  // Lines end with LF on Windows too: the output is the same on every
  // system, byte for byte, for the scripts and tools that read it (the
  // console and the PureBasic IDE's tool output show LF lines as lines).
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  QCoreApplication app(argc, argv);
  // 'preview' draws with Qt Gui and Widgets, in a program of its own: every
  // other command keeps to Qt Core and starts quickly.
  if (hw::CliCommand(app.arguments()) == QLatin1String("preview")) {
    const QString program = hw::FindPreviewProgram(QCoreApplication::applicationDirPath());
    if (!program.isEmpty()) return hw::RunPreviewProgram(program, app.arguments().mid(1));
  }
  QTextStream out(stdout), err(stderr);
  hw::RealFileSystem fs;
  return hw::RunCli(app.arguments(), out, err, fs);
}
