#pragma once
// The language of the desktop application: Hookwright's own texts and Qt's
// standard buttons in the language of a locale, when a translation exists.
// The texts written in the source are English.

#include <QLocale>
#include <memory>
#include <vector>

class QTranslator;

namespace hw {

class Translations {
 public:
  // Installs the translations for locale into the application; they stay
  // installed while this object lives.
  explicit Translations(const QLocale& locale);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // A translation of Hookwright's texts was found for the locale.
  bool loaded() const { return loaded_; }

 private:
  std::vector<std::unique_ptr<QTranslator>> installed_;
  bool loaded_ = false;
};

}  // namespace hw
