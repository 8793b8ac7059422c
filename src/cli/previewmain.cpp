// hookwright-preview: the 'preview' command of hookwright-cli, which starts
// it (see cli/previewprogram.h). It takes hookwright-cli's arguments and
// answers the same way; it alone loads Qt Gui and Widgets.

#include <QApplication>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"
#include "cli/preview.h"
#include "core/filesystem.h"

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
  // LF line ends, as hookwright-cli writes them.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  hw::ChooseDrawingPlatform();
  QApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  hw::RealFileSystem fs;
  return hw::RunCli(app.arguments(), out, err, fs, &hw::RunPreview);
}
