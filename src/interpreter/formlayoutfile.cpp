/*
 * Reads form files into a FormLayout. ReadFormLayoutFile reads one file and refuses it when a line
 * holds a NUL or FindFormCodeFault finds a fault, writing the run's log line into *problem; only a
 * file that passes goes through ReadFormLayout. ReadProjectLayout appends every readable common
 * file to one layout without those checks.
 */
#include "interpreter/formlayoutfile.h"

#include <QFileInfo>

#include "core/filesystem.h"
#include "core/model.h"
#include "core/host.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "interpreter/formcodecheck.h"

namespace hw {

namespace {

bool HoldsNul(const QStringList& lines) {
  for (const QString& line : lines)
    if (line.contains(QChar(0))) return true;
  return false;
}

}  // namespace

FormFileRead ReadFormLayoutFile(FileSystem& fs, const QString& path, const QString& shown, FormLayout* layout,
                                QString* problem) {
  QStringList lines;
  QString reason;
  if (ReadLines(fs, path, Decoding::Detected, &lines, nullptr, &reason) != ReadStatus::Ok) {
    *problem = QStringLiteral("Error ") + NativePath(shown) + QStringLiteral(": ") + ErrorText(reason);
    return FormFileRead::Unreadable;
  }
  const QString name = QFileInfo(path).fileName();
  // The NUL check runs before the form code check, so a binary file gets the not-a-text-file line
  // rather than a form code fault.
  if (HoldsNul(lines)) {
    *problem = QStringLiteral(" -> Error: ") + name + QStringLiteral(" is not a text file. Stop!");
    return FormFileRead::Stopped;
  }
  FormCodeFault fault;
  if (FindFormCodeFault(lines, &fault)) {
    *problem = QStringLiteral(" -> Error: Wrong form code in ") + name + QStringLiteral(" line ") +
               QString::number(fault.line) + QStringLiteral(": ") + fault.what + QStringLiteral(". Stop!");
    return FormFileRead::Stopped;
  }
  ReadFormLayout(path, lines, layout);
  return FormFileRead::Read;
}

FormLayout ReadProjectLayout(const Model& m, FileSystem& fs, QStringList* errors) {
  FormLayout layout;
  const QString folder = m.projectFolder();
  for (const QString& entry : m.CommonFileList) {
    const QString path = FindCommonFile(fs, folder, entry);
    QByteArray bytes;
    QString reason;
    const ReadStatus status = fs.Read(path, &bytes, &reason);
    if (status != ReadStatus::Ok) {
      // A missing file is reported as "missing"; any other failure gives the file system's own
      // reason.
      if (errors) errors->append(QStringLiteral("%1: %2").arg(NativePath(path), status == ReadStatus::Missing ? QStringLiteral("missing") : reason));
      continue;
    }
    // Every file appends to the same layout, so windows stay in common file list order, file by
    // file.
    ReadFormLayout(path, DecodeLines(bytes, Decoding::Detected), &layout);
  }
  return layout;
}

}  // namespace hw
