// Window prefixes: every object constant a window's lines create or address
// becomes "<window>_<constant>", so constants of different windows never
// collide in the generated enumerations.

#include "core/host.h"
#include "core/model.h"
#include "interpreter/passes.h"
#include "interpreter/textops.h"

namespace hw {
namespace {

const QChar kSpace(u' ');
const QChar kTab(u'\t');

// The argument inside the second "(" of the line, up to the first ")":
// the window constant of a WindowID call.
QString InnerWindowName(const QString& line, qsizetype a) {
  a = FindText(line, QLatin1Char('('), a) + 2;
  const qsizetype b = FindText(line, QLatin1Char(')'));
  return TrimSpaces(MidPart(line, a, b - a));
}

// The prefix goes directly after the "#" at hashPos (1-based).
void InsertPrefixAt(QString& line, qsizetype hashPos, const QString& prefix) { line.insert(hashPos, prefix); }

}  // namespace

bool ApplyWindowPrefixes(Model& m, RunHost& host) {
  QString prefix;
  for (QString& line : m.FormCode) {
    const qsizetype semicolon = FindText(line, QLatin1Char(';'));
    if (semicolon >= 1 && semicolon <= 9) continue;
    if (!line.contains(QLatin1Char('('))) continue;  // every keyword holds "("
    // Keyword tests run on the upper-cased line, made again only after a
    // prefix was inserted (the only change, and it always adds characters).
    QString upper = UpperCase(line);
    auto has = [&](QStringView keyword) {
        return FindText(upper, keyword);
    };

    if (has(u"OPENWINDOW(#")) {
      const qsizetype a = FindText(line, QLatin1Char('(')) + 2;
      const qsizetype b = FindText(line, QLatin1Char(','));
      const QString name = TrimSpaces(MidPart(line, a, b - a));
      if (UpperCase(name) == QLatin1String("PB_ANY")) {
        host.Log(QStringLiteral(" -> Error: Find OpenWindow with '#PB_Any', Not supported. Stop!"));
        return false;
      }
      prefix = name + QLatin1Char('_');
      continue;
    }
    if (has(u"USEGADGETLIST(")) {
      prefix = InnerWindowName(line, has(u"WINDOWID(") + 2) + QLatin1Char('_');
      continue;
    }
    if (has(u"CREATETOOLBAR(")) prefix = InnerWindowName(line, FindText(line, QLatin1Char('(')) + 2) + QLatin1Char('_');
    if (has(u"CREATESTATUSBAR("))
      prefix = InnerWindowName(line, FindText(line, QLatin1Char('(')) + 2) + QLatin1Char('_');
    if (has(u"CREATEGADGETLIST(") || has(u"ADDSTATUSBARFIELD(")) continue;

    // Every "(#" whose command word is an object command.
    for (qsizetype start = 1;;) {
      const qsizetype p = FindText(line, u"(#", start);
      if (p == 0) break;
      start = p + 2;
      qsizetype q = FindReverse(line, kSpace, p);
      if (q == 0) q = FindReverse(line, kTab, p);
      const QString word = UpperCase(TrimChar(TrimSpaces(MidPart(line, q + 1, p - q - 1)), kTab));
      if (m.ObjectCommands.contains(word)) InsertPrefixAt(line, p + 1, prefix);
    }

    // The button constant in a toolbar tooltip's second argument.
    if (qsizetype p = has(u"TOOLBARTOOLTIP(")) {
      p = FindText(line, QLatin1Char(','), p) + 1;
      p = FindText(line, QLatin1Char('#'), p);
      if (p) InsertPrefixAt(line, p, prefix);
    }

    // The two gadgets a splitter or MDI gadget joins.
    for (QStringView keyword : {QStringView(u"SPLITTERGADGET("), QStringView(u"MDIGADGET(")}) {
      qsizetype p = has(keyword);
      if (!p) continue;
      for (int i = 0; i < 5; ++i) p = FindText(line, QLatin1Char(','), p) + 1;
      p = FindText(line, QLatin1Char('#'), p);
      if (p) InsertPrefixAt(line, p, prefix);
      p = FindText(line, QLatin1Char(','), p) + 1;
      p = FindText(line, QLatin1Char('#'), p);
      if (p) InsertPrefixAt(line, p, prefix);
    }
  }
  return true;
}

}  // namespace hw
