// Reads the common files into the form code. Procedure lines are kept (those
// of form-designer files converted to the generator's naming); images and
// fonts loaded outside procedures are collected; everything else outside
// procedures is dropped, because the generator writes its own declarations.

#include <QFileInfo>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/textio.h"
#include "generator/generators.h"
#include "interpreter/textops.h"

namespace hw {
namespace {

struct Replacement {
  const char16_t* search;
  const char16_t* replace;
};

// Form-designer numbering turned into the names the generator relies on.
const Replacement kFormReplacements[] = {
    {u"Procedure Open", u"Procedure Open_"},
    {u"Procedure ResizeGadgets", u"Procedure Resize_"},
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

QString ConvertFormLine(QString line) {
  for (const Replacement& r : kFormReplacements)
    if (FindKeyword(line, r.search)) line = ReplaceIgnoringCase(line, r.search, r.replace);
  return line;
}

// "#PB_Any" images get a constant named after the variable, and image
// references get their "#".
QString ConvertImages(QString line) {
  if (const qsizetype p = FindKeyword(line, u"LoadImage(#PB_Any")) {
    const qsizetype blank = FindText(line, QLatin1Char(' '));
    const QString head = blank ? LeftPart(line, blank - 1) : line;
    const QString constant = QLatin1Char('#') + TrimSpaces(head);
    line = ReplaceIgnoringCase(RestFrom(line, p), u"#PB_Any", constant);
  }
  if (const qsizetype p = FindKeyword(line, u"ImageID(")) {
    if (MidPart(line, p + 8, 1) != QLatin1String("#")) line = ReplaceIgnoringCase(line, u"ImageID(", u"ImageID(#");
  }
  return line;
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
qsizetype UncommentedCall(const QString& line, const char16_t* keyword) {
  const qsizetype p = FindKeyword(line, keyword);
  return (p && FindReverse(line, QLatin1Char(';'), p) == 0) ? p : 0;
}

void CollectOutsideProcedure(Model& m, const QString& line) {
  if (UncommentedCall(line, u"LOADIMAGE(")) m.Images.append(Image{FirstArgument(line), FirstQuoted(line)});
  if (UncommentedCall(line, u"LOADFONT(")) m.Fonts.append(Font{FirstArgument(line), line});
}

}  // namespace

void ConvertCommonFiles(Model& m, RunHost& host, FileSystem& fs) {
  const QString folder = m.projectFolder();
  for (const QString& path : m.CommonFiles) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const bool formFile = dot >= 0 && UpperCase(QStringView(path).mid(dot + 1)) == QLatin1String("PBF");
    // A relative entry (a hand-written project) is taken from the project folder.
    const QString openPath = QFileInfo(path).isRelative() && !folder.isEmpty() ? folder + path : path;
    QStringList lines;
    if (!ReadLines(fs, openPath, Decoding::Detected, &lines)) {
      host.Log(QStringLiteral("Error ") + path + QStringLiteral(": ") + ErrorText());
      continue;
    }
    bool inside = false;
    for (QString& line : lines) {
      if (FindKeyword(line, u"PROCEDURE ")) inside = true;
      if (inside) {
        if (formFile) line = ConvertImages(ConvertFormLine(std::move(line)));
        m.FormCode.append(line);
      }
      if (FindKeyword(line, u"ENDPROCEDURE")) {
        inside = false;
        AppendSeparatorBlock(m.FormCode);
      }
      if (!inside) CollectOutsideProcedure(m, ConvertImages(line));
    }
  }
}

}  // namespace hw
