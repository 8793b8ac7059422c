// The fingerprint the run history keeps of each file a run wrote.

#include <gtest/gtest.h>

#include <QByteArray>

#include "core/contenthash.h"

namespace {

TEST(ContentHash, MatchesTheReferenceValues) {
  // Reference XXH64 values (seed 0) cover each tail length path: empty,
  // single bytes, 4-byte and 8-byte steps, and the 32-byte stripes.
  const struct {
    QByteArray text;
    std::uint64_t hash;
  } cases[] = {
      {"", 0xEF46DB3751D8E999ULL},
      {"a", 0xD24EC4F1A98C6E5BULL},
      {"abc", 0x44BC2CF5AD770999ULL},
      // 32 + 4 + 3 bytes, and 64 + 8 + 8 + 4.
      {"abcabcabcabcabcabcabcabcabcabcabcabcabc", 0x47F8E2A172FD3B34ULL},
      {"Hookwright run history: the bytes of CommonFile.pb as the run wrote them, 1234567890", 0x8D1F0145F57796C1ULL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hw::Xxh64(c.text.constData(), std::size_t(c.text.size())), c.hash) << c.text.constData();
}

TEST(ContentHash, EveryByteAndLengthCounts) {
  QByteArray text(100, 'x');
  const QByteArray base = hw::ContentHash(text);
  ASSERT_EQ(base.size(), 8);
  for (int i : {0, 31, 32, 63, 64, 95, 96, 99}) {  // stripes, 8-byte steps and the last bytes
    QByteArray changed = text;
    changed[i] = 'y';
    EXPECT_NE(hw::ContentHash(changed), base) << i;
  }
  EXPECT_NE(hw::ContentHash(text + '\0'), base);
  EXPECT_NE(hw::ContentHash(text.chopped(1)), base);
  EXPECT_EQ(hw::ContentHash(QByteArray(100, 'x')), base);
}

}  // namespace
