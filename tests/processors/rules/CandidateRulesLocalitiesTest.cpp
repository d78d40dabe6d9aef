// The locality-text candidate rules: a trailing province abbreviation, a
// level-2 locality read from the sub-building's line, and a locality text
// that is two names.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

class CandidateRulesLocalitiesTest : public CandidateRuleTest {
 protected:
  // A locality entry of `level` (flags bit) with the name and origin values.
  std::uint64_t AddLocality(CandidateRecord& c, std::uint32_t flags, const char* name,
                            std::int64_t line, std::int64_t order, std::uint32_t origin) {
    const std::uint64_t l = c.AddLocalityEntry(flags);
    c.SetLocalityElementListText(l, 1, T(name));
    c.localityEntries.At(l).fields.token1 = line;
    c.localityEntries.At(l).fields.token2 = order;
    c.localityEntries.At(l).fields.token3 = origin;
    return l;
  }
};

TEST_F(CandidateRulesLocalitiesTest, TrailingTwoLettersBecomeTheProvinceAbbreviation) {
  const struct {
    const char* name;
    bool copied;
    const char* locality;  // the copy's locality name
  } cases[] = {
      // The separators before the letters stay with neither part.
      {"SPRINGFIELD IL", true, "SPRINGFIELD"},
      {"SPRINGFIELD,IL", true, "SPRINGFIELD"},
      {"SPRINGFIELD-il", true, "SPRINGFIELD"},
      {"SPRINGFIELD / IL", true, "SPRINGFIELD"},
      {"SAINT-JEAN, QC", true, "SAINT-JEAN"},  // a separator inside the name stays
      {"SPRINGFIELD I2", false, ""},  // a digit is no abbreviation
      {"SPRINGFIELDIL", false, ""},   // no separator before the letters
      {"AB", false, ""},              // too short
      {"A IL", true, "A"},            // four characters are enough
      {", IL", false, ""},            // nothing but separators before the letters
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, k.name, 1, 0, 4);
    EXPECT_FALSE(p.RuleLocalityProvinceSuffix(c, 0)) << k.name;
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.name;
    if (!k.copied) continue;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(S(copy.GetLocalityElementList(0, 1)), k.locality);
    ASSERT_EQ(copy.provinceEntries.Count(), 1u);
    EXPECT_EQ(copy.GetProvinceLevelFlags(0), 0x41u);
    const std::string name(k.name);
    EXPECT_EQ(S(copy.GetProvinceElementList(0, 2)), name.substr(name.size() - 2));
    EXPECT_EQ(copy.m_aui32ChangeFlags[0] & 0x4, 0x4u);
    EXPECT_EQ(copy.m_aui64RuleSets[0], std::uint64_t{1} << 26);
    EXPECT_EQ(c.provinceEntries.Count(), 0u);  // the given candidate is untouched
  }
}

TEST_F(CandidateRulesLocalitiesTest, ProvinceSuffixRunsOncePerHistory) {
  RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddLocality(c, 0x1, "SPRINGFIELD IL", 1, 0, 4);
  EXPECT_FALSE(p.RuleLocalityProvinceSuffix(c, 0));
  EXPECT_FALSE(p.RuleLocalityProvinceSuffix(c, 0));
  EXPECT_EQ(p.CopyCount(), 1u);
  EXPECT_FALSE(p.RuleLocalityProvinceSuffix(c, 255));
  EXPECT_EQ(p.CopyCount(), 1u);
}

TEST_F(CandidateRulesLocalitiesTest, KnownLocalityNameKeepsItsLetters) {
  // "LAKE PA" is a locality of the reference data (its key without blanks);
  // "SPRINGFIELD IL" is not.
  Testing::ReferenceDataWriter writer;
  writer.AddKey(0, "LAKEPA", {3}, {});
  UseDatabase(writer, "USA5BI.MD");
  for (const auto& [name, copied] : {std::pair{"LAKE PA", false}, std::pair{"SPRINGFIELD IL", true}}) {
    RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, name, 1, 0, 4);
    EXPECT_FALSE(p.RuleLocalityProvinceSuffix(c, 0)) << name;
    EXPECT_EQ(p.CopyCount(), copied ? 1u : 0u) << name;
  }
}

