// Tests of KeywordRegistry: entries in call order, constant and word-list
// entries, growth by the rule, exact copies, own entries appended while
// growing, and failed growth.

#include "cjk/framework/KeywordRegistry.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// Adds constants and word lists to a KeywordRegistry and checks order, contents and capacity after
// each stage. Constants are stored as text of their own, while a word list is kept as a pointer to
// an array like this one, which must therefore outlive the registry. The second test repeats
// additions on heaps of rising size to show that a failed one leaves the earlier entries whole.
const UniString kList[] = {U(u"丁目"), U(u"番地"), U(u"")};

TEST(KeywordRegistryTest, EntriesInCallOrderGrowingByTheRule) {
  ZBRL::HeapManager heap(1u << 20, "Registry");
  {
    KeywordRegistry registry(&heap);
    // A new registry has allocated nothing yet; the first addition makes room for two.
    EXPECT_EQ(registry.GetEntries().Capacity(), 0u);
    EXPECT_EQ(registry.GetEntries().Items(), nullptr);
    UniString macau = U(u"澳門");
    registry.AddConstant(macau, U(u"\"MACAU\" Hanzi"), U(u"g_kusMACAU"));
    EXPECT_EQ(registry.GetEntries().Capacity(), 2u);
    registry.AddConstant(macau, U(u"\"MACAU\" Hanzi"), U(u"g_kusMACAU"));
    registry.AddWordList(kList, U(u""), U(u"s_akusChomeListL"));
    macau.Assign(U(u"X"));  // the entry keeps the text of registration time
    const KeywordEntryArray& entries = registry.GetEntries();
    ASSERT_EQ(entries.Count(), 3u);
    EXPECT_EQ(S(entries[0].value), u"澳門");
    EXPECT_EQ(S(entries[0].name), u"g_kusMACAU");
    EXPECT_EQ(S(entries[0].description), u"\"MACAU\" Hanzi");
    EXPECT_EQ(entries[0].list, nullptr);
    EXPECT_EQ(S(entries[1].value), u"澳門");
    EXPECT_TRUE(entries[2].value.IsEmpty());
    // Compares addresses: the entry points to the caller's array and does not copy the words.
    EXPECT_EQ(entries[2].list, kList);
    EXPECT_TRUE(entries[2].description.IsEmpty());
    EXPECT_EQ(S(entries[2].name), u"s_akusChomeListL");
    EXPECT_FALSE(entries[2].flag);
    // Capacities 2, 4, 6, 8, 11 at the 1st, 3rd, 5th, 7th and 9th addition.
    const std::uint64_t expected[] = {4, 6, 6, 8, 8, 11};
    // Starts with three entries and room for four. The 4th addition fits, the 5th grows to 6, the
    // 7th to 8 and the 9th to 11.
    for (std::uint64_t c : expected) {
      registry.AddWordList(kList, U(u"chome"), U(u"s_akusChomeListL"));
      // The reference taken earlier stays good, since growth replaces the storage inside the array
      // object, not the object.
      EXPECT_EQ(entries.Capacity(), c);
    }
    ASSERT_EQ(entries.Count(), 9u);
    KeywordRegistry copy(registry);
    // The copy takes room for its nine entries only, not the 11 of its source, so the next
    // addition has to grow it.
    EXPECT_EQ(copy.GetEntries().Capacity(), 9u);
    EXPECT_EQ(S(copy.GetEntries()[0].value), u"澳門");
    copy.Add(copy.GetEntries()[0]);  // its own entry while it must grow
    EXPECT_EQ(copy.GetEntries().Capacity(), 12u);
    EXPECT_EQ(S(copy.GetEntries()[9].value), u"澳門");
    EXPECT_EQ(S(copy.GetEntries()[9].name), u"g_kusMACAU");
  }
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST(KeywordRegistryTest, FailedGrowthKeepsTheEntries) {
  for (std::uint64_t budget = 64; budget < 2048; budget += 64) {
    ZBRL::HeapManager tight(budget, "Tight");
    {
      KeywordRegistry registry(&tight);
      // Declared outside the try block to survive the exception. The step of the loop runs only
      // after a completed addition, so this is the number of entries that must be present.
      std::uint64_t added = 0;
      try {
        for (; added < 20; ++added) {
          registry.AddConstant(U(u"東京都"), U(u"a long description of this constant"),
                               U(u"g_kusTOKYO"));
        }
      } catch (const ZBRL::Exception::OutOfMemoryException&) {
      }
      // Holds for each budget, whether the heap ran out midway or all 20 additions fitted.
      // Stopping here also keeps the loop below within the entries.
      ASSERT_EQ(registry.GetEntries().Count(), added) << budget;
      for (std::uint64_t i = 0; i < added; ++i) {
        EXPECT_EQ(S(registry.GetEntries()[i].name), u"g_kusTOKYO");
      }
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
  }
}

}  // namespace
}  // namespace QV
