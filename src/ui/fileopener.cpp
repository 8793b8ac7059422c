/*
 * Opens a named file for the user. OpenFile turns the settings' editor command into a program and
 * arguments with EditorCommandLine and starts it detached; when no command is set, it hands the
 * file to the desktop. Every failure path ends in TellNotOpened, which names the file and, if
 * there was a command, that command.
 */
#include "ui/fileopener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/projectpaths.h"
#include "core/settings.h"
#include "ui/prompts.h"

namespace hw {
namespace {

void TellNotOpened(QWidget* parent, const QString& file, const QString& command) {
  // An empty command means the desktop was asked, so the message blames the missing program rather
  // than a command.
  const QString text =
      command.isEmpty()
          ? QCoreApplication::translate("hw::FileOpener", "No program is set up to open %1.").arg(NativePath(file))
          : QCoreApplication::translate("hw::FileOpener", "The command \"%1\" did not start for %2.")
                .arg(command, NativePath(file));
  Ask(parent, QMessageBox::Information, QCoreApplication::translate("hw::FileOpener", "Open File"), text,
      QMessageBox::Ok,
      QCoreApplication::translate(
          "hw::FileOpener",
          "Set your editor under \"Open handlers with\" in the Start Generate window (Action > Start "
          "Generate): %f stands for the file, %l for the line, for example: kate --line %l %f"));
}

// The desktop's program for the file. Where the desktop hands files to
// xdg-open, which cannot tell Qt whether a program took the file, its exit
// code tells; the process is not owned by the window, since xdg-open may
// wait for the program it started, which must outlive Hookwright.
void OpenWithDesktop(QWidget* parent, const QString& file) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  const QString platform = QGuiApplication::platformName();
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // xdg-open is used only on X11 or Wayland and only when it is found on the PATH; otherwise
  // QDesktopServices decides.
  if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) && !xdgOpen.isEmpty()) {
    auto* process = new QProcess;
    // The QPointer becomes null if the window is deleted while the process runs, so a late message
    // never gets a deleted parent.
    QPointer<QWidget> window(parent);
    QObject::connect(process, &QProcess::finished, process,
                     [process, window, file](int code, QProcess::ExitStatus how) {
                       process->deleteLater();
                       // A crash or a non-zero exit is taken to mean that no program took the
                       // file.
                       if (how != QProcess::NormalExit || code != 0) TellNotOpened(window, file, QString());
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, window, file](QProcess::ProcessError error) {
      // Only a failed start is handled here. A crash also ends in finished(), which already
      // deletes the process and tells the user, so handling it here as well would tell twice.
      if (error != QProcess::FailedToStart) return;
      process->deleteLater();
      TellNotOpened(window, file, QString());
    });
    // The process is not waited for; its result arrives through the two connections above.
    process->start(xdgOpen, {file});
    return;
  }
#endif
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) TellNotOpened(parent, file, QString());
}

}  // namespace

QStringList EditorCommandLine(const QString& command, const QString& file, int line) {
  QStringList words = QProcess::splitCommand(command);
  bool named = false;
  for (QString& word : words) {
    // named is checked before the word is filled in, so a "%f" inside the file name itself does
    // not count as the placeholder.
    named = named || word.contains(QLatin1String("%f"));
    // The line first: a file name may hold "%l" itself.
    word.replace(QLatin1String("%l"), QString::number(line))
        .replace(QLatin1String("%f"), QDir::toNativeSeparators(file));
  }
  if (!words.isEmpty() && !named) words.append(QDir::toNativeSeparators(file));
  return words;
}

void OpenFile(QWidget* parent, const QString& settingsFile, const QString& file, int line) {
  // Without a settings file there is no command, so the empty command line below falls through to
  // the desktop.
  const QString command = settingsFile.isEmpty() ? QString() : EditorCommand(settingsFile);
  const QStringList words = EditorCommandLine(command, file, line);
  if (words.isEmpty()) {
    OpenWithDesktop(parent, file);
    return;
  }
  // The first word is the program and the rest are its arguments. The editor is started detached,
  // so it is not tied to this process.
  if (!QProcess::startDetached(words.first(), words.mid(1))) TellNotOpened(parent, file, command);
}

}  // namespace hw
