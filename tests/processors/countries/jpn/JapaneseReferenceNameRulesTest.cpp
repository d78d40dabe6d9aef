// The Japanese rules driven by reference names: the district re-split, the
// exchange of a romanised municipality into level 1, the 町 of a block area
// under variant keys and the split of an unknown four-character district.
// Names are romanised where the rule reads any script: the fixture's key
// index stores Japanese script as "_".

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

using namespace JapaneseRules;

class JapaneseReferenceNameRulesTest : public JapaneseRulesFixture {
 protected:
  // Depth 5: the copies get no rules of their own.
  CandidateRecord& AreaCandidate(RulesProbeJPN& p, const char* l1, const char* l2,
                                 const char* l3) {
    CandidateRecord& c = p.AddRunCandidate();
    c.m_ui64RuleDepth = 5;
    if (l1 != nullptr) AddLocality(c, 1, l1);
    if (l2 != nullptr) AddLocality(c, 2, l2);
    if (l3 != nullptr) AddLocality(c, 3, l3);
    return c;
  }
  static std::uint64_t L(const CandidateRecord& c, int level) {
    return c.FindLocalityEntryByLevel(1u << (level - 1), false);
  }
  bool Resplit(RulesProbeJPN& p, CandidateRecord& c) {
    return p.RuleResplitLocalities(c, Street(c, 1), L(c, 1), L(c, 2), L(c, 3));
  }
};

TEST_F(JapaneseReferenceNameRulesTest, DistrictRunningIntoTheBlockAreaIsCutAtKnownNames) {
  Name(1, "SAPPORO", {7});
  Name(2, "CHUOKU", {7});
  Name(3, "HONGO", {7});
  auto p = MakeWith();
  CandidateRecord& c = AreaCandidate(*p, "SAPPORO", "CHUOKUHONGO", nullptr);
  EXPECT_FALSE(Resplit(*p, c));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(LocalityAt(n, 2), "CHUOKU");
  EXPECT_EQ(LocalityAt(n, 3), "HONGO");
  EXPECT_EQ(n.GetLocalityCount(), 3u) << "the old whole district is gone";
  // The copy is marked twice.
  EXPECT_EQ(n.m_ui64RuleDepth, 7u);
  EXPECT_EQ(Set2(n), RuleValue(kResplitLocalities));
  EXPECT_FALSE(c.IsActive());
}

TEST_F(JapaneseReferenceNameRulesTest, DistrictOfTwoCharactersTestsItsFirstAsBlockArea) {
  Name(1, "SAPPORO", {7});
  Name(3, "X", {7});
  auto p = MakeWith();
  CandidateRecord& c = AreaCandidate(*p, "SAPPORO", "XY", nullptr);
  EXPECT_FALSE(Resplit(*p, c));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(LocalityAt(n, 2), "");
  EXPECT_EQ(LocalityAt(n, 3), "X");
  ASSERT_EQ(n.GetStreetCount(), 1u);
  EXPECT_EQ(StreetList(n, 0, 2), "Y");
  EXPECT_FALSE(c.IsActive());
}

