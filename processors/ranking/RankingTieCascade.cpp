// The early tie cascade: whether a current and a ranked candidate are so
// close that both stay in the ranking list side by side. An ordered run of
// country and situation rules over the comparison codes and the element
// matches; the first rule that fires decides. Most firing rules mark both
// comparisons as tied, and some adjust totals or drop an element of one
// candidate before they answer.

#include "processors/base/CountryProcessor.h"

#include "processors/ranking/RankingFields.h"
#include "processors/results/StringProbes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

// Value that counts as a perfect total. P4 and steps 9 and 19 test for it, and P17 refuses an S
// street value that has already reached it.
constexpr std::int32_t kPerfect = 1000000;

std::uint32_t Chars(const UniString& t) { return t.GetCharLength(); }
bool Same(const UniString& a, const UniString& b) { return SameUnits(a, b); }
bool HasBlank(const UniString& t) { return t.FindChar(' ', 0) >= 0; }
// An empty head counts as a prefix of anything, and EndsWithText below treats an empty tail the
// same way. P2 and steps 9 and 22 depend on this: an empty normalised street text in step 9, for
// example, ends that step without a tie.
bool StartsWithText(const UniString& t, const UniString& head) {
  return head.IsEmpty() || t.StartsWith(head);
}
bool EndsWithText(const UniString& t, const UniString& tail) {
  return tail.IsEmpty() || t.EndsWith(tail);
}

// Works on a copy because TakeTailAt cuts the string it is given. A text without a blank is
// returned whole, so a one-word name is its own last word; FirstWord mirrors this at the other
// end.
UniString LastWord(const UniString& text) {
  UniString copy(text.GetAllocator(), text);
  if (!HasBlank(copy)) return copy;
  return UniString::TakeTailAt(' ', copy);
}
UniString FirstWord(const UniString& text) {
  UniString copy(text.GetAllocator(), text);
  if (!HasBlank(copy)) return copy;
  return UniString::TakeHeadAt(' ', copy);
}
UniString Upper(const UniString& text) {
  UniString copy(text.GetAllocator(), text);
  ToUpperIfLower(copy);
  return copy;
}

// Lifts a total to the given floor and never lowers it. With a floor of 898000, a total of 890000
// becomes 898000 and one of 899000 stays. Total() hands out a writable reference, so the const Cmp
// parameter does not keep the comparison's total from changing.
void RaiseTotal(const Cmp& x, std::int64_t to) {
  if (Total(x) < to) Total(x) = static_cast<std::int32_t>(to);
}

// ---- The predicates (X, Y); they change state only when they hold --------

bool P1(const Cmp& x, const Cmp& y) {
  return P(x).m_i32Quality == 13 && P(y).m_i32Quality != 13 && RQ(x, 0) == 0 && RQ(y, 0) == 4;
}

// The two sides lead on different elements: Y has quality 13 in P while X has Q 13 for the
// organisation. When the rule holds, Y is pulled up to 2000 below X, so an X total of 950000 gives
// Y at least 948000.
bool P2(const Cmp& x, const Cmp& y) {
  if (!(P(x).m_i32Quality != 13 && P(y).m_i32Quality == 13 && Q(x, kOrg) == 13 &&
        Q(y, kOrg) != 13)) {
    return false;
  }
  // Blocks the tie when Y already holds X's organisation text at the start of its unit text with Q
  // 13. An empty organisation text in X passes the prefix test too, so it also blocks here once
  // the other conditions are met.
  if (Q(y, kUnit) == 13 && Q(x, kUnit) != 13 && !SameCandidate(x, y) &&
      StartsWithText(T(y, kUnit), T(x, kOrg))) {
    return false;
  }
  // Only an organisation match of Y with Q above 6 is flagged as unmatched, and Modified records
  // that the element was touched. Step 26 compares Modified of both sides, so the two writes
  // belong together.
  if (Q(y, kOrg) > 6) {
    MutM(y, kOrg, 1)->m_bUnmatched = 1;
    Modified(y) = 1;
  }
  RaiseTotal(y, static_cast<std::int64_t>(Total(x)) - 2000);
  return true;
}

// The building counterpart of P2, but it leaves the elements alone and only lifts Y's total. The
// last condition vetoes the tie when X scores 799999 or less in P while Y's building has S above
// 900000.
bool P3(const Cmp& x, const Cmp& y) {
  if (!(P(x).m_i32Quality != 13 && P(y).m_i32Quality == 13 && Q(x, kBuilding) == 13 &&
        Q(y, kBuilding) != 13 && !(P(x).m_i32Score <= 799999 && S(y, kBuilding) > 900000))) {
    return false;
  }
  RaiseTotal(y, static_cast<std::int64_t>(Total(x)) - 2000);
  return true;
}

bool P4(const Cmp& x, const Cmp& y) {
  if (!(P(y).m_i32Quality != 13 && P(y).m_i32Score > 750000 && P(x).m_i32Quality == 13 &&
        K(x, kBuilding) == 2 && RQ(x, 0) == 8 && RK(y, 0) == 0 && Q(y, kBuilding) == 7 &&
        S(y, kBuilding) > 950000)) {
    return false;
  }
  // Closes a gap of more than 2000 by lifting Y to 2000 below X. With X at 1000000 and Y at
  // 990000, Y becomes 998000, and because X was perfect it comes down to 998000 as well, leaving
  // both equal. A Y of 998000 or more changes nothing.
  if (static_cast<std::int64_t>(Total(y)) + 2000 < Total(x)) {
    const bool perfect = Total(x) == kPerfect;
    Total(y) = Total(x) - 2000;
    if (perfect) Total(x) = Total(y);
  }
  return true;
}

bool P5(const Cmp& x, const Cmp& y) {
  return P(x).m_i32Quality == 13 && P(y).m_i32Quality != 13 && RK(x, 0) == 3 && RQ(y, 0) == 9;
}

