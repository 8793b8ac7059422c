// Writes the generated files into the project folder. Every file is replaced
// atomically, so a failed write never leaves a truncated developer file.

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/textio.h"
#include "output/catalog.h"
#include "output/output.h"

namespace hw {

void WriteOutputFiles(Model& m, RunHost& host, FileSystem& fs) {
  struct Output {
    const char* name;
    const QStringList* lines;
  };
  const QStringList catalog = m.sw(SwMultilang) ? CatalogLines(m) : QStringList();
  std::vector<Output> outputs = {{"Main.pb", &m.MainCode},           {"CommonFile.pb", &m.CommonFileCode},
                                 {"EventMain.pb", &m.EventMainCode}, {"EventMenu.pb", &m.EventMenuCode},
                                 {"EventGadget.pb", &m.EventGadgetCode}, {"EventWindow.pb", &m.EventWindowCode}};
  if (m.sw(SwMultilang)) {
    outputs.push_back({"LoadLanguage.pb", &m.LoadLanguageCode});
    outputs.push_back({"Catalog", &catalog});
  }

  const QString folder = m.projectFolder();
  for (const Output& o : outputs) {
    const QString path = folder + QString::fromLatin1(o.name);
    bool lossless = true;
    QByteArray bytes = EncodeLines(*o.lines, m.OutputFormat, &lossless);
    // 8-bit text cannot hold every character; rather than drop any of the
    // developer's text, such a file is written as UTF-8 with its mark.
    if (!lossless) bytes = EncodeLines(*o.lines, FormatUtf8);
    QString err;
    if (!fs.WriteFile(path, bytes, &err)) {
      host.Log(QStringLiteral(" -> Error File ") + path + QStringLiteral(" / ") + ErrorText());
      continue;
    }
    host.Log(QStringLiteral(" -> Write File ") + path);
    if (!lossless)
      host.Log(QStringLiteral(" -> Warning: ") + path +
               QStringLiteral(" holds characters that 8-bit text cannot store; written as UTF-8 with BOM."));
  }
}

}  // namespace hw
