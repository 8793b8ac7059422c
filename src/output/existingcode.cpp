// Loads the developer's existing generated files (or the built-in starting
// code) and the language catalog at the start of a run.

#include "core/contenthash.h"
#include "core/eventtext.h"
#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "generator/templates.h"
#include "core/textops.h"
#include "output/catalog.h"
#include "output/output.h"

namespace hw {
namespace {

// What loading reads and where it notes trouble.
struct Loader {
  RunHost& host;
  FileSystem& fs;
  QStringList* mismatches;  // files whose bytes do not match their mark
  QHash<QString, QByteArray>* reads;  // what each file held (Model::ReadHashes)
};

// Reads a file of the project folder. A missing file leaves *dest empty; a
// file that is there but cannot be read is logged and fails the load, so
// that nothing the developer has is replaced by a fresh start.
// An event file whose bytes can stay as they are goes to *kept instead.
bool LoadLines(const Loader& l, const QString& path, QStringList* dest, bool* missing = nullptr,
               QByteArray* kept = nullptr) {
  QString reason;
  QByteArray bytes;
  const ReadStatus status = l.fs.Read(path, &bytes, &reason);
  if (missing) *missing = status == ReadStatus::Missing;
  if (status == ReadStatus::Unreadable) {
    l.host.Log(QStringLiteral(" -> Error File ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
    return false;
  }
  l.reads->insert(path, status == ReadStatus::Ok ? ContentHash(bytes) : QByteArray());
  if (status == ReadStatus::Ok && kept && dest->isEmpty() && CanKeepEventBytes(bytes)) {
    *kept = std::move(bytes);
    return true;
  }
  if (status == ReadStatus::Ok) {
    if (dest->isEmpty())
      *dest = DecodeLines(bytes, Decoding::Detected);
    else
      dest->append(DecodeLines(bytes, Decoding::Detected));
    if (!BytesMatchMark(bytes)) l.mismatches->append(path);
  }
  return true;
}

bool LoadOrTemplate(const Loader& l, const QString& path, const char16_t* templ, QStringList* dest) {
  bool missing = false;
  if (!LoadLines(l, path, dest, &missing)) return false;
  if (missing) *dest = TemplateLines(templ);
  return true;
}

// Event files lose the editor's settings block at their end: from a line
// that starts with "; IDE Options" to the end, when only comment or empty
// lines follow it. The editor writes that block last and rewrites it on
// every save, so new handlers go in front of it; other comments the
// developer wrote at the end stay. An empty line takes the block's place,
// so an appended handler does not stick to the line before it.
bool LoadEventFile(const Loader& l, const QString& path, QStringList* dest, QByteArray* kept) {
  if (!LoadLines(l, path, dest, nullptr, kept)) return false;
  qsizetype block = -1;
  for (qsizetype i = dest->size() - 1; i >= 0; --i) {
    const QString& line = dest->at(i);
    if (!line.isEmpty() && !line.startsWith(QLatin1Char(';'))) break;
    if (line.startsWith(QLatin1String("; IDE Options"))) block = i;
  }
  if (block < 0) return true;
  dest->resize(block);
  if (!dest->isEmpty() && !dest->last().isEmpty()) dest->append(QString());
  return true;
}

bool LoadCatalog(Model& m, const Loader& l, const QString& path) {
  QStringList lines;
  if (!LoadLines(l, path, &lines)) return false;
  ReadCatalogLines(lines, m.Language);
  return true;
}

}  // namespace

bool LoadExistingCode(Model& m, RunHost& host, FileSystem& fs) {
  const QString folder = m.projectFolder();
  m.EventMainCode = EventMainTemplate(m.sw(SwMacMenuEvents));
  m.MarkMismatches.clear();
  for (QByteArray* kept : {&m.EventMenuBytes, &m.EventGadgetBytes, &m.EventWindowBytes}) kept->clear();
  const Loader l{host, fs, &m.MarkMismatches, &m.ReadHashes};
  // Every file is tried, so that the log names all that cannot be read.
  bool ok = LoadOrTemplate(l, folder + QStringLiteral("Main.pb"), kMainTemplate, &m.MainCode);
  ok &= LoadOrTemplate(l, folder + QStringLiteral("LoadLanguage.pb"), kLoadLanguageTemplate, &m.LoadLanguageCode);
  ok &= LoadEventFile(l, folder + QStringLiteral("EventMenu.pb"), &m.EventMenuCode, &m.EventMenuBytes);
  ok &= LoadEventFile(l, folder + QStringLiteral("EventGadget.pb"), &m.EventGadgetCode, &m.EventGadgetBytes);
  ok &= LoadEventFile(l, folder + QStringLiteral("EventWindow.pb"), &m.EventWindowCode, &m.EventWindowBytes);
  ok &= LoadCatalog(m, l, folder + QStringLiteral("Catalog"));
  return ok;
}

}  // namespace hw
