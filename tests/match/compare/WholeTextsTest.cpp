// The whole-text comparison and the containment score of whole texts.

#include <gtest/gtest.h>

#include <cstdint>

#include "match/compare/WholeTexts.h"
#include "support/MatchTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

class WholeTextsTest : public ::testing::Test {
 protected:
  WholeTextsTest() { comparer.SetUp(Country::kDEU, false); }

  // Resets the comparer for the positions of the first list and seeds both outputs, so tests can
  // call it repeatedly. A score still at -1 afterwards means that the comparison reached no
  // decision.
  bool Compare(const TestList& a, const TestList& b) {
    comparer.Reset(static_cast<std::uint32_t>(PositionCount(a)));
    containment = false;
    score = -1;
    return comparer.CompareWholeTexts(a, b, containment, score);
  }

  TokenListComparer comparer{nullptr};
  bool containment = false;
  std::int32_t score = -1;
};

TEST_F(WholeTextsTest, EqualPlainTextsDecide) {
  TestList a({{"MAIN", 8}, {"ST", 1}});
  TestList b({{"MAIN", 8}, {"ST", 1}});
  EXPECT_TRUE(Compare(a, b));
  EXPECT_EQ(score, 1000000);
  EXPECT_EQ(comparer.m_i32TextForm, 1);
  // The flag is set on one list only, which is enough to lower equal texts from 1,000,000 to
  // 995,000.
  b.m_bSpacedNonStandard = 1;
  EXPECT_TRUE(Compare(a, b));
  EXPECT_EQ(score, 995000);
  EXPECT_EQ(comparer.m_bUnflaggedPair, 1);
}

TEST_F(WholeTextsTest, EqualThirdFormsDecideWithNineHundredEightyThousand) {
  TestList a({{"ROMA", 8}});
  TestList b({{"ROME", 8}});
  // Both lists get the flag and the same third form. The plain texts ROMA and ROME differ, so the
  // decision must come from those forms.
  a.m_bSeenKind5 = 1;
  b.m_bSeenKind5 = 1;
  a.m_bufThirdForm.Set("RZYM");
  b.m_bufThirdForm.Set("RZYM");
  EXPECT_TRUE(Compare(a, b));
  EXPECT_EQ(score, 980000);
  EXPECT_EQ(comparer.m_i32TextForm, 3);
}

TEST_F(WholeTextsTest, EmptySoundFormDecidesWithZero) {
  TestList a({{"MAIN", 8}});
  TestList b({{"MAINE", 8}});
  b.m_bufJoined.Set("");
  // A score of 0 can be a decision: the call returns true, unlike an undecided one, which leaves
  // the score at -1.
  EXPECT_TRUE(Compare(a, b));
  EXPECT_EQ(score, 0);
}

TEST_F(WholeTextsTest, EqualSoundFormsWithDifferentPositionCounts) {
  TestList a({{"HAUPTSTRASSE", 8}});
  TestList b({{"HAUPT", 8}, {"STRASSE", 1}});
  a.m_bufJoined.Set("HAUPTSTRASSE");
  b.m_bufJoined.Set("HAUPTSTRASSE");
  EXPECT_TRUE(Compare(a, b));
  // One position stands against two, so equal joined forms give 995,000 and not the full score.
  EXPECT_EQ(score, 995000);
  EXPECT_EQ(comparer.m_bTextNearlyIdentical, 1);
}

TEST_F(WholeTextsTest, AbbreviationTextsEqualWithoutBlanks) {
  TestList a({{"AB", 8}, {"CD", 8}});
  TestList b({{"ABCD", 8}});
  // The joined forms end differently so that they cannot decide and the abbreviation texts are
  // reached. AB CD equals ABCD once its blank is ignored.
  a.m_bufJoined.Set("ABCDX");
  b.m_bufJoined.Set("ABCDY");
  a.m_bSeenKind3 = 1;
  b.m_bSeenKind3 = 1;
  a.m_bufAbbrev.Set("AB CD");
  b.m_bufAbbrev.Set("ABCD");
  EXPECT_TRUE(Compare(a, b));
  EXPECT_EQ(score, 995000);
  EXPECT_EQ(comparer.m_i32TextForm, 4);
}

TEST_F(WholeTextsTest, UndecidedLeavesTheBestScoreAndOffsets) {
  TestList a({{"BAHNHOFSTRASSE", 8}});
  TestList b({{"BAHNHOF", 8}});
  a.m_bufJoined.Set("BAHNHOFSTRASSE");
  b.m_bufJoined.Set("BAHNHOF");
  EXPECT_FALSE(Compare(a, b));
  // The seed survives because nothing was decided; the best value found is kept in m_i32TextScore
  // instead. BAHNHOF starts the 14 letters of the first text, hence offset 0.
  EXPECT_EQ(score, -1);
  EXPECT_EQ(comparer.m_i32SecondInFirstAt, 0);
  EXPECT_EQ(comparer.m_ulFirstTextLength, 14u);
  EXPECT_TRUE(containment);
  EXPECT_GT(comparer.m_i32TextScore, 0);
}

TEST_F(WholeTextsTest, ShortTextsAreNotRatedForContainment) {
  TestList a({{"ABC", 8}});
  TestList b({{"ABCD", 8}});
  comparer.Reset(1);
  // These fields are normally left by CompareWholeTexts, so a direct call has to set them, and
  // only after Reset, which puts the offset back to -1. An offset of 0 claims containment, but
  // texts of 3 and 4 letters are too short to be rated.
  comparer.m_i32SecondInFirstAt = 0;
  comparer.m_ulFirstTextLength = 3;
  comparer.m_ulSecondTextLength = 4;
  bool contained = false;
  comparer.ScoreTextContainment(a, b, contained);
  EXPECT_FALSE(contained);
  EXPECT_EQ(comparer.m_i32TextScore, 0);
}

TEST_F(WholeTextsTest, LeadingWordsFollowedByAStreetType) {
  // Single words: the second text starts the first; mode 1 scores the
  // prefix by the first length.
  TestList a({{"MAINSTR", 8}});
  TestList b({{"MAIN", 8}});
  comparer.Reset(1);
  comparer.m_i32Mode = 1;
  comparer.m_i32SecondInFirstAt = 0;
  comparer.m_ulFirstTextLength = 7;
  comparer.m_ulSecondTextLength = 4;
  bool contained = false;
  comparer.ScoreTextContainment(a, b, contained);
  EXPECT_TRUE(contained);
  EXPECT_EQ(comparer.m_i32TextScore, PrefixScore(7, 4, true, true));
  // Two positions, the second a street-type word: the leading-words rule.
  TestList c({{"MAIN", 8}, {"STR", 1}});
  c.m_bufSpaced.Set("MAIN STR");
  comparer.Reset(2);
  comparer.m_i32Mode = 1;
  comparer.m_i32SecondInFirstAt = 0;
  // The length 7 counts MAINSTR without the blank of the spaced text.
  comparer.m_ulFirstTextLength = 7;
  comparer.m_ulSecondTextLength = 4;
  comparer.ScoreTextContainment(c, b, contained);
  // `contained` is still true from the first call, so the score is what shows that the
  // leading-words rule applied.
  EXPECT_EQ(comparer.m_i32TextScore, 950000);
}

}  // namespace
