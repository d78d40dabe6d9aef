// The Brazilian street-name and house-number rules: the copies each makes,
// and when it retires its source.

#include <string>

#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Calls the Brazilian street-name rules one at a time on a hand-built candidate and compares the
// copy each derives with its source. A street's name is in list 2, its additional information in
// list 9 and its house number in the first part, and the copy's street is read at the index it had
// in the source. Wherever the answer is checked it is false, even after a copy was made or the
// source retired, so the outcome has to be read from the copy count, the copy's texts and the
// source's active flag.
class BrazilianStreetNameRulesTest : public BrazilianProcessorFixture {};

TEST_F(BrazilianStreetNameRulesTest, BlockDesignatorsMoveToTheAdditionalInformation) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The cut falls before the second designator: QUADRA 10 stays as the name and CONJUNTO A moves
  // to list 9.
  const std::uint64_t a = AddStreet(c, 0x1, "QUADRA 10 CONJUNTO A");
  EXPECT_FALSE(p->SplitNumberFromStreetName(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(List(p->Copy(0), a, 2), "QUADRA 10");
  EXPECT_EQ(List(p->Copy(0), a, 9), "CONJUNTO A");
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[2], std::uint64_t{1} << BrazilRule::kSplitNumberFromStreetName);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(BrazilianStreetNameRulesTest, NamesWithoutABlockWordStayWhole) {
  // QUADRA has nothing after it that could be split off, RUA AUGUSTA has no number, and the last
  // name has a number but no block word in front of it.
  for (const char* name : {"QUADRA", "RUA AUGUSTA", "RUA DAS FLORES 12"}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    EXPECT_FALSE(p->SplitNumberFromStreetName(c, AddStreet(c, 0x1, name))) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
  }
}

TEST_F(BrazilianStreetNameRulesTest, AUnitWordAfterTheNumberBecomesASubBuilding) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The number inside the name wins: 120 becomes the house number in place of 2, CASA becomes the
  // sub-building, and RUA DAS FLORES remains. The sub-building also gets one part.
  const std::uint64_t a = AddStreet(c, 0x1, "RUA DAS FLORES 120 CASA", "2");
  EXPECT_FALSE(p->SplitSubBuildingWordFromStreetName(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(List(copy, a, 2), "RUA DAS FLORES");
  EXPECT_EQ(Number(copy, a), "120");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(0, 2).JoinText()), "CASA");
  EXPECT_EQ(copy.GetSubBuildingPartCount(0), 1u);
  // Unlike the block split above, this rule retires its source, so only the new reading goes on.
  EXPECT_FALSE(c.IsActive());
}

TEST_F(BrazilianStreetNameRulesTest, BarretosKeepsItsNumberedAvenueBesideTheSource) {
  struct Case {
    const char* postal;
    const char* locality;
    bool sourceActive;
  };
  // The merged copy is made in all three cases, and only the fate of the source differs. It stays
  // active for the postal code 14780972 without a locality and for the locality Barretos without a
  // postal code. It is retired when the locality is SAO PAULO, even though the postal code has the
  // same digits.
  for (const Case& k : {Case{"14780972", nullptr, true}, Case{"14780-972", "SAO PAULO", false},
                        Case{"", "Barretos", true}}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, "AVENIDA", "15");
    // The test looks at the first character, so an empty string adds no postal code entry at all
    // instead of one with an empty text.
    if (*k.postal != 0) c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 3, Text(k.postal));
    if (k.locality != nullptr) AddLocality(c, 0x1, k.locality);
    EXPECT_FALSE(p->MergeHouseNumberIntoStreetName(c, a, AddressRecord::kNotFound, false));
    ASSERT_EQ(p->CopyCount(), 1u) << k.postal;
    EXPECT_EQ(List(p->Copy(0), a, 2), "AVENIDA 15") << k.postal;
    // The number now belongs to the name. Had its part stayed, 15 would appear twice in the
    // address.
    EXPECT_EQ(p->Copy(0).GetStreetPartCount(a), 0u);
    EXPECT_EQ(c.IsActive(), k.sourceActive) << k.postal;
  }
}

