/*
 * Finds and runs hookwright-preview, the companion program that draws 'preview' pictures. Its
 * input and output are passed straight through, and its exit code becomes the result.
 */
#include "cli/previewprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

namespace hw {

QString FindPreviewProgram(const QString& programDir) {
#ifdef Q_OS_WIN
  const QString name = QStringLiteral("hookwright-preview.exe");
#else
  const QString name = QStringLiteral("hookwright-preview");
#endif
  const QDir dir(programDir);
  // The folder beside the program is tried first, then ../libexec/hookwright/. The first
  // executable file found wins, and its path is cleaned so that ".." is resolved.
  for (const QString& candidate : {dir.filePath(name), dir.filePath(QStringLiteral("../libexec/hookwright/") + name)}) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isExecutable()) return QDir::cleanPath(info.absoluteFilePath());
  }
  return QString();
}

int RunPreviewProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start(program, arguments);
  // Both waits have no time limit. A crash counts as a failure, so 2 is returned in place of a
  // meaningless exit code.
  if (!process.waitForStarted(-1) || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
    std::fprintf(stderr, "hookwright-cli: cannot draw the pictures: %s (%s)\n",
                 qPrintable(QDir::toNativeSeparators(program)), qPrintable(process.errorString()));
    return 2;
  }
  return process.exitCode();
}

}  // namespace hw
