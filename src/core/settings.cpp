/*
 * Stores per-user options in an INI file through QSettings, and keeps the user gadget list in a
 * file read and written through FileSystem. Every setting call builds its own QSettings on the
 * file and finishes with it, so calls need no order and share nothing but the file. Path values
 * are converted between separators in both directions, and ChooseStartProject reads back the
 * project path that SaveSettings writes under Path/Project.
 */
#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "core/filesystem.h"
#include "core/projectfile.h"
#include "core/textio.h"
#include "core/textops.h"

namespace hw {

QString ApplicationFolder() {
#if defined(Q_OS_MACOS)
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#elif defined(Q_OS_WIN)
  const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
  const QString folder = base + QStringLiteral("/Hookwright/");
  // mkpath also succeeds when the folder already exists. An empty base, as when APPDATA is unset,
  // is not used, so the folder never becomes "/Hookwright/" at the root. The fallback also ends
  // with "/", so callers append file names the same way in both cases.
  if (!base.isEmpty() && QDir().mkpath(folder)) return folder;
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString ReadSetting(const QString& file, const QString& group, const QString& key, const QString& fallback) {
  QSettings s(file, QSettings::IniFormat);
  // A missing group returns fallback exactly as passed. An existing group without the key also
  // returns fallback, but trimmed, as every value read is.
  if (!s.childGroups().contains(group)) return fallback;
  s.beginGroup(group);
  return s.value(key, fallback).toString().trimmed();
}

void WriteSetting(const QString& file, const QString& group, const QString& key, const QString& value) {
  QSettings s(file, QSettings::IniFormat);
  s.beginGroup(group);
  s.setValue(key, value);
  s.endGroup();
  // Flushes the change to the file before returning, so a later call that opens the file again
  // sees it.
  s.sync();
}

QString ReadPathSetting(const QString& file, const QString& group, const QString& key) {
  return QDir::fromNativeSeparators(ReadSetting(file, group, key, QString()));
}

void WritePathSetting(const QString& file, const QString& group, const QString& key, const QString& path) {
  WriteSetting(file, group, key, QDir::toNativeSeparators(path));
}

Switches ReadDefaultSwitches(const QString& settingsFile) {
  const Switches defaults = DefaultSwitches();
  Switches result{};
  for (int i = 0; i < SwitchCount; ++i) {
    // The built-in default, as a number string, is the fallback, so a missing key or group hands
    // the default's text to ParseSwitchValue.
    const QString text = ReadSetting(settingsFile, QStringLiteral("Default"), QString::fromLatin1(kSwitchKeys[i]),
                                     QString::number(defaults[i]));
    result[i] = ParseSwitchValue(text);
  }
  return result;
}

void SaveSettings(const Model& m, const QString& settingsFile) {
  WritePathSetting(settingsFile, QStringLiteral("Path"), QStringLiteral("Last"), m.LastPath);
  WritePathSetting(settingsFile, QStringLiteral("Path"), QStringLiteral("Project"), m.ProjectFile);
  for (int i = 0; i < SwitchCount; ++i)
    WriteSetting(settingsFile, QStringLiteral("Default"), QString::fromLatin1(kSwitchKeys[i]),
                 QString::number(m.Switch[i]));
}

QString EditorCommand(const QString& settingsFile) {
  return ReadSetting(settingsFile, QStringLiteral("Options"), QStringLiteral("EditorCommand"), QString());
}

void SetEditorCommand(const QString& settingsFile, const QString& command) {
  WriteSetting(settingsFile, QStringLiteral("Options"), QStringLiteral("EditorCommand"), command.trimmed());
}

QString ChooseStartProject(const QStringList& arguments, const QString& settingsFile) {
  auto usable = [](const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
  };
  for (const QString& arg : arguments) {
    // The first argument that does not start with "-psn_" decides alone. For {"-psn_0_1",
    // "gone.pb", "b.pb"}, gone.pb is unusable, the loop stops, b.pb is never tried, and the stored
    // project is used.
    if (arg.startsWith(QLatin1String("-psn_"))) continue;
    if (usable(arg)) return QFileInfo(arg).absoluteFilePath();
    break;  // only the first parameter names a project
  }
  const QString last = ReadPathSetting(settingsFile, QStringLiteral("Path"), QStringLiteral("Project"));
  // The stored path is returned as read, with "/" separators; it is not made absolute.
  return usable(last) ? last : QString();
}

UserListStatus ReadUserGadgets(FileSystem& fs, const QString& path, bool create, QStringList* names) {
  QByteArray bytes;
  UserListStatus status = UserListStatus::Read;
  if (!fs.IsFile(path)) {
    if (!create) return UserListStatus::Failed;
    if (!fs.CreateIfMissing(path, nullptr)) return UserListStatus::Failed;
  }
  if (!fs.ReadFile(path, &bytes, nullptr)) return UserListStatus::Failed;
  // Only a file that reads as empty gets the header. An existing file with any content, even
  // without a header, keeps status Read.
  if (bytes.isEmpty() && create) {
    bytes = "[USERGADGET]\n";
    if (!fs.WriteFile(path, bytes, nullptr)) return UserListStatus::Failed;
    status = UserListStatus::Created;
  }
  QString section;
  // A line starting with "[" opens a section and an empty line closes it. Names therefore come
  // from the lines after an exact "[USERGADGET]" line, up to the next blank or header line. They
  // are appended to *names, which is not cleared first.
  for (const QString& line : DecodeLines(bytes, Decoding::PlainUtf8)) {
    if (line.startsWith(QLatin1Char('['))) {
      section = line;
    } else if (line.isEmpty()) {
      section.clear();
    } else if (section == QLatin1String("[USERGADGET]")) {
      names->append(TrimSpaces(line));
    }
  }
  return status;
}

bool WriteUserGadgets(FileSystem& fs, const QString& path, const QStringList& names, QString* err) {
  QByteArray bytes = "[USERGADGET]\n";
  for (const QString& n : names) bytes += n.toUtf8() + '\n';
  return fs.WriteFile(path, bytes, err);
}

}  // namespace hw
