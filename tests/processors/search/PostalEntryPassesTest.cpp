// The postal-entry passes over a main set of postal-code entries, and the
// postal-key search that builds the main sets from the postal-code keys and
// reads the street groups found under their postal codes.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

constexpr std::int32_t kNarrow = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));

class PostalProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bPostalCodeLength;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlTermKeys;
  using CountryProcessor::DistinctEntryCount;
  using CountryProcessor::PassPostalEntries;
};

class PostalEntryPassesTest : public ReferenceSearchFixture {
 protected:
  PostalProbe& Postal() {
    UseDatabase(writer, "DEU5BI.MD");
    postal = std::make_unique<PostalProbe>(Arguments(Country::kDEU, kProcessBatch));
    postal->m_bPostalCodeLength = 9;
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    postal->m_tlTermKeys.PushNew(Text("HAUPT"), 0, 0, false, bits);
    postal->m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
    return *postal;
  }
  // A main set of postal-code entries (ids) with their scopes (sub-ids).
  WordHit& MainSet(PostalProbe& p, const std::vector<std::uint32_t>& ids,
                   const std::vector<std::uint32_t>& subIds) {
    WordHit& hit = p.m_candidateSets.PostalCodeHits().AppendNew();
    for (std::uint32_t id : ids) hit.ids.Append(StoredIdOf(id));
    for (std::uint32_t s : subIds) hit.subIds.Append(StoredIdOf(s));
    return hit;
  }
  std::unique_ptr<PostalProbe> postal;
};

// Entries that change more often than row 2 of the limit table allows (15
// under NARROW) give way to the input's own postal code.
TEST_F(PostalEntryPassesTest, TooManyDistinctEntriesUseTheInputPostalCode) {
  for (std::uint32_t i = 0; i < 17; ++i) writer.AddLookupString(2, "75001\xA4" "001");
  process.OptimizationLevel = kNarrow;
  for (const std::uint32_t distinct : {15u, 16u}) {
    PostalProbe& p = Postal();
    std::vector<std::uint32_t> ids, subIds;
    for (std::uint32_t i = 0; i <= distinct; ++i) {
      ids.push_back(i + 1);
      subIds.push_back(0);
    }
    WordHit& set = MainSet(p, ids, subIds);
    EXPECT_EQ(PostalProbe::DistinctEntryCount(set), distinct);
    p.PassPostalEntries(set, false);
    EXPECT_EQ(p.m_cachedPostalCodeMatches.Count(), distinct == 15 ? 16u : 0u) << distinct;
  }
}

// A second entry of the same postal-code entry reuses the cached match and
// adds no scope groups again.
TEST_F(PostalEntryPassesTest, RepeatedEntryReusesItsCachedMatch) {
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddKey(0, "#75001_HAUPT", {1, 2, 3}, {1, 1, 1});
  PostalProbe& once = Postal();
  once.PassPostalEntries(MainSet(once, {1}, {0}), false);
  const std::uint32_t lookups = once.m_pGroupStore->m_ui32LookupCount;
  PostalProbe& twice = Postal();
  twice.PassPostalEntries(MainSet(twice, {1, 1}, {0, 0}), false);
  EXPECT_EQ(twice.m_cachedPostalCodeMatches.Count(), 1u);
  EXPECT_EQ(twice.m_pGroupStore->m_ui32LookupCount, lookups);
  ASSERT_EQ(twice.m_pGroupStore->FirstList().Count(), 1u);
  EXPECT_EQ(ProcessorTesting::Narrow(twice.m_pGroupStore->FirstList()[0].keyText), "#75001_HAUPT");
  EXPECT_EQ(twice.FindCachedPostalCodeMatch(1), 0);
}

// The whole postal-key search: the key "75001" is found in the postal-code
// index, its entry's reference postal code gives the scope key "#75001_",
// under which the street word's group is found and read.
TEST_F(PostalEntryPassesTest, PostalKeySearchReadsTheStreetGroupOfThePostalCode) {
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddKey(1, "75001", {1}, {0});
  writer.AddKey(0, "#75001_HAUPT", {1, 2, 3}, {1, 1, 1});
  PostalProbe& p = Postal();
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  p.m_tlPostalKeys.PushNew(Text("75001"), 0, 0, false, bits);
  p.m_ui16SearchKinds = 0x4;
  p.SearchReferenceData();
  EXPECT_EQ(p.m_cachedPostalCodeMatches.Count(), 1u);
  ASSERT_EQ(p.m_pGroupStore->FirstList().Count(), 1u);
  EXPECT_EQ(p.m_pGroupStore->FirstList()[0].used, 1);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  // A kind-1 main set of fewer than 4 scopes lowers W1 to the base, W4 to
  // four times it.
  EXPECT_EQ(p.m_pGroupStore->m_ui64FirstListWeight, 4u);
  EXPECT_EQ(p.m_pGroupStore->m_ui64IdRecordWeight, 16u);
}

}  // namespace
}  // namespace QV
