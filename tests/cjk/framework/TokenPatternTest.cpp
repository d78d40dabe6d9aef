// Tests of TokenPattern, EmptyTokenPattern/NullTokenPattern, TokenPatternList
// and the class-list helpers.

#include "cjk/framework/TokenPattern.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/framework/NullTokenPattern.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/TokenClassEntry.h"
#include "cjk/framework/TokenPatternList.h"

namespace QV {
namespace {

using ZBRL::HeapManager;
using ZBRL::IntArray;
using ZBRL::TokenClassEntry;
using ZBRL::TokenClassList;

// Fixture for the pattern tests. It owns one heap that the tests draw from, so storage a test
// forgets to give back shows up as used bytes when the test ends.
class TokenPatternTest : public ::testing::Test {
 protected:
  // GoogleTest calls this after the test body's locals are destroyed but before the fixture's own
  // members are. Patterns and lists must therefore be locals of the test: one kept as a fixture
  // member would still hold its blocks here and count as a leak.
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }

  void Fill(IntArray& array, std::initializer_list<std::int32_t> classes) {
    for (std::int32_t c : classes) array.Append(&c);
  }

  // Reads through the base type, so it serves the null pattern as well as real ones, and it copies
  // the classes out so that whole sequences can be compared.
  static std::vector<std::int32_t> Classes(const EmptyTokenPattern& p) {
    std::vector<std::int32_t> out;
    for (std::uint64_t i = 0; i < p.GetLength(); ++i) out.push_back(p.GetClassAt(i));
    return out;
  }

