// The country rules of Singapore, Colombia, Malaysia, Austria, the Emirates,
// Mexico and Egypt.

#include <gtest/gtest.h>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Exercises the rules of several countries, with street, building and contact texts that are
// reordered, split or moved to another kind of entry. A table of street names runs through
// ApplyCountryRules, so the country given to the processor decides which rules see the name; the
// rules for Colombian numbers and Austrian blocks are called directly. The counter-examples differ
// from the rewritten cases in a small detail and must leave no copy. The last test fills the
// processor with candidates and expects the dispatcher to answer true without making another copy.
class CountryRulesMixedTest : public CountryProcessorFixture {};

// One street, dispatched for its country: the first copy's street name, or
// "" when no copy was made.
struct StreetCase {
  std::int32_t country;
  const char* name;
  const char* expected;
};

TEST_F(CountryRulesMixedTest, StreetNamesRewrittenByTheDispatchedRules) {
  // In the Colombian names the two numbers change places and a hyphen between them is dropped, so
  // 10A - 45 SUR gives 45 10A SUR; 10A SUR has a single number and stays. In the Malaysian names
  // SS is parted from the digits behind it, while SS 2/24 is already parted and JALAN 5 has no
  // letters before its number. The German case repeats a Singapore name to show that the country
  // decides.
  for (const StreetCase& c : {
           // LOR is written out as LORONG and goes with its number in front of the name. It needs
           // a name before it and a plain number behind it, which is why LOR 3 and LORONG 3A are
           // left alone.
           StreetCase{Country::kSGP, "GEYLANG LOR 3", "LORONG 3 GEYLANG"},
           StreetCase{Country::kSGP, "GEYLANG Lorong 12", "LORONG 12 GEYLANG"},
           StreetCase{Country::kSGP, "GEYLANG LORONG 3A", ""},
           StreetCase{Country::kSGP, "LOR 3", ""},
           StreetCase{Country::kCOL, "10A 45 SUR", "45 10A SUR"},
           StreetCase{Country::kCOL, "10A - 45 SUR", "45 10A SUR"},
           StreetCase{Country::kCOL, "10A SUR", ""},
           StreetCase{Country::kMYS, "JALAN SS2/24", "JALAN SS 2/24"},
           StreetCase{Country::kMYS, "Jalan ss2", "JALAN SS 2"},
           StreetCase{Country::kMYS, "JALAN SS 2/24", ""},
           StreetCase{Country::kMYS, "JALAN 5", ""},
           StreetCase{Country::kDEU, "GEYLANG LOR 3", ""},
       }) {
    SCOPED_TRACE(c.name);
    RuleProcessor p(Arguments(c.country, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, c.name);
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    if (*c.expected == '\0') {
      EXPECT_EQ(p.CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), c.expected);
    // The rewritten name is a further reading, not a replacement: in these cases the given
    // candidate stays in use beside its copy.
    EXPECT_TRUE(candidate.IsActive());
  }
}

TEST_F(CountryRulesMixedTest, ColombianHouseNumberWordsJoinTheName) {
  struct Case {
    const char* number;
    const char* name;
    const char* rest;
  };
  // 45-12 is parted at the hyphen: 45 joins CALLE and 12 remains the house number. 45 B closes up
  // to 45B and leaves the house number empty. A lone 45 is an ordinary house number and stays.
  for (const Case& c : {Case{"45-12", "CALLE 45", "12"}, Case{"45 B", "CALLE 45B", ""},
                        Case{"45", nullptr, nullptr}}) {
    SCOPED_TRACE(c.number);
    RuleProcessor p(Arguments(Country::kCOL, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "CALLE", 1, 1);
    AddStreetNumber(candidate, 0, c.number);
    EXPECT_FALSE(p.MoveNumberWordsToStreetName(candidate, 0));
    if (c.name == nullptr) {
      EXPECT_EQ(p.CopyCount(), 0u);
      EXPECT_TRUE(candidate.IsActive());
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), c.name);
    EXPECT_EQ(StreetNumber(p.Copy(0), 0), c.rest);
    EXPECT_FALSE(candidate.IsActive());  // an element street (origin flags 1) is retired
  }
}

TEST_F(CountryRulesMixedTest, AustrianBlockMovesBeforeTheStiege) {
  RuleProcessor p(Arguments(Country::kAUT, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "HAUPTSTRASSE");
  AddBuilding(candidate, 0x1, "BLOCK A");
  AddSubBuilding(candidate, 0x1, "STIEGE");
  const std::uint64_t part = candidate.AddSubBuildingPart(0);
  candidate.SetSubBuildingPartElementListText(0, part, 0, Text("2"));
  EXPECT_FALSE(p.MoveBlockBuildingToSubBuilding(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetBuildingCount(), 0u);
  ASSERT_EQ(copy.GetSubBuildingCount(), 2u);
  // The block is put in at level 1, and STIEGE is pushed from level 1 to level 2.
  EXPECT_EQ(copy.GetSubBuildingLevel(0), 1u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(0, 1).JoinText()), "BLOCK A");
  EXPECT_EQ(copy.GetSubBuildingLevel(1), 2u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(1, 1).JoinText()), "STIEGE");
  EXPECT_FALSE(candidate.IsActive());

  // Without a sub-building no copy is left behind.
  RuleProcessor q(Arguments(Country::kAUT, kProcessBatch));
  CandidateRecord& alone = q.AddSearchCandidate();
  // There is no sub-building that the block could go in front of, so the rule has to give up
  // without a half-changed copy in the list.
  AddBuilding(alone, 0x1, "BLOCK A");
  EXPECT_FALSE(q.MoveBlockBuildingToSubBuilding(alone, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesMixedTest, VillaNameIsSplitAtAlvorada) {
  RuleProcessor p(Arguments(Country::kARE, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddBuilding(candidate, 0x1, "VILLA AL ALVORADA");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetBuildingCount(), 2u);
  // The name is cut right before ALVORADA. The tail becomes the first building and the part in
  // front of it the second, the reverse of their order in the text.
  EXPECT_EQ(Narrow(copy.GetBuildingElementList(0, 1).JoinText()), "ALVORADA");
  EXPECT_EQ(Narrow(copy.GetBuildingElementList(1, 1).JoinText()), "VILLA AL");

  RuleProcessor q(Arguments(Country::kARE, kProcessBatch));
  CandidateRecord& early = q.AddSearchCandidate();
  AddBuilding(early, 0x1, "VILLA ALVORADA");  // ALVORADA before character 7
  // Counted from 0, ALVORADA starts at character 9 in VILLA AL ALVORADA but at character 6 here,
  // which is too early for the rule.
  EXPECT_FALSE(q.ApplyCountryRules(early));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesMixedTest, MexicanLetterSlashJoinsTheHouseNumber) {
  struct Case {
    const char* before;  // the number's before-text (part list 2)
    const char* after;   // the number's after-text (part list 3)
    const char* expected;  // "" when no copy is made
  };
  // The word A/ at the end of the street name is put directly before 25, which gives A/25.
  // Before-text or after-text on the number, NO or BIS here, keeps the rule from joining them.
  for (const Case& c : {Case{"", "", "A/25"}, Case{"", "BIS", ""}, Case{"NO", "", ""}}) {
    SCOPED_TRACE(std::string(c.before) + "|" + c.after);
    RuleProcessor p(Arguments(Country::kMEX, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "INSURGENTES A/");
    AddStreetNumber(candidate, 0, "25");
    if (*c.before != '\0') candidate.SetStreetPartElementListText(0, 0, 2, Text(c.before));
    if (*c.after != '\0') candidate.SetStreetPartElementListText(0, 0, 3, Text(c.after));
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    if (*c.expected == '\0') {
      EXPECT_EQ(p.CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), "INSURGENTES");
    EXPECT_EQ(StreetNumber(p.Copy(0), 0), c.expected);
  }
}

TEST_F(CountryRulesMixedTest, EgyptianContactRuleMakesNoCopyPastTheLimit) {
  // Both halves of the test use the same candidate, so the number of candidates in the processor
  // is what makes the difference.
  const auto build = [](CandidateRecord& c) {
    const std::uint64_t contact = c.AddContactEntry(0x1, 0);
    c.SetContactElementListText(contact, 1, Text("MR TIMA"));
    c.SetContactTokenInfo3(contact, 4);
    AddStreet(c, 0x1, "ZEFTA", 4, 2);
    AddLocality(c, 0x1, "CAIRO");
  };
  RuleProcessor p(Arguments(Country::kEGY, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  build(candidate);
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  // The texts move on by one kind of entry: MR TIMA from contact to street, ZEFTA from street to
  // locality. ZEFTA is then the one locality of the copy, and CAIRO is no longer among them.
  EXPECT_EQ(copy.GetContactCount(), 0u);
  EXPECT_EQ(StreetName(copy, 0), "MR TIMA");
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "ZEFTA");

  RuleProcessor full(Arguments(Country::kEGY, kProcessBatch));
  CandidateRecord& last = full.AddSearchCandidate();
  build(last);
  // With the first candidate this makes 31. CopyCount stays at 0 because it does not count
  // candidates added this way. The reference last is used after these calls, so adding candidates
  // must not move the existing ones.
  for (int i = 0; i < 30; ++i) full.AddSearchCandidate();
  EXPECT_TRUE(full.ApplyCountryRules(last));
  EXPECT_EQ(full.CopyCount(), 0u);
}

}  // namespace
}  // namespace QV
