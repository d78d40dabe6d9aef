// Passes over whole candidate sets: the cut of candidate counts, the
// restart of candidate matching, and the group expansion after a side set's
// scope pass under each country's limit.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class SetPassProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::ExpandCandidateSets;
  using CountryProcessor::LimitCandidateCount;
  using CountryProcessor::m_bResultsCut;
  using CountryProcessor::m_i32MaxResults;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::RestartCandidateMatching;
};

class CandidateSetPassesTest : public ReferenceSearchFixture {
 protected:
  SetPassProbe& Probe(std::int32_t country = Country::kDEU) {
    UseDatabase(writer, "DEU5BI.MD");
    probe = std::make_unique<SetPassProbe>(Arguments(country, kProcessBatch));
    return *probe;
  }
  std::unique_ptr<SetPassProbe> probe;
};

TEST_F(CandidateSetPassesTest, LimitCandidateCount) {
  struct Case {
    std::uint64_t p, q, others;
    std::uint16_t kinds;
    std::uint64_t out;
    bool cut;
    const char* digits;  // status digits 0 to 3
  };
  const Case cases[] = {
      {100, 0, 0, 0, 100, false, "0000"},
      {30, 0, 80, 0x1, 30, true, "00CC"},   // 30 + 80 over 100
      {30, 0, 80, 0x0, 30, true, "00C0"},
      {120, 0, 0, 0, 100, true, "00C0"},    // more than the limit
      {30, 50, 60, 0, 40, true, "C000"},    // room for 40 of the next 50
      {30, 20, 10, 0x4, 20, false, "0000"},
      {30, 20, 10, 0x0, 100, false, "0000"},
      {30, 0, 70, 0, 30, false, "0000"},    // exactly the limit
  };
  for (const Case& c : cases) {
    SetPassProbe& p = Probe();
    p.m_i32MaxResults = 100;
    p.m_ui16SearchKinds = c.kinds;
    std::uint64_t out = 0;
    p.LimitCandidateCount(out, c.p, c.q, 100, c.others);
    EXPECT_EQ(out, c.out) << c.p << " " << c.q << " " << c.others;
    EXPECT_EQ(p.m_bResultsCut != 0, c.cut) << c.p << " " << c.q << " " << c.others;
    EXPECT_EQ(ProcessorTesting::Narrow(p.StatusCodes().GetDigits1()).substr(0, 4), c.digits)
        << c.p << " " << c.q << " " << c.others;
  }
  // Above the run's result limit the count is marked cut.
  SetPassProbe& p = Probe();
  p.m_i32MaxResults = 2;
  std::uint64_t out = 0;
  p.LimitCandidateCount(out, 3, 0, 100, 0);
  EXPECT_EQ(out, 100u);
  EXPECT_EQ(p.m_bResultsCut, 1);
}

// A match is given up only for an outcome the input forbids, and only when
// no locality level matched well enough.
TEST_F(CandidateSetPassesTest, RestartOnlyForAForbiddenOutcomeOfAWeakLocality) {
  SetPassProbe& p = Probe();
  p.m_matchState.m_rows.AppendNew();
  ElementMatch& locality = p.m_matchState.m_rows[0].m_aMatches[kTermLocality];
  locality.m_i32Kind = 4;
  locality.m_i32Quality = 7;
  locality.m_i32Score = 700000;
  EXPECT_FALSE(p.RestartCandidateMatching(5, 610000));  // outcome allowed
  p.m_ui16OutcomeOptions = 0x10;
  p.m_ui32TermSummary = 0x10;
  EXPECT_FALSE(p.RestartCandidateMatching(5, 610000));  // 700,000 >= 610,000
  EXPECT_TRUE(p.RestartCandidateMatching(5, 710000));
  EXPECT_EQ(p.m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score, 0);
}

// After a side set's scope pass the groups are read under 1,250 records in
// Korea, 750 in Great Britain and 150 elsewhere: a street group of 800 ids
// is read only in Korea.
TEST_F(CandidateSetPassesTest, SetPassLimitByCountry) {
  std::vector<std::uint32_t> ids, subIds;
  for (std::uint32_t i = 0; i < 800; ++i) {
    ids.push_back(1 + i % kStreets);
    subIds.push_back(1 + i / kStreets);
  }
  writer.AddKey(0, "12_HAUPT", ids, subIds);
  for (const std::int32_t country : {Country::kKOR, Country::kGBR, Country::kDEU}) {
    SetPassProbe& p = Probe(country);
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    p.m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
    WordHit& set = p.m_candidateSets.FirstWordHits().AppendNew();
    set.ids.Append(StoredIdOf(50));
    set.subIds.Append(StoredIdOf(12));
    const std::uint32_t scope = 12;
    set.collected.Append(&scope);
    EXPECT_FALSE(p.ExpandCandidateSets());
    const ReferenceWordEntryList& groups = p.m_pGroupStore->SecondList();
    ASSERT_EQ(groups.Count(), 1u) << country;
    EXPECT_EQ(groups[0].used, country == Country::kKOR ? 1 : 0) << country;
  }
}

// Before its pass, a side set of more than ten scopes is narrowed to its
// well-matched entries (no set being usable and no street token to search),
// which matches its entries and leaves no search term behind; a set of ten
// scopes is passed as it is.
TEST_F(CandidateSetPassesTest, LargeSideSetIsFilteredBeforeItsPass) {
  for (const std::uint32_t scopes : {11u, 10u}) {
    SetPassProbe& p = Probe();
    p.m_searchTerms.AppendNew(Country::kDEU, kTermLocality, 0);
    WordHit& set = p.m_candidateSets.FirstWordHits().AppendNew();
    for (std::uint32_t i = 1; i <= scopes; ++i) {
      set.ids.Append(StoredIdOf(i));
      set.subIds.Append(StoredIdOf(100 + i));
      const std::uint32_t scope = 100 + i;
      set.collected.Append(&scope);
    }
    EXPECT_FALSE(p.ExpandCandidateSets());
    EXPECT_EQ(p.m_searchTerms.Count(), scopes > 10 ? 0u : 1u) << scopes;
  }
}

}  // namespace
}  // namespace QV
