// The comparison predicates shared by the pair rules: general delivery, the
// comparable result entries, the exact element tests and the reference
// street found in the input.

#include <gtest/gtest.h>

#include "tests/processors/ranking/RankingTestSupport.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;
using CC = CandidateComparison;

class ComparisonPredicatesTest : public ::testing::Test {
 protected:
  TestAllocator alloc;
  ComparedCandidate x{&alloc, Country::kDEU, 1};
  ComparedCandidate y{&alloc, Country::kDEU, 1};
};

TEST_F(ComparisonPredicatesTest, GeneralDeliveryIgnoresTheStreetScoreWithoutAStreetMatch) {
  x.Set(kTermDeliveryService, 7, 4, 900000, "GD");
  x.Set(kTermStreet, 7, 0, 950000, "MAIN ST");
  EXPECT_TRUE(CC::IsGeneralDelivery(x.cmp));
  x.M(kTermStreet).m_i32Kind = 4;
  EXPECT_FALSE(CC::IsGeneralDelivery(x.cmp));
  x.M(kTermStreet).m_i32Score = 0;
  EXPECT_TRUE(CC::IsGeneralDelivery(x.cmp));
  x.M(kTermDeliveryService).m_usText = Text(&alloc, "GDX");
  EXPECT_FALSE(CC::IsGeneralDelivery(x.cmp));
}

TEST_F(ComparisonPredicatesTest, ResultEntriesAreComparedOnlyAtEqualQualities) {
  // Qualities 7 and 8 of numbers the reference did not state: their
  // section flags are clear.
  x.R(0).m_i32Quality = 7;
  y.R(0).m_i32Quality = 8;
  x.R(0).m_bRuleFlag = y.R(0).m_bRuleFlag = 0;
  x.R(0).m_i64Value = 1;
  EXPECT_FALSE(CC::HasSameResultEntry(x.cmp, y.cmp, 0));
  y.R(0).m_i32Quality = 7;
  EXPECT_TRUE(CC::HasSameResultEntry(x.cmp, y.cmp, 0));  // the ranges differ
  y.R(0).m_i64Value = 1;
  EXPECT_FALSE(CC::HasSameResultEntry(x.cmp, y.cmp, 0));
  x.reference.m_ausTexts[1] = Text(&alloc, "A");
  EXPECT_TRUE(CC::HasSameResultEntry(x.cmp, y.cmp, 0));  // the second texts differ
  x.R(0).m_bRuleFlag = 1;
  EXPECT_FALSE(CC::HasSameResultEntry(x.cmp, y.cmp, 0));
  EXPECT_FALSE(CC::HasSameResultEntry(x.cmp, y.cmp, 8));  // no such result
}

TEST_F(ComparisonPredicatesTest, ResultQualityRules) {
  struct Case {
    std::int32_t qx, qy;
    bool better, emptyOver;
  };
  const Case cases[] = {{13, 7, true, false}, {13, 13, false, false}, {9, 4, true, false},
                        {9, 7, false, false}, {8, 0, false, true},    {8, 7, false, false}};
  for (const Case& c : cases) {
    x.R(2).m_i32Quality = c.qx;
    y.R(2).m_i32Quality = c.qy;
    EXPECT_EQ(CC::IsResult2Better(x.cmp, y.cmp), c.better) << c.qx << "/" << c.qy;
    EXPECT_EQ(CC::IsResultEmptyOver(x.cmp, y.cmp, 2), c.emptyOver) << c.qx << "/" << c.qy;
  }
}

TEST_F(ComparisonPredicatesTest, ScoreBelowNeedsARealMatchOfTheRival) {
  x.Set(kTermOrganization, 7, 4, 700000);
  y.Set(kTermOrganization, 7, 4, 800000);
  EXPECT_TRUE(CC::IsScoreBelowAt(x.cmp, y.cmp, 1, kTermOrganization));
  y.M(kTermOrganization).m_i32Kind = 3;  // text only
  EXPECT_FALSE(CC::IsScoreBelowAt(x.cmp, y.cmp, 1, kTermOrganization));
  y.M(kTermOrganization).m_i32Kind = 4;
  EXPECT_FALSE(CC::IsScoreBelowAt(x.cmp, y.cmp, 2, kTermOrganization));  // no level 2
}

