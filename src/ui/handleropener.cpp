/*
 * Keeps the "open handlers with" command in an INI settings file and runs it for a handler's file
 * and line. HandlerCommandLine splits the command into words and fills in %f and %l inside each
 * word. OpenHandler starts the result detached, or uses the desktop's default application when no
 * command is set.
 */
#include "ui/handleropener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include "core/projectpaths.h"

namespace hw {
namespace {

const QString kKey = QStringLiteral("FormView/OpenHandlersWith");

}  // namespace

QString OpenHandlersWith(const QString& settingsFile) {
  return QSettings(settingsFile, QSettings::IniFormat).value(kKey).toString();
}

void SetOpenHandlersWith(const QString& settingsFile, const QString& command) {
  // Stored trimmed, so a command of only spaces reads back empty and selects the desktop fallback.
  QSettings(settingsFile, QSettings::IniFormat).setValue(kKey, command.trimmed());
}

QStringList HandlerCommandLine(const QString& command, const QString& file, int line) {
  QStringList words = QProcess::splitCommand(command);
  const QString shown = NativePath(file), number = QString::number(line);
  for (QString& word : words) {
    // One pass over the word, so a file name holding "%l" stays as it is.
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
      if (word[i] == QLatin1Char('%') && i + 1 < word.size()) {
        const QChar c = word[i + 1];
        if (c == QLatin1Char('f')) {
          out += shown;
          ++i;
          continue;
        }
        if (c == QLatin1Char('l')) {
          out += number;
          ++i;
          continue;
        }
      }
      out += word[i];
    }
    word = out;
  }
  return words;
}

bool OpenHandler(const QString& command, const QString& file, int line, QString* error) {
  if (command.trimmed().isEmpty()) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return true;
    *error = QCoreApplication::translate("hw::HandlerOpener", "No application opens %1.").arg(NativePath(file));
    return false;
  }
  QStringList words = HandlerCommandLine(command, file, line);
  if (words.isEmpty()) {
    *error = QCoreApplication::translate("hw::HandlerOpener", "\"Open handlers with\" names no program.");
    return false;
  }
  // The first word is the program; the rest are its substituted arguments.
  const QString program = words.takeFirst();
  if (QProcess::startDetached(program, words)) return true;
  *error = QCoreApplication::translate("hw::HandlerOpener", "%1 cannot be started.").arg(program);
  return false;
}

}  // namespace hw
