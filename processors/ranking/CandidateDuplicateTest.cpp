// The duplicate test of two compared candidates: whether they stand for the
// same result. The first stage fills the same-codes and ends the test early
// for differing areas, streets and units; the second stage checks
// buildings, postal codes and the element results and merges the number
// texts of candidates that are one result.
//
// The merges and marks that the test makes on the way are kept only when
// the answer is true: a pair found different leaves both candidates as they
// were.

#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace comparison;

// The full score. Different postal codes still pass when both reach it, and a result that reaches
// it on either side skips the text comparison.
constexpr std::int32_t kExact = 1000000;

// Sets a same-code in both records.
void SetBoth(std::int32_t CandidateComparison::*code, CandidateComparison& a,
             CandidateComparison& b, std::int32_t value) {
  // A same-code is symmetric, 1 for same and 2 for different, so both records get one value
  // without mirroring.
  a.*code = value;
  b.*code = value;
}

// What the duplicate test may change in the two candidates, kept so that a
// false answer can put it back.
class PairBackup {
 public:
  // Must be built before the test writes anything. Only b's result texts are kept, because
  // MergeInto writes into b, while the marks are set on both sides and so are kept for both.
  PairBackup(CandidateComparison& a, CandidateComparison& b) : m_a(a), m_b(b) {
    for (int k = 0; k < kNumberSlots; ++k) {
      m_texts[k] = UniString(b.m_pAllocator, Result(b, k).m_usText2);
    }
    SaveMarks(a, m_marksA);
    SaveMarks(b, m_marksB);
    m_fallbackA = a.m_pState->m_i32Mark;
    m_fallbackB = b.m_pState->m_i32Mark;
  }

  // Leaves the same-codes alone: CompareDetails needs them after a false answer.
  void Restore() {
    for (int k = 0; k < kNumberSlots; ++k) Result(m_b, k).m_usText2.AssignOrClear(m_texts[k]);
    RestoreMarks(m_a, m_marksA);
    RestoreMarks(m_b, m_marksB);
    m_a.m_pState->m_i32Mark = m_fallbackA;
    m_b.m_pState->m_i32Mark = m_fallbackB;
  }

 private:
  // The slots run up to and including kTermOrganization, the last slot that MarkOverriddenDrops
  // writes.
  static constexpr int kSlots = kTermOrganization + 1;
  using Marks = std::int32_t[MatchState::kMaxRows][kSlots];

  static void SaveMarks(CandidateComparison& x, Marks& marks) {
    for (std::uint64_t level = 0; level < MatchState::kMaxRows; ++level) {
      for (int slot = 0; slot < kSlots; ++slot) marks[level][slot] = Mark(Match(x, level, slot));
    }
  }
  static void RestoreMarks(CandidateComparison& x, const Marks& marks) {
    // Saving covers kMaxRows levels, with 0 for a missing match, while restoring visits the
    // existing levels. This relies on Levels(x) not exceeding kMaxRows.
    for (std::uint64_t level = 0; level < Levels(x); ++level) {
      for (int slot = 0; slot < kSlots; ++slot) {
        if (ElementMatch* m = Match(x, level, slot)) m->m_i32ExtendedCode = marks[level][slot];
      }
    }
  }

  // The candidates are held by reference, so the backup must not outlive them.
  CandidateComparison& m_a;
  CandidateComparison& m_b;
  UniString m_texts[kNumberSlots];
  Marks m_marksA = {};
  Marks m_marksB = {};
  std::int32_t m_fallbackA = 0;
  std::int32_t m_fallbackB = 0;
};

// The span of result 0 of both candidates holds the same text.
bool SameHouseSpans(CandidateComparison& a, CandidateComparison& b) {
  // SpanText can set a status on its candidate, which is why both are taken as non-const. Two
  // spans that read as nothing count as the same text.
  UniString ta(a.m_pAllocator), tb(a.m_pAllocator);
  SpanText(a, 0, ta);
  SpanText(b, 0, tb);
  return SameUnits(ta, tb);
}

