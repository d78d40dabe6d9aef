#include "parse/CombinationScoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;


struct Lines {
  std::vector<ElementHintMask> hints{0};
  std::vector<std::int32_t> scores{0};
  std::vector<ElementHintMask> combined{0};
  std::vector<char> edges{0};
  std::array<std::int32_t, 32> input{};

  Lines& Add(ElementHintMask h, std::int32_t score = 90, ElementHintMask combined_ = 0,
             bool edge = false) {
    hints.push_back(h);
    scores.push_back(score);
    combined.push_back(combined_ ? combined_ : h);
    edges.push_back(edge);
    return *this;
  }
  std::int32_t Score(CombinationScorer scorer, std::int32_t country, bool formatted = true,
                     std::int32_t best = INT32_MIN) const {
    static_assert(sizeof(bool) == sizeof(char));
    CombinationScoringInput in;
    in.country = country;
    in.n = hints.size() - 1;
    in.hints = hints.data();
    in.scores = scores.data();
    in.combined = combined.data();
    in.buildingWordAtEdge = reinterpret_cast<const bool*>(edges.data());
    in.inputCounts = &input;
    in.formattedLines = formatted;
    in.best = best;
    return scorer(in);
  }
};

Lines Complete() { return Lines().Add(D_ST | D_NR).Add(C_PC | C_LO1).Add(C_CO); }

TEST(CombinationScoringTest, StandardHandlerPenalties) {
  const auto standard = &ScoreCombinationStandard;
  // Street, house number, postal code, locality and country: nothing lost.
  EXPECT_EQ(Complete().Score(standard, kDEU), 90);
  // Without the country: its weight, 6.
  EXPECT_EQ(Lines().Add(D_ST | D_NR).Add(C_PC | C_LO1).Score(standard, kDEU), 84);
  // A missing locality costs 12 on formatted lines and earns 12 elsewhere.
  EXPECT_EQ(Lines().Add(D_ST | D_NR).Add(C_PC).Add(C_CO).Score(standard, kDEU, true), 78);
  EXPECT_EQ(Lines().Add(D_ST | D_NR).Add(C_PC).Add(C_CO).Score(standard, kDEU, false), 102);
  // A department without an organisation costs 5, with a function and no
  // contact 10.
  Lines dep = Lines().Add(R_DEP).Add(D_ST | D_NR).Add(C_PC | C_LO1).Add(C_CO);
  EXPECT_EQ(dep.Score(standard, kDEU), 85);
  Lines depFct = Lines().Add(R_DEP | R_FCT).Add(D_ST | D_NR).Add(C_PC | C_LO1).Add(C_CO);
  EXPECT_EQ(depFct.Score(standard, kDEU), 80);
  // Two house numbers with one street: 100 in step 3 and 20 above the limit;
  // CHN pays only the limit.
  Lines twoNumbers = Lines().Add(D_ST | D_NR).Add(D_NR).Add(C_PC | C_LO1).Add(C_CO);
  EXPECT_EQ(twoNumbers.Score(standard, kDEU), 90 - 120);
  EXPECT_EQ(twoNumbers.Score(standard, kCHN), 70);
  // Two chosen localities: 5, two order violations (60) and 20 above the
  // limit; a third locality given as an input element changes nothing.
  Lines twoLocalities = Lines().Add(D_ST | D_NR).Add(C_LO1).Add(C_PC | C_LO1).Add(C_CO);
  EXPECT_EQ(twoLocalities.Score(standard, kDEU), 5);
  twoLocalities.input[7] = 1;  // C_LO1
  EXPECT_EQ(twoLocalities.Score(standard, kDEU), 5);
}

TEST(CombinationScoringTest, TurkeyCountsInputElementsBetweenTheChosenHints) {
  // A postal code given as an input element lies between the bits of the
  // chosen street-and-locality reading: for TUR it counts as present (the
  // postal code's gap weight, 6, is not charged); elsewhere it does not.
  for (std::int32_t country : {static_cast<std::int32_t>(kTUR), static_cast<std::int32_t>(kITA)}) {
    Lines without = Lines().Add(D_ST | D_NR | C_LO1);
    Lines with = without;
    with.input[11] = 1;  // C_PC
    const std::int32_t gain = with.Score(&ScoreCombinationStandard, country) -
                              without.Score(&ScoreCombinationStandard, country);
    EXPECT_EQ(gain, country == kTUR ? 6 : 0) << country;
  }
}

