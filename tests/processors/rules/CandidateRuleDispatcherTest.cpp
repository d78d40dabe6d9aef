// The candidate-rule dispatcher: its order, re-entry and stops, seen
// through a processor whose country-rule slot records every candidate that
// enters the dispatcher.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// The country-rule slot is the dispatcher's first call after the
// street-type rule: recording it shows which candidates were dispatched,
// in which order and with which rule history.
class SpyProcessor : public CountryProcessor {
 public:
  using CountryProcessor::ApplyCandidateRules;
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::IsBuildingSubBuildingSwapAllowed;
  using CountryProcessor::IsBuildingUnitSplitAllowed;
  using CountryProcessor::ShouldAddInputCandidate;

  struct Entry {
    std::uint64_t sets[3];
    std::uint64_t depth;
  };

  bool ApplyCountryRules(CandidateRecord& candidate) override {
    seen.push_back({{candidate.m_aui64RuleSets[0], candidate.m_aui64RuleSets[1],
                     candidate.m_aui64RuleSets[2]},
                    candidate.m_ui64RuleDepth});
    if (stopInSlot) m_bStopCandidates = 1;
    if (retireInSlot) candidate.m_bActive = 0;
    return false;
  }

  CandidateRecord& AddSearchCandidate() { return m_candidates.AppendNew(); }
  CandidateList& RuleCandidates() { return m_addedCandidates; }
  CandidateRecord& Input() { return m_inputCandidate; }
  void SetStop(bool on) { m_bStopCandidates = on ? 1 : 0; }

  std::vector<Entry> seen;
  bool stopInSlot = false;
  bool retireInSlot = false;
};

constexpr std::uint64_t B(int n) { return std::uint64_t{1} << n; }

class CandidateRuleDispatcherTest : public CountryProcessorFixture {
 protected:
  static void AddPostalCode(CandidateRecord& c, const char* text) {
    const std::uint64_t i = c.AddPostalCodeEntry(0x1);
    c.SetPostalCodeElementListText(i, 0, Text(text));
  }
  static void AddLocality(CandidateRecord& c, std::uint32_t level, const char* text) {
    const std::uint64_t i = c.AddLocalityEntry(level);
    c.SetLocalityElementListText(i, 1, Text(text));
  }
};

TEST_F(CandidateRuleDispatcherTest, InactiveCandidateIsNotDispatched) {
  SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  c.m_bActive = 0;
  EXPECT_FALSE(p.ApplyCandidateRules(c));
  EXPECT_TRUE(p.seen.empty());
}

TEST_F(CandidateRuleDispatcherTest, StopByteAndRetiredCandidateEndTheDispatchAfterCountryRules) {
  {
    SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    AddPostalCode(c, "10115");
    AddPostalCode(c, "10117");
    p.stopInSlot = true;
    EXPECT_TRUE(p.ApplyCandidateRules(c));
    EXPECT_EQ(p.seen.size(), 1u);
    EXPECT_EQ(p.RuleCandidates().Count(), 0u);
  }
  {
    SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    AddPostalCode(c, "10115");
    AddPostalCode(c, "10117");
    p.retireInSlot = true;
    EXPECT_FALSE(p.ApplyCandidateRules(c));
    EXPECT_EQ(p.RuleCandidates().Count(), 0u);
  }
}

// Two postal codes and two localities on one level. The postal-code rule
// (earlier in the order) retires the candidate and dispatches one copy per
// postal code; inside the first copy the locality rule makes its two
// alternatives. The second postal copy is refused the locality rule, since
// a copy with that history exists, and the retired root reaches no later
// rule.
TEST_F(CandidateRuleDispatcherTest, RulesRunInOrderAndCopiesAreDispatchedDepthFirst) {
  SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddPostalCode(c, "10115");
  AddPostalCode(c, "10117");
  AddLocality(c, 0x1, "BERLIN");
  AddLocality(c, 0x1, "MITTE");
  EXPECT_FALSE(p.ApplyCandidateRules(c));
  EXPECT_FALSE(c.IsActive());

  const std::uint64_t postal = B(23), localities = B(23) | B(22);
  const std::vector<std::uint64_t> order = {0, postal, localities, localities, postal};
  ASSERT_EQ(p.seen.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(p.seen[i].sets[1], order[i]) << "dispatch " << i;
    EXPECT_EQ(p.seen[i].sets[0], 0u);
    EXPECT_EQ(p.seen[i].depth, order[i] == localities ? 2u : order[i] == postal ? 1u : 0u);
  }
  CandidateList& copies = p.RuleCandidates();
  ASSERT_EQ(copies.Count(), 4u);
  // The copies keep one postal code each; the locality copies one locality.
  UniString text;
  copies[0].GetPostalCodeText(0, text);
  EXPECT_TRUE(text.EqualsAscii("10115"));
  copies[3].GetPostalCodeText(0, text);
  EXPECT_TRUE(text.EqualsAscii("10117"));
  EXPECT_EQ(copies[0].GetPostalCodeCount(), 1u);
  EXPECT_EQ(copies[1].GetLocalityCount(), 1u);
  EXPECT_EQ(copies[2].GetLocalityCount(), 1u);
  EXPECT_EQ(copies[3].GetLocalityCount(), 2u);
}

