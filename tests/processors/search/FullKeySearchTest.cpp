// The full key search (postal-code and locality keys together), the direct
// reads of the main sets under their limit, and the trimmed locality key.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/search/ReferenceSearchTestSupport.h"
#include "processors/search/JapaneseSearchEnd.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

constexpr std::int32_t kNarrow = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));

class FullProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bPostalCodeLength;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::MatchIdList;
  using CountryProcessor::m_tlLocalityKeys;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlSubLocalityKeys;
  using CountryProcessor::m_tlTermKeys;
  using CountryProcessor::ReadCandidateSetIds;
  using CountryProcessor::ReadSetPairs;
  using CountryProcessor::SearchTrimmedLocalityKey;
};

class FullKeySearchTest : public ReferenceSearchFixture {
 protected:
  FullProbe& Full() {
    UseDatabase(writer, "DEU5BI.MD");
    full = std::make_unique<FullProbe>(Arguments(Country::kDEU, kProcessBatch));
    full->m_bPostalCodeLength = 5;
    full->m_tlTermKeys.PushNew(Text("HAUPT"), 0, 0, false, bits);
    full->m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
    return *full;
  }
  ZBRL::BitSet bits{&allocator, 128, 128, 1};
  std::unique_ptr<FullProbe> full;
};

// Postal-code and locality keys: the main set of the postal key is passed
// first, and the street group under the reference postal code is read.
TEST_F(FullKeySearchTest, MainSetOfThePostalKeyIsPassedFirst) {
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddKey(1, "75001", {1}, {0});
  writer.AddKey(0, "#75001_HAUPT", {1, 2, 3}, {1, 1, 1});
  writer.AddKey(0, "PARIS", {50}, {12});
  FullProbe& p = Full();
  p.m_tlPostalKeys.PushNew(Text("75001"), 0, 0, false, bits);
  p.m_tlLocalityKeys.PushNew(Text("PARIS"), 0, 0, false, bits);
  p.m_ui16SearchKinds = 0x4;
  p.m_ui32TermSummary = 0x1;
  p.SearchReferenceData();
  EXPECT_EQ(p.m_candidateSets.FirstWordHits().Count(), 1u);
  EXPECT_EQ(p.m_cachedPostalCodeMatches.Count(), 1u);
  ASSERT_EQ(p.m_pGroupStore->FirstList().Count(), 1u);
  EXPECT_EQ(Narrow(p.m_pGroupStore->FirstList()[0].keyText), "#75001_HAUPT");
  EXPECT_EQ(p.m_pGroupStore->FirstList()[0].used, 1);
  EXPECT_GE(p.m_ui32SearchEffort, 4u * 3);
}

