// Loading what the developer already has at the start of a run (existing
// files or the built-in starting code, the language catalog) and finding the
// developer's include files through Main.pb.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/filesystem.h"
#include "core/eventtext.h"
#include "core/model.h"
#include "generator/generators.h"
#include "generator/templates.h"
#include "output/output.h"
#include "testsupport.h"

using namespace hw;
using hwtest::TempProject;

namespace {

// Joins lines for failure messages.
std::string Show(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// A model for Demo.pbm with one Form.pbf in the temporary folder; neither file has to exist, and
// only the mac menu events switch differs from the defaults.
Model ProjectIn(const TempProject& tp, bool macMenuEvents = true) {
  Switches sw = DefaultSwitches();
  sw[SwMacMenuEvents] = macMenuEvents ? 1 : 0;
  return hwtest::MakeModel(tp.path(QStringLiteral("Demo.pbm")), {tp.path(QStringLiteral("Form.pbf"))}, sw);
}

// Sorted "key => value" strings, so a comparison does not depend on the map's order.
QStringList MapEntries(const Model& m) {
  QStringList out;
  for (const QString& k : m.Language.keys()) out.append(k + QStringLiteral(" => ") + m.Language.value(k));
  out.sort();
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Existing files and templates

TEST(ExistingCode, EmptyFolderStartsFromTheTemplates) {
  // Only EventMain.pb's starting code depends on the switch.
  for (bool mac : {true, false}) {
    TempProject tp;
    Model m = ProjectIn(tp, mac);
    hwtest::CapturingHost host;
    RealFileSystem fs;
    LoadExistingCode(m, host, fs);
    EXPECT_FALSE(m.MainCode.isEmpty());
    EXPECT_EQ(m.MainCode, TemplateLines(kMainTemplate));
    EXPECT_EQ(m.EventMainCode, EventMainTemplate(mac)) << mac;
    EXPECT_EQ(m.LoadLanguageCode, TemplateLines(kLoadLanguageTemplate));
    EXPECT_TRUE(m.EventMenuCode.isEmpty());
    EXPECT_TRUE(m.EventGadgetCode.isEmpty());
    EXPECT_TRUE(m.EventWindowCode.isEmpty());
    EXPECT_EQ(m.Language.size(), 0);
    // Loading only reads; the folder stays empty.
    EXPECT_TRUE(tp.files().isEmpty()) << "nothing is created";
  }
  EXPECT_NE(EventMainTemplate(true), EventMainTemplate(false));
  EXPECT_EQ(EventMainTemplate(false).size(), 80);
  EXPECT_EQ(EventMainTemplate(true).size(), 90);
}

TEST(ExistingCode, TemplateLinesDropCarriageReturnsAndTheTailAfterTheLastLf) {
  // A carriage return is dropped anywhere, not only before a line feed ("b\rc" gives "bc"), and
  // text after the last line feed is lost, so text without one gives no lines.
  EXPECT_EQ(TemplateLines(u"a\r\n\nb\rc\ntail"), (QStringList{"a", "", "bc"}));
  EXPECT_EQ(TemplateLines(u"only tail"), QStringList{});
}

// A trailing block from a line starting exactly with "; IDE Options" to the end is dropped; in
// these cases the kept lines then end in one empty line, added when the line before the block was
// not empty, and nothing is left when the file held only settings.
TEST(ExistingCode, EventFilesLoseOnlyTheEditorSettingsAtTheirEnd) {
  const struct {
    const char* name;
    const char* file;
    QStringList lines;
  } cases[] = {
      {"settings block", "Procedure EventMenu_Open()\nEndProcedure\n\n; IDE Options = PureBasic 5.10\n"
                         "; CursorPosition = 3\n; Folding = -\n; EnableXP\n",
       {"Procedure EventMenu_Open()", "EndProcedure", ""}},
      {"developer's comment at the end", "EndProcedure\n; TODO check the size\n; second note",
       {"EndProcedure", "; TODO check the size", "; second note"}},
      {"comment before the settings", "EndProcedure\n; TODO check\n\n; IDE Options = PureBasic\n; Folding = -\n",
       {"EndProcedure", "; TODO check", ""}},
      {"empty line inside the settings", "EndProcedure\n; IDE Options = PureBasic\n\n; EnableXP\n", {"EndProcedure", ""}},
      {"settings followed by code", "; IDE Options = PureBasic\nProcedure EventSize_W()\nEndProcedure\n",
       {"; IDE Options = PureBasic", "Procedure EventSize_W()", "EndProcedure"}},
      {"two settings blocks", "x\n; IDE Options = A\n; IDE Options = B\n", {"x", ""}},
      {"indented settings line", "x\n ; IDE Options = A\n", {"x", " ; IDE Options = A"}},
      {"other letter case", "x\n; ide options = A\n", {"x", "; ide options = A"}},
      {"only the settings", "; IDE Options\n;\n; EnableXP", {}},
      {"generator's separator at the end", "EndProcedure\n\n; ****\n\n", {"EndProcedure", "", "; ****", ""}},
  };
  for (const auto& c : cases) {
    TempProject tp;
    tp.write(QStringLiteral("EventMenu.pb"), c.file);
    Model m = ProjectIn(tp);
    hwtest::CapturingHost host;
    RealFileSystem fs;
    LoadExistingCode(m, host, fs);
    // The loaded lines may be held as bytes in EventMenuBytes; EventLines gives the lines either
    // way.
    const QStringList& lines = EventLines(m.EventMenuCode, m.EventMenuBytes);
    EXPECT_EQ(lines, c.lines) << c.name << "\n" << Show(lines);
  }
}

TEST(ExistingCode, EveryEventFileIsTrimmedButMainAndLoaderAreNot) {
  TempProject tp;
  const QByteArray withSettings = "x\n; IDE Options = PureBasic\n; Folding = -\n";
  for (const char* name : {"Main.pb", "LoadLanguage.pb", "EventMenu.pb", "EventGadget.pb", "EventWindow.pb"})
    tp.write(QString::fromLatin1(name), withSettings);
  tp.write(QStringLiteral("EventMain.pb"), "; the developer's edit\n");
  Model m = ProjectIn(tp);
  hwtest::CapturingHost host;
  RealFileSystem fs;
  LoadExistingCode(m, host, fs);
  // Main.pb and LoadLanguage.pb keep their editor settings; only the three event files lose them.
  const QStringList whole = {"x", "; IDE Options = PureBasic", "; Folding = -"};
  EXPECT_EQ(m.MainCode, whole);
  EXPECT_EQ(m.LoadLanguageCode, whole);
  for (const QStringList* list : {&m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode})
    EXPECT_EQ(*list, (QStringList{"x", ""}));
  EXPECT_EQ(m.EventMainCode, EventMainTemplate(true));  // an existing EventMain.pb is not read
}

// In these cases valid UTF-8 without a mark is read as UTF-8, bytes that are not valid UTF-8 as
// 8-bit text, and a UTF-8 or UTF-16 mark picks that encoding; the mark and the CR of a CRLF do not
// reach the lines.
TEST(ExistingCode, ExistingFilesAreDecodedByTheirMark) {
  TempProject tp;
  tp.write(QStringLiteral("Main.pb"), "; \xD6" "ffnen\n");           // 8-bit, not valid UTF-8
  tp.write(QStringLiteral("EventMenu.pb"), "x$ = \"\xC3\x96\"\n");  // UTF-8 without a mark
  tp.write(QStringLiteral("EventGadget.pb"), "\xEF\xBB\xBFy$ = \"\xC3\x96\"\n");
  QByteArray wide("\xFF\xFE", 2);
  const QString text = QStringLiteral("z$ = \"\u00D6\u20AC\"\r\n");
  wide.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  tp.write(QStringLiteral("EventWindow.pb"), wide);
  Model m = ProjectIn(tp);
  hwtest::CapturingHost host;
  RealFileSystem fs;
  LoadExistingCode(m, host, fs);
  EXPECT_EQ(m.MainCode, QStringList{QStringLiteral("; \u00D6ffnen")});
  EXPECT_EQ(m.EventMenuCode, QStringList{QStringLiteral("x$ = \"\u00D6\"")});
  EXPECT_EQ(m.EventGadgetCode, QStringList{QStringLiteral("y$ = \"\u00D6\"")});
  EXPECT_EQ(m.EventWindowCode, QStringList{QStringLiteral("z$ = \"\u00D6\u20AC\"")});
}

// Only a file that is not there starts from the template; one that is there
// but cannot be read fails the load and is named, whichever file it is.
TEST(ExistingCode, UnreadableFileFailsTheLoadAndIsNamed) {
  for (const char* name : {"Main.pb", "LoadLanguage.pb", "EventMenu.pb", "EventGadget.pb", "EventWindow.pb", "Catalog"}) {
    TempProject tp;
    tp.write(QString::fromLatin1(name), "mine\n");
    const QString path = tp.path(QString::fromLatin1(name));
    Model m = ProjectIn(tp);
    hwtest::CapturingHost host;
    hwtest::FaultyFileSystem fs;
    // Only the one path fails to read, so each run tests one file on its own.
    fs.failRead = [&](const QString& p) { return p == path; };
    EXPECT_FALSE(LoadExistingCode(m, host, fs)) << name;
    // Exactly one log line: the file in native form, the error code and its text.
    EXPECT_EQ(host.lines, QStringList{QStringLiteral(" -> Error File ") + hw::NativePath(path) +
                                      QStringLiteral(" / Errorcode: 1 (Permission denied)")})
        << name;
  }
}

TEST(ExistingCode, MissingFilesLoadWithoutALogLine) {
  TempProject tp;
  Model m = ProjectIn(tp);
  hwtest::CapturingHost host;
  RealFileSystem fs;
  EXPECT_TRUE(LoadExistingCode(m, host, fs));
  EXPECT_TRUE(host.lines.isEmpty()) << Show(host.lines);
}

// ---------------------------------------------------------------------------
// Catalog

TEST(ExistingCode, CatalogLinesBecomeLanguageEntries) {
  TempProject tp;
  // Rules the entries show: the first line is skipped, a line without a key is dropped, an empty
  // or missing value falls back to the key, quotes let a value hold a semicolon, doubled quotes
  // become one, fields after the second are ignored, blanks stay, and a later key overwrites.
  tp.write(QStringLiteral("Catalog"),
           "\xEF\xBB\xBF\"Not\";\"a header\"\n"  // the first line is skipped whatever it says
           "Open\n"
           "\"Save\";\"Speichern\"\n"
           "\"Close\";\"\"\n"
           ";\"NoKey\"\n"
           "\"\";\"EmptyKey\"\n"
           "\n"
           "\"Quit\";\"Ende;Aus\"\n"
           "Edit;Bearbeiten;extra\n"
           "Help;\n"
           " Spaced ; Value \n"
           "\"\"\"Twice\"\"\";x\n"
           "\"a\"b\";x\n"
           "\"Open\";\"\xC3\x96" "ffnen\"\n");  // a later line overwrites
  Model m = ProjectIn(tp);
  hwtest::CapturingHost host;
  RealFileSystem fs;
  LoadExistingCode(m, host, fs);
  EXPECT_EQ(MapEntries(m), (QStringList{
                               " Spaced  =>  Value ",
                               "\"Twice\" => x",
                               "Close => Close",
                               "Edit => Bearbeiten",
                               "Help => Help",
                               QStringLiteral("Open => \u00D6ffnen"),
                               "Quit => Ende;Aus",
                               "Save => Speichern",
                               "a\"b => x",
                           }))
      << Show(MapEntries(m));
  // The header line's key never becomes an entry.
  EXPECT_FALSE(m.Language.contains(QStringLiteral("Not")));
}

TEST(ExistingCode, CatalogWithOnlyItsHeaderIsEmpty) {
  // A header with or without its line end, or an empty file, yields no entries.
  for (const char* content : {"Default;Language\n", "Default;Language", ""}) {
    TempProject tp;
    tp.write(QStringLiteral("Catalog"), content);
    Model m = ProjectIn(tp);
    hwtest::CapturingHost host;
    RealFileSystem fs;
    LoadExistingCode(m, host, fs);
    EXPECT_EQ(m.Language.size(), 0) << content;
  }
}

// ---------------------------------------------------------------------------
// Include discovery

namespace {

// Rewrites Main.pb in the same folder on each call and looks for the includes of the file called
// name, which need not be Main.pb.
QStringList IncludesOf(const TempProject& tp, const QByteArray& mainPb, const QString& name = QStringLiteral("Main.pb")) {
  tp.write(QStringLiteral("Main.pb"), mainPb);
  Model m = ProjectIn(tp);
  RealFileSystem fs;
  hwtest::CapturingHost host;
  EXPECT_TRUE(CheckMainIncludes(m, host, fs, name));
  return m.IncludeFiles;
}

}  // namespace

TEST(IncludeDiscovery, KeywordAndQuoteRules) {
  TempProject tp;
  const QString f = tp.folder();
  struct Case {
    const char* line;
    QStringList expected;  // "@" stands for the project folder
  };
  const Case cases[] = {
      {"IncludeFile \"data.pb\"", {"@data.pb"}},
      {"XIncludeFile \"tools.pb\"", {"@tools.pb"}},
      {"  IncludeFile  \"two blanks.pb\" ; note", {"@two blanks.pb"}},
      {"IncludeFile \"EventGadget.pb\"", {}},
      {"XIncludeFile \"commonfile.pb\"", {}},               // generated names compared in upper case
      {"IncludeFile \"Main.pb\"", {"@Main.pb"}},            // not a generated name
      {"IncludeFile \"LoadLanguage.pb\"", {"@LoadLanguage.pb"}},
      {"IncludeFile \"gen/EventMenu.pb\"", {"@gen/EventMenu.pb"}},  // the folder part is compared too
      {"XIncludeFile \"sub/x.pb\"", {"@sub/x.pb"}},         // a relative folder belongs to the project
      {"; IncludeFile \"old.pb\"", {}},
      {"x = 1 ; IncludeFile \"old.pb\"", {}},
      {"includefile \"lower.pb\"", {}},                      // keywords are case-sensitive
      {"x$ = \"a\" : IncludeFile \"quoted.pb\"", {}},        // a quote before the keyword
      {"IncludeFile \"\"", {}},
      {"IncludeFile \"open.pb", {}},                         // no closing quote
      {"IncludeFile\"tight.pb\"", {}},                       // the search starts behind the opening quote
      {"IncludeFile\"a.pb\" + \"b\"", {"@ + "}},            // ... and a later quote gives a wrong name
      {"IncludeFile \"/abs.pb\"", {"/abs.pb"}},              // no include path yet: the name itself
  };
  for (const Case& c : cases) {
    QStringList expected;
    // Tokens starting with "@" are turned into absolute paths in the temporary folder.
    for (QString e : c.expected) expected.append(e.replace(QLatin1Char('@'), f));
    // Each line gets a line end, as a file would have.
    EXPECT_EQ(IncludesOf(tp, QByteArray(c.line) + "\n"), expected) << c.line;
  }
}

// As the compiler reads them: an IncludePath sets the folder of the relative
// names after it (itself relative to Main.pb's folder), an absolute name
// ignores it, and "." and ".." steps are taken.
TEST(IncludeDiscovery, IncludePathSetsTheFolderOfRelativeNames) {
  TempProject tp;
  const QString f = tp.folder();
  // The parent folder as a canonical path, which is how "../up.pb" is expected back after its ".."
  // step.
  const QString parent = QFileInfo(f + QStringLiteral("..")).canonicalFilePath() + QLatin1Char('/');
  const QStringList found = IncludesOf(tp, "IncludeFile \"/first.pb\"\n"
                                           "IncludeFile \"../up.pb\"\n"
                                           "IncludePath \"/Users/dev/lib/\"\n"
                                           "XIncludeFile \"/tools.pb\"\n"
                                           "IncludeFile \"data.pb\"\n"
                                           "; IncludePath \"/ignored/\"\n"
                                           "IncludeFile \"sub/./x.pb\"\n"
                                           "IncludePath\"/tight/\"\n"
                                           "IncludeFile \"after.pb\"\n"
                                           "IncludePath \"/other\"\n"
                                           "IncludeFile \"x.pb\"\n"
                                           "IncludePath \"lib/\"\n"
                                           "IncludeFile \"tools.pbi\"\n"
                                           "IncludePath \"\"\n"
                                           "IncludeFile \"data.pb\"\n");
  // The first two come before any IncludePath; the commented and the blank-less IncludePath change
  // nothing, so after.pb is still under /Users/dev/lib; "/other" without a slash still gives
  // "/other/x.pb"; "lib/" is taken against Main.pb's folder; an empty IncludePath goes back to
  // that folder.
  EXPECT_EQ(found, (QStringList{"/first.pb", parent + "up.pb", "/tools.pb", "/Users/dev/lib/data.pb",
                                "/Users/dev/lib/sub/x.pb", "/Users/dev/lib/after.pb", "/other/x.pb",
                                f + "lib/tools.pbi", f + "data.pb"}))
      << Show(found);
}

TEST(IncludeDiscovery, NamesAreReadAsUtf8WithOrWithoutMark) {
  TempProject tp;
  const QString expected = tp.folder() + QStringLiteral("\u00DCber.pb");
  // A CRLF line end and a UTF-8 mark change nothing in the found name.
  EXPECT_EQ(IncludesOf(tp, "IncludeFile \"\xC3\x9C" "ber.pb\"\r\n"), QStringList{expected});
  EXPECT_EQ(IncludesOf(tp, "\xEF\xBB\xBFIncludeFile \"\xC3\x9C" "ber.pb\"\r\n"), QStringList{expected});
}

TEST(IncludeDiscovery, MainFromTheTemplateNamesNoOwnFiles) {
  TempProject tp;
  // The starting Main.pb yields no include files to check.
  EXPECT_EQ(IncludesOf(tp, hwtest::Lines(TemplateLines(kMainTemplate))), QStringList{});
}

TEST(IncludeDiscovery, MissingMainOrEmptyNameFindsNothing) {
  TempProject tp;
  Model m = ProjectIn(tp);
  RealFileSystem fs;
  hwtest::CapturingHost host;
  // Without a Main.pb the check still succeeds and finds nothing.
  EXPECT_TRUE(CheckMainIncludes(m, host, fs, QStringLiteral("Main.pb")));
  EXPECT_TRUE(m.IncludeFiles.isEmpty());
  // An empty name, or a name whose file is not there, finds nothing even though Main.pb holds an
  // include.
  EXPECT_EQ(IncludesOf(tp, "IncludeFile \"data.pb\"\n", QString()), QStringList{});
  EXPECT_EQ(IncludesOf(tp, "IncludeFile \"data.pb\"\n", QStringLiteral("Other.pb")), QStringList{});
}
