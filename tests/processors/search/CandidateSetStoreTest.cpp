// The candidate-set store: seen-id sets, reset, building the sets from the
// hit lists and the queries of the merging steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Keys;
using ProcessorTesting::Narrow;
using ProcessorTesting::Values;
using V = std::vector<std::uint32_t>;

// Exercises a CandidateSetStore on hits and sets appended straight to its lists, so each test
// controls exactly what a step sees. Store() writes the id records to a reference file, opens it
// and builds the store over it; a postal-code posting's sub-id then names the id record whose ids
// it links. A test fills the lists, runs one step such as CollectLinkedIds or BuildCandidateSets,
// and reads the lists back through Values and Keys. Reset() starts a new round on the same store,
// while a further Store() call destroys the previous store and with it every reference into it.
class CandidateSetStoreTest : public CandidateSetFixture {
 protected:
  // A store over a file holding id records whose first lists are given
  // (record i + 1 holds lists[i]).
  CandidateSetStore& Store(const std::vector<V>& lists = {}) {
    Testing::ReferenceDataWriter writer;
    for (const V& list : lists) writer.AddIdRecord(list, {}, {});
    // Without lists the file still gets one id record, so tests that link nothing also run over a
    // file with a record in it.
    if (lists.empty()) writer.AddIdRecord({1}, {}, {});
    tables = Open(writer);
    store = std::make_unique<CandidateSetStore>(&allocator, tables);
    return *store;
  }
  // Declared before the store, so it is destroyed after the store that was built from it.
  DatabaseTables tables{};
  std::unique_ptr<CandidateSetStore> store;
};

TEST_F(CandidateSetStoreTest, SeenIdSetsMarkEachIdOncePerSetWithoutAllocating) {
  CandidateSetStore& s = Store();
  // Counted after the store is built, so the check at the end covers only the marking calls, the
  // one that fills the overflow list included.
  const std::uint64_t before = allocator.allocations;
  EXPECT_EQ(s.MarkSeenInSet1(0x1FFFFF), 1u);
  EXPECT_EQ(s.MarkSeenInSet1(0x1FFFFF), 0u);
  // 65,536 words of 32 bits cover the ids 0 to 0x1FFFFF. The last of them is bit 31 of word
  // 65,535, hence 0x80000000; 0x200000 is the first id that must go to the overflow list.
  EXPECT_EQ(s.SeenBits(0).Count(), 65536u);
  EXPECT_EQ(s.SeenBits(0).Items()[65535], 0x80000000u);
  EXPECT_EQ(s.MarkSeenInSet1(0x200000), 1u);
  EXPECT_EQ(Values(s.SeenOverflow(0)), V({0x200000}));
  EXPECT_EQ(s.MarkSeenInSet1(0x200000), 0u);
  // The other sets are independent.
  EXPECT_EQ(s.MarkSeenInSet2Or3(0x1FFFFF, true), 1u);
  // The flag chooses between two separate sets: the same id is new once under each value, and only
  // a repeat under the same value returns 0.
  EXPECT_EQ(s.MarkSeenInSet2Or3(0x1FFFFF, false), 1u);
  EXPECT_EQ(s.MarkSeenInSet4Or5(7, true), 1u);
  EXPECT_EQ(s.MarkSeenInSet4Or5(7, false), 1u);
  EXPECT_EQ(s.MarkSeenInSet4Or5(7, false), 0u);
  EXPECT_EQ(allocator.allocations, before);
}

