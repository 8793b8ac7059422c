#include "core/projectfile.h"

#include "core/filesystem.h"
#include "core/contenthash.h"
#include "core/model.h"
#include "core/textio.h"
#include "core/textops.h"

#include <QStringEncoder>
#include <initializer_list>

namespace hw {
namespace {

const QLatin1String kFingerprintHeader("[FINGERPRINT]");

// The project file line by line, each given to put as the parts it is
// made of: the sections every version reads, then the fingerprints. A
// fingerprint is "Kind|Name|Window|Text": constants and window names hold
// no "|", so the text, which may, comes last.
template <typename Emit>
void WriteProjectFile(const Model& m, bool currentRun, Emit put) {
  auto section = [&](QStringView header, const QStringList& entries) {
    put({header});
    for (const QString& e : entries) put({e});
    put({});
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
  put({u"[FINGERPRINT]"});
  for (const Fingerprint& f : currentRun ? m.Fingerprints : m.ProjectFingerprints) {
    const char16_t digit = char16_t(u'0' + f.Kind);
    const QString number = f.Kind >= 0 && f.Kind <= 9 ? QString() : QString::number(f.Kind);
    const QStringView kind = number.isNull() ? QStringView(&digit, 1) : QStringView(number);
    put({kind, u"|", f.Name, u"|", f.Window, u"|", f.Text});
  }
  put({});
}

// A line of the fingerprint section; false for a line that is not one.
// The objects of a window follow each other, so a window equal to the
// previous line's shares its text, and a name that is the next one of its
// kind's list (as the file writes them) shares the list's.
bool ParseFingerprint(QStringView line, Fingerprint* f, const QString& previousWindow, const Model& m,
                      qsizetype (&next)[KindGadget + 1]) {
  qsizetype bars[3];
  int found = 0;
  for (qsizetype i = 0; i < line.size() && found < 3; ++i)
    if (line[i] == u'|') bars[found++] = i;
  if (found < 3) return false;
  const qsizetype a = bars[0], b = bars[1], c = bars[2];
  bool ok = false;
  if (a == 1 && line[0] >= u'0' && line[0] <= u'9') {
    f->Kind = line[0].unicode() - u'0';
    ok = true;
  } else {
    f->Kind = line.left(a).toInt(&ok);
  }
  if (!ok || f->Kind < KindWindow || f->Kind > KindGadget || b == a + 1) return false;
  const QStringView name = line.mid(a + 1, b - a - 1);
  const QStringList& names = m.ProjectList(f->Kind);
  if (next[f->Kind] < names.size() && names.at(next[f->Kind]) == name)
    f->Name = names.at(next[f->Kind]++);
  else
    f->Name = name.toString();
  const QStringView window = line.mid(b + 1, c - b - 1);
  f->Window = window == previousWindow ? previousWindow : window.toString();
  f->Text = line.mid(c + 1).toString();
  return true;
}

// Reads the project file line by line into the model.
class ProjectReader {
 public:
  explicit ProjectReader(Model& m) : m_(m) {}

  void Line(QStringView line) {
    if (line.startsWith(u'[')) {
      Enter(line);
    } else if (line.isEmpty()) {
      section_ = Section::None;
      target_ = nullptr;
    } else if (target_) {
      target_->append(line.toString());
    } else if (section_ == Section::Fingerprint) {
      Fingerprint f;
      const QList<Fingerprint>& prints = m_.ProjectFingerprints;
      if (ParseFingerprint(line, &f, prints.isEmpty() ? QString() : prints.constLast().Window, m_, nextName_))
        m_.ProjectFingerprints.append(std::move(f));
    } else if (section_ == Section::Switch) {
      QString s = line.toString();
      s.remove(QLatin1Char(';'));
      const QStringList parts = s.split(QLatin1Char('='));
      const QString value = parts.size() > 1 ? parts[1] : QString();
      for (int i = 0; i < SwitchCount; ++i)
        if (parts[0] == QLatin1String(kSwitchKeys[i])) m_.Switch[i] = ParseSwitchValue(value);
    }
  }

 private:
  enum class Section { None, List, Switch, Fingerprint, Other };

  void Enter(QStringView header) {
    struct Named {
      const char16_t* header;
      QStringList Model::*list;
    };
    static const Named kLists[] = {
        {u"[FILES]", &Model::CommonFileList},       {u"[WINDOW]", &Model::ProjectWindows},
        {u"[MENU]", &Model::ProjectMenus},          {u"[MENUITEM]", &Model::ProjectMenuItems},
        {u"[STATUSBAR]", &Model::ProjectStatusBars}, {u"[TOOLBAR]", &Model::ProjectToolBars},
        {u"[GADGET]", &Model::ProjectGadgets},
    };
    target_ = nullptr;
    section_ = Section::Other;
    for (const Named& n : kLists)
      if (header == QStringView(n.header)) {
        target_ = &(m_.*n.list);
        section_ = Section::List;
      }
    if (target_ == &m_.CommonFileList) m_.ProjectHasFiles = true;
    if (header == QStringView(u"[SWITCH]")) section_ = Section::Switch;
    if (header == kFingerprintHeader) section_ = Section::Fingerprint;
  }

  Model& m_;
  Section section_ = Section::None;
  QStringList* target_ = nullptr;
  qsizetype nextName_[KindGadget + 1] = {};  // per kind: the list entry the next fingerprint may share
};

}  // namespace

QStringList ProjectFileLines(const Model& m, bool currentRun) {
  QStringList out;
  WriteProjectFile(m, currentRun, [&](std::initializer_list<QStringView> parts) { out.append(Concat(parts)); });
  return out;
}

// Written straight into bytes: the project file of a large project is made
// on every run, and a list of its lines would double it in memory.
QByteArray ProjectFileBytes(const Model& m, bool currentRun) {
  // Room for the worst case (three UTF-8 bytes a unit), handed back at the
  // end.
  qsizetype room = 0;
  WriteProjectFile(m, currentRun, [&](std::initializer_list<QStringView> parts) {
    for (QStringView p : parts) room += 3 * p.size();
    ++room;
  });
  QByteArray bytes(room, Qt::Uninitialized);
  char* d = bytes.data();
  QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  WriteProjectFile(m, currentRun, [&](std::initializer_list<QStringView> parts) {
    // ASCII byte for byte; the rest of a part with other characters
    // through the encoder.
    for (QStringView p : parts) {
      const qsizetype ascii = CopyAsciiPrefix(p, d);
      d += ascii;
      if (ascii < p.size()) d = encoder.appendToBuffer(d, p.mid(ascii));
    }
    *d++ = '\n';
  });
  bytes.truncate(d - bytes.constData());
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

  ProjectReader reader(m);
  if (IsAsciiBytes(bytes)) {
    // Line by line through one buffer.
    ForEachAsciiLine(bytes, [&](const QString& line) { reader.Line(line); });
  } else {
    for (const QString& line : DecodeLines(bytes, Decoding::PlainUtf8)) reader.Line(line);
  }
  m.ProjectNamed = true;
  m.ProjectSaved = true;
}

}  // namespace hw
