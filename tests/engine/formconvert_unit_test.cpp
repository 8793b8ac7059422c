// Reading the common files into the form code: procedure detection, the
// form-designer replacements, image conversions and the collection of images
// and fonts loaded outside procedures.

#include <gtest/gtest.h>

#include "core/filesystem.h"
#include "core/model.h"
#include "generator/generators.h"
#include "testsupport.h"

using namespace hw;
using hwtest::CapturingHost;
using hwtest::TempProject;

namespace {

// The separator is "; " followed by 87 asterisks, 89 characters in all.
const QString kSeparator = QStringLiteral("; ") + QString(87, QLatin1Char('*'));
// The converted form code ends each procedure with this three-line block: an empty line, the
// separator and an empty line.
const QStringList kBlock = {QString(), kSeparator, QString()};

// Each line gets "\r\n", the last line too, so the file ends with a line break as a Windows-saved
// form does.
QByteArray Crlf(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += l.toUtf8() + "\r\n";
  return out;
}

// Holds the model and the host that logs messages, so one Convert call fills both and the test can
// check either.
struct Converted {
  Model m;
  CapturingHost host;
};

// Writes each (name, bytes) into a fresh project folder and converts them in
// the given order.
void Convert(Converted& c, const TempProject& tp, const QStringList& names) {
  // The common files are appended in the order given. FormCode follows that order, as the two-file
  // tests show.
  c.m = hwtest::MakeModel(tp.path(QStringLiteral("Demo.pbm")), {});
  for (const QString& n : names) c.m.CommonFiles.append(tp.path(n));
  RealFileSystem fs;
  // The result of ConvertCommonFiles is dropped here; only the failing-file test checks it.
  ConvertCommonFiles(c.m, c.host, fs);
}

std::string Show(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// One "Name|File" string per image, in collection order, with duplicates kept, so both order and
// repeats are checked.
QStringList ImageRecords(const Model& m) {
  QStringList out;
  for (const Image& i : m.Images) out.append(i.Name + QLatin1Char('|') + i.File);
  return out;
}

}  // namespace

// Inside a form file's procedures, names are replaced. "procedure open" in any case becomes
// "Procedure Open_", and ResizeGadgets becomes "Resize_". A 0 first argument of the listed menu,
// toolbar and statusbar calls becomes #Menu, #ToolBar or #StatusBar.
TEST(FormConvert, FormDesignerReplacementsInsideProcedures) {
  struct Row {
    const char* in;
    const char* out;
  };
  // ImageID gets '#' only when its first occurrence on the line lacks it; then every "ImageID(" on
  // the line gets one. So "ImageID(#b)" becomes "ImageID(##b)", while a line whose first ImageID
  // already has '#' stays unchanged.
  const Row rows[] = {
      {"Procedure OpenWindow_0(x = 0, y = 0, width = 600, height = 400)",
       "Procedure Open_Window_0(x = 0, y = 0, width = 600, height = 400)"},
      {"  CreateMenu(0, WindowID(Window_0))", "  CreateMenu(#Menu, WindowID(Window_0))"},
      {"  CreateToolBar(0, WindowID(Window_0))", "  CreateToolbar(#ToolBar, WindowID(Window_0))"},
      {"  createtoolbar(0, WindowID(Window_0))", "  CreateToolbar(#ToolBar, WindowID(Window_0))"},
      {"  ToolBarToolTip(0, #Toolbar_0, \"Open\")", "  ToolBarToolTip(#ToolBar, #Toolbar_0, \"Open\")"},
      {"  y = ToolBarHeight(0) + MenuHeight()", "  y = ToolBarHeight(#ToolBar) + MenuHeight()"},
      {"  s = GetToolBarButtonState(0, #Toolbar_0)", "  s = GetToolBarButtonState(#ToolBar, #Toolbar_0)"},
      {"  SetToolBarButtonState(0, #Toolbar_0, 1)", "  SetToolBarButtonState(#ToolBar, #Toolbar_0, 1)"},
      {"  CreateStatusBar(0, WindowID(Window_0))", "  CreateStatusBar(#StatusBar, WindowID(Window_0))"},
      {"  StatusBarText(0, 0, \"Ready\") : StatusBarText(0, 1, \"\")",
       "  StatusBarText(#StatusBar, 0, \"Ready\") : StatusBarText(#StatusBar, 1, \"\")"},
      {"  StatusBarImage(0, 1, ImageID(#Img))", "  StatusBarImage(#StatusBar, 1, ImageID(#Img))"},
      {"  StatusBarProgress(0, 2, 50)", "  StatusBarProgress(#StatusBar, 2, 50)"},
      {"  h = StatusBarHeight(0)", "  h = StatusBarHeight(#StatusBar)"},
      {"  CreatePopupMenu(0)", "  CreatePopupMenu(0)"},  // not in the table
      {"  ; procedure open here", "  ; Procedure Open_ here"},
      {"  ImageGadget(#Image_0, 0, 0, 10, 10, ImageID(Img_0))", "  ImageGadget(#Image_0, 0, 0, 10, 10, ImageID(#Img_0))"},
      {"  x(ImageID(#a), ImageID(b))", "  x(ImageID(#a), ImageID(b))"},  // the first occurrence decides
      {"  y(imageid(a), ImageID(#b))", "  y(ImageID(#a), ImageID(##b))"},
      {"  Img_0 = LoadImage(#PB_Any, \"in.png\")", "LoadImage(#, \"in.png\")"},  // indented: empty name
      {"EndProcedure", "EndProcedure"},
      {"Procedure ResizeGadgetsWindow_0()", "Procedure Resize_Window_0()"},
      {"EndProcedure", "EndProcedure"},
  };
  QStringList in, expected;
  // Each row is one input line and its expected output. A block is expected after every
  // EndProcedure, matching what the conversion writes when a procedure ends.
  for (const Row& r : rows) {
    in.append(QString::fromLatin1(r.in));
    expected.append(QString::fromLatin1(r.out));
    if (expected.last() == QLatin1String("EndProcedure")) expected.append(kBlock);
  }
  // Enumerations and declarations outside procedures are dropped.
  in.prepend(QStringLiteral("EndEnumeration"));
  in.prepend(QStringLiteral("  #Window_0"));
  // Prepending in reverse puts "Enumeration FormWindow" first. These three lines and the trailing
  // Global lie outside every procedure, so none of them appears in expected.
  in.prepend(QStringLiteral("Enumeration FormWindow"));
  in.append(QStringLiteral("Global Window_0"));

  // The three names differ only in the letter case of the extension, and all three must be handled
  // as form files.
  for (const char* name : {"Form.pbf", "Form.PBF", "form.Pbf"}) {
    TempProject tp;
    tp.write(QString::fromLatin1(name), Crlf(in));
    Converted c;
    Convert(c, tp, {QString::fromLatin1(name)});
    EXPECT_EQ(c.m.FormCode, expected) << name << "\nactual:\n" << Show(c.m.FormCode);
    // The only LoadImage is inside a procedure, so nothing is collected even though it uses
    // #PB_Any.
    EXPECT_TRUE(c.m.Images.isEmpty()) << name;  // loads inside procedures are not collected
    // The form opens no window.
    EXPECT_EQ(c.host.lines, QStringList{QStringLiteral(" -> Warning: No window found in ") + QLatin1String(name) +
                                        QLatin1Char('.')})
        << name;
  }
}

// Neither a .pb file nor a name that merely contains ".pbf" counts as a form. Their procedures are
// copied word for word: the 0 menu argument, the bare ImageID name and the LoadImage line all
// stay.
TEST(FormConvert, OtherFilesKeepTheirProceduresUnchanged) {
  const QStringList in = {
      "Procedure OpenMain()",
      "  CreateMenu(0, WindowID(0))",
      "  ImageGadget(#I, 0, 0, 1, 1, ImageID(img))",
      "  Img_0 = LoadImage(#PB_Any, \"in.png\")",
      "EndProcedure",
      "Img_9 = LoadImage(#PB_Any, \"z.png\")",
  };
  for (const char* name : {"Tools.pb", "Form.pbf.bak"}) {
    TempProject tp;
    tp.write(QString::fromLatin1(name), hwtest::Lines(in));
    Converted c;
    Convert(c, tp, {QString::fromLatin1(name)});
    // The first five lines, the whole procedure, come out unchanged plus one block. The Img_9 line
    // outside it is not copied.
    EXPECT_EQ(c.m.FormCode, in.mid(0, 5) + kBlock) << name << "\nactual:\n" << Show(c.m.FormCode);
    // outside procedures the #PB_Any conversion still serves the collection
    EXPECT_EQ(ImageRecords(c.m), QStringList{"#Img_9|z.png"}) << name;
  }
}

// Typed "Procedure.i" and "ProcedureC" lines open no procedure here, yet each EndProcedure line
// still writes a block. A comment line holding "procedure " opens one, and one holding
// EndProcedure closes it.
TEST(FormConvert, ProcedureDetection) {
  TempProject tp;
  tp.write(QStringLiteral("detect.pb"), hwtest::Lines({
                                            "Procedure.i Typed()",
                                            "  ProcedureReturn 1",
                                            "EndProcedure",
                                            "ProcedureC CName()",
                                            "EndProcedure",
                                            "procedure lower()",
                                            "  x = 1",
                                            "endprocedure",
                                            "; this procedure opens",
                                            "y = 2",
                                            "  ; see EndProcedure",
                                            "z = 3",
                                            "EndProcedure",
                                        }));
  Converted c;
  Convert(c, tp, {QStringLiteral("detect.pb")});
  const QStringList expected = kBlock + kBlock + QStringList{"procedure lower()", "  x = 1", "endprocedure"} +
                               kBlock + QStringList{"; this procedure opens", "y = 2", "  ; see EndProcedure"} +
                               kBlock + kBlock;
  EXPECT_EQ(c.m.FormCode, expected) << Show(c.m.FormCode);
}

TEST(FormConvert, UnclosedProcedureEndsWithItsFile) {
  TempProject tp;
  // a.pb has no EndProcedure, and its last line ends with a line break.
  tp.write(QStringLiteral("a.pb"), "Procedure A()\n  a = 1\n");
  tp.write(QStringLiteral("b.pb"), "b = 2\nProcedure B()\nEndProcedure");
  Converted c;
  Convert(c, tp, {QStringLiteral("a.pb"), QStringLiteral("b.pb")});
  // A's lines come straight before B's with no block between them, and "b = 2" is not taken. The
  // open procedure stops with its file but writes no separator; only B's EndProcedure writes one.
  EXPECT_EQ(c.m.FormCode, QStringList({"Procedure A()", "  a = 1", "Procedure B()", "EndProcedure"}) + kBlock)
      << Show(c.m.FormCode);
}

TEST(FormConvert, CollectsImagesAndFontsOutsideProcedures) {
  TempProject tp;
  tp.write(QStringLiteral("Form.pbf"),
           hwtest::Lines({
               "UsePNGImageDecoder()",
               "Img_0 = LoadImage(#PB_Any, \"a.png\")",
               "  Img_1 = LoadImage(#PB_Any, \"b.png\")",
               "LoadImage(#Img_2, \"c.png\")",
               "; Img_3 = LoadImage(#PB_Any, \"d.png\")",
               "; LoadImage(#Img_4, \"e.png\")",
               "x = 1 ; LoadImage(#Img_5, \"f.png\")",
               "LoadImage(#Img_2, \"c.png\")",
               "LoadImage(#Img_6, \"g.png\") ; note",
               "LoadImage(#Img_7, Path$)",
               "Img_8=LoadImage(#pb_any,\"h.png\")",
               "Procedure OpenWindow_0()",
               "  LoadImage(#Img_in, \"in.png\")",
               "  LoadFont(#Font_in, \"Arial\", 8)",
               "EndProcedure : LoadFont(#Font_end, \"Mono\", 7)",
               "LoadFont(#Font_0, \"Arial\", 10)",
               "LoadFont( #F1 , \"Courier\", 9)",
               "; LoadFont(#F2, \"x\", 1)",
           }));
  // Of the comment lines, only "; Img_3 = LoadImage(#PB_Any" gives a record, because the #PB_Any
  // form takes the text before the first blank as its name. "; LoadImage(#Img_4" and the trailing
  // "; LoadImage(#Img_5" give none.
  Converted c;
  Convert(c, tp, {QStringLiteral("Form.pbf")});
  EXPECT_EQ(ImageRecords(c.m), (QStringList{
                                   "#Img_0|a.png",
                                   "#|b.png",   // indented: the text before the first blank is empty
                                   "#Img_2|c.png",
                                   "#;|d.png",  // the cut at LoadImage removes the comment mark
                                   "#Img_2|c.png",
                                   "#Img_6|g.png",
                                   "#Img_7|",   // no quotes: an empty file name, record kept
                                   // no blank: the whole line is the name; the first comma
                                   // after "(" then lies inside that name
                                   "#Img_8=LoadImage(#pb_any|h.png",
                               }))
      << Show(ImageRecords(c.m));
  QStringList fonts;
  for (const Font& f : c.m.Fonts) fonts.append(f.Name + QLatin1Char('|') + f.Line);
  // Each font is its name, taken from between "(" and the first comma, and the whole source line.
  // The two loads inside the procedure are skipped. The load after "EndProcedure :" counts as
  // outside, because that line ends the procedure.
  EXPECT_EQ(fonts, (QStringList{
                       "#Font_end|EndProcedure : LoadFont(#Font_end, \"Mono\", 7)",
                       "#Font_0|LoadFont(#Font_0, \"Arial\", 10)",
                       " #F1 |LoadFont( #F1 , \"Courier\", 9)",  // fields are not trimmed
                   }))
      << Show(fonts);
}

TEST(FormConvert, MissingOrUnreadableFilesAreLoggedAndFailTheConversion) {
  TempProject tp;
  tp.write(QStringLiteral("b.pb"), "Procedure B()\nEndProcedure\n");
  Converted c;
  c.m = hwtest::MakeModel(tp.path(QStringLiteral("Demo.pbm")), {});
  // missing.pbf is never written. refused.pbf exists but fails on reading through failRead, so
  // both errors are tried on real paths.
  c.m.CommonFiles = QStringList{tp.path(QStringLiteral("missing.pbf")), tp.path(QStringLiteral("refused.pbf")),
                                tp.path(QStringLiteral("b.pb"))};
  tp.write(QStringLiteral("refused.pbf"), "Procedure R()\nEndProcedure\n");
  hwtest::FaultyFileSystem fs;
  fs.failRead = [](const QString& p) { return p.endsWith(QLatin1String("refused.pbf")); };
  // The result is false, but the loop goes on: b.pb is still converted after both failures. Errors
  // are logged in CommonFiles order with the path in native form.
  EXPECT_FALSE(ConvertCommonFiles(c.m, c.host, fs));
  EXPECT_EQ(c.host.lines, (QStringList{
                              QStringLiteral("Error ") + hw::NativePath(tp.path(QStringLiteral("missing.pbf"))) +
                                  QStringLiteral(": Errorcode: 1 (No such file or directory)"),
                              QStringLiteral("Error ") + hw::NativePath(tp.path(QStringLiteral("refused.pbf"))) +
                                  QStringLiteral(": Errorcode: 1 (Permission denied)"),
                          }));
  EXPECT_EQ(c.m.FormCode, QStringList({"Procedure B()", "EndProcedure"}) + kBlock);
}

// With no common files, not even the no-window warning is logged, since there is no form file to
// warn about.
TEST(FormConvert, NoCommonFilesLeaveEverythingEmpty) {
  TempProject tp;
  Converted c;
  Convert(c, tp, {});
  EXPECT_TRUE(c.m.FormCode.isEmpty());
  EXPECT_TRUE(c.m.Images.isEmpty());
  EXPECT_TRUE(c.m.Fonts.isEmpty());
  EXPECT_TRUE(c.host.lines.isEmpty());
}

// A file that starts with the byte pair FF FE is read as UTF-16. A file without a mark whose bytes
// are not valid UTF-8 is read as Latin-1, so byte 0xD6 comes out as U+00D6.
TEST(FormConvert, CommonFilesAreDecodedByTheirMark) {
  TempProject tp;
  const QString text = QStringLiteral("Procedure OpenWindow_0()\r\n  TextGadget(#T, 0, 0, 9, 9, \"\u00D6l \u20AC\")\r\nEndProcedure\r\n");
  QByteArray utf16("\xFF\xFE", 2);
  // The raw UTF-16 code units follow the mark, two bytes each, text.size() * 2 bytes in all.
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  tp.write(QStringLiteral("wide.pbf"), utf16);
  // A lone 0xD6 byte is not valid UTF-8, which is what moves this file onto the Latin-1 path.
  tp.write(QStringLiteral("latin.pbf"), "Procedure OpenLatin()\n  TextGadget(#T, 0, 0, 9, 9, \"\xD6l\")\nEndProcedure\n");
  Converted c;
  Convert(c, tp, {QStringLiteral("wide.pbf"), QStringLiteral("latin.pbf")});
  EXPECT_EQ(c.m.FormCode,
            QStringList({"Procedure Open_Window_0()", QStringLiteral("  TextGadget(#T, 0, 0, 9, 9, \"\u00D6l \u20AC\")"),
                         "EndProcedure"}) +
                kBlock +
                QStringList({"Procedure Open_Latin()", QStringLiteral("  TextGadget(#T, 0, 0, 9, 9, \"\u00D6l\")"),
                             "EndProcedure"}) +
                kBlock)
      << Show(c.m.FormCode);
}