TEST_F(CandidateSetStoreTest, AFullOverflowListReportsLargeIdsNewEveryTime) {
  CandidateSetStore& s = Store();
  // All these ids lie above the bit range, so each one takes a place in the overflow list until
  // its 10,000 places are used up.
  for (std::uint32_t i = 0; i < 10000; ++i) ASSERT_EQ(s.MarkSeenInSet1(0x300000 + i), 1u);
  EXPECT_EQ(s.MarkSeenInSet1(0x300000), 0u);
  // With the list full the id cannot be remembered, so the second call reports it as new again. A
  // caller may therefore meet such an id more than once; ids listed earlier are still recognised.
  EXPECT_EQ(s.MarkSeenInSet1(0x500000), 1u);
  EXPECT_EQ(s.MarkSeenInSet1(0x500000), 1u);
  EXPECT_EQ(s.SeenOverflow(0).Count(), 10000u);
}

TEST_F(CandidateSetStoreTest, ResetEmptiesEverythingButTheVariantFlagAndTripleSlot) {
  CandidateSetStore& s = Store();
  s.m_bVariantKeys = 1;
  s.m_bTripleEnabled = 1;
  s.m_bXKeyFound = 1;
  Hit(s.PostalCodeHits(), {1});
  Hit(s.FirstWordHits(), {1});
  Hit(s.SecondWordHits(), {1});
  Set(s.PostalFirstSets(), {1}, {2});
  Set(s.SecondPairSets(), {1}, {2});
  s.FullMatchSet().Append(1, 2);
  s.TripleSet().Append(1, 2);
  // Slot and mark are both set so that the checks can tell them apart: the reset keeps the slot
  // and clears the mark.
  s.TripleSet().info.slot = 3;
  s.TripleSet().info.marks[kMarkBuilt] = 1;
  AppendU32(s.FilterIds(), 9);
  s.MarkSeenInSet1(5);
  s.MarkSeenInSet4Or5(0x400000, false);
  s.Reset();
  EXPECT_TRUE(s.HasNoWordHits());
  EXPECT_EQ(s.PostalFirstSets().Count() + s.SecondPairSets().Count(), 0u);
  EXPECT_FALSE(s.FullMatchSet().HasIds());
  EXPECT_FALSE(s.TripleSet().HasIds());
  EXPECT_EQ(s.TripleSet().info.slot, 3);
  EXPECT_EQ(s.TripleSet().info.marks[kMarkBuilt], 0);
  EXPECT_EQ(s.FilterIds().Count(), 0u);
  EXPECT_EQ(s.m_bVariantKeys, 1);
  EXPECT_EQ(s.m_bTripleEnabled, 0);
  EXPECT_EQ(s.m_bXKeyFound, 0);
  // Id 5 was marked in the bits and 0x400000 in an overflow list, so these two calls show that
  // both kinds of storage are emptied. The bit words keep their capacity.
  EXPECT_EQ(s.MarkSeenInSet1(5), 1u);
  EXPECT_EQ(s.MarkSeenInSet4Or5(0x400000, false), 1u);
  EXPECT_EQ(s.SeenBits(0).Capacity(), 65536u);
}