bool P6(const Cmp& x, const Cmp& y) {
  if (!(P(x).m_i32Quality != 13 && P(y).m_i32Quality == 13 && Q(x, kLocality) == 13 &&
        Q(y, kLocality) <= 9)) {
    return false;
  }
  // A Y with more than one level must not have a locality with Q above 10 on level 2 or 3. The
  // Levels tests come first so that a level is read only when it exists.
  if (Levels(y) >= 2 && (Q(y, kLocality, 2) > 10 || (Levels(y) >= 3 && Q(y, kLocality, 3) > 10))) {
    return false;
  }
  // The two raises run in this order and leave the totals at most 2000 apart, whichever side led.
  // With X at 900000 and Y at 950000, Y stays and X rises to 948000. With the values swapped, Y
  // rises to 948000 and X stays.
  RaiseTotal(y, static_cast<std::int64_t>(Total(x)) - 2000);
  RaiseTotal(x, static_cast<std::int64_t>(Total(y)) - 2000);
  return true;
}

bool P7(const Cmp& x, const Cmp& y) {
  if (!(S(x, kLocality) <= 979999 && Q(y, kLocality) == 13 && Q(x, kOrg) == 13 &&
        Q(y, kOrg) != 13)) {
    return false;
  }
  // Rewrites Y's organisation match in place as kind 2, quality 4 with an empty text and the
  // unmatched flag, so that Y no longer shows an organisation beside X's Q of 13. A Y whose K is 0
  // has nothing to rewrite and only gets the raised total.
  if (K(y, kOrg) != 0) {
    ElementMatch* org = MutM(y, kOrg, 1);
    org->m_i32Kind = 2;
    org->m_i32Quality = 4;
    org->m_i32ExtendedCode = 1;
    EmptyText(org->m_usText);
    org->m_bUnmatched = 1;
    Modified(y) = 1;
  }
  RaiseTotal(y, static_cast<std::int64_t>(Total(x)) - 2000);
  return true;
}

bool P8(const Cmp& x, const Cmp& y) {
  return RQ(y, 2) == 13 && Cnt(y, kStreet) == 0 && Q(x, kStreet) == 13 && RK(x, 0) != 3 &&
         Q(x, kDelivery) == 4;
}

bool P9(const Cmp& x, const Cmp& y) {
  return P(x).m_i32Quality != 13 && P(y).m_i32Quality == 13 && Q(x, kStreet) == 13 &&
         (RQ(x, 0) == 3 || RQ(x, 0) == 5 || RK(x, 0) == 3) && S(y, kStreet) < 880000;
}

bool P10(const Cmp& x, const Cmp& y) {
  return RQ(x, 0) == 13 && Q(x, kBuilding) == 8 && RQ(y, 0) == 8 && Q(y, kBuilding) == 13 &&
         IsAllAsciiDigits(T(y, kBuilding));
}

bool P11(const Cmp& x, const Cmp& y) {
  return RQ(x, 0) == 13 && Q(x, kBuilding) == 7 && Q(y, kBuilding) == 13 &&
         (RK(y, 0) == 3 || (RK(y, 0) == 2 && R(y, 0).m_bRuleFlag == 1));
}

// Y may trail X by at most 39999: with X at 950000, a Y of 910001 still passes and 910000 does
// not. The sum is taken in 64 bits before the comparison. An Nq of 10 to 13 on X's street rules
// the tie out.
bool P12(const Cmp& x, const Cmp& y) {
  const std::int32_t nq = Nq(x, kStreet);
  return RQ(x, 0) == 13 && RK(y, 0) == 3 && x.m_eStreet == 3 && S(x, kStreet) > 940000 &&
         S(y, kStreet) > 980000 && static_cast<std::int64_t>(Total(y)) + 39999 >= Total(x) &&
         (nq < 10 || nq > 13);
}

bool P13(const Cmp& x, const Cmp& y) {
  return x.m_eAreaSame == 1 && P(x).m_i32Quality == 7 && P(y).m_i32Quality == 7 &&
         x.m_bAllWeak != 0 && y.m_bAllWeak != 0 && P(x).m_i32Score <= 850000 &&
         P(y).m_i32Score <= 850000;
}

// The caller asks this one way round only, because the postal test below covers both directions
// itself: one side has m_ePostal 3 with RQ 4 while the other has RK 3.
bool P14(const Cmp& x, const Cmp& y) {
  if (!(x.m_eStreetSame == 1 && x.m_eAreaSame == 1 && P(x).m_i32Quality == 7 &&
        P(y).m_i32Quality == 7 && x.m_eBuilding == 1 && x.m_eResult2 == 1)) {
    return false;
  }
  if (!((x.m_ePostal == 3 && RQ(x, 0) == 4 && RK(y, 0) == 3) ||
        (y.m_ePostal == 3 && RQ(y, 0) == 4 && RK(x, 0) == 3))) {
    return false;
  }
  return Q(x, kOrg) == Q(y, kOrg) && Q(x, kUnit) == Q(y, kUnit) && P(x).m_i32Score <= 900000 &&
         P(y).m_i32Score <= 900000;
}

// Holds when the two measures disagree: Y is ahead in P and X is ahead on the street. A d of 0
// sets no limit on either lead. Otherwise the street lead must stay below d and the P lead below
// four times d, so 30000 allows up to 29999 and 119999.
bool P15(const Cmp& x, const Cmp& y, std::int64_t d) {
  const std::int64_t xp = P(x).m_i32Score, yp = P(y).m_i32Score;
  const std::int64_t xs = S(x, kStreet), ys = S(y, kStreet);
  if (!(xp < yp && xs > ys)) return false;
  return d == 0 || (yp < xp + 4 * d && xs < ys + d);
}