// Japan ends the search after the main sets when its first candidate is a
// numbered entry with exact postal code and locality levels and a settled
// street side.
TEST_F(FullKeySearchTest, JapaneseFirstCandidateSettlesTheSearch) {
  struct Case {
    const char* name;
    std::int32_t value, postal, level3, building, houseNumber, street2Kind, street1;
    bool linked, settled;
  };
  const Case cases[] = {
      {"numbered, linked street", 1, 13, -1, 0, 4, 1, 0, true, true},
      {"entry value 0", 0, 13, -1, 0, 4, 1, 0, true, false},
      {"postal code not exact", 1, 12, -1, 0, 4, 1, 0, true, false},
      {"doubtful building", 1, 13, -1, 7, 4, 1, 0, true, false},
      {"linked street of kind 3", 1, 13, -1, 0, 4, 3, 0, true, false},
      {"unlinked street of kind 2", 1, 13, -1, 0, 4, 2, 0, false, true},
      {"kind 2, level-1 street code 8", 1, 13, -1, 0, 4, 2, 8, false, false},
      {"third level exact", 1, 13, 11, 0, 4, 1, 0, true, true},
      {"third level not exact", 1, 13, 10, 0, 4, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    InputTerm term(&allocator);
    CandidateReference reference(&allocator);
    reference.m_i32Value = c.value;
    MatchState s(&allocator);
    const int levels = c.level3 < 0 ? 2 : 3;
    for (int r = 0; r < levels; ++r) s.m_rows.AppendNew();
    s.m_emPostalCode.m_i32Quality = c.postal;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 11;
    if (levels == 3) s.m_rows[2].m_aMatches[kTermLocality].m_i32Quality = c.level3;
    s.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality = c.building;
    s.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = c.street1;
    s.m_aResults[0].m_i32Quality = c.houseNumber;
    ElementMatch& street2 = s.m_rows[1].m_aMatches[kTermStreet];
    street2.m_i32Kind = c.street2Kind;
    if (c.linked) street2.m_pInputTerm = &term;
    EXPECT_EQ(IsJapaneseSearchSettled(s, reference), c.settled) << c.name;
  }
}

// Postal-code and locality input whose keys found neither a main set nor a
// level-1 locality set, and only lower-level sets without an "_X" key:
// nothing is passed and nothing read.
TEST_F(FullKeySearchTest, NoMainOrSideSetReadsNothing) {
  writer.AddKey(0, "MITTE", {50}, {12});
  writer.AddKey(0, "12_HAUPT", {1, 2, 3}, {1, 1, 1});
  FullProbe& p = Full();
  p.m_tlPostalKeys.PushNew(Text("75001"), 0, 0, false, bits);
  p.m_tlSubLocalityKeys.PushNew(Text("MITTE"), 0, 0, false, bits);
  p.m_ui16SearchKinds = 0x4;
  p.m_ui32TermSummary = 0x1;
  p.m_inputTermRows[kTermPostalCode].AppendNew();
  p.m_inputTermRows[kTermLocality].AppendNew();
  p.SearchReferenceData();
  EXPECT_EQ(p.m_candidateSets.SecondWordHits().Count(), 1u);
  EXPECT_EQ(p.m_pGroupStore->SecondList().Count(), 0u);
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
}

// A postal-code entry whose entries (the areas of its id record) exceed row
// 1 of the limit table (100 under NARROW) is not read at all; with 100
// every entry is matched once (4 per locality text read). A main set
// without scope ids stays unread.
TEST_F(FullKeySearchTest, DirectReadsStayWithinTheEntryLimit) {
  process.OptimizationLevel = kNarrow;
  for (const std::uint32_t n : {100u, 101u}) {
    // Postal entry 7's id record names n areas.
    std::vector<std::uint32_t> areas;
    for (std::uint32_t i = 0; i < n; ++i) areas.push_back(1 + i % kStreets);
    const std::uint32_t record = writer.AddIdRecord(areas, {}, {});
    FullProbe& p = Full();
    WordHit& set = p.m_candidateSets.PostalCodeHits().AppendNew();
    set.ids.Append(StoredIdOf(7));
    set.subIds.Append(StoredIdOf(record));
    const std::uint32_t scope = 0;
    set.collected.Append(&scope);
    WordHit& unscoped = p.m_candidateSets.PostalCodeHits().AppendNew();
    unscoped.ids.Append(StoredIdOf(8));
    unscoped.subIds.Append(StoredIdOf(record));
    p.ReadCandidateSetIds(false);
    EXPECT_EQ(p.m_ui32SearchEffort, n == 100 ? 4u * 100 : 0u) << n;
    EXPECT_EQ(set.info.marks[kMarkMatched], 1) << n;
    EXPECT_EQ(unscoped.info.marks[kMarkMatched], 0) << n;
    // A second call reads no set again.
    const std::uint32_t effort = p.m_ui32SearchEffort;
    p.ReadCandidateSetIds(false);
    EXPECT_EQ(p.m_ui32SearchEffort, effort) << n;
  }
}

// The first locality key without its last character names a locality
// whose scope's street group is then found and read; a key of three
// characters is not trimmed.
TEST_F(FullKeySearchTest, TrimmedLocalityKeySearchesUnderTheLocalityFound) {
  writer.AddKey(0, "BERLIN", {12}, {50});
  writer.AddKey(0, "12_HAUPT", {1, 2, 3}, {1, 1, 1});
  for (const char* key : {"BERLINX", "BER"}) {
    FullProbe& p = Full();
    p.m_tlLocalityKeys.PushNew(Text(key), 0, 0, false, bits);
    p.SearchTrimmedLocalityKey();
    const bool trimmed = std::string(key).size() > 3;
    ASSERT_EQ(p.m_pGroupStore->SecondList().Count(), trimmed ? 1u : 0u) << key;
    if (trimmed) {
      EXPECT_EQ(Narrow(p.m_pGroupStore->SecondList()[0].keyText), "12_HAUPT");
      EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
    }
  }
}

// An id list matches each entry once (an id equal to the one before it is
// passed over, 4 per text read) and leaves no search term behind; an empty
// list leaves the terms in place.
TEST_F(FullKeySearchTest, IdListMatchesEachEntryOnce) {
  FullProbe& p = Full();
  p.m_searchTerms.AppendNew(Country::kDEU, kTermLocality, 0);
  ZBRL::GrowableBuffer<std::uint32_t> ids(&allocator, 1);
  p.MatchIdList(ids);
  EXPECT_EQ(p.m_searchTerms.Count(), 1u);
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  for (const std::uint32_t id : {1u, 1u, 2u}) ids.Append(&id);
  p.MatchIdList(ids);
  EXPECT_EQ(p.m_searchTerms.Count(), 0u);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 2);
}

// The pair read of the store's candidate sets: an entry of the set that
// lies in the group's scope and was taken before has the scope's street
// group read whole; entries of other scopes read nothing.
TEST_F(FullKeySearchTest, SetPairsReadTheGroupOfTheirScope) {
  for (const std::uint32_t scope : {5u, 6u}) {
    const GroupIds streets = AddGroup(8, 1);
    FullProbe& p = Full();
    ReferenceWordEntry& group = Entry(*p.m_pGroupStore, 2, streets, "5_HAUPT", 5);
    CandidateSet& set = p.m_candidateSets.PostalFirstSets().AppendNew();
    set.Append(30, scope);
    p.m_candidateSets.MarkSeenInSet1(30);
    p.ReadSetPairs(5, 0);
    EXPECT_EQ(group.used, scope == 5 ? 1 : 0) << scope;
    EXPECT_EQ(p.m_ui32SearchEffort, scope == 5 ? 4u * 8 : 0u) << scope;
  }
}

}  // namespace
}  // namespace QV
