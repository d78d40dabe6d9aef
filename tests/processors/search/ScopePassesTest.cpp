// The scope passes over a scope set: one pass per side, the scope keys'
// groups found in the word index, the pair read of one scope's entries,
// and the id-list search.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class ScopeProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bSearchComplete;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_usCurrentGroupKey;
  using CountryProcessor::MarkAreaTermLevels;
  using CountryProcessor::m_scopeSets;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlTermKeys;
  using CountryProcessor::PassScopeIdSet;
  using CountryProcessor::m_bStrictReads;
  using CountryProcessor::ReadScopeIdSet;
  using CountryProcessor::ReadScopePairs;
};

class ScopePassesTest : public ReferenceSearchFixture {
 protected:
  ScopeProbe& Scopes() {
    UseDatabase(writer, "DEU5BI.MD");
    scopes = std::make_unique<ScopeProbe>(Arguments(Country::kDEU, kProcessBatch));
    return *scopes;
  }
  std::unique_ptr<ScopeProbe> scopes;
};

TEST_F(ScopePassesTest, FindIdFrom) {
  ZBRL::GrowableBuffer<std::uint32_t> list(&allocator, 1);
  for (std::uint32_t v : {4u, 9u, 4u, 7u}) list.Append(&v);
  struct Case {
    std::uint64_t start;
    std::uint32_t id;
    bool found;
    std::uint64_t at;
  };
  const Case cases[] = {{0, 4, true, 0}, {1, 4, true, 2}, {3, 4, false, 0},
                        {0, 7, true, 3}, {4, 7, false, 0}, {9, 9, false, 0}};
  for (const Case& c : cases) {
    std::uint64_t at = 0;
    EXPECT_EQ(FindIdFrom(list, c.start, c.id, at), c.found) << c.start << " " << c.id;
    if (c.found) {
      EXPECT_EQ(at, c.at);
    }
  }
}

// A pass turns each scope id into "<id>_" and adds the search words'
// groups under it; the same side passes a set once, the other side again,
// and a scope searched on a side is not searched there again.
TEST_F(ScopePassesTest, OnePassPerSideAndScope) {
  writer.AddKey(0, "12_HAUPT", {1, 2, 3}, {1, 1, 1});
  ScopeProbe& p = Scopes();
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  // Side 0 tries the term keys, side 1 the search words.
  p.m_tlTermKeys.PushNew(Text("HAUPT"), 0, 0, false, bits);
  p.m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
  ScopeIdSet& set = p.m_scopeSets.AppendNew();
  const std::uint32_t scopes[] = {12, 13};
  for (const std::uint32_t& s : scopes) set.scopeIds.Append(&s);
  set.keyText.AppendAscii("HAUPT");
  ReferenceIdGroups& store = *p.m_pGroupStore;
  p.PassScopeIdSet(set, false, false);
  EXPECT_EQ(Narrow(p.m_usCurrentGroupKey), "HAUPT");  // the set's key is the current key
  ASSERT_EQ(store.SecondList().Count(), 1u);
  EXPECT_EQ(Narrow(store.SecondList()[0].keyText), "12_HAUPT");
  EXPECT_EQ(store.SecondList()[0].groupValue, 12);
  EXPECT_EQ(store.SecondList()[0].secondValue, 2);
  const std::uint32_t lookups = store.m_ui32LookupCount;
  EXPECT_GT(lookups, 0u);
  p.PassScopeIdSet(set, false, false);
  EXPECT_EQ(store.m_ui32LookupCount, lookups);
  set.passed[0] = 0;  // passed again on side 0: its scopes were searched
  p.PassScopeIdSet(set, false, false);
  EXPECT_EQ(store.m_ui32LookupCount, lookups);
  p.PassScopeIdSet(set, true, false);
  EXPECT_GT(store.m_ui32LookupCount, lookups);
  EXPECT_EQ(store.SecondList().Count(), 1u);  // one group per key
}

