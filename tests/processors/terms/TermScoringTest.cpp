// The parts of a term score that need no token lists: the same-text
// shortcut, the penalty and its application, the blend, the initials score
// and the digit counters.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Checks the pieces of a term score one at a time by calling the processor's scoring functions
// directly with hand-set terms, so no token lists have to be built. The table-driven tests feed
// each row to one function and compare the exact integer, where 1000000 stands for a perfect
// score. The probe opens two option fields of the processor so that the penalty test can set them
// per row. Tests that need a processor build their own, so no term or option carries over between
// them.
class ScoringOptionsProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bMissingNumberOption;
  using CountryProcessor::m_i32PenaltyMode;
};

class TermScoringTest : public CountryProcessorFixture {};

// The penalty is taken off in full at 960000 (960000 - 30000 = 930000) but only by half at 990000
// (990000 - 15000 = 975000), and match class 15 also halves it at 900000. A perfect score loses
// nothing, and a penalty larger than the score stops at 0 instead of going negative.
TEST_F(TermScoringTest, PenaltyApplied) {
  struct Case {
    std::int32_t score, penalty, matchClass, expected;
  };
  const Case cases[] = {
      {960000, 30000, 0, 930000}, {990000, 30000, 0, 975000}, {25000, 30000, 0, 0},
      {30000, 30000, 0, 0},       {1000000, 90000, 0, 1000000}, {900000, 30000, 15, 885000},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountryProcessor::ApplyTermPenalty(c.score, c.penalty, c.matchClass), c.expected)
        << c.score << " " << c.penalty;
  }
}

// The first pair blends to the plain mean. In the others the larger value weighs nine tenths,
// whichever side it is on: 900000 * 0.9 + 500000 * 0.1 = 860000, and 400000 * 0.1 + 500000 * 0.9 =
// 490000.
TEST_F(TermScoringTest, BlendOfScoreAndStringSimilarity) {
  EXPECT_EQ(CountryProcessor::BlendScores(700000, 500000), 600000);
  EXPECT_EQ(CountryProcessor::BlendScores(900000, 500000), 860000);
  EXPECT_EQ(CountryProcessor::BlendScores(400000, 500000), 490000);
  EXPECT_EQ(CountryProcessor::BlendScores(600000, 800000), 780000);
}

TEST_F(TermScoringTest, SameTextsAndAlternateNames) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermLocality, "ABCDEFGHIJKL", 1);
  SearchTerm& term = p.Term(kTermLocality, 0, "ABCDEFGHIJ");
  // A key text unlike the input keeps the shortcut at 0 until the variants are set.
  term.m_usKeyText = Text("X");
  EXPECT_EQ(p.ScoreSameTermTexts(term, input), 0);
  term.m_usNameVariant2 = Text("ALT");
  input.m_usNameVariant2 = Text("ALT");
  EXPECT_EQ(p.ScoreSameTermTexts(term, input), 985000);
  // Both variants still agree here, so the result also shows that a full key match outranks the
  // 985000 of an alternate name.
  term.m_usKeyText = Text("ABCDEFGHIJKL");  // the input's full text
  EXPECT_EQ(p.ScoreSameTermTexts(term, input), 1000000);
}

