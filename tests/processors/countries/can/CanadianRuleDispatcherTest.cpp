// The order in which the Canadian rules are tried, the stops after a rule
// that answered true or consumed its candidate, and the bounds of the rule
// tree (duplicate histories, 30 candidates, depth 6).

#include <string>

#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::SpyProcessorCAN;
using ProcessorTesting::Text;
namespace R = CanadianRules;

class CanadianRuleDispatcherTest : public CanadianRuleFixture {};

TEST_F(CanadianRuleDispatcherTest, CandidateWithoutEntriesReachesTheEndWithFalse) {
  auto p = MakeProcessor<SpyProcessorCAN>();
  CandidateRecord& c = p->AddSearchCandidate();
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "");
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(CanadianRuleDispatcherTest, NumberedStreetWithUnitAndServiceInOrder) {
  // A numbered street with a trailing type, a numbered unit of the same run
  // (unit flag 0x1000) and one delivery service of that run. The numbered
  // unit keeps the building-type rule away, the trailing type the
  // trailing-unit and type-split rules, the house number the street-word
  // move to the service.
  auto p = MakeProcessor<SpyProcessorCAN>();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, "MAIN", "12");
  c.SetStreetElementListText(s, 4, Text("ST"));
  c.SetStreetTokenInfo1(s, 3);
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0x1000, 0);
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text("4"));
  c.SetSubBuildingTokenInfo1(u, 3);
  const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
  c.SetDeliveryServiceElementListText(d, 1, Text("RR"));
  c.SetDeliveryServiceTokenInfo1(d, 3);
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried),
            "DropUnitsSubBuilding SplitLocalityFromSubBuildingName TakeStreetNameFromSubBuilding "
            "ReinterpretSubBuildingNumber SplitUnitAndCivicNumber MoveLeadingTypeToDescriptor "
            "MoveUnlistedDeliveryServiceToBuilding");
}

TEST_F(CanadianRuleDispatcherTest, PlainStreetWithStationAndOrganisationInOrder) {
  auto p = MakeProcessor<SpyProcessorCAN>();
  CandidateRecord& c = p->AddSearchCandidate();
  Street(c, "RR 2");
  const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
  c.SetDeliveryServiceElementListText(d, 1, Text("SUCC A"));
  const std::uint64_t o = c.AddOrganizationEntry(0x1, 0);
  c.SetOrganizationElementListText(o, 1, Text("ACME"));
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried),
            "SplitSlashNumberFromStreetName UseDeliveryServiceAsStreetName SplitFourWordStreetName "
            "SplitTypeAndDirectionalFromStreetName SwapStationAndStreet "
            "SplitLetteredUnitFromStreetName SplitTrailingWordsFromStreetName "
            "MoveStreetWordsToDeliveryService SplitBuildingFromOrganization");
}

TEST_F(CanadianRuleDispatcherTest, StopsAndConsumedCandidates) {
  struct Case {
    const char* stopAt;
    const char* retireAt;
    bool answer;
    const char* tried;
  };
  const Case cases[] = {
      // A true ends the dispatch at once.
      {"SplitSlashNumberFromStreetName", "", true, "SplitSlashNumberFromStreetName"},
      // A tried rule that consumed the candidate ends it with false.
      {"", "SplitSlashNumberFromStreetName", false, "SplitSlashNumberFromStreetName"},
      // A called rule that consumed it does not: the next rules refuse an
      // inactive candidate themselves.
      {"", "SplitLetteredUnitFromStreetName", false,
       "SplitSlashNumberFromStreetName ExtractPostBoxFromStreetName SplitFourWordStreetName "
       "SplitTypeAndDirectionalFromStreetName MoveDepartmentStreetToBuilding "
       "SplitLetteredUnitFromStreetName SplitTrailingWordsFromStreetName "
       "SplitTrailingDeliveryWordFromStreet"},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor<SpyProcessorCAN>();
    CandidateRecord& c = p->AddSearchCandidate();
    Street(c, "MAIN");
    p->stopAt = k.stopAt;
    p->retireAt = k.retireAt;
    EXPECT_EQ(p->ApplyCountryRules(c), k.answer) << k.stopAt << k.retireAt;
    EXPECT_EQ(Joined(p->tried), k.tried) << k.stopAt << k.retireAt;
  }
}

