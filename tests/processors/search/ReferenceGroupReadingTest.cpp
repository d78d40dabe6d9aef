// The reading of groups: pair groups under a record limit, the empty pair,
// the budget return (which also clears the unique-pair flag), a current
// group read once per pair and on each pair's reference text, and the
// postal-code match cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class ReferenceGroupReadingTest : public ReferenceSearchFixture {
 protected:
  // A pair group of (first + i, second) pairs for i below count.
  std::uint32_t PairRecord(std::uint32_t count, std::uint32_t second = 1) {
    std::vector<std::uint32_t> ids, subIds;
    for (std::uint32_t i = 0; i < count; ++i) {
      ids.push_back(1 + i % kStreets);
      subIds.push_back(second);
    }
    return writer.AddIdRecord(ids, ids, subIds);
  }
  // The number of the pairs (1 + i, second) for i below count that the
  // store has taken.
  static std::uint32_t Taken(ReferenceIdGroups& store, std::uint32_t count,
                             std::uint32_t second = 1) {
    std::uint32_t taken = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (store.AddIfAbsent(1 + i, second, false) == 0) ++taken;
    }
    return taken;
  }
};

TEST_F(ReferenceGroupReadingTest, MaxRecordsTenReadsAtMostElevenPairs) {
  const std::uint32_t record = PairRecord(30);
  SearchProbe& p = Processor();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  store.FindOrAddIdRecord(record, 1);
  p.ExpandPairGroup(0, 10, true);
  EXPECT_EQ(store.IdRecords()[0].used, 1);
  EXPECT_EQ(Taken(store, 30), 11u);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 11);
  // A taken group is not read again.
  p.ExpandPairGroup(0, 0, true);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 11);
}

TEST_F(ReferenceGroupReadingTest, UnlimitedPairGroupReadsEveryPairOnce) {
  const std::uint32_t record = PairRecord(30);
  SearchProbe& p = Processor();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  store.FindOrAddIdRecord(record, 1);
  store.AddIfAbsent(5, 1, false);  // taken before through another group
  p.ExpandPairGroup(0, 0, false);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 29);
  EXPECT_EQ(p.m_matchState.m_bUniqueSinglePair, 0);
  EXPECT_EQ(p.m_ui64PostalPairCount, 0u);
}

TEST_F(ReferenceGroupReadingTest, EmptyPairOfAReferenceFlaggedStateIsSeenNotRead) {
  const std::uint32_t record = writer.AddIdRecord({0}, {0}, {0});
  SearchProbe& p = Processor();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  store.FindOrAddIdRecord(record, 0);
  p.m_ui32ReferenceFlagWord = 0x1;
  p.ExpandPairGroup(0, 0, true);
  EXPECT_EQ(p.m_bEmptyPairSeen, 1);
  EXPECT_EQ(store.AddIfAbsent(0, 0, false), 1u);  // not taken
}

// A unique single pair is fetched in FASTCOMPLETION even when its match
// cannot stand; with the budget then spent the read returns at once with
// the stop flag set, and leaves neither the unique-pair flag nor the pair
// count behind.
TEST_F(ReferenceGroupReadingTest, BudgetReturnSetsStopAndClearsUniquePairFlag) {
  const std::uint32_t record = PairRecord(1);
  SearchProbe& p = Processor(Country::kDEU, kProcessFastCompletion);
  ReferenceIdGroups& store = *p.m_pGroupStore;
  store.FindOrAddIdRecord(record, 1);
  const std::uint64_t budget = CountryProcessor::kSearchLimitTable[0][p.m_ui64EffortRow];
  p.m_ui32SearchEffort = static_cast<std::uint32_t>(budget);
  p.m_matchState.m_emPostalCode.m_i32Index = 3;
  p.ExpandPairGroup(0, 0, true);
  EXPECT_EQ(p.m_bStopSearch, 1);
  EXPECT_EQ(p.m_ui32SearchEffort, budget + 4);
  EXPECT_EQ(p.m_matchState.m_bUniqueSinglePair, 0);
  EXPECT_EQ(p.m_ui64PostalPairCount, 0u);
}

TEST_F(ReferenceGroupReadingTest, CurrentGroupReadsEachPairOnceAndEmptyGroupNothing) {
  const GroupIds a = AddGroup(8, 1);
  const GroupIds none = AddGroup(0, 1);
  SearchProbe& p = Processor();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  Entry(store, 1, none);
  Entry(store, 1, a);
  Entry(store, 2, a, "SAME", 2);
  p.ExpandReferenceGroups(1000, false, false);
  // The second group holds the same pairs: they are read once.
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 8);
  EXPECT_EQ(store.FirstList()[0].used, 0);  // no ids: never chosen
  EXPECT_EQ(store.FirstList()[1].used, 1);
  EXPECT_EQ(store.SecondList()[0].used, 1);
}

// The reference text that the acceptance test read for a pair is the
// lookup text the pair's record is evaluated with.
class LookupTextProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_i32InterpretationMode;
  using CountryProcessor::m_usReferenceText;
  using CountryProcessor::m_lookupResult;
  using CountryProcessor::MatchLookupResultEntries;
  // The country accepts every record it reads.
  std::int32_t AcceptsMatch(const MatchState& /*state*/) override { return 1; }
  void AdjustMergedResult() override { seen.push_back(ProcessorTesting::Narrow(m_usLookupText)); }
  std::vector<std::string> seen;
};

