/*
 * Turns the state a finished comparison left in the comparer into result codes, without changing
 * the comparer. The whole-text score is asked first for the overall code; if it settles nothing,
 * containment positions and then the pair counters decide. The word-class codes share one rule
 * over pairs, exact pairs and unpaired positions. The scores are copied last.
 */
#include "match/engines/ResultClassification.h"

#include <cstdint>

namespace QV {

namespace {

// A class code from its pairs, exact pairs and unpaired positions of the
// caller's second sequence; `exact` is the code of the all-exact case.
std::int32_t ClassCode(std::uint32_t pairs, std::uint32_t exactPairs, std::uint32_t unpaired,
                       std::int32_t exact) {
  // Three pairs with two exact give 2, and so do three exact pairs with one position unpaired.
  if (pairs != 0) return unpaired == 0 && exactPairs == pairs ? exact : 2;
  return unpaired != 0 ? 1 : 0;
}

}  // namespace

void ClassifyMatchResult(const TokenListComparer& c, MatchResult& result) {
  result.orderChanged = c.m_ui32OrderInversions != 0 ? 1 : 0;
  result.variantUsed = c.m_i32TextForm == 3 ? 1 : c.m_bVariantPair;

  // Overall.
  const std::int32_t score = c.m_i32TextScore;
  std::int32_t overall = 0;
  bool refine = true;
  if (score > 0) {
    refine = false;
    if (score == 1000000) overall = 15;
    else if (c.m_bTextNearlyIdentical) overall = 9;
    else if (score == 980000 && c.m_i32TextForm == 3) overall = 15;
    else {
      // Code 2 is provisional: containment or a fully exact pairing below may still replace it.
      refine = true;
      overall = 2;
    }
  }
  if (refine) {
    std::uint64_t exactSum = c.m_ui32MatcherExactPairs;
    for (std::uint32_t k : c.m_aui32ExactPairsByClass) exactSum += k;
    // Containment goes before the pair counters, and position 0 means the text sits at the start.
    if (c.m_i32FirstInSecondAt >= 0) {
      overall = c.m_i32FirstInSecondAt == 0 ? 13 : 12;
    } else if (c.m_i32SecondInFirstAt >= 0) {
      overall = c.m_i32SecondInFirstAt == 0 ? 11 : 10;
    } else if (c.m_ui32UnpairedFirst == 0 && c.m_ui32UnpairedSecond == 0 &&
               exactSum == c.m_ui32PairCount) {
      if (c.m_bFarIdentity) overall = 3;
      else if (c.m_bNearIdentity) overall = 4;
      else if (c.m_bUnflaggedPair) overall = 6;
      else if (c.m_ui32ExcludedFirst != 0 || c.m_ui32ExcludedSecond != 0) overall = 7;
      else overall = 8;
    }
  }
  result.overallCode = overall;

  // Per class: pair arrays in the order 1, 2, 3, 4, 7, 8; unpaired arrays in
  // the order 1, 3, 2, 4, 7, 8.
  const std::uint32_t* pairs = c.m_aui32PairsByClass;
  const std::uint32_t* exact = c.m_aui32ExactPairsByClass;
  const std::uint32_t* unpaired = c.m_aui32UnpairedSecondByClass;
  // Several flags may be set at once; the far identity wins over the near one.
  const std::int32_t directionalExact = c.m_bFarIdentity ? 3
                                        : c.m_bNearIdentity ? 4
                                        : c.m_bUnflaggedPairClass3 ? 6
                                                                 : 15;
  result.streetTypeCode = ClassCode(pairs[0], exact[0], unpaired[0], c.m_bUnflaggedPairClass1 ? 6 : 15);
  // Index 1 pairs with unpaired index 2, and the reverse for directionals, because the two array
  // orders differ.
  result.knownWordCode = ClassCode(pairs[1], exact[1], unpaired[2], 15);
  result.directionalCode = ClassCode(pairs[2], exact[2], unpaired[1], directionalExact);
  result.numberCode = ClassCode(pairs[4], exact[4], unpaired[4], 15);
  result.otherWordCode =
      ClassCode(pairs[3] + pairs[5], exact[3] + exact[5], unpaired[3] + unpaired[5], 15);

  result.resultScore = c.m_i32TextScore;
  result.resultLastScore = c.m_i32Result;
  // The secondary score is reported only when strictly above both others; otherwise its fields
  // stay untouched.
  if (c.m_i32Result < c.m_i32AltTextScore && c.m_i32TextScore < c.m_i32AltTextScore) {
    result.resultSecondaryScore = c.m_i32AltTextScore;
    result.secondaryCode = 5;
  }
}

}  // namespace QV