// Takes X as the side that is ahead or equal and allows a lead of up to d inclusive. Asked both
// ways round, as step 26 does, it becomes a test that the two values lie within d of each other.
bool P16(const Cmp& x, const Cmp& y, std::int64_t d) {
  return S(x, kStreet) >= S(y, kStreet) && S(y, kStreet) + d >= S(x, kStreet);
}

// Compares X's text without its first word to the whole text of Y, so "RUE VICTOR HUGO" fits
// "VICTOR HUGO". A one-word X leaves nothing, and then only an empty text of Y is equal.
bool P17(const Cmp& x, const Cmp& y) {
  if (S(x, kStreet) == kPerfect || !StsText(x, 1).IsEmpty() || StsCodeA(x) == 13 ||
      (StsCodeB(y) != 7 && StsCodeB(y) != 8)) {
    return false;
  }
  UniString rest(x.m_pAllocator, StsText(x));
  if (!HasBlank(rest)) {
    EmptyText(rest);
  } else {
    UniString::TakeHeadAt(' ', rest);
  }
  return Same(rest, StsText(y));
}

bool P18(const Cmp& x, const Cmp& y) {
  auto plain = [&](int part) {
    const std::int32_t v = Pc(y, part, kStreet);
    return v == 0 || v == 15;
  };
  return Q(x, kStreet) == 13 && K(x, kBuilding) == 2 && Q(y, kBuilding) == 0 && plain(0) &&
         plain(1) && plain(2) && plain(4) &&
         T(x, kStreet).GetUnitLength() < Chars(T(y, kStreet));
}

bool P19(const Cmp& x, const Cmp& y) {
  return S(y, kStreet) < S(x, kStreet) && Q(x, kStreet) <= 9 && F1(x, kStreet) &&
         !F1(y, kStreet) && Nq(x, kStreet) != 13 && Nq(y, kStreet) == 13;
}

bool P20(const Cmp& x, const Cmp& y, int slot) {
  return Nq(x, slot) == 13 && Nq(y, slot) == 13;
}

// Both sides must point at the very same input term and end with its words; the pointer comparison
// also rejects a Y without a term. The street gap must lie between 100001 and 149999: for an X of
// 970000, Y has to be from 820001 to 869999.
bool P21(const Cmp& x, const Cmp& y) {
  const InputTerm* t = Term(x, kStreet);
  if (t == nullptr || S(x, kStreet) >= 980000 || !EndsWithText(T(x, kStreet), TermWords(*t))) {
    return false;
  }
  if (Term(y, kStreet) != t || !EndsWithText(T(y, kStreet), TermWords(*t))) return false;
  if (!(RQ(y, 0) == 13 && RQ(x, 0) != 13)) return false;
  const std::int64_t xs = S(x, kStreet), ys = S(y, kStreet);
  return xs - 149999 <= ys && ys < xs - 100000;
}

// Lifts X to the full total of Y, without the 2000 margin that P2, P3, P6 and P7 keep. Step 29
// then brings the processor's best score into line with the new totals.
bool P22(const Cmp& x, const Cmp& y) {
  if (!(Q(x, kStreet) == 13 &&
        (K(x, kLocality, 2) == 3 || (Q(x, kLocality, 2) == 7 && S(x, kLocality, 2) <= 550000)) &&
        Q(y, kLocality, 2) == 13 && !HasRefText(y))) {
    return false;
  }
  RaiseTotal(x, Total(y));
  return true;
}

// X's building text must be the longer one and its last word must contain a digit, as in "HAUS 12"
// against "HAUS". The extra part is then a number and not a different name.
bool P23(const Cmp& x, const Cmp& y) {
  if (!(x.m_eBuilding == 3 && Q(y, kBuilding) == 13 && Q(x, kBuilding) == 7 && RQ(x, 4) == 0 &&
        RK(y, 4) == 3 && Chars(T(x, kBuilding)) > Chars(T(y, kBuilding)))) {
    return false;
  }
  return LastWord(T(x, kBuilding)).ContainsAsciiDigit();
}

// Spain: two good streets with the same last word.
bool P24(const Cmp& x, const Cmp& y) {
  if (!(Q(x, kStreet) == 7 && Q(y, kStreet) == 7 && RK(x, 0) != 3 && RK(y, 0) != 3)) return false;
  const UniString& sx = T(x, kStreet);
  const UniString& sy = T(y, kStreet);
  if (!Same(LastWord(sx), LastWord(sy))) return false;
  // Different P texts settle the tie at once, since the last words already agree. With equal P
  // texts, identical streets are no tie, and the rest of the rule looks at the first word where
  // the streets part.
  if (!Same(P(x).m_usText, P(y).m_usText)) return true;
  if (Same(sx, sy)) return false;
  if (SameTerm(x, y, kStreet)) {
    UniString ax(x.m_pAllocator, sx), ay(y.m_pAllocator, sy);
    UniString key(x.m_pAllocator, TermKey(*Term(x, kStreet)));
    for (std::uint32_t guard = 0; guard <= sx.GetUnitLength() + 1; ++guard) {
      const UniString wx = UniString::TakeHeadAt(' ', ax);
      const UniString wy = UniString::TakeHeadAt(' ', ay);
      const UniString wk = UniString::TakeHeadAt(' ', key);
      // The first differing pair of words decides, read beside the word of the term key at the
      // same position. For "GRAN SOL" and "GRANDE SOL" a key of "GRAN SOL" fits one side exactly
      // and denies the tie; a key of "GRANDES SOL" fits neither and allows it. A position where
      // one of the three words is empty also allows it.
      if (!Same(wx, wy)) {
        return !(!wx.IsEmpty() && !wy.IsEmpty() && !wk.IsEmpty() &&
                 (Same(wx, wk) || Same(wy, wk)));
      }
      if (key.IsEmpty() || (ax.IsEmpty() && ay.IsEmpty())) break;
    }
  }
  return true;
}

