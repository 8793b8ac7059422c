// Plans the generated files of the project folder; the run's commit writes
// them together with everything else or not at all.

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "output/catalog.h"
#include "output/output.h"
#include "output/writeplan.h"

namespace hw {

void PlanOutputFiles(Model& m, WritePlan& plan) {
  struct Output {
    const char* name;
    const QStringList* lines;
  };
  const QStringList catalog = m.sw(SwMultilang) ? CatalogLines(m) : QStringList();
  std::vector<Output> outputs = {{"Main.pb", &m.MainCode},           {"CommonFile.pb", &m.CommonFileCode},
                                 {"EventMain.pb", &m.EventMainCode}, {"EventMenu.pb", &m.EventMenuCode},
                                 {"EventGadget.pb", &m.EventGadgetCode}, {"EventWindow.pb", &m.EventWindowCode}};
  if (m.sw(SwMultilang)) {
    // A loader without its block of default texts was left as it is: its
    // bytes stay too.
    if (FindDefaultLanguageBlock(m.LoadLanguageCode).found())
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
    plan.Add(path, std::move(bytes), true,
             lossless ? QString()
                      : QStringLiteral(" -> Warning: ") + path +
                            QStringLiteral(" holds characters that 8-bit text cannot store; written as UTF-8 with BOM."));
  }
}

void KeepFilesThatDoNotMatchTheirMark(const Model& m, RunHost& host, WritePlan& plan) {
  for (const QString& path : m.MarkMismatches) {
    if (!plan.find(path)) continue;
    plan.files.removeIf([&](const PlannedWrite& w) { return w.path == path; });
    host.Log(QStringLiteral(" -> Warning: ") + NativePath(path) +
             QStringLiteral(" holds bytes that do not match its byte-order mark; left unchanged."));
  }
}

}  // namespace hw
