// Word-string and joined-pair scores; sound agreement rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "match/compare/WordScores.h"
#include "support/MatchTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// The bound on the second argument rises with the third: at 1, a value of 60 still lowers the
// score and 61 does not; at 3, the last value that lowers it is 63. The loss is not one fixed
// amount: 750,000 gives up 60,000, while 720,000 gives up 50,000 and ends at 670,000.
TEST(WordScoresTest, RunRule) {
  EXPECT_EQ(ApplyRunRule(750000, 60, 1), 690000);
  EXPECT_EQ(ApplyRunRule(720000, 60, 1), 670000);
  EXPECT_EQ(ApplyRunRule(720000, 61, 1), 720000);
  EXPECT_EQ(ApplyRunRule(720000, 63, 3), 670000);
  EXPECT_EQ(ApplyRunRule(720000, 64, 3), 720000);
  // The second argument is 0, well under the bound, so the score alone decides here: one point
  // below 700,000 or above 800,000 comes back unchanged.
  EXPECT_EQ(ApplyRunRule(699999, 0, 1), 699999);
  EXPECT_EQ(ApplyRunRule(800001, 0, 1), 800001);
}

TEST(WordScoresTest, CompareWordStringsSkipsTheRunRuleForShortTexts) {
  TokenListComparer comparer(nullptr);
  comparer.SetUp(Country::kRUS, false);
  const std::string a = "ABCDE", b = "ABCXE";
  // Starting at -1 lets the last check show that the call itself writes the agreement of 0.
  std::int32_t kind = -1, agreement = -1;
  const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
  const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
  // The expected score comes from LcsSimilarity with the same arguments, so the test fails if
  // anything is taken off for texts of five units.
  const std::int32_t score = comparer.CompareWordStrings(x, 5, y, 5, true, 1, kind, agreement);
  EXPECT_EQ(score, LcsSimilarity(x, 5, y, 5, true).score);
  EXPECT_EQ(kind, LcsSimilarity(x, 5, y, 5, true).kind);
  EXPECT_EQ(agreement, 0);  // no sound rules for Russian
}

// One comparer serves three countries in turn. Each SetUp replaces the sound rules, so a check
// holds only for the country set last and can't be moved across a SetUp.
TEST(WordScoresTest, SoundIsComparedOnlyWhereTheLanguageHasRules) {
  TokenListComparer comparer(nullptr);
  comparer.SetUp(Country::kGBR, false);
  const auto one = Form8("SMITH"), other = Form8("SMYTH");
  // Class 0 forms: not compared unless forced.
  EXPECT_EQ(comparer.CompareTokensBySound(one, other, false), kSoundNotCompared);
  EXPECT_EQ(comparer.CompareTokensBySound(one, other, true), kSoundPrimariesEqual);
  // JOSE and HOSE: a primary key equals the other's alternate.
  EXPECT_EQ(comparer.CompareTokensBySound(Form8("JOSE"), Form8("HOSE"), true),
            kSoundPrimaryEqualsAlternate);
  std::int32_t agreement = -1;
  // The bonus is returned by itself, not added to the 900,000 passed in; the kind of agreement
  // comes back through the last argument.
  EXPECT_EQ(comparer.SoundBonusOf(one, other, 900000, true, agreement), 50000);
  EXPECT_EQ(agreement, kSoundPrimariesEqual);
  // German letter rules: MUEHLE and the Latin-1 spelling with U-umlaut agree.
  comparer.SetUp(Country::kDEU, false);
  // The escape for U-umlaut ends before H because H is no hexadecimal digit; a letter from A to F
  // there would become part of the number.
  EXPECT_EQ(comparer.CompareTokensBySound(Form8("MUEHLE"), Form8("M\xDCHLE"), true),
            kSoundPrimariesEqual);
  EXPECT_EQ(comparer.CompareTokensBySound(Form8("MUEHLE"), Form8("BERG"), true),
            kSoundNoAgreement);
  comparer.SetUp(Country::kRUS, false);
  EXPECT_EQ(comparer.CompareTokensBySound(one, other, true), kSoundNotCompared);
  // An empty form is refused even where the country has no sound rules and two filled forms would
  // only give kSoundNotCompared.
  EXPECT_THROW(comparer.CompareTokensBySound(Form8(""), other, true), QV_TokenListException);
  // The variable still holds kSoundPrimariesEqual from the British call, so the next check shows
  // that it is overwritten even when nothing is compared.
  EXPECT_EQ(comparer.SoundBonusOf(one, other, 900000, true, agreement), 0);
  EXPECT_EQ(agreement, kSoundNotCompared);
}

TEST(WordScoresTest, JoinedPair) {
  TokenListComparer comparer(nullptr);
  TestList other({{"HAUPT", 8}, {"STRASSE", 1}, {"AB", 8}, {"CD", 8}});
  std::int32_t agreement = 0, length = 0;
  const auto whole = Form8("HAUPTSTRASSE");
  // The four numbers after the list are a position and a form, given twice. HAUPT (5 units) and
  // STRASSE (7) joined make the 12 units of the whole word, hence the full score and the length
  // 12.
  EXPECT_EQ(comparer.ScoreAgainstJoinedPair(whole, other, 0, 0, 1, 0, 0, 0, 0, 0, agreement,
                                            length),
            1000000);
  EXPECT_EQ(agreement, 4);
  EXPECT_EQ(length, 12);
  // Ten units against two forms of two units each: refused at once unless
  // the first may be joined (flag 0x20).
  const auto ten = Form8("ABCDEFGHIJ");
  EXPECT_EQ(comparer.ScoreAgainstJoinedPair(ten, other, 2, 0, 3, 0, 0, 0, 0, 0, agreement, length),
            0);
  other.Set(2).m_aForms[0].m_ui8Flags = 0x24;
  EXPECT_GT(comparer.ScoreAgainstJoinedPair(ten, other, 2, 0, 3, 0, 0, 0, 0, 0, agreement, length),
            0);
  // The list has positions 0 to 3, so 4 is out of range.
  EXPECT_THROW(comparer.ScoreAgainstJoinedPair(whole, other, 3, 0, 4, 0, 0, 0, 0, 0, agreement,
                                               length),
               QV_TokenListException);
  // Each position holds a single form, so form 1 of position 0 does not exist.
  EXPECT_THROW(comparer.ScoreAgainstJoinedPair(whole, other, 0, 1, 1, 0, 0, 0, 0, 0, agreement,
                                               length),
               QV_TokenListException);
}

}  // namespace
