// The candidate rules that join words into the street name.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

// Checks the rules that lengthen a street name with a neighbouring building, street, locality,
// additional text or number, and the rule that repairs digits inside it. The helpers give entries
// a line and an order, because joining a building depends on where it stood in the input. Two
// tests also put an address line into the probe's input before calling the rule, since those rules
// consult the original text and not just the candidate. The return value is false throughout; the
// probe's copies show the result, and for the locality rule so does the source's active state.
class CandidateRulesStreetJoinsTest : public CandidateRuleTest {
 protected:
  // The line goes to token1 and the order within it to token2; token3 is the same for all streets
  // here.
  std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t flags, const char* name,
                          std::int64_t line, std::int64_t order) {
    const std::uint64_t s = c.AddStreetEntry(flags, 0, 0);
    c.SetStreetElementListText(s, 2, T(name));
    c.streetEntries.At(s).fields.token1 = line;
    c.streetEntries.At(s).fields.token2 = order;
    c.streetEntries.At(s).fields.token3 = 4;
    return s;
  }
  std::uint64_t AddBuilding(CandidateRecord& c, std::uint32_t flags, const char* name,
                            std::int64_t line, std::int64_t order) {
    const std::uint64_t b = c.AddBuildingEntry(flags, 0, 0);
    c.SetBuildingElementListText(b, 1, T(name));
    c.buildingEntries.At(b).fields.token1 = line;
    c.buildingEntries.At(b).fields.token2 = order;
    return b;
  }
};

TEST_F(CandidateRulesStreetJoinsTest, BuildingBeforeTheStreetJoinsItsName) {
  RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "GARDEN ROAD", 2, 5);
  AddBuilding(c, 0x1, "AFTER", 2, 9);   // stands after the street: never used
  AddBuilding(c, 0x2, "ROSE", 2, 1);
  // Index 1 is ROSE, the building that gets joined. Its number 3 has to move to the street with
  // the name, or it would vanish with the removed entry.
  c.AddBuildingPart(1);
  c.SetBuildingPartElementListText(1, 0, 0, T("3"));
  AddBuilding(c, 0x4, "TOP", 1, 0);
  EXPECT_FALSE(p.RuleBuildingIntoStreet(c));
  ASSERT_EQ(p.CopyCount(), 1u);
  CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(S(copy.GetStreetElementList(0, 2)), "ROSE GARDEN ROAD");
  ASSERT_EQ(copy.GetStreetPartCount(0), 1u);
  EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 0)), "3");
  ASSERT_EQ(copy.buildingEntries.Count(), 2u);
  EXPECT_EQ(S(copy.GetBuildingElementList(0, 1)), "AFTER");
  EXPECT_EQ(copy.GetBuildingLevel(0), 1u);
  EXPECT_EQ(copy.GetBuildingLevel(1), 2u);  // the level-3 building moved down
}

TEST_F(CandidateRulesStreetJoinsTest, NumberedStreetHasNoBuildingJoined) {
  RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "GARDEN ROAD", 2, 5);
  // The part is left without text: its mere presence blocks the rule, although ROSE stands where
  // it was joined in the test above.
  c.AddStreetPart(0, 0, 0);
  AddBuilding(c, 0x1, "ROSE", 2, 1);
  EXPECT_FALSE(p.RuleBuildingIntoStreet(c));
  EXPECT_EQ(p.CopyCount(), 0u);
}

// The names join in the order of the two indexes. The first street has no number, so it takes over
// the 4 of the entry that is removed.
TEST_F(CandidateRulesStreetJoinsTest, SecondStreetJoinsTheFirst) {
  RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "AM", 1, 0);
  AddStreet(c, 0x2, "MARKT", 2, 0);
  c.AddStreetPart(1, 0, 0);
  c.SetStreetPartElementListText(1, 0, 0, T("4"));
  EXPECT_FALSE(p.RuleJoinStreetEntries(c, 0, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.streetEntries.Count(), 1u);
  EXPECT_EQ(S(copy.GetStreetElementList(0, 2)), "AM MARKT");
  EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 0)), "4");
}

// The limit is checked on the two texts without the blank between them: HIGH ST has 7 characters,
// so a locality of 30 reaches 37 and still fits, giving a name of 38 with the blank. Only the
// words NORTH and central retire the source; after RIVERSIDE both readings stay alive.
TEST_F(CandidateRulesStreetJoinsTest, LocalityJoinsTheNameWithinThirtySevenCharacters) {
  const struct {
    const char* locality;
    const char* name;
    bool retired;
  } cases[] = {
      {"NORTH", "HIGH ST NORTH", true},
      {"central", "HIGH ST central", true},
      {"RIVERSIDE", "HIGH ST RIVERSIDE", false},
      // 7 + 30 characters still join; 7 + 31 drop the locality, but the
      // copy is made.
      {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "HIGH ST ABCDEFGHIJABCDEFGHIJABCDEFGHIJ", false},
      {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJK", "HIGH ST", false},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kNZL, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "HIGH", 2, 0);
    // The type word sits in its own list. The rule folds it into the name before adding the
    // locality, so list 4 must be empty in the copy even when the locality was too long.
    c.SetStreetElementListText(0, 4, T("ST"));
    c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, T("AUCKLAND"));
    c.SetLocalityElementListText(c.AddLocalityEntry(0x2), 1, T(k.locality));
    EXPECT_FALSE(p.RuleLocalityIntoStreetName(c, 0, 1));
    ASSERT_EQ(p.CopyCount(), 1u);
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(S(copy.GetStreetElementList(0, 2)), k.name);
    EXPECT_EQ(S(copy.GetStreetElementList(0, 4)), "");
    // AUCKLAND is the one left; the second locality goes in every case, joined or not.
    EXPECT_EQ(copy.localityEntries.Count(), 1u);
    EXPECT_EQ(c.IsActive(), !k.retired) << k.locality;
    EXPECT_TRUE(copy.IsActive());
  }
}

