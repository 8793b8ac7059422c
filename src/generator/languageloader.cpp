// Keeps LoadLanguage.pb in step with the collected texts: the count
// constant and the data list between "DefaultLanguage:" and its end label.
// Everything else in the file is the developer's.

#include "core/host.h"
#include "core/model.h"
#include "generator/generators.h"

namespace hw {

void UpdateLanguageLoader(Model& m, RunHost& host) {
  QStringList& code = m.LoadLanguageCode;
  qsizetype anchor = -1;
  for (qsizetype i = 0; i < code.size() && anchor < 0; ++i)
    if (code[i].contains(QLatin1String("DefaultLanguage:"))) anchor = i;
  qsizetype end = -1;
  for (qsizetype i = anchor + 1; anchor >= 0 && i < code.size() && end < 0; ++i)
    if (code[i].contains(QLatin1String("EndDefaultLanguage:")) || code[i].contains(QLatin1String("EndDataSection")))
      end = i;
  // Without both labels there is no safe place for the list: leave the
  // developer's file as it is.
  if (anchor < 0) {
    host.Log(QStringLiteral(" -> Warning: LoadLanguage.pb has no \"DefaultLanguage:\" label; left unchanged."));
    return;
  }
  if (end < 0) {
    host.Log(QStringLiteral(" -> Warning: LoadLanguage.pb has no end label after \"DefaultLanguage:\"; "
                            "left unchanged."));
    return;
  }

  for (qsizetype i = 0; i <= anchor; ++i)
    if (code[i].contains(QLatin1String("#MaxLanguage =")))
      code[i] = QStringLiteral("#MaxLanguage = ") + QString::number(m.Language.size());

  QStringList result = code.mid(0, anchor + 1);
  for (const QString& key : m.Language.keys()) result.append(QStringLiteral("  Data.s \"") + key + QLatin1Char('"'));
  result.append(code.mid(end));
  code = std::move(result);
}

}  // namespace hw
