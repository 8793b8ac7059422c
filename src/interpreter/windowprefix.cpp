// Window prefixes: every object constant a window's lines create or address
// becomes "<window>_<constant>", so constants of different windows never
// collide in the generated enumerations.

#include "core/host.h"
#include "core/model.h"
#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {
namespace {

// The argument inside the second "(" of the line, up to the first ")":
// the window constant of a WindowID call.
QString InnerWindowName(const QString& line, qsizetype a) {
  a = FindText(line, QLatin1Char('('), a) + 2;
  const qsizetype b = FindText(line, QLatin1Char(')'));
  return TrimSpaces(MidPart(line, a, b - a));
}

// True when the constant after the "#" at 0-based position hash is one of
// PureBasic's own ("#PB_..."), or, with anyOnly, "#PB_Any" itself.
bool IsPureBasicConstant(QStringView line, qsizetype hash, bool anyOnly) {
  const QStringView rest = line.mid(hash + 1);
  if (!anyOnly) return rest.startsWith(u"PB_", Qt::CaseInsensitive);
  return rest.startsWith(u"PB_Any", Qt::CaseInsensitive) && (rest.size() == 6 || !IsWordChar(rest[6]));
}

// The prefix goes directly after the "#" at hashPos (1-based); PureBasic's
// own constants (a #PB_Any that stays, a flag) are never prefixed.
void InsertPrefixAt(QString& line, qsizetype hashPos, const QString& prefix) {
  if (!IsPureBasicConstant(line, hashPos - 1, false)) line.insert(hashPos, prefix);
}

// Inserts the prefix after every "(#" whose command word is an object
// command. The word is the text between the last space (failing that, the
// last tab) before the "(" and the "(", trimmed of spaces and then tabs.
// The line is rebuilt in one pass, remembering the last space and tab
// written so far, so a very long line costs no more than its length; the
// inserted prefixes are not searched again.
// The work buffers of PrefixObjectConstants, reused from line to line.
struct PrefixBuffers {
  QString out;
};

QString PrefixObjectConstants(const QString& line, const QString& prefix, const NameSet& commands,
                              qsizetype longestCommand, PrefixBuffers& buffers) {
  if (!FindText(line, u"(#", 1)) return line;  // nothing to prefix: the line is shared, not copied
  QString& out = buffers.out;
  out.resize(0);  // keeps the buffer
  qsizetype lastSpace = -1, lastTab = -1;  // 0-based positions in out
  auto append = [&](QStringView text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
      if (text[k] == u' ') lastSpace = out.size() + k;
      else if (text[k] == u'\t') lastTab = out.size() + k;
    }
    out.append(text);
  };
  const QStringView view(line);
  qsizetype from = 1;  // 1-based position in line not yet copied
  for (qsizetype p = FindText(line, u"(#", 1); p; p = FindText(line, u"(#", from)) {
    append(view.mid(from - 1, p - from));
    // The word before "(": after the last space, or the last tab when the
    // text so far holds no space.
    const qsizetype wordStart = (lastSpace >= 0 ? lastSpace : lastTab) + 1;
    qsizetype b = wordStart, e = out.size();
    while (b < e && out[b] == u'\t') ++b;  // no space can follow the last one
    while (e > b && out[e - 1] == u'\t') --e;
    const bool command = e - b <= longestCommand && commands.contains(QStringView(out).mid(b, e - b));
    append(u"(#");
    if (command && !IsPureBasicConstant(line, p, true)) append(prefix);
    from = p + 2;
  }
  append(view.mid(from - 1));
  return QString(out.constData(), out.size());  // lines live as long as the run: no spare room
}

}  // namespace

