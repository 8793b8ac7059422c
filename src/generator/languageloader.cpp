// Keeps LoadLanguage.pb in step with the collected texts: the count
// constant and the data list between "DefaultLanguage:" and
// "EndDefaultLanguage:". Everything else in the file is the developer's.

#include "core/host.h"
#include "core/model.h"
#include "generator/generators.h"

namespace hw {
namespace {

QStringView TrimBlanks(QStringView line) {
  qsizetype a = 0, b = line.size();
  while (a < b && (line[a] == u' ' || line[a] == u'\t')) ++a;
  while (b > a && (line[b - 1] == u' ' || line[b - 1] == u'\t')) --b;
  return line.mid(a, b - a);
}

// A count line defines the constant: it starts with it, blanks aside. A
// line that only names it (in a string, a comment, an expression) is the
// developer's.
bool IsCountLine(const QString& line) {
  return TrimBlanks(line).startsWith(QLatin1String("#MaxLanguage ="));
}

}  // namespace

DefaultLanguageBlock FindDefaultLanguageBlock(const QStringList& code) {
  DefaultLanguageBlock block;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QStringView line = TrimBlanks(code[i]);
    if (block.begin < 0) {
      if (line == QLatin1String("DefaultLanguage:")) block.begin = i;
    } else if (line == QLatin1String("EndDefaultLanguage:")) {
      block.end = i;
      return block;
    }
  }
  return DefaultLanguageBlock();
}

void UpdateLanguageLoader(Model& m, RunHost& host) {
  QStringList& code = m.LoadLanguageCode;
  const DefaultLanguageBlock block = FindDefaultLanguageBlock(code);
  // Without both labels there is no safe place for the list.
  if (!block.found()) {
    host.Log(QStringLiteral(" -> Warning: LoadLanguage.pb has no DefaultLanguage: block; left unchanged."));
    return;
  }
  for (qsizetype i = 0; i < block.begin; ++i)
    if (IsCountLine(code[i])) code[i] = QStringLiteral("#MaxLanguage = ") + QString::number(m.Language.size());

  QStringList result = code.mid(0, block.begin + 1);
  result.reserve(code.size() + m.Language.size());
  for (const QString& key : m.Language.keys()) result.append(QStringLiteral("  Data.s \"") + key + QLatin1Char('"'));
  result.append(code.mid(block.end));
  code = std::move(result);
}

}  // namespace hw