TEST_F(ComparisonPredicatesTest, SameReferenceAndSummaryNeedsTheSameStreetTerm) {
  InputTerm term(&alloc);
  x.M(kTermStreet).m_pInputTerm = &term;
  y.M(kTermStreet).m_pInputTerm = &term;
  x.state.m_i32OutcomeFlags = y.state.m_i32OutcomeFlags = 4;
  x.cmp.m_eLocalitySame = 1;
  x.cmp.m_ePostal = 1;
  EXPECT_TRUE(CC::IsSameReferenceAndSummary(x.cmp, y.cmp));
  y.streetTerm.m_ai32Values[3] = 8;  // code C differs
  EXPECT_FALSE(CC::IsSameReferenceAndSummary(x.cmp, y.cmp));
  y.streetTerm.m_ai32Values[3] = 0;
  x.state.m_i32OutcomeFlags = y.state.m_i32OutcomeFlags = 12;  // needs equal results
  EXPECT_FALSE(CC::IsSameReferenceAndSummary(x.cmp, y.cmp));
  x.cmp.m_eResults = 1;
  EXPECT_TRUE(CC::IsSameReferenceAndSummary(x.cmp, y.cmp));
  y.M(kTermStreet).m_pInputTerm = nullptr;
  EXPECT_FALSE(CC::IsSameReferenceAndSummary(x.cmp, y.cmp));
}

TEST_F(ComparisonPredicatesTest, ReferenceStreetFoundInTheInputTerm) {
  InputTerm tx(&alloc), ty(&alloc);
  tx.m_usExtraText1 = Text(&alloc, "HAUPT STRASSE 5");
  ty.m_usExtraText1 = Text(&alloc, "NEBENWEG");
  x.M(kTermStreet).m_pInputTerm = &tx;
  y.M(kTermStreet).m_pInputTerm = &ty;
  x.SetReferenceText("Haupt_Strasse|10115\xA4SP");
  y.SetReferenceText("Haupt  Strasse|10115\xA4SP");
  EXPECT_TRUE(CC::IsReferenceStreetInInput(x.cmp, y.cmp));
  EXPECT_FALSE(CC::IsReferenceStreetInInput(y.cmp, x.cmp));
  // The first tag must be S; a text without tags never answers true.
  x.SetReferenceText("Haupt_Strasse|10115\xA4PS");
  EXPECT_FALSE(CC::IsReferenceStreetInInput(x.cmp, y.cmp));
  x.SetReferenceText("Haupt_Strasse");
  EXPECT_FALSE(CC::IsReferenceStreetInInput(x.cmp, y.cmp));
}

TEST_F(ComparisonPredicatesTest, LocalityTextBetterAtALevel) {
  InputTerm tx(&alloc);
  tx.m_usEntryText = Text(&alloc, "BERLIN");
  x.Set(kTermLocality, 13, 6, 1000000, "BERLIN").m_pInputTerm = &tx;
  y.Set(kTermLocality, 7, 4, 900000, "BERLINCHEN");
  EXPECT_TRUE(CC::IsLocalityTextBetter(x.cmp, y.cmp, 1, 0));
  // In FASTCOMPLETION a rival text that starts with the exact one is not
  // beaten unless its quality is 7.
  y.M(kTermLocality).m_i32Quality = 8;
  EXPECT_FALSE(CC::IsLocalityTextBetter(x.cmp, y.cmp, 2, 0));
  EXPECT_TRUE(CC::IsLocalityTextBetter(x.cmp, y.cmp, 1, 0));
  // Both exact: the one whose input term reads like its text wins.
  y.Set(kTermLocality, 13, 6, 1000000, "BERLIN MITTE");
  EXPECT_TRUE(CC::IsLocalityTextBetter(x.cmp, y.cmp, 1, 0));
  EXPECT_FALSE(CC::IsLocalityTextBetter(y.cmp, x.cmp, 1, 0));
  EXPECT_FALSE(CC::IsLocalityTextBetter(x.cmp, y.cmp, 1, 1));  // no level 2
}

}  // namespace
}  // namespace QV
