// The name sets the passes test constants and procedure names with. A set
// that compared case differently from UpperCase, lost a name when its table
// grew, or matched a two-part name at the wrong seam would silently add a
// second handler or drop a prefix.

#include <gtest/gtest.h>

#include "qtprint.h"

#include "core/nameset.h"

using namespace hw;

namespace {

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

struct LookupCase {
  const char16_t* stored;
  const char16_t* prefix;  // looked up as prefix + name
  const char16_t* name;
  bool ignoringCase;
  bool exact;
};

}  // namespace

TEST(NameSet, LookupsIgnoreCaseAsUpperCaseDoes) {
  const LookupCase cases[] = {
      {u"Button_0", u"", u"Button_0", true, true},
      {u"Button_0", u"", u"BUTTON_0", true, false},
      {u"Button_0", u"", u"button_0", true, false},
      {u"Button_0", u"", u"Button_", false, false},    // a shorter name
      {u"Button_0", u"", u"Button_00", false, false},  // a longer one
      {u"Caf\u00e9", u"", u"CAF\u00c9", true, false},  // Latin-1 letters fold as UpperCase folds them
      {u"Stra\u00dfe", u"", u"STRASSE", false, false}, // no length-changing folds
      {u"Window_0_Button_0", u"Window_0_", u"Button_0", true, true},
      {u"Window_0_Button_0", u"WINDOW_0_", u"button_0", true, false},
      {u"Window_0_Button_0", u"Window_0", u"_Button_0", true, true},  // the seam may fall anywhere
      {u"Window_0_Button_0", u"Window_0_", u"Button", false, false},
      {u"Button_0", u"Window_0_", u"Button_0", false, false},
      {u"", u"", u"", true, true},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE((Q(c.stored) + QStringLiteral(" <- ") + Q(c.prefix) + QStringLiteral("|") + Q(c.name)).toStdString());
    NameSet blind;
    ExactNameSet exact;
    blind.insert(Q(c.stored));
    exact.insert(Q(c.stored));
    EXPECT_EQ(blind.contains(Q(c.prefix), Q(c.name)), c.ignoringCase);
    EXPECT_EQ(exact.contains(Q(c.prefix), Q(c.name)), c.exact);
    if (Q(c.prefix).isEmpty()) {
      EXPECT_EQ(blind.contains(Q(c.name)), c.ignoringCase);
    }
  }
}

TEST(NameSet, InsertRefusesEqualNamesAndKeepsAllThroughGrowth) {
  NameSet blind;
  ExactNameSet exact;
  EXPECT_FALSE(blind.contains(u"Anything"));  // an empty set has no table yet
  for (int i = 0; i < 5000; ++i) {
    const QString name = QStringLiteral("Gadget_%1").arg(i);
    ASSERT_TRUE(blind.insert(name));
    ASSERT_TRUE(exact.insert(name));
    ASSERT_FALSE(blind.insert(name.toUpper()));
    ASSERT_TRUE(exact.insert(name.toUpper())) << qPrintable(name);
  }
  EXPECT_EQ(blind.size(), 5000);
  EXPECT_EQ(exact.size(), 10000);
  for (int i = 0; i < 5000; ++i) {
    ASSERT_TRUE(blind.contains(QStringLiteral("gadget_%1").arg(i)));
    ASSERT_FALSE(exact.contains(QStringLiteral("gadget_%1").arg(i)));
  }
  EXPECT_FALSE(blind.contains(u"Gadget_5000"));
}

TEST(NameSet, KeptCopiesOutliveTheCallersStrings) {
  NameSet set;
  {
    QString name = QStringLiteral("Menu_Open");
    set.insert(name);
    name[0] = u'X';  // the caller changes its string: the set keeps the old text
  }
  EXPECT_TRUE(set.contains(u"MENU_OPEN"));
  EXPECT_FALSE(set.contains(u"Xenu_Open"));
}

TEST(NameSet, ViewsOfOneLineAreNamesOfTheirOwn) {
  const QString line = QStringLiteral("Procedure A() : Procedure B()");
  ExactNameSet set;
  EXPECT_TRUE(set.insertView(QStringView(line).mid(0, 13)));
  EXPECT_TRUE(set.insertView(QStringView(line).mid(16, 13)));
  EXPECT_FALSE(set.insertView(QStringView(line).mid(16, 13)));
  EXPECT_TRUE(set.contains(u"Procedure A()"));
  EXPECT_TRUE(set.contains(u"Procedure B()"));
  EXPECT_FALSE(set.contains(u"Procedure A() "));
}

TEST(NameSet, JoinedPartsMatchWhereverTheSeamsFall) {
  ExactNameSet set{QStringLiteral("Procedure EventGadget_Button_0()")};
  EXPECT_TRUE(set.containsJoined({u"Procedure ", u"EventGadget_", u"Button_0", u"()"}));
  EXPECT_TRUE(set.containsJoined({u"Procedure EventGadget_Button_0()"}));
  EXPECT_TRUE(set.containsJoined({u"", u"Procedure EventGadget_Button_0", u"", u"()"}));
  EXPECT_FALSE(set.containsJoined({u"Procedure ", u"EventGadget_", u"Button_0", u"("}));
  EXPECT_FALSE(set.containsJoined({u"Procedure ", u"EventGadget_", u"button_0", u"()"}));
  NameSet blind{QStringLiteral("Procedure EventGadget_Button_0()")};
  EXPECT_TRUE(blind.containsJoined({u"PROCEDURE ", u"eventgadget_", u"BUTTON_0", u"()"}));
}
