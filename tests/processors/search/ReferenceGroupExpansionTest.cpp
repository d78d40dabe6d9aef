// The expansion of the group store: the budget stop of a search, the rules
// that refuse or read a group by kind and country, the post-box groups and
// the estimate of a street-group expansion.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

constexpr std::int32_t kNarrow = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));
constexpr std::int32_t kStandard = ValueCode(NameValue(kOptimizationLevelNamesList, "STANDARD"));
constexpr std::int32_t kWide = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));

class ReferenceGroupExpansionTest : public ReferenceSearchFixture {
 protected:
  static std::uint64_t ReadGroups(const ReferenceWordEntryList& list) {
    std::uint64_t n = 0;
    for (std::uint64_t i = 0; i < list.Count(); ++i) n += list[i].used;
    return n;
  }
};

// Sixty groups of 100 pairs each fit the limit; each record read costs 4,
// so the search ends in the group during which the effort passes the
// budget of its depth.
TEST_F(ReferenceGroupExpansionTest, SearchStopsWithinOneGroupOfItsBudget) {
  struct Case {
    std::int32_t level;
    std::uint32_t budget;
  };
  const Case cases[] = {{kNarrow, 2000}, {kStandard, 6000}, {kWide, 20000}};
  std::vector<GroupIds> groups;
  for (std::uint32_t g = 0; g < 60; ++g) groups.push_back(AddGroup(100, g + 1));
  for (const Case& c : cases) {
    process.OptimizationLevel = c.level;
    SearchProbe& p = Processor();
    ReferenceIdGroups& store = *p.m_pGroupStore;
    for (const GroupIds& g : groups) Entry(store, 1, g);
    p.ExpandReferenceGroups(1000000, false, false);
    const std::uint64_t read = ReadGroups(store.FirstList());
    EXPECT_GT(p.m_ui32SearchEffort, c.budget) << c.budget;
    EXPECT_LE(p.m_ui32SearchEffort, c.budget + 4 * 100) << c.budget;
    EXPECT_EQ(p.m_ui32SearchEffort, 4 * 100 * read) << c.budget;
    EXPECT_LT(read, 60u);
  }
}

TEST_F(ReferenceGroupExpansionTest, EffortRowsByDepthAndMode) {
  EXPECT_EQ(CountryProcessor::SearchEffortRowOf(nullptr, kProcessBatch), 1u);
  ProcessSettings s;
  s.OptimizationLevel = kNarrow;
  EXPECT_EQ(CountryProcessor::SearchEffortRowOf(&s, kProcessBatch), 0u);
  s.OptimizationLevel = kWide;
  EXPECT_EQ(CountryProcessor::SearchEffortRowOf(&s, kProcessBatch), 2u);
  EXPECT_EQ(CountryProcessor::SearchEffortRowOf(&s, kProcessFastCompletion), 5u);
  EXPECT_EQ(CountryProcessor::kSearchLimitTable[0][5], 30000u);
}

// Already over the budget: one group is read, then the loop ends.
TEST_F(ReferenceGroupExpansionTest, SpentBudgetReadsAtMostOneGroup) {
  const GroupIds a = AddGroup(5, 1), b = AddGroup(5, 2);
  SearchProbe& p = Processor();
  Entry(*p.m_pGroupStore, 1, a);
  Entry(*p.m_pGroupStore, 1, b);
  p.m_ui32SearchEffort = 7000;
  p.ExpandReferenceGroups(1000, false, false);
  EXPECT_EQ(ReadGroups(p.m_pGroupStore->FirstList()), 1u);
  EXPECT_EQ(p.m_ui32SearchEffort, 7000u + 4 * 5);
}