TEST_F(CandidateSetStoreTest, LinkedIdsOfAPostalCodeStopAtAnIdRecordWithoutIds) {
  // Records 1-3 link 10, 11 and 11, 12; record 4 holds no ids; record 5
  // would link 99.
  CandidateSetStore& s = Store({{10, 11}, {11, 12}, {13}, {}, {99}});
  WordHit& hit = Hit(s.PostalCodeHits(), {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
  s.CollectLinkedIds(hit, false);
  // 11 is linked by records 1 and 2 but collected once. 99 is missing because the empty record 4
  // ends the walk; merely skipping that record would have added it.
  EXPECT_EQ(Values(hit.collected), V({10, 11, 12, 13}));
}

TEST_F(CandidateSetStoreTest, LargePostalCodesCollectOnlyWhenAllowedAndSmallEnough) {
  CandidateSetStore& s = Store({{7}, {8, 9}});
  V ids, subIds;
  for (std::uint32_t i = 0; i < 600; ++i) {
    ids.push_back(i + 1);
    subIds.push_back(1);
  }
  // All 600 postings name id record 1, so even the permitted collection yields its single id 7
  // once.
  WordHit& hit = Hit(s.PostalCodeHits(), ids, subIds);
  s.CollectLinkedIds(hit, false);
  EXPECT_EQ(hit.collected.Count(), 0u);
  s.CollectLinkedIds(hit, true);
  EXPECT_EQ(Values(hit.collected), V({7}));
  // 60 or more linked ids of 600 postings: emptied again.
  Testing::ReferenceDataWriter writer;
  V many;
  for (std::uint32_t i = 0; i < 61; ++i) many.push_back(100 + i);
  writer.AddIdRecord(many, {}, {});
  tables = Open(writer);
  // A second store over the new file; `s` is not used from here on, as `tables` now describes
  // other records.
  CandidateSetStore wide(&allocator, tables);
  WordHit& large = Hit(wide.PostalCodeHits(), ids, subIds);
  wide.CollectLinkedIds(large, true);
  EXPECT_EQ(large.collected.Count(), 0u);
}

TEST_F(CandidateSetStoreTest, BuildRemovesDuplicateAndSlotKeyedHits) {
  CandidateSetStore& s = Store();
  struct Case {
    const char* first;
    const char* second;
    std::int64_t slots[2];
    // Given to both hits. The second and the last case differ only in this value: with 5 both hits
    // stay, with 1 the later one goes.
    std::int64_t source;
    std::uint64_t kept;
  };
  const Case cases[] = {
      {"MAIN", "PARK", {1, 1}, 0, 1},     // equal postings: the later goes
      {"3_MAIN", "4_MAIN", {3, 4}, 5, 2}, // whole-text hits of two slots stay
      {"3_MAIN", "4_MAIN", {3, 3}, 5, 1},
      {"3_MAIN", "3_PARK", {3, 4}, 5, 1},
      {"3_MAIN", "4_MAIN", {3, 4}, 1, 1},
  };
  for (const Case& c : cases) {
    s.Reset();
    // Both hits carry the same postings in every case, so only key, slot and source index decide
    // whether the second one stays.
    Hit(s.SecondWordHits(), {4, 5}, {1, 2}, c.first, c.slots[0]).info.sourceIndex = c.source;
    Hit(s.SecondWordHits(), {4, 5}, {1, 2}, c.second, c.slots[1]).info.sourceIndex = c.source;
    s.BuildCandidateSets(false);
    ASSERT_EQ(s.SecondWordHits().Count(), c.kept) << c.first << " " << c.second;
    // When one of the two goes it is the later one, so the first key is expected at index 0 in
    // every case.
    EXPECT_EQ(Narrow(s.SecondWordHits()[0].info.keyText), c.first);
  }
  s.Reset();
  for (const char* key : {"5_PARK", "1_PARK", "9_PARK", "PARK", "2_X"}) {
    // The id comes from the count before the append, giving 1 to 5 here and 50 and 51 below. No
    // two hits share postings, so each removal that follows is due to the keys alone.
    Hit(s.FirstWordHits(), {static_cast<std::uint32_t>(s.FirstWordHits().Count()) + 1}, {}, key);
  }
  for (const char* key : {"1_PARK", "2_PARK"}) {
    Hit(s.SecondWordHits(), {static_cast<std::uint32_t>(s.SecondWordHits().Count()) + 50}, {}, key);
  }
  s.BuildCandidateSets(false);
  EXPECT_EQ(Keys(s.FirstWordHits()), (std::vector<std::string>{"1_PARK", "9_PARK", "PARK"}));
  EXPECT_EQ(Keys(s.SecondWordHits()), (std::vector<std::string>{"2_PARK"}));
}

TEST_F(CandidateSetStoreTest, FullMatchesLeaveThePartialSetsWithTheirSubId) {
  // The postal code links 20, 30 and 40 (id record 1).
  CandidateSetStore& s = Store({{20, 30, 40}});
  Hit(s.PostalCodeHits(), {1}, {1}, "75001");
  // The words agree on sub-id 400 for id 40 but differ for id 30, 300 here and 301 under the
  // second word. That difference is what later keeps 30 in F.
  Hit(s.FirstWordHits(), {20, 30, 40}, {200, 300, 400}, "PARIS", 1, 11, 1);
  Hit(s.SecondWordHits(), {30, 40, 50}, {301, 400, 500}, "RIVOLI", 2, 12, 1);
  s.BuildCandidateSets(false);
  // D: the linked ids under the first word; F: under the second word.
  ASSERT_EQ(s.PostalFirstSets().Count(), 1u);
  ASSERT_EQ(s.PostalSecondSets().Count(), 1u);
  // The count stays 1 although this set loses all its ids below: an emptied set keeps its place in
  // the list.
  ASSERT_EQ(s.FirstSecondSets().Count(), 1u);
  // E held 30 (sub-id 300) and 40 (400); P takes both with E's sub-ids.
  EXPECT_EQ(Values(s.FullMatchSet().ids), V({30, 40}));
  EXPECT_EQ(Values(s.FullMatchSet().subIds), V({300, 400}));
  EXPECT_EQ(Values(s.FullMatchSet().distinctSubIds), V({300, 400}));
  EXPECT_EQ(s.FullMatchSet().info.marks[kMarkBuilt], 1);
  // The pairs of P leave D, E and F; 30 with F's sub-id 301 stays in F.
  EXPECT_EQ(Values(s.PostalFirstSets()[0].ids), V({20}));
  EXPECT_EQ(Values(s.PostalFirstSets()[0].subIds), V({200}));
  EXPECT_EQ(Values(s.FirstSecondSets()[0].ids), V());
  EXPECT_EQ(Values(s.PostalSecondSets()[0].ids), V({30}));
  EXPECT_EQ(Values(s.PostalSecondSets()[0].subIds), V({301}));
  EXPECT_EQ(s.PostalFirstSets()[0].info.marks[kMarkBuilt], 1);
  // The slot is that of the second word's hit, not the first word's slot 1.
  EXPECT_EQ(s.FirstSecondSets()[0].info.slot, 2);
  // Distinct sub-ids: sets from their sub-ids, word hits from theirs.
  EXPECT_EQ(Values(s.PostalFirstSets()[0].distinctSubIds), V({200}));
  // The word hit still lists all three sub-ids: taking full matches out of the sets does not touch
  // the hits.
  EXPECT_EQ(Values(s.FirstWordHits()[0].collected), V({200, 300, 400}));
  // A pair is removed only when id and sub-id both match, so 30 with 300 leaves the set as it is
  // and 30 with 301 empties it.
  RemovePair(s.PostalSecondSets(), 30, 300);
  EXPECT_EQ(Values(s.PostalSecondSets()[0].ids), V({30}));
  RemovePair(s.PostalSecondSets(), 30, 301);
  EXPECT_EQ(Values(s.PostalSecondSets()[0].ids), V());
}

TEST_F(CandidateSetStoreTest, TheFullMatchSetStopsAtTenThousandIds) {
  // Three postal codes linking 5,000 ids each, each posted under a first
  // and a second word: 15,000 full matches, of which 10,000 are taken.
  std::vector<V> links(3);
  for (std::uint32_t k = 0; k < 3; ++k) {
    // Code k links the ids 5000k + 1 to 5000k + 5000, so the three ranges do not overlap and each
    // id can match under one code only.
    for (std::uint32_t i = 0; i < 5000; ++i) links[k].push_back(5000 * k + i + 1);
  }
  CandidateSetStore& s = Store(links);
  for (std::uint32_t k = 0; k < 3; ++k) {
    Hit(s.PostalCodeHits(), {k + 1}, {k + 1});
    // Ids serve as their own sub-ids under both words, so a pair taken as a full match is also
    // found in, and removed from, the postal/first set.
    Hit(s.FirstWordHits(), links[k], links[k], "", 1, 10 + k);
    Hit(s.SecondWordHits(), links[k], links[k], "", 2, 20 + k);
  }
  s.BuildCandidateSets(false);
  EXPECT_EQ(s.FullMatchSet().ids.Count(), kMaxFullMatchIds);
  // The ids are taken in order: the first two codes fill the set up to id 10,000, and the 5,000
  // pairs of the third stay where they were.
  EXPECT_EQ(s.FullMatchSet().ids.Items()[9999], 10000u);
  // What the full-match set took left the postal/first sets.
  std::uint64_t left = 0;
  for (std::uint64_t i = 0; i < s.PostalFirstSets().Count(); ++i) left += s.PostalFirstSets()[i].ids.Count();
  EXPECT_EQ(left, 5000u);
}

TEST_F(CandidateSetStoreTest, PairsWithoutCommonIdsReuseOneEmptySet) {
  CandidateSetStore& s = Store({{20}});
  Hit(s.PostalCodeHits(), {1}, {1});
  Hit(s.FirstWordHits(), {21}, {1}, "A");
  Hit(s.FirstWordHits(), {22}, {1}, "B");
  Hit(s.FirstWordHits(), {20}, {5}, "C");
  s.BuildCandidateSets(false);
  // Neither 21 nor 22 is linked by the postal code, so A and B leave no set behind and the only
  // set, at index 0, is the one of C.
  ASSERT_EQ(s.PostalFirstSets().Count(), 1u);
  EXPECT_EQ(Values(s.PostalFirstSets()[0].ids), V({20}));
}

TEST_F(CandidateSetStoreTest, TheTripleSetReplacesThePairSetsWhenFound) {
  struct Case {
    std::uint32_t zBits;
    bool triple;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    CandidateSetStore& s = Store();
    s.m_bTripleEnabled = 1;
    Hit(s.SecondWordHits(), {5, 6, 7}, {50, 60, 70}, "X", 3, 1, 1);
    Hit(s.FirstWordHits(), {6, 7}, {61, 71}, "Y", 1, 2, 1);
    // Ids 6 and 7 are in all three hits in both cases. With bits 2, Z shares no candidate bit with
    // X and Y, which alone prevents the triple.
    Hit(s.SecondWordHits(), {6, 7, 8}, {62, 72, 82}, "Z", 2, 3, c.zBits);
    s.BuildCandidateSets(false);
    if (c.triple) {
      EXPECT_EQ(Values(s.TripleSet().ids), V({6, 7}));
      // The sub-ids are those of the first-word hit Y, not 60 and 70 of X or 62 and 72 of Z.
      EXPECT_EQ(Values(s.TripleSet().subIds), V({61, 71}));
      EXPECT_EQ(s.TripleSet().info.slot, 3);
      EXPECT_EQ(s.m_bTripleEnabled, 1);
      EXPECT_EQ(s.FirstSecondSets().Count(), 0u);
      EXPECT_EQ(s.SecondPairSets().Count(), 0u);
    } else {
      EXPECT_FALSE(s.TripleSet().HasIds());
      // A triple that is not found switches the flag off, and the pair sets are built instead.
      EXPECT_EQ(s.m_bTripleEnabled, 0);
      // Y shares a candidate only with X, which is a second-word hit too.
      ASSERT_EQ(s.FirstSecondSets().Count(), 1u);
      EXPECT_EQ(Values(s.FirstSecondSets()[0].ids), V({6, 7}));
      EXPECT_EQ(Values(s.FirstSecondSets()[0].subIds), V({61, 71}));
      EXPECT_EQ(s.FirstSecondSets()[0].info.slot, 3);
      // X (slot 3) and Z (slot 2) share no candidate: no pair set.
      ASSERT_EQ(s.SecondPairSets().Count(), 0u);
    }
  }
}

TEST_F(CandidateSetStoreTest, NextCandidateSetTakesTheSmallestUnmarkedSet) {
  CandidateSetStore& s = Store();
  Set(s.PostalFirstSets(), {1, 2, 3}, {1, 2, 3});
  Set(s.FirstSecondSets(), {4, 5, 6}, {4, 5, 6});
  // Both sets have three distinct sub-ids; on equal size the postal/first set comes before the
  // first/second set.
  EXPECT_EQ(s.NextCandidateSet(true), &s.PostalFirstSets()[0]);
  s.PostalFirstSets()[0].info.marks[kMarkPass1Done] = 1;
  EXPECT_EQ(s.NextCandidateSet(true), &s.FirstSecondSets()[0]);
  // The argument selects which pass's mark is looked at, so a set done in pass 1 is still offered
  // to the other pass.
  EXPECT_EQ(s.NextCandidateSet(false), &s.PostalFirstSets()[0]);
  // G only when E's first set has no ids, even when all of E is marked.
  Set(s.SecondPairSets(), {9}, {9});
  s.FirstSecondSets()[0].info.marks[kMarkPass1Done] = 1;
  EXPECT_EQ(s.NextCandidateSet(true), nullptr);
  s.FirstSecondSets()[0].Clear();
  EXPECT_EQ(s.NextCandidateSet(true), &s.SecondPairSets()[0]);
  // Sizes of 65,535 and more are never taken.
  s.Reset();
  CandidateSet& huge = s.PostalFirstSets().AppendNew();
  huge.Append(1, 1);
  huge.distinctSubIds.Reserve(70000);
  // The set holds a single pair, yet it is refused: its size is the count of distinct sub-ids, not
  // of ids.
  huge.distinctSubIds.SetCount(70000);
  EXPECT_EQ(s.NextCandidateSet(true), nullptr);
}

TEST_F(CandidateSetStoreTest, NextWordHitRules) {
  CandidateSetStore& s = Store();
  // With the X-key flag and pass 0 only slot-1 "_X"/"~X" first-word hits.
  WordHit& plain = Hit(s.FirstWordHits(), {1}, {}, "MAIN", 1);
  WordHit& x = Hit(s.FirstWordHits(), {2}, {}, "MAIN_X", 1);
  WordHit& wrongSlot = Hit(s.FirstWordHits(), {3}, {}, "PARK~X", 2);
  WordHit& second = Hit(s.SecondWordHits(), {4}, {}, "ELM", 2);
  // The hits are used here after further appends, so the lists must keep earlier hits in place as
  // they grow. Each hit gets a size of 1 first.
  for (WordHit* h : {&plain, &x, &wrongSlot, &second}) AppendU32(h->collected, 1);
  AppendU32(x.collected, 2);  // x is larger than the others
  s.m_bXKeyFound = 1;
  EXPECT_EQ(s.NextWordHit(false), &x);
  x.info.marks[kMarkPass0Done] = 1;
  // Once the one fitting hit is marked the answer is null; there is no falling back to the other
  // hits while the flag is set.
  EXPECT_EQ(s.NextWordHit(false), nullptr);
  EXPECT_EQ(s.NextWordHit(true), &plain);

  // Every first-word hit marked for pass 1: a second-word hit of size 12
  // comes only while the first-word sizes add to 18 or less; size 10
  // always.
  for (std::uint32_t total : {18u, 19u}) {
    s.Reset();
    WordHit& f = Hit(s.FirstWordHits(), {1});
    for (std::uint32_t i = 0; i < total; ++i) AppendU32(f.collected, i);
    f.info.marks[kMarkPass1Done] = 1;
    WordHit& twelve = Hit(s.SecondWordHits(), {2});
    for (std::uint32_t i = 0; i < 12; ++i) AppendU32(twelve.collected, i);
    EXPECT_EQ(s.NextWordHit(true), total == 18 ? &twelve : nullptr) << total;
    // Cutting the same hit to ten ids makes it acceptable for both totals, including 19, where it
    // was refused at twelve.
    twelve.collected.SetCount(10);
    EXPECT_EQ(s.NextWordHit(true), &twelve) << total;
  }
}

TEST_F(CandidateSetStoreTest, PresenceQueries) {
  CandidateSetStore& s = Store();
  Set(s.PostalFirstSets(), {}, {});
  // The filled set stands between two empty ones and both queries still answer false, so they do
  // not examine every set of the list.
  Set(s.PostalFirstSets(), {5}, {1});
  Set(s.PostalFirstSets(), {}, {});
  EXPECT_FALSE(s.HasCandidateSets());
  EXPECT_FALSE(s.HasPostalCodeSets());
  Set(s.FirstSecondSets(), {7, 9}, {1, 1});
  EXPECT_TRUE(s.HasCandidateSets());
  EXPECT_FALSE(s.HasPostalCodeSets());
  EXPECT_TRUE(s.ContainsId(9, true));
  EXPECT_FALSE(s.ContainsId(8, true));
  Hit(s.SecondWordHits(), {3, 8}, {4, 4});
  WordHit& postal = Hit(s.PostalCodeHits(), {50}, {1});
  AppendU32(postal.collected, 11);
  // With false the search covers the hits instead of the sets: 8 is a second-word posting and 11 a
  // collected id of the postal code, while 9 is only in a set.
  EXPECT_TRUE(s.ContainsId(8, false));
  EXPECT_TRUE(s.ContainsId(11, false));
  EXPECT_FALSE(s.ContainsId(9, false));
  // The id must be passed in its stored form; the plain number 50 does not match.
  EXPECT_TRUE(s.HasPostalCodeId(StoredIdOf(50)));
  EXPECT_FALSE(s.HasPostalCodeId(50));
  EXPECT_EQ(s.CountSubIdInWordHits(4), 2u);
  // Counts the pairs 5, 7 and 9 under sub-id 1, including the one in the middle set that the
  // presence queries passed over.
  EXPECT_EQ(s.CountSubIdInSets(1), 3u);
  EXPECT_EQ(s.MaxPostalCodeHitSize(), 1u);
}

// A word hit is unspecific when its entry lists fewer than ten postings per
// collected id; second-word hits count only above 100 postings. Sizes and
// the total are the entries' id counts, not the ids read.
TEST_F(CandidateSetStoreTest, WordHitSpecificityAndTotals) {
  struct Case {
    bool second;
    std::uint32_t idCount;
    bool specific;
  };
  // Five collected ids need 50 postings, so 49 fails, and twenty need 200, so 199 fails. A
  // first-word count of 0 passes, and so does a second-word count of 100, as it is not above 100.
  const Case cases[] = {
      {false, 0, true},  {false, 49, false}, {false, 50, true},
      {true, 100, true}, {true, 199, false}, {true, 200, true},
  };
  for (const Case& c : cases) {
    CandidateSetStore& s = Store();
    WordHit& hit = Hit(c.second ? s.SecondWordHits() : s.FirstWordHits(), {1});
    hit.info.idCount = c.idCount;
    for (std::uint32_t i = 0; i < (c.second ? 20u : 5u); ++i) AppendU32(hit.collected, i);
    EXPECT_EQ(s.AreWordHitsSpecific(), c.specific) << c.second << " " << c.idCount;
  }
  CandidateSetStore& s = Store();
  Hit(s.FirstWordHits(), {1}).info.idCount = 700;
  WordHit& second = Hit(s.SecondWordHits(), {1, 2});
  Hit(s.PostalCodeHits(), {1, 2, 3});
  // 700 from the entry's count, although one id was read, plus 2; the three postal-code postings
  // are not added.
  EXPECT_EQ(s.TotalWordHitSize(), 702u);
  second.info.marks[kMarkPass0Done] = 1;
  second.info.marks[kMarkPass1Done] = 1;
  s.FirstWordHits()[0].info.marks[kMarkPass0Done] = 1;
  s.ClearWordHitPass0Marks();
  EXPECT_EQ(s.FirstWordHits()[0].info.marks[kMarkPass0Done], 0);
  EXPECT_EQ(second.info.marks[kMarkPass0Done], 0);
  EXPECT_EQ(second.info.marks[kMarkPass1Done], 1);
}

TEST_F(CandidateSetStoreTest, LinkedToPostalCodeSearchesFromTheFirstHitHoldingTheId) {
  CandidateSetStore& s = Store();
  WordHit& a = Hit(s.PostalCodeHits(), {1});
  WordHit& b = Hit(s.PostalCodeHits(), {2});
  WordHit& c = Hit(s.PostalCodeHits(), {3});
  for (WordHit* h : {&a, &b, &c}) h->info.dropCount = 1;
  AppendU32(a.collected, 70);
  AppendU32(c.collected, 90);
  EXPECT_TRUE(s.IsLinkedToPostalCode(2, 90));   // c is searched after b
  EXPECT_FALSE(s.IsLinkedToPostalCode(2, 70));  // a is before b
  EXPECT_FALSE(s.IsLinkedToPostalCode(4, 90));  // no hit holds 4
  c.info.dropCount = 2;                          // a shortened key links nothing
  EXPECT_FALSE(s.IsLinkedToPostalCode(2, 90));
  // With c ruled out by its drop count, finding 90 in a postal/second set is enough for a link.
  Set(s.PostalSecondSets(), {90}, {1});
  EXPECT_TRUE(s.IsLinkedToPostalCode(2, 90));
}

TEST_F(CandidateSetStoreTest, LinkedPairsSkipRepeatsOfEitherValue) {
  Testing::ReferenceDataWriter writer;
  writer.AddIdRecord({1, 2}, {5, 5}, {7, 8});
  writer.AddIdRecord({3, 4}, {6, 6}, {7, 9});
  tables = Open(writer);
  CandidateSetStore s(&allocator, tables);
  WordHit& hit = Hit(s.PostalCodeHits(), {40, 40, 41}, {1, 2, 1});
  U32List first(&allocator, 1), second(&allocator, 1);
  s.CollectLinkedPairs(hit, first, second, 40, false);
  // Id 40 names both records, giving the pairs 5/7, 5/8, 6/7 and 6/9. 5/8 repeats 5 and 6/7
  // repeats 7, so only 5/7 and 6/9 remain.
  EXPECT_EQ(Values(first), V({5, 6}));
  EXPECT_EQ(Values(second), V({7, 9}));
  // Filtered: only positions whose first-list id is a filter id.
  AppendU32(s.FilterIds(), 4);
  s.CollectLinkedPairs(hit, first, second, 40, true);
  // Id 4 stands at the second position of record 2, which holds 6/9. The results replace the
  // earlier contents of both lists instead of adding to them.
  EXPECT_EQ(Values(first), V({6}));
  EXPECT_EQ(Values(second), V({9}));
  s.CollectLinkedIdsFor(hit, first, 40);
  EXPECT_EQ(Values(first), V({1, 2, 3, 4}));
}

TEST_F(CandidateSetStoreTest, DamagedIdRecordNumbersRaiseTheViewAssertion) {
  CandidateSetStore& s = Store({{1}});
  // The sub-id names id record 77, but the file holds only record 1.
  WordHit& hit = Hit(s.PostalCodeHits(), {1}, {77});
  EXPECT_THROW(s.CollectLinkedIds(hit, false), ZBRL::Exception::AssertException);
  // Building the sets reads the linked ids as well, so the bad record number surfaces there too
  // and is not skipped silently.
  EXPECT_THROW(s.BuildCandidateSets(false), ZBRL::Exception::AssertException);
}

}  // namespace
}  // namespace QV
