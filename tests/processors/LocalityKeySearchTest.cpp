// The locality-key search: the locality found for a level-1 locality key
// gives its scope, whose street group is found and read; a locality input
// without street-side terms ends before any group is read; scope sets are
// passed fewest scopes first, once per side.

#include <gtest/gtest.h>

#include "ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class LocalityProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_scopeSets;
  using CountryProcessor::m_tlLocalityKeys;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::NextScopeSet;
};

class LocalityKeySearchTest : public ReferenceSearchFixture {
 protected:
  LocalityProbe& Locality() {
    writer.AddKey(0, "BERLIN", {50}, {12});
    writer.AddKey(0, "12_HAUPT", {1, 2, 3}, {1, 1, 1});
    UseDatabase(writer, "DEU5BI.MD");
    locality = std::make_unique<LocalityProbe>(Arguments(Country::kDEU, kProcessBatch));
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    locality->m_tlLocalityKeys.PushNew(Text("BERLIN"), 0, 0, false, bits);
    locality->m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
    return *locality;
  }
  std::unique_ptr<LocalityProbe> locality;
};

TEST_F(LocalityKeySearchTest, StreetGroupOfTheLocalityScopeIsRead) {
  LocalityProbe& p = Locality();
  p.m_ui32TermSummary = 0x1;  // a street term
  p.SearchReferenceData();
  ASSERT_EQ(p.m_candidateSets.FirstWordHits().Count(), 1u);
  const ReferenceWordEntryList& groups = p.m_pGroupStore->SecondList();
  ASSERT_EQ(groups.Count(), 1u);
  EXPECT_EQ(Narrow(groups[0].keyText), "12_HAUPT");
  EXPECT_EQ(groups[0].groupValue, 12);
  EXPECT_EQ(groups[0].used, 1);
  // The group's three entries, and the locality entry the level pass reads
  // directly.
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 4);
}

TEST_F(LocalityKeySearchTest, LocalityInputReadsNoGroup) {
  LocalityProbe& p = Locality();
  p.m_ui32TermSummary = 0x40;  // a level-1 locality term only
  p.SearchReferenceData();
  EXPECT_EQ(p.m_candidateSets.FirstWordHits().Count(), 1u);
  EXPECT_EQ(p.m_pGroupStore->SecondList().Count(), 0u);
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
}

TEST_F(LocalityKeySearchTest, ScopeSetsFewestScopesFirstOncePerSide) {
  LocalityProbe& p = Locality();
  const std::uint32_t scopes[] = {4, 5, 6};
  ScopeIdSet& wide = p.m_scopeSets.AppendNew();
  for (const std::uint32_t& s : scopes) wide.scopeIds.Append(&s);
  ScopeIdSet& narrow = p.m_scopeSets.AppendNew();
  narrow.scopeIds.Append(&scopes[0]);
  EXPECT_EQ(p.NextScopeSet(true), &narrow);
  narrow.passed[1] = 1;
  EXPECT_EQ(p.NextScopeSet(true), &wide);
  EXPECT_EQ(p.NextScopeSet(false), &narrow);
  wide.passed[1] = 1;
  EXPECT_EQ(p.NextScopeSet(true), nullptr);
}

}  // namespace
}  // namespace QV