TEST_F(CanadianRuleDispatcherTest, TwoChainsToOneHistoryMakeOneCandidate) {
  // Both rules add: 19 then 20, and 20 then 19, reach bits {19, 20}.
  auto p = MakeProcessor<SpyProcessorCAN>();
  CandidateRecord& c = p->AddSearchCandidate();
  Street(c, "MAIN", "12");
  p->copyAt = {"SplitTrailingWordsFromStreetName", "SplitUnitAndCivicNumber"};
  EXPECT_FALSE(p->ApplyCountryRules(c));
  const std::uint64_t both = (1u << R::kSplitTrailingWordsFromStreetName) |
                             (1u << R::kSplitUnitAndCivicNumber);
  int withBoth = 0;
  for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
    const CandidateRecord& n = p->Copy(i);
    // Copies the base's own rules made carry bits of sets 0 and 1 too.
    if (n.m_aui64RuleSets[0] == 0 && n.m_aui64RuleSets[1] == 0 && n.m_aui64RuleSets[2] == both) {
      ++withBoth;
    }
  }
  EXPECT_EQ(withBoth, 1);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(CanadianRuleDispatcherTest, ThirtyFirstCandidateEndsRuleWork) {
  auto p = MakeProcessor<SpyProcessorCAN>();
  CandidateRecord& c = p->AddSearchCandidate();
  Street(c, "MAIN");
  p->copyAt = {"SplitSlashNumberFromStreetName"};
  p->FillSecondList(29);  // with the candidate itself: 30
  EXPECT_TRUE(p->ApplyCountryRules(c));
  EXPECT_EQ(p->CopyCount(), 30u);
  EXPECT_EQ(Joined(p->tried), "SplitSlashNumberFromStreetName");
}

TEST_F(CanadianRuleDispatcherTest, CopyAtDepthSixIsNotExamined) {
  // Two adding rules of the first step: a candidate of depth 5 (or 4) is
  // still rewritten, but no rule ever sees a candidate of depth 6.
  for (std::uint64_t depth : {5u, 4u}) {
    auto p = MakeProcessor<SpyProcessorCAN>();
    CandidateRecord& c = p->AddSearchCandidate(depth);
    c.AddSubBuildingEntry(0x1, 0, 0);
    p->copyAt = {"DropUnitsSubBuilding", "SplitLocalityFromSubBuildingName"};
    EXPECT_FALSE(p->ApplyCountryRules(c));
    std::uint64_t deepest = 0;
    for (std::uint64_t d : p->depths) deepest = d > deepest ? d : deepest;
    EXPECT_EQ(deepest, 5u) << depth;
    bool sixFound = false;
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      EXPECT_LE(p->Copy(i).m_ui64RuleDepth, 6u);
      sixFound = sixFound || p->Copy(i).m_ui64RuleDepth == 6;
    }
    EXPECT_TRUE(sixFound) << depth;
  }
}

TEST_F(CanadianRuleDispatcherTest, AddingRuleLeavesTheCandidateToTheNextRules) {
  auto p = MakeProcessor<SpyProcessorCAN>();
  CandidateRecord& c = p->AddSearchCandidate(5);
  c.AddSubBuildingEntry(0x1, 0, 0);
  p->copyAt = {"DropUnitsSubBuilding"};
  EXPECT_FALSE(p->ApplyCountryRules(c));
  ASSERT_GE(p->tried.size(), 2u);
  EXPECT_EQ(p->tried[1], "SplitLocalityFromSubBuildingName");
  EXPECT_TRUE(c.IsActive());
}

}  // namespace
}  // namespace QV