TEST(CombinationScoringTest, StopsOnceTheBestCannotBeReached) {
  Lines l = Lines().Add(D_ST | D_NR, 50).Add(C_PC, 50).Add(C_CO, 50);
  // The average 50 is returned as it is when the best so far is 60.
  EXPECT_EQ(l.Score(&ScoreCombinationStandard, kDEU, true, 60), 50);
  EXPECT_EQ(l.Score(&ScoreCombinationStandard, kDEU, true, 59), 50 - 12);
}

TEST(CombinationScoringTest, IndiaChargesAStreetThatCouldBeABuilding) {
  Lines plain = Lines().Add(D_ST | D_NR, 90, D_ST | D_NR | D_BLDG, false).Add(C_PC | C_LO1).Add(C_CO);
  Lines word = Lines().Add(D_ST | D_NR, 90, D_ST | D_NR | D_BLDG, true).Add(C_PC | C_LO1).Add(C_CO);
  EXPECT_EQ(plain.Score(&ScoreCombinationIndia, kIND) - word.Score(&ScoreCombinationIndia, kIND),
            20);
}

TEST(CombinationScoringTest, HandlersByCountryAndMode) {
  EXPECT_EQ(ScoringHandlerFor(kAUS, true), &ScoreCombinationWithRules);
  EXPECT_EQ(ScoringHandlerFor(kCAN, true), &ScoreCombinationWithRules);
  EXPECT_EQ(ScoringHandlerFor(kFRA, true), &ScoreCombinationWithRules);
  EXPECT_EQ(ScoringHandlerFor(kFRA, false), &ScoreCombinationStandard);
  EXPECT_EQ(ScoringHandlerFor(kIND, false), &ScoreCombinationIndia);
  EXPECT_EQ(ScoringHandlerFor(kIND, true), &ScoreCombinationIndia);
  EXPECT_EQ(ScoringHandlerFor(0, true), &ScoreCombinationStandard);
  EXPECT_EQ(CertifiedScoringTable[251], nullptr);
}

TEST(CombinationScoringTest, PresenceBitsAndGapWeights) {
  EXPECT_EQ(HintPresenceBits(C_CO | 0x2), 0x100000u);
  EXPECT_EQ(HintPresenceBits(D_ST | D_NR | C_PC | C_LO1), 0x6Cu);
  EXPECT_EQ(HintPresenceBits(0x800000 | 0x1000000 | 0x4 | 0x400), 0x4000u | 0x80000 | 0x40000 | 0x8000);
  EXPECT_EQ(HintPresenceBits(R_DEP | 0x80000 | 0x100000 | 0x200000 | R_FCT), 0u);
  EXPECT_EQ(HintPresenceBitsIndia(C_CO | 0x1000000 | D_ST), 0x4u);
  EXPECT_EQ(GapPenalty(0x40, GapWeights::StandardFormatted), 12);
  EXPECT_EQ(GapPenalty(0x40, GapWeights::StandardOther), -12);
  EXPECT_EQ(GapPenalty(0x1680, GapWeights::StandardOther), 0);
  EXPECT_EQ(GapPenalty(0x1680, GapWeights::RulesAndIndia), 24);
  EXPECT_EQ(GapPenalty(0x100000 | 0x1C, GapWeights::StandardOther), 26);
  EXPECT_EQ(GapPenalty(0x8000 | 0x10000, GapWeights::StandardFormatted), 0);
}

TEST(CombinationScoringTest, DeliveryCountsAsMissingOnlyForIndexesWithBits0x38) {
  EXPECT_EQ(AdjustElementGaps(kYUG, 0, 0x100020), 0x1Cu);     // 250 has them, row empty
  EXPECT_EQ(AdjustElementGaps(0, 0, 0x100020), 0u);           // index 0 has none
  EXPECT_EQ(AdjustElementGaps(kYUG, 0, 0x100024), 0u);        // a street is present
  EXPECT_EQ(AdjustElementGaps(kYUG, 0, 0x20), 0x10001Cu);     // and the country is missing
}

}  // namespace
}  // namespace QV
