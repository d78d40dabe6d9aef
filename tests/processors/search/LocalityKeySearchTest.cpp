// The locality-key search: the locality found for a level-1 locality key
// gives its scope, whose street group is found and read; a locality input
// without street-side terms ends before any group is read; scope sets are
// passed fewest scopes first, once per side.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class LocalityProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bFixedScopeSetBInUse;
  using CountryProcessor::BuildSideSets;
  using CountryProcessor::m_bSearchComplete;
  using CountryProcessor::m_i16KeyScheme;
  using CountryProcessor::m_fixedScopeSetB;
  using CountryProcessor::m_scopeSets;
  using CountryProcessor::m_tlLocalityKeys;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::NextScopeSet;
};

class LocalityKeySearchTest : public ReferenceSearchFixture {
 protected:
  LocalityProbe& Locality(std::int32_t country = Country::kDEU) {
    if (!keysAdded) {
      writer.AddKey(0, "BERLIN", {50}, {12});
      writer.AddKey(0, "12_HAUPT", {1, 2, 3}, {1, 1, 1});
      keysAdded = true;
    }
    UseDatabase(writer, "DEU5BI.MD");
    locality = std::make_unique<LocalityProbe>(Arguments(country, kProcessBatch));
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    locality->m_tlLocalityKeys.PushNew(Text("BERLIN"), 0, 0, false, bits);
    locality->m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
    return *locality;
  }
  std::unique_ptr<LocalityProbe> locality;
  bool keysAdded = false;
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

// The scopes found for the whole address come first; when they hold fewer
// than 300 entries, their direct read ends the search before any locality
// scope is searched.
TEST_F(LocalityKeySearchTest, SmallWholeAddressScopeSetEndsTheSearch) {
  LocalityProbe& p = Locality();
  p.m_ui32TermSummary = 0x1;
  p.m_bFixedScopeSetBInUse = 1;
  p.m_fixedScopeSetB.AppendEntry(7, 12);
  p.SearchReferenceData();
  EXPECT_EQ(p.m_pGroupStore->SecondList().Count(), 0u);
}

// Brazil: locality keys whose every set is broad (over 1000 entries and 50
// scopes) are too unspecific to search; one entry fewer and the street
// group of the scope is found.
TEST_F(LocalityKeySearchTest, BrazilDoesNotSearchBroadLocalitySets) {
  // Each set's entries spread over 60 scopes, scope 12 among them.
  for (const char* key : {"SAOPAULO", "RIO"}) {
    const std::uint32_t entries = key[0] == 'S' ? 1001 : 1000;
    std::vector<std::uint32_t> ids, subIds;
    for (std::uint32_t i = 0; i < entries; ++i) {
      ids.push_back(1 + i / 11);  // street records 1 to 91
      subIds.push_back(12 + i % 60);
    }
    writer.AddKey(0, key, ids, subIds);
  }
  for (const char* key : {"SAOPAULO", "RIO"}) {
    LocalityProbe& p = Locality(Country::kBRA);
    p.m_tlLocalityKeys.Clear();
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    p.m_tlLocalityKeys.PushNew(Text(key), 0, 0, false, bits);
    p.m_ui32TermSummary = 0x1;
    p.SearchReferenceData();
    ASSERT_EQ(p.m_candidateSets.FirstWordHits().Count(), 1u) << key;
    EXPECT_EQ(p.m_pGroupStore->SecondList().Count(), key[0] == 'S' ? 0u : 1u) << key;
  }
}

// Hong Kong, Taiwan and Macao also search numbered scopes ("1_" to "150_"
// in Hong Kong, to "10_" in Taiwan and Macao) with the first street tokens
// once the side sets gave no final candidate; other countries have none.
TEST_F(LocalityKeySearchTest, NumberedScopesOfTheCityStates) {
  writer.AddKey(0, "150_HAUPT", {4, 5}, {150, 150});
  for (const std::int32_t country : {Country::kHKG, Country::kMAC, Country::kDEU}) {
    LocalityProbe& p = Locality(country);
    p.m_ui32TermSummary = 0x1;
    p.SearchReferenceData();
    const ReferenceWordEntryList& groups = p.m_pGroupStore->SecondList();
    bool numbered = false;
    for (std::uint64_t i = 0; i < groups.Count(); ++i) {
      if (Narrow(groups[i].keyText) == "150_HAUPT") numbered = groups[i].used == 1;
    }
    EXPECT_EQ(numbered, country == Country::kHKG) << country;
  }
}

// The side sets are looked up by the procedure of the reference data's key
// scheme: the schemes 42 to 100 also try the "_X" form of a locality word,
// the others look the word itself up and shorter forms of it.
TEST_F(LocalityKeySearchTest, KeySchemeChoosesTheSideSetLookup) {
  writer.AddKey(0, "MITTE_X", {50}, {12});
  UseDatabase(writer, "DEU5BI.MD");
  struct Case {
    std::int16_t scheme;
    std::uint64_t hits;
  };
  for (const Case c : {Case{50, 1}, Case{42, 1}, Case{100, 1}, Case{0, 0}, Case{101, 0}}) {
    LocalityProbe p(Arguments(Country::kDEU, kProcessBatch));
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    p.m_tlLocalityKeys.PushNew(Text("MITTE"), 0, 0, false, bits);
    p.m_i16KeyScheme = c.scheme;
    p.BuildSideSets();
    EXPECT_EQ(p.m_candidateSets.FirstWordHits().Count(), c.hits) << c.scheme;
  }
}

// Two locality words whose sets hold the same entries give one side set,
// the first word's.
TEST_F(LocalityKeySearchTest, SideSetsOfTheSameEntriesAreOne) {
  writer.AddKey(0, "MITTE", {50, 51}, {12, 13});
  writer.AddKey(0, "ZENTRUM", {50, 51}, {12, 13});
  writer.AddKey(0, "OST", {50}, {12});
  UseDatabase(writer, "DEU5BI.MD");
  LocalityProbe p(Arguments(Country::kDEU, kProcessBatch));
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  for (const char* word : {"MITTE", "ZENTRUM", "OST"}) {
    p.m_tlLocalityKeys.PushNew(Text(word), 0, 0, false, bits);
  }
  p.BuildSideSets();
  const WordHitList& side = p.m_candidateSets.FirstWordHits();
  ASSERT_EQ(side.Count(), 2u);
  EXPECT_EQ(Narrow(side[0].info.keyText), "MITTE");
  EXPECT_EQ(Narrow(side[1].info.keyText), "OST");
  EXPECT_EQ(side[0].collected.Count(), 2u);  // its scopes 12 and 13
}

}  // namespace
}  // namespace QV
