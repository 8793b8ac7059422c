// Reads the common files into the form code. Procedure lines are kept (those
// of form-designer files converted to the generator's naming); images and
// fonts loaded outside procedures are collected; everything else outside
// procedures is dropped, because the generator writes its own declarations.

#include <QFileInfo>
#include <vector>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "generator/formfile.h"
#include "generator/generators.h"
#include "core/textops.h"
#include "generator/pbanyobjects.h"
#include "interpreter/formcodecheck.h"

namespace hw {
namespace {

struct Replacement {
  const char16_t* search;
  const char16_t* replace;
};

// Form-designer numbering turned into the names the generator relies on.
const Replacement kFormReplacements[] = {
    {u"Procedure Open", u"Procedure Open_"},
    {u"ResizeGadgets", u"Resize_"},  // the procedure and every call of it
    {u"CreateMenu(0", u"CreateMenu(#Menu"},
    {u"CreateToolBar(0", u"CreateToolbar(#ToolBar"},
    {u"ToolBarToolTip(0", u"ToolBarToolTip(#ToolBar"},
    {u"ToolBarHeight(0", u"ToolBarHeight(#ToolBar"},
    {u"GetToolBarButtonState(0", u"GetToolBarButtonState(#ToolBar"},
    {u"SetToolBarButtonState(0", u"SetToolBarButtonState(#ToolBar"},
    {u"CreateStatusBar(0", u"CreateStatusBar(#StatusBar"},
    {u"StatusBarText(0", u"StatusBarText(#StatusBar"},
    {u"StatusBarImage(0", u"StatusBarImage(#StatusBar"},
    {u"StatusBarProgress(0", u"StatusBarProgress(#StatusBar"},
    {u"StatusBarHeight(0", u"StatusBarHeight(#StatusBar"},
};

// A line prepared for the many keyword tests made of it. One Line serves a
// whole file.
struct Line {
  QString text;
  KeywordLine keys;
  void Set(QString t) {
    text = std::move(t);
    keys.Reset(text);
  }
  qsizetype Find(const Keyword& upperKeyword) const { return keys.Find(upperKeyword); }
};

// procedure: whether the line holds "Procedure " (letter case ignored).
void ConvertFormLine(Line& line, bool procedure) {
  static const std::vector<QString> kUpperText = [] {
    std::vector<QString> v;
    for (const Replacement& r : kFormReplacements) v.push_back(UpperCase(r.search));
    return v;
  }();
  static const std::vector<Keyword> kUpperSearch(kUpperText.begin(), kUpperText.end());
  // Row 1 needs "PROCEDURE ", rows 3 on "(0"; no replacement adds either.
  const bool zero = line.Find(u"(0");
  for (size_t i = 0; i < std::size(kFormReplacements); ++i)
    if ((i == 0 ? procedure : i == 1 || zero) && line.Find(kUpperSearch[i]))
      line.Set(ReplaceIgnoringCase(line.text, kFormReplacements[i].search, kFormReplacements[i].replace));
}

// "#PB_Any" images get a constant named after the variable, and image
// references get their "#".
void ConvertImages(Line& line) {
  if (const qsizetype p = line.Find(u"LOADIMAGE(#PB_ANY")) {
    const qsizetype blank = FindText(line.text, QLatin1Char(' '));
    const QString head = blank ? LeftPart(line.text, blank - 1) : line.text;
    const QString constant = QLatin1Char('#') + TrimSpaces(head);
    line.Set(ReplaceIgnoringCase(RestFrom(line.text, p), u"#PB_Any", constant));
  }
  if (const qsizetype p = line.Find(u"IMAGEID(")) {
    if (MidPart(line.text, p + 8, 1) != QLatin1String("#"))
      line.Set(ReplaceIgnoringCase(line.text, u"ImageID(", u"ImageID(#"));
  }
}

// The first argument of the call: from after the first "(" up to the next ",".
QString FirstArgument(const QString& line) {
  const qsizetype open = FindText(line, QLatin1Char('('));
  const qsizetype comma = FindText(line, QLatin1Char(','), open + 1);
  return comma ? MidPart(line, open + 1, comma - open - 1) : QString();
}

QString FirstQuoted(const QString& line) {
  const qsizetype q1 = FindText(line, QLatin1Char('"'));
  const qsizetype q2 = q1 ? FindText(line, QLatin1Char('"'), q1 + 1) : 0;
  return q2 ? MidPart(line, q1 + 1, q2 - q1 - 1) : QString();
}

// A call counts when no ";" stands at or before it.
qsizetype UncommentedCall(const Line& line, const Keyword& upperKeyword) {
  const qsizetype p = line.Find(upperKeyword);
  return (p && FindReverse(line.text, QLatin1Char(';'), p) == 0) ? p : 0;
}

// Returns whether an image was added.
bool CollectOutsideProcedure(Model& m, const Line& line) {
  const bool image = UncommentedCall(line, u"LOADIMAGE(");
  if (image) m.Images.append(Image{FirstArgument(line.text), FirstQuoted(line.text)});
  if (UncommentedCall(line, u"LOADFONT(")) m.Fonts.append(Font{FirstArgument(line.text), line.text});
  return image;
}

// A form-designer procedure line: the designer's numbering, then the
// #PB_Any windows and gadgets kept in variables, then the images.
void ConvertProcedureLine(Model& m, Line& line, bool procedure, const PBAnyObjects& anyObjects, int* converted) {
  ConvertFormLine(line, procedure);
  QString text = line.text, var;
  switch (anyObjects.Convert(text, &var)) {
    case PBAnyObjects::Assignment::Converted:
      m.FormVariables.append(FormVariable{var, QString(), m.FormCode.size(), false});
      ++*converted;
      break;
    case PBAnyObjects::Assignment::Kept: m.FormVariables.append(FormVariable{var, QString(), -1, true}); break;
    case PBAnyObjects::Assignment::None: break;
  }
  text = anyObjects.MarkReferences(text);
  if (text != line.text) line.Set(std::move(text));
  ConvertImages(line);
}

// A line outside the procedures whose statement the run takes: a loading
// line it collects, an embedded image, a declaration it may keep.
bool TakenOutside(const Line& line) {
  if (line.Find(u"LOADIMAGE(") || line.Find(u"LOADFONT(") || line.Find(u"CATCHIMAGE(")) return true;
  // An IncludeBinary line (after its label) and a declaration start with a
  // letter; the many "#Name" lines of the enumerations are not searched.
  const QStringView text = TrimmedView(line.text);
  return !text.isEmpty() && IsWordChar(text[0]) && !text[0].isDigit() &&
         (line.Find(u"INCLUDEBINARY") || line.Find(u"DECLARE"));
}

void LogWrongFormCode(RunHost& host, const QString& path, const FormCodeFault& fault) {
  host.Log(QStringLiteral(" -> Error: Wrong form code in ") + QFileInfo(path).fileName() + QStringLiteral(" line ") +
           QString::number(fault.line) + QStringLiteral(": ") + fault.what + QStringLiteral(". Stop!"));
}

bool HoldsNul(const QStringList& lines) {
  for (const QString& line : lines)
    if (line.contains(QChar(0))) return true;
  return false;
}

}  // namespace

bool ConvertCommonFiles(Model& m, RunHost& host, FileSystem& fs) {
  const QString folder = m.projectFolder();
  QSet<QString> declared;  // procedures whose declaration is kept, upper case
  bool ok = true;
  for (int file = 0; file < m.CommonFiles.size(); ++file) {
    const QString& path = m.CommonFiles[file];
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const bool formFile = dot >= 0 && UpperCase(QStringView(path).mid(dot + 1)) == QLatin1String("PBF");
    // A relative entry is taken from the project folder.
    const QString openPath = FindCommonFile(fs, folder, path);
    QByteArray bytes;
    QString reason;
    if (fs.Read(openPath, &bytes, &reason) != ReadStatus::Ok) {
      // Without this file another form's window would become the main one.
      host.Log(QStringLiteral("Error ") + NativePath(path) + QStringLiteral(": ") + ErrorText(reason));
      ok = false;
      continue;
    }
    QStringList lines = DecodeLines(bytes, Decoding::Detected);
    m.FormsRead.append(ReadForm{QFileInfo(openPath).absoluteFilePath(), std::move(bytes)});
    // A NUL is no character of any source: a binary file or a UTF-16 file
    // without its mark, whose lines would make no sense.
    if (HoldsNul(lines)) {
      host.Log(QStringLiteral(" -> Error: ") + QFileInfo(path).fileName() + QStringLiteral(" is not a text file. Stop!"));
      return false;
    }
    EmbeddedImages embedded(m.Images, m.FormVariables);
    FormDeclarations declarations;
    const PBAnyObjects anyObjects = formFile ? PBAnyObjects(lines, m.GadgetCommands) : PBAnyObjects();
    int converted = 0;
    bool inside = false, window = false;
    Line line;
    // The form code is read as PureBasic as it stands on the disk, before
    // any line is converted: every line the run interprets or copies, and
    // the lines their statements go on in.
    FormCodeCheck check;
    int number = 0;
    for (QString& text : lines) {
      ++number;
      line.Set(std::move(text));
      // Both keywords hold "PROCEDURE", which most lines lack.
      bool word = line.Find(u"PROCEDURE");
      const QChar* read = line.text.constData();
      const bool procedure = word && line.Find(u"PROCEDURE ");
      if (procedure) {
        inside = true;
        if (formFile) declarations.ReadProcedureLine(line.text);
      }
      if ((inside || check.Continues() || TakenOutside(line)) && !check.Read(line.text, number)) {
        LogWrongFormCode(host, path, check.fault());
        return false;
      }
      if (inside) {
        if (formFile) {
          ConvertProcedureLine(m, line, procedure, anyObjects, &converted);
          window = window || UncommentedCall(line, u"OPENWINDOW(");
        }
        m.FormCode.append(line.text);
        m.FormLineNumbers.append(number);
      }
      if (line.text.constData() != read) word = line.Find(u"PROCEDURE");  // converted
      if (word && line.Find(u"ENDPROCEDURE")) {
        inside = false;
        AppendSeparatorBlock(m.FormCode);
        while (m.FormLineNumbers.size() < m.FormCode.size()) m.FormLineNumbers.append(0);
      }
      if (!inside) {
        if (formFile) {
          embedded.Read(line.text);
          declarations.ReadOutside(line.text);
        }
        // "Img_0 = LoadImage(#PB_Any, ...)" gives the image "#Img_0".
        const QString imageVar = formFile ? PBAnyVariable(line.text, u"LOADIMAGE") : QString();
        ConvertImages(line);  // a working copy: only the collection sees it
        if (CollectOutsideProcedure(m, line) && !imageVar.isEmpty() &&
            m.Images.constLast().Name == QLatin1Char('#') + imageVar)
          m.FormVariables.append(FormVariable{imageVar, m.Images.constLast().Name, -1, false});
      }
    }
    if (!check.Finish()) {
      LogWrongFormCode(host, path, check.fault());
      return false;
    }
    embedded.Finish();
    declarations.Finish(m.FormDeclarationsCode, declared);
    while (m.FormDesignerLines.size() < m.FormCode.size()) m.FormDesignerLines.append(formFile);
    while (m.FormLineFiles.size() < m.FormCode.size()) m.FormLineFiles.append(file);
    if (formFile && !window)
      host.Log(QStringLiteral(" -> Warning: No window found in ") + QFileInfo(path).fileName() + QLatin1Char('.'));
    if (converted)
      host.Log(QStringLiteral(" -> Note: ") + QFileInfo(path).fileName() + QStringLiteral(": ") +
               QString::number(converted) + QStringLiteral(" #PB_Any objects converted to constants."));
  }
  if (!m.FormDeclarationsCode.isEmpty()) AppendSeparatorBlock(m.FormDeclarationsCode);
  return ok;
}

}  // namespace hw
