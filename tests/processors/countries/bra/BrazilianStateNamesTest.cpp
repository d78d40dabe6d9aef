// Localities that bear their state's name: the per-candidate repair and
// the country rule that converts a derived copy.

#include <string>

#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// "SÃO PAULO" in Latin-1.
constexpr const char* kSaoPaulo = "S\xC3O PAULO";

class BrazilianStateNamesTest : public BrazilianProcessorFixture {};

TEST_F(BrazilianStateNamesTest, OnlyTheTwoStateNamesWholeAndExact) {
  struct Case {
    const char* text;
    const char* state;
  };
  // The comparison is with the whole text and is case-sensitive: a longer name, a mere beginning,
  // lower case and the empty text all give null.
  for (const Case& c : {Case{"SAO PAULO", "SP"}, Case{"RIO DE JANEIRO", "RJ"},
                        Case{"SAO PAULO DO POTENGI", nullptr}, Case{"SAO", nullptr},
                        Case{"sao paulo", nullptr}, Case{"", nullptr}}) {
    const char* got = BrazilianStateOfLocality(Text(c.text));
    // A std::string must not be built from a null pointer, so null becomes "-" on both sides,
    // which none of the expected states equals.
    EXPECT_EQ(got == nullptr ? std::string("-") : std::string(got),
              c.state == nullptr ? std::string("-") : std::string(c.state))
        << c.text;
  }
}

TEST_F(BrazilianStateNamesTest, RepairWithAnotherStateMovesTheProvinceToTheResidue) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The accented spelling counts as the state's name too, and it is carried over as written: the
  // province ends up with this text, neither the plain spelling nor "SP".
  AddLocality(c, 0x1, kSaoPaulo);
  AddLocality(c, 0x1, "CAMPINAS");
  AddProvince(c, "MG");
  p->RewriteCandidate(c);
  ASSERT_EQ(c.GetLocalityCount(), 1u);
  // CAMPINAS was added second and is read at 0, because the locality with the state's name has
  // been removed.
  EXPECT_EQ(LocalityText(c, 0), "CAMPINAS");
  ASSERT_EQ(c.residueEntries.Count(), 1u);
  EXPECT_EQ(ResidueList(c, 0, 1), "MG");
  ASSERT_EQ(c.GetProvinceCount(), 1u);
  // AddProvince writes level 0x1, so 0x41 shows that this is the province added by the repair and
  // not the old entry with a new text.
  EXPECT_EQ(c.GetProvinceLevelFlags(0), 0x41u);
  EXPECT_EQ(ProvinceList(c, 0, 3), kSaoPaulo);
}

TEST_F(BrazilianStateNamesTest, RepairWithTheSameStateSetsTheLocalityAside) {
  // The province names the same state in upper or lower case and also as one word among others. It
  // keeps its text in all four spellings, and the locality goes to the residue in its place.
  for (const char* province : {"SP", "sp", "ESTADO SP", "SP - BRASIL"}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    AddLocality(c, 0x1, "CAMPINAS");
    // The state's name comes second here, after CAMPINAS, so the repair does not depend on its
    // being the first locality.
    AddLocality(c, 0x1, "SAO PAULO");
    AddProvince(c, province);
    p->RewriteCandidate(c);
    ASSERT_EQ(c.GetLocalityCount(), 1u) << province;
    EXPECT_EQ(LocalityText(c, 0), "CAMPINAS") << province;
    ASSERT_EQ(c.residueEntries.Count(), 1u) << province;
    EXPECT_EQ(ResidueList(c, 0, 1), "SAO PAULO") << province;
    ASSERT_EQ(c.GetProvinceCount(), 1u) << province;
    EXPECT_EQ(ProvinceList(c, 0, 3), province) << province;
  }
}

TEST_F(BrazilianStateNamesTest, AProvinceOnlyBeginningWithTheLettersNamesAnotherState) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, "CAMPINAS");
  AddLocality(c, 0x1, "SAO PAULO");
  // The letter after SP makes it a different word, so the province is treated like MG above: it
  // goes to the residue and a new province takes the locality's text.
  AddProvince(c, "SPX");
  p->RewriteCandidate(c);
  ASSERT_EQ(c.GetLocalityCount(), 1u);
  EXPECT_EQ(ResidueList(c, 0, 1), "SPX");
  EXPECT_EQ(ProvinceList(c, 0, 3), "SAO PAULO");
}

TEST_F(BrazilianStateNamesTest, RepairWithoutProvinceAddsTheStateAndKeepsTheLocality) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, kSaoPaulo);
  AddLocality(c, 0x1, "CAMPINAS");
  p->RewriteCandidate(c);
  // With no province to displace, nothing goes to the residue and both localities stay. The
  // state's name then stands in the locality and in the added province.
  ASSERT_EQ(c.GetLocalityCount(), 2u);
  EXPECT_EQ(LocalityText(c, 0), kSaoPaulo);
  EXPECT_EQ(c.residueEntries.Count(), 0u);
  ASSERT_EQ(c.GetProvinceCount(), 1u);
  EXPECT_EQ(c.GetProvinceLevelFlags(0), 0x41u);
  EXPECT_EQ(ProvinceList(c, 0, 3), kSaoPaulo);
}