TEST_F(CandidateRuleDispatcherTest, JapanRunsOnlyTheCountryRules) {
  SpyProcessor p(Arguments(Country::kJPN, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddPostalCode(c, "100-0001");
  AddPostalCode(c, "100-0002");
  EXPECT_FALSE(p.ApplyCandidateRules(c));
  EXPECT_EQ(p.seen.size(), 1u);
  EXPECT_EQ(p.RuleCandidates().Count(), 0u);
  EXPECT_TRUE(c.IsActive());
}

// A rule applied at depth 5 makes copies of depth 6, which stay in the list
// but are not dispatched.
TEST_F(CandidateRuleDispatcherTest, CopiesOfDepthSixAreNotDispatched) {
  SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  c.m_ui64RuleDepth = 5;
  AddPostalCode(c, "10115");
  AddPostalCode(c, "10117");
  EXPECT_FALSE(p.ApplyCandidateRules(c));
  EXPECT_EQ(p.seen.size(), 1u);
  ASSERT_EQ(p.RuleCandidates().Count(), 2u);
  EXPECT_EQ(p.RuleCandidates()[1].m_ui64RuleDepth, 6u);
}

// A lettered road: the street "A" with the house number 12 gets a copy
// named "A 12" without a number; the copy is not dispatched and the source
// stays active.
TEST_F(CandidateRuleDispatcherTest, LetteredRoadCopyIsNotDispatched) {
  struct Case {
    const char* name;
    const char* number;
    bool copied;
  };
  for (const Case& k : {Case{"A", "12", true}, Case{"A", "12B", false}, Case{"AB", "12", false}}) {
    SpyProcessor p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text(k.name));
    c.SetStreetTokenInfo1(s, 1);
    c.AddStreetPart(s, 0, 0);
    c.SetStreetPartElementListText(s, 0, 0, Text(k.number));
    c.SetStreetPartTokenInfo1(s, 0, 1);
    EXPECT_FALSE(p.ApplyCandidateRules(c)) << k.name << " " << k.number;
    EXPECT_TRUE(c.IsActive());
    // Other rules' copies are dispatched; the lettered road's never is.
    for (const auto& entry : p.seen) {
      EXPECT_EQ(entry.sets[1] & B(5), 0u) << k.name << " " << k.number;
    }
    std::uint64_t lettered = 0;
    for (std::uint64_t i = 0; i < p.RuleCandidates().Count(); ++i) {
      const CandidateRecord& copy = p.RuleCandidates()[i];
      if (copy.m_aui64RuleSets[1] != B(5)) continue;
      ++lettered;
      EXPECT_TRUE(copy.GetStreetElementList(0, 2).JoinText().EqualsAscii("A 12"));
      EXPECT_EQ(copy.GetStreetPartCount(0), 0u);
    }
    EXPECT_EQ(lettered, k.copied ? 1u : 0u) << k.name << " " << k.number;
  }
}

// The undispatched lettered-road copy that passes the candidate limit
// stops the dispatch, so no later rule adds a 32nd candidate.
TEST_F(CandidateRuleDispatcherTest, LetteredRoadCopyAtTheLimitStops) {
  SpyProcessor p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(s, 2, Text("A"));
  c.SetStreetTokenInfo1(s, 1);
  c.AddStreetPart(s, 0, 0);
  c.SetStreetPartElementListText(s, 0, 0, Text("12"));
  c.SetStreetPartTokenInfo1(s, 0, 1);
  // The name-tail bit keeps the number-into-name rule, which comes first,
  // from making the copy at the limit.
  c.m_aui64RuleSets[0] = B(1);
  CandidateRecord filler(c.GetAllocator());
  for (int bit = 0; bit < 29; ++bit) {
    p.RuleCandidates().AppendCopy(filler).m_aui64RuleSets[2] = B(bit);
  }
  EXPECT_TRUE(p.ApplyCandidateRules(c));
  EXPECT_EQ(p.RuleCandidates().Count(), 30u);  // 31 with the search candidate
  EXPECT_EQ(p.RuleCandidates()[29].m_aui64RuleSets[1], B(5));
}

TEST_F(CandidateRuleDispatcherTest, BuildingUnitSplitGuardByCountry) {
  struct Case {
    std::int32_t country;
    int set;
    int bit;  // -1: no bit
    bool subBuilding;
    bool allowed;
  };
  const Case cases[] = {
      {Country::kDEU, -1, 0, true, true},    {Country::kGBR, -1, 0, false, true},
      {Country::kGBR, 2, 41, false, false},  {Country::kGBR, -1, 0, true, false},
      {Country::kHKG, -1, 0, true, false},   {Country::kHKG, -1, 0, false, true},
      {Country::kCAN, 2, 39, false, false},  {Country::kCZE, 0, 20, false, false},
      {Country::kDEU, 1, 30, false, false},  {Country::kESP, 2, 2, false, false},
  };
  for (const Case& k : cases) {
    SpyProcessor p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    c.AddBuildingEntry(0x1, 0, 0);
    if (k.subBuilding) c.AddSubBuildingEntry(0x1, 0, 0);
    if (k.set >= 0) c.m_aui64RuleSets[k.set] |= B(k.bit);
    EXPECT_EQ(p.IsBuildingUnitSplitAllowed(c), k.allowed)
        << k.country << " bit " << k.set << "." << k.bit;
  }
  SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& two = p.AddSearchCandidate();
  two.AddBuildingEntry(0x1, 0, 0);
  two.AddBuildingEntry(0x2, 0, 0);
  EXPECT_FALSE(p.IsBuildingUnitSplitAllowed(two));
}

TEST_F(CandidateRuleDispatcherTest, BuildingSubBuildingSwapNeedsOneBuildingOfTheSameOrigin) {
  SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
  c.SetBuildingTokenInfo1(b, 2);
  c.SetSubBuildingTokenInfo1(u, 2);
  EXPECT_TRUE(p.IsBuildingSubBuildingSwapAllowed(c));
  c.SetSubBuildingTokenInfo1(u, 3);  // other line, and the input names neither
  EXPECT_FALSE(p.IsBuildingSubBuildingSwapAllowed(c));
  p.Input().AddBuildingEntry(0x1, 0, 0);  // the input named one: lines do not matter
  EXPECT_TRUE(p.IsBuildingSubBuildingSwapAllowed(c));
  c.SetSubBuildingTokenInfo3(u, 1024);
  EXPECT_FALSE(p.IsBuildingSubBuildingSwapAllowed(c));

  SpyProcessor china(Arguments(Country::kCHN, kProcessBatch));
  CandidateRecord& d = china.AddSearchCandidate();
  d.AddBuildingEntry(0x1, 0, 0);
  d.AddSubBuildingEntry(0x1, 0, 0);
  EXPECT_FALSE(china.IsBuildingSubBuildingSwapAllowed(d));
}

// The input record joins the candidates when the search read it otherwise,
// and when the search found no candidate at all.
TEST_F(CandidateRuleDispatcherTest, InputRecordCandidate) {
  {
    SpyProcessor p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_TRUE(p.ShouldAddInputCandidate(nullptr));
    CandidateRecord& first = p.AddSearchCandidate();
    EXPECT_FALSE(p.ShouldAddInputCandidate(&first));  // same entry counts
    first.AddStreetEntry(0x1, 0, 0);
    EXPECT_TRUE(p.ShouldAddInputCandidate(&first));
    p.Input().AddDeliveryAddressLineEntry(0x1, 0);
    EXPECT_FALSE(p.ShouldAddInputCandidate(&first));  // input given as lines
  }
  {
    SpyProcessor p(Arguments(Country::kDEU, kProcessCertified));
    EXPECT_FALSE(p.ShouldAddInputCandidate(nullptr));
  }
  {
    SpyProcessor p(Arguments(Country::kJPN, kProcessBatch));
    CandidateRecord& first = p.AddSearchCandidate();
    EXPECT_TRUE(p.ShouldAddInputCandidate(&first));  // same counts, still added
  }
  {
    // A French input street that the search read as a delivery service.
    SpyProcessor p(Arguments(Country::kFRA, kProcessBatch));
    p.Input().AddStreetEntry(0x1, 0, 0);
    CandidateRecord& first = p.AddSearchCandidate();
    first.AddDeliveryServiceEntry(0x1);
    EXPECT_FALSE(p.ShouldAddInputCandidate(&first));
    first.m_bActive = 0;
    EXPECT_TRUE(p.ShouldAddInputCandidate(&first));
  }
}

}  // namespace
}  // namespace QV
