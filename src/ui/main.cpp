// The desktop application: reads the settings and the user gadget list,
// opens the start project in the main window and runs the event loop, in
// the language of the system.

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>

#include "core/allocator.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/settings.h"
#include "ui/displaycheck.h"
#include "ui/icons.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

int main(int argc, char** argv) {
  // This runs first in main, before the display check, the QApplication and the model are created.
  hw::TuneAllocatorForRuns();
  QStringList arguments;
  // argv is converted by hand because the display check runs before QApplication exists.
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  // Without a usable display, the message goes to stderr and the program exits with 2, never
  // creating the QApplication.
  if (const QString missing = hw::MissingDisplayMessage(arguments); !missing.isEmpty()) {
    std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(hw::kProgramName));
  QApplication::setApplicationVersion(QStringLiteral("1.08"));
  QGuiApplication::setDesktopFileName(QStringLiteral("hookwright"));
  QApplication::setWindowIcon(hw::AppIcon());  // the dialogs' icon too
  // translations lives until main returns, so it covers the whole event loop.
  const hw::Translations translations{QLocale()};

  hw::RealFileSystem fs;
  hw::Model model;
  const QString folder = hw::ApplicationFolder();
  const hw::AppPaths paths{folder + QStringLiteral("Default.ini"), folder + QStringLiteral("UserList.INI")};

  hw::MainWindow window(model, fs, paths);
  window.show();

  // The window is already shown, so the warning has a parent; a failed read only warns, and
  // startup goes on.
  if (hw::ReadUserGadgets(fs, paths.userListFile, true, &model.UserGadgets) == hw::UserListStatus::Failed)
    QMessageBox::warning(&window, QCoreApplication::translate("main", "UserGadget"),
                         QCoreApplication::translate("main", "The user gadget list %1 cannot be opened.")
                             .arg(paths.userListFile));
  hw::BuildCommandSets(model);

  // mid(1) drops the program's own path from the arguments.
  window.OpenStartProject(app.arguments().mid(1), paths.settingsFile);

  const int code = app.exec();
  // closeEvent sets exitRequested() when it accepts a close, so settings are saved only after an
  // accepted exit.
  if (window.exitRequested()) hw::SaveSettings(model, paths.settingsFile);
  return code;
}
