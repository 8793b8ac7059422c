#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace hw {

Translations::Translations(const QLocale& locale) {
  auto install = [this](const QLocale& language, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, QStringLiteral("_"), folder)) return false;
    QCoreApplication::installTranslator(translator.get());
    installed_.push_back(std::move(translator));
    return true;
  };
  // Qt's own texts first, so that Hookwright's translation is asked first:
  // Qt's translations folder, or, for a program folder that carries its
  // own Qt (the Windows zip), its translations folder.
  if (!install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    install(locale, QStringLiteral("qtbase"), QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
  loaded_ = locale.language() != QLocale::English && install(locale, QStringLiteral("hookwright"), QStringLiteral(":/i18n"));
  // English, and every language without a translation: the English
  // catalogue holds the plural forms of the texts ("1 file", "3 files").
  if (!loaded_) install(QLocale(QLocale::English), QStringLiteral("hookwright"), QStringLiteral(":/i18n"));
}

Translations::~Translations() {
  for (const auto& t : installed_) QCoreApplication::removeTranslator(t.get());
}

}  // namespace hw
