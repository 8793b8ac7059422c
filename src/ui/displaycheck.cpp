/*
 * Finds a start without a display before Qt would abort on it. Only on non-Apple Unix does it
 * check any non-empty DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, or a -platform argument;
 * otherwise it returns the message.
 */
#include "ui/displaycheck.h"

#include <QtGlobal>

namespace hw {

QString MissingDisplayMessage(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(name)) return QString();
  if (arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform")))
    return QString();
  return QStringLiteral(
      "hookwright: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
      "use hookwright-cli to generate without one");
#else
  Q_UNUSED(arguments);
  return QString();
#endif
}

}  // namespace hw
