/*
 * Tests ApplyWordRenames three ways: against a table of hand-written lines, against the reference
 * Sequential on 2000 rounds of seeded random text, and on one line holding 1200 renames.
 * Sequential defines the expected result: one whole-word pass per replacement, in record order. It
 * also defines the expected count of changed lines. The random and long-line tests compare both
 * the rewritten lines and that count.
 */
#include <gtest/gtest.h>

#include "qtprint.h"

#include <QPair>
#include <QRandomGenerator>
#include <QSet>

#include "core/textops.h"
#include "interpreter/wordrenames.h"

using hw::ApplyWordRenames;
using hw::ReplaceWholeWord;
using hw::WordRename;

namespace {

// The meaning of ApplyWordRenames: one whole-word pass per replacement, in
// order, counting every (replacement or group, line) pair that changed a
// line.
int Sequential(QStringList& lines, const QList<WordRename>& renames) {
  // An ungrouped replacement i gets key -1 - i, so replacement 2 gives -3. This key is always
  // negative and cannot clash with a group number of 0 or more. Replacements of one group share
  // their key, so two of them changing the same line count as one change.
  QSet<QPair<qsizetype, qsizetype>> changed;  // (group or -1 - replacement, line)
  for (qsizetype i = 0; i < renames.size(); ++i) {
    const WordRename& r = renames[i];
    for (qsizetype l = 0; l < lines.size(); ++l) {
      const QString next = ReplaceWholeWord(lines[l], r.find, r.replacement, r.replaceLength);
      // The old and new text are compared before the assignment, so a pass that leaves the line as
      // it was adds nothing to the count.
      if (next != lines[l]) changed.insert({r.group < 0 ? -1 - i : r.group, l});
      lines[l] = next;
    }
  }
  return int(changed.size());
}

}  // namespace

// The table rows show the boundary rule: a letter, digit or underscore next to the match blocks
// it, as in "a#A" and "#A_1". A second "#" before it does not, as "##A" becomes "##B".
TEST(WordRenames, TableOfShapes) {
  const struct {
    const char* line;
    QList<WordRename> renames;
    const char* expected;
  } cases[] = {
      {"x = #A : #a", {{"#A", "#B"}}, "x = #B : #B"},
      {"x = #A_1 + #A", {{"#A", "#B"}}, "x = #A_1 + #B"},
      {"x = a#A + ##A", {{"#A", "#B"}}, "x = a#A + ##B"},
      {"#A #B", {{"#A", "#B"}, {"#B", "#C"}}, "#C #C"},  // a chain in record order
      {"#A #B", {{"#B", "#C"}, {"#A", "#B"}}, "#B #C"},  // the other order
      {"Procedure EventGadget_A() : EventGadget_A2()", {{"EventGadget_A", "EventGadget_Z"}},
       "Procedure EventGadget_Z() : EventGadget_A2()"},
      {"Open_W() : Open_W()", {{"Open_W()", "Open_V()"}}, "Open_V() : Open_V()"},  // not a word: one pass each
      {"\u017F#A", {{"#A", "#B"}}, "\u017F#B"},  // a non-ASCII letter is a boundary
  };
  for (const auto& c : cases) {
    // Each case is a single line, so only lines.first() is compared.
    QStringList lines{QString::fromUtf8(c.line)};
    ApplyWordRenames(lines, c.renames);
    EXPECT_EQ(lines.first(), QString::fromUtf8(c.expected)) << c.line;
  }
}

TEST(WordRenames, AgreesWithOnePassPerReplacementOnRandomText) {
  // The fixed seed repeats the same 2000 rounds on every run, so the round number in a failure
  // message reproduces the failing input.
  QRandomGenerator rng(12345);
  const QStringList pieces = {"#", "a", "A", "b", "_", "1", " ", "(", ")", ":", "EventGadget_", "#a", "#B",
                              "#a_b", "\u00E9", "\u017F", "ab", "Ab"};
  const QStringList names = {"a", "A", "b", "ab", "a_b", "B", "Ab", "a1", "x"};
  auto randomText = [&](int maxPieces) {
    QString s;
    // bounded(maxPieces + 1) yields 0 to maxPieces, so empty lines are among the inputs.
    const int n = rng.bounded(maxPieces + 1);
    for (int i = 0; i < n; ++i) s += pieces[rng.bounded(pieces.size())];
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    QStringList lines;
    // Counting down from bounded(6) to 0 gives one to six lines, and the rename loop below gives
    // one to five replacements.
    for (int i = rng.bounded(6); i >= 0; --i) lines.append(randomText(12));
    QList<WordRename> renames;
    int group = -1;  // adjacent replacements may share a group
    for (int i = rng.bounded(5); i >= 0; --i) {
      const QString lead = rng.bounded(2) ? QStringLiteral("#") : (rng.bounded(2) ? QStringLiteral("EventGadget_") : QString());
      const int g = rng.bounded(3);
      // With g == 0 the replacement is ungrouped. With g == 1 it starts a new group numbered by
      // its own index. With g == 2 it joins the previous group, or starts one if the previous
      // replacement had none. For example, a first replacement with g == 2 gets group 0.
      group = g == 0 ? -1 : (g == 1 || group < 0 ? renames.size() : group);
      const QString find = lead + names[rng.bounded(names.size())];
      // replaceLength is either -1 or a random value from 0 to the length of find, so both forms
      // reach ReplaceWholeWord.
      const qsizetype replaceLength = rng.bounded(2) ? -1 : rng.bounded(find.size() + 1);
      renames.append({find, lead + names[rng.bounded(names.size())], group, replaceLength});
    }
    QStringList expected = lines, actual = lines;
    const int expectedChanges = Sequential(expected, renames);
    const int actualChanges = ApplyWordRenames(actual, renames);
    // ASSERT stops at the first differing round and prints that round's input lines.
    ASSERT_EQ(actual, expected) << "round " << round << ": " << lines.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(actualChanges, expectedChanges) << "round " << round;
  }
}

// Many statements on one long line, every constant and handler renamed: the
// same result as one pass per replacement.
TEST(WordRenames, LongLineOfManyRenamedStatements) {
  QString line;
  QList<WordRename> renames;
  // Whole-word matching is what keeps "#W_Old_1" from also rewriting "#W_Old_10" through
  // "#W_Old_19" and the like.
  for (int i = 0; i < 600; ++i) {
    const QString old = QStringLiteral("W_Old_%1").arg(i), now = QStringLiteral("W_New_%1").arg(i);
    line += QStringLiteral("Procedure EventGadget_%1() : SetGadgetText(#%1, \"x\") : EndProcedure : ").arg(old);
    renames.append({QLatin1Char('#') + old, QLatin1Char('#') + now});
    renames.append({QStringLiteral("EventGadget_") + old, QStringLiteral("EventGadget_") + now});
  }
  QStringList expected{line}, actual{line};
  const int expectedChanges = Sequential(expected, renames);
  EXPECT_EQ(ApplyWordRenames(actual, renames), expectedChanges);
  // 600 statements with two renames each, where every rename changes the one line, gives 1200.
  EXPECT_EQ(expectedChanges, 1200);
  EXPECT_EQ(actual, expected);
  EXPECT_TRUE(actual.first().startsWith(QStringLiteral("Procedure EventGadget_W_New_0() : SetGadgetText(#W_New_0,")));
}
