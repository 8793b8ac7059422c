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

// Event files lose the editor's settings block at their end: from a line
// that starts with "; IDE Options" to the end, when only comment or empty
// lines follow it. The editor writes that block last and rewrites it on
// every save, so new handlers go in front of it; other comments the
// developer wrote at the end stay. An empty line takes the block's place,
// so an appended handler does not stick to the line before it.
void LoadEventFile(FileSystem& fs, const QString& path, QStringList* dest) {
  if (!ReadLines(fs, path, Decoding::Detected, dest)) return;
  qsizetype block = -1;
  for (qsizetype i = dest->size() - 1; i >= 0; --i) {
    const QString& line = dest->at(i);
    if (!line.isEmpty() && !line.startsWith(QLatin1Char(';'))) break;
    if (line.startsWith(QLatin1String("; IDE Options"))) block = i;
  }
  if (block < 0) return;
  dest->resize(block);
  if (!dest->isEmpty() && !dest->last().isEmpty()) dest->append(QString());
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
