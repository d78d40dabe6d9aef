// Two pair rules around the main pair decision: the delivery-service
// decision (by the country's delivery mode) before it, and the late tie
// test, which keeps undecided pairs side by side, after it.

#include "processors/base/CountryProcessor.h"

#include "processors/ranking/RankingFields.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

// Judges a pair of candidates in two separate steps. DecideByDeliveryMode names a winner (1 for a,
// 2 for b, 0 undecided), by the street in mode 0 and by delivery score and result 2 in modes 1 and
// 2; some wins also write extended code 10 into the winner's match, so the call can change a
// candidate's state. IsLateTiePair accepts equal totals at once, then tries rules on close scores,
// and last the rules of single countries. MatchesAgree and HaveSameSecondStreetWord compare single
// matches for it.
void MarkWinner(const Cmp& x, int slot) {
  // Without a level-1 match in the slot nothing is marked, and the win stands all the same.
  if (ElementMatch* m = MutM(x, slot, 1)) m->m_i32ExtendedCode = 10;
}

// The first word of `text` removed (up to the first blank); the rest in
// `out`. False when the text has no blank.
bool WithoutFirstWord(const UniString& text, UniString& out) {
  const std::int32_t blank = text.FindChar(' ', 0);
  if (blank < 0) return false;
  UniString head(out.GetAllocator());
  // The cut lies behind the blank, so the rest starts with a word: "OLD MILL ROAD" leaves "MILL
  // ROAD".
  text.SplitAt(blank + 1, head, out);
  return true;
}

}  // namespace

std::int32_t CountryProcessor::DecideByDeliveryMode(CandidateComparison& a,
                                                    CandidateComparison& b) {
  if (!HasRefText(a) || !HasRefText(b)) return 0;
  const std::int32_t m = m_rankingSwitches.m_i32DeliveryMode;
  if (m == 0) {
    // A complete text read both as a place and as a street (a town typed
    // whole, "Berlin", also the first word of BERLINER ALLEE elsewhere):
    // the place reading typed no street to leave unmatched, so a street
    // state does not win over it here; the completion pair decision weighs
    // the two.
    if (m_eProcessMode == kProcessFastCompletion && (IsPlaceAloneState(a) || IsPlaceAloneState(b))) {
      return 0;
    }
    // Mode 0 decides only when exactly one side has a street kind above 3; both or neither leave
    // the pair open.
    if (K(a, kStreet) > 3) {
      if (K(b, kStreet) >= 4) return 0;
      MarkWinner(a, kStreet);
      return 1;
    }
    if (K(b, kStreet) > 3) {
      MarkWinner(b, kStreet);
      return 2;
    }
    return 0;
  }
  // Mode 1 is switched off for Canada, Germany and fast completion; mode 2 has no such limits.
  if (m == 1) {
    if (m_eCountry == Country::kCAN || m_eCountry == Country::kDEU) return 0;
    if (m_eProcessMode == kProcessFastCompletion) return 0;
  } else if (m != 2) {
    return 0;
  }
  // A side wins only if its delivery score is not the lower one and its RK of 2 is above 3 while
  // the other's is not. With equal scores and RK 2 against 5, b wins; if a scored higher with the
  // same RK values, the pair would stay undecided.
  if (S(a, kDelivery) < S(b, kDelivery)) {
    if (!(RK(b, 2) >= 4 && RK(a, 2) <= 3)) return 0;
  } else if (RK(a, 2) > 3) {
    if (RK(b, 2) > 3) return 0;
    // These two vetoes leave the pair undecided; they do not hand the win to b. The same pair
    // guards b's win below.
    if (P(a).m_i32Quality == 7 && a.m_ePostal == 3) return 0;
    if (K(a, kLocality) == 3 && a.m_eLocality1 == 3) return 0;
    // A win in mode 1 is returned without a mark.
    if (m == 2) MarkWinner(a, kDelivery);
    return 1;
  } else if (S(b, kDelivery) < S(a, kDelivery) || RK(b, 2) < 4) {
    return 0;
  }
  if (P(b).m_i32Quality == 7 && b.m_ePostal == 3) return 0;
  if (K(b, kLocality) == 3 && b.m_eLocality1 == 3) return 0;
  if (m == 2) MarkWinner(b, kDelivery);
  return 2;
}

