#pragma once
// The language catalog's line format. The first line is the header
// "Default;Language"; every other line holds a text and its translation,
// separated by ";". The generator writes both in double quotes and doubles a
// double quote inside them, so a field may hold ";" and quotes:
//   "Cancel";"Abbrechen; sofort"
//   "Say ""Hi""";""
// An empty translation ("") means the text is not translated yet. Reading is
// lenient with hand-edited lines: a field that does not start with a double
// quote runs to the next ";" as it stands, blanks around a quoted field are
// ignored, and a lone double quote inside a quoted field is kept.
// LoadLanguage.pb's generated reader parses the same format.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace hw {

struct Model;
class LanguageMap;

// The text in double quotes, inner double quotes doubled.
QString QuoteCatalogField(QStringView text);
// Every field of one line, unquoted.
QStringList SplitCatalogLine(QStringView line);

// Adds the entries of a catalog's lines (the header skipped) to map: a text
// without a translation maps to itself, lines without a text are skipped, a
// later line wins.
void ReadCatalogLines(const QStringList& lines, LanguageMap& map);
// The catalog's lines for the current language map.
QStringList CatalogLines(const Model& m);

}  // namespace hw
