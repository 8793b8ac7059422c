// Texts of the form code: menu-item tab escapes, and with multi-language on
// the MyLanguage() wrapping and the collection of language keys.

#include "core/filesystem.h"
#include "core/host.h"
#include "core/eventtext.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {

// Inside a MenuItem line each written "\t" ends the string, joins #TAB$ and opens a new string, so
// "Open\tCtrl+O" becomes "Open" + #TAB$ + "Ctrl+O".
void ExpandMenuItemTabs(Model& m) {
  for (QString& line : m.FormCode)
    if (FindKeyword(line, u"MENUITEM(#")) line = ReplaceIgnoringCase(line, u"\\t", u"\" + #TAB$ + \"");
}

void WrapLanguageStrings(Model& m) {
  const QChar quote(u'"');
  for (QString& line : m.FormCode) {
    // Window titles and image file names stay untranslated.
    if (FindKeyword(line, u"OPENWINDOW(") || FindKeyword(line, u"LOADIMAGE(") || FindKeyword(line, u"CATCHIMAGE("))
      continue;
    // Only the first quoted string of a line is wrapped. Positions count from 1, and 0 means no
    // quote: for a = "Hi", q1 is 5, q2 is 8 and n is 2, and the line becomes a = MyLanguage("Hi").
    const qsizetype q1 = FindText(line, quote);
    if (!q1) continue;
    const qsizetype q2 = FindText(line, quote, q1 + 1);
    const qsizetype n = q2 - q1 - 1;
    line = LeftPart(line, q1 - 1) + QStringLiteral("MyLanguage(\"") + MidPart(line, q1 + 1, n) +
           QStringLiteral("\")") + RestFrom(line, q1 + n + 2);
  }
}

void CollectLanguageKeys(Model& m, const QStringList& lines) {
  const QChar quote(u'"');
  for (const QString& line : lines) {
    if (!FindKeyword(line, u"MYLANGUAGE(")) continue;
    const qsizetype a = FindText(line, quote) + 1;
    const qsizetype b = FindText(line, quote, a);
    const qsizetype n = b - a;
    if (n <= 0) continue;
    const QString key = MidPart(line, a, n);
    // Each new key stands for itself, and a key already present keeps the value it has.
    if (!m.Language.contains(key)) m.Language.insert(key, key);
  }
}

void CollectLanguageStrings(Model& m, RunHost& host, FileSystem& fs) {
  DecodeKeptEventFiles(m);
  for (const QStringList* list : {&m.FormCode, &m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode})
    CollectLanguageKeys(m, *list);
  for (const QString& path : m.IncludeFiles) {
    // The buffer is emptied for each file, so one include's lines never add to the next one's
    // keys.
    m.IncludeCode.clear();
    QString reason;
    const ReadStatus read = ReadLines(fs, path, Decoding::Detected, &m.IncludeCode, nullptr, &reason);
    if (read == ReadStatus::Missing) continue;  // include files are never created
    // A file that exists but can't be read is logged and skipped, and the other files still give
    // their keys.
    if (read != ReadStatus::Ok) {
      host.Log(QStringLiteral(" -> Error OpenFile ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
      continue;
    }
    CollectLanguageKeys(m, m.IncludeCode);
  }
}

}  // namespace hw
