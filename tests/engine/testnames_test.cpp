// The test suite's own output: every test is listed under a short readable
// name and every parameter prints as text, so that the list of tests and the
// result lines of ctest stay readable.

#include <gtest/gtest.h>

#include "qtprint.h"

#include <string>

namespace {

// ctest pads every result line to its longest test name.
constexpr size_t kLongestName = 80;

TEST(TestNames, AreShortAndParametersPrintAsText) {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo& info = *suite.GetTestInfo(t);
      const std::string name = std::string(suite.name()) + "." + info.name();
      EXPECT_LE(name.size(), kLongestName) << name;
      if (info.value_param() == nullptr) continue;
      // A parameter without a printer comes out as "40-byte object <09-17 ...>".
      EXPECT_EQ(std::string(info.value_param()).find("-byte object"), std::string::npos)
          << name << ": " << info.value_param();
      const std::string last = name.substr(name.rfind('/') + 1);
      EXPECT_FALSE(last.empty() || last.find_first_not_of("0123456789") == std::string::npos)
          << name << ": a parameterised case needs a name, not a number";
    }
  }
}

}  // namespace
