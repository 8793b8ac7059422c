#pragma once
// A main window over its own model and settings in a temporary folder, and
// the steps the main-window tests share: clicking toolbar buttons, going
// through the options window, writing project files.

#include <QSignalSpy>
#include <memory>

#include "core/filesystem.h"
#include "core/model.h"
#include "ui/bindingdialog.h"
#include "ui/mainwindow.h"
#include "ui/optionswindow.h"
#include "ui/reviewflow.h"
#include "uitestsupport.h"

Q_DECLARE_METATYPE(hw::RunResult)

// Runs a helper that uses QVERIFY/QCOMPARE and leaves the test when it failed.
#define CHECKED(call)                         \
  do {                                        \
    call;                                     \
    if (QTest::currentTestFailed()) return;   \
  } while (0)

namespace uitest {

inline constexpr int kRunTimeout = 60000;

using hw::MainWindow;
using hw::RunResult;

// One main window over its own model, in a temporary folder.
struct Session {
  QTemporaryDir dir;
  hw::Model model;
  hw::RealFileSystem fs;
  std::unique_ptr<MainWindow> window;

  // review: "Review changes before writing"; off, Start writes at once,
  // as the tests of the run itself expect.
  explicit Session(bool review = false) {
    hw::BuildCommandSets(model);
    hw::SetReviewBeforeWriting(path(QStringLiteral("Default.ini")), review);
    window = std::make_unique<MainWindow>(model, fs,
                                          hw::AppPaths{path(QStringLiteral("Default.ini")),
                                                       path(QStringLiteral("UserList.INI"))});
    window->show();
  }
  // A test that failed half-way may leave a run behind; the worker must not
  // outlive the window and the model. A waiting binding dialog is cancelled.
  ~Session() {
    (void)QTest::qWaitFor(
        [this] {
          if (hw::BindingDialog* dialog = window->bindingDialog(); dialog && !dialog->hasDecided())
            uitest::PressCloseBox(dialog);
          return !window->runActive();
        },
        kRunTimeout);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  MainWindow& w() { return *window; }
  QString path(const QString& rel) const { return dir.path() + QLatin1Char('/') + rel; }
  QString root() const { return dir.path() + QLatin1Char('/'); }
  QString projectFolder() const { return path(QStringLiteral("project")); }

  // Lays out a golden case's input in <tmp>/project and opens its project
  // file the way start-up does.
  QString openGolden(const QString& name) {
    const QString file = projectFolder() + QStringLiteral("/project.pbm");
    if (!uitest::CopyGoldenInput(name, projectFolder())) return QString();
    model.Switch = {};
    model.ProjectFile = file;
    window->LoadProjectFile(file);
    window->ShowProjectPath();
    return file;
  }

  // A small common file on disk.
  QString touch(const QString& rel) {
    const QString p = path(rel);
    uitest::WriteBytes(p, "; common file\n");
    return p;
  }
};

inline void ClickToolButton(MainWindow& w, int item) {
  QWidget* button = uitest::ToolButtonFor(&w, w.action(item));
  QVERIFY2(button, qPrintable(QStringLiteral("no tool button for item %1").arg(item)));
  QVERIFY2(button->isEnabled(), qPrintable(QStringLiteral("tool button %1 is disabled").arg(item)));
  QTest::mouseClick(button, Qt::LeftButton);
}

// Start Generate through its toolbar button; the options window opens.
inline void OpenOptionsWindow(MainWindow& w) {
  CHECKED(ClickToolButton(w, hw::ItemStartGenerate));
  QTRY_VERIFY(w.optionsWindow() && w.optionsWindow()->isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(w.optionsWindow()));
}

// Start Generate, Start, and wait for the end of the run.
inline void RunThroughOptionsWindow(MainWindow& w, RunResult expected) {
  QSignalSpy finished(&w, &MainWindow::runFinished);
  CHECKED(OpenOptionsWindow(w));
  QTest::mouseClick(w.optionsWindow()->startButton(), Qt::LeftButton);
  QVERIFY(finished.wait(kRunTimeout));
  QCOMPARE(finished.first().first().value<RunResult>(), expected);
  QTRY_VERIFY(!w.optionsWindow());
}

inline QByteArray ProjectFileBytes(const QStringList& commonFiles, const hw::Switches& sw) {
  QByteArray out = "[FILES]\n";
  for (const QString& f : commonFiles) out += f.toUtf8() + '\n';
  out += "\n[SWITCH]\n";
  for (int i = 0; i < hw::SwitchCount; ++i) out += QByteArray(hw::kSwitchKeys[i]) + '=' + QByteArray::number(sw[i]) + '\n';
  out += "\n[WINDOW]\n\n[MENU]\n\n[MENUITEM]\n\n[STATUSBAR]\n\n[TOOLBAR]\n\n[GADGET]\n\n[FINGERPRINT]\n\n";
  return out;
}

}  // namespace uitest