// The locality texts of levels 2 to 6 and the province texts of levels 1 to
// 6 are pairwise equal.
bool SameDeeperAreas(const CandidateComparison& a, const CandidateComparison& b) {
  // Runs over the fixed maximum because missing levels read as empty: a candidate with one level
  // equals one with three whose extra texts are empty. The locality of level 0 is left out, as
  // FillAreaCodes has compared it already.
  for (std::uint64_t level = 0; level < MatchState::kMaxRows; ++level) {
    if (level > 0 && !SameText(Match(a, level, kTermLocality), Match(b, level, kTermLocality))) {
      return false;
    }
    if (!SameText(Match(a, level, kTermProvince), Match(b, level, kTermProvince))) return false;
  }
  return true;
}

// Two places of the file that bear one name: area candidates alone (no
// street, delivery service or building of either matched, no lower area
// level) of two localities the file lists apart, and no postal code
// matched for either. Two French communes VILLENEUVE, two New Zealand
// places RICHMOND: each is a candidate of its own, not a copy of the
// other. Records of one place at several levels (a municipality and its
// areas) are no such pair.
bool NamesakePlaces(const CandidateComparison& a, const CandidateComparison& b) {
  const ElementMatch* la = Match(a, 0, kTermLocality);
  const ElementMatch* lb = Match(b, 0, kTermLocality);
  // Both localities need a real entry, since a missing match has index -1, and the entries must
  // differ.
  if (Index(la) < 0 || Index(lb) < 0 || Index(la) == Index(lb)) return false;
  if (Postal(a).m_i32Index >= 0 || Postal(b).m_i32Index >= 0) return false;
  for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding}) {
    if (Index(Match(a, 0, slot)) >= 0 || Index(Match(b, 0, slot)) >= 0) return false;
  }
  for (std::uint64_t level = 1; level < MatchState::kMaxRows; ++level) {
    if (!Text(Match(a, level, kTermLocality)).IsEmpty() || !Text(Match(b, level, kTermLocality)).IsEmpty()) {
      return false;
    }
  }
  return true;
}

// Fills the locality and area codes and may turn key to false, but does not turn it back to true.
// Equal locality indexes settle both codes at once unless texts are to be compared; otherwise the
// locality texts, the deeper areas and the reference texts must agree.
void FillAreaCodes(CandidateComparison& a, CandidateComparison& b, bool compareTexts,
                   bool skipIndexBranch, bool& key) {
  const ElementMatch* la = Match(a, 0, kTermLocality);
  const ElementMatch* lb = Match(b, 0, kTermLocality);
  if (!skipIndexBranch && Index(la) == Index(lb) && !compareTexts) {
    SetBoth(&CandidateComparison::m_eLocalitySame, a, b, 1);
    SetBoth(&CandidateComparison::m_eAreaSame, a, b, 1);
    return;
  }
  // Namesakes are kept apart here even though their texts are equal; without this check two places
  // of one name could be taken for duplicates.
  if (!SameText(la, lb) || NamesakePlaces(a, b)) {
    SetBoth(&CandidateComparison::m_eAreaSame, a, b, 2);
    key = false;
    return;
  }
  // A provisional code for a: if the reference texts differ, the last lines overwrite it with 2 in
  // both records.
  a.m_eLocalitySame = 1;
  if (SameDeeperAreas(a, b)) a.m_eAreaSame = 1;
  if (SameUnits(LocalityText(a), LocalityText(b))) {
    b.m_eLocalitySame = 1;
    if (a.m_eAreaSame == 1) {
      b.m_eAreaSame = 1;
    } else {
      SetBoth(&CandidateComparison::m_eAreaSame, a, b, 2);
      key = false;
    }
    return;
  }
  SetBoth(&CandidateComparison::m_eLocalitySame, a, b, 2);
  SetBoth(&CandidateComparison::m_eAreaSame, a, b, 2);
  key = false;
}

// A different street turns key to false. The house range and result 1 codes do not touch key; they
// are left for later rules, such as the Vietnamese one and HouseNumberCode.
void FillStreetCodes(CandidateComparison& a, CandidateComparison& b, bool& key) {
  const ElementMatch* sa = Match(a, 0, kTermStreet);
  const ElementMatch* sb = Match(b, 0, kTermStreet);
  const std::int32_t street = (Index(sa) == Index(sb) || SameText(sa, sb)) ? 1 : 2;
  SetBoth(&CandidateComparison::m_eStreetSame, a, b, street);
  if (street == 2) key = false;
  // Results of different records are not compared in detail; both codes become 2.
  if (Id1(a) != Id1(b)) {
    SetBoth(&CandidateComparison::m_eHouseRangeSame, a, b, 2);
    SetBoth(&CandidateComparison::m_eResult1Same, a, b, 2);
    return;
  }
  const ElementResult& ra = Result(a, 0);
  const ElementResult& rb = Result(b, 0);
  std::int32_t range;
  // When both results have the rule flag, the coverage index identifies them, and two results of
  // quality 0 also agree. A flag on one side alone means different.
  if (ra.m_bRuleFlag != 0 && rb.m_bRuleFlag != 0) {
    range = (ra.m_i64CoverageIndex == rb.m_i64CoverageIndex ||
             (ra.m_i32Quality == 0 && rb.m_i32Quality == 0))
                ? 1
                : 2;
  } else if (ra.m_bRuleFlag != 0 || rb.m_bRuleFlag != 0) {
    range = 2;
  } else if (ra.m_i64Count == 0) {
    range = ra.m_i64Value == rb.m_i64Value ? 1 : 2;
  } else if (ra.m_i64Value == rb.m_i64Value) {
    range = 1;
  } else if (ra.m_i64Count != rb.m_i64Count) {
    range = 2;
  } else {
    range = SameHouseSpans(a, b) ? 1 : 2;
  }
  SetBoth(&CandidateComparison::m_eHouseRangeSame, a, b, range);
  const ElementResult& qa = Result(a, 1);
  const ElementResult& qb = Result(b, 1);
  // Result 1 agrees by value, or by coverage index if both sides have the rule flag.
  const bool same1 = qa.m_i64Value == qb.m_i64Value ||
                     (qa.m_bRuleFlag != 0 && qb.m_bRuleFlag != 0 &&
                      qa.m_i64CoverageIndex == qb.m_i64CoverageIndex);
  SetBoth(&CandidateComparison::m_eResult1Same, a, b, same1 ? 1 : 2);
}

// The British building swap: one candidate holds as an unmatched building
// what the other holds as an unmatched sub-building. 1 true, 0 no rule.
int ApplyBuildingSwap(CandidateComparison& a, CandidateComparison& b) {
  // Requires a non-empty result 0 text that both candidates share before the building fields are
  // looked at.
  UniString ta(a.m_pAllocator), tb(a.m_pAllocator);
  CandidateComparison::GetResultText(a, 0, ta);
  CandidateComparison::GetResultText(b, 0, tb);
  if (ta.IsEmpty() || !SameUnits(ta, tb)) return 0;
  const ElementMatch* ba = Match(a, 0, kTermBuilding);
  const ElementMatch* ua = Match(a, 0, kTermSubBuilding);
  const ElementMatch* bb = Match(b, 0, kTermBuilding);
  const ElementMatch* ub = Match(b, 0, kTermSubBuilding);
  // Merges a's result text into b's slot, with b's text first, unless they are equal already. It
  // returns 1 in both cases, as the swap has been recognised by then.
  auto swap = [&](int fromA, int intoB) {
    UniString u(a.m_pAllocator), v(a.m_pAllocator);
    CandidateComparison::GetResultText(a, fromA, u);
    CandidateComparison::GetResultText(b, intoB, v);
    if (!SameUnits(u, v)) MergeInto(b, intoB, v, u, false);
    return 1;
  };
  // For example, a has the building MILL with quality 8 and no sub-building, and b has the
  // sub-building MILL with quality 8 and no building: a's result 4 is merged into b's result 5.
  // The second rule is the reverse case.
  if (Quality(ba) == 8 && Quality(ua) == 0 && Quality(bb) == 0 && Quality(ub) == 8 &&
      SameText(ba, ub)) {
    return swap(4, 5);
  }
  if (Quality(bb) == 8 && Quality(ub) == 0 && Quality(ba) == 0 && Quality(ua) == 8 &&
      SameText(bb, ua)) {
    return swap(5, 4);
  }
  return 0;
}

// Qualities for which a difference is tolerated: 9 against 4 passes, but 8 against 4 does not,
// because 8 must be met by 8.
bool QualityMayDiffer(std::int32_t q) { return q == 9 || q <= 6; }

// The gate of one result: qualities that differ must not oppose an exact
// result or a country-rule result to a rule match of form 1.
bool PassesResultGate(const CandidateComparison& a, const CandidateComparison& b, int k) {
  const std::int32_t qa = ResultQuality(a, k);
  const std::int32_t qb = ResultQuality(b, k);
  if (qa == qb) return true;
  // Equal qualities have passed above, so here 13 stands against something weaker.
  if (qa == 13 || qb == 13) return false;
  if (qa == 9 && qb == 4 && Result(b, k).m_i32Code2 == 1) return false;
  if (qb == 9 && qa == 4 && Result(a, k).m_i32Code2 == 1) return false;
  return true;
}

// An id of -1 or a candidate flagged as all weak gives no evidence that two entries differ.
bool UsableSecondId(const CandidateComparison& x) {
  return Id2(x) != -1 && x.m_bAllWeak == 0;
}

// Levels that one candidate lacks are not compared, unlike in SameDeeperAreas, where they read as
// empty.
bool SameSlotsAtCommonLevels(const CandidateComparison& a, const CandidateComparison& b) {
  const std::uint64_t n = std::min(Levels(a), Levels(b));
  for (std::uint64_t level = 0; level < n; ++level) {
    for (int slot = 0; slot < CandidateMatch::kGroups; ++slot) {
      if (!SameText(Match(a, level, slot), Match(b, level, slot))) return false;
    }
  }
  return true;
}

// The comparison of overridden candidates, slot by slot and level by
// level; false when their element texts differ where they must agree.
bool PassesOverrideComparison(const CandidateComparison& a, const CandidateComparison& b,
                              bool fullCompare) {
  // Covers the deeper of the two candidates, so an element present on one side alone is compared
  // with empty text.
  const std::uint64_t levels = std::max(Levels(a), Levels(b));
  const bool buildingsAlways =
      a.m_eCountry == Country::kHKG || a.m_eCountry == Country::kSGP || fullCompare;
  for (int slot = kTermStreet; slot <= kTermOrganization; ++slot) {
    for (std::uint64_t level = 0; level < levels; ++level) {
      const ElementMatch* ma = Match(a, level, slot);
      const ElementMatch* mb = Match(b, level, slot);
      // Equal scores stand for agreement without a look at the texts, except for buildings in the
      // listed countries or in a full comparison.
      if (Score(ma) == Score(mb) && !(slot == kTermBuilding && buildingsAlways)) continue;
      bool compare = true;
      if (Dropped(ma) && Dropped(mb)) {
        // Two dropped elements are compared only in mode 2 and if one has quality 8. If just one
        // is dropped, the texts must agree.
        compare = a.m_i32Mode == 2 && (Quality(ma) == 8 || Quality(mb) == 8);
      }
      if (compare && !SameText(ma, mb)) return false;
    }
    // In Australia equal sub-building texts are not enough; the type codes must agree too at the
    // levels both candidates have.
    if (slot == kTermSubBuilding && a.m_eCountry == Country::kAUS) {
      const std::uint64_t common = std::min(Levels(a), Levels(b));
      for (std::uint64_t level = 0; level < common; ++level) {
        if (TypeCode(Match(a, level, slot)) != TypeCode(Match(b, level, slot))) return false;
      }
    }
  }
  return true;
}

// Stays within the common levels because both matches are written through their pointers. One
// dropped element marks both sides, and a mark that is already set is kept. IsOutrankedBy later
// reads mark 1 of the sub-building.
void MarkOverriddenDrops(CandidateComparison& a, CandidateComparison& b) {
  const std::uint64_t common = std::min(Levels(a), Levels(b));
  for (int slot = kTermStreet; slot <= kTermOrganization; ++slot) {
    for (std::uint64_t level = 0; level < common; ++level) {
      ElementMatch* ma = Match(a, level, slot);
      ElementMatch* mb = Match(b, level, slot);
      if (!Dropped(ma) && !Dropped(mb)) continue;
      if (ma->m_i32ExtendedCode == 0) ma->m_i32ExtendedCode = 1;
      if (mb->m_i32ExtendedCode == 0) mb->m_i32ExtendedCode = 1;
    }
  }
}

// True when `text` holds a ',' after its first character.
bool HasLaterComma(const UniString& text) { return text.FindChar(u',', 1) >= 1; }

// Does not affect the answer: it sets mark 2 on both states when house numbers and postal codes
// are exact but the two term texts really differ.
void MarkCanadianFallback(CandidateComparison& a, CandidateComparison& b) {
  if (ResultQuality(a, 0) != 13 || ResultQuality(a, 5) == 13 || Postal(a).m_i32Quality != 13 ||
      ResultQuality(b, 0) != 13 || Postal(b).m_i32Quality != 13) {
    return;
  }
  const UniString& ta = TermText4(a);
  const UniString& tb = TermText4(b);
  if (ta.IsEmpty() || tb.IsEmpty() || SameUnits(ta, tb)) return;
  bool differ = true;
  // Commas and semicolons count as the same separator, so 12,14 and 12;14 do not differ. The
  // replacement is made on copies.
  if (HasLaterComma(ta) || HasLaterComma(tb)) {
    UniString ca(a.m_pAllocator, ta), cb(a.m_pAllocator, tb);
    ReplaceCodePointIfPresent(ca, u',', u';');
    ReplaceCodePointIfPresent(cb, u',', u';');
    differ = !SameUnits(ca, cb);
  }
  if (differ) {
    a.m_pState->m_i32Mark = 2;
    b.m_pState->m_i32Mark = 2;
  }
}

}  // namespace