// A missing match reads as quality 0 and score 0, so it agrees with a quality of 8 whatever the
// score. Two matches of quality 7, or two of 13, agree only with equal scores.
bool CountryProcessor::MatchesAgree(const ElementMatch* x, const ElementMatch* y) {
  const std::int32_t qx = x != nullptr ? x->m_i32Quality : 0;
  const std::int32_t qy = y != nullptr ? y->m_i32Quality : 0;
  const std::int32_t sx = x != nullptr ? x->m_i32Score : 0;
  const std::int32_t sy = y != nullptr ? y->m_i32Score : 0;
  if (qx == qy && sx == sy) return true;
  return qx <= 8 && qy <= 8 && qx != 7 && qy != 7;
}

bool CountryProcessor::HaveSameSecondStreetWord(const ElementMatch& x,
                                                const ElementMatch& y) const {
  // Both matches must come from the same input term, so one typed text is being read as two
  // streets.
  if (x.m_mfMatch.m_ai32Counters[2] != 15 || y.m_mfMatch.m_ai32Counters[2] != 15 ||
      x.m_i32Quality != 7 || y.m_i32Quality != 7 || x.m_pInputTerm == nullptr ||
      x.m_pInputTerm != y.m_pInputTerm) {
    return false;
  }
  const InputTerm& term = *x.m_pInputTerm;
  const UniString& text = TermText(term);
  // Here the longer typed text is enough; the street names are not compared.
  if (x.m_mfMatch.m_ai32Counters[0] == 12 && y.m_mfMatch.m_ai32Counters[0] == 12 &&
      text.GetCharLength() > 5) {
    return true;
  }
  if (text.FindChar(' ', 0) >= 0 || TermExtraText(term).IsEmpty() || text.GetCharLength() < 6) {
    return false;
  }
  UniString rx(m_pAllocator), ry(m_pAllocator);
  if (!WithoutFirstWord(x.m_usText, rx) || !WithoutFirstWord(y.m_usText, ry)) return false;
  // The second word must be followed by a further word. "RUE VICTOR HUGO" and "AVENUE VICTOR HUGO"
  // agree on VICTOR, while "RUE VICTOR" fails for want of a second blank.
  const std::int32_t bx = rx.FindChar(' ', 0);
  const std::int32_t by = ry.FindChar(' ', 0);
  if (bx < 0 || by < 0 || bx != by) return false;
  UniString wx(m_pAllocator), wy(m_pAllocator), rest(m_pAllocator);
  rx.SplitAt(bx, wx, rest);
  ry.SplitAt(by, wy, rest);
  return SameUnits(wx, wy);
}

