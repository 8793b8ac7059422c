// Applies the run's bindings to the developer's include files. A file is
// planned for writing only when something changed, in the encoding it was
// read in (mark included) and with its own line ends, so nothing but the
// renamed names differs.

#include "core/contenthash.h"
#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "core/textops.h"
#include "generator/pbanyobjects.h"
#include "interpreter/handlerclashes.h"
#include "interpreter/wordrenames.h"
#include "output/output.h"
#include "output/writeplan.h"

namespace hw {
namespace {

// Applies change to every line; counts the lines it altered.
template <typename F>
int ChangeLines(QStringList& lines, F&& change) {
  int count = 0;
  for (QString& line : lines) {
    QString next = change(line);
    if (next != line) {
      line = std::move(next);
      ++count;
    }
  }
  return count;
}

// The window-prefix, constant and form-variable replacements of the
// bindings.
struct IncludeRenames {
  QList<WordRename> prefixes;
  QList<WordRename> constants;
  const QHash<QString, QString>& variables;
};

int ApplyRenames(const QList<Rename>& renames, const IncludeRenames& words, QStringList& lines) {
  int changes = ApplyWordRenames(lines, words.prefixes);
  changes += ApplyWordRenames(lines, words.constants);
  if (!words.variables.isEmpty())
    changes += ChangeLines(lines, [&](const QString& l) { return RenameVariables(l, words.variables); });
  for (const Rename& r : renames) {
    if (r.Kind > KindWindow) continue;
    const QString from = QStringLiteral("Open_") + r.OldName + QStringLiteral("()");
    const QString to = QStringLiteral("Open_") + r.NewName + QStringLiteral("()");
    changes += ChangeLines(lines, [&](const QString& l) { return ReplaceWholeWord(l, from, to); });
  }
  return changes;
}

}  // namespace

bool UpdateIncludeFiles(Model& m, RunHost& host, FileSystem& fs, WritePlan& plan) {
  const IncludeRenames words{WindowObjectRenames(m, m.Renames, u"#"), ConstantRenames(m.Renames), m.VariableRenames};
  for (const QString& path : m.IncludeFiles) {
    m.IncludeCode.clear();
    QByteArray bytes;
    QString reason;
    const ReadStatus read = fs.Read(path, &bytes, &reason);
    if (read == ReadStatus::Missing) {
      // Gone since Step 1: never created again. Not found by the read but
      // there after all: changing right now, and the run stops.
      if (!fs.Stamp(path).exists) continue;
      LogChangedWhileRunning(host, path);
      return false;
    }
    if (read != ReadStatus::Ok) {  // readable in Step 1: something changed it since
      host.Log(QStringLiteral(" -> Error OpenFile ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
      return false;
    }
    m.ReadHashes.insert(path, ContentHash(bytes));
    TextFormat format;
    LinesWithEnds text = SplitKeepingEnds(DecodeDetected(bytes, &format));
    m.IncludeCode = text.lines;
    const int changes = ApplyRenames(m.Renames, words, m.IncludeCode);
    if (changes == 0) continue;

    // Bytes that did not decode cannot be written back as they were.
    if (!format.exact) {
      host.Log(QStringLiteral(" -> Warning: ") + NativePath(path) +
               QStringLiteral(" holds bytes that do not match its byte-order mark; left unchanged."));
      continue;
    }
    host.Log(QStringLiteral(" -> Update Includefile ") + NativePath(path) + QStringLiteral(" / Count Change: ") +
             QString::number(changes));
    text.lines = m.IncludeCode;
    QByteArray out;
    // The renamed names must reach every file that uses them, or none.
    if (!EncodeAs(text.join(), format, &out)) {
      host.Log(QStringLiteral(" -> Error WriteFile ") + NativePath(path) + QStringLiteral(" / ") +
               ErrorText(QStringLiteral("the new text cannot be stored in the file's encoding")));
      return false;
    }
    plan.Add(path, std::move(out));
  }
  return true;
}

}  // namespace hw
