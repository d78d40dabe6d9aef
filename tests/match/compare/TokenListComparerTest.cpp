// The comparer's records: reset, pair statistics, result export, order gaps
// and the unpaired-position penalty; the language table.

#include <gtest/gtest.h>

#include <cstdint>

#include "support/MatchTestSupport.h"
#include "match/compare/TokenListComparer.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// CountPair needs only the length and the word class of a form here, so these two fields are
// enough to test it without building a list.
struct ClassForm {
  std::int32_t m_i32Length;
  std::int32_t m_i32WordClass;
};

TEST(TokenListComparerTest, ResetPreparesRecords) {
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  EXPECT_EQ(comparer.m_i32Mode, 2);
  EXPECT_EQ(comparer.m_ulPairRecords, 0u);
  comparer.m_ui32PairCount = 4;
  comparer.m_i32TextScore = 5;
  comparer.m_aPairs[2].i32Score = 7;
  comparer.m_aui8PairOfPartner[3] = 1;
  comparer.m_bTruncated = 1;
  // The fields above were made dirty first, so the checks below show that Reset restores them and
  // does not rely on a new object.
  comparer.Reset(3);
  EXPECT_EQ(comparer.m_ulPairRecords, 3u);
  EXPECT_EQ(comparer.m_ui32PairCount, 0u);
  EXPECT_EQ(comparer.m_i32TextScore, 0);
  // Position 0 is a valid place, so "not found" has to be -1.
  EXPECT_EQ(comparer.m_i32SecondInFirstAt, -1);
  EXPECT_EQ(comparer.m_i32FirstKind5Pos, -1);
  EXPECT_EQ(comparer.m_aPairs[2].i32Score, 0);
  EXPECT_EQ(comparer.m_aPairs[2].i32Partner, -1);
  // The array holds unsigned bytes, so 255 stands for no pair. Record indices end at 29 and cannot
  // collide with it.
  EXPECT_EQ(comparer.m_aui8PairOfPartner[3], 255);
  EXPECT_EQ(comparer.m_bTruncated, 0);
  comparer.Reset(40);
  // A request for 40 records is cut to 30. The next check shows that neither Reset took memory
  // from the allocator.
  EXPECT_EQ(comparer.m_ulPairRecords, 30u);
  EXPECT_EQ(allocator.allocations, 0u);
}

TEST(TokenListComparerTest, SetUpTakesTheCountrysLanguages) {
  TokenListComparer comparer(nullptr);
  comparer.SetUp(Country::kCAN, true);
  EXPECT_EQ(comparer.m_ePrimaryLanguage, 2u);
  EXPECT_EQ(comparer.m_ui32LanguageSet, 6u);
  EXPECT_EQ(comparer.m_bIdentityRules, 1);
  EXPECT_EQ(comparer.m_bNumberRules, 1);
  comparer.SetUp(Country::kDEU, true);
  // Passing true is not enough: the identity rules come on for Canada but stay off for Germany.
  EXPECT_EQ(comparer.m_bIdentityRules, 0);
}

