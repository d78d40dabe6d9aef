// The country rules of the Netherlands, Portugal, Lithuania and Qatar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Runs the rules of four countries on candidates whose text sits in the wrong kind of entry or is
// spread over several. Apart from the Dutch range rule, which is called directly, the rules are
// reached through ApplyCountryRules. Two of the tests also fill the processor's input record, the
// Dutch postal code and the Portuguese address lines, and this must be done before the rules run.
// Line numbers and word order are handed over as token info, which the tests set by hand.
class CountryRulesNetherlandsPortugalTest : public CountryProcessorFixture {};

TEST_F(CountryRulesNetherlandsPortugalTest, DutchPostalLettersJoinTheLocality) {
  RuleProcessor p(Arguments(Country::kNLD, kProcessBatch));
  const std::uint64_t ip = p.Input().AddPostalCodeEntry(0x1);
  // The input holds 1234 alone while the candidate's code reads 1234 AB, so the letters are an
  // addition of the candidate.
  p.Input().SetPostalCodeElementListText(ip, 3, Text("1234"));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t pc = candidate.AddPostalCodeEntry(0x1);
  candidate.SetPostalCodeElementListText(pc, 3, Text("1234 AB"));
  AddLocality(candidate, 0x1, "AMSTERDAM");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(Narrow(copy.GetPostalCodeElementList(0, 3).JoinText()), "1234");
  // The letters are put in front of the locality that was there, and the postal code keeps its
  // digits.
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "AB AMSTERDAM");
}

TEST_F(CountryRulesNetherlandsPortugalTest, DutchHouseNumberRanges) {
  struct Case {
    const char* number;
    std::vector<std::string> numbers;  // house number of each copy
    bool active;
  };
  // 10-14 becomes 1014 and the candidate stays in use. 12-1 gives two copies, 121 and then 12, and
  // 12-A gives 12 alone; both retire the candidate. -12 has nothing before the hyphen and 12 has
  // no hyphen, so neither is changed.
  for (const Case& c : {Case{"10-14", {"1014"}, true}, Case{"12-1", {"121", "12"}, false},
                        Case{"12-A", {"12"}, false}, Case{"-12", {}, true},
                        Case{"12", {}, true}}) {
    SCOPED_TRACE(c.number);
    RuleProcessor p(Arguments(Country::kNLD, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "DORPSSTRAAT");
    AddStreetNumber(candidate, 0, c.number);
    EXPECT_FALSE(p.SplitHouseNumberRange(candidate, 0));
    ASSERT_EQ(p.CopyCount(), c.numbers.size());
    // The order of the copies counts too: for 12-1 the joined number 121 has to come before 12.
    for (std::uint64_t i = 0; i < c.numbers.size(); ++i) {
      EXPECT_EQ(StreetNumber(p.Copy(i), 0), c.numbers[i]);
    }
    EXPECT_EQ(candidate.IsActive(), c.active);
  }
}

TEST_F(CountryRulesNetherlandsPortugalTest, DutchNameNumberBecomesTheHouseNumber) {
  RuleProcessor p(Arguments(Country::kNLD, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "PLEIN 40 45");
  AddStreetNumber(candidate, 0, "A");
  candidate.SetStreetAttr1(0, 0x80);
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  // The range rule finds nothing in A; the number word 45 moves.
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetNumber(copy, 0), "45");
  // The old house number A is not dropped when 45 takes its place; it goes to the front of the
  // name. 40 stays, as just the last number word is moved.
  EXPECT_EQ(StreetName(copy, 0), "A PLEIN 40");
  // The 0x80 set above is replaced by 0x40 in the copy, not joined with it, which would give 0xc0.
  EXPECT_EQ(copy.GetStreetAttr1(0), 0x40u);
}

TEST_F(CountryRulesNetherlandsPortugalTest, PortugueseStreetFromTheNextLine) {
  RuleProcessor p(Arguments(Country::kPRT, kProcessBatch));
  for (const char* line : {"CAFE CENTRAL", "RUA AUGUSTA", "LISBOA"}) {
    AddFormattedLine(p.Input(), line);
  }
  // The street of line 1 is a business; line 2's words are in the residue.
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "CAFE CENTRAL", 1, 1);
  const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
  candidate.SetResidueElementListText(r, 1, Text("RUA AUGUSTA"));
  candidate.SetResidueTokenInfo1(r, 2);
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  // CAFE CENTRAL leaves the street and becomes the organization, which frees the street for RUA
  // AUGUSTA.
  ASSERT_EQ(copy.GetOrganizationCount(), 1u);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "RUA AUGUSTA");
  // The new street takes over the line number of the residue it was made from, and the residue
  // entry is removed so that the words do not appear twice.
  EXPECT_EQ(copy.GetStreetTokenInfo1(0), 2);
  EXPECT_EQ(copy.residueEntries.Count(), 0u);

  // Words the next line does not end or start with make no candidate.
  RuleProcessor q(Arguments(Country::kPRT, kProcessBatch));
  for (const char* line : {"CAFE CENTRAL", "RUA AUGUSTA", "LISBOA"}) {
    AddFormattedLine(q.Input(), line);
  }
  CandidateRecord& other = q.AddSearchCandidate();
  AddStreet(other, 0x1, "CAFE CENTRAL", 1, 1);
  const std::uint64_t r2 = other.AddResidueEntry(0x80000000u, 0);
  other.SetResidueElementListText(r2, 1, Text("PORTO"));
  other.SetResidueTokenInfo1(r2, 2);
  EXPECT_FALSE(q.ApplyCountryRules(other));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesNetherlandsPortugalTest, LithuanianPostOffice) {
  RuleProcessor p(Arguments(Country::kLTU, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t d = candidate.AddDeliveryServiceEntry(0x1);
  candidate.SetDeliveryServiceElementListText(d, 1, Text("VILNIAUS PSHT"));
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetDeliveryServiceCount(), 0u);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  // The whole text moves from the delivery service to the street unchanged, without parting PSHT
  // from the name.
  EXPECT_EQ(StreetName(copy, 0), "VILNIAUS PSHT");
}

TEST_F(CountryRulesNetherlandsPortugalTest, QatariLocalitiesOfOneLineAreJoined) {
  RuleProcessor p(Arguments(Country::kQAT, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const char* names[3] = {"AL", "DOHA", "JADEEDA"};
  const std::int64_t order[3] = {2, 1, 3};
  for (int i = 0; i < 3; ++i) {
    // The shifted bit gives the masks 1, 2 and 4, so the three localities stand at levels 1 to 3.
    const std::uint64_t l = AddLocality(candidate, 1u << i, names[i]);
    candidate.SetLocalityTokenInfo1(l, 1);
    // The place within the line differs from the order of the entries: AL is second, DOHA first
    // and JADEEDA third. The joined name follows these places and reads DOHA AL JADEEDA.
    candidate.SetLocalityTokenInfo2(l, order[i]);
  }
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "DOHA AL JADEEDA");
}

}  // namespace
}  // namespace QV
