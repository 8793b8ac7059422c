// Finds the developer's own include files through Main.pb.

#include <optional>

#include "core/filesystem.h"
#include "core/model.h"
#include "core/textio.h"
#include "core/textops.h"
#include "output/output.h"

namespace hw {
namespace {

// The quoted argument of an IncludePath / IncludeFile / XIncludeFile
// keyword; nothing when the keyword is missing, commented out or follows a
// quoted text, or when no closing quote is found. The opening quote is
// searched from the second character after the keyword.
std::optional<QString> QuotedAfter(const QString& line, const QString& keyword) {
  const qsizetype p = FindText(line, keyword);
  if (!p) return std::nullopt;
  const qsizetype semicolon = FindText(line, QLatin1Char(';'));
  const qsizetype quote = FindText(line, QLatin1Char('"'));
  if ((semicolon && semicolon <= p) || (quote && quote <= p)) return std::nullopt;
  const qsizetype q1 = FindText(line, QLatin1Char('"'), p + keyword.size() + 1) + 1;
  const qsizetype q2 = FindText(line, QLatin1Char('"'), q1);
  if (!q2) return std::nullopt;
  return MidPart(line, q1, q2 - q1);
}

bool IsGeneratedName(const QString& name) {
  static const QSet<QString> kGenerated = {QStringLiteral("COMMONFILE.PB"), QStringLiteral("EVENTMAIN.PB"),
                                           QStringLiteral("EVENTMENU.PB"), QStringLiteral("EVENTGADGET.PB"),
                                           QStringLiteral("EVENTWINDOW.PB")};
  return kGenerated.contains(UpperCase(name));
}

}  // namespace

void CheckMainIncludes(Model& m, FileSystem& fs, const QString& name) {
  if (name.isEmpty()) return;
  const QString folder = m.projectFolder();
  QStringList lines;
  if (!ReadLines(fs, folder + name, Decoding::Detected, &lines)) return;

  const QString kPath = QStringLiteral("IncludePath"), kFile = QStringLiteral("IncludeFile"),
                kXFile = QStringLiteral("XIncludeFile");
  QString includePath;
  for (const QString& line : lines) {
    if (auto path = QuotedAfter(line, kPath)) includePath = *path;
    QString include = QuotedAfter(line, kFile).value_or(QString());
    if (auto x = QuotedAfter(line, kXFile)) include = *x;
    if (include.isEmpty() || IsGeneratedName(include)) continue;

    const qsizetype slash = include.lastIndexOf(QLatin1Char('/'));
    QString resolved;
    if (slash < 0)
      resolved = folder + include;
    else if (include.startsWith(QLatin1Char('/')))
      resolved = LeftPart(includePath, includePath.size() - 1) + include;
    else  // a relative folder belongs to the project, not to the process
      resolved = folder + include;
    m.IncludeFiles.append(resolved);
  }
}

}  // namespace hw