// Language sets are bit masks: 21 is 16 + 4 + 1 and 6 is 4 + 2, and a non-zero primary language is
// one bit of its set. Values outside the country range, such as -1, give 0 and 0. So do France and
// the Emirates, so a zero does not prove that a country is unknown.
TEST(TokenListComparerTest, LanguageTable) {
  struct Case {
    std::int32_t country;
    std::uint32_t primary, set;
  } cases[] = {{Country::kAUT, 1, 1}, {Country::kCHE, 1, 21}, {Country::kUSA, 2, 2},
               {Country::kCAN, 2, 6}, {Country::kBLZ, 8, 8},  {Country::kVEN, 8, 8},
               {Country::kUKR, 64, 64}, {Country::kFRA, 0, 0}, {Country::kARE, 0, 0},
               {229, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    const LanguageGroup g = GetCountryLanguages(c.country);
    EXPECT_EQ(g.primaryLanguage, c.primary) << c.country;
    EXPECT_EQ(g.languageSet, c.set) << c.country;
  }
}

// A band includes its lower bound: 985,000 costs nothing and 984,999 costs 10,000. Everything
// under 705,000 shares the last penalty of 120,000.
TEST(TokenListComparerTest, ScoreToPenaltyBands) {
  EXPECT_EQ(ScoreToPenalty(985000), 0);
  EXPECT_EQ(ScoreToPenalty(984999), 10000);
  EXPECT_EQ(ScoreToPenalty(935000), 20000);
  EXPECT_EQ(ScoreToPenalty(905000), 40000);
  EXPECT_EQ(ScoreToPenalty(880000), 50000);
  EXPECT_EQ(ScoreToPenalty(805000), 80000);
  EXPECT_EQ(ScoreToPenalty(705000), 100000);
  EXPECT_EQ(ScoreToPenalty(704999), 120000);
}

TEST(TokenListComparerTest, CountPairByClass) {
  TokenListComparer comparer(nullptr);
  // The counters are never reset in this test, so each expectation builds on the calls before it.
  // Classes do not index the arrays directly: class 1 is counted in slot 0, 3 in slot 2, 7 in slot
  // 4 and 8 in slot 5.
  const ClassForm c1{5, 1}, c3{4, 3}, c7{2, 7}, c8{6, 8};
  comparer.CountPair(c1, c1, 1000000, 2, 0, 0);
  EXPECT_EQ(comparer.m_aui32PairsByClass[0], 1u);
  EXPECT_EQ(comparer.m_aui32ExactPairsByClass[0], 1u);
  EXPECT_EQ(comparer.m_aui32ExactLengthByClass[0], 5u);
  // One point below 1,000,000 is still a pair but no longer an exact one.
  comparer.CountPair(c1, c1, 999999, 2, 0, 0);
  EXPECT_EQ(comparer.m_aui32PairsByClass[0], 2u);
  EXPECT_EQ(comparer.m_ui32NearCompoundPairs + comparer.m_ui32FarCompoundPairs, 0u);
  // Override class 8 beats two class-1 forms; forced class 7 counts as 7.
  comparer.CountPair(c1, c1, 999999, 2, 8, 0);
  EXPECT_EQ(comparer.m_aui32PairsByClass[5], 1u);
  EXPECT_EQ(comparer.m_ui32NearCompoundPairs, 1u);
  comparer.CountPair(c1, c3, 900000, 2, 0, 7);
  EXPECT_EQ(comparer.m_aui32PairsByClass[4], 1u);
  // The forced pair adds length 5 in slot 4 although its score is only 900,000. The length is
  // taken from the first form, as the class 7 and 3 case below also shows with 2 and not 4.
  EXPECT_EQ(comparer.m_aui32ExactLengthByClass[4], 5u);
  EXPECT_EQ(comparer.m_ui32FarCompoundPairs, 1u);
  // Classes 7 and 3 in mode 2: the larger is 7, so the pair counts as 3.
  comparer.CountPair(c7, c3, 1000000, 2, 0, 0);
  EXPECT_EQ(comparer.m_aui32ExactPairsByClass[2], 1u);
  EXPECT_EQ(comparer.m_aui32ExactLengthByClass[2], 2u);
  comparer.CountPair(c8, c8, 1000000, 2, 0, 0);
  EXPECT_EQ(comparer.m_ui32ExactCompoundPairs, 1u);
  // The third argument decides between two classes: 3 picks the 8, while 1 and 4 pick the 2.
  EXPECT_EQ(SelectPairClass(2, 8, 3), 8);
  EXPECT_EQ(SelectPairClass(2, 8, 4), 2);
  EXPECT_EQ(SelectPairClass(2, 8, 1), 2);
}

TEST(TokenListComparerTest, ExportResultInCallersOrder) {
  TokenListComparer comparer(nullptr);
  comparer.Reset(3);
  comparer.m_ui32FirstCount = 3;
  comparer.m_ui32SecondCount = 2;
  // Position 0 joined with partner positions 0 and 1; position 2 is the
  // second own token of a join with position 1.
  comparer.m_aPairs[0] = TokenPair{};
  comparer.m_aPairs[0].i32Score = 900000;
  comparer.m_aPairs[0].i32Partner = 0;
  comparer.m_aPairs[0].i32Alt = 1;
  comparer.m_aPairs[0].i32PartnerAlt = 2;
  comparer.m_aPairs[0].bJoined = 1;
  comparer.m_aPairs[0].i32Kind = 6;
  comparer.m_aPairs[2].i32Kind = 4;
  MatchResult result;
  ClearMatchResult(result);
  comparer.ExportResult(result);
  ASSERT_EQ(result.firstPartCount, 3u);
  ASSERT_EQ(result.secondPartCount, 2u);
  EXPECT_EQ(result.firstParts[0].relation, 2);
  // The form numbers travel with the pair: i32PartnerAlt 2 becomes the counterpart form of the own
  // entry.
  EXPECT_EQ(result.firstParts[0].counterpartForm, 2);
  EXPECT_EQ(result.secondParts[0].relation, 3);
  EXPECT_EQ(result.secondParts[0].score, 900000);
  EXPECT_EQ(result.secondParts[1].relation, 3);
  // The score of a joined pair stands once, on the first partner position. The second one shows 0
  // but still points back to own position 0.
  EXPECT_EQ(result.secondParts[1].score, 0);
  EXPECT_EQ(result.secondParts[1].counterpart, 0);
  EXPECT_EQ(result.firstParts[1].counterpart, -1);
  EXPECT_EQ(result.firstParts[2].relation, 3);
  // The kind 4 record at position 2 also marks the position before it as part of a join, although
  // that record has no partner.
  EXPECT_EQ(result.firstParts[1].relation, 3);

  // Swapped: own entries are the second list's; a join on the partner list's
  // last position writes nothing beyond it.
  comparer.Reset(1);
  // Set after Reset. From here the record describes a position of the second list, so its partner
  // 1 indexes the first list.
  comparer.m_bSwapped = 1;
  comparer.m_ui32FirstCount = 2;
  comparer.m_ui32SecondCount = 1;
  comparer.m_aPairs[0].i32Score = 800000;
  // The first list has two positions, so partner 1 is its last one, and a join would reach for
  // index 2.
  comparer.m_aPairs[0].i32Partner = 1;
  comparer.m_aPairs[0].bJoined = 1;
  ClearMatchResult(result);
  comparer.ExportResult(result);
  EXPECT_EQ(result.secondParts[0].counterpart, 1);
  EXPECT_EQ(result.firstParts[1].counterpart, 0);
  EXPECT_EQ(result.firstParts[1].relation, 3);
  EXPECT_EQ(result.firstPartCount, 2u);

  // No records: only fresh entries.
  comparer.Reset(0);
  comparer.m_ui32FirstCount = 1;
  ClearMatchResult(result);
  comparer.ExportResult(result);
  EXPECT_EQ(result.firstPartCount, 1u);
  // A fresh entry has -1 as its own form; with no records there is nothing to overwrite it.
  EXPECT_EQ(result.firstParts[0].ownForm, -1);
}

TEST(TokenListComparerTest, OrderGaps) {
  TokenListComparer comparer(nullptr);
  comparer.Reset(3);
  EXPECT_EQ(comparer.ScoreOrderGaps(3, 3), 0);
  // Own positions 0 and 2 pair with partners 0 and 1. Both directions must be filled in, because
  // one pass walks the own records and the other walks m_aui8PairOfPartner.
  for (int i : {0, 2}) {
    comparer.m_aPairs[i].i32Score = 900000;
    comparer.m_aPairs[i].i32Partner = i / 2;
    comparer.m_aui8PairOfPartner[i / 2] = static_cast<std::uint8_t>(i);
  }
  comparer.m_ui32PairCount = 2;
  // Own pass: one gap, extent 3, 3 / 2 = 1; partner pass: no gap.
  EXPECT_EQ(comparer.ScoreOrderGaps(3, 3), 7000);
  // Position 1 becomes the second half of a join, so it no longer counts as a hole between the two
  // pairs and the 7,000 disappears.
  comparer.m_aPairs[1].i32Kind = 4;
  EXPECT_EQ(comparer.ScoreOrderGaps(3, 3), 0);
}

TEST(TokenListComparerTest, UnpairedPenalty) {
  TokenListComparer comparer(nullptr);
  comparer.Reset(3);
  comparer.m_ui32PairCount = 2;
  comparer.m_ui32UnpairedFirst = 1;
  comparer.m_aui32UnpairedFirstByClass[2] = 1;  // class 2
  comparer.m_aPairs[0].i32Partner = 0;
  // u = 1: only the first-position term (partner 0: 6,000).
  EXPECT_EQ(comparer.ApplyUnpairedPenalty(3, 2, 1, 1, 0, 900000), 894000);
  // u = 5: the weight twice more; 16,000 - 4,000 is below the floor of 10,000.
  EXPECT_EQ(comparer.ApplyUnpairedPenalty(3, 2, 5, 1, 0, 900000), 900000 - 6000 - 2 * 12000);
  comparer.m_ui32UnpairedFirst = 40;
  comparer.m_aui32UnpairedFirstByClass[2] = 40;
  comparer.m_ui32PairCount = 5;
  // With 40 unpaired positions the weight is 10,000. For u = 2 it is charged once, giving 884,000.
  EXPECT_EQ(comparer.ApplyUnpairedPenalty(3, 5, 2, 1, 0, 900000), 900000 - 6000 - 10000);
  // Leftover rule: every partner position paired, own positions left over.
  comparer.m_ui32PairCount = 2;
  comparer.m_ui32UnpairedFirst = 1;
  comparer.m_aui32UnpairedFirstByClass[2] = 1;
  // With u = 0 the first-position term does not apply either; only the leftover rule takes 8,000,
  // which leaves 892,000.
  EXPECT_EQ(comparer.ApplyUnpairedPenalty(3, 2, 0, 0, 0, 900000), 900000 - 16 * 500);
  // The same counts under Hong Kong cost nothing, so the leftover rule depends on the country.
  comparer.m_eCountry = Country::kHKG;
  EXPECT_EQ(comparer.ApplyUnpairedPenalty(3, 2, 0, 0, 0, 900000), 900000);
}

}  // namespace
