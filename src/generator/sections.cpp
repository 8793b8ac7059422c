// The constants, fonts and images sections of CommonFile.pb, and the
// separator block every generator closes a procedure or section with.

#include "core/model.h"
#include "generator/generators.h"
#include "core/textops.h"

namespace hw {

void AppendSeparatorBlock(QStringList& lines) {
  static const QString kSeparator = QStringLiteral("; ") + QString(87, QLatin1Char('*'));
  lines.append(QString());
  lines.append(kSeparator);
  lines.append(QString());
}

QStringList TemplateLines(const char16_t* text) {
  QString t = QString::fromUtf16(text);
  t.remove(QLatin1Char('\r'));
  QStringList lines = t.split(QLatin1Char('\n'));
  lines.removeLast();  // text after the last LF is not a line
  return lines;
}

namespace {

void AppendEnumeration(QStringList& out, const char* heading, const QStringList& names, const QString& mark) {
  out.append(QString::fromLatin1(heading));
  out.append(QStringLiteral("Enumeration"));
  for (const QString& n : names) out.append(Concat({u"  ", mark, n}));
  out.append(QStringLiteral("EndEnumeration"));
  out.append(QString());
}

QString Extension(const QString& file) {
  const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : UpperCase(QStringView(file).mid(dot + 1));
}

}  // namespace

void BuildConstantsSection(Model& m) {
  const QString hash = QStringLiteral("#");
  QStringList fonts, images;
  for (const Font& f : m.Fonts) fonts.append(f.Name);
  for (const Image& i : m.Images) images.append(i.Name);
  QStringList& out = m.ConstantsCode;
  AppendEnumeration(out, ";- Window Constants", m.Windows, hash);
  AppendEnumeration(out, ";- Menubar Constants", m.Menus, hash);
  AppendEnumeration(out, ";- MenuItem Constants", m.MenuItems, hash);
  AppendEnumeration(out, ";- Gadget Constants", m.gadgetNames(), hash);
  AppendEnumeration(out, ";- StatusBar Constants", m.StatusBars, hash);
  AppendEnumeration(out, ";- ToolBar Constants", m.ToolBars, hash);
  AppendEnumeration(out, ";- Font Constants", fonts, QString());
  AppendEnumeration(out, ";- Image Constants", images, QString());
}

void BuildFontsSection(Model& m) {
  m.FontsCode.append(QStringLiteral(";- Load Font"));
  for (const Font& f : m.Fonts) m.FontsCode.append(f.Line);
  m.FontsCode.append(QString());
}

void BuildImagesSection(Model& m) {
  QStringList& out = m.ImagesCode;
  out.append(QStringLiteral(";- Image Plugin"));
  out.append(QString());

  struct Decoder {
    std::initializer_list<const char*> extensions;
    std::initializer_list<const char*> lines;
  };
  static const Decoder kDecoders[] = {
      {{"JPG", "JPEG"}, {"UseJPEGImageDecoder()", "UseJPEG2000ImageDecoder()"}},
      {{"PNG"}, {"UsePNGImageDecoder()"}},
      {{"TIF", "TIFF"}, {"UseTIFFImageDecoder()"}},
      {{"TGA"}, {"UseTGAImageDecoder()"}},
  };
  QSet<QString> used;
  for (const Image& i : m.Images) used.insert(Extension(i.File));
  bool any = false;
  for (const Decoder& d : kDecoders) {
    bool match = false;
    for (const char* e : d.extensions) match = match || used.contains(QString::fromLatin1(e));
    if (!match) continue;
    for (const char* l : d.lines) out.append(QString::fromLatin1(l));
    any = true;
  }
  if (any) out.append(QString());

  if (m.sw(SwImageInclude)) {
    out.append(QStringLiteral(";- Catch Images"));
    for (const Image& i : m.Images)
      out.append(QStringLiteral("CatchImage(") + i.Name + QStringLiteral(", ?") + RestFrom(i.Name, 2) +
                 QLatin1Char(')'));
    out.append(QString());
    out.append(QStringLiteral(";- Images"));
    out.append(QStringLiteral("DataSection"));
    for (const Image& i : m.Images) {
      out.append(QStringLiteral("  ") + RestFrom(i.Name, 2) + QLatin1Char(':'));
      out.append(QStringLiteral("  IncludeBinary \"") + i.File + QLatin1Char('"'));
    }
    out.append(QStringLiteral("EndDataSection"));
  } else {
    out.append(QStringLiteral(";- Load Images"));
    for (const Image& i : m.Images)
      out.append(QStringLiteral("LoadImage(") + i.Name + QStringLiteral(", \"") + i.File + QStringLiteral("\")"));
    out.append(QString());
  }
}

void AssembleCommonFile(Model& m) {
  QStringList& out = m.CommonFileCode;
  out.reserve(m.FormCode.size() + m.ConstantsCode.size() + m.ImagesCode.size() + m.FontsCode.size() + 40);
  out << QStringLiteral(";-TOP") << QString()
      << QStringLiteral("; Hookwright - CommonFile (Do Not Edit - Always Overwrite)");
  AppendSeparatorBlock(out);
  out << QStringLiteral("Procedure MyEventResizeGadget(Gadget, x, y, width, height)")
      << QStringLiteral("  If IsGadget(Gadget)") << QStringLiteral("    ResizeGadget(Gadget, x, y, width, height)")
      << QStringLiteral("  EndIf") << QStringLiteral("EndProcedure") << QString()
      << QStringLiteral("Macro ResizeGadget(Gadget, x, y, width, height)")
      << QStringLiteral("  MyEventResizeGadget(Gadget, x, y, width, height)") << QStringLiteral("EndMacro");
  AppendSeparatorBlock(out);
  out << m.ConstantsCode;
  AppendSeparatorBlock(out);
  out << m.FontsCode << m.ImagesCode;
  AppendSeparatorBlock(out);
  out << m.FormVariablesCode;  // with its own separator block, when there is one
  out << m.FormDeclarationsCode;  // with its own separator block, when there is one
  if (m.sw(SwMultilang)) {
    out << QStringLiteral("IncludeFile \"LoadLanguage.pb\"");
    AppendSeparatorBlock(out);
  }
  out << m.FormCode;
  out << QStringLiteral("UndefineMacro ResizeGadget");
  AppendSeparatorBlock(out);
}

}  // namespace hw
