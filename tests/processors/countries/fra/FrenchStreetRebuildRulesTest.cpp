// French rules that rebuild the street entry (from a residue, the street's
// own text, a building or the second locality) and that exchange street,
// building and sub-building.

#include "tests/processors/countries/fra/FrenchRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Each test hands one rule a small candidate and reads the outcome from the copies the processor
// collects, not from the candidate that was passed in. A case takes a new processor from MakeOpen,
// so Copy(0) is the first copy its own rule call made. The helpers that add a street, building or
// locality return the entry's index, and the rule is called with it. The parent's IsActive then
// tells whether the new reading stands beside the old one or replaces it.
class FrenchStreetRebuildRulesTest : public FrenchRuleFixture {};

TEST_F(FrenchStreetRebuildRulesTest, StreetTextIsSplitIntoTypeAndName) {
  struct Case {
    const char* name;
    // For "LES PINS 12 RUE DE LA PAIX" the words in front of the number, LES PINS, become a
    // building; in the first row nothing stands in front of 12.
    const char* building;  // nullptr: nothing left, no rule pass
  } cases[] = {{"12 RUE DE LA PAIX", nullptr}, {"LES PINS 12 RUE DE LA PAIX", "LES PINS"}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate(0);
    // The whole line goes in as the street's name with no number, so the rule has to find 12 and
    // RUE inside the text itself.
    const std::uint64_t s = Street(c, 0x1, k.name, nullptr, 4);
    p->ResidueToStreetRule(c, s);
    ASSERT_GE(p->CopyCount(), 1u) << k.name;
    const CandidateRecord& copy = p->Copy(0);
    // List 3 of a street holds its type word and list 2 the name, so RUE DE LA PAIX is checked in
    // two pieces.
    EXPECT_EQ(StreetList(copy, s, 3), "RUE");
    EXPECT_EQ(StreetList(copy, s, 2), "DE LA PAIX");
    // The number found is not kept in this reading.
    EXPECT_EQ(copy.GetStreetPartCount(s), 0u);
    if (k.building == nullptr) {
      EXPECT_EQ(p->CopyCount(), 1u);
      EXPECT_EQ(copy.GetBuildingCount(), 0u);
    } else {
      EXPECT_EQ(BuildingList(copy, 0, 1), k.building);
      // The 4 given to the street above passes to the building cut from its text.
      EXPECT_EQ(copy.GetBuildingTokenInfo1(0), 4);
    }
    EXPECT_TRUE(c.IsActive());
  }
  // Without a number the splitter refuses the line: the copy is taken back.
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  EXPECT_FALSE(p->ResidueToStreetRule(c, Street(c, 0x1, "RUE DE LA PAIX", nullptr, 4)));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(FrenchStreetRebuildRulesTest, ResidueBecomesTheStreet) {
  // The second residue is written as two literals because a hex escape takes in every hex digit
  // after it: \xB0 followed directly by 12 would be read as one escape. That row also has its
  // number last, and N° belongs neither to the name nor to the number.
  struct Case {
    const char* residue;
    const char* number;
    const char* type;
    const char* name;
    bool retired;
  } cases[] = {{"12 RUE DE LA PAIX", "12", "RUE", "DE LA PAIX", false},
               {"LES CHARMILLES N\xC2\xB0" "12", "12", "", "LES CHARMILLES", false}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    // The bytes C2 B0 are the degree sign in UTF-8, so the text must be built with that charset.
    UniString text = UniString::ConstructFromText(k.residue, kCharsetUtf8);
    const std::uint64_t r = c.AddResidueEntry(0x80000000u, 0);
    c.SetResidueElementListText(r, 0, text);
    c.SetResidueTokenInfo1(r, 4);
    // 255 stands for "no street entry": this candidate has only a residue, and the rule adds the
    // street to the copy itself.
    p->ResidueToStreetRule(c, 255);
    ASSERT_EQ(p->CopyCount(), 1u) << k.residue;
    const CandidateRecord& copy = p->Copy(0);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(HouseNumber(copy, 0), k.number);
    EXPECT_EQ(StreetList(copy, 0, 3), k.type);
    EXPECT_EQ(StreetList(copy, 0, 2), k.name);
    EXPECT_EQ(copy.GetResidueCount(), 0u);
    EXPECT_EQ(c.IsActive(), !k.retired);
  }
}

TEST_F(FrenchStreetRebuildRulesTest, CidexResidues) {
  // The house number is taken off the end first, so the CIDEX word keeps
  // no number of its own.
  {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    // Both halves of this test use the same four words in a different order, which alone decides
    // whether CIDEX becomes a sub-building or stays a residue.
    Residue(c, "ROUTE X CIDEX 34", 5);
    p->ResidueToStreetRule(c, 255);
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& copy = p->Copy(0);
    ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
    EXPECT_EQ(SubBuildingList(copy, 0, 2), "CIDEX");
    EXPECT_EQ(SubBuildingList(copy, 0, 1), "");
    EXPECT_EQ(copy.GetSubBuildingTokenInfo1(0), 5);
    EXPECT_EQ(HouseNumber(copy, 0), "34");
    // With the number at the end, ROUTE is not split off as a type; the name keeps both words.
    EXPECT_EQ(StreetList(copy, 0, 2), "ROUTE X");
    EXPECT_EQ(copy.GetResidueCount(), 0u);
  }
  // 'CIDEX 34 ROUTE X' splits as number, type and name; the word in front
  // stays the residue.
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  Residue(c, "CIDEX 34 ROUTE X", 5);
  p->ResidueToStreetRule(c, 255);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(copy.GetSubBuildingCount(), 0u);
  EXPECT_EQ(HouseNumber(copy, 0), "34");
  EXPECT_EQ(StreetList(copy, 0, 3), "ROUTE");
  EXPECT_EQ(StreetList(copy, 0, 2), "X");
  // The residue's 5 goes to the street here, where the first half finds it on the sub-building.
  EXPECT_EQ(copy.GetStreetTokenInfo1(0), 5);
  ASSERT_EQ(copy.GetResidueCount(), 1u);
  EXPECT_EQ(ResidueList(copy, 0, 0), "CIDEX");
}

TEST_F(FrenchStreetRebuildRulesTest, BuildingWithCommaRetiresTheParent) {
  // The two passes differ only in ", BAT A". Number and type come out the same, but the text with
  // the comma retires the parent, while the plain one leaves both readings in play.
  for (const bool comma : {true, false}) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t b =
        Building(c, 0x1, comma ? "12 RUE DE LA GARE, BAT A" : "12 RUE DE LA GARE");
    // The second argument is the building's index and the third the locality's; 255 marks the one
    // that does not apply.
    p->StreetFromBuildingOrLocalityRule(c, b, 255);
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& copy = p->Copy(0);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(HouseNumber(copy, 0), "12");
    EXPECT_EQ(StreetList(copy, 0, 3), "RUE");
    // The building's level 0x1 is carried over and 0x40 is added to it: 0x1 | 0x40 = 0x41.
    EXPECT_EQ(copy.GetStreetLevelFlags(0), 0x41u);
    EXPECT_EQ(c.IsActive(), !comma);
  }
}

