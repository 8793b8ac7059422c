// The language catalog: its line format (quoted fields that may hold ";"
// and quotes, read back exactly as written) and its life over several runs:
// what a developer translated survives, new texts are appended, the order
// stays stable.

#include <gtest/gtest.h>

#include "core/model.h"
#include "output/catalog.h"
#include "testsupport.h"

using hwtest::CapturingHost;
using hwtest::Lines;
using hwtest::TempProject;

namespace {

// Builds the bytes of a minimal form: one window procedure and then one ButtonGadget per entry of
// buttons, in list order and labelled with that entry's text, so each text becomes a catalog key
// on the next run.
QByteArray Form(const QStringList& buttons) {
  QStringList lines = {QStringLiteral("Procedure OpenWindow_0(x = 0, y = 0, width = 200, height = 100)"),
                       QStringLiteral("  OpenWindow(#Window_0, x, y, width, height, \"Title\", #PB_Window_SystemMenu)")};
  // The gadget constant comes from the position in the list, so a reordered list gives the same
  // texts to other constants; the third run in TranslationsSurviveRunsAndNewTextsAreAppended
  // relies on this to check that the catalog order ignores the form order.
  for (int i = 0; i < buttons.size(); ++i)
    lines << QStringLiteral("  ButtonGadget(#Button_%1, 10, 10, 80, 25, \"%2\")").arg(i).arg(buttons[i]);
  lines << QStringLiteral("EndProcedure");
  return Lines(lines);
}

// One run over the project with multi-language on and 8-bit output.
void RunOnce(TempProject& project, const QStringList& buttons) {
  // The form is rewritten on every call and so holds only this call's buttons, while the Catalog
  // file in the same folder is left as the previous run or the test wrote it.
  project.write(QStringLiteral("Form.pbf"), Form(buttons));
  hw::Model m = hwtest::MakeModel(project.path(QStringLiteral("p.pbm")), {project.path(QStringLiteral("Form.pbf"))},
                                  {0, 0, 1, 0, 0, 0, 0});
  CapturingHost host;
  // A fatal assertion in a helper only returns from the helper, so the calling test goes on; the
  // captured run log is printed when the run does not end Ready.
  ASSERT_EQ(hwtest::Run(m, host), hw::RunResult::Ready) << host.logText().toStdString();
}

}  // namespace

// ---------------------------------------------------------------------------
// Line format

