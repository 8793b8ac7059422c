// Loads the developer's existing generated files (or the built-in starting
// code) and the language catalog at the start of a run.

#include "core/filesystem.h"
#include "core/model.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "generator/templates.h"
#include "core/textops.h"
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
  if (!ReadLines(fs, path, Decoding::Detected, &lines)) return;
  const QChar quote(u'"');
  for (qsizetype i = 1; i < lines.size(); ++i) {  // the first line is the header
    const QString& line = lines[i];
    const qsizetype s1 = line.indexOf(QLatin1Char(';'));
    const QString key = TrimChar(s1 < 0 ? QStringView(line) : QStringView(line).left(s1), quote);
    if (key.isEmpty()) continue;
    QString value;
    if (s1 >= 0) {
      const qsizetype s2 = line.indexOf(QLatin1Char(';'), s1 + 1);
      value = TrimChar(QStringView(line).mid(s1 + 1, s2 < 0 ? -1 : s2 - s1 - 1), quote);
    }
    m.Language.insert(key, value.isEmpty() ? key : value);
  }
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
