// Plans the generated files of the project folder; the run's commit writes
// them together with everything else or not at all.

#include "core/filesystem.h"
#include "core/host.h"
#include "core/eventtext.h"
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
    QStringList* lines;
    QByteArray* kept = nullptr;  // an event file no pass changed
  };
  QStringList catalog = m.sw(SwMultilang) ? CatalogLines(m) : QStringList();
  std::vector<Output> outputs = {{"Main.pb", &m.MainCode},
                                 {"CommonFile.pb", &m.CommonFileCode},
                                 {"EventMain.pb", &m.EventMainCode},
                                 {"EventMenu.pb", &m.EventMenuCode, &m.EventMenuBytes},
                                 {"EventGadget.pb", &m.EventGadgetCode, &m.EventGadgetBytes},
                                 {"EventWindow.pb", &m.EventWindowCode, &m.EventWindowBytes}};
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
    if (o.kept && !o.kept->isEmpty()) {
      // Its lines are the bytes it was read from, written back as they are
      // when the format keeps its mark (or its lack of one).
      if (EventBytesFitFormat(*o.kept, m.OutputFormat)) {
        plan.Add(path, *o.kept, true);
        continue;
      }
      EventLines(*o.lines, *o.kept);
    }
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