TEST_F(ReferenceGroupReadingTest, AcceptedPairsAreEvaluatedOnTheirReferenceText) {
  const GroupIds a = AddGroup(2, 1);
  UseDatabase(writer, "DEU5BI.MD");
  LookupTextProbe p(Arguments(Country::kDEU, kProcessBatch));
  // The records' text as an earlier read left it, taken as known.
  p.m_i32InterpretationMode = 2;
  p.m_usReferenceText = Text("HAUPTSTRASSE\xA4S1");
  Entry(*p.m_pGroupStore, 1, a);
  p.ExpandReferenceGroups(1000, false, false);
  ASSERT_EQ(p.seen.size(), 2u);
  for (const std::string& text : p.seen) EXPECT_EQ(text, "HAUPTSTRASSE\xA4S1");
}

// A key the word index holds (looked up with at most 28 characters) has its
// group read, once per pair, and becomes the current lookup key; a key it
// does not hold reads nothing.
// The entry a keyed lookup found is read as a group: each of its pairs is
// evaluated once, and a second reading of the same entry evaluates none.
TEST_F(ReferenceGroupReadingTest, LookupResultEntryIsReadAsAGroup) {
  const GroupIds a = AddGroup(3, 1);
  UseDatabase(writer, "DEU5BI.MD");
  LookupTextProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_i32InterpretationMode = 2;
  p.m_usReferenceText = Text("HAUPTSTRASSE\xA4S1");
  p.m_lookupResult.text = Text("HAUPTSTRASSE");
  p.m_lookupResult.values[1] = a.count;
  p.m_lookupResult.values[2] = a.idOffset;
  p.m_lookupResult.values[3] = a.subIdOffset;
  p.MatchLookupResultEntries(false);
  EXPECT_EQ(p.seen.size(), 3u);
  p.MatchLookupResultEntries(true);
  EXPECT_EQ(p.seen.size(), 3u);
}

TEST_F(ReferenceGroupReadingTest, KeyGroupOfAVariantKey) {
  writer.AddKey(0, "HAUPTSTRASSEN", {1, 2, 3}, {1, 1, 1});
  writer.AddKey(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZAB", {4}, {1});
  SearchProbe& p = Processor();
  EXPECT_FALSE(p.ReadKeyGroup(Text("HAUPTSTRASSEX")));
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  EXPECT_TRUE(p.ReadKeyGroup(Text("HAUPTSTRASSEN")));
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  EXPECT_EQ(ProcessorTesting::Narrow(p.m_generalLookup.m_usSelectionKey), "HAUPTSTRASSEN");
  // Its pairs are taken: read again, nothing is fetched.
  EXPECT_TRUE(p.ReadKeyGroup(Text("HAUPTSTRASSEN")));
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  EXPECT_TRUE(p.ReadKeyGroup(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD")));
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 4);
}

class EarlyStopProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bNoEarlyStop;
  using CountryProcessor::m_bReadAccepted;
  using CountryProcessor::m_currentGroupIds;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::SelectCurrentGroup;
  using CountryProcessor::ShouldStopGroupRead;
};

// A group read ends after an accepted record with strong area matches when
// the next pair belongs to another entry; a flagged record, a forbidden
// early stop or the last pair of the group let the read go on.
TEST_F(ReferenceGroupReadingTest, EarlyStopOfAGroupRead) {
  const GroupIds two = AddGroup(2, 1);  // first ids 1 and 2
  UseDatabase(writer, "DEU5BI.MD");
  EarlyStopProbe p(Arguments(Country::kDEU, kProcessBatch));
  ReferenceIdGroups& store = *p.m_pGroupStore;
  Entry(store, 1, two);
  p.SelectCurrentGroup(1, 0);
  p.m_currentGroupIds.Load(store);
  p.m_bReadAccepted = 1;
  p.m_matchState.m_emPostalCode.m_i32Kind = 1;
  p.m_matchState.m_rows.AppendNew();
  ElementMatch& locality = p.m_matchState.m_rows[0].m_aMatches[kTermLocality];
  locality.m_i32Kind = 1;
  locality.m_i32Quality = 8;
  EXPECT_TRUE(p.ShouldStopGroupRead(0, 2));
  EXPECT_FALSE(p.ShouldStopGroupRead(1, 2));  // no next pair
  p.m_currentReference.m_abFlags[1] = 1;
  EXPECT_FALSE(p.ShouldStopGroupRead(0, 2));
  p.m_currentReference.m_abFlags[1] = 0;
  p.m_bNoEarlyStop = 1;
  EXPECT_FALSE(p.ShouldStopGroupRead(0, 2));
}

TEST_F(ReferenceGroupReadingTest, PostalCodeMatchCache) {
  SearchProbe& p = Processor();
  EXPECT_EQ(p.FindCachedPostalCodeMatch(7), -1);
  auto& entry = p.m_cachedPostalCodeMatches.AppendNew();
  entry.match.m_i32Index = 7;
  entry.match.m_i32Score = 999950;
  entry.match.m_usText = Text("75001");
  entry.flagWord = 0x5;
  entry.referenceText = Text("75001\xA4" "001");
  EXPECT_EQ(p.FindCachedPostalCodeMatch(7), 0);
  EXPECT_EQ(p.FindCachedPostalCodeMatch(8), -1);
  p.LoadReferenceRecordAt(-1);
  p.LoadReferenceRecordAt(8);
  EXPECT_EQ(p.m_matchState.m_emPostalCode.m_i32Index, -1);
  p.LoadReferenceRecordAt(7);
  EXPECT_EQ(p.m_matchState.m_emPostalCode.m_i32Score, 999950);
  EXPECT_EQ(p.m_matchState.m_emPostalCode.m_i32Index, 7);
  EXPECT_EQ(p.m_ui32ReferenceFlagWord, 0x5u);
}

}  // namespace
}  // namespace QV
