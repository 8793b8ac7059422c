// Finds the developer's own include files through Main.pb.

#include <QDir>
#include <optional>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "core/textops.h"
#include "output/output.h"
#include "output/writeplan.h"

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

// A name relative to a folder (which ends with "/" or is empty) or an
// absolute name, with "." and ".." steps taken.
QString Resolve(const QString& folder, const QString& name) {
  return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + name);
}

QString AsFolder(const QString& path) {
  return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool IsGeneratedName(const QString& name) {
  static const QSet<QString> kGenerated = {QStringLiteral("COMMONFILE.PB"), QStringLiteral("EVENTMAIN.PB"),
                                           QStringLiteral("EVENTMENU.PB"), QStringLiteral("EVENTGADGET.PB"),
                                           QStringLiteral("EVENTWINDOW.PB")};
  return kGenerated.contains(UpperCase(name));
}

// Where a symbolic link (or a chain of them) ends. An include file that is
// a link is updated there, in the folder of the file it points to, so the
// link stays a link; a link that points nowhere reads as missing.
QString LinkEnd(FileSystem& fs, const QString& path) {
  QString at = path;
  for (int hop = 0; hop < 40; ++hop) {  // the system's own limit on a chain
    const QString next = fs.LinkTarget(at);
    if (next.isEmpty()) return at;
    at = next;
  }
  return path;
}

}  // namespace

bool CheckMainIncludes(Model& m, RunHost& host, FileSystem& fs, const QString& name) {
  if (name.isEmpty()) return true;
  const QString folder = m.projectFolder();
  QStringList lines;
  QString reason;
  switch (ReadLines(fs, folder + name, Decoding::Detected, &lines, nullptr, &reason)) {
    case ReadStatus::Ok: break;
    case ReadStatus::Missing:
      // Gone since the run loaded it: its includes are not known any more.
      if (!m.ReadHashes.value(folder + name).isEmpty()) {
        LogChangedWhileRunning(host, folder + name);
        return false;
      }
      return true;
    case ReadStatus::Unreadable:
      host.Log(QStringLiteral(" -> Error File ") + NativePath(folder + name) + QStringLiteral(" / ") + ErrorText(reason));
      return false;
  }

  // As the compiler does: an IncludePath sets the folder of the relative
  // include names that follow it, and is itself relative to the folder of
  // the file that holds it; an absolute include name stands on its own.
  const QString kPath = QStringLiteral("IncludePath"), kFile = QStringLiteral("IncludeFile"),
                kXFile = QStringLiteral("XIncludeFile");
  // A program written on Windows may separate folders by "\" (in the
  // include path, the name or both): where that is no separator, the
  // name is also looked up with "/".
  QString includePath;
  auto dirOf = [&](const QString& path) { return path.isEmpty() ? folder : AsFolder(Resolve(folder, path)); };
  for (const QString& line : lines) {
    if (auto path = QuotedAfter(line, kPath)) includePath = *path;
    QString include = QuotedAfter(line, kFile).value_or(QString());
    if (auto x = QuotedAfter(line, kXFile)) include = *x;
    if (include.isEmpty() || IsGeneratedName(include)) continue;
    const bool backslash = include.contains(QLatin1Char('\\')) ||
                           (!QDir::isAbsolutePath(include) && includePath.contains(QLatin1Char('\\')));
    m.IncludeFiles.append(FindWindowsName(fs, Resolve(dirOf(includePath), include), backslash, [&] {
      return Resolve(dirOf(WithForwardSlashes(includePath)), WithForwardSlashes(include));
    }));
  }
  return true;
}

bool CheckIncludeFiles(Model& m, RunHost& host, FileSystem& fs) {
  bool ok = true;
  QStringList existing;
  for (const QString& path : m.IncludeFiles) {
    QByteArray bytes;
    QString reason;
    switch (fs.Read(path, &bytes, &reason)) {
      case ReadStatus::Ok:
        existing.append(LinkEnd(fs, path));
        break;
      case ReadStatus::Missing:
        // Not found by the read but there after all: changing right now.
        if (fs.Stamp(path).exists) {
          LogChangedWhileRunning(host, path);
          ok = false;
          break;
        }
        // Never created: the name may belong to another platform's branch
        // of the program, or lie outside the project.
        host.Log(QStringLiteral(" -> Warning: include file ") + NativePath(path) + QStringLiteral(" not found; left alone."));
        break;
      case ReadStatus::Unreadable:
        host.Log(QStringLiteral(" -> Error OpenFile ") + NativePath(path) + QStringLiteral(" / ") + ErrorText(reason));
        ok = false;
        break;
    }
  }
  m.IncludeFiles = existing;
  return ok;
}

}  // namespace hw