TEST_F(TermScoringTest, PenaltyByDigitsLettersAndOptions) {
  struct Case {
    std::int32_t country;
    std::int32_t sDigits, iDigits;
    std::int32_t sMin, sMax, iMin, iMax;
    const char *sText, *iText;
    bool missingNumber;
    std::int32_t penaltyMode;
    std::int32_t expected;
  };
  // Two letters of difference cost 6000 when the reference contains the shorter input, even away
  // from its start, and 10000 when the texts are unrelated. An input longer by two costs 10000 or
  // 20000 in the same way. The missing-number option raises one extra input digit from 5000 to
  // 25000, or 75000 in Austria, and penalty mode 2 doubles the 5000.
  const Case cases[] = {
      {Country::kDEU, 2, 0, 5, 5, 5, 5, "A", "A", false, 0, 6000},
      {Country::kDEU, 0, 1, 5, 5, 5, 5, "A", "A", false, 0, 5000},
      {Country::kDEU, 0, 1, 5, 5, 5, 5, "A", "A", true, 0, 25000},
      {Country::kAUT, 0, 1, 5, 5, 5, 5, "A", "A", true, 0, 75000},
      {Country::kDEU, 0, 1, 5, 5, 5, 5, "A", "A", false, 2, 10000},
      // The input is shorter: a prefix of the reference name.
      {Country::kDEU, 0, 0, 12, 12, 5, 5, "HAUPTSTRASSE", "HAUPT", false, 0, 18000},
      {Country::kDEU, 0, 0, 7, 7, 5, 5, "HAUPTST", "HAUPT", false, 0, 6000},
      {Country::kDEU, 0, 0, 7, 7, 5, 5, "XHAUPTS", "HAUPT", false, 0, 6000},
      {Country::kDEU, 0, 0, 7, 7, 5, 5, "BAHNHOF", "MARKT", false, 0, 10000},
      // The input is longer and begins otherwise.
      {Country::kDEU, 0, 0, 5, 5, 7, 7, "MARKT", "ALTMARKT", false, 0, 10000},
      {Country::kDEU, 0, 0, 5, 5, 7, 7, "MARKT", "BAHNHOF", false, 0, 20000},
  };
  for (const Case& c : cases) {
    ScoringOptionsProbe p(Arguments(c.country, kProcessBatch));
    p.m_bMissingNumberOption = c.missingNumber ? 1 : 0;
    p.m_i32PenaltyMode = c.penaltyMode;
    InputTerm& input = p.AddInput(kTermStreet, c.iText, 1);
    SearchTerm& term = p.Term(kTermStreet, 0, c.sText);
    // The counts are overwritten after the terms are built, so the penalty follows the table and
    // not the texts: ALTMARKT has eight letters but is counted as seven.
    term.m_i32DigitCount = c.sDigits;
    input.m_i32DigitCount = c.iDigits;
    term.m_i32MinLetterCount = c.sMin;
    term.m_i32MaxLetterCount = c.sMax;
    input.m_i32MinLetterCount = c.iMin;
    input.m_i32MaxLetterCount = c.iMax;
    EXPECT_EQ(p.ComputeTermPenalty(term, input), c.expected) << c.sText << "/" << c.iText;
  }
}

TEST_F(TermScoringTest, PenaltyOfHouseNumbers) {
  struct Case {
    const char *sNumber, *iNumber;
    std::int32_t mode, expected;
  };
  // Differing numbers cost more than a number present on one side only, 50000 against 30000. Fast
  // completion waives the charge when the input has no number yet.
  const Case cases[] = {
      {"12", "12", kProcessBatch, 0},     {"12", "14", kProcessBatch, 50000},
      {"12", "", kProcessBatch, 30000},    {"12", "", kProcessFastCompletion, 0},
      {"", "12", kProcessBatch, 30000},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kDEU, c.mode));
    InputTerm& input = p.AddInput(kTermStreet, "A", 1);
    SearchTerm& term = p.Term(kTermStreet, 0, "A");
    // Equal digit counts keep the digit difference out of the result, leaving just the comparison
    // of the two number texts.
    term.m_i32DigitCount = 2;
    input.m_i32DigitCount = 2;
    term.m_usDetailText = Text(c.sNumber);
    input.m_usNumberText = Text(c.iNumber);
    EXPECT_EQ(p.ComputeTermPenalty(term, input), c.expected) << c.sNumber << "/" << c.iNumber;
  }
}

TEST_F(TermScoringTest, Initials) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  struct Case {
    const char *words, *letters;
    std::int32_t before, after;
  };
  // One matching initial of three, as in AXY, gives 500000 rather than a third. For AB GAMMA the
  // shared GAMMA is removed first, and AB is then compared with ALPHA BETA.
  const Case cases[] = {
      {"ALPHA BETA GAMMA", "ABG", 0, 1000000},
      {"ALPHA BETA GAMMA", "AXY", 0, 500000},
      {"ALPHA BETA GAMMA", "AXY", 700000, 700000},  // only ever raised
      {"ALPHA BETA", "ABC", 0, 0},                  // fewer words than letters
      {"ALPHA", "A", 0, 1000000},
      {"ALPHA BETA GAMMA", "AB GAMMA", 0, 1000000},  // equal last words drop off
      {"GAMMA", "GAMMA", 5, 5},                      // nothing left
  };
  for (const Case& c : cases) {
    // The score goes in and comes back through the same variable, so a row that finds nothing must
    // leave the starting value, such as 5, as it was.
    std::int32_t score = c.before;
    p.ScoreInitials(score, Text(c.words), Text(c.letters));
    EXPECT_EQ(score, c.after) << c.words << " / " << c.letters;
  }
}

TEST_F(TermScoringTest, DigitCounters) {
  // The Roman numeral four and the fullwidth three count as digits beside the plain 1; the letter
  // a does not.
  EXPECT_EQ(CountDigitCharacters(UniString::ConstructFromUnitsCounted(u"1\u2163\uFF13a", 4)), 3);
  // An empty text passes as all digits, so a caller that needs at least one digit has to test for
  // emptiness itself.
  EXPECT_TRUE(IsAllDigits(Text("")));
  EXPECT_TRUE(IsAllDigits(Text("0123")));
  EXPECT_FALSE(IsAllDigits(Text("12A")));
}

}  // namespace
}  // namespace QV