TEST_F(BrazilianStreetNameRulesTest, NoNumberMergeForKilometresOrANumberedName) {
  {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, "RODOVIA BR 116", "23");
    c.SetStreetPartElementListText(a, 0, 2, Text("km"));
    EXPECT_FALSE(p->MergeHouseNumberIntoStreetName(c, a, AddressRecord::kNotFound, false));
  }
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The name already ends in a number, and a merge would give RUA 12 15, in which the two could no
  // longer be told apart.
  const std::uint64_t a = AddStreet(c, 0x1, "RUA 12", "15");
  EXPECT_FALSE(p->MergeHouseNumberIntoStreetName(c, a, AddressRecord::kNotFound, false));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(BrazilianStreetNameRulesTest, TheFloorLeavesWithTheNextStreet) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // Read from the end, 5 AND is the floor, 12 the house number and RUA X the name. The floor and
  // the second street share one residue entry, the floor first.
  const std::uint64_t a = AddStreet(c, 0x1, "RUA X 12 5 AND");
  AddStreet(c, 0x2, "SALA 3");
  EXPECT_FALSE(p->SplitFloorFromStreetName(c, a, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(List(copy, a, 2), "RUA X");
  EXPECT_EQ(Number(copy, a), "12");
  EXPECT_EQ(copy.GetStreetCount(), 1u);
  ASSERT_EQ(copy.residueEntries.Count(), 1u);
  // Exactly the floor and the second street once, without its number twice.
  EXPECT_EQ(ResidueList(copy, 0, 1), "5 AND SALA 3");
  EXPECT_TRUE(c.IsActive());
  EXPECT_FALSE(p->SplitFloorFromStreetName(c, AddStreet(c, 0x1, "RUA X ANDRADE"), 1));
}

TEST_F(BrazilianStreetNameRulesTest, ABlockNumberJoinsTheName) {
  for (const char* number : {"BL A", "bl 3", "BLA 3", "BL"}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, "QUADRA 5", number);
    // Works out the expected result from the text: BL in either case, then a blank. "BL A" and "bl
    // 3" have the blank at position 2, "BLA 3" has an A there, and "BL" is too short, so the
    // length is tested first.
    const bool merged = std::string(number).size() > 2 && number[2] == ' ';
    EXPECT_FALSE(p->MergeBlockIntoStreetName(c, a));
    ASSERT_EQ(p->CopyCount(), merged ? 1u : 0u) << number;
    // The source is retired exactly when a copy was made, so one active reading is left either
    // way.
    EXPECT_EQ(c.IsActive(), !merged) << number;
    if (merged) {
      EXPECT_EQ(List(p->Copy(0), a, 2), std::string("QUADRA 5 ") + number);
      EXPECT_EQ(p->Copy(0).GetStreetPartCount(a), 0u);
    }
  }
}

TEST_F(BrazilianStreetNameRulesTest, LotsBracketsAndTrailingNumbers) {
  {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, "QUADRA 5", "10");
    const std::uint64_t g = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(g, 1, Text("LT 7"));
    EXPECT_FALSE(p->MergeLotIntoStreetName(c, a, g));
    ASSERT_EQ(p->CopyCount(), 1u);
    // Only the lot joins the name and its sub-building is removed. The house number 10 does not
    // become part of the name.
    EXPECT_EQ(List(p->Copy(0), a, 2), "QUADRA 5 LT 7");
    EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 0u);
  }
  for (const char* name : {"RUA AUGUSTA (FUNDOS)", "(A) RUA", "A(B)"}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t a = AddStreet(c, 0x1, name);
    p->SplitBracketFromStreetName(c, a);
    // Only here does the bracket follow a name and a blank. "(A) RUA" has nothing before it and
    // "A(B)" has no blank, so both stay whole.
    const bool split = std::string(name) == "RUA AUGUSTA (FUNDOS)";
    ASSERT_EQ(p->CopyCount(), split ? 1u : 0u) << name;
    if (split) {
      EXPECT_EQ(List(p->Copy(0), a, 2), "RUA AUGUSTA");
      // The brackets move along with their content, while the blank before them is dropped.
      EXPECT_EQ(List(p->Copy(0), a, 9), "(FUNDOS)");
    }
  }
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // Cut at the number: what stands before 1500 is the name, 1500 the house number and what follows
  // the additional information. The source stays active beside this copy.
  const std::uint64_t a = AddStreet(c, 0x1, "RUA AUGUSTA 1500 FUNDOS");
  EXPECT_FALSE(p->SplitTrailingNumberFromStreetName(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(List(p->Copy(0), a, 2), "RUA AUGUSTA");
  EXPECT_EQ(Number(p->Copy(0), a), "1500");
  EXPECT_EQ(List(p->Copy(0), a, 9), "FUNDOS");
  EXPECT_TRUE(c.IsActive());
}

}  // namespace
}  // namespace QV
