#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"
#include "core/allocator.h"
#include "core/filesystem.h"

#ifdef HOOKWRIGHT_PREVIEW
#include <QApplication>

#include "cli/preview.h"
#endif

int main(int argc, char** argv) {
  hw::TuneAllocatorForRuns();
#ifdef Q_OS_WIN
  // Lines end with LF on Windows too: the output is the same on every
  // system, byte for byte, for the scripts and tools that read it (the
  // console and the PureBasic IDE's tool output show LF lines as lines).
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  // 'preview' draws with Qt Gui and Widgets; every other command keeps to
  // Qt Core and needs no display.
  std::unique_ptr<QCoreApplication> app;
  hw::PreviewCommand preview = nullptr;
#ifdef HOOKWRIGHT_PREVIEW
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (hw::CliCommand(arguments) == QLatin1String("preview")) {
    hw::ChooseDrawingPlatform();
    app = std::make_unique<QApplication>(argc, argv);
    preview = &hw::RunPreview;
  }
#endif
  if (!app) app = std::make_unique<QCoreApplication>(argc, argv);
  QTextStream out(stdout), err(stderr);
  hw::RealFileSystem fs;
  return hw::RunCli(app->arguments(), out, err, fs, preview);
}
