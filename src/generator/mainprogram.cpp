// Keeps Main.pb pointed at the main window (the first window of the form
// code) and, with macOS menu events on, adds the application-menu block once.

#include <algorithm>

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

// The name of the procedure that opens window w: the procedure in whose
// lines the window's OpenWindow call stands. Empty when there is none.
QString OpeningProcedure(const QStringList& formCode, const QString& w) {
  const QString upperWindow = UpperCase(w);
  QString procedure;
  for (const QString& line : formCode) {
    const KeywordLine keys(line);
    if (const qsizetype p = keys.Find(u"PROCEDURE ")) {
      const QStringView before = QStringView(line).left(p - 1);
      if (std::all_of(before.begin(), before.end(), [](QChar c) { return c == u' ' || c == u'\t'; })) {
        const qsizetype open = FindText(line, QLatin1Char('('), p);
        procedure = TrimSpaces(open ? MidPart(line, p + 10, open - p - 10) : RestFrom(line, p + 10));
      }
      continue;
    }
    if (!keys.Find(u"OPENWINDOW(#")) continue;
    const qsizetype a = FindText(line, QLatin1Char('(')) + 2;
    const qsizetype b = FindText(line, QLatin1Char(','));
    if (UpperCase(TrimSpaces(MidPart(line, a, b - a))) == upperWindow) return procedure;
  }
  return QString();
}

}  // namespace

void UpdateMainProgram(Model& m) {
  if (m.Windows.isEmpty()) return;  // Step 1 refuses a form without windows
  const QString& w = m.Windows.first();
  // With the designer's names the window opens in "Open_" + window name.
  QString opener = OpeningProcedure(m.FormCode, w);
  if (opener.isEmpty()) opener = QStringLiteral("Open_") + w;
  const QString openCall = opener + QStringLiteral("()");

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
