// Pair checks between the summation and the coverage rules (members of
// TokenListComparer): number pairs away from the start must be confirmed by
// a neighbouring pair, unpaired number words may reject the comparison, and
// a decisive first pair that is only a small containment match lowers the
// score sum.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/FormListAccess.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

// Adjusts a comparison after its pairs have been summed, working on the pair records and counters
// that the summation leaves in the comparer. CheckCompoundPairs either writes a score limit to the
// caller's cap and returns true, or zeroes the text score and result and returns false.
// PenalizeWeakFirstPair takes an amount off the caller's score sum, chosen by how much of the
// longer form the first pair covers. Both index records by position in the position list, which is
// the second list when the comparer is swapped.
template <typename List>
bool TokenListComparer::CheckCompoundPairs(std::uint32_t ownCount, std::uint32_t partnerCount,
                                           const List& positionList, const List& partnerList,
                                           std::int32_t* cap) {
  const std::uint32_t N1 = static_cast<std::uint32_t>(
      std::min<std::uint64_t>({ownCount, m_ulPairRecords, kMaxTokenPositions}));
  const std::uint32_t N2 = std::min(partnerCount, kMaxTokenPositions);
  // A pair holds when its score reaches the threshold of its shorter form.
  auto Holds = [&](std::uint32_t k) {
    // An unpaired record must be turned down before its negative partner is cast to an unsigned
    // position.
    const TokenPair& pair = m_aPairs[k];
    if (pair.i32Partner < 0) return false;
    const std::uint32_t own = LengthAt(positionList, k, static_cast<std::uint32_t>(pair.i32Alt));
    const std::uint32_t other = LengthAt(partnerList, static_cast<std::uint32_t>(pair.i32Partner),
                                         static_cast<std::uint32_t>(pair.i32PartnerAlt));
    return pair.i32Score >= ThresholdByLength(std::min(own, other));
  };
  // Out-of-range positions give -2, which can match nothing below: e is at least 1 there, so the
  // smallest partner looked for is e - 2 = -1. A match on -1 is an unpaired record, which Holds
  // refuses.
  auto PartnerOf = [&](std::int64_t k) { return k >= 0 && k < N1 ? m_aPairs[k].i32Partner : -2; };
  auto Reject = [this]() {
    m_i32TextScore = 0;
    m_i32Result = 0;
    return false;
  };

  if (m_aui32ExactPairsByClass[4] > 0 && N1 > 1) {
    for (std::uint32_t d = 1; d < N1; ++d) {
      const TokenPair& R = m_aPairs[d];
      const std::int32_t e = R.i32Partner;
      // A partner of 0 or less means the pair sits at the start of the partner list or has no
      // partner; neither needs a neighbour to confirm it.
      if (R.i32Kind != 7 || e <= 0) continue;
      if (WordClassOfPosition(positionList, d - 1) == 1 &&
          WordClassOfPosition(partnerList, e - 1) == 1) {
        continue;
      }
      bool confirmed = false;
      // When the next pair continues the run, it alone decides. With d = 2 and e = 3, a next
      // partner of 4 is tested by Holds, and if it fails the other neighbours are not tried.
      if (d + 1 < N1 && PartnerOf(d + 1) == e + 1) {
        confirmed = Holds(d + 1);
      } else if (!m_bSwapped) {
        // Only the nearest earlier pair with partner e - 1 is tested, however far back it lies.
        // After it come a crossed pair on the right, then a left neighbour whose partner lies two
        // back.
        for (std::int64_t k = std::int64_t{d} - 1; k >= 0; --k) {
          if (PartnerOf(k) == e - 1) {
            confirmed = Holds(static_cast<std::uint32_t>(k));
            break;
          }
        }
        if (!confirmed && d + 1 < N1 && PartnerOf(d + 1) == e - 1) confirmed = Holds(d + 1);
        if (!confirmed && PartnerOf(d - 1) == e - 2) confirmed = Holds(d - 1);
      } else {
        // With swapped lists the left neighbour may have any earlier partner or the one just after
        // e; failing that, the pair two positions back must have partner e - 1.
        const std::int32_t before = PartnerOf(d - 1);
        if (before >= 0 && (before < e || before == e + 1)) confirmed = Holds(d - 1);
        if (!confirmed && d >= 2 && PartnerOf(d - 2) == e - 1) confirmed = Holds(d - 2);
      }
      // A missing confirmation does not reject the comparison; it sets the cap, and the loop goes
      // on.
      if (!confirmed) *cap = 695000;
    }
  }

  const std::uint32_t u1 = m_aui32UnpairedFirstByClass[4];
  const std::uint32_t u2 = m_aui32UnpairedSecondByClass[4];
  const std::uint32_t a7 = m_aui32PairsByClass[4];
  // An own position left unpaired (not the second part of a join).
  auto OwnLeft = [&](auto test) {
    for (std::uint32_t j = 0; j < N1; ++j) {
      const TokenPair& pair = m_aPairs[j];
      if (pair.i32Kind == 4 || (pair.i32Score > 0 && pair.bCounted)) continue;
      if (test(PositionAt(positionList, j).m_aForms[0])) return true;
    }
    return false;
  };
  auto PartnerLeft = [&](auto test) {
    for (std::uint32_t k = 0; k < N2; ++k) {
      // The value 255 marks a partner position that no pair has taken.
      if (m_aui8PairOfPartner[k] != 255) continue;
      if (test(PositionAt(partnerList, k).m_aForms[0])) return true;
    }
    return false;
  };
  auto Flagged = [](const auto& form) { return (form.m_ui8Flags & 0x80) != 0; };
  auto NumberLike = [](const auto& form) {
    return form.m_i32WordClass == 7 || (form.m_ui8Flags & 0x80) != 0;
  };
  std::uint32_t u = 0;
  if (u2 > 0 && u1 > 0) return Reject();
  // The two sides are treated differently. If a pair was counted in this class, a leftover in the
  // second list only caps the score, while one in the first list rejects the comparison.
  if (u2 > 0) {
    if (a7 > 0) {
      *cap = 780000;
      return true;
    }
    u = u2;
  } else if (u1 > 0) {
    if (a7 > 0) return Reject();
    u = u1;
  } else {
    if (m_ui32UnpairedSecond == 1 && m_ui32UnpairedFirst == 1 && m_i32TextScore >= 930000 &&
        PartnerLeft(Flagged) && OwnLeft(Flagged)) {
      return Reject();
    }
    return true;
  }
  // The stricter test for a single leftover: with a text score of 920,000 it rejects when both
  // lists still hold an unpaired position whose first form is number-like.
  if (m_i32TextScore > 899999 && u == 1 && PartnerLeft(NumberLike) && OwnLeft(NumberLike)) {
    return Reject();
  }
  return true;
}

