#include "core/projectfile.h"

#include "core/filesystem.h"
#include "core/model.h"
#include "core/textio.h"

namespace hw {

QStringList ProjectFileLines(const Model& m, bool currentRun) {
  QStringList out;
  auto section = [&](const char* header, const QStringList& entries) {
    out.append(QString::fromLatin1(header));
    out.append(entries);
    out.append(QString());
  };
  section("[FILES]", m.CommonFileList);
  QStringList switches;
  for (int i = 0; i < SwitchCount; ++i)
    switches.append(QString::fromLatin1(kSwitchKeys[i]) + QLatin1Char('=') + QString::number(m.Switch[i]));
  section("[SWITCH]", switches);
  section("[WINDOW]", currentRun ? m.Windows : m.ProjectWindows);
  section("[MENU]", currentRun ? m.Menus : m.ProjectMenus);
  section("[MENUITEM]", currentRun ? m.MenuItems : m.ProjectMenuItems);
  section("[STATUSBAR]", currentRun ? m.StatusBars : m.ProjectStatusBars);
  section("[TOOLBAR]", currentRun ? m.ToolBars : m.ProjectToolBars);
  section("[GADGET]", currentRun ? m.gadgetNames() : m.ProjectGadgets);
  return out;
}

QByteArray ProjectFileBytes(const Model& m, bool currentRun) {
  QByteArray bytes;
  for (const QString& line : ProjectFileLines(m, currentRun)) {
    bytes.append(line.toUtf8());
    bytes.append('\n');
  }
  return bytes;
}

SaveStatus SaveProject(Model& m, FileSystem& fs, const QString& path, bool currentRun, QString* err) {
  if (m.CommonFileList.isEmpty()) return SaveStatus::NoCommonFiles;
  if (!fs.WriteFile(path, ProjectFileBytes(m, currentRun), err)) return SaveStatus::WriteFailed;
  m.ProjectSaved = true;
  m.ProjectNamed = true;
  return SaveStatus::Saved;
}

int ParseSwitchValue(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  quint32 value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) value = value * 10u + quint32(text[i].unicode() - u'0');
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

bool LoadProject(Model& m, FileSystem& fs, const QString& path, QString* err) {
  ProjectReset(m);
  QByteArray bytes;
  if (!fs.ReadFile(path, &bytes, err)) return false;
  // A mark written by another editor would hide the first header.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  m.ProjectLines = DecodeLines(bytes, Decoding::PlainUtf8);

  QStringList* target = nullptr;
  QString section;
  for (const QString& line : m.ProjectLines) {
    if (line.startsWith(QLatin1Char('['))) {
      section = line;
      target = nullptr;
      if (section == QLatin1String("[FILES]")) target = &m.CommonFileList;
      else if (section == QLatin1String("[WINDOW]")) target = &m.ProjectWindows;
      else if (section == QLatin1String("[MENU]")) target = &m.ProjectMenus;
      else if (section == QLatin1String("[MENUITEM]")) target = &m.ProjectMenuItems;
      else if (section == QLatin1String("[STATUSBAR]")) target = &m.ProjectStatusBars;
      else if (section == QLatin1String("[TOOLBAR]")) target = &m.ProjectToolBars;
      else if (section == QLatin1String("[GADGET]")) target = &m.ProjectGadgets;
      continue;
    }
    if (line.isEmpty()) {
      section.clear();
      target = nullptr;
      continue;
    }
    if (target) {
      target->append(line);
    } else if (section == QLatin1String("[SWITCH]")) {
      QString s = line;
      s.remove(QLatin1Char(';'));
      const QStringList parts = s.split(QLatin1Char('='));
      const QString value = parts.size() > 1 ? parts[1] : QString();
      for (int i = 0; i < SwitchCount; ++i)
        if (parts[0] == QLatin1String(kSwitchKeys[i])) m.Switch[i] = ParseSwitchValue(value);
    }
  }
  m.ProjectNamed = true;
  m.ProjectSaved = true;
  return true;
}

}  // namespace hw
