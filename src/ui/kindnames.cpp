/*
 * Maps a kind number onto its display name in the user's language.
 */
#include "ui/kindnames.h"

#include <QCoreApplication>

namespace hw {

QString KindName(int kind) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("hw::KindName", "Window"),    QT_TRANSLATE_NOOP("hw::KindName", "MenuBar"),
      QT_TRANSLATE_NOOP("hw::KindName", "MenuItem"),  QT_TRANSLATE_NOOP("hw::KindName", "StatusBar"),
      QT_TRANSLATE_NOOP("hw::KindName", "ToolBar"),   QT_TRANSLATE_NOOP("hw::KindName", "Gadget"),
  };
  // Numbers are one-based: 1 gives "Window" and 6 "Gadget", while 0 or 7 give an empty string.
  return kind >= 1 && kind <= 6 ? QCoreApplication::translate("hw::KindName", kNames[kind - 1]) : QString();
}

}  // namespace hw
