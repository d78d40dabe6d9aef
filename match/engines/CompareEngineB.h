// The second, detailed kind of word-list comparison after the alignment
// (member of TokenListComparer). Differences from the first kind: strong
// pairs of inflected words are re-scored form by form before the sum; the
// parts are always weighted; in Canada order inversions are forgiven when
// both lists expect the same kinds of words in the same order or with name
// and street type swapped; and graded penalties replace the first kind's
// combination step.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/CoverageRules.h"
#include "match/compare/FormListAccess.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/PairChecks.h"
#include "match/compare/PairSummation.h"
#include "match/compare/TokenAlignment.h"
#include "match/compare/TokenListComparer.h"
#include "match/compare/TrailingParts.h"
#include "match/compare/UnpairedParts.h"
#include "match/engines/CompareEngineA.h"
#include "match/engines/KindOrderCode.h"
#include "match/engines/OrderPass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// Callers pass the list with more positions as F and set swapped when that is their second list,
// so F and S here need not be the caller's first and second.
template <typename List>
std::int32_t TokenListComparer::ScoreSequenceDetailed(List& F, List& S, bool swapped) {
  bool textNote = false;
  std::int32_t result = 0;
  // A true return means the preparation has already settled the score, so no pairing takes place.
  if (PrepareSequence(F, S, swapped, textNote, result)) return result;
  PairTokens(F, S, false, true, true);
  return ScoreDetailedAlignedSequence(F, S, textNote, result, 1000000);
}

