// The desktop application: reads the settings and the user gadget list,
// opens the start project in the main window and runs the event loop.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "core/allocator.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/settings.h"
#include "ui/displaycheck.h"
#include "ui/icons.h"
#include "ui/mainwindow.h"

int main(int argc, char** argv) {
  hw::TuneAllocatorForRuns();
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (const QString missing = hw::MissingDisplayMessage(arguments); !missing.isEmpty()) {
    std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(hw::kProgramName));
  QApplication::setApplicationVersion(QStringLiteral("1.08"));
  QGuiApplication::setDesktopFileName(QStringLiteral("hookwright"));
  QApplication::setWindowIcon(hw::AppIcon());  // the dialogs' icon too

  hw::RealFileSystem fs;
  hw::Model model;
  const QString folder = hw::ApplicationFolder();
  const hw::AppPaths paths{folder + QStringLiteral("Default.ini"), folder + QStringLiteral("UserList.INI")};

  hw::MainWindow window(model, fs, paths);
  window.show();

  if (hw::ReadUserGadgets(fs, paths.userListFile, true, &model.UserGadgets) == hw::UserListStatus::Failed)
    QMessageBox::warning(&window, QStringLiteral("UserGadgetList"), QStringLiteral("Error open file usergadgetlist"));
  hw::BuildCommandSets(model);

  const QString project = hw::ChooseStartProject(app.arguments().mid(1), paths.settingsFile);
  if (!project.isEmpty()) {
    model.Switch = {};  // only what the project file names
    model.ProjectFile = project;
    window.LoadProjectFile(project);
  } else {
    model.ProjectFile = QStringLiteral("project.pbm");
    model.LastPath = hw::ReadSetting(paths.settingsFile, QStringLiteral("Path"), QStringLiteral("Last"), QString());
    model.Switch = hw::ReadDefaultSwitches(paths.settingsFile);
    model.ProjectNamed = false;
    model.ProjectSaved = true;
  }
  window.ShowProjectPath();

  const int code = app.exec();
  if (window.exitRequested()) hw::SaveSettings(model, paths.settingsFile);
  return code;
}
