// The run's cache of looked-up keys: every key added is found with its own
// record (absent keys too), also after the table and the pool have grown,
// and a key is told from its prefixes and extensions.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "processors/search/FoundWordCache.h"

namespace QV {
namespace {

bool Find(const FoundWordCache& cache, const std::u16string& key, std::uint32_t& record) {
  return cache.Find(key.data(), static_cast<std::uint32_t>(key.size()), record);
}

void Add(FoundWordCache& cache, const std::u16string& key, std::uint32_t record) {
  cache.Add(key.data(), static_cast<std::uint32_t>(key.size()), record);
}

TEST(FoundWordCache, AnEmptyCacheKnowsNoKey) {
  const FoundWordCache cache;
  std::uint32_t record = 7;
  EXPECT_FALSE(Find(cache, u"#01001_BERBE~S", record));
  EXPECT_EQ(record, 7u);
}

TEST(FoundWordCache, KeysAreToldFromTheirPrefixesAndExtensions) {
  FoundWordCache cache;
  Add(cache, u"2_BERBE", 0);  // an absent key is kept as 0
  Add(cache, u"2_BERBE~S", 41);
  Add(cache, u"~BE", 2106054);
  std::uint32_t record = 99;
  ASSERT_TRUE(Find(cache, u"2_BERBE", record));
  EXPECT_EQ(record, 0u);
  ASSERT_TRUE(Find(cache, u"2_BERBE~S", record));
  EXPECT_EQ(record, 41u);
  ASSERT_TRUE(Find(cache, u"~BE", record));
  EXPECT_EQ(record, 2106054u);
  EXPECT_FALSE(Find(cache, u"2_BERB", record));
  EXPECT_FALSE(Find(cache, u"2_BERBE~", record));
  EXPECT_FALSE(Find(cache, u"~B", record));
  EXPECT_FALSE(Find(cache, u"~BF", record));
}

// Far more keys than the first table and pool hold, long ones included, so
// that both grow several times while earlier keys must stay found.
TEST(FoundWordCache, EveryKeyKeepsItsRecordWhileTheCacheGrows) {
  FoundWordCache cache;
  const auto keyOf = [](std::uint32_t i) {
    std::u16string key = u"#";
    for (const char c : std::to_string(i)) key += static_cast<char16_t>(c);
    key += u"_STRASSE\u00DF";
    if (i % 3 == 0) key += std::u16string(40, u'X');
    return key;
  };
  for (std::uint32_t i = 0; i < 5000; ++i) Add(cache, keyOf(i), i * 3 + 1);
  for (std::uint32_t i = 0; i < 5000; ++i) {
    std::uint32_t record = 0;
    ASSERT_TRUE(Find(cache, keyOf(i), record)) << i;
    EXPECT_EQ(record, i * 3 + 1) << i;
  }
  std::uint32_t record = 0;
  EXPECT_FALSE(Find(cache, keyOf(5000), record));
}

// A run that asks for more keys than the cache keeps: the first kMaxKeys
// stay found with their records, the later ones are not kept (so they are
// looked up again, never answered with another key's record).
TEST(FoundWordCache, KeysPastItsBoundAreNotKept) {
  FoundWordCache cache;
  const auto keyOf = [](std::uint64_t i) {
    std::u16string key = u"4711_";
    for (const char c : std::to_string(i)) key += static_cast<char16_t>(c);
    return key;
  };
  const std::uint64_t n = FoundWordCache::kMaxKeys;
  for (std::uint64_t i = 0; i < n + 100; ++i) {
    Add(cache, keyOf(i), static_cast<std::uint32_t>(i + 1));
  }
  std::uint32_t record = 0;
  ASSERT_TRUE(Find(cache, keyOf(0), record));
  EXPECT_EQ(record, 1u);
  ASSERT_TRUE(Find(cache, keyOf(n - 1), record));
  EXPECT_EQ(record, static_cast<std::uint32_t>(n));
  record = 0;
  EXPECT_FALSE(Find(cache, keyOf(n), record));
  EXPECT_FALSE(Find(cache, keyOf(n + 99), record));
  EXPECT_EQ(record, 0u);
}

}  // namespace
}  // namespace QV
