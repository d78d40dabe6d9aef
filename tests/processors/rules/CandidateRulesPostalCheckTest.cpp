// The check of a candidate's localities against its postal code.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

class CandidateRulesPostalCheckTest : public CandidateRuleTest {
 protected:
  void SetUp() override {
    // Postal code 75001 links the ids 20, 30 and 40; RIVOLI and PARIS post
    // 30, HALLES 50; LOUVRES is a key of the word index.
    writer.AddIdRecord({20, 30}, {}, {});
    writer.AddIdRecord({40}, {}, {});
    writer.AddKey(1, "75001", {1, 2}, {1, 2});
    writer.AddKey(0, "RIVOLI", {30}, {1});
    writer.AddKey(0, "PARIS", {30}, {1});
    writer.AddKey(0, "HALLES", {50}, {1});
    writer.AddKey(0, "LOUVRES", {60}, {1});
    // Lookup id 30 names PARIS and its district BEAUBOURG, id 31 the
    // district CHATELET; BEAUBOURG posts 30, CHATELET 30 and 31.
    writer.settings.textCharset = 1;
    for (int id = 1; id < 30; ++id) writer.AddLookupString(0, "_OTHER_\xA4L11111");
    writer.AddLookupString(0, "_PARIS_|_BEAUBOURG_\xA4L11111|L21111");
    writer.AddLookupString(0, "_CHATELET_\xA4L21111");
    writer.AddKey(0, "BEAUBOURG", {30}, {1});
    writer.AddKey(0, "CHATELET", {30, 31}, {1, 1});
    UseDatabase(writer, "FRA5BI.MD");
  }
  // Postal code 75001 and the localities L1 "PARIS" and L2 `l2` on the
  // given lines (origin flags 4).
  CandidateRecord& Candidate(RuleProbe& p, const char* l2, std::int64_t postalLine,
                             std::int64_t localityLine) {
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t pc = c.AddPostalCodeEntry(0x1);
    c.SetPostalCodeElementListText(pc, 0, T("75 001"));
    c.postalCodeEntries.At(pc).fields.token1 = postalLine;
    c.postalCodeEntries.At(pc).fields.token3 = 4;
    const std::uint64_t a = c.AddLocalityEntry(0x1);
    c.SetLocalityElementListText(a, 1, T("PARIS"));
    c.localityEntries.At(a).fields.token1 = 1;
    const std::uint64_t b = c.AddLocalityEntry(0x2);
    c.SetLocalityElementListText(b, 1, T(l2));
    c.localityEntries.At(b).fields.token1 = localityLine;
    c.localityEntries.At(b).fields.token3 = 4;
    return c;
  }
  Testing::ReferenceDataWriter writer;
};

TEST_F(CandidateRulesPostalCheckTest, ConfirmedLevelTwoLocalityBecomesLevelOne) {
  RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = Candidate(p, "rivoli", 2, 2);
  EXPECT_FALSE(p.RulePostalCodeLocality(c, 0, 1, 255));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_FALSE(c.IsActive());
  CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetLocalityLevel(1), 1u);
  EXPECT_EQ(copy.GetLocalityLevel(0), 2u);
  EXPECT_EQ(copy.m_aui64RuleSets[0], std::uint64_t{1} << 24);
  EXPECT_FALSE(p.RulePostalCodeLocality(c, 0, 1, 255));  // retired now
  EXPECT_EQ(p.CopyCount(), 1u);
}

TEST_F(CandidateRulesPostalCheckTest, UnconfirmedOrOtherLineLocalitiesStay) {
  const struct {
    const char* locality;
    std::int64_t localityLine;
  } cases[] = {
      {"RIVOLI", 3},   // not on the postal code's line
      {"HALLES", 2},   // the postal code does not link it
      {"LOUVRES", 2},  // already a key of the index: consistent
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
    CandidateRecord& c = Candidate(p, k.locality, 2, k.localityLine);
    EXPECT_FALSE(p.RulePostalCodeLocality(c, 0, 1, 255)) << k.locality;
    EXPECT_EQ(p.CopyCount(), 0u) << k.locality;
    EXPECT_TRUE(c.IsActive());
  }
}

TEST_F(CandidateRulesPostalCheckTest, LeadingWordsOfTheCodesLocalityAreRewritten) {
  // "<district> PARIS" as the level-1 locality: the district's key shares
  // id 30 with the postal code and the rest, PARIS, is a value of id 30.
  const struct {
    const char* locality;
    const char* district;  // the text the copy keeps beside PARIS
    std::uint32_t districtLevel;
    bool retired;          // the given candidate
  } cases[] = {
      // A value of id 30 too: added as a further locality.
      {"BEAUBOURG PARIS", "BEAUBOURG", 0, false},
      // A value of id 31 only: placed at its own level, and the copy
      // replaces the candidate.
      {"CHATELET PARIS", "CHATELET", 2, true},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t pc = c.AddPostalCodeEntry(0x1);
    c.SetPostalCodeElementListText(pc, 0, T("75001"));
    c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, T(k.locality));
    EXPECT_FALSE(p.RulePostalCodeLocality(c, 0, 255, 255)) << k.locality;
    ASSERT_EQ(p.CopyCount(), 1u) << k.locality;
    EXPECT_EQ(c.IsActive(), !k.retired) << k.locality;
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.localityEntries.Count(), 2u) << k.locality;
    EXPECT_EQ(S(copy.GetLocalityElementList(0, 1)), "PARIS");
    EXPECT_EQ(copy.GetLocalityLevel(0), 1u);
    EXPECT_EQ(S(copy.GetLocalityElementList(1, 1)), k.district);
    if (k.districtLevel != 0) {
      EXPECT_EQ(copy.GetLocalityLevel(1), k.districtLevel);
    }
  }
}

TEST_F(CandidateRulesPostalCheckTest, AProvinceReadAsTheCodesLocalityIsNotKeptBesideIt) {
  // A candidate without a town whose province text names a locality of its
  // postal code: the copy reads that text as the town, and the same words
  // are no longer a province typed (a result would report the file's
  // province as a correction of them).
  RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 0, T("75001"));
  c.SetProvinceElementListText(c.AddProvinceEntry(0x1), 3, T("PARIS"));
  EXPECT_FALSE(p.RulePostalCodeLocality(c, 255, 255, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.localityEntries.Count(), 1u);
  EXPECT_EQ(S(copy.GetLocalityElementList(0, 1)), "PARIS");
  EXPECT_EQ(copy.GetLocalityLevel(0), 1u);
  EXPECT_EQ(copy.provinceEntries.Count(), 0u);
  // The given candidate keeps its province.
  EXPECT_EQ(c.provinceEntries.Count(), 1u);
}

TEST_F(CandidateRulesPostalCheckTest, NothingWithoutAPostalCode) {
  RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  c.SetLocalityElementListText(c.AddLocalityEntry(0x2), 1, T("RIVOLI"));
  EXPECT_FALSE(p.RulePostalCodeLocality(c, 255, 0, 255));
  EXPECT_EQ(p.CopyCount(), 0u);
}

}  // namespace
}  // namespace QV
