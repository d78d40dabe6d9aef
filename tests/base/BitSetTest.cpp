// BitSet: construction, copies and the word and position tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "base/BitSet.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"

namespace QV::ZBRL {
namespace {

class BitSetTest : public ::testing::Test {
 protected:
  // Every test must give all its words back.
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u); }

  // Writes straight into the words and does not look at the bit count, so tests can set bits the
  // set should ignore. Bit 40 is bit 8 of word 1. The word must exist: nothing here checks the
  // index.
  static void Set(BitSet& set, std::initializer_list<uint64_t> bits) {
    for (uint64_t bit : bits) set.Words()[bit / 32] |= 1u << (bit % 32);
  }

  // The sets of a test are locals of its body and are gone before TearDown runs, so words still
  // counted there have leaked.
  HeapManager heap{1 << 20, "Bits"};
};

TEST_F(BitSetTest, ConstructionRoundsUpToClearedWords) {
  struct Case { uint64_t bits; uint64_t words; };
  const Case cases[] = {{0, 0}, {1, 1}, {32, 1}, {33, 2}, {128, 4}, {129, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    // The first number sizes the storage and the second is the bit count; later tests let them
    // differ. For 129 bits there are 5 words, a bit capacity of 160 and 20 bytes on the heap.
    BitSet set(&heap, c.bits, c.bits, 3);
    EXPECT_EQ(set.WordCount(), c.words);
    EXPECT_EQ(set.WordCapacity(), c.words);
    EXPECT_EQ(set.BitCapacity(), 32 * c.words);
    EXPECT_EQ(set.BitCount(), c.bits);
    EXPECT_EQ(set.GrowthMode(), 3);
    EXPECT_EQ(heap.GetUsed(), 4 * c.words);
    if (c.words == 0) {
      EXPECT_EQ(set.Words(), nullptr);
    }
    for (uint64_t i = 0; i < c.words; ++i) EXPECT_EQ(set.Words()[i], 0u);
  }
}

TEST_F(BitSetTest, RefusedWordsThrowOutOfMemory) {
  // 64 bits need two words, 8 bytes, one more than this heap can give.
  HeapManager tight(7, "Tight");
  EXPECT_THROW(BitSet(&tight, 64, 64, 1), Exception::OutOfMemoryException);
  EXPECT_EQ(tight.GetUsed(), 0u);
}

// Bits at or beyond the bit count are not seen by AnyFrom, even when the
// word holds them.
TEST_F(BitSetTest, AnyFromStopsAtBitCount) {
  BitSet set(&heap, 33, 33, 1);
  EXPECT_EQ(set.WordCount(), 2u);
  EXPECT_EQ(set.BitCapacity(), 64u);
  Set(set, {40});
  EXPECT_FALSE(set.AnyFrom(40));
  EXPECT_FALSE(set.AnyFrom(0));
  Set(set, {32});
  EXPECT_TRUE(set.AnyFrom(0));
  EXPECT_TRUE(set.AnyFrom(32));
  // Position 33 equals the bit count, so nothing is left to look at, although bit 40 is still set
  // in the same word.
  EXPECT_FALSE(set.AnyFrom(33));
  EXPECT_FALSE(set.AnyFrom(1000));
}

TEST_F(BitSetTest, AnyFromLooksAtEveryPositionFromTheStart) {
  BitSet set(&heap, 100, 100, 1);
  Set(set, {5, 70});
  struct Case { uint64_t from; bool expected; };
  // Starting at 6 must mask out bit 5 in word 0, pass the empty word 1 and find bit 70 in word 2.
  // Starting at 71 must mask out bit 70 in its own word.
  const Case cases[] = {{0, true}, {5, true}, {6, true}, {64, true}, {70, true}, {71, false}};
  for (const Case& c : cases) EXPECT_EQ(set.AnyFrom(c.from), c.expected) << c.from;
}

// A bit count beyond the words: the missing bits count as clear and are
// never read.
TEST_F(BitSetTest, BitCountBeyondTheWordsReadsNothingBeyond) {
  // Storage for one word but a bit count of 100, so bits 32 to 99 have no word behind them.
  BitSet set(&heap, 32, 100, 1);
  set.Words()[0] = ~0u;
  EXPECT_FALSE(set.AnyFrom(40));
  EXPECT_TRUE(set.AllSetBelow(32));
  EXPECT_FALSE(set.AllSetBelow(33));
}

TEST_F(BitSetTest, AllSetBelow) {
  BitSet set(&heap, 64, 40, 1);
  Set(set, {0, 1, 2, 3, 4});
  struct Case { uint64_t position; bool expected; };
  const Case cases[] = {{0, true}, {1, true}, {5, true}, {6, false}, {40, false}};
  for (const Case& c : cases) EXPECT_EQ(set.AllSetBelow(c.position), c.expected) << c.position;

  // Also sets bits 40 to 63, which lie beyond the bit count and play no part in the answers.
  for (uint64_t bit = 5; bit < 64; ++bit) Set(set, {bit});
  EXPECT_TRUE(set.AllSetBelow(40));
  EXPECT_TRUE(set.AllSetBelow(1000));  // limited by the bit count 40

  set.Words()[1] = 0;  // bits 32..63 clear
  EXPECT_TRUE(set.AllSetBelow(32));
  EXPECT_FALSE(set.AllSetBelow(33));

  // The position is limited to the bit count, 0 here, so no bit has to be set even though both
  // words are clear.
  BitSet noBits(&heap, 64, 0, 1);
  EXPECT_TRUE(noBits.AllSetBelow(10));  // bit count 0
}

TEST_F(BitSetTest, SetsWithoutWords) {
  BitSet a(&heap, 0, 0, 1);
  BitSet b(&heap, 0, 0, 1);
  EXPECT_FALSE(a.Any());
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a.Differs(b));
  EXPECT_FALSE(a.Intersects(b));
}

