/*
 * Checks a cache that finds or adds a payload by word and mode, and the list of entries beneath
 * it. The tests cover the lookup, the starting values of a payload, the growth of the pointer
 * array and the clean-up after a failed allocation. Region use is read after an inner block has
 * destroyed the cache or list, so that a forgotten entry or key would show.
 */
#include "words/WordEntryCache.h"

#include <gtest/gtest.h>

#include "tests/support/ModelTestSupport.h"

namespace QV {
namespace {

using namespace ModelTesting;

TEST(WordEntryCacheTest, FindOrAddByKeyAndMode) {
  TestRegion region;
  {
    WordEntryCache cache(region.get());
    bool isNew = false;
    WordEntryPayload* empty = cache.FindOrAdd(Make(u""), &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(cache.FindOrAdd(Make(u""), &isNew), empty);
    EXPECT_TRUE(isNew);  // its first array has no storage yet

    WordEntryPayload* main = cache.FindOrAdd(Make(u"MAIN"), &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_NE(main, empty);
    std::int32_t v = 5;
    // The first value gives the array its storage, so from here on the lookup of MAIN no longer
    // reports a new entry.
    main->arrays[0].Append(&v);
    EXPECT_EQ(cache.FindOrAdd(Make(u"MAIN"), &isNew), main);
    EXPECT_FALSE(isNew);
    EXPECT_NE(cache.FindOrAdd(Make(u"MAINS"), &isNew), main);

    // Entries keep the order in which they were added: the empty word is 0, MAIN 1 and MAINS 2.
    // Mode 0 finds what FindOrAdd made, while mode 1 adds a fourth entry with the same key.
    WordEntry* entry = cache.List().At(1);
    EXPECT_EQ(cache.FindOrAddWithMode(*entry, 0, &isNew), main);
    WordEntryPayload* mode1 = cache.FindOrAddWithMode(*entry, 1, &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_NE(mode1, main);
    EXPECT_EQ(cache.List().Count(), 4u);
    EXPECT_EQ(cache.List().At(3)->mode, 1);
    EXPECT_TRUE(cache.List().At(3)->key.EqualsAscii("MAIN"));
    EXPECT_EQ(cache.List().At(4), nullptr);
  }
  EXPECT_FALSE(region.IsInUse());  // every entry and key freed with the cache
}

TEST(WordEntryCacheTest, PayloadStartsAsUsersExpect) {
  TestRegion region;
  WordEntryCache cache(region.get());
  bool isNew = false;
  const WordEntryPayload* p = cache.FindOrAdd(Make(u"X"), &isNew);
  for (const auto& a : p->arrays) {
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(a.GrowthMode(), 1);
  }
  for (std::int32_t b : p->bounds) EXPECT_EQ(b, -1);
  EXPECT_EQ(p->enabled, 1);
  EXPECT_EQ(p->width, 36);
  EXPECT_EQ(p->counters[0], 0);
}

TEST(WordEntryCacheTest, PointerArrayGrowsByRule) {
  TestRegion region;
  WordEntryList list(region.get());
  // Capacity after each append: it changes only when the array is full, by 2 up to 8 and then by 3
  // to 11 at the ninth entry.
  const std::uint64_t expected[] = {2, 2, 4, 4, 6, 6, 8, 8, 11, 11};
  for (std::uint64_t i = 0; i < 10; ++i) {
    EXPECT_EQ(list.AppendNew(), i);
    EXPECT_EQ(list.Capacity(), expected[i]) << "after entry " << i + 1;
  }
}

TEST(WordEntryCacheTest, FailedAllocationAppendsNothing) {
  TestRegion region;
  WrappedAllocator limited(region.get());
  {
    WordEntryList list(&limited);
    // This append also makes room for a second pointer, so the appends below need memory only for
    // the entry and its key.
    list.AppendNew();
    limited.SetAllowed(0);  // the entry itself cannot be had
    EXPECT_THROW(list.AppendNew(), ZBRL::Exception::OutOfMemoryException);
    limited.SetAllowed(1);  // the entry can, its key's buffer cannot
    EXPECT_THROW(list.AppendNew(Make(u"A LONG WORD THAT DOES NOT FIT INLINE AT ALL", region.get())),
                 ZBRL::Exception::OutOfMemoryException);
    // Neither failed append may count, and the entry obtained before its key failed must be given
    // back, or the region would still be in use below.
    EXPECT_EQ(list.Count(), 1u);
    limited.SetAllowed(-1);
  }
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV
