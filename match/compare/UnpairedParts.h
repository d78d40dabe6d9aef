// Unpaired positions per word class and the parts of compound words, over
// two word lists of one copy (members of TokenListComparer).
//
// Counts that back anchors can make larger than a list (a position anchored
// twice) never wrap: the unpaired counts stop at 0. Partner positions at or
// beyond 30 have no entry in the reverse map and are never written there.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/FormListAccess.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

// Tallies what an alignment left over: the unpaired positions of both lists by word class, and the
// parts belonging to compound words. Both methods read the pair records in m_aPairs, so the
// pairing must have run first. CountUnpairedByClass also fills the reverse map from partner
// positions to pair indexes and then uses it to find partner positions that no pair reached. Its
// totals are stored by first and second text, so a swapped comparison exchanges the target arrays.
template <typename List>
void TokenListComparer::CountUnpairedByClass(const List& positionList, const List& partnerList,
                                             std::uint32_t ownCount,
                                             std::uint32_t partnerCount) {
  const std::uint32_t P = m_ui32PairCount;
  if (P == 0) return;
  // Subtracts in 64 bits and stops at 0. With 5 positions, 3 pairs and 1 excluded, 1 is left; with
  // 6 pairs the result is 0 rather than a huge unsigned number.
  auto Left = [](std::uint32_t n, std::uint32_t paired, std::uint32_t excluded) {
    const std::uint64_t taken = std::uint64_t{paired} + excluded;
    return n > taken ? static_cast<std::uint32_t>(n - taken) : 0u;
  };
  const std::uint32_t firstCount = m_bSwapped ? partnerCount : ownCount;
  const std::uint32_t secondCount = m_bSwapped ? ownCount : partnerCount;
  m_ui32UnpairedFirst = Left(firstCount, P, m_ui32ExcludedFirst);
  m_ui32UnpairedSecond = Left(secondCount, P, m_ui32ExcludedSecond);
  std::uint32_t* ownByClass = m_bSwapped ? m_aui32UnpairedSecondByClass : m_aui32UnpairedFirstByClass;
  std::uint32_t* partnerByClass =
      m_bSwapped ? m_aui32UnpairedFirstByClass : m_aui32UnpairedSecondByClass;

  // A joined pair covers two neighbouring partner positions, so both entries lead to the same
  // pair. Without the second entry, p + 1 would be counted as unpaired in the last loop.
  auto Map = [this](std::uint32_t i) {
    const TokenPair& pair = m_aPairs[i];
    if (pair.i32Partner < 0) return;
    const std::int64_t p = pair.i32Partner;
    if (p < kMaxTokenPositions) m_aui8PairOfPartner[p] = static_cast<std::uint8_t>(i);
    if (pair.bJoined && p + 1 < kMaxTokenPositions) {
      m_aui8PairOfPartner[p + 1] = static_cast<std::uint8_t>(i);
    }
  };
  const std::uint32_t n1 = static_cast<std::uint32_t>(
      std::min<std::uint64_t>({ownCount, m_ulPairRecords, kMaxTokenPositions}));
  for (std::uint32_t i = 0; i < n1; ++i) {
    const TokenPair& pair = m_aPairs[i];
    // With at least as many pairs as own positions, nothing here counts as unpaired and the
    // records are only mapped.
    if (P >= ownCount) {
      Map(i);
    } else if (pair.i32Kind == 4) {
      // An uncounted pair of kind 4 is neither mapped nor added to the own class tally, so its
      // partner position can still be tallied below.
      if (pair.bCounted) Map(i);
    } else if (pair.i32Score < 1 || !pair.bCounted) {
      const int k = UnpairedClassIndex(WordClassOfPosition(positionList, i));
      if (k >= 0) ++ownByClass[k];
    } else {
      Map(i);
    }
  }
  if (P >= partnerCount) return;
  const std::uint32_t n2 = std::min(partnerCount, kMaxTokenPositions);
  for (std::uint32_t j = 0; j < n2; ++j) {
    // The entries must hold 255 on entry; that value means no pair has reached the position.
    if (m_aui8PairOfPartner[j] != 255) continue;
    const int k = UnpairedClassIndex(WordClassOfPosition(partnerList, j));
    if (k >= 0) ++partnerByClass[k];
  }
}