TEST_F(FrenchStreetRebuildRulesTest, RefusedSecondLocalityBecomesTheStreet) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  Locality(c, 0x2, "LE HAMEAU");
  // The 0 is the locality's index, not its level: it is the only locality entry, although its
  // level is 0x2.
  p->StreetFromBuildingOrLocalityRule(c, 255, 0);
  ASSERT_EQ(p->CopyCount(), 1u);
  // The locality is moved, not duplicated, so the copy must have none left.
  EXPECT_EQ(p->Copy(0).GetLocalityCount(), 0u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 1u);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(FrenchStreetRebuildRulesTest, NumberedSubBuildingBecomesTheStreet) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "LES GLYCINES", "4", 3);
  SubBuilding(c, 0x1, "RUE DES LILAS", "12", 4);
  // This one also begins with RUE but has no number, so the rule passes it over for the one
  // numbered 12.
  SubBuilding(c, 0x2, "RUE DU PARC", nullptr, 5);
  p->SubBuildingToStreetRule(c, s, 3);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  // The copy's street keeps index s; its contents are replaced by the sub-building's, and the old
  // street moves out to a building.
  EXPECT_EQ(StreetList(copy, s, 3), "RUE");
  EXPECT_EQ(StreetList(copy, s, 2), "DES LILAS");
  EXPECT_EQ(HouseNumber(copy, s), "12");
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  // The displaced street's number 4 is not lost: it is appended to the name as plain text.
  EXPECT_EQ(BuildingList(copy, 0, 1), "LES GLYCINES 4");
  EXPECT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(FrenchStreetRebuildRulesTest, SecondLocalityWithStreetTypeBecomesTheStreet) {
  struct Case {
    const char* locality;
    const char* type;
    const char* name;
  } cases[] = {{"AVE FOCH", "AVE", "FOCH"}, {"DE GAULLE", "DE", "GAULLE"}};
  // The second row shows that the first word need not be a real street type: the particle DE is
  // split off as one too, leaving GAULLE as the name.
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, "LES PINS", nullptr, 3);
    const std::uint64_t l = Locality(c, 0x2, k.locality, 4);
    p->LocalityToStreetRule(c, s, l);
    ASSERT_EQ(p->CopyCount(), 1u) << k.locality;
    const CandidateRecord& copy = p->Copy(0);
    EXPECT_EQ(StreetList(copy, s, 3), k.type);
    EXPECT_EQ(StreetList(copy, s, 2), k.name);
    // The former street, which had no number, becomes the building under its bare name.
    EXPECT_EQ(BuildingList(copy, 0, 1), "LES PINS");
    EXPECT_EQ(copy.GetLocalityCount(), 0u);
  }
}

TEST_F(FrenchStreetRebuildRulesTest, SecondBuildingWithStreetTypeBecomesAStreet) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  Building(c, 0x1, "LES PINS");
  const std::uint64_t b = Building(c, 0x2, "DES LILAS");
  // The type word sits in a list of its own, apart from the name DES LILAS.
  c.SetBuildingElementListText(b, 2, Text("RUE"));
  p->BuildingToStreetRule(c, b);
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 1u);
  // LES PINS and DES LILAS were two buildings; one became the street, so one remains.
  EXPECT_EQ(p->Copy(0).GetBuildingCount(), 1u);
  EXPECT_FALSE(c.IsActive());
}

}  // namespace
}  // namespace QV
