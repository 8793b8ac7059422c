#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace hw {

Translations::Translations(const QLocale& locale) {
  auto install = [this, &locale](const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
    QCoreApplication::installTranslator(translator.get());
    installed_.push_back(std::move(translator));
    return true;
  };
  // Qt's own texts first, so that Hookwright's translation is asked first.
  install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  loaded_ = install(QStringLiteral("hookwright"), QStringLiteral(":/i18n"));
}

Translations::~Translations() {
  for (const auto& t : installed_) QCoreApplication::removeTranslator(t.get());
}

}  // namespace hw