// An entry of the scope already taken elsewhere makes the pair read read
// the scope's street group; entries of other scopes are not looked at.
TEST_F(ScopePassesTest, PairReadOfATakenEntryReadsTheScopeGroup) {
  const GroupIds street = AddGroup(3, 1);
  ScopeProbe& p = Scopes();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  Entry(store, 2, street, "12_HAUPT", 12);
  ScopeIdSet& set = p.m_scopeSets.AppendNew();
  set.AppendEntry(5, 12);
  set.AppendEntry(7, 13);
  p.m_candidateSets.MarkSeenInSet1(5);
  EXPECT_FALSE(p.ReadScopePairs(set, 14, 0));
  EXPECT_EQ(store.SecondList()[0].used, 0);
  EXPECT_TRUE(p.ReadScopePairs(set, 12, 0));
  EXPECT_EQ(store.SecondList()[0].used, 1);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  EXPECT_EQ(p.m_candidateSets.MarkSeenInSet1(7), 1u);  // scope 13 untouched
}

// Strict reads under WIDE allow a twentieth of 2,000 entries: a set of 101
// is not read unless forced, one of 100 is.
TEST_F(ScopePassesTest, StrictReadLimitUnderWide) {
  process.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
  for (int i = 0; i < 2; ++i) writer.AddLookupString(0, "HAUPTSTRASSE\xA4S1");
  struct Case {
    std::uint32_t entries;
    std::uint8_t forced;
    bool read;
  };
  for (const Case& c : {Case{101, 0, false}, Case{100, 0, true}, Case{101, 1, true}}) {
    ScopeProbe& p = Scopes();
    p.m_bStrictReads = 1;
    ScopeIdSet& set = p.m_scopeSets.AppendNew();
    for (std::uint32_t i = 0; i < c.entries; ++i) set.AppendEntry(1 + i, 12);
    set.forced = c.forced;
    std::uint8_t touched = 0;
    p.ReadScopeIdSet(set, touched, false);
    EXPECT_EQ(touched != 0, c.read) << c.entries;
    // A read takes every entry once.
    EXPECT_EQ(p.m_candidateSets.MarkSeenInSet1(1), c.read ? 0u : 1u) << c.entries;
  }
}

// An area term of level k marks the unset locality or province match of
// the state's k-th level (row k - 1); levels beyond the state's, above 3,
// or already matched stay as they are.
TEST_F(ScopePassesTest, AreaTermsMarkTheirOwnLevel) {
  struct Case {
    std::int64_t row;  // input-term row
    std::int64_t level;
    std::uint64_t levels;  // the state's levels
    std::int32_t before;   // kind of the level's match before
    std::uint64_t markedRow;
    std::int32_t after;
  };
  const Case cases[] = {
      {kTermLocality, 1, 1, 0, 0, 1}, {kTermLocality, 2, 2, 0, 1, 1}, {kTermProvince, 1, 2, 0, 0, 1},
      {kTermLocality, 1, 2, 4, 0, 4}, {kTermLocality, 2, 1, 0, 0, 0}, {kTermLocality, 4, 3, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ScopeProbe& p = Scopes();
    p.m_matchState.Reset();
    while (p.m_matchState.m_rows.Count() < c.levels) p.m_matchState.m_rows.AppendNew();
    p.m_matchState.m_rows[c.markedRow < c.levels ? c.markedRow : 0].m_aMatches[c.row].m_i32Kind =
        c.before;
    p.m_inputTermRows[c.row].AppendNew().m_i64Level = c.level;
    p.MarkAreaTermLevels();
    for (std::uint64_t r = 0; r < c.levels; ++r) {
      EXPECT_EQ(p.m_matchState.m_rows[r].m_aMatches[c.row].m_i32Kind, r == c.markedRow ? c.after : 0)
          << "row " << r;
    }
  }
}

}  // namespace
}  // namespace QV