TEST_F(BitSetTest, AnyAndIsEmptyLookAtEveryWord) {
  BitSet set(&heap, 128, 128, 1);
  EXPECT_FALSE(set.Any());
  EXPECT_TRUE(set.IsEmpty());
  Set(set, {127});
  EXPECT_TRUE(set.Any());
  EXPECT_FALSE(set.IsEmpty());
}

TEST_F(BitSetTest, CopyConstructionCopiesWordsAndCounts) {
  BitSet source(&heap, 70, 65, 2);
  // Bit 69 lies beyond the bit count of 65, but copying goes by whole words and takes it along.
  Set(source, {0, 64, 69});
  HeapManager other(1 << 10, "Other");
  {
    BitSet copy(&other, source);
    EXPECT_EQ(copy.GetAllocator(), &other);
    EXPECT_EQ(copy.WordCount(), 3u);
    EXPECT_EQ(copy.WordCapacity(), 3u);
    EXPECT_EQ(copy.BitCapacity(), 96u);
    EXPECT_EQ(copy.BitCount(), 65u);
    EXPECT_EQ(copy.GrowthMode(), 2);
    EXPECT_NE(copy.Words(), source.Words());
    EXPECT_TRUE(copy.Equals(source));
    EXPECT_EQ(other.GetUsed(), 12u);
  }
  EXPECT_EQ(other.GetUsed(), 0u);
}

// Too small: exactly other's word count replaces the old words; the bit
// capacity and bit count of the target stay.
TEST_F(BitSetTest, AssignGrowsToExactlyTheOthersWords) {
  BitSet target(&heap, 32, 10, 1);
  BitSet source(&heap, 160, 160, 1);
  Set(source, {3, 159});
  target.Assign(source);
  EXPECT_EQ(target.WordCount(), 5u);
  EXPECT_EQ(target.WordCapacity(), 5u);
  EXPECT_EQ(target.BitCapacity(), 32u);
  EXPECT_EQ(target.BitCount(), 10u);
  // Equality looks at the words alone: the bit counts are 10 and 160, and the sets still count as
  // equal.
  EXPECT_TRUE(target.Equals(source));
  // Five words for each set; the single word the target began with has been given back.
  EXPECT_EQ(heap.GetUsed(), 4u * (5 + 5));
}

TEST_F(BitSetTest, AssignKeepsStorageThatFits) {
  BitSet target(&heap, 128, 128, 1);
  BitSet source(&heap, 64, 64, 1);
  Set(source, {33});
  const uint32_t* storage = target.Words();
  target.Assign(source);
  EXPECT_EQ(target.Words(), storage);
  // The word count shrinks to that of the source while the capacity stays at 4, so a later
  // assignment of up to four words needs no new storage.
  EXPECT_EQ(target.WordCount(), 2u);
  EXPECT_EQ(target.WordCapacity(), 4u);
  EXPECT_TRUE(target.Equals(source));

  target.Assign(target);  // nothing happens
  EXPECT_EQ(target.WordCount(), 2u);
  EXPECT_EQ(target.Words()[1], 2u);
}

