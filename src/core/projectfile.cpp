#include "core/projectfile.h"

#include "core/filesystem.h"
#include "core/contenthash.h"
#include "core/model.h"
#include "core/textio.h"

namespace hw {
namespace {

const QLatin1String kFingerprintHeader("[FINGERPRINT]");

// The project file line by line, each given to put(QStringView): the
// sections every version reads, then the fingerprints. A fingerprint is
// "Kind|Name|Window|Text": constants and window names hold no "|", so the
// text, which may, comes last.
template <typename Emit>
void WriteProjectFile(const Model& m, bool currentRun, Emit put) {
  auto section = [&](QStringView header, const QStringList& entries) {
    put(header);
    for (const QString& e : entries) put(e);
    put(QStringView());
  };
  section(u"[FILES]", m.CommonFileList);
  QStringList switches;
  for (int i = 0; i < SwitchCount; ++i)
    switches.append(QString::fromLatin1(kSwitchKeys[i]) + QLatin1Char('=') + QString::number(m.Switch[i]));
  section(u"[SWITCH]", switches);
  section(u"[WINDOW]", currentRun ? m.Windows : m.ProjectWindows);
  section(u"[MENU]", currentRun ? m.Menus : m.ProjectMenus);
  section(u"[MENUITEM]", currentRun ? m.MenuItems : m.ProjectMenuItems);
  section(u"[STATUSBAR]", currentRun ? m.StatusBars : m.ProjectStatusBars);
  section(u"[TOOLBAR]", currentRun ? m.ToolBars : m.ProjectToolBars);
  section(u"[GADGET]", currentRun ? m.gadgetNames() : m.ProjectGadgets);
  // After the sections every version reads: a reader that does not know
  // this one skips its lines.
  put(u"[FINGERPRINT]");
  QString line;
  for (const Fingerprint& f : currentRun ? m.Fingerprints : m.ProjectFingerprints) {
    line.resize(0);  // the buffer is reused from line to line
    if (f.Kind >= 0 && f.Kind <= 9) line += QChar(u'0' + f.Kind);
    else line += QString::number(f.Kind);
    line += u'|';
    line += f.Name;
    line += u'|';
    line += f.Window;
    line += u'|';
    line += f.Text;
    put(line);
  }
  put(QStringView());
}

// A line of the fingerprint section; false for a line that is not one.
// The objects of a window follow each other, so a window equal to the
// previous line's shares its text, and a name that is the next one of its
// kind's list (as the file writes them) shares the list's.
bool ParseFingerprint(const QString& line, Fingerprint* f, const QString& previousWindow, const Model& m,
                      qsizetype (&next)[KindGadget + 1]) {
  const qsizetype a = line.indexOf(QLatin1Char('|'));
  const qsizetype b = a < 0 ? -1 : line.indexOf(QLatin1Char('|'), a + 1);
  const qsizetype c = b < 0 ? -1 : line.indexOf(QLatin1Char('|'), b + 1);
  if (c < 0) return false;
  bool ok = false;
  f->Kind = QStringView(line).left(a).toInt(&ok);
  const QStringView name = QStringView(line).mid(a + 1, b - a - 1);
  const QStringList* names = ok && f->Kind >= KindWindow && f->Kind <= KindGadget ? &m.ProjectList(f->Kind) : nullptr;
  if (names && next[f->Kind] < names->size() && names->at(next[f->Kind]) == name)
    f->Name = names->at(next[f->Kind]++);
  else
    f->Name = name.toString();
  const QStringView window = QStringView(line).mid(b + 1, c - b - 1);
  f->Window = window == previousWindow ? previousWindow : window.toString();
  f->Text = line.mid(c + 1);
  return ok && f->Kind >= KindWindow && f->Kind <= KindGadget && !f->Name.isEmpty();
}

}  // namespace

QStringList ProjectFileLines(const Model& m, bool currentRun) {
  QStringList out;
  WriteProjectFile(m, currentRun, [&](QStringView line) { out.append(line.toString()); });
  return out;
}

// Written straight into bytes: the project file of a large project is made
// on every run, and a list of its lines would double it in memory.
QByteArray ProjectFileBytes(const Model& m, bool currentRun) {
  QByteArray bytes;
  WriteProjectFile(m, currentRun, [&](QStringView line) {
    // ASCII byte for byte; the rest of a line with other characters
    // through the encoder.
    const qsizetype at = bytes.size();
    bytes.resize(at + line.size() + 1);
    char* d = bytes.data() + at;
    const char16_t* u = line.utf16();
    for (qsizetype i = 0; i < line.size(); ++i) {
      if (u[i] >= 0x80) {
        bytes.truncate(at + i);
        bytes.append(line.mid(i).toUtf8());
        bytes.append('\n');
        return;
      }
      d[i] = static_cast<char>(u[i]);
    }
    d[line.size()] = '\n';
  });
  bytes.squeeze();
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

ProjectFileKind ClassifyProjectFile(FileSystem& fs, const QString& path) {
  QByteArray bytes;
  switch (fs.Read(path, &bytes, nullptr)) {
    case ReadStatus::Missing:
      return ProjectFileKind::Missing;
    case ReadStatus::Unreadable:
      return ProjectFileKind::Unreadable;
    case ReadStatus::Ok:
      break;
  }
  if (bytes.isEmpty()) return ProjectFileKind::Empty;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  // The section header as LoadProject reads it: a whole line.
  for (const QString& line : DecodeLines(bytes, Decoding::PlainUtf8))
    if (line == QLatin1String("[FILES]")) return ProjectFileKind::Project;
  return ProjectFileKind::Other;
}

bool CanBeProjectFile(FileSystem& fs, const QString& path) {
  return ClassifyProjectFile(fs, path) != ProjectFileKind::Other;
}

bool LoadProject(Model& m, FileSystem& fs, const QString& path, QString* err) {
  ProjectReset(m);
  QByteArray bytes;
  if (!fs.ReadFile(path, &bytes, err)) return false;
  LoadProjectBytes(m, std::move(bytes));
  return true;
}

void LoadProjectBytes(Model& m, QByteArray bytes) {
  ProjectReset(m);
  m.LoadedProjectHash = Xxh64(bytes.constData(), bytes.size());
  // A mark written by another editor would hide the first header.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);

  QStringList* target = nullptr;
  QString section;
  qsizetype nextName[KindGadget + 1] = {};  // per kind: the list entry the next fingerprint may share
  auto read = [&](const QString& line) {
    if (line.startsWith(QLatin1Char('['))) {
      section = line;
      target = nullptr;
      if (section == QLatin1String("[FILES]")) {
        target = &m.CommonFileList;
        m.ProjectHasFiles = true;
      }
      else if (section == QLatin1String("[WINDOW]")) target = &m.ProjectWindows;
      else if (section == QLatin1String("[MENU]")) target = &m.ProjectMenus;
      else if (section == QLatin1String("[MENUITEM]")) target = &m.ProjectMenuItems;
      else if (section == QLatin1String("[STATUSBAR]")) target = &m.ProjectStatusBars;
      else if (section == QLatin1String("[TOOLBAR]")) target = &m.ProjectToolBars;
      else if (section == QLatin1String("[GADGET]")) target = &m.ProjectGadgets;
      return;
    }
    if (line.isEmpty()) {
      section.clear();
      target = nullptr;
      return;
    }
    if (target) {
      target->append(line);
    } else if (section == kFingerprintHeader) {
      Fingerprint f;
      if (ParseFingerprint(line, &f, m.ProjectFingerprints.isEmpty() ? QString() : m.ProjectFingerprints.constLast().Window,
                           m, nextName))
        m.ProjectFingerprints.append(std::move(f));
    } else if (section == QLatin1String("[SWITCH]")) {
      QString s = line;
      s.remove(QLatin1Char(';'));
      const QStringList parts = s.split(QLatin1Char('='));
      const QString value = parts.size() > 1 ? parts[1] : QString();
      for (int i = 0; i < SwitchCount; ++i)
        if (parts[0] == QLatin1String(kSwitchKeys[i])) m.Switch[i] = ParseSwitchValue(value);
    }
  };
  if (IsAsciiBytes(bytes)) {
    // Line by line through one buffer: most lines (the fingerprints) are
    // cut into parts and need no string of their own.
    ForEachAsciiLine(bytes, read);
  } else {
    for (const QString& line : DecodeLines(bytes, Decoding::PlainUtf8)) read(line);
  }
  m.ProjectNamed = true;
  m.ProjectSaved = true;
}

}  // namespace hw
