// Keeps Main.pb pointed at the main window (the first window of the form
// code) and, with macOS menu events on, adds the application-menu block once.

#include "core/model.h"
#include "generator/generators.h"
#include "core/textops.h"

namespace hw {
namespace {

bool HasMacMenuBlock(const QStringList& lines) {
  bool inBlock = false;
  for (const QString& line : lines) {
    if (line.contains(QLatin1String("CompilerIf #PB_Compiler_OS = #PB_OS_MacOS"))) {
      inBlock = true;
      continue;
    }
    if (!inBlock) continue;
    if (line.contains(QLatin1String("MenuItem(#PB_Menu_Quit"))) return true;
    if (line.contains(QLatin1String("CompilerEndIf"))) inBlock = false;
  }
  return false;
}

// Points the first "If WindowID(#" test of the line at window w; only the
// constant inside that call changes, the rest of the line is the
// developer's.
QString PointWindowTestAt(const QString& line, const QString& w) {
  const QLatin1String test("If WindowID(#");
  const qsizetype from = line.indexOf(test) + test.size();
  qsizetype to = from;
  while (to < line.size() && (line[to].isLetterOrNumber() || line[to] == u'_')) ++to;
  return line.left(from) + w + line.mid(to);
}

}  // namespace

void UpdateMainProgram(Model& m) {
  if (m.Windows.isEmpty()) return;  // Step 1 refuses a form without windows
  const QString& w = m.Windows.first();
  const QString openCall = QStringLiteral("Open_") + w + QStringLiteral("()");

  for (QString& line : m.MainCode) {
    if (line.contains(QLatin1String("Open_WindowXY()")))
      line = ReplaceIgnoringCase(line, u"Open_WindowXY()", openCall);
    else if (line.contains(QLatin1String("If WindowID(#")))
      line = PointWindowTestAt(line, w);
  }

  if (!m.sw(SwMacMenuEvents) || HasMacMenuBlock(m.MainCode)) return;
  for (qsizetype i = 0; i < m.MainCode.size(); ++i) {
    if (!m.MainCode[i].contains(QLatin1String("If WindowID(#"))) continue;
    const QStringList block = {
        QStringLiteral("    "),
        QStringLiteral("    CompilerIf #PB_Compiler_OS = #PB_OS_MacOS"),
        QStringLiteral("      If Not IsMenu(#") + w + QLatin1Char(')'),
        QStringLiteral("        CreateMenu(0, WindowID(#") + w + QStringLiteral("))"),
        QStringLiteral("      EndIf"),
        QStringLiteral("      MenuItem(#PB_Menu_About, \"\")"),
        QStringLiteral("      MenuItem(#PB_Menu_Preferences, \"\")"),
        QStringLiteral("      MenuItem(#PB_Menu_Quit, \"\")"),
        QStringLiteral("    CompilerEndIf"),
    };
    for (qsizetype k = 0; k < block.size(); ++k) m.MainCode.insert(i + 1 + k, block[k]);
    return;
  }
}

}  // namespace hw