template <typename List>
void TokenListComparer::PenalizeWeakFirstPair(const List& firstList, const List& secondList,
                                              bool enabled, std::int32_t& scoreSum) {
  if (!enabled || m_i32FirstKind5Pos < 0 || m_i32FirstDecisivePos < 0 ||
      static_cast<std::uint64_t>(m_i32FirstKind5Pos) >= m_ulPairRecords) {
    return;
  }
  const std::uint32_t P = m_ui32PairCount;
  const std::uint32_t E = m_ui32ExactPairs;
  const std::uint64_t nFirst = PositionCount(firstList);
  const std::uint64_t nSecond = PositionCount(secondList);
  int caseNumber = 0;
  if (P == 1) {
    if (m_aui32ExactPairsByClass[5] > 0 || m_aui32PairsByClass[5] != 1) return;
    if (nSecond == 1 && nFirst > 1) caseNumber = 1;
    else if ((nFirst == 1 && nSecond == 1) || nSecond > 1) caseNumber = 2;
    else if (nFirst == 1) caseNumber = 2;
    else return;
  } else if (P >= 2) {
    const std::uint32_t exactWords = m_aui32ExactPairsByClass[0] + m_aui32ExactPairsByClass[2] +
                                     m_aui32ExactPairsByClass[1];
    // Every inexact pair must be a far compound pair, and the exact ones must lie in classes 0 to
    // 2; otherwise nothing is deducted.
    if (m_ui32ExactCompoundPairs > 0 || m_ui32FarCompoundPairs != P - E || E != exactWords) return;
    if (m_ui32UnpairedFirst != 0 || m_ui32UnpairedSecond != 0) caseNumber = 3;
    else if (E == 1 && m_aui32ExactPairsByClass[0] == 1) caseNumber = 4;
    else return;
  } else {
    return;
  }
  const TokenPair& R = m_aPairs[m_i32FirstKind5Pos];
  const std::uint32_t own = static_cast<std::uint32_t>(m_i32FirstKind5Pos);
  const std::uint32_t partner = static_cast<std::uint32_t>(R.i32Partner);
  const std::uint32_t alt = static_cast<std::uint32_t>(R.i32Alt);
  const std::uint32_t partnerAlt = static_cast<std::uint32_t>(R.i32PartnerAlt);
  // The record's own side belongs to the second list when swapped, so the positions and forms
  // change places here.
  const auto& firstToken =
      m_bSwapped ? TokenAt(firstList, partner, partnerAlt) : TokenAt(firstList, own, alt);
  const auto& secondToken =
      m_bSwapped ? TokenAt(secondList, own, alt) : TokenAt(secondList, partner, partnerAlt);
  // The 1 prevents a division by zero when both lengths are 0.
  const std::uint32_t longer = static_cast<std::uint32_t>(
      std::max({firstToken.m_i32Length, secondToken.m_i32Length, 1}));
  // Whole percent, rounded down: 5 matching units against a longer form of 8 give 62, which misses
  // the limit of 60 but meets that of 75.
  const std::uint32_t m = static_cast<std::uint32_t>(std::max(R.i32MatchLength, 0)) * 100u / longer;
  const bool prefixOrEnd = (R.i32Form & 0x12) != 0;
  const bool startOrInner = (R.i32Form & 0x0C) != 0;
  const bool partsDiffer = R.i32PartState == 1 || R.i32PartState == 2;
  std::int64_t o = 0;
  switch (caseNumber) {
    case 1:
      if ((prefixOrEnd && m <= 50) || (startOrInner && m <= 60) ||
          (m_aui32UnpairedFirstByClass[5] > 0 && firstToken.m_i32WordClass == 1 && m <= 75)) {
        o = partsDiffer ? 350000 : 200000;
      } else if (partsDiffer) {
        o = 150000;
      }
      break;
    case 2:
      if ((prefixOrEnd && m <= 50) || (startOrInner && m <= 60)) o = 200000;
      break;
    // The deduction grows with the number of pairs: three pairs at 62 percent with prefixOrEnd set
    // lose 300,000.
    case 3:
      if (prefixOrEnd && m <= 69) o = 100000LL * P;
      else if (startOrInner && m <= 79) o = 120000LL * P;
      break;
    case 4:
      if (m <= 39) o = 200000LL * P;
      break;
    default:
      break;
  }
  if (o <= 0) return;
  // The subtraction runs in 64 bits and is clamped, so a low sum cannot wrap around.
  scoreSum = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{scoreSum} - o, INT32_MIN));
  // The text score is only ever lowered here, and only when one of the two containment positions
  // is set.
  if (scoreSum < m_i32TextScore && (m_i32FirstInSecondAt >= 0 || m_i32SecondInFirstAt >= 0)) {
    m_i32TextScore = scoreSum;
  }
}

}  // namespace QV