// An input whose outcome is forbidden (a street summary against the
// street-forbidding option) reads nothing; an empty store costs nothing.
TEST_F(ReferenceGroupExpansionTest, ForbiddenOutcomeAndEmptyStoreReadNothing) {
  const GroupIds a = AddGroup(5, 1);
  SearchProbe& p = Processor();
  p.ExpandReferenceGroups(1000, true, false);
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  Entry(*p.m_pGroupStore, 1, a);
  p.m_ui16OutcomeOptions = 0x10;
  p.m_ui32TermSummary = 0x10;
  p.ExpandReferenceGroups(1000, true, false);
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  EXPECT_EQ(ReadGroups(p.m_pGroupStore->FirstList()), 0u);
  p.m_ui32TermSummary = 0;
  p.ExpandReferenceGroups(1000, true, false);
  EXPECT_EQ(ReadGroups(p.m_pGroupStore->FirstList()), 1u);
}

// Kind 1 under W1 = 20: the count times the weight must fit the limit,
// unless the whole list fits the limit plus 12; Japan's "%" keys of at
// most 99 ids are read under any limit.
TEST_F(ReferenceGroupExpansionTest, PostalScopeGroupRules) {
  struct Case {
    std::int32_t country;
    const char* key;
    std::uint32_t count, total;
    std::uint64_t limit;
    bool read;
  };
  const Case cases[] = {
      {Country::kDEU, "KEY", 10, 500, 200, true},   // 10 x 20 = 200
      {Country::kDEU, "KEY", 11, 500, 200, false},  // 220 > 200
      {Country::kDEU, "KEY", 11, 212, 200, true},   // the list fits 200 + 12
      {Country::kDEU, "KEY", 11, 213, 200, false},
      {Country::kJPN, "%KEY", 99, 5000, 10, true},
      {Country::kJPN, "%KEY", 100, 5000, 10, false},
      {Country::kDEU, "%KEY", 99, 5000, 10, false},
  };
  for (const Case& c : cases) {
    SearchProbe& p = Processor(c.country);
    ReferenceIdGroups& store = *p.m_pGroupStore;
    store.m_ui64FirstListWeight = 20;
    store.m_ui32FirstListSum = c.total;
    ReferenceWordEntry e(&allocator);
    e.keyText = Text(c.key);
    e.idCount = c.count;
    EXPECT_EQ(p.AcceptsPostalScopeGroup(e, c.limit, false), c.read) << c.key << " " << c.count;
  }
}

// Kind 2 under W2 = 10.
TEST_F(ReferenceGroupExpansionTest, LocalityScopeGroupRules) {
  struct Case {
    std::int32_t country;
    const char* token;
    std::uint32_t count;
    std::int32_t scopeCount;
    std::uint64_t limit;
    std::int32_t best;
    bool read;
  };
  const Case cases[] = {
      // Hong Kong: flat words of more than 1,000 ids never; else L >= c.
      {Country::kHKG, "FLAT", 1001, 1, 5000, 0, false},
      {Country::kHKG, "FLAT", 1000, 1, 5000, 0, true},
      {Country::kHKG, "%AB", 301, 1, 5000, 0, false},
      // Quick pass (L >= T2 = count, T2 <= 500), then the score rule.
      {Country::kDEU, "STR", 50, 1, 500, 0, true},
      // Detailed test with few groups: L >= c and, for s > 2, L >= c x W.
      {Country::kDEU, "STR", 600, 3, 5999, 0, false},
      {Country::kDEU, "STR", 600, 3, 6000, 0, true},
      // A side token of more than 200 ids over a quarter of the limit is
      // refused once the best score is above 800,000.
      {Country::kDEU, "STR_L", 600, 1, 2000, 800001, false},
      {Country::kDEU, "STR_L", 600, 1, 2000, 800000, true},
      {Country::kDEU, "STR_R", 600, 1, 2400, 800001, true},  // not above L/4
  };
  for (const Case& c : cases) {
    SearchProbe& p = Processor(c.country);
    ReferenceIdGroups& store = *p.m_pGroupStore;
    store.m_ui64SecondListWeight = 10;
    store.m_ui32SecondListSum = c.count;
    p.m_i32BestScore = c.best;
    ReferenceWordEntry e(&allocator);
    e.keyText = Text("SHORTKEY");
    e.tokenText = Text(c.token);
    e.idCount = c.count;
    e.groupValue = 7;
    e.secondValue = c.scopeCount;
    EXPECT_EQ(p.AcceptsLocalityScopeGroup(e, c.limit, 0), c.read)
        << c.token << " " << c.count << " " << c.limit;
  }
}