TEST_F(JapaneseReferenceNameRulesTest, ResplitNeedsNamesOfOneMunicipality) {
  Name(1, "SAPPORO", {7});
  Name(2, "CHUOKU", {8});
  Name(3, "HONGO", {8});
  auto p = MakeWith();
  CandidateRecord& c = AreaCandidate(*p, "SAPPORO", "CHUOKUHONGO", nullptr);
  EXPECT_FALSE(Resplit(*p, c));
  EXPECT_EQ(p->CopyCount(), 0u);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(JapaneseReferenceNameRulesTest, BlockAreaRunningIntoTheNumberIsCut) {
  Name(1, "SAPPORO", {7});
  Name(3, "HONGO", {7});
  auto p = MakeWith();
  CandidateRecord& other = AreaCandidate(*p, "SAPPORO", nullptr, "SHIMO");
  CandidateRecord& c = AreaCandidate(*p, "SAPPORO", nullptr, "HONGO12");
  EXPECT_FALSE(Resplit(*p, c));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(LocalityAt(p->Copy(0), 3), "HONGO");
  EXPECT_EQ(StreetList(p->Copy(0), 0, 2), "12");
  // No run candidate had the block area: every run candidate is closed.
  EXPECT_FALSE(other.IsActive());
  EXPECT_FALSE(c.IsActive());

  // A run candidate with it: no copy; the others are closed.
  auto q = MakeWith();
  CandidateRecord& holder = AreaCandidate(*q, "SAPPORO", nullptr, "HONGO");
  CandidateRecord& d = AreaCandidate(*q, "SAPPORO", nullptr, "HONGO12");
  EXPECT_FALSE(Resplit(*q, d));
  EXPECT_EQ(q->CopyCount(), 0u);
  EXPECT_TRUE(holder.IsActive());
  EXPECT_FALSE(d.IsActive());
}

TEST_F(JapaneseReferenceNameRulesTest, RomanisedMunicipalityInLevelTwoSwapsLevels) {
  Name(1, "KYOTOSHI", {1});
  Name(1, "NARASHI", {2});
  Name(2, "NARASHI", {2});
  struct Case {
    const char* district;
    bool copy;
    bool open;
  };
  const Case cases[] = {
      {"Kyoto-shi", true, false},  // a municipality only: the given is closed
      {"NARA SHI", true, true},    // also a district
      {"京都市", false, true},     // Japanese script is never looked up
      {"OSAKASHI", false, true},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    c.m_ui64RuleDepth = 5;
    const std::uint64_t l1 = c.AddLocalityEntry(1);
    const std::uint64_t l2 = AddLocality(c, 2, k.district);
    EXPECT_FALSE(p->RuleSwapCityLevels(c, l1, l2)) << k.district;
    ASSERT_EQ(p->CopyCount(), k.copy ? 1u : 0u) << k.district;
    EXPECT_EQ(c.IsActive(), k.open) << k.district;
    if (k.copy) {
      const CandidateRecord& n = p->Copy(0);
      EXPECT_EQ(n.GetLocalityLevel(0), 1u) << k.district;
      EXPECT_EQ(LocalityList(n, 0), k.district);
      EXPECT_EQ(n.GetLocalityLevel(1), 2u);
    }
  }
}

TEST_F(JapaneseReferenceNameRulesTest, MachiSuffixGoesOnlyWithVariantKeys) {
  VariantName(3, "本", {3});
  for (bool variants : {true, false}) {
    auto p = MakeWith();
    p->UseVariantKeys(variants);
    CandidateRecord& c = AreaCandidate(*p, "SAPPORO", nullptr, "本町");
    p->ApplyCountryRules(c);
    bool dropped = false;
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      if (Set2(p->Copy(i)) == RuleValue(kDropMachiSuffix)) {
        dropped = true;
        EXPECT_EQ(LocalityAt(p->Copy(i), 3), "本");
      }
    }
    EXPECT_EQ(dropped, variants);
  }
}

TEST_F(JapaneseReferenceNameRulesTest, OnlyAnUnknownFourCharacterDistrictIsSplit) {
  names.AddKey(LookupForm("AKIT"), {9});
  struct Case {
    const char* district;
    const char* kept;  // the copy's district; nullptr: no copy
    const char* street;
  };
  const Case cases[] = {
      {"中央本町", "中央", "本町"},   {"ABCD", "AB", "CD"},
      {"AKIT", nullptr, nullptr},     // a known district name (no prefix)
      {"中央区", nullptr, nullptr},   {"中央本町通", nullptr, nullptr},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = AreaCandidate(*p, nullptr, k.district, nullptr);
    EXPECT_FALSE(p->RuleSplitFourCharDistrict(c, 0)) << k.district;
    ASSERT_EQ(p->CopyCount(), k.kept != nullptr ? 1u : 0u) << k.district;
    if (k.kept == nullptr) continue;
    const CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(LocalityAt(n, 2), k.kept);
    EXPECT_EQ(StreetList(n, 0, 2), k.street);
    EXPECT_EQ(Set2(n), RuleValue(kSplitFourCharDistrict));
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