TEST(CatalogFormat, FieldsOfOneLine) {
  // Taken together, the cases give these splitting rules: quotes are removed only when a field
  // starts with one, and inside them a doubled quote stands for one quote. Blanks outside quotes
  // are dropped, while an unquoted field is kept exactly, blanks included. A quote not followed by
  // ";" or the line's end stays literal, and an unterminated quote runs to the line's end. A
  // trailing ";" adds an empty field, and an empty line is one empty field.
  const struct {
    const char* name;
    const char16_t* line;
    QStringList fields;
  } cases[] = {
      {"written by the generator", u"\"Cancel\";\"Abbrechen\"", {"Cancel", "Abbrechen"}},
      {"untranslated", u"\"Cancel\";\"\"", {"Cancel", ""}},
      {"semicolon in a value", u"\"Cancel\";\"Abbrechen; sofort\"", {"Cancel", "Abbrechen; sofort"}},
      {"semicolon in a key", u"\"Save; close\";\"\"", {"Save; close", ""}},
      {"doubled quotes", u"\"Say \"\"Hi\"\"\";\"\"\"\"", {"Say \"Hi\"", "\""}},
      {"quote before a semicolon", u"\"a\"\";b\";x", {"a\";b", "x"}},
      {"blanks inside quotes", u"\" a \";\"\tb \"", {" a ", "\tb "}},
      {"blanks around quotes", u"  \"a\" ;\t\"b\"  ", {"a", "b"}},
      {"no quotes", u" Open ;Auf", {" Open ", "Auf"}},
      {"no semicolon", u"Open", {"Open"}},
      {"empty line", u"", {""}},
      {"trailing semicolon", u"Help;", {"Help", ""}},
      {"third field", u"\"a\";\"b\";c", {"a", "b", "c"}},
      {"lone quote inside", u"\"a\"b\";x", {"a\"b", "x"}},
      {"quote inside an unquoted field", u"a\"b;x", {"a\"b", "x"}},
      {"unterminated quote", u"\"a;b", {"a;b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hw::SplitCatalogLine(QStringView(c.line)), c.fields) << c.name;
}

// Whatever the language map holds, the catalog's lines read back into the
// same map: every pair of awkward keys and values.
TEST(CatalogFormat, LinesReadBackIntoTheSameMap) {
  // The texts cover bare separators, lone and doubled quotes, a quote next to a ";", leading and
  // trailing blanks and tabs, the header line's own text, and non-ASCII characters.
  const QStringList texts = {QStringLiteral("Cancel"),        QStringLiteral("Abbrechen; sofort"),
                             QStringLiteral(";"),             QStringLiteral(";;"),
                             QStringLiteral("\""),            QStringLiteral("\"\""),
                             QStringLiteral("\";"),           QStringLiteral(";\""),
                             QStringLiteral("Say \"Hi\""),    QStringLiteral("\"quoted\""),
                             QStringLiteral(" lead"),         QStringLiteral("trail "),
                             QStringLiteral("\t tabbed \t"), QStringLiteral("\" ; \""),
                             QStringLiteral("Default;Language"), QStringLiteral("\u00D6ffnen \u20AC")};
  hw::Model m;
  // For each key, a fresh map pairs "key|value" with every text as its translation, so each pair
  // is a separate entry. The extra empty value maps its entry to its own name, which is the
  // untranslated form.
  for (const QString& key : texts) {
    m.Language.clear();
    for (const QString& value : texts + QStringList{QString()})
      m.Language.insert(key + QLatin1Char('|') + value, value.isEmpty() ? key + QLatin1Char('|') + value : value);
    // An entry whose value equals its key is written with an empty second field, as
    // WrittenLinesKeepTheirLayout shows, and must read back as key equal to value.
    m.Language.insert(key, key);  // untranslated
    hw::LanguageMap back;
    // Rendering and parsing in one step: because "Default;Language" is also a key, the equal key
    // lists below also show that the header line is skipped while a quoted entry with the same
    // text is kept.
    hw::ReadCatalogLines(hw::CatalogLines(m), back);
    // Comparing the key lists first catches a lost, extra or merged entry before the values are
    // checked one by one.
    ASSERT_EQ(back.keys(), m.Language.keys()) << key.toStdString();
    for (const QString& k : m.Language.keys())
      EXPECT_EQ(back.value(k), m.Language.value(k)) << k.toStdString();
  }
}

// The expected lines follow insertion order (Open, Cancel, Say), not alphabetical order. Every
// field is quoted, inner quotes are doubled, a ";" inside quotes stays as it is, and the
// untranslated Open gets an empty second field.
TEST(CatalogFormat, WrittenLinesKeepTheirLayout) {
  hw::Model m;
  m.Language.insert(QStringLiteral("Open"), QStringLiteral("Open"));
  m.Language.insert(QStringLiteral("Cancel"), QStringLiteral("Abbrechen; sofort"));
  m.Language.insert(QStringLiteral("Say \"Hi\""), QStringLiteral("Sag \"Hallo\""));
  EXPECT_EQ(hw::CatalogLines(m), (QStringList{QStringLiteral("Default;Language"), QStringLiteral("\"Open\";\"\""),
                                              QStringLiteral("\"Cancel\";\"Abbrechen; sofort\""),
                                              QStringLiteral("\"Say \"\"Hi\"\"\";\"Sag \"\"Hallo\"\"\"")}));
}

// ---------------------------------------------------------------------------
// Over several runs

TEST(Catalog, TranslationsSurviveRunsAndNewTextsAreAppended) {
  TempProject project;
  // The first run writes only untranslated entries, in the form's button order.
  RunOnce(project, {QStringLiteral("Save"), QStringLiteral("Load")});
  EXPECT_EQ(project.read(QStringLiteral("Catalog")), QByteArray("Default;Language\n\"Save\";\"\"\n\"Load\";\"\"\n"));

  // The developer translates, also a text whose translation differs only
  // in letter case.
  project.write(QStringLiteral("Catalog"),
                "Default;Language\n\"Save\";\"Speichern\"\n\"Load\";\"LOAD\"\n\"Old\";\"Alt\"\n");
  // The second run adds Quit, and the third lists the same texts in a different order.
  RunOnce(project, {QStringLiteral("Save"), QStringLiteral("Load"), QStringLiteral("Quit")});
  RunOnce(project, {QStringLiteral("Quit"), QStringLiteral("Save"), QStringLiteral("Load")});  // reordered form

  // After the three runs, the translations survive, including "LOAD", which differs from its key
  // only in letter case and is still kept as a translation. Old, which no form creates any more,
  // is kept too, and Quit is appended at the end without the reordered form moving any line.
  EXPECT_EQ(project.read(QStringLiteral("Catalog")),
            QByteArray("Default;Language\n\"Save\";\"Speichern\"\n\"Load\";\"LOAD\"\n\"Old\";\"Alt\"\n\"Quit\";\"\"\n"));
  // The generated loader counts all four catalog entries, the stale Old among them, and lists the
  // default texts in catalog order.
  const QByteArray loader = project.read(QStringLiteral("LoadLanguage.pb"));
  EXPECT_TRUE(loader.contains("\n#MaxLanguage = 4\n")) << loader.toStdString();
  EXPECT_TRUE(loader.contains("  DefaultLanguage:\n  Data.s \"Save\"\n  Data.s \"Load\"\n  Data.s \"Old\"\n"
                              "  Data.s \"Quit\"\n  EndDefaultLanguage:\n"))
      << loader.toStdString();
}

// Save; close is on no form, yet it and the semicolon value are written back byte for byte after
// being read.
TEST(Catalog, TranslationWithSemicolonSurvivesARun) {
  TempProject project;
  project.write(QStringLiteral("Catalog"), "Default;Language\n\"Cancel\";\"Abbrechen; sofort\"\n"
                                           "\"Save; close\";\"Sichern\"\n");
  RunOnce(project, {QStringLiteral("Cancel")});
  EXPECT_EQ(project.read(QStringLiteral("Catalog")),
            QByteArray("Default;Language\n\"Cancel\";\"Abbrechen; sofort\"\n\"Save; close\";\"Sichern\"\n"));
}
