// French street-name rules and the street and building conversions:
// repetition suffixes in front of the name, wide number ranges, a
// street-type word after the name, the activity zone, building words and
// entrances in the street, and a house number with '/'.

#include "tests/processors/countries/fra/FrenchRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Runs the street-name and building rules one at a time on a hand-built record, without the
// dispatcher's conditions in front of them. A rule does not rewrite the candidate it is given: it
// puts the new reading into a copy, and the tests read that copy. Some rules leave the original
// active as a competing reading and others retire it, so the tests check the active flag where
// that matters. The tables include near misses, for which no copy may appear.
class FrenchStreetNameRulesTest : public FrenchRuleFixture {};

// 'BIS' leaves the front of the name and joins the number, so 'BIS RUE DES LILAS' with 12 becomes
// '12 BIS'. The original stays active because both readings are possible.
TEST_F(FrenchStreetNameRulesTest, RepetitionSuffixMovesBehindTheNumber) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "BIS RUE DES LILAS", "12", 4);
  p->RepetitionSuffixRule(c, s);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  // The rest begins with a blank, so 'RUE' stays in the name.
  EXPECT_EQ(StreetList(copy, s, 2), " RUE DES LILAS");
  // The type list stays empty; the rule does not split 'RUE' off the remaining name.
  EXPECT_EQ(StreetList(copy, s, 3), "");
  EXPECT_EQ(HouseNumber(copy, s), "12 BIS");
  EXPECT_NE(copy.m_aui32ChangeFlags[0] & 0x40, 0u);
  EXPECT_TRUE(c.IsActive());
}

// The suffix need not be a whole word, as 'BISCARROSSE' shows, yet 'TERRASSE', which begins with
// TER, is left alone. '12A' is refused because the number ends in a letter.
TEST_F(FrenchStreetNameRulesTest, RepetitionSuffixOnlyAtTheStartAfterADigit) {
  struct Case {
    const char* name;
    const char* number;
    bool applies;
  } cases[] = {{"BISCARROSSE", "3", true}, {"TERRASSE DU PORT", "3", false},
               {"BIS RUE DES LILAS", "12A", false}, {"QUATER ALLEE X", "5", true}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, k.name, k.number, 4);
    p->RepetitionSuffixRule(c, s);
    EXPECT_EQ(p->CopyCount(), k.applies ? 1u : 0u) << k.name;
  }
}

// 1-150 is wide enough and 1-101 is not, so a distance of exactly 100 still counts as a house
// number range. In 32 bits a sum such as 4294967290 plus 100 would wrap to 94, and the last pair
// would wrongly look wide.
TEST_F(FrenchStreetNameRulesTest, WideRangeBecomesTheName) {
  struct Case {
    const char* number;
    bool applies;
  } cases[] = {{"1-150", true}, {"1-101", false},
               // The sum is taken in 64 bits: no wrap past the 32-bit limit.
               {"4294967290-4294967295", false}};
  for (const Case& k : cases) {
    auto p = MakeOpen(true);
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, "LES CHENES", k.number, 4);
    AddPostalCode(c, "13200");
    p->WideNumberRangeRule(c, s);
    ASSERT_EQ(p->CopyCount(), k.applies ? 1u : 0u) << k.number;
    if (!k.applies) continue;
    // The range is no longer a house number, so its street part must be gone from the copy. The
    // original is retired.
    EXPECT_EQ(p->Copy(0).GetStreetPartCount(s), 0u);
    EXPECT_FALSE(c.IsActive());
  }
}

// Two readings come from one call. In the first, the next line is the street: 'RUE' becomes the
// type, 'LA FORET' the name, 12 the number, and 'DES LILAS' moves to a building. In the second,
// 'RUE' is simply appended to the name.
TEST_F(FrenchStreetNameRulesTest, PostDescriptorTakesTheNextLineOrJoinsTheName) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "DES LILAS 12", nullptr, 4, 1);
  c.SetStreetElementListText(s, 4, Text("RUE"));
  Residue(c, "LA FORET", 5, 1);
  // 255 passes "no entry" for the second index, and 4 is the street's own origin.
  p->PostDescriptorRule(c, s, 255, 4);
  ASSERT_EQ(p->CopyCount(), 2u);
  const CandidateRecord& a = p->Copy(0);
  EXPECT_EQ(StreetList(a, s, 2), "LA FORET");
  EXPECT_EQ(StreetList(a, s, 3), "RUE");
  EXPECT_EQ(HouseNumber(a, s), "12");
  EXPECT_EQ(BuildingList(a, 0, 1), "DES LILAS");
  // The street now rests on the residue's text, so it takes the residue's origin 5 in place of its
  // own 4.
  EXPECT_EQ(a.GetStreetTokenInfo1(s), 5);
  EXPECT_EQ(a.GetResidueCount(), 0u);
  // After the first reading's rule pass answered false.
  EXPECT_EQ(StreetList(p->Copy(1), s, 2), "DES LILAS RUE");
  EXPECT_EQ(StreetList(p->Copy(1), s, 4), "");
  EXPECT_FALSE(c.IsActive());
}

