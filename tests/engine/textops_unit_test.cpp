// The text operations every cutting rule of the interpreter is written in.
// Their edge behaviour (missing characters, starts past the end, negative
// lengths) decides the output on unusual lines, so the edges are pinned here.

#include <gtest/gtest.h>

#include "qtprint.h"

#include "core/textops.h"

using namespace hw;

namespace {

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

struct SearchCase {
  const char16_t* text;
  const char16_t* pattern;
  qsizetype start;
  qsizetype expected;
};

}  // namespace

TEST(TextOps, FindTextEdges) {
  const SearchCase cases[] = {
      {u"abc", u"b", 1, 2},
      {u"abc", u"b", 0, 2},    // start 0 counts as 1
      {u"abc", u"b", -5, 2},   // so does a negative start
      {u"abc", u"b", 2, 2},    // a match exactly at start
      {u"abc", u"b", 3, 0},
      {u"abc", u"c", 3, 3},
      {u"abc", u"b", 4, 0},    // start past the end
      {u"abcabc", u"bc", 3, 5},
      {u"abc", u"B", 1, 0},    // case-sensitive
      {u"", u"a", 1, 0},
      {u"abc", u"", 1, 0},     // empty pattern finds nothing
      {u"ab", u"abc", 1, 0},
  };
  for (const SearchCase& c : cases)
    EXPECT_EQ(FindText(Q(c.text), Q(c.pattern), c.start), c.expected)
        << "text '" << Q(c.text).toStdString() << "' pattern '" << Q(c.pattern).toStdString() << "' start "
        << c.start;
}

TEST(TextOps, MissingParenthesisMakesCutStartAtTwo) {
  // Callers add to the result without testing it: a line without "(" cuts
  // from position 2.
  const QString line = QStringLiteral("OpenWindow #W, 0");
  EXPECT_EQ(FindText(line, QLatin1Char('('), 1) + 2, 2);
}

TEST(TextOps, FindKeywordIgnoresCaseOnBothSides) {
  const SearchCase cases[] = {
      {u"  OpenWindow(#Window_0, 0, 0, 600, 400, \"T\")", u"OPENWINDOW(#", 1, 3},
      {u"  OpenWindow(#Window_0, 0, 0, 600, 400, \"T\")", u"OPENWINDOW(#", 4, 0},
      {u"openwindow(#w", u"OPENWINDOW(#", 0, 1},
      {u"OPENWINDOW(#W", u"openWindow(#", 1, 1},  // the keyword is upper-cased too
      // a plain substring search: the keyword at the end of a longer word
      {u"DisableMenuItem(#Menu, 1)", u"MENUITEM(#", 1, 8},
      {u"abc", u"ABCD", 1, 0},
      {u"abc", u"", 1, 0},
      {u"", u"A", 1, 0},
      {u"abc", u"C", 4, 0},
      // upper-casing keeps every position where it was
      {u"\u00DF OpenWindow(#W", u"OPENWINDOW(#", 1, 3},
  };
  for (const SearchCase& c : cases)
    EXPECT_EQ(FindIgnoringCase(Q(c.text), Q(c.pattern), c.start), c.expected)
        << "text '" << Q(c.text).toStdString() << "' keyword '" << Q(c.pattern).toStdString() << "' start "
        << c.start;
}

TEST(TextOps, FindReverseSearchesBackwardFromStart) {
  const SearchCase cases[] = {
      {u"a b c", u" ", 0, 4},    // 0 means from the end
      {u"a b c", u" ", 3, 2},
      {u"a b c", u" ", 2, 2},    // a match exactly at start
      {u"a b c", u" ", 1, 0},
      {u"a b c", u" ", 100, 4},  // positions past the end just do not match
      {u"a b c", u" ", -1, 0},
      {u"abc", u" ", 0, 0},
      {u"", u" ", 0, 0},
      {u"aAa", u"A", 0, 2},      // case-sensitive
      {u"aAa", u"a", 0, 3},
      {u"x;y;z", u";", 3, 2},
  };
  for (const SearchCase& c : cases)
    EXPECT_EQ(FindReverse(Q(c.text), Q(c.pattern), c.start), c.expected)
        << "text '" << Q(c.text).toStdString() << "' pattern '" << Q(c.pattern).toStdString() << "' start "
        << c.start;
}