bool CountryProcessor::IsLateTiePair(CandidateComparison& a, CandidateComparison& b) {
  // Exits through this helper flag both records as tied; the plain "return true" exits leave the
  // flags as they were.
  auto tie = [&] {
    a.m_bTie = b.m_bTie = 1;
    return true;
  };
  if (Total(a) == Total(b)) return true;
  const std::int32_t c = m_eCountry;
  const bool sameQ = Q(a, kDelivery) == Q(b, kDelivery);
  if (a.m_eBuilding == 1 && a.m_eResult2 == 1) {
    bool gate = true;
    if (a.m_eAreaSame == 1 && (a.m_eHouseNumber == 0 || a.m_eHouseNumber == 1) && sameQ) {
      // y may trail x by at most 149999 in the P score and 1999 in the street score: 700000
      // against 550001 passes, against 550000 it does not. The conditions differ for x and y,
      // hence the call in both orders.
      auto t = [](const Cmp& x, const Cmp& y) {
        return P(x).m_i32Score <= 749999 && P(y).m_i32Score + 149999 >= P(x).m_i32Score &&
               Q(x, kOrg) == 8 && Q(x, kStreet) == 7 &&
               S(y, kStreet) + 1999 >= S(x, kStreet);
      };
      if (t(a, b) || t(b, a)) return true;
    }
    // The gate also governs the Argentine rule further down, not just the locality block that
    // follows.
    if (!sameQ || Q(a, kUnit) != Q(b, kUnit) || Q(a, kOrg) != Q(b, kOrg)) gate = false;
    if (gate && Q(a, kLocality) > 9 && Q(b, kLocality) > 9) {
      if (c == Country::kZAF && a.m_eResults == 1 && a.m_ePostal == 1 && a.m_eStreetSame == 1 &&
          Q(a, kProvince) == Q(b, kProvince) &&
          (Levels(a) == 1 || Levels(b) == 1 || Q(a, kLocality, 2) == 6 ||
           Q(a, kLocality, 2) == 0 || Q(b, kLocality, 2) == 6 || Q(b, kLocality, 2) == 0)) {
        return tie();
      }
      if (IsScopeSetLocality(Ix(a, kLocality)) && IsScopeSetLocality(Ix(b, kLocality))) {
        const ElementMatch* sa = M(a, kStreet, 1);
        const ElementMatch* sb = M(b, kStreet, 1);
        const bool second = sa != nullptr && sb != nullptr && HaveSameSecondStreetWord(*sa, *sb);
        if (a.m_eResults == 1) {
          // Catches pairs where each side leads on something else: y has P quality 13 but the
          // weaker street score, x a P score of at most 689999. In the second case the street
          // names must also begin with different characters.
          auto u = [](const Cmp& x, const Cmp& y) {
            if (P(y).m_i32Quality != 13) return false;
            if (S(y, kStreet) <= 879999 && P(x).m_i32Score <= 689999 &&
                S(x, kStreet) > 949999) {
              return true;
            }
            return S(y, kStreet) <= 929999 && !T(x, kStreet).IsEmpty() &&
                   !T(y, kStreet).IsEmpty() &&
                   T(x, kStreet).FirstCodePoint() != T(y, kStreet).FirstCodePoint() &&
                   P(x).m_i32Score <= 689999 && Q(x, kStreet) == 13;
          };
          if (u(b, a) || u(a, b)) return tie();
          if (second) return tie();
        } else {
          // When m_eResults is not 1, a shared second street word makes a tie in Austria,
          // Switzerland and Germany only.
          const bool german = c == Country::kAUT || c == Country::kCHE || c == Country::kDEU;
          if (german && second) return tie();
        }
      }
    }
    if (gate && c == Country::kARG) {
      if (a.m_eAreaSame != 1 || Q(a, kStreet) != 7 || Q(b, kStreet) != 7 ||
          SameTerm(a, b, kStreet) ||
          (Term(a, kStreet) == nullptr && Term(b, kStreet) == nullptr)) {
        return false;
      }
      // y has the lower total and street score, yet its street stays above 929999 and its P
      // quality above 9.
      auto v = [](const Cmp& x, const Cmp& y) {
        return S(y, kStreet) > 929999 && S(y, kStreet) < S(x, kStreet) && Total(y) < Total(x) &&
               P(x).m_i32Score <= 689999 && P(y).m_i32Quality > 9;
      };
      if (v(a, b) || v(b, a)) return tie();
    }
  }
  if (c == Country::kGBR) {
    if (a.m_ePostal != 1 || a.m_eStreetSame != 1 || a.m_eAreaSame != 1 || a.m_eBuilding != 1 ||
        a.m_eResult2 != 1 || !sameQ) {
      return false;
    }
    if (!MatchesAgree(M(a, kUnit, 1), M(b, kUnit, 1)) ||
        !MatchesAgree(M(a, kOrg, 1), M(b, kOrg, 1))) {
      return false;
    }
    if (Levels(a) >= 2 && Levels(b) >= 2) {
      for (int slot = kStreet; slot <= kOrg; ++slot) {
        if (!MatchesAgree(M(a, slot, 2), M(b, slot, 2))) return false;
      }
    } else if (Levels(a) != Levels(b)) {
      // If only one side has a second level, that level must have row -1 in each slot from street
      // to organization.
      for (const Cmp* x : {&a, &b}) {
        if (Levels(*x) < 2) continue;
        for (int slot = kStreet; slot <= kOrg; ++slot) {
          if (Row(*x, slot, 2) != -1) return false;
        }
      }
    }
    for (int j = 0; j < kNumberSlots; ++j) {
      // Result qualities may differ as long as they lie on the same side of 9: 4 and 8 pass, 8 and
      // 9 do not.
      if ((RQ(a, j) < 9) != (RQ(b, j) < 9)) return false;
    }
    return true;
  }
  if (c == Country::kFRA) {
    if (a.m_eStreet != 1 || a.m_ePostal != 1 || a.m_eResults != 1 || a.m_eLocality1 != 1 ||
        a.m_eLocality2 != 1 || a.m_eBuilding != 1 || a.m_eResult2 != 1) {
      return false;
    }
    if (!MatchesAgree(M(a, kUnit, 1), M(b, kUnit, 1))) return false;
    if (Q(a, kOrg) == Q(b, kOrg) && S(a, kOrg) == S(b, kOrg)) return true;
    // Unequal organizations still tie when both qualities are below 9 and neither is 7.
    return Q(a, kOrg) < 9 && Q(b, kOrg) < 9 && Q(a, kOrg) != 7 && Q(b, kOrg) != 7;
  }
  return false;
}

}  // namespace QV