  HeapManager heap{1u << 20, "Pattern test"};
};

TEST_F(TokenPatternTest, NewPatternIsEmpty) {
  TokenPattern p(&heap);
  EXPECT_EQ(p.GetLength(), 0u);
  EXPECT_EQ(p.GetScore(), 0u);
  EXPECT_EQ(p.GetKeyHash(), 0);
  EXPECT_EQ(p.GetFlags()[0], 0);
  EXPECT_EQ(p.GetFlags()[1], 0);
}

// SetKey adds to the classes already there, while the score rises by one per call, not per class:
// two calls with two classes each give four classes and a score of 2.
TEST_F(TokenPatternTest, SetKeyAppendsClassesAndCountsOnce) {
  TokenPattern p(&heap);
  IntArray classes(&heap, 1);
  Fill(classes, {TOKEN_CLASS_STREET, TOKEN_CLASS_HNO});
  p.SetKey(classes, 284);
  EXPECT_EQ(Classes(p), (std::vector<std::int32_t>{10, 14}));
  EXPECT_EQ(p.GetKeyHash(), 284);
  EXPECT_EQ(p.GetScore(), 1u);
  p.SetKey(classes, 7);  // appends behind, one more count
  EXPECT_EQ(Classes(p), (std::vector<std::int32_t>{10, 14, 10, 14}));
  EXPECT_EQ(p.GetScore(), 2u);
  EXPECT_EQ(p.GetClassAt(4), 0);
  // The largest index is tried because a bounds test written as index + 1 would wrap to 0 and let
  // it through. Out of range reads answer 0 instead of throwing.
  EXPECT_EQ(p.GetClassAt(~std::uint64_t{0}), 0);
}

// Both flags of the first entry are 1, yet the pattern's flags must stay 0: only tokenClass is
// taken from each entry.
TEST_F(TokenPatternTest, SetKeyFromPairsTakesOnlyTheClasses) {
  TokenPattern p(&heap);
  TokenClassList entries(&heap, 1);
  const TokenClassEntry e1{TOKEN_CLASS_LO, 1, 1};
  const TokenClassEntry e2{TOKEN_CLASS_REST, 0, 1};
  entries.Append(&e1);
  entries.Append(&e2);
  p.SetKeyFromPairs(entries, 220);
  EXPECT_EQ(Classes(p), (std::vector<std::int32_t>{7, 31}));
  EXPECT_EQ(p.GetFlagA(), 0);
  EXPECT_EQ(p.GetFlagB(), 0);
  EXPECT_EQ(p.GetScore(), 1u);
}

TEST_F(TokenPatternTest, AppendClassFromInsideItsOwnArray) {
  TokenPattern p(&heap);
  IntArray classes(&heap, 1);
  Fill(classes, {3, 4});
  p.SetKey(classes, 0);
  IntArray copy(&heap, 1);
  p.CopyClassesTo(copy);
  ASSERT_EQ(copy.Count(), 2u);
  // The array is full (capacity 2): the argument lies in the storage that moves.
  copy.Append(&copy[0]);
  // The value must be the 3 of slot 0, so Append may not read its argument from storage it has
  // already given up.
  EXPECT_EQ(copy[2], 3);
}

// A pattern has one pair of flags for all its classes, while a list has a pair per entry. Copying
// out stamps the pattern's pair on the entries: flag A becomes suffixFlag and flag B becomes
// separateFlag.
TEST_F(TokenPatternTest, CopyEntriesCarriesTheFlags) {
  TokenPattern p(&heap);
  IntArray classes(&heap, 1);
  Fill(classes, {TOKEN_CLASS_PV, TOKEN_CLASS_LO});
  p.SetKey(classes, 0);
  p.SetFlagA(1);
  TokenClassList entries(&heap, 1);
  p.CopyEntriesTo(entries);
  ASSERT_EQ(entries.Count(), 2u);
  EXPECT_EQ(entries[1].tokenClass, 7u);
  EXPECT_EQ(entries[1].suffixFlag, 1);
  EXPECT_EQ(entries[1].separateFlag, 0);
  EXPECT_EQ(p.GetFlags(), p.GetFlags());
  EXPECT_EQ(p.GetFlags()[0], 1);
}

// Source and copies use different heaps, which shows that a copy takes its storage from its own
// allocator and not from the source's.
TEST_F(TokenPatternTest, CopyConstructAndAssign) {
  TokenPattern source(&heap);
  IntArray classes(&heap, 1);
  Fill(classes, {10, 14, 8, 7, 31});
  source.SetKey(classes, 5596024);
  source.SetScore(6000);
  source.SetFlagB(1);

  HeapManager other(1u << 20, "Other");
  {
    TokenPattern copy(&other, source);
    EXPECT_EQ(Classes(copy), Classes(source));
    EXPECT_EQ(copy.GetScore(), 6000u);
    EXPECT_EQ(copy.GetKeyHash(), 5596024);
    EXPECT_EQ(copy.GetFlagA(), 0);
    EXPECT_EQ(copy.GetFlagB(), 1);
    EXPECT_TRUE(other.IsInUse());  // the copy's classes live on its allocator

    TokenPattern target(&other);
    IntArray longer(&heap, 1);
    Fill(longer, {1, 2, 3, 4, 5, 6, 7});
    // Seven classes are set first so that assigning the five of the source must also drop two
    // leftovers.
    target.SetKey(longer, 1);
    target.Assign(source);
    EXPECT_EQ(Classes(target), Classes(source));
    EXPECT_EQ(target.GetScore(), 6000u);
    EXPECT_EQ(target.GetFlagB(), 1);
    // Self-assignment must keep the classes; clearing the target before reading the source would
    // lose them.
    target.Assign(target);
    EXPECT_EQ(Classes(target), Classes(source));
  }
  // The inner scope has ended, so both copies must have returned their blocks to the second heap.
  EXPECT_EQ(other.GetUsed(), 0u);
}

TEST_F(TokenPatternTest, CopiesTakeExactlyTheStorageTheyNeed) {
  TokenPattern five(&heap);
  IntArray classes(&heap, 1);
  Fill(classes, {10, 14, 8, 7, 31});
  five.SetKey(classes, 1);
  EXPECT_EQ(five.GetClassCapacity(), 6u);  // the growth rule of mode 1
  TokenPattern copy(&heap, five);
  EXPECT_EQ(copy.GetClassCapacity(), 5u);

  TokenPattern small(&heap);
  IntArray two(&heap, 1);
  Fill(two, {3, 4});
  small.SetKey(two, 1);
  ASSERT_EQ(small.GetClassCapacity(), 2u);
  small.Assign(five);  // longer than the capacity: exactly its length
  EXPECT_EQ(small.GetClassCapacity(), 5u);
  EXPECT_EQ(Classes(small), Classes(five));

  TokenPattern shorter(&heap);
  shorter.SetKey(two, 1);
  copy.Assign(shorter);  // shorter: the storage stays, the surplus goes
  EXPECT_EQ(copy.GetClassCapacity(), 5u);
  EXPECT_EQ(Classes(copy), Classes(shorter));
}

// The null pattern is one shared object that callers can reach through a non-const reference. If a
// setter wrote to it, the change would show wherever else it is used.
TEST_F(TokenPatternTest, NullTokenPatternAnswersZeroAndIgnoresSetters) {
  EmptyTokenPattern& null = ZBRL::NullTokenPattern;
  IntArray classes(&heap, 1);
  Fill(classes, {1, 2});
  null.SetKey(classes, 5);
  null.SetScore(9);
  null.SetFlagA(1);
  null.SetFlagB(1);
  null.AppendClass(4);
  null.IncrementScore();
  EXPECT_EQ(null.GetLength(), 0u);
  EXPECT_EQ(null.GetClassAt(0), 0);
  EXPECT_EQ(null.GetScore(), 0u);
  EXPECT_EQ(null.GetKeyHash(), 0);
  // The flags pointer must be valid even here, since callers index it without a null check.
  ASSERT_NE(null.GetFlags(), nullptr);
  EXPECT_EQ(null.GetFlags()[0], 0);
  EXPECT_EQ(null.GetFlags()[1], 0);
  TokenClassList entries(&heap, 1);
  null.CopyEntriesTo(entries);
  null.CopyClassesTo(classes);
  EXPECT_EQ(entries.Count(), 0u);
  // The two classes put in beforehand remain: copying from the null pattern neither appends to the
  // target nor clears it.
  EXPECT_EQ(classes.Count(), 2u);
}

// Loading replaces the list with the pattern's classes and closes it with TOKEN_CLASS_REST (31)
// unless that is already the last class. Only the last place counts: {31, 7} becomes {31, 7, 31},
// while {10, 31} stays as it is.
TEST_F(TokenPatternTest, LoadClassEntries) {
  struct Case {
    std::vector<std::int32_t> classes;
    std::uint8_t flagA, flagB;
    std::vector<std::uint32_t> expected;  // classes of the loaded list
  };
  const Case cases[] = {
      {{TOKEN_CLASS_STREET}, 0, 0, {10, 31}},
      {{TOKEN_CLASS_STREET, TOKEN_CLASS_REST}, 0, 0, {10, 31}},
      {{TOKEN_CLASS_CMP}, 1, 0, {29, 31}},
      {{TOKEN_CLASS_REST}, 0, 1, {31}},
      {{TOKEN_CLASS_REST, TOKEN_CLASS_LO}, 0, 0, {31, 7, 31}},
  };
  for (const Case& c : cases) {
    TokenPattern p(&heap);
    for (std::int32_t k : c.classes) p.AppendClass(k);
    p.SetFlagA(c.flagA);
    p.SetFlagB(c.flagB);
    TokenClassList list(&heap, 1);
    // An entry left from earlier use must vanish; if it stayed, the first case would give three
    // entries instead of two.
    const TokenClassEntry stale{99, 1, 1};
    list.Append(&stale);
    EXPECT_TRUE(ZBRL::LoadClassEntries(list, p));
    ASSERT_EQ(list.Count(), c.expected.size());
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list[i].tokenClass, c.expected[i]);
      // Entries past the pattern's own classes are the added closing one, which carries zero flags
      // whatever the pattern's are. For {29} with flag A set, entry 0 has suffixFlag 1 and entry 1
      // has 0.
      const bool added = i >= c.classes.size();
      EXPECT_EQ(list[i].suffixFlag, added ? 0 : c.flagA);
      EXPECT_EQ(list[i].separateFlag, added ? 0 : c.flagB);
    }
  }
}