TEST(TextOps, CuttingEdges) {
  const QString abc = QStringLiteral("abc");
  struct Cut {
    QString actual;
    const char* expected;
    const char* what;
  };
  const Cut cases[] = {
      {LeftPart(abc, -1), "", "LeftPart n<0"},
      {LeftPart(abc, 0), "", "LeftPart 0"},
      {LeftPart(abc, 2), "ab", "LeftPart 2"},
      {LeftPart(abc, 5), "abc", "LeftPart beyond length"},
      {MidPart(abc, 2, -1), "", "MidPart negative n"},
      {MidPart(abc, 2, 0), "", "MidPart n=0"},
      {MidPart(abc, 0, 2), "ab", "MidPart start 0"},
      {MidPart(abc, -3, 1), "a", "MidPart negative start"},
      {MidPart(abc, 2, 5), "bc", "MidPart runs out of text"},
      {MidPart(abc, 3, 1), "c", "MidPart last character"},
      {MidPart(abc, 4, 1), "", "MidPart start beyond end"},
      {MidPart(QString(), 1, 1), "", "MidPart empty text"},
      {RestFrom(abc, 4), "", "RestFrom beyond end"},
      {RestFrom(abc, 0), "abc", "RestFrom 0"},
      {RestFrom(abc, -2), "abc", "RestFrom negative"},
      {RestFrom(abc, 2), "bc", "RestFrom 2"},
      {RestFrom(abc, 3), "c", "RestFrom last"},
  };
  for (const Cut& c : cases) EXPECT_EQ(c.actual, QString::fromLatin1(c.expected)) << c.what;
}

TEST(TextOps, TrimSpacesLeavesTabsAndTrimCharTakesOneCharacter) {
  struct Trim {
    QString actual;
    const char* expected;
  };
  const Trim cases[] = {
      {TrimSpaces(QStringLiteral("  a b  ")), "a b"},
      {TrimSpaces(QStringLiteral("\ta \t")), "\ta \t"},
      {TrimSpaces(QStringLiteral(" \ta\t ")), "\ta\t"},
      {TrimSpaces(QStringLiteral("   ")), ""},
      {TrimSpaces(QString()), ""},
      {TrimChar(QStringLiteral("\t\tx\t"), QLatin1Char('\t')), "x"},
      {TrimChar(QStringLiteral("\t x \t"), QLatin1Char('\t')), " x "},
      {TrimChar(QStringLiteral("\"Open\""), QLatin1Char('"')), "Open"},
      {TrimChar(QStringLiteral("\"\"\"a\"b\"\""), QLatin1Char('"')), "a\"b"},
      {TrimChar(QStringLiteral("\"\""), QLatin1Char('"')), ""},
      {TrimChar(QStringLiteral("axa"), QLatin1Char('x')), "axa"},
  };
  for (const Trim& c : cases) EXPECT_EQ(c.actual, QString::fromLatin1(c.expected));
}

TEST(TextOps, UpperCaseMapsEachCharacterAndKeepsTheLength) {
  EXPECT_EQ(UpperCase(u"OpenWindow(#w_1) ; ok"), QStringLiteral("OPENWINDOW(#W_1) ; OK"));
  EXPECT_EQ(UpperCase(u"\u00E9t\u00E9"), Q(u"\u00C9T\u00C9"));
  // Characters whose full upper case is longer stay one character.
  for (const char16_t* s : {u"stra\u00DFe", u"\uFB01le", u"\u0149x", u"a\U0001F600b"}) {
    const QString text = Q(s);
    const QString upper = UpperCase(text);
    EXPECT_EQ(Length(upper), Length(text)) << text.toStdString();
    EXPECT_EQ(upper.back(), text.back().toUpper()) << text.toStdString();
  }
  EXPECT_EQ(Length(QString()), 0);
  EXPECT_EQ(UpperCase(QString()), QString());
}

TEST(TextOps, ReplaceIgnoringCaseReplacesEveryOccurrenceOnce) {
  struct Case {
    const char16_t* text;
    const char16_t* search;
    const char16_t* replacement;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"CreateMenu(0, a) : createmenu(0, b)", u"CreateMenu(0", u"CreateMenu(#Menu",
       u"CreateMenu(#Menu, a) : CreateMenu(#Menu, b)"},
      // inserted text is not searched again
      {u"aa", u"a", u"aa", u"aaaa"},
      {u"imageid(x)", u"ImageID(", u"ImageID(#", u"ImageID(#x)"},
      // left to right, without overlaps
      {u"aaa", u"aa", u"b", u"ba"},
      {u"nothing here", u"ImageID(", u"ImageID(#", u"nothing here"},
      // a character before the match whose full upper case is longer
      {u"\u00DFabc", u"ABC", u"X", u"\u00DFX"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceIgnoringCase(Q(c.text), Q(c.search), Q(c.replacement)), Q(c.expected))
        << Q(c.text).toStdString();
}