TEST_F(BitSetTest, RefusedAssignLeavesTheSetUnchanged) {
  // The two words of the target use up this heap, and the three words of the source need 12 bytes.
  // The new words must be obtained before the old ones are released, or the failure would lose the
  // target's contents.
  HeapManager tight(8, "Tight");
  BitSet target(&tight, 64, 64, 1);
  Set(target, {1});
  BitSet source(&heap, 96, 96, 1);
  const uint32_t* storage = target.Words();
  EXPECT_THROW(target.Assign(source), Exception::OutOfMemoryException);
  EXPECT_EQ(target.Words(), storage);
  EXPECT_EQ(target.WordCount(), 2u);
  EXPECT_EQ(target.Words()[0], 2u);
}

// Word loops of up to 8 words and of more (which go four at a time), with a
// tail that is not a multiple of four.
TEST_F(BitSetTest, UniteIntersectAndCompareWordByWord) {
  for (uint64_t words : {1u, 3u, 8u, 9u, 13u}) {
    SCOPED_TRACE(words);
    BitSet a(&heap, 32 * words, 32 * words, 1);
    BitSet b(&heap, 32 * words, 32 * words, 1);
    for (uint64_t i = 0; i < words; ++i) {
      // The index makes each word different, so a loop that mixes up words is noticed. It is at
      // most 12 and stays in the lowest four bits, which are clear in b; the common bits are
      // therefore 0x000F0000 in each word.
      a.Words()[i] = 0x0F0F0000u | static_cast<uint32_t>(i);
      b.Words()[i] = 0x00FF00F0u;
    }
    EXPECT_TRUE(a.Intersects(b));
    EXPECT_TRUE(a.Differs(b));
    EXPECT_FALSE(a.Equals(b));

    BitSet united(&heap, a);
    united.Unite(b);
    BitSet common(&heap, a);
    common.Intersect(b);
    for (uint64_t i = 0; i < words; ++i) {
      EXPECT_EQ(united.Words()[i], a.Words()[i] | 0x00FF00F0u) << i;
      EXPECT_EQ(common.Words()[i], 0x000F0000u) << i;
    }

    BitSet disjoint(&heap, 32 * words, 32 * words, 1);
    // Takes bits only where a has none, so the two sets share no bit in any word.
    for (uint64_t i = 0; i < words; ++i) disjoint.Words()[i] = 0xF000000Fu & ~a.Words()[i];
    disjoint.Words()[words - 1] &= ~0xFu;
    EXPECT_FALSE(a.Intersects(disjoint));

    BitSet same(&heap, a);
    EXPECT_TRUE(same.Equals(a));
    EXPECT_FALSE(same.Differs(a));
    // With 9 or 13 words this is the one word left after the steps of four, so a comparison that
    // drops the tail would miss the difference.
    same.Words()[words - 1] ^= 1u << 31;  // the last word alone differs
    EXPECT_TRUE(same.Differs(a));
  }
}

// Sets of unequal sizes: the other's missing words count as zero, and nothing
// beyond its storage is read.
TEST_F(BitSetTest, ShorterOtherSetCountsAsZeroWords) {
  BitSet longer(&heap, 320, 320, 1);
  BitSet shorter(&heap, 64, 64, 1);
  longer.Words()[0] = 1;
  longer.Words()[9] = 1;
  shorter.Words()[0] = 1;

  EXPECT_TRUE(longer.Intersects(shorter));
  EXPECT_TRUE(longer.Differs(shorter));

  longer.Unite(shorter);
  EXPECT_EQ(longer.Words()[9], 1u);
  // Word 9 has no partner in the shorter set and is combined with zero: Unite left it at 1,
  // Intersect clears it.
  longer.Intersect(shorter);
  EXPECT_EQ(longer.Words()[0], 1u);
  EXPECT_EQ(longer.Words()[9], 0u);

  BitSet zeros(&heap, 320, 320, 1);
  zeros.Words()[0] = 1;
  // Ten words against two: the eight extra words are all zero, so the sets are equal in spite of
  // their sizes.
  EXPECT_TRUE(zeros.Equals(shorter));
}

}  // namespace
}  // namespace QV::ZBRL