// Needs the pair records that PairTokens filled. Pairs are re-scored, summed, checked for order
// and scaled to the weight of S; penalties follow, and then the part score competes with the
// whole-text score in m_i32TextScore.
template <typename List>
std::int32_t TokenListComparer::ScoreDetailedAlignedSequence(List& F, List& S, bool textNote,
                                                             std::int32_t result,
                                                             std::int32_t cap) {
  std::uint32_t nF = 0, nS = 0;
  if (CutPositionCounts(F, S, m_ulPairRecords, nF, nS)) m_bTruncated = 1;
  const bool swapped = m_bSwapped != 0;
  const int kStreetType = UnpairedClassIndex(1);
  const int kNumber = PairClassIndex(7);
  std::int64_t score = result;
  std::uint32_t coveredLinked = 0, coveredUnlinked = 0, spannedLinked = 0, spannedUnlinked = 0;
  bool spanFlag = false;
  bool linked = m_ui32PairCount != 0;

  if (linked) {
    // Detailed re-scoring of strong pairs.
    if (m_ui32MarkedPairs != 0) {
      for (std::uint32_t i = 0; i < nF; ++i) {
        // Neither a kind 4 record nor the record just before one is re-scored.
        if (i + 1 < nF && m_aPairs[i + 1].i32Kind == 4) continue;
        TokenPair& pair = m_aPairs[i];
        if (pair.i32Score <= 500000 || pair.i32PartScore != 0 || pair.i32Kind == 4) continue;
        const auto& own = TokenAt(F, i, static_cast<std::uint32_t>(pair.i32Alt));
        const auto& other = TokenAt(S, static_cast<std::uint32_t>(pair.i32Partner),
                                    static_cast<std::uint32_t>(pair.i32PartnerAlt));
        RefinePairScore(own, other, pair);
        // State 4 sets a flag that later lets the part score win even over a higher whole-text
        // score. A pair left at 500000 or less is dissolved, and its zero score makes the loops
        // below pass over it.
        if (pair.i32PartState == 4) {
          m_bPenaltyApplied = 1;
          if (pair.i32Score <= 500000) {
            pair.i32Score = 0;
            pair.i32Kind = 0;
            pair.i32Partner = -1;
            pair.i32Alt = -1;
            pair.i32PartnerAlt = -1;
          }
        }
      }
    }
    // Runs after the re-scoring so that a dissolved pair cannot become the first decisive
    // position.
    for (std::uint32_t i = 0; i < nF; ++i) {
      const TokenPair& pair = m_aPairs[i];
      if (pair.i32Score <= 0 || pair.i32Kind == 0 || pair.i32Kind == 4) continue;
      if (m_i32FirstDecisivePos < 0) m_i32FirstDecisivePos = static_cast<std::int32_t>(i);
      if (pair.i32Kind == 5 && m_i32FirstKind5Pos < 0) m_i32FirstKind5Pos = static_cast<std::int32_t>(i);
    }
    score = SumPairScores(F, S, 0, textNote, true);
    m_ui32PairCount = m_ui32JoinedPairs + m_ui32WeakPairs + m_ui32ConfirmedPairs + m_ui32ExtraCountedPairs;
    const std::uint32_t skippedS = swapped ? m_ui32ExcludedFirst : m_ui32ExcludedSecond;
    // Each position of S that is not excluded weighs 10000, against 1000000 for a full pair. With
    // no position left there is nothing to divide by, hence the exception.
    std::int64_t W = (std::int64_t{nS} - skippedS) * 10000;
    if (W < 1) throw QV_MatchingException(3);
    // A single weak pair is not enough to link the lists; clearing the count makes linked false
    // below.
    if (m_ui32WeakPairs <= 1 && m_ui32ConfirmedPairs == 0) {
      score = 0;
      m_ui32PairCount = 0;
    }
    // Order.
    if (m_eCountry == Country::kCAN && score == std::int64_t{nF} * 1000000 && nF == nS) {
      // Reached when the lists are equally long and the sum equals a full score for every
      // position, so only the order can still differ.
      CountOrderInversions(F, nF, false);
      if (!m_bInvertedSameClass) {
        const std::int32_t cF = KindOrderCode(F);
        const std::int32_t cS = KindOrderCode(S);
        // 4096 stands for no table row, so two such codes agreeing prove nothing. Mask 5 joins
        // codes 1 and 4 (8,1,3 and 1,8,3), mask 0xC0 codes 64 and 128 (1,8 and 8,1): the same
        // kinds with 1 and 8 swapped.
        if (cF != 4096 && (cF == cS || ((cF & 5) != 0 && (cS & 5) != 0) ||
                           ((cF & 0xC0) != 0 && (cS & 0xC0) != 0))) {
          m_ui32OrderInversions = 0;
        }
      }
    } else {
      std::int64_t last = -1;
      for (std::uint32_t i = 0; i < nF; ++i) {
        const TokenPair& pair = m_aPairs[i];
        if (pair.i32Score <= 0 || pair.i32Partner == -1) continue;
        // Counts steps backwards, not displaced words: partners 2, 0, 1 give one inversion,
        // because last follows each pair down.
        if (pair.i32Partner < last) ++m_ui32OrderInversions;
        last = pair.i32Partner;
      }
    }
    // Exact single pairs.
    if (m_ui32ConfirmedPairs != 0 && m_ui32ConfirmedPairs == m_ui32ExactPairs &&
        nF == m_ui32PairCount && nS == m_ui32PairCount &&
        m_ui32ConfirmedPairs != m_ui32PairCount && m_ui32OrderInversions == 0) {
      if (W <= 99) throw QV_MatchingException(3);
      // Raises the result to at least 970000. Setting W to 10000 along with the score makes the
      // later division return exactly that value.
      if (score * 100 / (W / 100) <= 969999) {
        score = 970000;
        W = 10000;
      }
    }
    linked = m_ui32PairCount != 0;
    if (linked) {
      CountUnpairedByClass(F, S, nF, nS);
      const std::int64_t gap = ScoreOrderGaps(nF, nS);
      // A refusal ends the comparison at 0. The cap is passed by address because it limits the
      // value returned at the end.
      if (!CheckCompoundPairs(nF, nS, F, S, &cap)) return 0;
      if (W > 1) {
        spanFlag = CountJoinedParts(F, S, coveredLinked, coveredUnlinked, spannedLinked,
                                    spannedUnlinked);
        if (spannedUnlinked > 0 && spannedUnlinked < W) W -= spannedUnlinked;
      }
      std::int32_t s32 = static_cast<std::int32_t>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX));
      std::int32_t w32 = static_cast<std::int32_t>(std::min<std::int64_t>(W, INT32_MAX));
      // The swap is undone here, so the caller's first list comes first whichever list is longer.
      PenalizeWeakFirstPair(swapped ? S : F, swapped ? F : S, true, s32);
      AdjustForCoverage(swapped ? S : F, swapped ? F : S, s32, w32);
      if (w32 <= 99) throw QV_MatchingException(3);
      // Scales the sum to 0..1000000. With no adjustment, pairs of 1000000 and 900000 against
      // three positions give 1900000 * 100 / 300 = 633333. The check above keeps the divisor from
      // being zero.
      score = std::int64_t{s32} * 100 / (w32 / 100);
      if (score == 1000000 && m_ui32ExcludedSecond > 0) score -= std::int64_t{m_ui32ExcludedSecond} * 30000;
      // Without a class 7 pair, a better part score discards the whole-text score, and a match
      // kind above 2 wins back half the distance to full: 900000 becomes 950000.
      if (score > m_i32TextScore && m_i32Mode != 2 && m_aui32PairsByClass[kNumber] == 0) {
        m_i32TextScore = 0;
        if (m_i32TextMatchKind > 2) score += (1000000 - score) / 2;
      }
      const std::int64_t links = m_ui32PairCount;
      // A single pair has no order, so inversions and gaps count only from two pairs on.
      if (links > 1) score -= std::int64_t{m_ui32OrderInversions} * 5000 + gap;

      // Unpaired parts of the engine's first list.
      std::uint32_t& unpairedOwn = swapped ? m_ui32UnpairedSecond : m_ui32UnpairedFirst;
      // Forgives one unpaired position when S is fully paired and a street-type word is left over.
      // unpairedOwn is a reference, so without a swap this also lowers o, and a count reaching 0
      // can make allExact true further down.
      if (nS == links && m_aui32UnpairedFirstByClass[kStreetType] != 0 && score <= 979999 &&
          m_i32Mode != 2 && m_ui32UnpairedFirst > 0) {
        --m_ui32UnpairedFirst;
      }
      std::int64_t o = unpairedOwn;
      std::int64_t unit = 20000, block = 60000;
      bool clampOnly = false;
      if (m_i32Mode != 2) {
        if (coveredLinked == 0 && spannedLinked == 0 && coveredUnlinked > 0 && coveredUnlinked <= o) {
          o -= coveredUnlinked;
        }
        if (o != 0 && (m_bFloorApplied || nS == links || spannedUnlinked > 0)) {
          const std::int64_t L = links == 2 ? 16000 : links == 3 ? 14000 : links >= 4 ? 12000 : 20000;
          const std::int32_t firstPartner = m_ulPairRecords > 0 ? m_aPairs[0].i32Partner : -1;
          const std::int64_t P = firstPartner == 0 ? 6000 : firstPartner > 0 ? 9000 : L;
          // The first unpaired position costs P, the second and third L each, further ones
          // nothing. With o = 3, two links and a first partner at 0 that is 6000 + 2 * 16000 =
          // 38000. The surplus charges below are then halved.
          score -= P + L * std::min<std::int64_t>(o - 1, 2);
          unit = 10000;
          block = 30000;
        }
      } else if (o != 0) {
        const std::int64_t exact = m_ui32ExactPairs;
        if (nS == links) {
          if (nS == exact) {
            score -= nS == 2 ? 140000 : nS == 3 ? 135000 : nS >= 4 ? 132000 : 152000;
          } else {
            // Inexact pairs lose a fifth and get a little back by length: 900000 with three
            // positions becomes 720000 + 17000 = 737000.
            score -= score / 5;
            score += nS == 2 ? 12000 : nS == 3 ? 17000 : nS >= 4 ? 20000 : 0;
          }
        } else if (nS < links) {
          clampOnly = true;
        } else {
          // Here S has unpaired positions too. Five positions with three exact links lose 2 * 3000
          // + 82000 and regain 17000, a net 71000.
          if (links == exact) score -= (nS - links) * 3000 + 82000;
          else score -= score / 5 + (nS - links) * 3000;
          if (links == 2) score += 12000;
          else if (links == 3) score += 17000;
          else {
            if (links >= 4) score += 20000;
            clampOnly = true;
          }
        }
      }
      if (clampOnly) {
        // An overshoot becomes 980000 instead of 1000000, so that it does not read as an exact
        // match.
        score = score < 0 ? 0 : score > 1000000 ? 980000 : score;
      } else if (score > 800000) {
        if (nS == links && !swapped && m_eCountry != Country::kHKG &&
            links + m_ui32ExcludedFirst < nF) {
          // Charges positions of F that are neither excluded nor paired: one or two cost unit
          // each, more cost the flat block. Five positions with three links and none excluded lose
          // 40000, or 20000 after the halving.
          const std::int64_t x = std::int64_t{nF} - m_ui32ExcludedFirst - links;
          score -= x <= 2 ? unit * x : block;
        }
        if (score > 1000000) score = 980000;
      } else if (score < 0) {
        score = 0;
      }
      score -= (std::int64_t{m_ui32ExcludedFirst} + m_ui32ExcludedSecond) * 5000;
      if (spanFlag && coveredLinked + spannedLinked > 0) {
        score -= std::int64_t{coveredLinked + spannedLinked} * 30000;
      }
    }
  }
  // Number words on both sides with no link between the lists rule out a match, whatever the
  // whole-text score says.
  if (!linked && NumberWords(F) != 0 && NumberWords(S) != 0) {
    m_i32TextScore = 0;
    m_i32Result = 0;
    return 0;
  }

  // Final rules.
  const std::int64_t f = score;
  std::int64_t r;
  bool penalty;
  bool keep = false;
  // A number-word pair limits the part score to 800000; the whole-text score is cleared so that it
  // cannot lift the result again.
  if (f > 800000 && m_bNumberWordPair) {
    r = 800000;
    penalty = m_bVariantPair != 0;
    m_i32TextScore = 0;
  } else if (f >= m_i32TextScore || m_bPenaltyApplied) {
    // Clearing m_i32TextScore also tells ClassifyMatchResult that the parts decided, since it
    // looks at that score first.
    r = f;
    penalty = m_bVariantPair != 0;
    m_i32TextScore = 0;
  } else {
    // From here the whole-text score g is above the part score f. The rules below may pull g
    // towards f, and a g of 499999 or less stays as it is.
    std::int64_t g = m_i32TextScore;
    const std::int32_t h = m_i32TextForm;
    const std::int64_t avg = (f + g) / 2;
    const std::int64_t street = m_aui32ExactLengthByClass[PairClassIndex(1)];
    const std::int64_t words =
        std::int64_t{m_aui32ExactLengthByClass[PairClassIndex(4)]} + m_aui32ExactLengthByClass[PairClassIndex(8)];
    auto Set = [&](std::int64_t value) {
      g = value;
      m_i32TextScore = static_cast<std::int32_t>(g);
    };
    // One unpaired position on each side, at least one of them class 7, pulls a high text score to
    // the average: 500000 and 950000 give 725000.
    auto RuleS = [&]() {
      if (f <= 599999 && g > 900000 && m_i32Mode != 2 && m_ui32UnpairedSecond == 1 &&
          m_ui32UnpairedFirst == 1 &&
          (m_aui32UnpairedFirstByClass[UnpairedClassIndex(7)] != 0 ||
           m_aui32UnpairedSecondByClass[UnpairedClassIndex(7)] != 0)) {
        Set(avg);
      }
    };
    // Weights the text score double: f = 400000 and g = 700000 give 600000.
    auto RuleT = [&]() {
      if (f <= 549999 && h == 2 && m_i32Mode != 2) Set((f + 2 * g) / 3);
    };
    if (g > 499999) {
      const bool farAbove = g - f > 100000 && g > 900000;
      if (farAbove && (h == 1 || h == 2 || h == 5)) {
        // Averages when the exact length of classes 4 and 8 is below 40 percent of that of class
        // 1, as with 3 against 10.
        if (g <= 979999 && street != 0 && words * 100 / street <= 39) Set(avg);
      } else {
        bool decided = false;
        if (g <= 759999 && !farAbove) {
          if (f <= 349999 && h == 2 && m_i32Mode != 2) {
            Set(avg);
            decided = true;
          } else if (g <= 700000 || f > 449999) {
            RuleT();
            decided = true;
          }
        }
        // Still open, for example, with g = 730000, f = 400000 and h = 2: outside mode 2 this
        // averages to 565000 if class 1 has exact length and classes 4 and 8 have none.
        if (!decided) {
          if (f > 449999) {
            RuleS();
          } else if (h == 1 || h == 3) {
            if (street != 0 && words == 0) Set(avg);
          } else if (g <= 700000) {
            RuleT();
          } else if (h == 2 && m_i32Mode != 2) {
            if (street != 0 && words == 0) Set(avg);
          } else if (g > 759999) {
            RuleS();
          } else {
            RuleT();
          }
        }
      }
    }
    r = g;
    penalty = m_i32TextForm == 3;
    keep = true;
  }
  if (m_ui32MarkedPairs != 0) {
    for (std::uint32_t i = 0; i < nF; ++i) {
      const TokenPair& pair = m_aPairs[i];
      if (pair.i32PartState != 1 && pair.i32PartState != 2) continue;
      // The stronger the pair, the larger the deduction for its part state.
      r -= pair.i32Score == 1000000 ? 20000 : pair.i32Score >= 900000 ? 15000 : 10000;
    }
  }
  std::uint64_t exactByClass = m_ui32MatcherExactPairs;
  for (std::uint32_t c : m_aui32ExactPairsByClass) exactByClass += c;
  const bool allExact = m_ui32UnpairedFirst == 0 && m_ui32UnpairedSecond == 0 &&
                        exactByClass == m_ui32PairCount;
  // The identity deductions are larger when every pair is exact and nothing is unpaired. Near and
  // far add up: both flags without penalty cost 130000 here, 70000 otherwise.
  if (allExact) {
    if (m_bNearIdentity) r -= 50000;
    if (m_bFarIdentity) r -= penalty ? 100000 : 80000;
    else if (penalty) r -= 20000;
  } else {
    if (m_bNearIdentity) r -= 30000;
    if (m_bFarIdentity) r -= penalty ? 55000 : 40000;
    else if (penalty) r -= 15000;
  }
  if (m_bUnflaggedPair) r -= 5000;
  if (m_bTruncated) r -= 50000;
  // The score goes back to the field it came from, so the other one does not claim the result.
  if (keep) m_i32TextScore = static_cast<std::int32_t>(r);
  else m_i32Result = static_cast<std::int32_t>(r);
  std::int64_t s2 = m_i32AltTextScore;
  if (s2 > 800000) {
    // Only half of the part above 800000 counts: 900000 becomes 850000.
    s2 -= (s2 - 800000) / 2;
    m_i32AltTextScore = static_cast<std::int32_t>(s2);
  }
  // The cap limits only the returned value; the stored scores may lie above it.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::max(r, s2), cap));
}

}  // namespace QV