// Counts compound parts around each strong pair. Own parts go to a when they have a partner
// themselves and to b when not; partner parts go to c when some pair names them and to d when not.
// Returns whether anything was counted.
template <typename List>
bool TokenListComparer::CountJoinedParts(const List& positionList, const List& partnerList,
                                         std::uint32_t& a, std::uint32_t& b, std::uint32_t& c,
                                         std::uint32_t& d) {
  a = b = c = d = 0;
  if (!HasCompounds(positionList) && !HasCompounds(partnerList)) return false;
  std::uint64_t named = 0;  // partner positions named by a pair (bit per position < 64)
  std::uint32_t parts[kMaxTokenPositions];
  std::uint32_t partCount = 0;
  auto Record = [&](std::uint32_t x) {
    if (partCount < kMaxTokenPositions) parts[partCount++] = x;
  };
  const std::uint64_t ownPositions = PositionCount(positionList);
  const std::uint64_t partnerPositions = PositionCount(partnerList);
  const std::uint32_t n1 = static_cast<std::uint32_t>(
      std::min<std::uint64_t>({ownPositions, m_ulPairRecords, kMaxTokenPositions}));
  auto HasPartner = [this](std::uint64_t x) {
    return x < kMaxTokenPositions && m_aPairs[x].i32Partner >= 0;
  };
  for (std::uint32_t w = 0; w < n1; ++w) {
    const TokenPair& pair = m_aPairs[w];
    const std::int32_t g = pair.i32Partner;
    if (g < 0) continue;
    // Pairs of any score name their partner, so this comes before the score test. The bound keeps
    // the shift within the 64-bit word.
    if (g < 64) named |= std::uint64_t{1} << g;
    if (pair.i32Score <= 849999) continue;
    const auto& t = TokenAt(positionList, w, static_cast<std::uint32_t>(pair.i32Alt));
    const auto& q = TokenAt(partnerList, static_cast<std::uint32_t>(g),
                            static_cast<std::uint32_t>(pair.i32PartnerAlt));
    const std::uint32_t alt = static_cast<std::uint32_t>(pair.i32Alt);
    const std::uint32_t partnerAlt = static_cast<std::uint32_t>(pair.i32PartnerAlt);
    if (t.m_ui8Span > 0) {
      const std::uint64_t N = t.m_ui8Span;
      for (std::uint64_t x = w + 1; x <= w + N && x < ownPositions; ++x) {
        // Flag 0x08 on the first form starts a new group, which ends the walk, except at the
        // position right after the word. Going backwards, the flagged part still belongs to the
        // group and is counted before stopping.
        if (x != w + 1 && (PositionAt(positionList, x).m_aForms[0].m_ui8Flags & 0x08) != 0) break;
        if ((TokenAt(positionList, static_cast<std::uint32_t>(x), alt).m_ui8Flags & 0x10) == 0) break;
        if (HasPartner(x)) ++a; else ++b;
      }
      if (w > 0 && a + b < N && (t.m_ui8Flags & 0x08) == 0) {
        for (std::int64_t x = std::int64_t{w} - 1; x >= 0 && a + b < N; --x) {
          if ((TokenAt(positionList, static_cast<std::uint32_t>(x), alt).m_ui8Flags & 0x10) == 0) break;
          if (HasPartner(static_cast<std::uint64_t>(x))) ++a; else ++b;
          if ((PositionAt(positionList, x).m_aForms[0].m_ui8Flags & 0x08) != 0) break;
        }
      }
    } else if (q.m_ui8Span > 0) {
      const std::uint64_t M = q.m_ui8Span;
      std::uint64_t taken = 0;
      for (std::uint64_t x = std::uint64_t(g) + 1; x < partnerPositions && taken < M; ++x) {
        if (x != std::uint64_t(g) + 1 &&
            (PositionAt(partnerList, x).m_aForms[0].m_ui8Flags & 0x08) != 0) {
          break;
        }
        if ((TokenAt(partnerList, static_cast<std::uint32_t>(x), partnerAlt).m_ui8Flags & 0x10) == 0) {
          break;
        }
        // Parts are only collected here, because a later pair may still name this position; the
        // split into c and d waits until the loop is done.
        Record(static_cast<std::uint32_t>(x));
        ++taken;
      }
      if (g > 0 && taken < M && (q.m_ui8Flags & 0x08) == 0) {
        for (std::int64_t x = g - 1; x >= 0 && taken < M; --x) {
          if ((TokenAt(partnerList, static_cast<std::uint32_t>(x), partnerAlt).m_ui8Flags & 0x10) == 0) {
            break;
          }
          Record(static_cast<std::uint32_t>(x));
          ++taken;
          if ((PositionAt(partnerList, x).m_aForms[0].m_ui8Flags & 0x08) != 0) break;
        }
      }
    }
  }
  for (std::uint32_t k = 0; k < partCount; ++k) {
    const std::uint32_t x = parts[k];
    if (x < 64 && ((named >> x) & 1u) != 0) ++c; else ++d;
  }
  return a > 0 || b > 0 || c > 0 || d > 0;
}

}  // namespace QV