namespace {

enum class LineResult { Done, AnyWindow };

// One form-code line: a window-naming line sets the prefix; the object
// constants the line creates or addresses get it.
LineResult PrefixLine(QString& line, QString& prefix, const NameSet& commands, qsizetype longestCommand,
                      KeywordLine& keys, PrefixBuffers& buffers) {
  const qsizetype semicolon = FindText(line, QLatin1Char(';'));
  if (semicolon >= 1 && semicolon <= 9) return LineResult::Done;
  if (!line.contains(QLatin1Char('('))) return LineResult::Done;  // every keyword holds "("
  // The keyword index is made again whenever a prefix has changed the line.
  keys.Reset(line);
  auto has = [&](const Keyword& keyword) {
    if (keys.text().data() != line.constData() || keys.text().size() != line.size()) keys.Reset(line);
    return keys.Find(keyword);
  };

  if (has(u"OPENWINDOW(#")) {
    const qsizetype a = FindText(line, QLatin1Char('(')) + 2;
    const qsizetype b = FindText(line, QLatin1Char(','));
    const QString name = TrimSpaces(MidPart(line, a, b - a));
    if (UpperCase(name) == QLatin1String("PB_ANY")) return LineResult::AnyWindow;
    prefix = name + QLatin1Char('_');
    return LineResult::Done;
  }
  if (has(u"USEGADGETLIST(")) {
    // The gadget list of another gadget (UseGadgetList(GadgetID(#List)))
    // belongs to the same window: only a window's list switches.
    if (const qsizetype p = has(u"WINDOWID(#")) prefix = InnerWindowName(line, p + 2) + QLatin1Char('_');
    return LineResult::Done;
  }
  if (has(u"CREATETOOLBAR(")) prefix = InnerWindowName(line, FindText(line, QLatin1Char('(')) + 2) + QLatin1Char('_');
  if (has(u"CREATESTATUSBAR("))
    prefix = InnerWindowName(line, FindText(line, QLatin1Char('(')) + 2) + QLatin1Char('_');
  if (has(u"CREATEGADGETLIST(") || has(u"ADDSTATUSBARFIELD(")) return LineResult::Done;

  // A prefix is empty or ends in "_", which none of the keywords below
  // holds, so prefixing cannot make one appear unless the prefix holds a
  // "(": a line without them is not searched again.
  const bool more = prefix.contains(u'(') || has(u"TOOLBARTOOLTIP(") || has(u"SPLITTERGADGET(") || has(u"MDIGADGET(");
  line = PrefixObjectConstants(line, prefix, commands, longestCommand, buffers);
  if (!more) return LineResult::Done;

  // The button constant in a toolbar tooltip's second argument.
  if (qsizetype p = has(u"TOOLBARTOOLTIP(")) {
    p = FindText(line, QLatin1Char(','), p) + 1;
    p = FindText(line, QLatin1Char('#'), p);
    if (p) InsertPrefixAt(line, p, prefix);
  }

  // The two gadgets a splitter or MDI gadget joins.
  for (const Keyword& keyword : {Keyword(u"SPLITTERGADGET("), Keyword(u"MDIGADGET(")}) {
    qsizetype p = has(keyword);
    if (!p) continue;
    for (int i = 0; i < 5; ++i) p = FindText(line, QLatin1Char(','), p) + 1;
    p = FindText(line, QLatin1Char('#'), p);
    if (p) InsertPrefixAt(line, p, prefix);
    p = FindText(line, QLatin1Char(','), p) + 1;
    p = FindText(line, QLatin1Char('#'), p);
    if (p) InsertPrefixAt(line, p, prefix);
  }
  return LineResult::Done;
}

}  // namespace

bool ApplyWindowPrefixes(Model& m, RunHost& host) {
  qsizetype longestCommand = 0;
  for (QStringView c : m.ObjectCommands.views()) longestCommand = qMax(longestCommand, c.size());

  m.FormLineWindows.clear();
  m.FormLineWindows.reserve(m.FormCode.size());
  QString prefix;
  KeywordLine keys;
  PrefixBuffers buffers;
  const qsizetype known = qMin(m.FormLineFiles.size(), m.FormDesignerLines.size());
  for (qsizetype i = 0; i < m.FormCode.size(); ++i) {
    // A form-designer file opens its own windows: no window of an earlier
    // file carries into it.
    if (i > 0 && i < known && m.FormDesignerLines[i] && m.FormLineFiles[i] != m.FormLineFiles[i - 1]) prefix.clear();
    QString& line = m.FormCode[i];
    if (PrefixLine(line, prefix, m.ObjectCommands, longestCommand, keys, buffers) == LineResult::AnyWindow) {
      host.Log(QStringLiteral(" -> Error: Find OpenWindow with '#PB_Any', Not supported. Stop!"));
      return false;
    }
    m.FormLineWindows.append(prefix);
  }
  return true;
}

}  // namespace hw