TEST_F(CandidateRulesLocalitiesTest, LevelTwoLocalityFromTheUnitLine) {
  // "B WELLINGTON" after the unit on its line: the letter is the unit's
  // suffix and the rest a known locality; "OLD TOWN" is none and goes to
  // the residue. Either way the given candidate is retired.
  const struct {
    const char* text;
    bool asSuffix;
  } cases[] = {{"B WELLINGTON", true}, {"OLD TOWN", false}};
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kNZL, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, "AUCKLAND", 3, 0, 4);
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(u, 1, T("FLAT"));
    c.AddSubBuildingPart(u);
    c.SetSubBuildingPartElementListText(u, 0, 0, T("4"));
    c.subBuildingEntries.At(u).fields.token1 = 2;
    c.subBuildingEntries.At(u).fields.token2 = 1;
    c.subBuildingEntries.At(u).fields.token3 = 4;
    AddLocality(c, 0x2, k.text, 2, 3, 4);
    EXPECT_FALSE(p.RuleLocalityWithSubBuilding(c, 1, u)) << k.text;
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_FALSE(c.IsActive());
    CandidateRecord& copy = p.Copy(0);
    if (k.asSuffix) {
      EXPECT_EQ(S(copy.GetLocalityElementList(1, 1)), "WELLINGTON");
      EXPECT_EQ(S(copy.GetSubBuildingPartElementList(u, 0, 3)), "B");
      EXPECT_EQ(copy.residueEntries.Count(), 0u);
    } else {
      EXPECT_EQ(copy.localityEntries.Count(), 1u);
      ASSERT_EQ(copy.residueEntries.Count(), 1u);
      EXPECT_EQ(S(copy.GetResidueElementList(0, 1)), "OLD TOWN");
      EXPECT_EQ(copy.GetResidueLevelFlags(0), 0x80000000u);
    }
  }
}

TEST_F(CandidateRulesLocalitiesTest, LevelTwoLocalityMustFollowTheUnitOnItsLine) {
  const struct {
    std::int64_t line;
    std::int64_t order;
    std::uint32_t origin;
  } cases[] = {
      {2, 0, 4},   // stands before the unit
      {3, 3, 4},   // another line
      {2, 3, 32},  // another kind of input
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kNZL, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, "AUCKLAND", 3, 0, 4);
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    c.subBuildingEntries.At(u).fields.token1 = 2;
    c.subBuildingEntries.At(u).fields.token2 = 1;
    c.subBuildingEntries.At(u).fields.token3 = 4;
    AddLocality(c, 0x2, "OLD TOWN", k.line, k.order, k.origin);
    EXPECT_FALSE(p.RuleLocalityWithSubBuilding(c, 1, u));
    EXPECT_EQ(p.CopyCount(), 0u);
    EXPECT_TRUE(c.IsActive());
  }
}

class SplitLocalityTest : public CandidateRulesLocalitiesTest {
 protected:
  void SetUp() override {
    for (const char* key : {"HAMPTON", "RIDGEWAY", "NEWPORT", "BEACH", "SAINT", "DENIS", "PORTA"}) {
      writer.AddKey(0, key, {1}, {1});
    }
    UseDatabase(writer, "DEU5BI.MD");
  }
  Testing::ReferenceDataWriter writer;
};

TEST_F(SplitLocalityTest, TwoNamesWrittenTogetherSplitBothWays) {
  RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddLocality(c, 0x1, "HamptonRidgeway", 7, 0, 4);
  EXPECT_FALSE(p.RuleSplitLocality(c, 0));
  ASSERT_EQ(p.CopyCount(), 2u);  // the first run returned false, so both orders
  EXPECT_EQ(p.m_bLocalitySplit, 1);
  const char* expected[2][2] = {{"RIDGEWAY", "HAMPTON"}, {"HAMPTON", "RIDGEWAY"}};
  for (std::uint64_t i = 0; i < 2; ++i) {
    CandidateRecord& copy = p.Copy(i);
    ASSERT_EQ(copy.localityEntries.Count(), 2u);
    EXPECT_EQ(S(copy.GetLocalityElementList(0, 1)), expected[i][0]);
    EXPECT_EQ(S(copy.GetLocalityElementList(1, 1)), expected[i][1]);
    EXPECT_EQ(copy.GetLocalityLevelFlags(1), 0x42u);
    EXPECT_EQ(copy.localityEntries.At(1).fields.token1, 7);
    EXPECT_EQ(copy.m_aui64RuleSets[1], std::uint64_t{1} << 25);
  }
}

TEST_F(SplitLocalityTest, RefusedSplits) {
  const char* cases[] = {
      "NewportBeach",   // the capital leaves fewer than six characters
      "SAINT DENIS",    // SAINT begins too many names
      "Hampton Gardens",  // GARDENS is no locality key
      "Porta Ridgeway Hampton",  // three words
  };
  for (const char* name : cases) {
    RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, name, 1, 0, 4);
    EXPECT_FALSE(p.RuleSplitLocality(c, 0)) << name;
    EXPECT_EQ(p.CopyCount(), 0u) << name;
    EXPECT_EQ(p.m_bLocalitySplit, 0) << name;
  }
}

}  // namespace
}  // namespace QV