// On false the list still holds its earlier entries, so a caller must look at the result before
// using the list.
TEST_F(TokenPatternTest, LoadClassEntriesOfNullPatternLeavesTheList) {
  TokenClassList list(&heap, 1);
  const TokenClassEntry kept{5, 1, 0};
  list.Append(&kept);
  EXPECT_FALSE(ZBRL::LoadClassEntries(list, ZBRL::NullTokenPattern));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list[0].tokenClass, 5u);
}

// The whole list is replaced by one entry, with flags[0] going to suffixFlag and flags[1] to
// separateFlag. A null flags pointer raises an assertion exception and leaves the count at 1.
TEST_F(TokenPatternTest, SetSingleClassEntry) {
  TokenClassList list(&heap, 1);
  const TokenClassEntry stale{3, 0, 0};
  list.Append(&stale);
  list.Append(&stale);
  const std::uint8_t flags[2] = {0, 1};
  EXPECT_TRUE(ZBRL::SetSingleClassEntry(list, TOKEN_CLASS_HNO, flags));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list[0].tokenClass, 14u);
  EXPECT_EQ(list[0].suffixFlag, 0);
  EXPECT_EQ(list[0].separateFlag, 1);
  EXPECT_THROW(ZBRL::SetSingleClassEntry(list, 1, nullptr), ZBRL::Exception::AssertException);
  EXPECT_EQ(list.Count(), 1u);
}

