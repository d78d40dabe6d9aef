// French rules for the second locality and for postal codes, bracketed
// towns, two-word localities, town lines before or after the street and
// "CEDEX" read as the street.

#include "tests/processors/countries/fra/FrenchRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Each test builds one parsed candidate by hand, runs a single rule on it directly and then reads
// the copies which that rule added to the processor. Entries have to be in place before the rule
// runs, because it is handed their indexes and line numbers. A rule changes its copies, and the
// source candidate's active state shows whether the old reading still competes or has been
// replaced. Scenarios that count copies get a fresh processor, so each count starts at zero.
class FrenchLocalityRulesTest : public FrenchRuleFixture {};

TEST_F(FrenchLocalityRulesTest, ResidenceLocalityBecomesASubBuilding) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t l1 = Locality(c, 0x1, "RESIDENCE DU PARC");
  const std::uint64_t l2 = Locality(c, 0x2, "NANTES");
  p->LocalityToSubBuildingRule(c, l1, l2);
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(LocalityList(copy, 0, 1), "NANTES");
  // NANTES was added at level 0x2 but now answers to level 0x1 as entry 0: once the residence
  // leaves, the remaining locality has to move up, or the copy would have no first-level town.
  EXPECT_EQ(copy.FindLocalityEntryByLevel(0x1, false), 0u);
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(FrenchLocalityRulesTest, NumberOrLetterAsSecondLocalityGoes) {
  struct Case {
    const char* text;
    std::int64_t line;
    bool residue;
  } cases[] = {{"B", 5, false}, {"12", 5, false}, {"12", 3, true}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, "RUE DES LILAS", "4", 3);
    c.SetStreetPartTokenInfo1(s, 0, 3);
    Locality(c, 0x1, "ANTONY");
    const std::uint64_t l2 = Locality(c, 0x2, k.text, k.line);
    p->SecondLocalityRule(c, l2, 255, s, k.line);
    ASSERT_EQ(p->CopyCount(), 1u) << k.text;
    EXPECT_EQ(p->Copy(0).GetLocalityCount(), 1u);
    EXPECT_EQ(p->Copy(0).GetResidueCount(), k.residue ? 1u : 0u);
    if (k.residue) {
      EXPECT_EQ(p->Copy(0).GetResidueTokenInfo1(0), 2);
    }
    EXPECT_FALSE(c.IsActive());
  }
}

TEST_F(FrenchLocalityRulesTest, CedexAsSecondLocalityIsTheSortingCode) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t l1 = Locality(c, 0x1, "PARIS");
  const std::uint64_t l2 = Locality(c, 0x2, "cedex", 7);
  // No street was added, so 255 takes the place of a street index.
  p->SecondLocalityRule(c, l2, 255, 255, 7);
  ASSERT_EQ(p->CopyCount(), 1u);
  // The word moves into list 6 of the first locality with its lower case kept, so the match on
  // CEDEX ignores case but does not rewrite the input.
  EXPECT_EQ(LocalityList(p->Copy(0), l1, 6), "cedex");
  EXPECT_EQ(p->Copy(0).GetLocalityCount(), 1u);
  EXPECT_NE(p->Copy(0).m_aui32ChangeFlags[0] & 0x8, 0u);
  EXPECT_FALSE(c.IsActive());
  // Without a level-1 locality: nothing.
  auto q = MakeOpen();
  CandidateRecord& d = q->AddSearchCandidate();
  // The CEDEX entry is the only locality here, so there is no town entry whose list 6 could take
  // the word.
  EXPECT_FALSE(q->SecondLocalityRule(d, Locality(d, 0x2, "CEDEX", 7), 255, 255, 7));
  EXPECT_EQ(q->CopyCount(), 0u);
}

TEST_F(FrenchLocalityRulesTest, UnknownWordOfTheNextLineContinuesTheStreet) {
  auto p = MakeOpen(true);
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "RUE DU", nullptr, 4, 1);
  Locality(c, 0x1, "NANTES");
  const std::uint64_t l2 = Locality(c, 0x2, "PARC", 5, 1);
  p->SecondLocalityRule(c, l2, 255, s, 5);
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetList(p->Copy(0), s, 2), "RUE DU PARC");
  EXPECT_TRUE(c.IsActive());
  // A known town is left alone.
  auto q = MakeOpen(true);
  CandidateRecord& d = q->AddSearchCandidate();
  const std::uint64_t t = Street(d, 0x1, "RUE DU", nullptr, 4, 1);
  Locality(d, 0x1, "PARIS");
  // Street text and line numbers repeat the first half, so it is the name NANTES that stops the
  // join.
  EXPECT_FALSE(q->SecondLocalityRule(d, Locality(d, 0x2, "NANTES", 5, 1), 255, t, 5));
  EXPECT_EQ(q->CopyCount(), 0u);
}