TEST(TextOps, KeywordSearchesFindWhatACaseBlindSearchFinds) {
  // One KeywordLine serves line after line: a long line, then shorter ones,
  // so a buffer kept from an earlier line would show.
  const char16_t* lines[] = {
      u"  ButtonGadget(#Button_0, 10, 10, 100, 25, \"OpenWindow(#x\") : ButtonGadget(#B2, 1, 2, 3, 4, \"\")",
      u"buttongadget(#b, 1)",
      u"",
      u"(",
      u"x = OpenWindow(#PB_Any, 0, 0, 10, 10, \"caf\u00E9 (#\u00E9)\")",
      u"Procedure OpenWindow_0(x = 0, y = 0)",
      u"\u00E9(#\u00C9(#",
      u"a_(b) 1( z (",  // "(" after "_", a digit and a blank
      u"  endprocedureX EndProcedure",
      u"EndProcedur",
  };
  const char16_t* keywords[] = {u"BUTTONGADGET(#", u"OPENWINDOW(#", u"(#", u"(", u"PROCEDURE ", u"OPENWINDOW_0(",
                                u"(X", u"\u00C9(#", u"GADGET(#B", u"A_(", u"1(", u"Z (", u"B(", u"Z(",
                                u"ENDPROCEDURE", u"URE", u" ", u"E", u"A_(B)", u"(B) 1("};
  KeywordLine keys;
  for (const char16_t* l : lines) {
    const QString line = Q(l);
    keys.Reset(line);
    for (const char16_t* k : keywords)
      for (qsizetype start : {-1, 0, 1, 2, 16, 40, 200}) {
        const qsizetype expected = FindIgnoringCase(line, Q(k), start);
        EXPECT_EQ(keys.Find(Keyword(Q(k)), start), expected)
            << "line " << line.toStdString() << " keyword " << Q(k).toStdString() << " start " << start;
        EXPECT_EQ(FindKeyword(line, Keyword(Q(k)), start), expected)
            << "line " << line.toStdString() << " keyword " << Q(k).toStdString() << " start " << start;
      }
  }
}

TEST(TextOps, SearchesFindEveryPositionAroundTheirBlocks) {
  // Lines of every length up to three blocks of eight units, the unit
  // searched for at every place (or nowhere), each start: the first match at
  // or after the start, as a plain search gives it.
  for (qsizetype n = 1; n <= 24; ++n)
    for (qsizetype at = -1; at < n; ++at) {
      QString line(n, QLatin1Char('x'));
      if (at >= 0) line[at] = QLatin1Char('(');
      if (at >= 0 && at + 1 < n) line[at + 1] = QLatin1Char('p');
      for (qsizetype start = 1; start <= n; ++start) {
        const qsizetype expected = at >= start - 1 ? at + 1 : 0;
        EXPECT_EQ(FindText(line, QLatin1Char('('), start), expected) << n << " " << at << " " << start;
        EXPECT_EQ(FindKeyword(line, u"(P", start), at >= 0 && at + 1 < n ? expected : 0) << n << " " << at;
        EXPECT_EQ(FindKeyword(line, u"XP", start), FindIgnoringCase(line, u"XP", start)) << n << " " << at;
      }
    }
}

TEST(TextOps, SameUpperAndTrimmedView) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool same;
  } cases[] = {
      {u"PB_Any", u"PB_ANY", true},   {u"pb_any", u"PB_ANY", true},   {u"PB_Any ", u"PB_ANY", false},
      {u"caf\u00E9", u"CAF\u00C9", true}, {u"\u00FF", u"\u0178", false},  // UpperCase leaves \u00FF as it is
      {u"", u"", true},               {u"a", u"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameUpper(Q(c.a), Q(c.b)), c.same) << Q(c.a).toStdString();
    EXPECT_EQ(SameUpper(Q(c.a), Q(c.b)), UpperCase(Q(c.a)) == UpperCase(Q(c.b))) << Q(c.a).toStdString();
  }
  // Spaces, then tabs, as TrimChar(TrimSpaces(text), '\t') cuts them.
  for (const char16_t* text : {u"  \tWord\t ", u"\t Word \t", u" \t ", u"", u"Word", u"\t\tA B\t"}) {
    const QString t = Q(text);
    EXPECT_EQ(TrimmedView(t).toString(), TrimChar(TrimSpaces(t), QLatin1Char('\t'))) << t.toStdString();
  }
  QString out = QStringLiteral("a much longer text than the next one");
  UpperCaseInto(u"short", out);
  EXPECT_EQ(out, QStringLiteral("SHORT"));
}

TEST(TextOps, FindAnyUnitFindsTheFirstOfThreeAcrossBlockBoundaries) {
  const struct {
    const char16_t* text;
    qsizetype from;
    qsizetype expected;
  } cases[] = {
      {u"", 0, -1},
      {u"abc", 0, -1},
      {u"ab#", 0, 2},
      {u"\"#;", 1, 1},
      {u"abcdefg;", 0, 7},             // the last unit of the first block of eight
      {u"abcdefgh#", 0, 8},            // the first unit after it
      {u"abcdefghijklmno\"", 0, 15},
      {u"abcdefghijklmnop;rest#", 0, 16},
      {u"#bcdefghijklmnop;", 1, 16},   // a start inside the first block
      {u"abc#", 4, -1},                // a start at the end
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindAnyUnit(Q(c.text), c.from, u'"', u';', u'#'), c.expected) << Q(c.text).toStdString();
}
