// Loads the developer's existing generated files (or the built-in starting
// code) and the language catalog at the start of a run.

#include "core/filesystem.h"
#include "core/model.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "generator/templates.h"
#include "core/textops.h"
#include "output/catalog.h"
#include "output/output.h"

namespace hw {
namespace {

void LoadOrTemplate(FileSystem& fs, const QString& path, const char16_t* templ, QStringList* dest) {
  if (!ReadLines(fs, path, Decoding::Detected, dest)) *dest = TemplateLines(templ);
}

// Event files lose the editor's option comments at their end.
void LoadEventFile(FileSystem& fs, const QString& path, QStringList* dest) {
  if (!ReadLines(fs, path, Decoding::Detected, dest)) return;
  while (!dest->isEmpty() && dest->last().startsWith(QLatin1Char(';'))) dest->removeLast();
}

void LoadCatalog(Model& m, FileSystem& fs, const QString& path) {
  QStringList lines;
  if (ReadLines(fs, path, Decoding::Detected, &lines)) ReadCatalogLines(lines, m.Language);
}

}  // namespace

void LoadExistingCode(Model& m, FileSystem& fs) {
  const QString folder = m.projectFolder();
  LoadOrTemplate(fs, folder + QStringLiteral("Main.pb"), kMainTemplate, &m.MainCode);
  m.EventMainCode = EventMainTemplate(m.sw(SwMacMenuEvents));
  LoadOrTemplate(fs, folder + QStringLiteral("LoadLanguage.pb"), kLoadLanguageTemplate, &m.LoadLanguageCode);
  LoadEventFile(fs, folder + QStringLiteral("EventMenu.pb"), &m.EventMenuCode);
  LoadEventFile(fs, folder + QStringLiteral("EventGadget.pb"), &m.EventGadgetCode);
  LoadEventFile(fs, folder + QStringLiteral("EventWindow.pb"), &m.EventWindowCode);
  LoadCatalog(m, fs, folder + QStringLiteral("Catalog"));
}

}  // namespace hw