// With two provinces the first goes to the residue and the state name is
// written into the province just added, not into the old second one.
TEST_F(BrazilianStateNamesTest, TheNameGoesIntoTheAddedProvince) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, "RIO DE JANEIRO");
  AddLocality(c, 0x1, "NITEROI");
  AddProvince(c, "MG");
  AddProvince(c, "BA");
  p->RewriteCandidate(c);
  ASSERT_EQ(c.GetProvinceCount(), 2u);
  // Removing MG moves BA from position 1 to 0, and the added province takes position 1. An index
  // taken before the removal would point at the wrong entry.
  EXPECT_EQ(ProvinceList(c, 0, 3), "BA");
  EXPECT_EQ(c.GetProvinceLevelFlags(1), 0x41u);
  EXPECT_EQ(ProvinceList(c, 1, 3), "RIO DE JANEIRO");
  EXPECT_EQ(ResidueList(c, 0, 1), "MG");
}

TEST_F(BrazilianStateNamesTest, RepairNeedsTwoLevelOneLocalitiesAndAWholeStateName) {
  struct Case {
    const char* first;
    std::uint32_t firstLevel;
    const char* second;
    std::uint32_t secondLevel;
  };
  // Each case breaks one condition: a single locality, a second one of level 2, and a text that
  // only begins with a state's name.
  for (const Case& k : {Case{"SAO PAULO", 0x1, nullptr, 0}, Case{"SAO PAULO", 0x1, "MOOCA", 0x2},
                        Case{"SAO PAULO DO POTENGI", 0x1, "NATAL", 0x1}}) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    AddLocality(c, k.firstLevel, k.first);
    if (k.second != nullptr) AddLocality(c, k.secondLevel, k.second);
    // RN differs from both states, so a repair that ran by mistake would show at once by moving it
    // to the residue.
    AddProvince(c, "RN");
    p->RewriteCandidate(c);
    EXPECT_EQ(c.GetLocalityCount(), k.second == nullptr ? 1u : 2u) << k.first;
    EXPECT_EQ(LocalityText(c, 0), k.first);
    EXPECT_EQ(c.residueEntries.Count(), 0u) << k.first;
    EXPECT_EQ(ProvinceList(c, 0, 3), "RN") << k.first;
  }
}

TEST_F(BrazilianStateNamesTest, TheRuleConvertsACopyAndAddsAnEmptyLocality) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, "SAO PAULO");
  // With MOOCA at level 2 the repair alone would do nothing, since it wants two localities of
  // level 1. The empty locality that the rule adds to the copy supplies the second.
  AddLocality(c, 0x2, "MOOCA");
  EXPECT_FALSE(p->StateNameLocalityRule(c, 0));
  EXPECT_TRUE(c.IsActive());
  EXPECT_EQ(c.GetProvinceCount(), 0u);
  ASSERT_EQ(p->CopyCount(), 1u);
  CandidateRecord& copy = p->Copy(0);
  // The source's history was empty, so the copy's set holds this rule's bit alone.
  EXPECT_EQ(copy.m_aui64RuleSets[2], std::uint64_t{1} << BrazilRule::kStateNameLocality);
  EXPECT_EQ(copy.m_ui64RuleDepth, 6u);
  EXPECT_TRUE(copy.IsActive());
  ASSERT_EQ(copy.GetProvinceCount(), 1u);
  EXPECT_EQ(ProvinceList(copy, 0, 3), "SAO PAULO");
  // Sorted by level: the two level-1 entries, then MOOCA.
  ASSERT_EQ(copy.GetLocalityCount(), 3u);
  // MOOCA was at position 1 in the source. The added level-1 entry sorts before it and pushes it
  // to 2.
  EXPECT_EQ(copy.GetLocalityLevel(2), 2u);
  EXPECT_EQ(LocalityText(copy, 2), "MOOCA");
  // A second try would repeat the copy's history.
  EXPECT_FALSE(p->StateNameLocalityRule(c, 0));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(BrazilianStateNamesTest, TheRuleLeavesNoCopyWhenNothingChanges) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, "CAMPINAS");
  AddLocality(c, 0x2, "CAMBUI");
  EXPECT_FALSE(p->StateNameLocalityRule(c, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
  EXPECT_TRUE(c.IsActive());
  c.m_bActive = 0;
  // This locality gets index 2 and does bear a state's name, so the name no longer accounts for
  // the missing copy: the retired source does.
  AddLocality(c, 0x1, "SAO PAULO");
  EXPECT_FALSE(p->StateNameLocalityRule(c, 2));
  EXPECT_EQ(p->CopyCount(), 0u);
}

}  // namespace
}  // namespace QV
