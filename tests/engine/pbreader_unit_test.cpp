// PureBasic's lexical rules over a line: what each token is and where it
// stands, so that a string holding code, a comment holding a string, "%" as
// a binary number or as modulo, and a type suffix read as PureBasic reads
// them; and the arguments of a call at its own level.

#include <gtest/gtest.h>

#include <vector>

#include "qtprint.h"

#include "interpreter/pbreader.h"

using namespace hw;

namespace {

using K = PbTokenKind;

// The tokens of a line as "kind:text" texts.
QStringList Tokens(const QString& line) {
  static const char* const kNames[] = {"num",   "str",   "chr",   "const", "name", "kw",  "addr",
                                       "label", "op",    "(",     ")",     "[",    "]",   ",",
                                       ":",     "open\"", "open'", "other"};
  QStringList out;
  PbLineReader reader(line);
  PbToken t;
  while (reader.Next(&t))
    out.append(QString::fromLatin1(kNames[int(t.kind)]) + QLatin1Char(':') + reader.Text(t).toString());
  return out;
}

}  // namespace

TEST(PbReader, TokensOfALine) {
  const struct {
    const char* line;
    QStringList tokens;
  } cases[] = {
      {"  ButtonGadget(#Button_Go, 10, 50, 100, 25, \"Go\")",
       {"name:ButtonGadget", "(:(", "const:#Button_Go", ",:,", "num:10", ",:,", "num:50", ",:,", "num:100", ",:,",
        "num:25", ",:,", "str:\"Go\"", "):)"}},
      // A string holds what would be code or a comment outside it.
      {"x = \"a, (b); c\" ; \"not read", {"name:x", "op:=", "str:\"a, (b); c\""}},
      // Escapes of ~"...": \" does not close the string.
      {"s$ = ~\"say \\\"hi\\\"\\n\" + 'a'", {"name:s$", "op:=", "str:~\"say \\\"hi\\\"\\n\"", "op:+", "chr:'a'"}},
      {"~\"\\\\\" + ~x", {"str:~\"\\\\\"", "op:+", "op:~", "name:x"}},
      // Numbers: decimal, float, exponent, hex, binary; "%" after an
      // operand is modulo.
      {"a = 1.5 + 2e3 + $1F + %101 % 2 + .5",
       {"name:a", "op:=", "num:1.5", "op:+", "num:2e3", "op:+", "num:$1F", "op:+", "num:%101", "op:%", "num:2", "op:+",
        "num:.5"}},
      {"Case %10, 'z'", {"kw:Case", "num:%10", ",:,", "chr:'z'"}},
      // Constants, type suffixes, keywords in any letter case, module names.
      {"Procedure.s Name$(*p.Point, #Max$)",
       {"kw:Procedure.s", "name:Name$", "(:(", "op:*", "name:p.Point", ",:,", "const:#Max$", "):)"}},
      {"if x.i <> #PB_Any and Mod::Call()",
       {"kw:if", "name:x.i", "op:<>", "const:#PB_Any", "kw:and", "name:Mod", "op:::", "name:Call", "(:(", "):)"}},
      // Addresses and labels; ":" between statements.
      {"BindEvent(@Handler(), ?Img_0) : Img_0: : x",
       {"name:BindEvent", "(:(", "addr:@Handler", "(:(", "):)", ",:,", "label:?Img_0", "):)", ":::", "name:Img_0", ":::",
        ":::", "name:x"}},
      {"*p\\x[2] >= a << 1 =< @*q", {"op:*", "name:p", "op:\\", "name:x", "[:[", "num:2", "]:]", "op:>=", "name:a",
                                     "op:<<", "num:1", "op:=<", "addr:@*q"}},
      // What a line leaves open runs to its end.
      {"  ButtonGadget(#B, 1, \"Go)  ", {"name:ButtonGadget", "(:(", "const:#B", ",:,", "num:1", ",:,", "open\":\"Go)  "}},
      {"c = 'x", {"name:c", "op:=", "open':'x"}},
      // A lone "#", characters PureBasic has no use for.
      {"(# ` ^)", {"(:(", "const:#", "other:`", "other:^", "):)"}},
      {"; all comment", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(QString::fromUtf8(c.line)), c.tokens) << c.line;
}

TEST(PbReader, PositionsCountTheLinesCharacters) {
  const QString line = QStringLiteral("\u00e9\"\u00e4\" , Width.i");
  PbLineReader reader(line);
  PbToken t;
  std::vector<std::pair<qsizetype, qsizetype>> spans;
  qsizetype wordEnd = 0;
  while (reader.Next(&t)) {
    spans.emplace_back(t.begin, t.end);
    wordEnd = t.wordEnd;
  }
  // "é" reads as a (misspelt) name; the word of "Width.i" ends before ".i".
  EXPECT_EQ(spans, (std::vector<std::pair<qsizetype, qsizetype>>{{0, 1}, {1, 4}, {5, 6}, {7, 14}}));
  EXPECT_EQ(wordEnd, 12);
}

TEST(PbReader, KeywordsAndRoles) {
  for (const char16_t* k : {u"If", u"ENDIF", u"procedurereturn", u"XOr", u"EnumerationBinary", u"To"})
    EXPECT_TRUE(IsPbKeyword(k)) << QString::fromUtf16(k).toStdString();
  for (const char16_t* k : {u"ButtonGadget", u"Iff", u"", u"x", u"Width"})
    EXPECT_FALSE(IsPbKeyword(k)) << QString::fromUtf16(k).toStdString();
  EXPECT_TRUE(IsPbOperatorKeyword(u"or"));
  EXPECT_FALSE(IsPbOperatorKeyword(u"To"));
  EXPECT_EQ(OperatorRole(u"-"), PbOperatorRole::Either);
  EXPECT_EQ(OperatorRole(u"~"), PbOperatorRole::Prefix);
  EXPECT_EQ(OperatorRole(u"<>"), PbOperatorRole::Binary);
  EXPECT_EQ(OperatorRole(u"|"), PbOperatorRole::Binary);
}

TEST(PbReader, CallArgumentsAtTheCallsLevel) {
  const struct {
    const char* line;
    QStringList arguments;  // empty and closed: "()"
    bool closed;
  } cases[] = {
      {"ButtonGadget(#B, 10 + 2 * (3 - 1), FormWindowWidth - 20, 25, \"a, b)\")",
       {"#B", "10 + 2 * (3 - 1)", "FormWindowWidth - 20", "25", "\"a, b)\""}, true},
      {"CloseGadgetList()", {}, true},
      {"F( x )", {"x"}, true},
      {"F(a, , b)", {"a", "", "b"}, true},
      {"F(*p\\a[1, 2], s.s{3, 4})", {"*p\\a[1, 2]", "s.s{3, 4}"}, true},
      {"F(RGB(1, 2, 3), ImageID(#Img)) + G(4)", {"RGB(1, 2, 3)", "ImageID(#Img)"}, true},
      {"F(1, 2 ; )", {}, false},
      {"F(1, (2)", {}, false},
  };
  for (const auto& c : cases) {
    const QString line = QString::fromUtf8(c.line);
    std::vector<PbSpan> spans;
    EXPECT_EQ(PbCallArguments(line, line.indexOf(QLatin1Char('(')), &spans), c.closed) << c.line;
    QStringList texts;
    for (const PbSpan& s : spans) texts.append(line.mid(s.begin, s.end - s.begin));
    EXPECT_EQ(texts, c.arguments) << c.line;
  }
}
