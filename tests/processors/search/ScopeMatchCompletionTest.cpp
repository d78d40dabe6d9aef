// Kept matches of scope sets become candidate states: the direct read of a
// set matches each entry once and records it, and a kept match of a scope
// pass without search kinds goes through the conflict step.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;

class CompletionProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::CompleteScopeMatch;
  using CountryProcessor::m_bScopeReadDone;
  using CountryProcessor::m_highQualityIds;
  using CountryProcessor::m_i32CurrentLocalityIndex;
  using CountryProcessor::m_ui32CurrentScopeId;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::ReadScopeIdSetDirect;
};

class ScopeMatchCompletionTest : public ReferenceSearchFixture {
 protected:
  CompletionProbe& Completion() {
    UseDatabase(writer, "DEU5BI.MD");
    completion = std::make_unique<CompletionProbe>(Arguments(Country::kDEU, kProcessBatch));
    return *completion;
  }
  std::unique_ptr<CompletionProbe> completion;
};

// Entries 1, 1, 2, 3: three reads (4 each), and the matches are recorded
// as candidate states; a second read of the same set reads nothing new.
TEST_F(ScopeMatchCompletionTest, DirectReadRecordsEachEntryOnce) {
  CompletionProbe& p = Completion();
  ScopeIdSet set(&allocator);
  for (std::uint32_t id : {1u, 1u, 2u, 3u}) set.AppendEntry(id, 9);
  p.ReadScopeIdSetDirect(set, 0);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  EXPECT_GE(p.m_stSavedStatesInUse, 1u);
  p.ReadScopeIdSetDirect(set, 0);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
}

// Without search kinds a kept match is ranked through the conflict step;
// once the scope reads are done nothing is recorded.
TEST_F(ScopeMatchCompletionTest, KeptMatchWithoutSearchKindsIsRanked) {
  for (const bool done : {true, false}) {
    SCOPED_TRACE(done);
    CompletionProbe& p = Completion();
    ScopeIdSet set(&allocator);
    set.AppendEntry(1, 9);
    p.m_bScopeReadDone = done ? 1 : 0;
    p.CompleteScopeMatch(set, 1);
    EXPECT_EQ(p.m_stSavedStatesInUse, done ? 0u : 1u);
  }
}

// An entry read before is read again only as the current locality's
// entry; with no current locality it is skipped.
TEST_F(ScopeMatchCompletionTest, DirectReadOfATakenEntry) {
  for (const std::int32_t locality : {-1, 2, 5}) {
    SCOPED_TRACE(locality);
    CompletionProbe& p = Completion();
    ScopeIdSet first(&allocator), again(&allocator);
    for (std::uint32_t id : {1u, 2u}) {
      first.AppendEntry(id, 9);
      again.AppendEntry(id, 77);
    }
    p.ReadScopeIdSetDirect(first, 0);
    ASSERT_EQ(p.m_ui32CurrentScopeId, 9u);
    p.m_i32CurrentLocalityIndex = locality;
    p.ReadScopeIdSetDirect(again, 0);
    EXPECT_EQ(p.m_ui32CurrentScopeId, locality == 2 ? 77u : 9u);
    EXPECT_EQ(p.m_ui32SearchEffort, 4u * 2);
  }
}

// A large set's fair postal-code match is kept only when the postal code
// and the locality belong together in the candidate-set store.
TEST_F(ScopeMatchCompletionTest, LargeSetKeepsOnlyAPostalCodeOfTheLocality) {
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked);
    CompletionProbe& p = Completion();
    p.m_ui16SearchKinds = 1;
    p.m_ui16OutcomeOptions = 0x40;
    p.m_ui32TermSummary = 0x22;
    p.m_matchState.Reset();
    ElementMatch& locality = p.m_matchState.m_rows[0].m_aMatches[kTermLocality];
    locality.m_i32Index = 5;
    locality.m_i32Kind = 4;
    locality.m_i32Score = 900000;
    locality.m_i32Quality = 13;
    p.m_matchState.m_emPostalCode.m_i32Index = 3;
    p.m_matchState.m_emPostalCode.m_i32Kind = 4;
    p.m_matchState.m_emPostalCode.m_i32Score = 400000;
    const std::uint32_t listed = 3;
    p.m_highQualityIds.Append(&listed);
    WordHit& hit = p.m_candidateSets.PostalCodeHits().AppendNew();
    hit.ids.Append(StoredIdOf(3));
    hit.info.dropCount = 1;
    const std::uint32_t scope = linked ? 5 : 6;
    hit.collected.Append(&scope);
    ScopeIdSet set(&allocator);
    set.AppendEntry(1, 9);
    p.CompleteScopeMatch(set, 2000);
    EXPECT_EQ(p.m_stSavedStatesInUse, linked ? 1u : 0u);
  }
}

}  // namespace
}  // namespace QV