// Runs in a fixed order: clear the codes, back up, work out key, fill the area and street codes,
// apply the early rules and the unit gate, then leave the rest to DecideSameCandidate. The
// same-codes stay filled after a false answer, and CompareDetails builds on them.
bool CandidateComparison::IsSameCandidate(CandidateComparison& b, bool bFullCompare,
                                          bool bCompareLocalityTexts, bool bIgnoreUnit) {
  CandidateComparison& a = *this;
  a.ClearCodes();
  b.ClearCodes();
  PairBackup backup(a, b);

  const bool override = Override(a) || Override(b);
  bool key = false;
  bool skipIndexBranch = false;
  // key says whether the pair may still be one result. It starts true for an override or equal
  // totals; in the three listed countries, different totals are accepted if ids, postal code,
  // locality and candidate index agree.
  if (override || Total(a) == Total(b)) {
    key = true;
  } else if ((m_eCountry == Country::kGBR || m_eCountry == Country::kBRA ||
              m_eCountry == Country::kARE) &&
             Id2(a) == Id2(b) && Id1(a) == Id1(b) && Postal(a).m_i32Index == Postal(b).m_i32Index) {
    if (Index(Match(a, 0, kTermLocality)) != Index(Match(b, 0, kTermLocality))) {
      skipIndexBranch = true;
    } else {
      key = CandidateIndex(a) == CandidateIndex(b);
    }
  }
  FillAreaCodes(a, b, bCompareLocalityTexts, skipIndexBranch, key);
  // If either side is verified and no full comparison is asked for, the street and house number
  // codes stay cleared, and the later checks of results 0 and 1 are skipped.
  const bool computed = bFullCompare || (!Verified(a) && !Verified(b));
  if (computed) FillStreetCodes(a, b, key);

  // The early rules: 0 false, 1 true, 2 the unit gate, 3 the second stage.
  int next = 2;
  bool vietnamOverride = false;
  if (m_eCountry == Country::kVNM) {
    // Returning without a restore is fine at this point, since the test has written nothing but
    // codes.
    if (a.m_eHouseRangeSame == 2 && CandidateIndex(a) != CandidateIndex(b)) return false;
    if (Override(a)) {
      if (!key) return false;
      vietnamOverride = true;
      next = bIgnoreUnit ? 3 : 2;
    }
  }
  if (!vietnamOverride) {
    // Two British candidates with equal totals, ids, postal code, locality, candidate index and
    // result qualities are one result without a text comparison. If one quality differs, the
    // normal rules go on.
    if (override && m_eCountry == Country::kGBR && Total(a) == Total(b) && Id1(a) == Id1(b) &&
        Id2(a) == Id2(b) && Postal(a).m_i32Index == Postal(b).m_i32Index &&
        Index(Match(a, 0, kTermLocality)) == Index(Match(b, 0, kTermLocality)) &&
        CandidateIndex(a) == CandidateIndex(b)) {
      bool sameQualities = true;
      for (int k = 0; k < kNumberSlots; ++k) {
        if (ResultQuality(a, k) != ResultQuality(b, k)) sameQualities = false;
      }
      if (sameQualities) return true;
    }
    if (!key) return false;
    // Candidates that agree in all but the second id may be one address with the name entered as
    // building in one and as sub-building in the other. On success the merged text in b is kept,
    // so there is no restore.
    if (m_eCountry == Country::kGBR && !bIgnoreUnit && computed) {
      if (Postal(a).m_i32Index == Postal(b).m_i32Index &&
          Index(Match(a, 0, kTermLocality)) == Index(Match(b, 0, kTermLocality)) &&
          Total(a) == Total(b) && Id2(a) != Id2(b) &&
          ((Result(a, 0).m_i32Kind == 0 && Result(b, 0).m_i32Kind == 0) ||
           (Result(a, 0).m_i32Kind == 3 && Result(b, 0).m_i32Kind == 3)) &&
          ApplyBuildingSwap(a, b) == 1) {
        return true;
      }
      next = 2;
    } else {
      next = bIgnoreUnit ? 3 : 2;
    }
  }
  if (next == 2) {
    const ElementMatch* ua = Match(a, 0, kTermSubBuilding);
    const ElementMatch* ub = Match(b, 0, kTermSubBuilding);
    // A dropped sub-building on either side lifts this gate; otherwise the unit texts must be
    // equal.
    if (!Dropped(ua) && !Dropped(ub) && !SameText(ua, ub)) {
      backup.Restore();
      return false;
    }
  }
  const bool same = DecideSameCandidate(b, computed, bFullCompare, bIgnoreUnit);
  // DecideSameCandidate may have merged texts or set marks before it reached its false answer.
  if (!same) backup.Restore();
  return same;
}