// Both residues lie on the line after the street. The one with a digit, 'LE HAMEAU 2', is passed
// over and stays a residue; 'LILAS' completes 'RUE DES'.
TEST_F(FrenchStreetNameRulesTest, ResidueOfTheNextLineJoinsTheName) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "RUE DES", "12", 4, 1);
  Residue(c, "LE HAMEAU 2", 5);
  Residue(c, "LILAS", 5);
  p->ResidueBesideStreetRule(c, s, 4);
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetList(p->Copy(0), s, 2), "RUE DES LILAS");
  EXPECT_EQ(p->Copy(0).GetResidueCount(), 1u);
  EXPECT_TRUE(c.IsActive());
}

// The word is matched in capitals only, so 'za' makes no copy. In the new street name the word
// from list 2 comes before the building name from list 1.
TEST_F(FrenchStreetNameRulesTest, ActivityZoneBuildingBecomesTheStreet) {
  for (const char* word : {"ZA", "za"}) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t b = Building(c, 0x1, "DES PINS", 4);
    c.SetBuildingElementListText(b, 2, Text(word));
    p->ZaBuildingToStreetRule(c, b);
    if (std::string(word) == "za") {
      EXPECT_EQ(p->CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p->CopyCount(), 1u);
    EXPECT_EQ(StreetList(p->Copy(0), 0, 2), "ZA DES PINS");
    EXPECT_EQ(p->Copy(0).GetBuildingCount(), 0u);
    EXPECT_FALSE(c.IsActive());
  }
}

// The building word has to be the last but one, with one word after it. 'BAT A' alone still makes
// a copy and leaves the street name empty; in 'DES LILAS BAT' nothing follows the word, so there
// is none.
TEST_F(FrenchStreetNameRulesTest, BuildingWordBeforeTheLastWordStartsABuilding) {
  struct Case {
    const char* name;
    const char* kept;  // nullptr: no copy
  } cases[] = {{"DES LILAS BAT A", "DES LILAS"}, {"BAT A", ""}, {"DES LILAS BAT", nullptr}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, k.name, nullptr, 4, 1);
    p->BuildingWordInStreetNameRule(c, s);
    ASSERT_EQ(p->CopyCount(), k.kept == nullptr ? 0u : 1u) << k.name;
    if (k.kept == nullptr) continue;
    EXPECT_EQ(StreetList(p->Copy(0), s, 2), k.kept);
    EXPECT_EQ(BuildingList(p->Copy(0), 0, 1), "BAT A");
  }
}

// Two pairs are taken off the end in one call: 'ENTREE 2' becomes the building and 'ESC 4' its
// sub-building. The one copy holds both, not one copy for each pair.
TEST_F(FrenchStreetNameRulesTest, TrailingEntranceAndStairway) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "CHEMIN DE LA GRANDE COTE ESC 4 ENTREE 2", nullptr, 4);
  p->TrailingEntranceRule(c, s);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(BuildingList(copy, 0, 1), "ENTREE");
  EXPECT_EQ(BuildingNumber(copy, 0), "2");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_EQ(SubBuildingList(copy, 0, 1), "ESC");
  EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "4");
  EXPECT_EQ(StreetList(copy, s, 2), "CHEMIN DE LA GRANDE COTE");
}

// The part after the '/' becomes an entrance and the part before it stays as house number, so
// '/12' with nothing in front is refused. 'ENTREE 5 ' before the longer building would give 32
// characters and 'ENT' is used; the shorter one comes to 30 and keeps 'ENTREE'.
TEST_F(FrenchStreetNameRulesTest, SlashNumberPutsTheEntranceInFrontOfTheBuilding) {
  struct Case {
    const char* number;
    const char* building;
    const char* name;  // nullptr: no copy
  } cases[] = {{"/12", "LES PINS", nullptr},
               {"4/5", "RESIDENCE LES JARDINS D", "ENT 5 RESIDENCE LES JARDINS D"},
               {"4/5", "RESIDENCE LES JARDINS", "ENTREE 5 RESIDENCE LES JARDINS"}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, "RUE DES LILAS", k.number, 4);
    const std::uint64_t b = Building(c, 0x1, k.building, 5);
    p->SlashNumberToBuildingRule(c, s, b);
    ASSERT_EQ(p->CopyCount(), k.name == nullptr ? 0u : 1u) << k.number << " " << k.building;
    if (k.name == nullptr) continue;
    const CandidateRecord& copy = p->Copy(0);
    ASSERT_EQ(copy.GetBuildingCount(), 1u);
    EXPECT_EQ(BuildingList(copy, b, 1), k.name);
    EXPECT_EQ(HouseNumber(copy, s), "4");
  }
}

// Levels 0x1, 0x2 and 0x4 are all taken, so no level is free for another building. The rule then
// gives up without a copy instead of overwriting one of the three.
TEST_F(FrenchStreetNameRulesTest, SlashNumberKeepsARealBuildingWhenEveryLevelIsHeld) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "RUE DES LILAS", "4/5", 4);
  Building(c, 0x1, "LES PINS", 5);
  Building(c, 0x2, "BLOC A", 5);
  Building(c, 0x4, "TOUR 3", 5);
  EXPECT_FALSE(p->SlashNumberToBuildingRule(c, s, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

}  // namespace
}  // namespace QV
