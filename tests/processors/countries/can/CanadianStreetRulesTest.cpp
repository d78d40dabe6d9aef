// Canadian street rules: types and directionals split off a street name,
// the house number read as the name, the second street's information and
// the second street promoted.

#include <string>

#include "processors/countries/can/CanadianWordTests.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Text;
namespace R = CanadianRules;

// Calls single street rules on a search candidate built by hand and checks the candidates they
// produce. The rules return false in these tests whether they apply or not, so the outcome is read
// from CopyCount and Copy: a rule that applies puts its reading into a copy. The source candidate
// is then either deactivated or left active to compete with the copy, which IsActive shows. In the
// street entries list 2 is the name, 3 the type before it, 4 the type after it and 6 the
// directional.
class CanadianStreetRulesTest : public CanadianRuleFixture {};

TEST_F(CanadianStreetRulesTest, TypeAndDirectionalSplitOffAPlainName) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(2);
  // Read from the end: "W" is the directional, the "ST" before it the type, and the rest the name.
  // The first "ST" stays in the name, as it is not next to the directional.
  const std::uint64_t s = Street(c, "ST CATHERINE ST W");
  EXPECT_FALSE(p->SplitTypeAndDirectionalFromStreetName(c, s));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(List(n, s, 2), "ST CATHERINE");
  EXPECT_EQ(List(n, s, 4), "ST");
  EXPECT_EQ(List(n, s, 6), "W");
  // The copy of a candidate added with 2 has this rule's bit, and no other, in rule set 2, and its
  // depth is 3.
  EXPECT_EQ(n.m_aui64RuleSets[2], std::uint64_t{1} << R::kSplitTypeAndDirectionalFromStreetName);
  EXPECT_EQ(n.m_ui64RuleDepth, 3u);
  EXPECT_FALSE(c.IsActive());
  // The candidate is consumed: a second call makes nothing.
  const std::uint64_t made = p->CopyCount();
  EXPECT_FALSE(p->SplitTypeAndDirectionalFromStreetName(c, s));
  EXPECT_EQ(p->CopyCount(), made);
}

TEST_F(CanadianStreetRulesTest, NamesThatDoNotSplit) {
  // Two blanks; a word before the last that is no street type.
  for (const char* name : {"ST CATHERINE W", "MAIN GARDEN OAK W"}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, name);
    EXPECT_FALSE(p->SplitTypeAndDirectionalFromStreetName(c, s)) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
    // A rule that does not apply must leave the candidate active, or this reading of the address
    // would be lost without a replacement.
    EXPECT_TRUE(c.IsActive()) << name;
  }
}

TEST_F(CanadianStreetRulesTest, FourWordNameGivesTypeAndDirectionalWithTheRest) {
  struct Case {
    const char* name;
    bool split;
    const char* street;
    const char* type;
    const char* directional;
  };
  // Everything after the type goes to the directional, with a hyphen turned into a blank: "N-EAST"
  // is written as "N EAST".
  const Case cases[] = {
      {"MAIN ST W 5", true, "MAIN", "ST", "W 5"},
      {"MAIN ST N-EAST", true, "MAIN", "ST", "N EAST"},
      {"MAIN ST-N EAST", false, "", "", ""},  // no blank before the hyphen
      {"MAIN OAK W 5", false, "", "", ""},     // OAK is no street type
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, k.name);
    EXPECT_FALSE(p->SplitFourWordStreetName(c, s)) << k.name;
    // Stops the test on a mismatch, so that Copy(0) is not read when no copy was made.
    ASSERT_EQ(p->CopyCount() != 0, k.split) << k.name;
    if (!k.split) continue;
    CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(List(n, s, 2), k.street) << k.name;
    EXPECT_EQ(List(n, s, 4), k.type) << k.name;
    EXPECT_EQ(List(n, s, 6), k.directional) << k.name;
  }
}

TEST_F(CanadianStreetRulesTest, HouseNumberBecomesTheName) {
  struct Case {
    const char* number;
    bool staysActive;
  };
  // A number ending in a compass letter may still be the civic number.
  const Case cases[] = {{"7", false}, {"7E", true}, {"7W", true}, {"7A", false}};
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s = Street(c, "", k.number);
    // The type joins the number in the new name: "7" and "AVE" give "7 AVE". List 4 and the
    // street's number parts must then be empty, or the same words would count twice.
    c.SetStreetElementListText(s, 4, Text("AVE"));
    EXPECT_FALSE(p->UseHouseNumberAsStreetName(c, s));
    EXPECT_EQ(c.IsActive(), k.staysActive) << k.number;
    ASSERT_EQ(p->CopyCount(), 1u);
    CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(List(n, s, 2), std::string(k.number) + " AVE") << k.number;
    EXPECT_EQ(List(n, s, 4), "") << k.number;
    EXPECT_EQ(n.GetStreetPartCount(s), 0u) << k.number;
  }
}

