#pragma once
// The language of the desktop application: Hookwright's own texts and Qt's
// standard buttons in the language of a locale, when a translation exists.
// The texts written in the source are English; an English catalogue gives
// their plural forms ("1 old name stays unbound", "3 files watched") in
// English and in every language without a translation of its own.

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

  // A translation of Hookwright's texts into the locale's language (not
  // English) was found.
  bool loaded() const { return loaded_; }

 private:
  std::vector<std::unique_ptr<QTranslator>> installed_;
  bool loaded_ = false;
};

}  // namespace hw