// The candidate is identical in both rounds, so the input line alone decides: the building's text
// has to follow the street name there.
TEST_F(CandidateRulesStreetJoinsTest, BuildingAfterTheNameNeedsTheInputToShowIt) {
  for (const bool shown : {true, false}) {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    const std::uint64_t line = p.Input().AddDeliveryAddressLineEntry(0, 0);
    p.Input().GetDeliveryAddressLineElementList(line, 0).AppendValue(T(shown ? "12 ABBEY ROAD STUDIOS" : "12 ABBEY ROAD"), 0, 0);
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "ABBEY ROAD", 1, 0);
    AddBuilding(c, 0x1, "STUDIOS", 1, 3);
    EXPECT_FALSE(p.RuleBuildingAfterStreetName(c, 0, 0, 255, 1));
    ASSERT_EQ(p.CopyCount(), shown ? 1u : 0u);
    if (!shown) continue;
    EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), "ABBEY ROAD STUDIOS");
    EXPECT_EQ(p.Copy(0).buildingEntries.Count(), 0u);
  }
}

// The exception needs Brazil and a KM followed by a blank, in upper or lower case. KM 12 in
// Germany is ordinary text and joins the name.
TEST_F(CandidateRulesStreetJoinsTest, AddInfoJoinsTheNameExceptABrazilianKilometre) {
  const struct {
    std::int32_t country;
    const char* info;
    bool copied;
  } cases[] = {
      {Country::kBRA, "km 12", false},
      {Country::kBRA, "KM12", true},  // no blank: no kilometre marker
      {Country::kDEU, "KM 12", true},
      {Country::kDEU, "", false},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "RODOVIA", 1, 0);
    c.SetStreetElementListText(0, 9, T(k.info));
    EXPECT_FALSE(p.RuleAddInfoIntoStreetName(c, 0));
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.info;
    if (!k.copied) continue;
    EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), std::string("RODOVIA ") + k.info);
    // The text is moved: it must not remain as additional information beside the longer name.
    EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 9)), "");
  }
}

// A repair starts at the third character at the earliest: the 0 in gr0ve is changed, the one in
// R0AD is not. The repaired name comes out in capitals whatever the input had.
TEST_F(CandidateRulesStreetJoinsTest, LookalikeDigitsInsideWordsBecomeLetters) {
  const struct {
    const char* name;
    const char* repaired;  // empty: no copy
  } cases[] = {
      {"gr0ve", "GROVE"},
      {"MAIN R0AD", "MAIN ROAD"},
      {"R0AD", ""},        // nor does the second character of the text
      {"0AK LANE", ""},    // a digit opening the text stays
      {"ROUTE 66", ""},    // digits next to digits stay
      {"AVENUE", ""},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.name, 1, 0);
    EXPECT_FALSE(p.RuleRepairStreetNameDigits(c, 0));
    const bool copied = *k.repaired != 0;
    ASSERT_EQ(p.CopyCount(), copied ? 1u : 0u) << k.name;
    if (!copied) continue;
    EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), k.repaired);
    // The mask tests this one bit alone, so other change flags may be set without failing the
    // test.
    EXPECT_EQ(p.Copy(0).m_aui32ChangeFlags[0] & 0x40, 0x40u);
  }
}

// The second street is nothing but the number 3. It belongs to the name only if an input line
// begins with it, as in 3 GEYLANG; at the end of the line it does not count.
TEST_F(CandidateRulesStreetJoinsTest, SingaporeNumberJoinsTheStreetWhenALineStartsWithIt) {
  for (const char* text : {"3 GEYLANG", "GEYLANG 3"}) {
    RuleProbe p(Arguments(Country::kSGP, kProcessBatch));
    const std::uint64_t line = p.Input().AddDeliveryAddressLineEntry(0, 0);
    p.Input().GetDeliveryAddressLineElementList(line, 0).AppendValue(T(text), 0, 0);
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "LORONG", 1, 0);
    c.AddStreetPart(0, 0, 0);
    // The first street has its own number already, and unlike in the building rule this does not
    // prevent the join.
    c.SetStreetPartElementListText(0, 0, 0, T("10"));
    AddStreet(c, 0x2, "", 1, 1);
    c.AddStreetPart(1, 0, 0);
    c.SetStreetPartElementListText(1, 0, 0, T("3"));
    EXPECT_FALSE(p.RuleSGPNumberedStreetName(c, 0, 1));
    const bool starts = text[0] == '3';
    ASSERT_EQ(p.CopyCount(), starts ? 1u : 0u) << text;
    if (!starts) continue;
    EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 2)), "LORONG 3");
    // Once its number is part of the name, the nameless second entry is removed.
    EXPECT_EQ(p.Copy(0).streetEntries.Count(), 1u);
  }
}

}  // namespace
}  // namespace QV