// Returns false from many places without undoing its changes, because the caller restores them. A
// call from elsewhere would need its own backup.
bool CandidateComparison::DecideSameCandidate(CandidateComparison& b, bool computed,
                                              bool bFullCompare, bool bIgnoreUnit) {
  CandidateComparison& a = *this;
  const bool override = Override(a) || Override(b);
  const ElementMatch* ba = Match(a, 0, kTermBuilding);
  const ElementMatch* bb = Match(b, 0, kTermBuilding);
  // 1. Buildings.
  if (!Dropped(ba) && !Dropped(bb)) {
    // A building with quality above 9 does not equal a weaker one, even if their texts are the
    // same.
    if ((Quality(ba) > 9) != (Quality(bb) > 9)) return false;
    if (!SameText(ba, bb)) return false;
  }
  // 2. Postal codes.
  if (Postal(a).m_i32Index != Postal(b).m_i32Index &&
      (Postal(a).m_i32Score != kExact || Postal(b).m_i32Score != kExact)) {
    return false;
  }
  // 3. and 4. House and delivery numbers.
  auto numberGate = [&](int k) {
    const std::int32_t qa = ResultQuality(a, k);
    const std::int32_t qb = ResultQuality(b, k);
    // Quality 3 must be met by quality 3: 9 against 4 passes, 3 against 4 fails.
    return qa == qb || (QualityMayDiffer(qa) && QualityMayDiffer(qb) && qa != 3 && qb != 3);
  };
  if (computed && !numberGate(0)) return false;
  if (m_eCountry == Country::kFRA) {
    const std::int32_t qa = ResultQuality(a, 0);
    const std::int32_t qb = ResultQuality(b, 0);
    // Stricter than the gate above: 9 against 4 passes there but fails for France.
    if ((qa == 9 && qb <= 6) || (qb == 9 && qa <= 6)) return false;
  }
  if (computed && !numberGate(1)) return false;
  {
    const std::int32_t qa = ResultQuality(a, 2);
    const std::int32_t qb = ResultQuality(b, 2);
    // Quality 3 against another low quality passes here, but step 10 rejects it.
    if (qa != qb && !(QualityMayDiffer(qa) && QualityMayDiffer(qb))) return false;
  }
  // 5. to 9. Reference ids and the result gates.
  if (bIgnoreUnit) {
    if (computed && (!PassesResultGate(a, b, 0) || !PassesResultGate(a, b, 1))) return false;
    // Result 5 is left out because the unit is to be ignored; the override comparison and the
    // second ids are skipped as well.
    for (int k : {2, 3, 4, 6, 7}) {
      if (!PassesResultGate(a, b, k)) return false;
    }
  } else {
    if (override) {
      if (!PassesOverrideComparison(a, b, bFullCompare)) return false;
    } else if (Id2(a) != Id2(b) && (UsableSecondId(a) || UsableSecondId(b))) {
      const bool australianUnits =
          m_eCountry == Country::kAUS && Levels(a) >= 2 && Levels(b) >= 2 &&
          ((!Text(Match(a, 0, kTermSubBuilding)).IsEmpty() &&
            !Text(Match(b, 0, kTermSubBuilding)).IsEmpty()) ||
           (!Text(Match(a, 1, kTermSubBuilding)).IsEmpty() &&
            !Text(Match(b, 1, kTermSubBuilding)).IsEmpty()));
      if (!australianUnits) {
        if (m_eCountry != Country::kITA && m_eCountry != Country::kARE) return false;
        for (int k = 0; k < kNumberSlots; ++k) {
          for (const CandidateComparison* x : {&a, &b}) {
            // Quality 7 or anything above 8 in either candidate closes the exception; 8 and values
            // up to 6 keep it open.
            const std::int32_t q = ResultQuality(*x, k);
            if (q == 7 || q > 8) return false;
          }
        }
        // The street must be present and the texts of the common levels equal, since the ids give
        // no support here.
        if (Text(Match(a, 0, kTermStreet)).IsEmpty() || !SameSlotsAtCommonLevels(a, b)) {
          return false;
        }
      }
    }
    if (computed && (!PassesResultGate(a, b, 0) || !PassesResultGate(a, b, 1))) return false;
    for (int k = 2; k < kNumberSlots; ++k) {
      if (!PassesResultGate(a, b, k)) return false;
    }
  }
  // 10. The results one by one.
  const bool sameEntry = Id1(a) == Id1(b) && Id2(a) == Id2(b);
  // Each result must be settled by its quality, rule flag, score, value or text, or be merged into
  // b; the first that cannot be settled ends the test.
  for (int k = 0; k < kNumberSlots; ++k) {
    if (bIgnoreUnit && (k == 5 || (k == 6 && ResultQuality(a, 6) == ResultQuality(b, 6)))) {
      continue;
    }
    if (k <= 1 && !computed) continue;
    const ElementResult& ra = Result(a, k);
    const ElementResult& rb = Result(b, k);
    bool t = false;
    if (ra.m_i32Quality == rb.m_i32Quality) {
      t = ra.m_i32Quality == 3;
    } else if (!QualityMayDiffer(ra.m_i32Quality) || !QualityMayDiffer(rb.m_i32Quality) ||
               ra.m_i32Quality == 3 || rb.m_i32Quality == 3) {
      return false;
    }
    // A rule flag settles the result unless both qualities are 3. Different qualities with a 3
    // among them have returned above, so t is true exactly when both are 3.
    if ((ra.m_bRuleFlag != 0 && !t) || (rb.m_bRuleFlag != 0 && rb.m_i32Quality != 3) ||
        ra.m_i32Score == kExact || rb.m_i32Score == kExact) {
      continue;
    }
    if (sameEntry) {
      if (ra.m_i64Value == rb.m_i64Value) continue;
      // If a's result 5 is fixed, the results after it are compared by the text of result 5.
      // Results up to 4 use their own text.
      const int textSlot = (k <= 4 || !Fixed(a, 5)) ? k : 5;
      UniString ta(m_pAllocator), tb(m_pAllocator);
      GetResultText(a, textSlot, ta);
      GetResultText(b, textSlot, tb);
      if (SameUnits(ta, tb)) continue;
      // Australian candidates of one entry may differ in result 5 or 6 if the quality of the other
      // one agrees. The two texts are then joined in b, with b's text first.
      if (m_eCountry == Country::kAUS && !Fixed(a, k) &&
          ((k == 5 && ResultQuality(a, 6) == ResultQuality(b, 6)) ||
           (k == 6 && ResultQuality(a, 5) == ResultQuality(b, 5)))) {
        MergeInto(b, k, tb, ta, false);
        continue;
      }
      return false;
    }
    // Results of different entries must be merged to pass, so a fixed result of a or a failed
    // merge means the candidates differ.
    if (Fixed(a, k) || !MergeResultTexts(b, k)) return false;
  }
  // 11. Marks of dropped elements of overridden candidates.
  if (override) MarkOverriddenDrops(a, b);
  // 12. and 13. Canada, Australia and New Zealand.
  if (!bIgnoreUnit && m_eCountry == Country::kCAN) {
    // The two snapshot bytes must agree, unless a's organization was dropped and neither side has
    // a building quality.
    if (!(Dropped(Match(a, 0, kTermOrganization)) && Quality(ba) == 0 && Quality(bb) == 0)) {
      if (TermByte(a, 0) != TermByte(b, 0) || TermByte(a, 1) != TermByte(b, 1)) return false;
    }
    MarkCanadianFallback(a, b);
  }
  if (!bIgnoreUnit && (m_eCountry == Country::kAUS || m_eCountry == Country::kNZL) &&
      TypeCode(Match(a, 0, kTermSubBuilding)) != TypeCode(Match(b, 0, kTermSubBuilding))) {
    return false;
  }
  // 14. The ending.
  if (m_eCountry != Country::kGBR || CandidateIndex(a) == CandidateIndex(b)) return true;
  if (ResultQuality(a, 5) == 13 && ResultQuality(b, 5) == 13 &&
      ResultIndex(a, 5) != ResultIndex(b, 5)) {
    return false;
  }
  if (ResultQuality(a, 4) == 13 && ResultQuality(b, 4) == 13) {
    return ResultIndex(a, 4) == ResultIndex(b, 4);
  }
  return true;
}

}  // namespace QV
