// Coverage rules (member of TokenListComparer): turn the summed pair score
// of a word-list comparison into a fair average when the two lists do not
// cover each other: which word classes were paired exactly, which stayed
// unpaired on which side, whether one list is a single word, whether the
// whole texts matched. Works on the score sum S and the weight W (the
// caller's average is S x 100 / (W / 100)); may change either, fix the
// average, raise it to a floor, set it to zero, or lower the whole-text
// score.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/FormListAccess.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

// Runs a fixed sequence of rules over the pair and unpaired counters, which must already describe
// the finished pairing of these two lists. Except for rule 0, which only adjusts, a rule that
// applies usually ends the method, so moving one changes which cases the later ones see. S and W
// are working copies of the caller's score sum and weight, and Done writes them back on every
// normal return. Beside them the rules change m_i32TextScore and raise m_bFloorApplied or
// m_bPenaltyApplied.
template <typename List>
void TokenListComparer::AdjustForCoverage(const List& firstList, const List& secondList,
                                          std::int32_t& scoreSum, std::int32_t& weight) {
  // 64 bits, because S * 100 leaves the int32 range from a sum of 21,474,837 on.
  std::int64_t S = scoreSum;
  std::int64_t W = weight;
  const std::int64_t P = m_ui32PairCount;
  const std::int64_t E = m_ui32ExactPairs;
  // Per-class counters: pairs by class 1, 2, 3, 4, 7, 8; unpaired by 1, 3, 2, 4, 7, 8.
  auto A = [this](int c) -> std::int64_t { return m_aui32PairsByClass[PairClassIndex(c)]; };
  auto X = [this](int c) -> std::int64_t { return m_aui32ExactPairsByClass[PairClassIndex(c)]; };
  auto U1c = [this](int c) -> std::int64_t {
    return m_aui32UnpairedFirstByClass[UnpairedClassIndex(c)];
  };
  auto U2c = [this](int c) -> std::int64_t {
    return m_aui32UnpairedSecondByClass[UnpairedClassIndex(c)];
  };
  const std::int64_t XS = m_ui32ExactCompoundPairs;
  const std::int64_t HI = m_ui32NearCompoundPairs;
  const std::int64_t LO = m_ui32FarCompoundPairs;
  const std::int64_t L2 = m_aui32ExactLengthByClass[PairClassIndex(2)];
  const std::int64_t U1 = m_ui32UnpairedFirst;
  const std::int64_t U2 = m_ui32UnpairedSecond;
  const std::int64_t K = m_i32TextMatchKind;
  const std::int64_t F = m_i32TextForm;
  const std::int64_t N1 = static_cast<std::int64_t>(PositionCount(firstList));
  const std::int64_t N2 = static_cast<std::int64_t>(PositionCount(secondList));
  // Class-7 pairs count here whether exact or not, classes 4 and 8 only when exact, so Q can be
  // larger than E.
  const std::int64_t Q = A(7) + X(4) + X(8);
  const std::int64_t records = static_cast<std::int64_t>(m_ulPairRecords);
  const bool plain = IsPlainList(firstList) && IsPlainList(secondList);

  // Word classes of the decisive pair's forms in the first and second list.
  std::int32_t C1 = 0;
  std::int32_t C2 = 0;
  if (m_i32FirstDecisivePos >= 0 && m_i32FirstDecisivePos < records) {
    const TokenPair& R = m_aPairs[m_i32FirstDecisivePos];
    const std::int32_t own = m_i32FirstDecisivePos;
    // A record's index is a position in the first list, or in the second when m_bSwapped is set;
    // i32Partner is the position in the other list.
    C1 = m_bSwapped ? WordClassAt(firstList, R.i32Partner, R.i32PartnerAlt)
                    : WordClassAt(firstList, own, R.i32Alt);
    C2 = m_bSwapped ? WordClassAt(secondList, own, R.i32Alt)
                    : WordClassAt(secondList, R.i32Partner, R.i32PartnerAlt);
  }
  // The record of a second-list position x, or null.
  auto RecordOfSecond = [&](std::int64_t x) -> const TokenPair* {
    if (x < 0 || x >= kMaxTokenPositions) return nullptr;
    if (m_bSwapped) return x < records ? &m_aPairs[x] : nullptr;
    const std::uint8_t i = m_aui8PairOfPartner[x];
    return i == 255 || i >= records ? nullptr : &m_aPairs[i];
  };
  auto FirstPositionOf = [&](const TokenPair* record) -> std::int64_t {
    return m_bSwapped ? record->i32Partner : record - m_aPairs;
  };

  auto Average = [&]() { return W / 100 == 0 ? 0 : S * 100 / (W / 100); };
  auto Floor = [&](std::int64_t b) {
    // The floor is b plus a tenth of the average, so better lists still score higher. S =
    // 2,000,000 and W = 30,000 average 666,666; b = 900,000 then gives 966,666. g must be taken
    // before S and W are replaced. An average at or above g stays as it is and sets no flag.
    const std::int64_t g = b + (W / 10 == 0 ? 0 : S * 100 / (W / 10));
    S = Average();
    W = 10000;
    if (S < g) {
      S = g;
      m_bFloorApplied = 1;
    }
  };
  auto Fix = [&](std::int64_t v) {
    S = v;
    // With W = 10000 the caller's formula returns S itself.
    W = 10000;
  };
  auto Done = [&]() {
    // The clamp only keeps the narrowing in range; a sum below 0, which the subtracting rules can
    // leave, reaches the caller.
    scoreSum = static_cast<std::int32_t>(std::clamp<std::int64_t>(S, INT32_MIN, INT32_MAX));
    weight = static_cast<std::int32_t>(std::clamp<std::int64_t>(W, INT32_MIN, INT32_MAX));
  };
  auto ZeroBoth = [&]() {
    S = 0;
    m_i32TextScore = 0;
  };
  const std::int64_t U1cmp = U1c(4) + U1c(8) + U1c(7);
  const std::int64_t U2cmp = U2c(4) + U2c(8) + U2c(7);

  // 0. A single pair in mode 2.
  if (m_i32Mode == 2 && P == 1 && (U1 == 0 || U2 == 0)) {
    if (E == 0) {
      if (A(1) != 0 || A(2) != 0 || A(3) != 0) {
        // A larger weight lowers the average: S = 800,000 over W = 10,000 drops to 727,272.
        W = W * 11 / 10;
      } else if (A(4) + A(8) + A(7) != 0 && W / 100 != 0 && W / 2500 != 0) {
        // At W = 10,000 this closes a quarter of the gap to 1,000,000: 800,000 becomes 850,000.
        // The condition has ruled out 0 for both divisors.
        S = S + ((1000000 - S) * 100 / (W / 100)) / (W / 2500);
      }
    } else if (A(1) != 0) {
      m_i32TextScore = 0;
      W = W * 115 / 100;
    }
  }

  // 1. Exact pairs all of classes 1 to 3.
  if (E > 0 && E == X(1) + X(2) + X(3) && U2 > 0 && U2 == N2 - E) {
    if (E == X(2)) {
      if (N2 == E + U2c(1)) {
        if (N1 == E + U1c(1)) Floor(900000);
        return Done();
      }
      if (N1 == E && L2 > 5 && N2 == U2c(1) + E + U2c(2)) {
        Fix(930000);
        return Done();
      }
    }
    if (E != X(2) && X(1) > 0 && X(2) > 0 && N1 == E && N2 == E + U2c(2)) {
      Fix(930000);
      return Done();
    }
    // Also true when both counts are 0, so in the unswapped case a first list without unpaired
    // words keeps its score.
    if ((m_bSwapped ? U2 == U2c(1) : U1 == U1c(1)) || m_i32Mode == 2) return Done();
    if (E == X(1) && E < N1) {
      // Weighing 1.4 times as much leaves about 71 percent: an average of 1,000,000 becomes
      // 714,285.
      W = W * 14 / 10;
      m_bPenaltyApplied = 1;
    } else {
      W = W * 14 / 10;
      if (K == 2) m_i32TextScore -= 50000;
      else if (K == 1) m_i32TextScore -= 100000;
      else if (K == 0) m_i32TextScore -= 200000;
    }
    // The test U1 > 0 is needed: with nothing unpaired in the first list, 0 == 0 would hold and
    // the score could be lost.
    if (U1 > 0 && U1 == U1cmp && U2 > 0 && U2 == U2cmp) S = 0;
    return Done();
  }
  // 2. One exact class-4 pair beside unpaired compound words on both sides.
  if (E > 0 && X(4) == 1 && X(7) + X(8) == 0 && U1cmp > 0 && U2cmp > 0) {
    W = W * 14 / 10;
    return Done();
  }
  // 3. A single class-4, 7 or 8 pair beside a street-type word.
  if (P == 1 && N1 > 1 && N2 > 1 && N1 == U1c(4) + U1c(8) + U1c(7) + U1c(2) + 1 &&
      A(4) + A(8) + A(7) == 1 && records > 0 && m_aPairs[0].i32Partner != 0 &&
      (C1 == 1 || C2 == 1)) {
    // Unlike Floor, this adds no tenth of the average and sets no flag.
    Fix(std::max<std::int64_t>(Average(), 700000));
    return Done();
  }
  bool toRule12 = E == 0;
  if (!toRule12) {
    // 5. Near-complete equal lists.
    const bool bothUnpaired = (U1c(8) > 0 && U2c(8) > 0) || (U1c(4) > 0 && U2c(4) > 0) ||
                              (U1c(7) > 0 && U2c(7) > 0);
    if (N1 == N2 && E >= N1 - 1 && !bothUnpaired &&
        (U1c(2) == 1 || U2c(2) == 1 || U1c(1) == 1 || U2c(1) == 1)) {
      Floor(900000);
      return Done();
    }
    // 6. One class-7 pair.
    if (A(7) == 1 && X(8) + A(8) + X(4) + A(4) == 0) {
      if ((U2c(4) + U2c(8) > 0 && U1c(4) + U1c(8) + U1c(2) > 0) ||
          (U1c(4) + U1c(8) > 0 && U2c(4) + U2c(8) + U2c(2) > 0)) {
        // One class-7 pair does not outweigh class-4 or 8 words left over on one side and class-2,
        // 4 or 8 words on the other, so the whole-text score is dropped too.
        ZeroBoth();
        return Done();
      }
      if (U1 > 0 && U1c(8) + U1c(4) > 0 && U2 == 0) {
        S = Average() - 50000;
        W = 10000;
        m_i32TextScore -= 50000;
        return Done();
      }
      if (X(2) + X(3) == 0 && U2c(4) + U2c(8) + U2c(2) > 0 && m_i32FirstInSecondAt < 0 &&
          m_i32SecondInFirstAt < 0) {
        ZeroBoth();
        return Done();
      }
    }
    // 7. Unpaired compound words without such pairs.
    if ((U2c(7) > 0 || U1c(7) > 0) && A(8) + A(4) + Q == 0 && U2cmp > 0 && U1cmp > 0) {
      ZeroBoth();
      return Done();
    }
    // 8.
    if (X(4) > 0 && X(8) == 0 && U1c(8) > 0 && U2c(8) > 0) {
      // An exact class-4 pair is void when class-8 words stay unpaired on both sides;
      // m_i32TextScore is left alone.
      S = 0;
      return Done();
    }
    // 9. High floors.
    bool ok = false;
    bool toRule10 = false;
    if (E == 1 && P == 1) {
      if (X(8) == 1 && U1cmp > 0 && U2cmp > 0) {
        S = 0;
        return Done();
      }
      ok = Q == 1;
    } else if (E == 1 && P > 1) {
      if (Q == 1) {
        if (U1 == 0 && U2 == 0) {
          Floor(880000);
          return Done();
        }
        ok = true;
      } else {
        toRule10 = true;
      }
    } else if (E > 1) {
      ok = Q > 0 && E >= Q;
      if (E < P && ok && U1 == 0 && U2 == 0) {
        Floor(880000);
        return Done();
      }
    }
    if (!toRule10 && E == P && ok && U2 == U2c(2) + U2c(1) + U2c(3) &&
        U1 == U1c(1) + U1c(2) + U1c(3)) {
      Floor(870000);
      return Done();
    }
    // 10. One class-7 or exact class-4/8 pair with unpaired compound words.
    if (plain && E > 0 && Q == 1) {
      const std::int64_t x = LastCompoundPosition(secondList);
      const std::int64_t y = FirstClass1Position(secondList);
      int verdict = 0;  // 1 cap, 2 floor 860,000
      if (U1 > 0 && U2 > 0 && U1cmp > 0 && U2cmp > 0 && x >= 0) {
        const TokenPair* r = RecordOfSecond(x);
        // A missing record at position x, or one scoring below 800,000, caps the text score; from
        // 800,000 on the floor applies.
        verdict = (r == nullptr || r->i32Score < 800000) ? 1 : 2;
      } else if (U1 > 0 && U2 > 0 && x >= 0 && U1cmp == 0 && U2cmp > 0) {
        const TokenPair* r = RecordOfSecond(x);
        if ((r != nullptr && r->i32Score >= 800000) || !HasClass4Or8(firstList) || y < 0) {
          verdict = 2;
        } else {
          const TokenPair* ry = RecordOfSecond(y);
          if (ry == nullptr || ry->i32Score <= 0) {
            verdict = 1;
          } else if (ry->i32Score < 1000000) {
            // An inexact pair at y leads to the cap when its first-list word is of class 4 or 8.
            const std::int32_t c = WordClassOfPosition(firstList, FirstPositionOf(ry));
            verdict = (c == 4 || c == 8) ? 1 : 2;
          } else {
            verdict = 2;
          }
        }
      }
      if (verdict == 1) {
        // Only a middling text score is cut to 700,000; from 980,000 on it stands, and S and W are
        // untouched.
        if (m_i32TextScore >= 700001 && m_i32TextScore <= 979999) m_i32TextScore = 700000;
        return Done();
      }
      if (verdict == 2) {
        Floor(860000);
        return Done();
      }
    }
    // 11. Middle floors.
    if (Q > 0 && Q < E) {
      Floor(860000);
      return Done();
    }
    if (E == Q && E < P) {
      Floor(850000);
      return Done();
    }
    // E < P has returned above, so every pair is exact and of class 4, 7 or 8. With no pair of
    // another class beside them, this is the lowest floor of the rule.
    if (E == Q) {
      Floor(830000);
      return Done();
    }
  }
  // 12. Class-4, 7 and 8 pairs.
  if (XS + HI > 0 && U1cmp == 0 && U2cmp == 0) {
    if (XS + HI == P) {
      Floor(800000);
      return Done();
    }
    if (LO == 0) {
      Floor(810000);
      return Done();
    }
  }
  // 13. Pairs of classes 1 and 2 only.
  if (A(1) + A(2) == P && X(2) == 0 && (P < N2 - U2c(2) || P < N1 - U1c(2))) {
    // The amount comes off the sum, so its effect on the average shrinks as W grows: 300,000 at W
    // = 10,000 but 100,000 at W = 30,000.
    S -= 300000;
    if (P == 1 && m_i32FirstDecisivePos >= 0) {
      if (((C2 == 1 || C2 == 2) && C1 == 1) || (C2 == 1 && C1 == 2) ||
          ((C2 == 2 || C1 == 2) && (m_i32FirstInSecondAt > 0 || m_i32SecondInFirstAt > 0) &&
           m_i32TextScore < 900000)) {
        m_bPenaltyApplied = 1;
      }
    } else if (X(1) > 0 && U2c(4) + U2c(8) > 0) {
      S -= (U2c(4) + U2c(8)) * 25000;
      m_bPenaltyApplied = 1;
    }
    return Done();
  }
  // 14. A single pair.
  if (P == 1) {
    if (A(1) == 1) {
      S -= 200000;
      if (!(N1 <= 1 && N2 <= 1)) m_bPenaltyApplied = 1;
      return Done();
    }
    if (N1 == 1 && N2 > 1) {
      if (WordClassOfPosition(firstList, 0) == 1) {
        S -= 200000;
        m_bPenaltyApplied = 1;
      }
      return Done();
    }
  }
  // t keeps the loops below within the existing records and kMaxTokenPositions, whichever list is
  // longer.
  const std::int64_t t = std::min<std::int64_t>({std::max(N1, N2), kMaxTokenPositions, records});
  if (E > 0) {
    // 15. With exact pairs of classes 1 to 3 only.
    if (E == X(1) + X(2) + X(3) && XS + HI == 0) {
      if (F != 4 && F != 5 && K <= 2) m_i32TextScore -= K == 2 ? 50000 : 100000;
      if (!(P == 2 && X(1) == 1)) return Done();
      if (m_ui32WeakPairs > 0) {
        for (std::int64_t i = 0; i < t; ++i) {
          const TokenPair& r = m_aPairs[i];
          if (r.i32Score < 1 || r.i32Score > 999999 || r.i32Kind != 2) continue;
          const TokenPair* n = i + 1 < t ? &m_aPairs[i + 1] : nullptr;
          // The weak pair is forgiven when the next record is exact, its partner follows directly
          // and both lists hold two words, provided one of the two matches is longer than one
          // unit.
          const bool spared = n != nullptr && n->i32Score == 1000000 &&
                              n->i32Partner == r.i32Partner + 1 && N1 == 2 && N2 == 2 &&
                              (r.i32MatchLength > 1 || n->i32MatchLength > 1);
          if (!spared) {
            S -= 400000;
            m_bPenaltyApplied = 1;
          }
          break;
        }
        return Done();
      }
      if (E != 1) return Done();
      for (std::int64_t i = 0; i < t; ++i) {
        if (m_aPairs[i].i32Score >= 1 && m_aPairs[i].i32Score <= 600000) {
          S -= 200000;
          m_bPenaltyApplied = 1;
          break;
        }
      }
      return Done();
    }
  } else if (HI == 0 && P == 2 && A(1) == 1 && m_ui32WeakPairs > 0) {
    // 16. Without exact pairs.
    for (std::int64_t i = 0; i < t; ++i) {
      const TokenPair& r = m_aPairs[i];
      if (r.i32Score <= 0 || r.i32Kind != 2) continue;
      const std::int32_t c = m_bSwapped
                                 ? WordClassAt(secondList, static_cast<std::int32_t>(i), r.i32Alt)
                                 : WordClassAt(secondList, r.i32Partner, r.i32PartnerAlt);
      // Only a kind-2 pair whose second-list word is not of class 1 costs points, and just once.
      if (c != 1) {
        S -= 400000;
        m_bPenaltyApplied = 1;
        break;
      }
    }
    return Done();
  }
  // 17. Unpaired words of the second list.
  if (m_bSwapped) return Done();
  const std::int64_t u = U2;
  if (u == 0) return Done();
  if (u == U2c(1) || u == U2c(3) || u == U2c(2)) {
    if (P == X(4) + X(8) + A(7)) {
      // Each unpaired word takes 8500 off the weight. W = 20,000, S = 1,000,000 and u = 1 give
      // divisor 115 and 869,565, raised to 900,000. A divisor of 0 or less throws before Done, so
      // scoreSum and weight stay unwritten.
      const std::int64_t divisor = (W - u * 8500) / 100;
      if (divisor <= 0) throw QV_MatchingException(3);
      S = std::max<std::int64_t>(900000, S * 100 / divisor);
      W = 10000;
      // Set even when the average was already above 900,000, unlike in Floor.
      m_bFloorApplied = 1;
    } else {
      // Less weight raises the average: S = 950,000 over W = 20,000 is 475,000, and with one
      // unpaired word at 7500 it is 760,000.
      W -= (E == P && E > 0) ? u * 8500 : u * 7500;
      if (N2 == N1 && P * 900000 < S) W -= u * 750;
    }
    return Done();
  }
  if (u == U2c(1) + U2c(3) + U2c(2) && E > 0 && E == P) {
    W -= U2c(1) * 8000 + U2c(2) * 7000 + U2c(3) * 8000;
  }
  return Done();
}

}  // namespace QV
