// French rules for rooms, merged buildings, entrances and organisations.

#include "tests/processors/countries/fra/FrenchRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Runs one French rule at a time on a candidate built by hand and reads the result from the copies
// the processor adds. A rule that applies leaves its new reading in a copy, while the source
// candidate keeps the old one; a rule that does not apply adds no copy. The copy count is
// therefore asserted before a copy is read. Token info 1 carries the line of an element, and
// several rules depend on how those lines follow each other.
class FrenchBuildingOrganizationRulesTest : public FrenchRuleFixture {};

TEST_F(FrenchBuildingOrganizationRulesTest, RoomIsASubBuilding) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t b = Building(c, 0x1, "", 3, 1);
  // The room word is given in lower case and must still be recognised.
  c.SetBuildingElementListText(b, 2, Text("chambre"));
  c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, Text("12"));
  p->ChambreToSubBuildingRule(c, b);
  ASSERT_EQ(p->CopyCount(), 1u);
  // In the copy the entry has changed its kind: no building is left and one sub-building stands in
  // its place.
  EXPECT_EQ(p->Copy(0).GetBuildingCount(), 0u);
  EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 1u);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(FrenchBuildingOrganizationRulesTest, BuildingsOfConsecutiveLinesGiveThreeReadings) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t b1 = Building(c, 0x1, "LES PINS", 3, 1);
  const std::uint64_t b2 = Building(c, 0x2, "BAT C", 4, 1);
  p->MergeTwoBuildingsRule(c, b1, b2);
  ASSERT_EQ(p->CopyCount(), 3u);
  EXPECT_EQ(BuildingList(p->Copy(0), 0, 1), "LES PINS BAT C");
  EXPECT_EQ(p->Copy(1).FindBuildingEntryByLevel(0x1, false), b2);
  EXPECT_EQ(BuildingList(p->Copy(2), 0, 1), "BAT C LES PINS");
  EXPECT_EQ(p->Copy(2).GetBuildingTokenInfo1(0), 4);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(FrenchBuildingOrganizationRulesTest, EntranceSubBuildingInFrontOfTheBuilding) {
  struct Case {
    const char* unit;
    std::int64_t line;
    const char* name;  // nullptr: no copy
  } cases[] = {{"ENTREE B 2", 3, "ENTREE B2 LES PINS"},
               {"ENTREE B 2 ESC 3", 3, "ENTREE B2 ESC 3 LES PINS"},
               {"ENT 3", 3, "ENT 3 LES PINS"},
               {"ENTREE B 2", 5, nullptr}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t b = Building(c, 0x1, "LES PINS", 4, 1);
    const std::uint64_t u = SubBuilding(c, 0x1, k.unit, nullptr, k.line, 1);
    p->MergeBuildingAndSubBuildingRule(c, b, u);
    ASSERT_EQ(p->CopyCount(), k.name == nullptr ? 0u : 1u) << k.unit;
    if (k.name == nullptr) continue;
    // The merged name is stored in the existing building entry, and the sub-building is gone from
    // the copy.
    EXPECT_EQ(BuildingList(p->Copy(0), b, 1), k.name);
    EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 0u);
  }
}

TEST_F(FrenchBuildingOrganizationRulesTest, ContactOfTheFirstLineAsInstitution) {
  // "Lycee" matches in mixed case, but neither its accented form nor the longer word "LYCEEN"
  // does; "FRANCEZ" is accepted although it runs on after "FRANCE".
  struct Case {
    const char* contact;
    bool applies;
  } cases[] = {{"AIR FRANCE", true}, {"Lycee Jean Moulin", true},
               {"Lyc\xC3\xA9" "e Jean Moulin", false}, {"LYCEEN DUPONT", false},
               {"FRANCEZ", true}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t ct = c.AddContactEntry(0x1, 0);
    // Read as UTF-8, the bytes C3 A9 become the single letter é.
    const UniString text = UniString::ConstructFromText(k.contact, kCharsetUtf8);
    c.SetContactElementListText(ct, 1, text);
    c.SetContactTokenInfo1(ct, 1);
    p->ContactToOrganizationRule(c, ct, 255);
    ASSERT_EQ(p->CopyCount(), k.applies ? 1u : 0u) << k.contact;
    if (!k.applies) continue;
    const CandidateRecord& copy = p->Copy(0);
    EXPECT_EQ(copy.GetContactCount(), 0u);
    ASSERT_EQ(copy.GetOrganizationCount(), 1u);
    EXPECT_EQ(OrganizationList(copy, 0, 1), k.contact);
    // 9 is 0x8 + 0x1 and marks the first level; the second level in the next tests is 10, or 0x8 +
    // 0x2.
    EXPECT_EQ(copy.GetOrganizationLevelFlags(0), 9u);
    EXPECT_EQ(copy.GetOrganizationTokenInfo1(0), 1);
  }
}

TEST_F(FrenchBuildingOrganizationRulesTest, ContactBelowTheOrganizationIsItsSecondLevel) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t o = c.AddOrganizationEntry(0x1, 0);
  c.SetOrganizationElementListText(o, 1, Text("SOCIETE X"));
  c.SetOrganizationTokenInfo1(o, 1);
  const std::uint64_t ct = c.AddContactEntry(0x1, 0);
  c.SetContactElementListText(ct, 1, Text("SERVICE COMPTABLE"));
  c.SetContactTokenInfo1(ct, 2);
  p->ContactToOrganizationRule(c, ct, o);
  ASSERT_EQ(p->CopyCount(), 1u);
  ASSERT_EQ(p->Copy(0).GetOrganizationCount(), 2u);
  EXPECT_EQ(p->Copy(0).GetOrganizationLevelFlags(1), 10u);
  EXPECT_EQ(OrganizationList(p->Copy(0), 1, 1), "SERVICE COMPTABLE");
}

TEST_F(FrenchBuildingOrganizationRulesTest, ResiduesOfLinesOneAndTwoInLineOrder) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  Residue(c, "SERVICE CLIENTS", 2);
  Residue(c, "SOCIETE X", 1);
  p->ResidueToOrganizationRule(c);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetOrganizationCount(), 2u);
  EXPECT_EQ(OrganizationList(copy, 0, 1), "SOCIETE X");
  EXPECT_EQ(copy.GetOrganizationLevelFlags(0), 9u);
  EXPECT_EQ(OrganizationList(copy, 1, 1), "SERVICE CLIENTS");
  EXPECT_EQ(copy.GetOrganizationLevelFlags(1), 10u);
  EXPECT_EQ(copy.GetResidueCount(), 0u);
  // A residue of line 3 is never an organisation.
  auto q = MakeOpen();
  // A fresh processor starts with no copies, so the count of 0 below belongs to this call alone.
  CandidateRecord& d = q->AddSearchCandidate();
  Residue(d, "SOCIETE X", 3);
  EXPECT_FALSE(q->ResidueToOrganizationRule(d));
  EXPECT_EQ(q->CopyCount(), 0u);
}

}  // namespace
}  // namespace QV
