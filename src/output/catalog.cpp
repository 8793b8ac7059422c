#include "output/catalog.h"

#include "core/model.h"

namespace hw {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Index of the first character from i on that is not a blank.
qsizetype SkipBlanks(QStringView line, qsizetype i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i;
}

}  // namespace

QString QuoteCatalogField(QStringView text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (QChar c : text) {
    if (c == u'"') out += u'"';
    out += c;
  }
  out += u'"';
  return out;
}

QStringList SplitCatalogLine(QStringView line) {
  QStringList fields;
  const qsizetype n = line.size();
  qsizetype i = 0;
  while (true) {
    const qsizetype open = SkipBlanks(line, i);
    if (open < n && line[open] == u'"') {
      // A quoted field ends at a double quote that only blanks separate
      // from the next ";" or the end of the line; a doubled one is a quote.
      QString text;
      qsizetype k = open + 1;
      while (k < n) {
        if (line[k] == u'"') {
          const qsizetype after = SkipBlanks(line, k + 1);
          if (after == n || line[after] == u';') {
            k = after;
            break;
          }
          if (k + 1 < n && line[k + 1] == u'"') ++k;
        }
        text += line[k++];
      }
      fields.append(text);
      i = k;
    } else {
      qsizetype end = line.indexOf(u';', i);
      if (end < 0) end = n;
      fields.append(line.sliced(i, end - i).toString());
      i = end;
    }
    if (i >= n) break;
    ++i;  // the ";"
  }
  return fields;
}

void ReadCatalogLines(const QStringList& lines, LanguageMap& map) {
  for (qsizetype i = 1; i < lines.size(); ++i) {  // the first line is the header
    const QStringList fields = SplitCatalogLine(lines[i]);
    const QString& key = fields.first();
    if (key.isEmpty()) continue;
    const QString value = fields.size() > 1 ? fields[1] : QString();
    map.insert(key, value.isEmpty() ? key : value);
  }
}

QStringList CatalogLines(const Model& m) {
  QStringList lines{QStringLiteral("Default;Language")};
  for (const QString& key : m.Language.keys()) {
    const QString value = m.Language.value(key);
    lines.append(QuoteCatalogField(key) + QLatin1Char(';') + QuoteCatalogField(value == key ? QString() : value));
  }
  return lines;
}

}  // namespace hw