// Post-box groups: a key ending in "POBOX" of at most 200 ids is read;
// other groups stay.
TEST_F(ReferenceGroupExpansionTest, PostBoxGroupsOfAtMost200Ids) {
  const GroupIds small = AddGroup(3, 1), large = AddGroup(201, 2), plain = AddGroup(3, 3);
  SearchProbe& p = Processor();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  Entry(store, 1, large, "12POBOX");
  Entry(store, 1, plain, "HAUPT");
  Entry(store, 2, small, "34POBOX");
  p.ExpandPostBoxGroups();
  EXPECT_EQ(store.FirstList()[0].used, 0);
  EXPECT_EQ(store.FirstList()[1].used, 0);
  EXPECT_EQ(store.SecondList()[0].used, 1);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
}

TEST_F(ReferenceGroupExpansionTest, StreetGroupLoadEstimate) {
  const GroupIds a = AddGroup(40, 1), b = AddGroup(60, 2), c = AddGroup(5, 3);
  SearchProbe& p = Processor();
  ReferenceIdGroups& store = *p.m_pGroupStore;
  store.m_ui64SecondListWeight = 10;
  EXPECT_EQ(p.EstimateStreetGroupLoad(500), 0u);  // no kind-2 group
  Entry(store, 2, a, "A", 1, 2);
  Entry(store, 2, b, "B", 2, 60);
  Entry(store, 2, c, "C", 3, 60);
  // 40 x 10 <= 500; 600 > 500; s = 60 is above 49 and 5 x 10 above
  // 500 / 50: only the first passes.
  EXPECT_EQ(p.EstimateStreetGroupLoad(500), 40u);
  // The preferred scope needs only L >= c.
  store.m_i32PreferredGroup = 2;
  EXPECT_EQ(p.EstimateStreetGroupLoad(500), 100u);
}

// A search word under a locality scope key found in the word index leaves a
// kind-2 group of the key's pairs, which the expansion then reads.
TEST_F(ReferenceGroupExpansionTest, KeyGroupsFoundInTheWordIndexAreRead) {
  std::vector<std::uint32_t> ids, subIds;
  for (std::uint32_t i = 1; i <= 7; ++i) {
    ids.push_back(i);
    subIds.push_back(1);
  }
  writer.AddKey(0, "12_HAUPT", ids, subIds);
  writer.AddKey(0, "12_~HAUPT", {1, 2}, {1, 1});
  SearchProbe& p = Processor();
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  ProcessorTokenList tokens(&allocator);
  ProcessorToken& token = *tokens[tokens.PushNew(Text("HAUPT"), 0, 0, false, bits)];
  EXPECT_FALSE(p.AddKeyGroup(token, Text("13_"), 13, 1, 2, false, false, false));
  EXPECT_TRUE(p.AddKeyGroup(token, Text("12_"), 12, 3, 2, false, false, false));
  EXPECT_TRUE(p.AddKeyGroup(token, Text("12_"), 12, 3, 2, false, false, false));
  EXPECT_TRUE(p.AddKeyGroup(token, Text("12_"), 12, 3, 2, false, false, true));
  const ReferenceWordEntryList& groups = p.m_pGroupStore->SecondList();
  ASSERT_EQ(groups.Count(), 2u);  // one group per key
  EXPECT_EQ(groups[0].groupValue, 12);
  EXPECT_EQ(groups[0].secondValue, 3);
  EXPECT_EQ(groups[0].idCount, 7u);
  EXPECT_EQ(groups[1].idCount, 2u);
  EXPECT_EQ(p.m_pGroupStore->m_ui32SecondListSum, 9u);
  p.ExpandReferenceGroups(1000, false, false);
  EXPECT_EQ(groups[0].used, 1);
  EXPECT_EQ(groups[1].used, 1);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 7);  // pairs (1, 1) and (2, 1) once
}

}  // namespace
}  // namespace QV