bool P25(const Cmp& x) {
  const InputTerm* t = Term(x, kStreet);
  return Q(x, kStreet) == 7 && t != nullptr && T(x, kStreet).Find(TermWords(*t), 0) >= 0 &&
         RQ(x, 0) == 13;
}

bool P26(const Cmp& x, const Cmp& y) {
  const std::int64_t xs = S(x, kStreet), ys = S(y, kStreet);
  return P(x).m_i32Quality == 13 && P(y).m_i32Quality != 13 && y.m_eResults != 3 &&
         S(x, kLocality) >= S(y, kLocality) && xs < ys && ys <= xs + 99999 && RQ(y, 0) == 13 &&
         S(y, kLocality) > 950000;
}

// Colombia: a letter-and-digit word of X's street term that Y's street
// text lacks.
bool P27(const Cmp& x, const Cmp& y, const CandidateRecord* cx, const CandidateRecord* cy) {
  if (cx == nullptr || cy == nullptr) return false;
  // Bit 0x2 of the marker byte must be set on X's record and clear on Y's. This makes the rule
  // one-sided, so the caller tries both orders and swaps the records along with the comparisons.
  if ((MarkerByte(*cx) & 0x2) == 0 || (MarkerByte(*cy) & 0x2) != 0) return false;
  const InputTerm* t = Term(x, kStreet);
  if (t == nullptr) return false;
  UniString ny(y.m_pAllocator, T(y, kStreet));
  ny.NormalizeForCompare(false);
  UniString nx(x.m_pAllocator, T(x, kStreet));
  nx.NormalizeForCompare(false);
  const UniString& words = TermWords(*t);
  // Walks X's words from the last to the first. TakeTailAt shortens nx on each round; the final
  // word has no blank left, is taken whole, and nx is then emptied, which ends the loop.
  for (std::uint32_t guard = 0; guard <= nx.GetUnitLength() && !nx.IsEmpty(); ++guard) {
    const UniString w = HasBlank(nx) ? UniString::TakeTailAt(' ', nx) : UniString(nx);
    if (!HasBlank(nx) && Same(w, nx)) EmptyText(nx);
    const std::uint32_t flags = w.GetClassFlags();
    const bool mixed = (flags & 0x80000) != 0 && (flags & 0x30000) != 0;
    // Both lookups are substring searches, not word comparisons. A word "12A" counts as lacking in
    // Y only if those characters occur nowhere in Y's normalised street text, so a Y containing
    // "112A" does not fire the rule.
    if (mixed && words.Find(w, 0) >= 0 && ny.Find(w, 0) < 0) return true;
  }
  return false;
}

bool P28(const Cmp& x, const Cmp& y) {
  const InputTerm* t = Term(x, kStreet);
  if (HasRefText(y) || t == nullptr || TermPartA(*t).IsEmpty() || TermPartB(*t).IsEmpty()) {
    return false;
  }
  if (!((P(x).m_i32Quality == 8 && P(y).m_i32Quality == 8) || P(x).m_i32Index == P(y).m_i32Index)) {
    return false;
  }
  const std::int32_t pc3 = Pc(x, 3, kStreet);
  if (pc3 != 1 && pc3 != 6) return false;
  RaiseTotal(x, Total(y));
  return true;
}

// The level count is tested first, so a level beyond the candidate's last one gives false without
// being read.
bool P29(const Cmp& x, int slot, std::uint64_t n, std::int32_t limit) {
  return Levels(x) >= n && Q(x, slot, n) == 7 && S(x, slot, n) < limit;
}

}  // namespace

