// Pair score summation (member of TokenListComparer): after the alignment
// has filled the pair records, walks them in position order, decides for
// each pair whether and how it counts, lets a strong neighbouring pair
// confirm or lift a partial pair, records every counted pair in the
// statistics and returns the sum of the counted scores.
//
// The caller divides the sum by a weight of 10,000 per counted position of
// the partner list after the pair checks and the coverage rules.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/FormListAccess.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

// Turns the aligned pair records into one score sum and fills the counters that the later checks
// read. A forward pass handles each record by its kind: strong pairs count at once, while partial
// ones look at the next record and may pull in earlier ones through BackwardWalk. Scores and kinds
// in the records are changed on the way, so a second run on the same records would not start from
// the same data. The records must therefore be freshly aligned, and positions must be visited in
// ascending order.
template <typename List>
std::int32_t TokenListComparer::SumPairScores(const List& positionList, const List& partnerList,
                                              std::int32_t classMode, bool containment,
                                              bool ratioRule) {
  std::uint32_t N1 = 0, N2 = 0;
  if (CutPositionCounts(positionList, partnerList, m_ulPairRecords, N1, N2)) m_bTruncated = 1;
  // A class mode of 0 asks for the default, which depends on which list supplies the positions: 3
  // when swapped, 4 otherwise.
  if (classMode == 0) classMode = m_bSwapped ? 3 : 4;
  std::int64_t total = 0;
  bool unflagged = false;
  bool class1 = false;
  bool class3 = false;

  // The marks are cleared before the main pass, not inside it, because BackwardWalk sets them on
  // records already visited.
  for (std::uint32_t j = 0; j < N1; ++j) m_aPairs[j].bCounted = 0;

  auto OwnToken = [&](std::uint32_t k) -> const auto& {
    return TokenAt(positionList, k, static_cast<std::uint32_t>(m_aPairs[k].i32Alt));
  };
  auto PartnerToken = [&](std::uint32_t k) -> const auto& {
    return TokenAt(partnerList, static_cast<std::uint32_t>(m_aPairs[k].i32Partner),
                   static_cast<std::uint32_t>(m_aPairs[k].i32PartnerAlt));
  };
  // Counts record k with the statistics; `counter` is raised by one.
  auto Count = [&](std::uint32_t k, std::int32_t score, std::int32_t overrideClass,
                   std::int32_t forcedClass, std::uint32_t& counter) {
    // The sum takes the score passed in, while the statistics get the record's own score; the two
    // differ when the caller has made a deduction.
    total += score;
    CountPair(PartnerToken(k), OwnToken(k), m_aPairs[k].i32Score, classMode, overrideClass,
              forcedClass);
    m_aPairs[k].bCounted = 1;
    ++counter;
  };
  // Earlier partial pairs that lead up to the pair at j join its count.
  auto BackwardWalk = [&](std::uint32_t j, std::int32_t overrideClass) {
    const std::int32_t partner = m_aPairs[j].i32Partner;
    for (std::int64_t k = std::int64_t{j} - 1; k >= 0; --k) {
      TokenPair& earlier = m_aPairs[k];
      // The walk ends at the first record that is not a partial pair, but merely skips partial
      // pairs whose partner does not lie before that of the pair at j.
      if (earlier.i32Kind < 1 || earlier.i32Kind > 3) break;
      if (earlier.i32Partner >= partner) continue;
      if (earlier.i32Kind == 1) {
        // This check must precede Count, which would use the negative partner as an unsigned
        // position.
        if (earlier.i32Partner < 0) throw QV_MatchingException(2);
        Count(static_cast<std::uint32_t>(k), earlier.i32Score, overrideClass, 0, m_ui32JoinedPairs);
      } else {
        earlier.i32Score += ScoreToPenalty(earlier.i32Score);
        total += ScoreToPenalty(earlier.i32Score);
      }
    }
  };

  for (std::uint32_t j = 0; j < N1; ++j) {
    TokenPair& R = m_aPairs[j];
    if (R.i32Partner < 0) continue;
    // The record keeps kind 4 until the pass reaches it, because the position before it reads that
    // kind to find its override class. Emptied here, it adds nothing to the sum.
    if (R.i32Kind == 4) {
      R.i32Kind = 0;
      R.i32Score = 0;
      continue;
    }
    const auto& partnerToken = PartnerToken(j);
    const auto& ownToken = OwnToken(j);
    std::int32_t overrideClass = 0;
    const bool hasNext = j + 1 < N1;
    if (R.i32Kind != 0 && hasNext && m_aPairs[j + 1].i32Kind == 4) {
      overrideClass = WordClassOfPosition(positionList, j + 1);
    }
    // One token without the 0x04 bit is enough. Pairs that end up uncounted also take part in this
    // test.
    if ((ownToken.m_ui8Flags & 0x04) == 0 || (partnerToken.m_ui8Flags & 0x04) == 0) {
      unflagged = true;
      if (ownToken.m_i32WordClass == 1 || partnerToken.m_i32WordClass == 1) class1 = true;
      if (ownToken.m_i32WordClass == 3 || partnerToken.m_i32WordClass == 3) class3 = true;
    }
    auto IsVariant = [](std::int32_t kind) { return kind == 5 || kind == 6; };
    if (IsVariant(ownToken.m_i32FormKind) || IsVariant(partnerToken.m_i32FormKind)) {
      m_bVariantPair = 1;
    }
    // Exact pairs are tallied before the switch, so the number does not depend on whether the kind
    // lets the pair count.
    if (R.i32Score == 1000000) ++m_ui32ExactPairs;

    switch (R.i32Kind) {
      case 5:
      case 6:
        Count(j, R.i32Score, overrideClass, 0, m_ui32ConfirmedPairs);
        break;
      case 7: {
        auto Numeric = [](const auto& t) {
          return t.m_i32WordClass == 7 || (t.m_ui8Flags & 0x80) != 0;
        };
        // Class 7 is forced only when both tokens are numeric; one numeric side leaves the choice
        // to the usual class selection.
        const std::int32_t forced = Numeric(ownToken) && Numeric(partnerToken) ? 7 : 0;
        Count(j, R.i32Score, overrideClass, forced, m_ui32ConfirmedPairs);
        break;
      }
      case 2:
      case 3: {
        // The statistics must receive the score before the lift below. Count is not used because
        // the final score and the counter to raise are not known yet.
        CountPair(partnerToken, ownToken, R.i32Score, classMode, overrideClass, 0);
        R.bCounted = 1;
        const TokenPair* next = hasNext ? &m_aPairs[j + 1] : nullptr;
        if (next != nullptr && (next->i32Score == 1000000 ||
                                (next->i32Score > 940000 && next->i32SoundAgreement == 4))) {
          // A strong next pair lifts this one only if its partner follows directly: partners 2 and
          // 3 do, 2 and 4 do not. The backward walk runs in both cases.
          if (next->i32Partner == R.i32Partner + 1) R.i32Score += ScoreToPenalty(R.i32Score);
          total += R.i32Score;
          BackwardWalk(j, overrideClass);
          ++m_ui32WeakPairs;
          break;
        }
        total += R.i32Score;
        // The score is already in the sum; this decides only which counter rises.
        bool confirmed;
        if (R.i32Kind == 2) {
          confirmed = m_i32Mode == 2;
        } else if (!ratioRule) {
          confirmed = N2 == 1 && m_ui32PairCount == 1;
        } else if (N2 != 1 || m_ui32PairCount != 1 || m_i32Mode == 2) {
          // Mode 2 confirms outright. Otherwise a lone pair against a single partner position goes
          // on to the flag and length tests below, and other pairs stay weak.
          confirmed = m_i32Mode == 2;
        } else if ((ownToken.m_ui8Flags & 0x01) == 0) {
          confirmed = false;
        } else {
          const std::int64_t a = ownToken.m_i32Length, b = partnerToken.m_i32Length;
          const std::int64_t shorter = std::min(a, b), longer = std::max(a, b);
          // The shorter form must reach 60 percent of the longer: lengths 3 and 5 give 60 and
          // confirm, 4 and 7 give 57 and do not.
          confirmed = longer > 0 && shorter * 100 / longer > 59;
        }
        ++(confirmed ? m_ui32ConfirmedPairs : m_ui32WeakPairs);
        break;
      }
      case 1: {
        const TokenPair* next = hasNext ? &m_aPairs[j + 1] : nullptr;
        if (next != nullptr && next->i32Score == 1000000 &&
            WordClassAt(positionList, static_cast<std::int32_t>(j + 1), next->i32Alt) != 1 &&
            next->i32Partner == R.i32Partner + 1) {
          Count(j, R.i32Score, overrideClass, 0, m_ui32JoinedPairs);
          BackwardWalk(j, overrideClass);
          break;
        }
        if (next != nullptr && next->i32Score > 800000 &&
            (next->i32Kind == 6 || next->i32Kind == 7) && next->i32Partner == R.i32Partner + 1) {
          const std::int32_t thisClass =
              SelectPairClass(partnerToken.m_i32WordClass, ownToken.m_i32WordClass, classMode);
          const auto& nextOwn =
              TokenAt(positionList, j + 1, static_cast<std::uint32_t>(next->i32Alt));
          const auto& nextPartner = TokenAt(partnerList, static_cast<std::uint32_t>(R.i32Partner + 1),
                                            static_cast<std::uint32_t>(next->i32PartnerAlt));
          const std::int32_t nextClass =
              SelectPairClass(nextPartner.m_i32WordClass, nextOwn.m_i32WordClass, classMode);
          // Only class 4 followed by class 8 counts. The break below applies either way, so other
          // class combinations never reach the containment rule.
          if (thisClass == 4 && nextClass == 8) {
            Count(j, R.i32Score, overrideClass, 0, m_ui32JoinedPairs);
          }
          break;
        }
        if (m_ui32PairCount == 1) {
          // With one pair, a partial pair counts when the first list's form
          // is the shorter one.
          const bool firstShorter = m_bSwapped ? partnerToken.m_i32Length < ownToken.m_i32Length
                                               : ownToken.m_i32Length < partnerToken.m_i32Length;
          if (N1 == 1 && N2 == 1) {
            if (firstShorter) Count(j, R.i32Score, overrideClass, 0, m_ui32ConfirmedPairs);
            break;
          }
          // In mode 2 against a single partner position, the pair counts only with swapped lists
          // and a shorter first form.
          if (N2 == 1 && m_i32Mode == 2) {
            if (m_bSwapped && firstShorter) {
              Count(j, R.i32Score, overrideClass, 0, m_ui32ConfirmedPairs);
            }
            break;
          }
        }
        // The last chance for a partial pair: a score of 880,000 adds 830,000 to the sum, while
        // the statistics still see 880,000. Without containment it adds nothing.
        if (containment) Count(j, R.i32Score - 50000, overrideClass, 0, m_ui32ConfirmedPairs);
        break;
      }
      default:
        break;
    }
  }
  m_bUnflaggedPair = unflagged ? 1 : 0;
  m_bUnflaggedPairClass1 = class1 ? 1 : 0;
  m_bUnflaggedPairClass3 = class3 ? 1 : 0;
  return static_cast<std::int32_t>(total);
}

}  // namespace QV