// ---- TokenPatternList ----

class TokenPatternListTest : public TokenPatternTest {
 protected:
  // AddNew puts an empty pattern at the end, which is then filled in place through the pointer the
  // list hands out. The score is set last, so it is exactly the given value.
  void AddPattern(TokenPatternList& list, std::initializer_list<std::int32_t> classes,
                  std::uint32_t score) {
    list.AddNew();
    TokenPattern* p = list[list.Count() - 1];
    for (std::int32_t c : classes) p->AppendClass(c);
    p->SetScore(score);
  }
};

TEST_F(TokenPatternListTest, AddNewGrowsByTheRule) {
  TokenPatternList list(&heap, 1);
  list.AddNew();
  EXPECT_EQ(list.Capacity(), 2u);
  EXPECT_EQ(list[0]->GetLength(), 0u);
  EXPECT_EQ(list[0]->GetAllocator(), &heap);
  list.Clear();
  EXPECT_EQ(list.Capacity(), 0u);
  // Checked while the list is still alive: Clear itself must free the patterns and the pointer
  // storage, not leave them to the destructor.
  EXPECT_EQ(heap.GetUsed(), 0u);
}

// Three additions grow the source to capacity 4, but its copy holds just 3 and keeps the growth
// mode. The copy is deep: its pointers differ from the source's while classes and scores agree.
TEST_F(TokenPatternListTest, CopyHasExactCapacity) {
  TokenPatternList list(&heap, 1);
  for (std::uint32_t i = 0; i < 3; ++i) AddPattern(list, {static_cast<std::int32_t>(i)}, i);
  EXPECT_EQ(list.Capacity(), 4u);
  TokenPatternList copy(&heap, list);
  EXPECT_EQ(copy.Capacity(), 3u);
  EXPECT_EQ(copy.GrowthMode(), 1);
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_NE(copy[i], list[i]);
    EXPECT_EQ(copy[i]->GetClassAt(0), static_cast<std::int32_t>(i));
    EXPECT_EQ(copy[i]->GetScore(), i);
  }
}

// Assigning the two-pattern list over five reuses the pattern objects already in the target and
// drops the other three. The fixture's heap check would catch any of those three not freed.
TEST_F(TokenPatternListTest, AssignShorterAndLonger) {
  TokenPatternList longList(&heap, 1);
  for (std::int32_t i = 0; i < 5; ++i) AddPattern(longList, {i, i}, 10 + i);
  TokenPatternList shortList(&heap, 1);
  AddPattern(shortList, {20}, 1);
  AddPattern(shortList, {21}, 2);

  TokenPatternList target(&heap, 1);
  target.Assign(longList);
  ASSERT_EQ(target.Count(), 5u);
  EXPECT_EQ(Classes(*target[4]), (std::vector<std::int32_t>{4, 4}));
  TokenPattern* first = target[0];
  target.Assign(shortList);
  ASSERT_EQ(target.Count(), 2u);
  EXPECT_EQ(target[0], first);  // assigned in place
  EXPECT_EQ(Classes(*target[0]), (std::vector<std::int32_t>{20}));
  EXPECT_EQ(target[1]->GetScore(), 2u);
  target.Assign(target);
  EXPECT_EQ(target.Count(), 2u);
}

TEST_F(TokenPatternListTest, FailedCopyFreesEverything) {
  TokenPatternList list(&heap, 1);
  for (std::int32_t i = 0; i < 4; ++i) AddPattern(list, {i, i + 1, i + 2}, 1);
  // Try every budget below what the copy needs: each failure point must give
  // back all that the copy took.
  for (std::uint64_t budget = 0; budget < 400; budget += 8) {
    // A fresh heap for each budget keeps one failed attempt from affecting the next.
    HeapManager tight(budget, "Tight");
    try {
      TokenPatternList copy(&tight, list);
      EXPECT_EQ(copy.Count(), 4u);
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
    }
    // Holds on both paths. After a success the copy's destructor has run at the end of the try
    // block; after a throw that destructor never runs, so the constructor has to release the
    // patterns it had already made.
    EXPECT_EQ(tight.GetUsed(), 0u) << "budget " << budget;
  }
}

}  // namespace
}  // namespace QV