TEST_F(FrenchLocalityRulesTest, PostalCodeInsideTheLocality) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t l1 = Locality(c, 0x1, "PARIS 75011 CEDEX", 6);
  p->PostalCodeInLocalityRule(c, l1, 6);
  // Text on both sides of the code gives two readings: one copy keeps CEDEX as the locality and
  // PARIS as residue, the other swaps them.
  ASSERT_EQ(p->CopyCount(), 2u);
  const CandidateRecord& first = p->Copy(0);
  ASSERT_EQ(first.GetPostalCodeCount(), 1u);
  EXPECT_EQ(Narrow(first.GetPostalCodeElementList(0, 3).JoinText()), "75011");
  EXPECT_EQ(first.GetPostalCodeLevelFlags(0), 1u);
  EXPECT_EQ(first.GetPostalCodeTokenInfo1(0), 6);
  EXPECT_EQ(LocalityList(first, l1, 1), "CEDEX");
  EXPECT_EQ(ResidueList(first, 0, 0), "PARIS");
  EXPECT_EQ(LocalityList(p->Copy(1), l1, 1), "PARIS");
  EXPECT_EQ(ResidueList(p->Copy(1), 0, 0), "CEDEX");
  EXPECT_FALSE(c.IsActive());
}

TEST_F(FrenchLocalityRulesTest, PostalCodeReadingsByPlace) {
  struct Case {
    const char* locality;
    // A leading code leaves text on one side only, hence one copy. A code at the end gives none,
    // and neither does 7501A, which is not all digits.
    std::uint64_t copies;
  } cases[] = {{"75011 PARIS BASTILLE", 1}, {"PARIS 75011", 0}, {"PARIS 7501A CEDEX", 0}};
  for (const Case& k : cases) {
    auto p = MakeOpen();
    CandidateRecord& c = p->AddSearchCandidate();
    p->PostalCodeInLocalityRule(c, Locality(c, 0x1, k.locality), 0);
    ASSERT_EQ(p->CopyCount(), k.copies) << k.locality;
    if (k.copies == 1) {
      EXPECT_EQ(LocalityList(p->Copy(0), 0, 1), "PARIS BASTILLE");
    }
  }
}

TEST_F(FrenchLocalityRulesTest, BracketedTownAtTheEndOfTheStreet) {
  auto p = MakeOpen(true);
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "DES LILAS (ANTONY)", nullptr, 4);
  p->BracketedLocalityRule(c, s);
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetList(p->Copy(0), s, 2), "DES LILAS");
  ASSERT_EQ(p->Copy(0).GetLocalityCount(), 1u);
  EXPECT_EQ(LocalityList(p->Copy(0), 0, 1), "ANTONY");
  // 0x42 combines 0x2, the level these tests give a second locality, with the extra bit 0x40.
  EXPECT_EQ(p->Copy(0).GetLocalityLevelFlags(0), 0x42u);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(FrenchLocalityRulesTest, TwoKnownNamesSplitTheLocality) {
  auto p = MakeOpen(true);
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t l1 = Locality(c, 0x1, "VILLENEUVE LOUBET", 6);
  p->SplitTwoWordLocalityRule(c, l1);
  ASSERT_EQ(p->CopyCount(), 2u);
  EXPECT_EQ(LocalityList(p->Copy(0), l1, 1), "LOUBET");
  EXPECT_EQ(LocalityList(p->Copy(0), 1, 1), "VILLENEUVE");
  EXPECT_EQ(p->Copy(0).GetLocalityTokenInfo1(1), 6);
  EXPECT_EQ(LocalityList(p->Copy(1), l1, 1), "VILLENEUVE");
  EXPECT_EQ(LocalityList(p->Copy(1), 1, 1), "LOUBET");
  EXPECT_TRUE(p->LocalitySplit());
  EXPECT_TRUE(c.IsActive());
}

TEST_F(FrenchLocalityRulesTest, TownLineBeforeTheStreet) {
  for (const char* residue : {"ANTONY", "LE HAMEAU 2"}) {
    auto p = MakeOpen(true);
    CandidateRecord& c = p->AddSearchCandidate();
    Street(c, 0x1, "RUE DES LILAS", "12", 4);
    Residue(c, residue, 3);
    p->ResidueLineToLocalityRule(c, 4);
    const bool town = std::string(residue) == "ANTONY";
    ASSERT_EQ(p->CopyCount(), town ? 1u : 0u) << residue;
    if (town) {
      EXPECT_EQ(LocalityList(p->Copy(0), 0, 1), "ANTONY");
    }
  }
}

TEST_F(FrenchLocalityRulesTest, CedexStreetBySortingCodeOrResidue) {
  struct Case {
    const char* code;  // nullptr: no postal code
    bool sortingCode;
  } cases[] = {{nullptr, true}, {"13100", true}, {"13200", true}, {"10000", true},
               {"13300", false}};
  for (const Case& k : cases) {
    auto p = MakeOpen(true);
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = Street(c, 0x1, "cedex", nullptr, 4);
    Building(c, 0x1, "RUE DES LILAS", 5);
    const std::uint64_t l1 = Locality(c, 0x1, "ANTONY");
    if (k.code != nullptr) AddPostalCode(c, k.code);
    p->CedexStreetRule(c, s, l1, 0);
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& copy = p->Copy(0);
    // The word must end up in exactly one place: list 6 of the town or a residue. With 13300 list
    // 6 stays empty and one residue appears; the other cases give the reverse.
    EXPECT_EQ(LocalityList(copy, l1, 6), k.sortingCode ? "cedex" : "") << (k.code ? k.code : "-");
    EXPECT_EQ(copy.GetResidueCount(), k.sortingCode ? 0u : 1u);
    // One street and no building remain in every case: the building RUE DES LILAS takes over the
    // street's place once "cedex" has left it.
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(copy.GetBuildingCount(), 0u);
    EXPECT_FALSE(c.IsActive());
  }
}

}  // namespace
}  // namespace QV
