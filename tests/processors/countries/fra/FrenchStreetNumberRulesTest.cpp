// French rules for numbers inside street names: "N" and a number at the
// end of the name, a residue "N" and digits before the street, and number
// words inside the name.

#include "tests/processors/countries/fra/FrenchRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Calls the rules that find numbers in or beside a street name directly, each on a small record
// with a known origin. A match goes into a copy as a building, a residue or a house number, and
// the copy's entries are compared with the expected split. Whether the original stays active
// differs by rule and by text, so it is checked along with the copy. The applied rule is also
// recorded in the candidate's history, which keeps a second call from making the same copy again.
class FrenchStreetNumberRulesTest : public FrenchRuleFixture {};

// The 'N' and its number leave the name together and become building 'N12' with the street's
// origin 2. The call answers false although it made a copy: the answer says whether to stop, not
// whether the rule matched.
TEST_F(FrenchStreetNumberRulesTest, NumeroAtTheEndOfTheNameBecomesABuilding) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "RUE DE LA PAIX N12", nullptr, 2);
  EXPECT_FALSE(p->NumeroInStreetNameRule(c, s, 2));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  // Bit 0 of set 2 is the only one set, so the copy's history there names just this rule.
  EXPECT_EQ(copy.m_aui64RuleSets[2], 1u);
  // The starting depth 5 plus one for the copy.
  EXPECT_EQ(copy.m_ui64RuleDepth, 6u);
  EXPECT_EQ(StreetList(copy, s, 2), "RUE DE LA PAIX");
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(BuildingList(copy, 0, 1), "N12");
  EXPECT_EQ(copy.GetBuildingLevelFlags(0), 0x41u);
  EXPECT_EQ(copy.GetBuildingTokenInfo1(0), 2);
  EXPECT_TRUE(c.IsActive());
  // The same history again: nothing.
  EXPECT_FALSE(p->NumeroInStreetNameRule(c, s, 2));
  EXPECT_EQ(p->CopyCount(), 1u);
}

// 'N' and the digits may be two words. A number without 'N' does not count, and a name that is
// nothing but 'N12' is left alone, as no street name would remain.
TEST_F(FrenchStreetNumberRulesTest, NumeroWordAndNamesWithoutIt) {
  struct Case {
    const char* name;
    const char* building;  // nullptr: no copy
  } cases[] = {{"RUE DE LA PAIX N 12", "N 12"}, {"RUE DE LA PAIX 12", nullptr}, {"N12", nullptr}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, k.name, nullptr, 2);
    p->NumeroInStreetNameRule(c, s, 2);
    ASSERT_EQ(p->CopyCount(), k.building == nullptr ? 0u : 1u) << k.name;
    if (k.building != nullptr) {
      EXPECT_EQ(BuildingList(p->Copy(0), 0, 1), k.building);
      EXPECT_EQ(StreetList(p->Copy(0), s, 2), "RUE DE LA PAIX");
    }
  }
}

// The residue's origin 2 is the line before the street's 3. A small 'n' is accepted, but the 'B'
// behind the digits of 'N12B' is not. When the rule applies, only the digits become the house
// number, the residue is used up and the original is retired.
TEST_F(FrenchStreetNumberRulesTest, NumeroResidueOfThePreviousLineIsTheHouseNumber) {
  for (const char* residue : {"n 12", "N12B"}) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, "RUE DES LILAS", nullptr, 3);
    Residue(c, residue, 2);
    p->NumeroResidueRule(c, s, 3);
    if (std::string(residue) == "N12B") {
      EXPECT_EQ(p->CopyCount(), 0u);
      EXPECT_TRUE(c.IsActive());
      continue;
    }
    ASSERT_EQ(p->CopyCount(), 1u);
    EXPECT_EQ(HouseNumber(p->Copy(0), s), "12");
    EXPECT_EQ(p->Copy(0).GetResidueCount(), 0u);
    EXPECT_FALSE(c.IsActive());
  }
}

// The name is read backwards from its end: in 'RUE LOUIS XIV 12 BIS 3' the words 3, BIS and 12 are
// taken and XIV ends the walk. In 'BC 451' the letters go along with the number, and here the
// original is retired.
TEST_F(FrenchStreetNumberRulesTest, TrailingNumberWordsBecomeAResidue) {
  struct Case {
    const char* name;
    const char* kept;
    const char* residue;
    bool retired;
  } cases[] = {{"RUE LOUIS XIV 12 BIS 3", "RUE LOUIS XIV", "12 BIS 3", false},
               {"ZONE ARTISANALE BC 451", "ZONE ARTISANALE", "BC 451", true}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, k.name, nullptr, 4);
    p->NumbersInStreetNameRule(c, s, 4, true, false);
    ASSERT_EQ(p->CopyCount(), 1u) << k.name;
    EXPECT_EQ(StreetList(p->Copy(0), s, 2), k.kept);
    ASSERT_EQ(p->Copy(0).GetResidueCount(), 1u);
    EXPECT_EQ(ResidueList(p->Copy(0), 0, 0), k.residue);
    EXPECT_EQ(p->Copy(0).GetResidueTokenInfo1(0), 4);
    EXPECT_EQ(c.IsActive(), !k.retired);
  }
}

// Unlike XIV in the test above, the single letter V is no boundary, and the call ends without a
// copy.
TEST_F(FrenchStreetNumberRulesTest, OneLetterNumeralsDoNotStopTheWalk) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "RUE HENRI V 12 3", nullptr, 4);
  EXPECT_FALSE(p->NumbersInStreetNameRule(c, s, 4, true, false));
  EXPECT_EQ(p->CopyCount(), 0u);
}

// 'RN' stands at the end of the name and 7 in the number part. With the last argument true the two
// are joined to the residue 'RN 7', and the street loses both its last word and its number part.
TEST_F(FrenchStreetNumberRulesTest, NationalRoadOfAMarkedStreet) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "LIEU DIT RN", "7", 4);
  p->NumbersInStreetNameRule(c, s, 4, true, true);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(ResidueList(copy, 0, 0), "RN 7");
  EXPECT_EQ(StreetList(copy, s, 2), "LIEU DIT");
  EXPECT_EQ(copy.GetStreetPartCount(s), 0u);
  EXPECT_FALSE(c.IsActive());
}

// The digits are joined without a blank, so 12 and a leading 14 give 1214. The rest of the name is
// split again, with 'RUE' in the type list; RepetitionSuffixRule, by contrast, leaves it in the
// name.
TEST_F(FrenchStreetNumberRulesTest, LeadingDigitsContinueTheHouseNumber) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "14 RUE DE LA GARE", "12", 4);
  p->NumbersInStreetNameRule(c, s, 4, true, false);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(HouseNumber(copy, s), "1214");
  EXPECT_EQ(StreetList(copy, s, 3), "RUE");
  EXPECT_EQ(StreetList(copy, s, 2), "DE LA GARE");
  EXPECT_FALSE(c.IsActive());
}

}  // namespace
}  // namespace QV