// Walks the rules as a state machine: each step either returns or names the next step, and step 29
// returns in every case. The result says whether the pair stays together, while m_bTie is a
// separate mark. Most rules answer through tie(), which sets it on both sides; some in steps 22,
// 23, 26 and 27 return true and leave the marks alone. A caller that needs both facts must read
// both.
bool CountryProcessor::IsEarlyTiePair(CandidateComparison& a, CandidateComparison& b) {
  const std::int32_t c = m_eCountry;
  auto tie = [&] {
    a.m_bTie = b.m_bTie = 1;
    return true;
  };
  // The second order is tried only when the first fails. That matters for the rules that raise
  // totals or rewrite elements: once one has fired, the swapped call must not adjust the pair
  // again.
  auto both = [&](bool (*p)(const Cmp&, const Cmp&)) { return p(a, b) || p(b, a); };
  const bool sameIndex = SameCandidate(a, b);
  // Can be computed once up front, because the predicates alter an organisation match only when
  // they fire, and every firing rule ends the walk.
  const bool orgSame = Q(a, kOrg) == Q(b, kOrg);

  // 1.
  if (m_eProcessMode != kProcessFastCompletion && c != Country::kJPN && P13(a, b)) return tie();

  // The lettered entries are points inside a step that other steps may enter directly. Step 19,
  // for instance, goes straight to 20a, having already established the building and locality
  // conditions that step 20 would test.
  enum Step {
    k2, k3, k4, k5, k6, k7, k8, k9, k10, k11, k12, k13, k14, k15, k15b, k16, k17, k18, k19,
    k20, k20a, k20b, k20c, k21, k21b, k22, k23, k24, k25, k26, k27, k28, k29
  };
  Step step = k2;
  std::int32_t s = a.m_eLocalitySame;
  // Every jump goes forward except the two back to 15b and 17, which are
  // taken at most once each; the guard bounds the walk regardless.
  for (int guard = 0; guard < 96; ++guard) {
    switch (step) {
      case k2:
        // A unit or organisation term on either side skips the street rules of steps 3 to 11 and
        // goes straight to 12, as does any locality result other than 1.
        step = (a.m_eLocality1 == 1 && a.m_eLocality2 == 1 && a.m_eLocality3 == 1 &&
                a.m_eResult2 == 1 && a.m_eLocalitySame == 1 && Term(a, kUnit) == nullptr &&
                Term(b, kUnit) == nullptr && Term(a, kOrg) == nullptr && Term(b, kOrg) == nullptr)
                   ? k3
                   : k12;
        break;
      case k3:
        if (c != Country::kESP) {
          step = k4;
        } else if (a.m_eBuilding == 1 && sameIndex && SameTerm(a, b, kStreet)) {
          if (!(a.m_ePostal == 1 || (P(a).m_i32Quality == 7 && P(b).m_i32Quality == 7))) {
            step = k12;
          } else {
            if (P24(a, b)) return tie();
            step = k4;
          }
        } else {
          step = a.m_ePostal == 1 && a.m_eHouseNumber == 1 ? k5 : k12;
        }
        break;
      case k4:
        if (c == Country::kCOL && both(P28)) return tie();
        step = a.m_ePostal == 1 && a.m_eHouseNumber == 1 ? k5 : k10;
        break;
      case k5:
        if (a.m_eResults != 1) {
          step = k10;
        } else if (c != Country::kSVN) {
          step = k6;
        } else if (a.m_eBuilding != 1) {
          step = a.m_eStreetSame == 1 && a.m_eStreet == 1 ? k8 : k10;
        } else if (sameIndex && SameTerm(a, b, kStreet)) {
          if (P25(a) && P25(b)) return tie();
          step = k6;
        } else if (a.m_eStreetSame != 1) {
          step = a.m_eStreet != 1 ? k7 : k9;
        } else {
          step = a.m_eStreet == 1 ? k8 : k7;
        }
        break;
      case k6:
        if (a.m_eStreetSame == 1) {
          step = a.m_eStreet == 1 ? k8 : a.m_eBuilding == 1 ? k7 : k10;
        } else {
          step = a.m_eBuilding == 1 ? (a.m_eStreet != 1 ? k7 : k9) : k10;
        }
        break;
      case k7: {
        const InputTerm* ta = Term(a, kStreet);
        const UniString& sa = T(a, kStreet);
        const UniString& sb = T(b, kStreet);
        if (!(Q(a, kStreet) == 7 && Q(b, kStreet) == 7 && ta != nullptr &&
              Chars(TermKey(*ta)) > 5 && S(a, kStreet) > 900000 && HasBlank(sa) &&
              HasBlank(sb))) {
          step = k9;
          break;
        }
        const UniString& key = TermKey(*ta);
        // The key must make up more than half of each street text. A key of 6 characters, the
        // shortest that gets here, allows texts of up to 11 characters. The last words are already
        // equal, so checking a's word against the key covers b too.
        if (SameTerm(a, b, kStreet) && !HasBlank(key) && !HasBlank(TermKey2(*ta)) &&
            Same(LastWord(sa), LastWord(sb)) && Chars(key) * 2 > Chars(sa) &&
            Chars(key) * 2 > Chars(sb)) {
          const UniString word = Upper(LastWord(sa));
          if (Same(word, key) || ScoreStreetNamePair(key, word) > S(a, kStreet)) return tie();
        }
        if (c == Country::kCOL && S(b, kStreet) > 900000) {
          const InputTerm* tb = Term(b, kStreet);
          // The parts of the two terms must be equal crosswise, A of one with B of the other. Only
          // then are the candidate records fetched and P27 asked in both orders.
          if (!TermPartA(*ta).IsEmpty() && !TermPartB(*ta).IsEmpty() && tb != nullptr &&
              Same(TermPartA(*ta), TermPartB(*tb)) && Same(TermPartA(*tb), TermPartB(*ta))) {
            const CandidateRecord* ca = GetCandidate(a.m_pState->m_stCurrentCandidate);
            const CandidateRecord* cb = GetCandidate(b.m_pState->m_stCurrentCandidate);
            if (P27(a, b, ca, cb) || P27(b, a, cb, ca)) return tie();
          } else {
            step = a.m_eBuilding == 1 ? k9 : k12;
            break;
          }
        }
        step = a.m_eBuilding == 1 ? k9 : k10;
        break;
      }
      case k8:
        if (T(a, kStreet).IsEmpty() && T(b, kStreet).IsEmpty() && Q(a, kBuilding) == 7 &&
            Q(b, kBuilding) == 7 && Nq(a, kBuilding) == 13 && Nq(b, kBuilding) == 13) {
          return tie();
        }
        step = a.m_eBuilding == 1 ? k9 : k10;
        break;
      case k9: {
        step = k10;
        if (!(a.m_eStreetSame == 2 && !sameIndex && Q(a, kStreet) > 10 && Q(b, kStreet) > 10 &&
              !SameTerm(a, b, kStreet) && Term(a, kBuilding) == nullptr &&
              Term(b, kBuilding) == nullptr && Q(a, kDelivery) == Q(b, kDelivery) &&
              Q(a, kBuilding) == Q(b, kBuilding) && Q(a, kUnit) == Q(b, kUnit) &&
              Levels(a) == Levels(b))) {
          break;
        }
        // Levels are equal at this point, so testing a alone is enough before level 2 is read on
        // both sides.
        if (Levels(a) > 1 && (Q(a, kStreet, 2) != Q(b, kStreet, 2) ||
                              Q(a, kBuilding, 2) != Q(b, kBuilding, 2) ||
                              Q(a, kUnit, 2) != Q(b, kUnit, 2))) {
          break;
        }
        UniString na(m_pAllocator, T(a, kStreet)), nb(m_pAllocator, T(b, kStreet));
        na.NormalizeForCompare(false);
        nb.NormalizeForCompare(false);
        // Streets where one normalised text begins or ends with the other are left to later steps;
        // only names that differ at both ends can tie here.
        if (StartsWithText(na, nb) || StartsWithText(nb, na) || EndsWithText(na, nb) ||
            EndsWithText(nb, na)) {
          break;
        }
        const CandidateRecord* ra = GetCandidate(a.m_pState->m_stCurrentCandidate);
        const CandidateRecord* rb = GetCandidate(b.m_pState->m_stCurrentCandidate);
        auto plain = [](const CandidateRecord* r) {
          return r != nullptr && r->GetResidueCount() == 0 && r->m_ui32ElementPositionMarks == 0 &&
                 WordAfterPositionMarks(*r) == 0;
        };
        if (!plain(ra) || !plain(rb)) break;
        a.m_bTie = b.m_bTie = 1;
        // If one side is perfect the other is brought up to it, and the street match scores are
        // set with the totals so that neither is left behind. Without a perfect side all scores
        // stay as they are.
        if (Total(a) == kPerfect || Total(b) == kPerfect) {
          Total(a) = Total(b) = kPerfect;
          MutM(a, kStreet, 1)->m_i32Score = kPerfect;
          MutM(b, kStreet, 1)->m_i32Score = kPerfect;
        }
        return true;
      }
      case k10:
        if (c == Country::kGBR) {
          if (a.m_eStreetSame == 1 && a.m_eBuilding == 1 && Q(a, kDelivery) == Q(b, kDelivery) &&
              sameIndex && both(P5)) {
            return tie();
          }
          step = k12;
        } else {
          step = k11;
        }
        break;
      case k11:
        if (c == Country::kFRA && a.m_ePostal == 1 && a.m_eStreet == 1 && a.m_eStreetSame == 2 &&
            a.m_eBuilding == 1 && sameIndex &&
            ((RQ(a, 0) == 9 && RQ(b, 0) == 4) || (RQ(a, 0) == 4 && RQ(b, 0) == 9))) {
          return tie();
        }
        step = k12;
        break;
      case k12:
        if (P14(a, b)) return tie();
        step = c == Country::kITA ? k13 : c == Country::kSVN ? k14 : k15;
        break;
      case k13:
        if (a.m_ePostal != 1 || a.m_eLocalitySame != 1) {
          s = a.m_eLocalitySame;
          step = k17;
        } else if (a.m_eResult2 == 1 && a.m_eBuilding == 1 && orgSame && !RefSecondByte(a) &&
                   !RefSecondByte(b)) {
          if (both(P12)) return tie();
          step = k15;
        } else {
          step = k16;
        }
        break;
      case k14:
        if (Q(a, kStreet) == 7 && Q(b, kStreet) == 7 && a.m_eBuilding == 1) {
          if (both(P26)) return tie();
          step = k15;
        } else {
          s = a.m_eLocalitySame;
          step = a.m_ePostal != 1 ? k17 : s == 1 ? k16 : a.m_eStreet != 1 ? k22 : k18;
        }
        break;
      case k15:
        s = a.m_eLocalitySame;
        if (a.m_ePostal == 1 && s == 1) {
          step = k16;
          break;
        }
        step = k15b;
        break;
      case k15b:
        if (c == Country::kGBR && a.m_eStreetSame == 1) {
          if (s == 1) {
            step = k19;
          } else if (a.m_eStreet == 1) {
            step = a.m_eResults != 1 ? k22 : a.m_eBuilding == 1 ? k20 : k21;
          } else {
            step = k23;
          }
        } else {
          step = k17;
        }
        break;
      case k16:
        if (a.m_eStreetSame == 1) {
          if (a.m_eResult2 == 1 && orgSame) {
            if (c == Country::kCZE && both(P10)) return tie();
            if (c == Country::kFRA && both(P11)) return tie();
            s = a.m_eLocalitySame;
            step = k15b;
            break;
          }
          if (c == Country::kGBR) {
            step = k19;
            break;
          }
        }
        if (a.m_eStreet == 1 && a.m_eResults == 1) {
          // Steps 13, 14 and 15 come here only with m_eLocalitySame equal to 1, so this restates
          // the value for step 20, which branches on s.
          s = 1;
          step = k20;
        } else {
          step = k21b;
        }
        break;
      case k17:
        step = a.m_eStreet == 1 ? k18 : k21;
        break;
      case k18:
        step = a.m_eResults == 1 ? k20 : k21;
        break;
      case k19:
        if (a.m_eResult2 != 1 || !orgSame) {
          step = a.m_eStreet == 1 && a.m_eResults == 1 && a.m_eBuilding == 1 ? k20a : k21b;
        } else if (P4(a, b) || P4(b, a)) {
          a.m_bTie = b.m_bTie = 1;
          // P4 may just have lowered a perfect total to 998000 on both sides. The best score has
          // to follow, because later tests look for a total equal to m_i32BestScore and would find
          // none at 1000000.
          if (m_i32BestScore == kPerfect && Total(a) == Total(b)) m_i32BestScore = Total(a);
          return true;
        } else if (a.m_eResults == 1) {
          if (both(P3)) return tie();
          s = a.m_eLocalitySame;
          step = k17;
        } else {
          s = a.m_eLocalitySame;
          step = k21;
        }
        break;
      case k20:
        if (a.m_eBuilding != 1) {
          step = k21;
        } else {
          step = s == 1 ? k20a : k20b;
        }
        break;
      case k20a:
        if (both(P2)) return tie();
        // For Canada, two different candidates with RQ 13 but different coverage indexes get P1
        // only if their organisation S values agree. If those differ, the jump to 20c passes over
        // P6 as well.
        if (c == Country::kCAN && !sameIndex && RQ(a, 0) == 13 && RQ(b, 0) == 13 &&
            R(a, 0).m_i64CoverageIndex != R(b, 0).m_i64CoverageIndex) {
          if (S(a, kOrg) == S(b, kOrg)) {
            if (both(P1)) return tie();
            step = k20b;
          } else {
            step = k20c;
          }
        } else {
          step = k20b;
        }
        break;
      case k20b:
        if (S(a, kOrg) == S(b, kOrg) && both(P6)) {
          a.m_bTie = b.m_bTie = 1;
          // For Japan with a third level in b the marks are already set, yet the answer can still
          // be false. If P(a) has quality 13 and b's third-level locality has Q 13, a value of 9
          // on a's third level gives false and 10 gives true.
          if (c == Country::kJPN && Levels(b) >= 3) {
            if (P(a).m_i32Quality == 13 && Q(b, kLocality, 3) == 13) {
              return Q(a, kLocality, 3) >= 10;
            }
            if (P(a).m_i32Quality != 13 && Q(a, kLocality, 3) == 13) {
              return Q(b, kLocality, 3) >= 10;
            }
            return !(Levels(a) >= 3 && P(a).m_i32Quality == 7 && P(b).m_i32Quality == 13 &&
                     Q(a, kLocality) == 13 && Q(b, kLocality) == 7 &&
                     Q(a, kLocality, 3) == 7 && Q(b, kLocality, 3) == 8 &&
                     S(a, kLocality, 3) > S(b, kLocality, 3));
          }
          return true;
        }
        step = k20c;
        break;
      case k20c:
        if (a.m_ePostal == 1) {
          auto levelOk = [](const Cmp& x) {
            return Levels(x) == 1 || Q(x, kLocality, 2) == 0;
          };
          if (P(a).m_i32Quality == 7 && !HasRefText(a) && !HasRefText(b) &&
              S(a, kLocality) < 920000 && S(b, kLocality) < 920000 && levelOk(a) && levelOk(b) &&
              (StartsWithText(T(a, kLocality), T(b, kLocality)) ||
               StartsWithText(T(b, kLocality), T(a, kLocality)))) {
            return tie();
          }
          if (both(P7)) return tie();
          auto kindOk = [](const Cmp& x) {
            return Levels(x) == 1 || K(x, kLocality, 2) == 0;
          };
          if (c == Country::kEGY && !sameIndex && !HasRefText(a) && !HasRefText(b) &&
              Q(a, kLocality) > 10 && Q(b, kLocality) > 10 && kindOk(a) && kindOk(b) &&
              !Same(T(a, kLocality), T(b, kLocality))) {
            return tie();
          }
        }
        s = a.m_eLocalitySame;
        step = k21;
        break;
      case k21:
        step = s == 1 ? k21b : k22;
        break;
      case k21b:
        if (P(a).m_i32Quality < 10 && P(b).m_i32Quality < 10 && a.m_eBuilding == 1 && both(P8)) {
          return tie();
        }
        step = k22;
        break;
      case k22: {
        step = k23;
        if (c != Country::kFRA || !CandidateComparison::IsSameReferenceAndSummary(b, a)) break;
        if (P17(a, b) || P17(b, a)) return true;
        const InputTerm* t = Term(a, kStreet);
        if (!StsText(a).IsEmpty() && !StsText(a, 1).IsEmpty() && !StsText(b, 1).IsEmpty() &&
            Same(StsText(a), StsText(b)) && t != nullptr) {
          const UniString& alt = TermAltText(*t);
          // An alternative text equal to one of the second texts ends the step without an answer.
          // Otherwise both second texts must begin with it, which an empty alternative text always
          // satisfies.
          if (Same(alt, StsText(a, 1)) || Same(alt, StsText(b, 1))) break;
          if (StartsWithText(StsText(a, 1), alt) && StartsWithText(StsText(b, 1), alt)) {
            return true;
          }
        }
        break;
      }
      case k23:
        step = k24;
        if (c != Country::kFRA || a.m_eLocalitySame != 1) break;
        if (a.m_ePostal == 1 && orgSame) {
          const ElementMatch* ma = M(a, kStreet, 1);
          const ElementMatch* mb = M(b, kStreet, 1);
          if (ma != nullptr && mb != nullptr && ma->m_bsCandidates.Equals(mb->m_bsCandidates) &&
              (P18(a, b) || P18(b, a))) {
            return true;
          }
          if (a.m_eBuilding == 1 && both(P21)) return tie();
        }
        if (a.m_ePostal == 1 && a.m_eStreetSame == 1 && a.m_eBuilding == 1 && orgSame &&
            a.m_eResults == 4 &&
            ((a.m_eHouseNumber == 3 && a.m_eResult2 == 2) ||
             (b.m_eHouseNumber == 3 && b.m_eResult2 == 2))) {
          return true;
        }
        break;
      case k24:
        // The mask requires bits 0x4 and 0x8 to be set and the other bits of 0x611f to be clear;
        // bits outside the mask are ignored. Step 27 uses the same test.
        if (S(a, kLocality) > 999998 && S(b, kLocality) > 999998 &&
            (Flags(a) & 0x611f) == 0xC && (Flags(b) & 0x611f) == 0xC && both(P9)) {
          return tie();
        }
        step = k25;
        break;
      case k25:
        if (a.m_eLocality1 == 1) {
          if (a.m_eResults == 1 && Q(a, kStreet) == 7 && Q(b, kStreet) == 7) {
            auto low = [](const Cmp& x) {
              return P29(x, kLocality, 2, 800000) || P29(x, kLocality, 3, 800000);
            };
            // In every country, weak level 2 or 3 localities on both sides allow opposed P and
            // street orders of any size. France needs no weak locality, but there the leads must
            // stay under 120000 and 30000.
            if ((low(a) && low(b) && (P15(a, b, 0) || P15(b, a, 0))) ||
                (c == Country::kFRA && (P15(a, b, 30000) || P15(b, a, 30000)))) {
              return tie();
            }
          }
          step = a.m_ePostal == 1 ? k26 : k28;
        } else {
          step = a.m_ePostal == 1 && Q(a, kLocality) > 9 && Q(b, kLocality) > 9 ? k26 : k28;
        }
        break;
      case k26: {
        step = k28;
        if (Modified(a) != Modified(b) || !orgSame || Q(a, kUnit) != Q(b, kUnit) ||
            a.m_eResults != 1) {
          break;
        }
        // A second level that only one side has is tolerated while its unit has Q of 6 or less.
        // When both sides have one, the two values must be equal.
        if (Levels(a) == 1 && Levels(b) > 1 && Q(b, kUnit, 2) > 6) break;
        if (Levels(b) == 1 && Levels(a) > 1 && Q(a, kUnit, 2) > 6) break;
        if (Levels(a) >= 2 && Levels(b) >= 2 && Q(a, kUnit, 2) != Q(b, kUnit, 2)) break;
        if (a.m_eBuilding == 1) {
          if (Q(a, kStreet) == 7 && Q(b, kStreet) == 7 && both(P19)) return tie();
          if (a.m_eAreaSame == 1) {
            if (Q(a, kBuilding) == Q(b, kBuilding) && RQ(a, 4) == RQ(b, 4) &&
                (c != Country::kJPN || Levels(a) < 3 || Levels(b) < 3 ||
                 (Q(a, kStreet, 2) > 7 && Q(b, kStreet, 2) > 7)) &&
                P20(a, b, kStreet)) {
              return tie();
            }
            if (Ix(a, kStreet) != Ix(b, kStreet) &&
                (Total(a) == m_i32BestScore || Total(b) == m_i32BestScore)) {
              if (c == Country::kITA) {
                // This break leaves the switch, not just the Italian branch, so one street above
                // 899999 moves the walk on to step 28.
                if (S(a, kStreet) > 899999 || S(b, kStreet) > 899999) break;
                if (P16(a, b, 10000) || P16(b, a, 10000)) return tie();
              } else if (c == Country::kCHE && RefFirstText(a).GetUnitLength() == 4 &&
                         RefFirstText(a).StartsWithAscii("4500")) {
                const UniString& sa = T(a, kStreet);
                const UniString& sb = T(b, kStreet);
                auto inRange = [](std::int32_t v) { return v >= 700001 && v <= 919999; };
                const std::int64_t gap = static_cast<std::int64_t>(S(a, kStreet)) - S(b, kStreet);
                if (inRange(S(a, kStreet)) && inRange(S(b, kStreet)) && Q(a, kStreet) > 6 &&
                    Q(b, kStreet) > 6 && !sa.IsEmpty() && !sb.IsEmpty() &&
                    (sa.GetClassFlags() & 0x200000) == 0 && (sb.GetClassFlags() & 0x200000) == 0 &&
                    sa.FirstCodePoint() == sb.FirstCodePoint() && sa.StartsWithAscii("SCH") &&
                    gap <= 100000 && gap >= -100000 && ScoreStreetNamePair(sa, sb) > 849999) {
                  return true;
                }
              }
            }
          }
          break;
        }
        if (c == Country::kIRL) {
          if (a.m_eStreetSame == 1) {
            if (P20(a, b, kBuilding)) return tie();
            break;
          }
          // Ending here gives the same answer as going on: step 28 would lead to 29, which can
          // only tie for Taiwan and China.
          if (!(a.m_eResults == 1 && a.m_eLocalitySame == 1)) return false;
          step = k27;
        } else if (c == Country::kGBR) {
          if (a.m_eStreetSame == 1) {
            if (Same(FirstWord(T(a, kBuilding)), FirstWord(T(b, kBuilding))) &&
                (P23(a, b) || P23(b, a))) {
              return true;
            }
            break;
          }
          if (!(a.m_eResults == 1 && a.m_eLocalitySame == 1)) return false;
          step = k27;
        }
        break;
      }
      case k27:
        step = k29;
        if ((Flags(a) & 0x611f) == 0xC && (Flags(b) & 0x611f) == 0xC &&
            P(a).m_i32Score == P(b).m_i32Score && SameTerm(a, b, kStreet) &&
            Row(a, kStreet) == 0 && Row(b, kStreet) == 0 && Q(a, kStreet) == 7 &&
            Q(b, kStreet) == 7 && (Total(a) == m_i32BestScore || Total(b) == m_i32BestScore)) {
          const UniString& key2 = TermKey2(*Term(a, kStreet));
          if (!HasBlank(key2) && StartsWithText(Upper(T(a, kStreet)), key2) &&
              StartsWithText(Upper(T(b, kStreet)), key2)) {
            return tie();
          }
          auto parts = [](const Cmp& x) {
            const std::int32_t p1 = Pc(x, 1, kStreet), p4 = Pc(x, 4, kStreet);
            return (p1 == 1 || p1 == 15) && (p4 == 1 || p4 == 15);
          };
          const std::int64_t gap = static_cast<std::int64_t>(S(a, kStreet)) - S(b, kStreet);
          // Street scores both under 950000 may differ by at most 19999 either way, so 930000 and
          // 910001 pass while 930000 and 910000 do not.
          if (S(a, kStreet) < 950000 && S(b, kStreet) < 950000 && parts(a) && parts(b) &&
              gap <= 19999 && gap >= -19999) {
            return true;
          }
        }
        break;
      case k28:
        // Step 27 leads on to 29 alone, so going back to it from here cannot start a cycle.
        step = a.m_eResults == 1 && a.m_eLocalitySame == 1 ? k27 : k29;
        break;
      case k29:
        if ((c == Country::kTWN || c == Country::kCHN) && a.m_ePostal == 1 &&
            a.m_eLocalitySame == 1 && a.m_eBuilding == 1 && Levels(a) >= 2 && Levels(b) >= 2 &&
            (P22(a, b) || P22(b, a))) {
          if (Total(b) > m_i32BestScore) {
            m_i32BestScore = Total(b);
          } else if (Total(a) > m_i32BestScore) {
            m_i32BestScore = Total(a);
          }
          return tie();
        }
        return false;
    }
  }
  // Reached only if the guard runs out, since step 29 returns on both of its paths.
  return false;
}

}  // namespace QV
