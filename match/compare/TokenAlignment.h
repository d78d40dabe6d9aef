// Which position of the partner list goes with which position of the
// position list (member of TokenListComparer). The alignment works from the
// outside in: identical words at the front and at the back are paired and
// fixed first, then the two landmark words the lists record (the first
// street-type word and the first directional word), then every remaining
// partner position is offered to every remaining own position. Each offer is
// scored by ScoreTokenPair; the best scorer takes the partner position under
// rules that prefer unpaired positions, protect strong pairs and recognise
// one word written as two in the other list (joins).
//
//     comparer.Reset(n);
//     comparer.m_bSwapped = swapped;
//     comparer.PairTokens(own, partner, false, true, false);
//
// At most 30 positions of each list take part (m_bTruncated tells when a
// list was cut); a landmark outside them is not used. Nothing is allocated
// beyond what the pair scoring does; all state is in the 30 pair records.
// Indexes outside the lists raise QV_TokenListException 3 or 4.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/FormListAccess.h"
#include "match/compare/TokenListComparer.h"
#include "match/compare/TokenPairScoring.h"
#include "match/compare/WordScores.h"

namespace QV {

// Leaves its result in m_aPairs, one record per own position, and in the counters. The Cand fields
// of a record hold the offer of the partner position being tried, the others the pair taken so
// far. Kind 6 marks a join, kind 4 the second own word of one. The records must be reset before
// the call.
template <typename List>
void TokenListComparer::PairTokens(const List& positionList, const List& partnerList,
                                   bool shortWordRule, bool doubledLetterRule,
                                   bool restrictSound) {
  std::uint32_t N1 = 0, N2 = 0;
  if (CutPositionCounts(positionList, partnerList, m_ulPairRecords, N1, N2)) m_bTruncated = 1;

  auto Identical = [&](std::uint32_t i, std::uint32_t j, std::int32_t& alt, std::int32_t& partnerAlt,
                       std::int32_t& score, std::int32_t& kind) {
    return positionList.CompareFormSets(i, partnerList, j, alt, partnerAlt, score, kind, *this,
                                        true, m_i32Mode);
  };
  // Fixes the pair i, j when the two are identical and leaves the record alone otherwise. bCounted
  // keeps later offers from being scored for it or taken by it.
  auto Anchor = [&](std::uint32_t i, std::uint32_t j) {
    std::int32_t alt = 0, partnerAlt = 0, score = 0, kind = 0;
    if (!Identical(i, j, alt, partnerAlt, score, kind)) return false;
    TokenPair& rec = m_aPairs[i];
    const auto& own = TokenAt(positionList, i, static_cast<std::uint32_t>(alt));
    rec.i32Partner = static_cast<std::int32_t>(j);
    rec.i32Kind = kind;
    rec.i32Score = score;
    rec.i32Alt = alt;
    rec.i32PartnerAlt = partnerAlt;
    rec.i32MatchLength = own.m_i32Length;
    rec.bCounted = 1;
    ++m_ui32PairCount;
    if (kind == 7) {
      if ((own.m_ui8Flags & 0x80) != 0) {
        m_ui32NumberClasses |= 4;
      } else {
        const auto& other = TokenAt(partnerList, j, static_cast<std::uint32_t>(partnerAlt));
        m_ui32NumberClasses |= static_cast<std::uint32_t>(own.m_DictEntry.m_i32NumberClass |
                                                          other.m_DictEntry.m_i32NumberClass);
      }
    }
    return true;
  };

  // Front and back anchors.
  std::uint32_t F = 0;
  if (N1 > 0 && N2 > 0) {
    while (F < N1 && F < N2 && Anchor(F, F)) ++F;
  }
  std::uint32_t E1 = N1, E2 = N2;
  // The back run needs at least two open positions on each side; a shorter rest is left to the
  // offers below. Own A B C against partner A X C gives F = 1 and E1 = E2 = 2, so position 1 stays
  // open on both sides.
  if (N1 > 0 && N2 > 0 && F + 1 < N1 && F + 1 < N2) {
    std::uint32_t i1 = N1 - 1, i2 = N2 - 1;
    while (Anchor(i1, i2)) {
      E1 = i1;
      E2 = i2;
      if (i1 == 0 || i2 == 0) break;
      --i1;
      --i2;
    }
  }

  // Landmarks: the first street-type word, then the first directional word.
  std::int32_t usedLandmarks[2] = {-1, -1};
  const std::int32_t landmarks[2][2] = {
      {FirstClass1Position(positionList), FirstClass1Position(partnerList)},
      {FirstClass3Position(positionList), FirstClass3Position(partnerList)}};
  for (int l = 0; l < 2; ++l) {
    const std::int32_t p1 = landmarks[l][0];
    const std::int32_t p2 = landmarks[l][1];
    if (p1 < 0 || p2 < 0) continue;
    // A landmark beyond the positions taking part has no record to go to.
    if (static_cast<std::uint32_t>(p1) >= N1 || static_cast<std::uint32_t>(p2) >= N2) continue;
    const std::int64_t f = F;
    // Nothing to gain here: at least one of the two is already fixed in the front run, or both
    // stand at F, where the comparison has failed.
    if (p1 <= f && p2 <= f) continue;
    if (std::int64_t{p1} + 1 >= E1 && std::int64_t{p2} + 1 >= E2) continue;
    // The partner position is remembered because the main loop must not offer it again; the own
    // side is protected by bCounted.
    if (Anchor(static_cast<std::uint32_t>(p1), static_cast<std::uint32_t>(p2))) usedLandmarks[l] = p2;
  }

  // Empties the taken pair but keeps the offer, bCounted and bJoined, unlike an assignment of
  // TokenPair{}, which replaces the whole record.
  auto ClearPair = [](TokenPair& rec) {
    rec.i32Score = rec.i32Kind = rec.i32BestPartial = rec.i32Form = rec.i32MatchLength = 0;
    rec.i32SoundAgreement = 0;
    rec.i32Alt = rec.i32PartnerAlt = rec.i32Partner = rec.i32Offset = -1;
  };
  auto ClearCandidate = [](TokenPair& rec) {
    rec.i32CandKind = rec.i32CandScore = rec.i32CandSoundAgreement = rec.i32CandPartial = 0;
    rec.i32CandMatchLength = 0;
    rec.i32CandAlt = rec.i32CandPartnerAlt = rec.i32CandOffset = -1;
  };
  auto CommitCandidate = [](TokenPair& rec) {
    rec.i32Kind = rec.i32CandKind;
    rec.i32Score = rec.i32CandScore;
    rec.i32Alt = rec.i32CandAlt;
    rec.i32PartnerAlt = rec.i32CandPartnerAlt;
    rec.i32SoundAgreement = rec.i32CandSoundAgreement;
    rec.i32Form = rec.i32CandForm;
    rec.i32MatchLength = rec.i32CandMatchLength;
    rec.i32Offset = rec.i32CandOffset;
  };
  // Wipes record x and scores it again with the partner and forms it had.
  auto Rescore = [&](std::uint32_t x) {
    // The record is wiped before its old partner and forms are used, hence the copy. Scoring the
    // pair anew replaces a score that came from a join; a record without partner or forms stays
    // blank.
    const TokenPair before = m_aPairs[x];
    m_aPairs[x] = TokenPair{};
    if (before.i32Partner < 0 || before.i32Alt < 0 || before.i32PartnerAlt < 0) return;
    ScoreTokenPair(positionList, partnerList, x, before.i32Partner, shortWordRule,
                   doubledLetterRule, restrictSound, before.i32Alt, before.i32PartnerAlt);
    CommitCandidate(m_aPairs[x]);
    m_aPairs[x].i32Partner = before.i32Partner;
  };
  auto DecrementPairs = [this]() {
    if (m_ui32PairCount > 0) --m_ui32PairCount;
  };
  // With m_bSwapped set the partner list is the caller's first list, so the counts of words used
  // up by joins change sides.
  std::uint32_t& excludedPartner = m_bSwapped ? m_ui32ExcludedFirst : m_ui32ExcludedSecond;
  std::uint32_t& excludedOwn = m_bSwapped ? m_ui32ExcludedSecond : m_ui32ExcludedFirst;

  for (std::uint32_t g = F; F < E1 && g < E2; ++g) {
    if (static_cast<std::int32_t>(g) == usedLandmarks[0] ||
        static_cast<std::int32_t>(g) == usedLandmarks[1]) {
      continue;
    }
    for (std::uint32_t j = F; j < E1; ++j) {
      // Fixed records are cleared too: they are not scored again, and an offer left from an
      // earlier g must not be taken for one of this g.
      ClearCandidate(m_aPairs[j]);
      if (!m_aPairs[j].bCounted) {
        ScoreTokenPair(positionList, partnerList, j, static_cast<std::int32_t>(g), shortWordRule,
                       doubledLetterRule, restrictSound, -1, -1);
      }
    }
    // H is the own position holding g in this pass, P one that would gain from g but already has a
    // pair, and R the kind H's record had before it took g.
    std::int32_t H = -1;
    std::int32_t P = -1;
    bool taken = false;
    std::int32_t R = 0;
    bool passEnded = false;
    for (std::uint32_t k = F; k < E1 && !passEnded; ++k) {
      TokenPair& rk = m_aPairs[k];

      // One own word written as two partner words (g - 1 and g).
      if (g > 0 && rk.i32CandPartial > 0 && rk.i32BestPartial > 0 && rk.i32CandKind != 7 &&
          rk.i32Kind != 7 && rk.i32Partner == static_cast<std::int32_t>(g) - 1 && rk.i32Alt >= 0 &&
          rk.i32PartnerAlt >= 0 && rk.i32CandPartnerAlt >= 0) {
        // Position k already holds g - 1 with a partial match and has another with g, so the two
        // partner words are scored as one against an own form of k.
        auto Joined = [&](std::int32_t alt, std::int32_t& agreement, std::int32_t& length) {
          return ScoreAgainstJoinedPair(TokenAt(positionList, k, static_cast<std::uint32_t>(alt)),
                                        partnerList, g - 1,
                                        static_cast<std::uint32_t>(rk.i32PartnerAlt), g,
                                        static_cast<std::uint32_t>(rk.i32CandPartnerAlt),
                                        rk.i32BestPartial, rk.i32CandPartial, rk.i32Kind,
                                        rk.i32CandKind, agreement, length);
        };
        std::int32_t agreement = 0, length = 0;
        std::int32_t M = Joined(rk.i32Alt, agreement, length);
        if (rk.i32CandAlt != rk.i32Alt && rk.i32CandAlt >= 0) {
          std::int32_t agreement2 = 0, length2 = 0;
          const std::int32_t M2 = Joined(rk.i32CandAlt, agreement2, length2);
          if (M2 > M) {
            M = M2;
            agreement = agreement2;
            length = length2;
          }
        }
        rk.i32CandSoundAgreement = agreement;
        // The join must beat the pair it replaces, except for kinds 1 and 5, where it may fall
        // short by up to 49999: 900000 replaces 949999 but not 950000.
        const bool accept = rk.i32Score < M ||
                            (std::int64_t{M} + 49999 >= rk.i32Score && (rk.i32Kind == 1 || rk.i32Kind == 5));
        if (accept) {
          bool make = true;
          if (k > 0) {
            const std::int32_t gPrev = static_cast<std::int32_t>(g) - 1;
            const std::int32_t gNow = static_cast<std::int32_t>(g);
            // A join uses up both partner words, so an earlier own position holding one of them
            // stands in the way. It is wiped if the join scores higher than k's present pair;
            // otherwise the join is dropped.
            auto Holds = [&](std::uint32_t x) {
              return m_aPairs[x].i32Partner == gPrev || m_aPairs[x].i32Partner == gNow;
            };
            std::int32_t holder = -1;
            if (Holds(0)) {
              holder = 0;
            } else if (m_aPairs[k - 1].bJoined) {
              if (M <= rk.i32Score) {
                make = false;
              } else if (m_aPairs[0].i32Partner >= 0) {
                Rescore(0);
              }
            } else {
              for (std::uint32_t x = 1; x < k; ++x) {
                if (Holds(x)) {
                  holder = static_cast<std::int32_t>(x);
                  break;
                }
              }
            }
            if (make && holder >= 0) {
              if (M <= rk.i32Score) make = false;
              else m_aPairs[holder] = TokenPair{};
            }
          }
          if (make) {
            rk.i32Score = M;
            rk.i32Kind = 6;
            rk.i32Form = 0;
            rk.i32Offset = -1;
            rk.i32MatchLength = length;
            rk.i32SoundAgreement = rk.i32CandSoundAgreement;
            // i32Partner stays g - 1. bJoined tells that g is used as well and keeps the end of
            // the pass from moving the record to g.
            rk.bJoined = 1;
            ++excludedPartner;
          }
        }
      }

      // Two own words (k - 1 and k) written as one partner word.
      if (k > 0 && H == static_cast<std::int32_t>(k) - 1) {
        TokenPair& rp = m_aPairs[k - 1];
        if (rp.i32BestPartial > 0 && rp.i32Kind != 7 && rk.i32CandPartial > 0 &&
            rk.i32CandKind != 7 && rk.i32CandPartnerAlt >= 0 && rp.i32Alt >= 0 &&
            rk.i32CandAlt >= 0) {
          auto Joined = [&](std::int32_t partnerAlt, std::int32_t first, std::int32_t second,
                            std::int32_t& agreement, std::int32_t& length) {
            return ScoreAgainstJoinedPair(
                TokenAt(partnerList, g, static_cast<std::uint32_t>(partnerAlt)), positionList,
                k - 1, static_cast<std::uint32_t>(rp.i32Alt), k,
                static_cast<std::uint32_t>(rk.i32CandAlt), first, second, rp.i32Kind,
                rk.i32CandKind, agreement, length);
          };
          std::int32_t agreement = 0, length = 0;
          std::int32_t M =
              Joined(rk.i32CandPartnerAlt, rp.i32BestPartial, rk.i32CandPartial, agreement, length);
          if (rp.i32CandPartnerAlt != rk.i32CandPartnerAlt && rp.i32CandPartnerAlt >= 0) {
            std::int32_t agreement2 = 0, length2 = 0;
            const std::int32_t M2 =
                Joined(rp.i32CandPartnerAlt, rp.i32Score, rk.i32CandScore, agreement2, length2);
            if (M2 > M) {
              M = M2;
              agreement = agreement2;
              length = length2;
            }
          }
          rk.i32CandSoundAgreement = agreement;
          // Kinds 1 and 5 are easier to replace once the join reaches 800000; for kind 5 the gap
          // must stay below 40000, so 800000 replaces 830000 but not 840000.
          const bool accept =
              rp.i32Score < M || (rp.i32Kind == 1 && M > 799999) ||
              (rp.i32Kind == 5 && M > 799999 && std::int64_t{rp.i32Score} - M < 40000);
          if (accept) {
            bool join = true;
            // R = 4 means that k - 1 was the second word of a join led by k - 2 before it took g,
            // so a new join would break that one.
            bool chain = k > 1 && R == 4;
            bool refused = false;
            // Kind 4 at k + 1 means that k itself leads a join. That join yields to a higher
            // score; otherwise the new one is given up.
            if (k + 1 < m_ulPairRecords && k + 1 < kMaxTokenPositions && m_aPairs[k + 1].i32Kind == 4) {
              if (rk.i32Score < M) {
                m_aPairs[k + 1] = TokenPair{};
              } else if (R == 4 && k >= 2) {
                join = false;
                chain = true;
              } else {
                refused = true;
              }
            }
            if (!refused) {
              if (chain) {
                TokenPair& rq = m_aPairs[k - 2];
                // If the new score is higher, k - 2 goes back to a pair of its single word; if
                // not, k - 1 becomes the second word of the old join again.
                if (rq.i32Score < M) {
                  Rescore(k - 2);
                } else {
                  const std::int32_t matched = rq.i32MatchLength;
                  rp = TokenPair{};
                  rp.i32Kind = 4;
                  rp.i32MatchLength = matched;
                  join = false;
                }
              }
              if (join) {
                const std::int32_t partnerAlt = rk.i32CandPartnerAlt;
                const std::int32_t sound = rk.i32CandSoundAgreement;
                // The record of k - 1 keeps g as its partner and carries the join, while k is
                // wiped and marked as the second word.
                rp.i32Score = M;
                rp.i32Kind = 6;
                rp.i32Form = 0;
                rp.i32PartnerAlt = partnerAlt;
                rp.i32SoundAgreement = sound;
                rp.i32MatchLength = length;
                rp.i32Offset = 1;
                rk = TokenPair{};
                rk.i32Kind = 4;
                rk.i32MatchLength = length;
                ++excludedOwn;
              }
            }
          }
        }
      }

      // Keeps the highest partial match seen so far, which the next pass needs to recognise a join
      // with g + 1.
      rk.i32BestPartial = std::max(rk.i32BestPartial, rk.i32CandPartial);

      // Taking g.
      if (!(rk.i32CandScore > 510000 && rk.i32CandScore > rk.i32Score && !rk.bCounted)) continue;
      auto GiveWay = [&]() {
        TokenPair& rh = m_aPairs[H];
        // A holder of kind 4 is back in its older join and stays there. A kind 4 record behind H
        // has lost its leading word and is cleared too. The count drops because the new taker adds
        // itself again.
        if (rh.i32Kind != 4) ClearPair(rh);
        if (static_cast<std::uint32_t>(H) + 1 < E1 && m_aPairs[H + 1].i32Kind == 4) {
          ClearPair(m_aPairs[H + 1]);
        }
        H = -1;
        DecrementPairs();
      };
      if (H >= 0) {
        const TokenPair& rh = m_aPairs[H];
        if (rk.i32CandScore <= rh.i32Score) continue;
        const std::int64_t lead = std::int64_t{rk.i32CandScore} - rh.i32Score;
        // An offer of kind 1 must lead a holder of another kind by at least 100000: 650000 does
        // not displace 600000.
        if (lead < 100000 && rh.i32Kind != 1 && rk.i32CandKind == 1) continue;
        // A position that already has a score is noted in P and the holder stays, so unpaired
        // positions come first.
        if (rk.i32Score > 0) P = static_cast<std::int32_t>(k);
        else GiveWay();
      }
      if (rk.i32Partner >= 0) {
        P = static_cast<std::int32_t>(k);
        continue;
      }
      if (std::int64_t{rk.i32CandScore} - rk.i32Score < 100000 && rk.i32Kind != 1 &&
          rk.i32CandKind == 1) {
        continue;
      }
      R = rk.i32Kind;
      CommitCandidate(rk);
      rk.i32Partner = static_cast<std::int32_t>(g);
      ++m_ui32PairCount;
      if (rk.i32Score == 1000000) {
        // A full score fixes the pair and ends the pass, so no later position can claim g.
        rk.bCounted = 1;
        passEnded = true;
      } else {
        taken = true;
        P = -1;
        H = static_cast<std::int32_t>(k);
      }
    }
    // When no unpaired position took g, the noted one trades its old partner for it. The pair
    // count stays, as one pair replaces another; a joined record keeps its two words.
    if (!passEnded && !taken && P >= 0 && !m_aPairs[P].bJoined) {
      m_aPairs[P].i32Partner = static_cast<std::int32_t>(g);
      CommitCandidate(m_aPairs[P]);
    }
  }

  // Pairs whose forms carry a trailing part.
  if (EndingPositions(positionList) > 0 || EndingPositions(partnerList) > 0) {
    for (std::uint32_t i = 0; i < N1; ++i) {
      const TokenPair& rec = m_aPairs[i];
      // Kind 4 records are passed over, so a join of two own words counts once, through its
      // leading record.
      if (rec.i32Score <= 0 || rec.i32Kind == 0 || rec.i32Kind == 4) continue;
      if (rec.i32Partner < 0 || rec.i32Alt < 0 || rec.i32PartnerAlt < 0) continue;
      const auto& own = TokenAt(positionList, i, static_cast<std::uint32_t>(rec.i32Alt));
      const auto& other = TokenAt(partnerList, static_cast<std::uint32_t>(rec.i32Partner),
                                  static_cast<std::uint32_t>(rec.i32PartnerAlt));
      if (own.m_i32EndingLength != 0 || other.m_i32EndingLength != 0) ++m_ui32MarkedPairs;
    }
  }
}

}  // namespace QV
