// Which handler procedures the event files already hold: a handler counts as
// present when a line contains its signature "Procedure <name>()" anywhere,
// also among many statements on one long line.

#include <gtest/gtest.h>

#include "qtprint.h"

#include "core/model.h"
#include "generator/generators.h"

namespace {

// The gadget handlers appended to an EventGadget.pb of one line, for the
// buttons A, B and C.
QStringList Appended(const QString& line) {
  hw::Model m;
  for (const char* name : {"A", "B", "C"}) m.Gadgets.append({QString::fromLatin1(name), QStringLiteral("BUTTONGADGET")});
  m.EventGadgetCode = {line};
  hw::AppendGadgetHandlers(m);
  QStringList added;
  for (qsizetype i = 1; i < m.EventGadgetCode.size(); ++i)
    if (m.EventGadgetCode[i].startsWith(QLatin1String("Procedure EventGadget_")))
      added.append(m.EventGadgetCode[i].mid(22).chopped(2));
  return added;
}

TEST(HandlerPresence, SignatureAnywhereOnALineCounts) {
  struct Case {
    const char* what;
    const char* line;
    QStringList appended;
  };
  const Case cases[] = {
      {"none yet", "; nothing", {"A", "B", "C"}},
      {"one at the line start", "Procedure EventGadget_A()", {"B", "C"}},
      {"two on one line", "Procedure EventGadget_B() : EndProcedure : Procedure EventGadget_A() : EndProcedure", {"C"}},
      {"behind a comment still counts", "; Procedure EventGadget_C()", {"A", "B"}},
      {"parameters make another signature", "Procedure EventGadget_A(x) : Procedure EventGadget_B ()", {"A", "B", "C"}},
      {"longer or prefixed names", "Procedure EventGadget_AB() : Procedure EventGadget_C() : Procedure XEventGadget_B()",
       {"A", "B"}},
      {"a nameless start before the signature", "Procedure Procedure EventGadget_B() :", {"A", "C"}},
      {"no parenthesis after the last start", "Procedure EventGadget_C() : Procedure EventGadget_A", {"A", "B"}},
      {"parenthesis at the very end", "x = 1 : Procedure EventGadget_A(", {"A", "B", "C"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Appended(QString::fromLatin1(c.line)), c.appended) << c.what;
}

// 600 procedures on one 24 KB line, the handler of B among them.
TEST(HandlerPresence, LongLineOfManyProcedures) {
  QString line;
  for (int i = 0; i < 600; ++i) {
    line += QStringLiteral("Procedure H() : EndProcedure : ");
    if (i == 300) line += QStringLiteral("Procedure EventGadget_B() : EndProcedure : ");
  }
  EXPECT_EQ(Appended(line), (QStringList{"A", "C"}));
}

}  // namespace
