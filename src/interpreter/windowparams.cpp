// Optional rewrites of OpenWindow and ImageGadget calls: the first window as
// parent of the others, automatic window positions, and image gadgets
// created without an image.

#include <QStringList>

#include "core/model.h"
#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {

void SetParentWindows(Model& m) {
  QString first;
  bool seen = false;
  for (QString& line : m.FormCode) {
    if (!FindKeyword(line, u"OPENWINDOW(#")) continue;
    if (!seen) {
      const qsizetype p = FindText(line, QLatin1Char('('));
      const qsizetype c = FindText(line, QLatin1Char(','));
      first = TrimSpaces(MidPart(line, p + 1, c - p - 1));
      seen = true;
      continue;
    }
    const qsizetype p = FindText(line, QLatin1Char('(')) + 1;
    const qsizetype e = FindReverse(line, QLatin1Char(')'), 0);
    QStringList fields = MidPart(line, p, e - p).split(QLatin1Char(','));
    fields.resize(10);  // fields 1 to 10; missing fields are empty
    const QString parent = QStringLiteral(", WindowID(") + first + QLatin1Char(')');
    QString args;
    if (!fields[6].isEmpty())
      args = fields.mid(0, 7).join(QLatin1Char(',')) + parent;
    else  // a call without flags gets a valid flags value before the parent
      args = fields.mid(0, 6).join(QLatin1Char(',')) + QStringLiteral(", #PB_Window_SystemMenu") + parent;
    // The whole rest of the line is kept, from the last ")" on.
    line = LeftPart(line, p - 1) + args + RestFrom(line, e);
  }
}

void IgnoreWindowPositions(Model& m) {
  for (QString& line : m.FormCode) {
    if (!FindKeyword(line, u"OPENWINDOW(#")) continue;
    const qsizetype c1 = FindText(line, QLatin1Char(',')) + 1;
    const qsizetype c2 = FindText(line, QLatin1Char(','), c1) + 1;
    const qsizetype c3 = FindText(line, QLatin1Char(','), c2) + 1;
    line = LeftPart(line, c1 - 1) + QStringLiteral(" #PB_Ignore, #PB_Ignore,") + RestFrom(line, c3);
  }
}

void ZeroImageGadgets(Model& m) {
  for (QString& line : m.FormCode) {
    qsizetype p = FindKeyword(line, u"IMAGEGADGET(#");
    if (!p) continue;
    for (int i = 0; i < 5; ++i) p = FindText(line, QLatin1Char(','), p) + 1;
    line = LeftPart(line, p) + QStringLiteral("0)");
  }
}

}  // namespace hw