TEST_F(CanadianStreetRulesTest, SecondStreetInformationIsUnitAndDirection) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s1 = Street(c, "MAIN");
  const std::uint64_t s2 = Street(c, "", nullptr, 0x2);
  // The text is split at the blank: "S" becomes the first street's directional and "12" a unit
  // number. The second street entry is then dropped from the copy.
  c.SetStreetElementListText(s2, 9, Text("S 12"));
  EXPECT_FALSE(p->MergeSecondStreetInfo(c, s1, s2));
  ASSERT_EQ(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(n.GetStreetCount(), 1u);
  EXPECT_EQ(List(n, s1, 6), "S");
  ASSERT_EQ(n.GetSubBuildingCount(), 1u);
  EXPECT_EQ(UnitNumber(n, 0), "12");
  EXPECT_EQ(n.GetSubBuildingLevelFlags(0), 0x41u);
  // The same mark bit makes a level 0 result correctable in the SERP category.
  EXPECT_NE(n.m_ui32ElementPositionMarks & 0x200000u, 0u);
  EXPECT_FALSE(c.IsActive());

  // "S" alone holds no blank: nothing.
  auto q = MakeProcessor();
  CandidateRecord& d = q->AddSearchCandidate(5);
  Street(d, "MAIN");
  d.SetStreetElementListText(Street(d, "", nullptr, 0x2), 9, Text("S"));
  // The indexes are literal: "MAIN" was added first and is entry 0, the second street is entry 1.
  EXPECT_FALSE(q->MergeSecondStreetInfo(d, 0, 1));
  EXPECT_EQ(q->CopyCount(), 0u);
}

TEST_F(CanadianStreetRulesTest, SecondStreetPromotedOnlyFromTheNextRun) {
  for (std::int64_t second : {4, 5}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s1 = Street(c, "ACME PLAZA");
    // The second street must carry the value directly after this one: 4 follows 3 and is promoted,
    // 5 leaves a gap and makes no copy.
    c.SetStreetTokenInfo1(s1, 3);
    const std::uint64_t s2 = Street(c, "MAIN", "12", 0x2);
    c.SetStreetTokenInfo1(s2, second);
    EXPECT_FALSE(p->PromoteSecondStreet(c, s1, s2));
    if (second != 4) {
      EXPECT_EQ(p->CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p->CopyCount(), 1u);
    CandidateRecord& n = p->Copy(0);
    ASSERT_EQ(n.GetStreetCount(), 1u);
    EXPECT_EQ(List(n, 0, 2), "MAIN");
    // The mask keeps the low six bits, where the level stands, so type bits such as 0x40 do not
    // matter. The promoted street has moved from level 0x2 to 0x1, and the copy has a building in
    // addition.
    EXPECT_EQ(n.GetStreetLevelFlags(0) & 0x3fu, 0x1u);
    ASSERT_EQ(n.GetBuildingCount(), 1u);
    EXPECT_TRUE(c.IsActive());
  }
}

TEST_F(CanadianStreetRulesTest, LeadingAndTrailingTypesMoveToTheDescriptors) {
  // "AVE MAIN" with trailing type "ST": the leading type becomes the
  // descriptor, the old trailing one part of the name.
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "AVE MAIN");
  c.SetStreetElementListText(s, 4, Text("ST"));
  EXPECT_FALSE(p->MoveLeadingTypeToDescriptor(c, s));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(List(p->Copy(0), s, 3), "AVE");
  EXPECT_EQ(List(p->Copy(0), s, 2), "MAIN ST");
  EXPECT_EQ(List(p->Copy(0), s, 4), "");
  EXPECT_TRUE(c.IsActive());

  // Leading type "RUE", name "MAIN N": a directional, and no type before it.
  auto q = MakeProcessor();
  CandidateRecord& d = q->AddSearchCandidate(5);
  const std::uint64_t t = Street(d, "DU LAC N");
  // The "N" at the end goes to list 6. With no type word before it, list 3 is emptied and "RUE"
  // returns to the front of the name.
  d.SetStreetElementListText(t, 3, Text("RUE"));
  EXPECT_FALSE(q->MoveTrailingTypeToDescriptor(d, t));
  ASSERT_EQ(q->CopyCount(), 1u);
  EXPECT_EQ(List(q->Copy(0), t, 3), "");
  EXPECT_EQ(List(q->Copy(0), t, 2), "RUE DU LAC");
  EXPECT_EQ(List(q->Copy(0), t, 6), "N");
  EXPECT_TRUE(d.IsActive());
}

}  // namespace
}  // namespace QV
