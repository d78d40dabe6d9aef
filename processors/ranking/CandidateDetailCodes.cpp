// The detail codes of two compared candidates found different: which of
// the two is better, aspect by aspect (postal code, localities, street,
// house number, delivery number, building and the element results), whether
// they agree in every detail, and whether one side is outranked.

#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace comparison;

// Codes are written from a's view: 2 means a is better, 3 means b is better, so these two swap for
// b. A symmetric code passes unchanged, for example 1 (a tie) or 4 (different without a winner).
std::int32_t Mirror(std::int32_t code) {
  if (code == 2) return 3;
  if (code == 3) return 2;
  return code;
}

// 2 for the higher of two different scores, 3 for the lower (A's view).
std::int32_t ByScore(std::int32_t a, std::int32_t b) { return a > b ? 2 : 3; }

// Keeps b's code the mirror of a's: an aView of 2 stores 2 in a and 3 in b.
void SetPair(std::int32_t CandidateComparison::*code, CandidateComparison& a,
             CandidateComparison& b, std::int32_t aView) {
  a.*code = aView;
  b.*code = Mirror(aView);
}

// The locality code of a deeper level: equal scores or an unmatched input
// text give 1, else the higher score wins.
void SetDeeperLocality(std::int32_t CandidateComparison::*code, CandidateComparison& a,
                       CandidateComparison& b, std::uint64_t level) {
  const ElementMatch* la = Match(a, level, kTermLocality);
  const ElementMatch* lb = Match(b, level, kTermLocality);
  // A missing match reads as score 0 and quality 0, so it ties with another missing one and loses
  // to a positive score.
  if (Score(la) == Score(lb) || Quality(la) == 8 || Quality(lb) == 8) {
    a.*code = 1;
    b.*code = 1;
  } else {
    SetPair(code, a, b, ByScore(Score(la), Score(lb)));
  }
}

bool HasExactHouseNumber(const CandidateComparison& x) {
  return ResultQuality(x, 0) == 13 || ResultQuality(x, 1) == 13;
}
// FillResultsCode uses this to spot a pair in which one side is exact in a house number and the
// other in result 4 alone; neither side wins then.
bool HasOnlyExactBuildingNumber(const CandidateComparison& x) {
  return ResultQuality(x, 4) == 13 && ResultQuality(x, 0) == 0 && ResultQuality(x, 1) == 0;
}

// A same street or equal scores tie at once. Otherwise the term codes and texts pick a provisional
// code, which the last step may replace by the plain score order. Depends on m_eStreetSame from
// IsSameCandidate.
std::int32_t StreetCode(CandidateComparison& a, CandidateComparison& b) {
  const ElementMatch* sa = Match(a, 0, kTermStreet);
  const ElementMatch* sb = Match(b, 0, kTermStreet);
  if (a.m_eStreetSame == 1 || Score(sa) == Score(sb)) return 1;
  std::int32_t code = 0;
  if (Quality(sa) == Quality(sb) && TermCode(a, 0) == TermCode(b, 0)) {
    const bool highA = TermCode(a, 1) > 9;
    const bool highB = TermCode(b, 1) > 9;
    // Two streets of equal quality above 9 tie even though their scores differ.
    if (Quality(sa) > 9) {
      code = 1;
    } else if (highA != highB) {
      code = highA ? 2 : 3;
    } else if (a.m_eCountry == Country::kFRA) {
      // TakeLastWord works on copies, so the shared term texts stay whole. An equal last word is a
      // tie; otherwise the code stays 0 and the scores decide below.
      UniString ta(a.m_pAllocator, TermText(a)), tb(a.m_pAllocator, TermText(b));
      if (SameUnits(UniString::TakeLastWord(ta), UniString::TakeLastWord(tb))) code = 1;
    } else if (!SameUnits(TermText(a), TermText(b))) {
      code = 4;
    } else if (TermCount(a) != TermCount(b) && (Score(sa) > 819999 || Score(sb) > 819999)) {
      code = 4;
    }
  }
  // Codes 1, 2 and 3 are final here; 0 and 4 give way to the scores when both streets have a
  // quality. With qualities 7 and 7, different term texts and scores 700000 and 650000, the 4
  // becomes 2.
  if ((code == 0 || code == 4) && Quality(sa) != 0 && Quality(sb) != 0) {
    code = ByScore(Score(sa), Score(sb));
  }
  return code;
}

// Reads a's street and postal codes and the same-codes, so CompareDetails must have set them
// before this call. Returns the code from a's view.
std::int32_t HouseNumberCode(CandidateComparison& a, CandidateComparison& b) {
  const ElementResult& ra = Result(a, 0);
  const ElementResult& rb = Result(b, 0);
  if (a.m_eHouseRangeSame == 1 || ra.m_i32Quality == rb.m_i32Quality) return 1;
  if (a.m_eStreet != 3 && rb.m_i32Kind == 3 && ra.m_i32Quality == 13) return 2;
  if (ra.m_i32Kind == 3 && rb.m_i32Quality == 13) return 3;
  // With street, locality and postal code tied, an exact house number on one side decides; both
  // cannot be exact, because equal qualities returned 1 above.
  if (a.m_eStreet == 1 && a.m_eLocalitySame == 1 && a.m_ePostal == 1) {
    if (ra.m_i32Quality == 13) return 2;
    if (rb.m_i32Quality == 13) return 3;
    return 0;
  }
  // The house numbers stay undecided with 0, but these street conditions still rule out a tie of
  // the whole pair.
  if (Quality(Match(a, 0, kTermStreet)) == 13 ||
      (TermCode(a, 1) == 8 && TermCode(a, 2) == 8) || (TermCode(b, 1) == 8 && TermCode(b, 2) == 8)) {
    a.m_bTie = 0;
  }
  return 0;
}

// Collects the direction of each comparable score difference: one shared direction is the answer,
// two opposite ones give 4. If a leads in result 2 and b in result 4, the code goes from 2 to 4
// and the loop stops.
void FillResultsCode(CandidateComparison& a, CandidateComparison& b) {
  const bool verified = Verified(a) || Verified(b);
  const bool ranged = RangeBit(a) || RangeBit(b);
  std::int32_t code = 0;
  for (int k = 0; k < kNumberSlots; ++k) {
    const ElementResult& ra = Result(a, k);
    const ElementResult& rb = Result(b, k);
    if (ra.m_i32Kind == 0 || rb.m_i32Kind == 0) continue;
    if (k <= 1 && verified) continue;
    if ((k == 2 || k == 3) && ranged) continue;
    // Qualities 0 and 4 against each other carry no preference, whatever their scores.
    if ((ra.m_i32Quality == 0 && rb.m_i32Quality == 4) ||
        (ra.m_i32Quality == 4 && rb.m_i32Quality == 0)) {
      continue;
    }
    if (ra.m_i32Score == rb.m_i32Score) continue;
    const std::int32_t way = ByScore(ra.m_i32Score, rb.m_i32Score);
    if (code == 0) {
      code = way;
    } else if (code != way) {
      code = 4;
      break;
    }
  }
  if (code != 0) {
    SetPair(&CandidateComparison::m_eResults, a, b, code);
    return;
  }
  // No score difference counted, so an exact house number on one side breaks the tie, unless the
  // other side's exact number is result 4 alone.
  const bool exactA = HasExactHouseNumber(a);
  const bool exactB = HasExactHouseNumber(b);
  if (exactA && !exactB) {
    code = HasOnlyExactBuildingNumber(b) ? 4 : 2;
  } else if (exactB && !exactA) {
    code = HasOnlyExactBuildingNumber(a) ? 4 : 3;
  } else {
    code = 1;
  }
  SetPair(&CandidateComparison::m_eResults, a, b, code);
}

void FillBuildingCode(CandidateComparison& a, CandidateComparison& b) {
  const ElementMatch* ba = Match(a, 0, kTermBuilding);
  const ElementMatch* bb = Match(b, 0, kTermBuilding);
  if (Index(ba) == Index(bb) || Score(ba) == Score(bb) || SameText(ba, bb)) {
    SetPair(&CandidateComparison::m_eBuilding, a, b, 1);
    return;
  }
  const ElementMatch* higher = Score(ba) > Score(bb) ? ba : bb;
  // A lead in score counts only if the leading building has quality 7 or at least 9; otherwise the
  // pair ties here.
  if (Quality(higher) == 8 || Quality(higher) <= 6) {
    SetPair(&CandidateComparison::m_eBuilding, a, b, 1);
    return;
  }
  SetPair(&CandidateComparison::m_eBuilding, a, b, ByScore(Score(ba), Score(bb)));
  a.m_bTie = 0;
}

// Can only clear the flag, so a tie already ruled out stays so. It is stricter than
// FillBuildingCode: a difference in building score that was rated 1 there still ends the tie here.
void CheckTie(CandidateComparison& a, CandidateComparison& b) {
  if (a.m_bTie == 0) return;
  const ElementMatch* da = Match(a, 1, kTermDeliveryService);
  const ElementMatch* db = Match(b, 1, kTermDeliveryService);
  const ElementMatch* oa = Match(a, 0, kTermOrganization);
  const ElementMatch* ob = Match(b, 0, kTermOrganization);
  const ElementMatch* ba = Match(a, 0, kTermBuilding);
  const ElementMatch* bb = Match(b, 0, kTermBuilding);
  if (a.m_ePostal != 1 || a.m_eLocality1 != 1 || Score(da) != Score(db) ||
      Score(oa) != Score(ob) || Score(ba) != Score(bb) || !SameText(da, db) ||
      !SameText(oa, ob) || !SameText(ba, bb) ||
      Quality(Match(a, 0, kTermStreet)) != Quality(Match(b, 0, kTermStreet)) ||
      (TermByte(a, 2) && TermByte(b, 2))) {
    a.m_bTie = 0;
  }
}

}  // namespace

// Needs the same-codes that IsSameCandidate fills, so that call must come first on the same two
// records. The tie flag is kept in a alone and starts at 1; later steps clear it.
void CandidateComparison::CompareDetails(CandidateComparison& b) {
  CandidateComparison& a = *this;
  a.m_bTie = 1;
  // Postal code.
  if (Postal(a).m_i32Score == Postal(b).m_i32Score || SameUnits(FirstText(a), FirstText(b))) {
    SetPair(&CandidateComparison::m_ePostal, a, b, 1);
  } else {
    SetPair(&CandidateComparison::m_ePostal, a, b,
            ByScore(Postal(a).m_i32Score, Postal(b).m_i32Score));
  }
  // Localities.
  const std::int32_t la = Score(Match(a, 0, kTermLocality));
  const std::int32_t lb = Score(Match(b, 0, kTermLocality));
  SetPair(&CandidateComparison::m_eLocality1, a, b,
          (a.m_eLocalitySame == 1 || la == lb) ? 1 : ByScore(la, lb));
  a.m_eLocality2 = 1;
  if (Levels(a) < 2) {
    a.m_eLocality3 = 1;
  } else {
    if (Levels(b) >= 2) SetDeeperLocality(&CandidateComparison::m_eLocality2, a, b, 1);
    a.m_eLocality3 = 1;
    if (Levels(a) >= 3 && Levels(b) >= 3) {
      SetDeeperLocality(&CandidateComparison::m_eLocality3, a, b, 2);
    }
  }
  // Street and house number.
  if (!Verified(a) && !Verified(b)) {
    // The street code goes first because HouseNumberCode reads it from a.
    a.m_eStreet = StreetCode(a, b);
    SetPair(&CandidateComparison::m_eHouseNumber, a, b, HouseNumberCode(a, b));
    b.m_eStreet = Mirror(a.m_eStreet);
  }
  FillResultsCode(a, b);
  // The second direction is tried only if the first fails, so one call marks at most one side as
  // outranked. The test reads m_eHouseNumber, hence its place after the house number step.
  if (IsOutrankedBy(a, b)) {
    a.m_bOutranked = 1;
  } else if (IsOutrankedBy(b, a)) {
    b.m_bOutranked = 1;
  }
  // Delivery number.
  const std::int32_t qa = ResultQuality(a, 2);
  const std::int32_t qb = ResultQuality(b, 2);
  // Different qualities without a 13 leave both codes as they were.
  if (qa == qb) {
    SetPair(&CandidateComparison::m_eResult2, a, b, 1);
  } else if (qa == 13 || qb == 13) {
    SetPair(&CandidateComparison::m_eResult2, a, b, qa == 13 ? 2 : 3);
  }
  FillBuildingCode(a, b);
  CheckTie(a, b);
}

// True when y outranks x. This is not a pure query: the last rule also marks x's sub-building.
bool CandidateComparison::IsOutrankedBy(CandidateComparison& x, CandidateComparison& y) {
  if (ResultQuality(y, 0) > 8 && ResultQuality(x, 0) <= 6) return true;
  if (y.m_eStreetSame != 1) return false;
  if (x.m_eCountry == Country::kJPN) {
    if (Levels(y) >= 2 && Quality(Match(y, 1, kTermStreet)) == 13 &&
        (Levels(x) < 2 || Quality(Match(x, 1, kTermStreet)) != 13)) {
      return true;
    }
  }
  // From here y must carry mark 1 on its sub-building, and x must have no unit of its own and the
  // same building text.
  if (y.m_eHouseNumber == 3 || Result(y, 0).m_i32Kind == 3 ||
      Mark(Match(y, 0, kTermSubBuilding)) != 1) {
    return false;
  }
  ElementMatch* unit = Match(x, 0, kTermSubBuilding);
  const UniString& unitText = Text(unit);
  if (!unitText.IsEmpty() && unitText.GetClassFlags() != CharClassOf(u' ')) return false;
  if (ResultQuality(x, 5) != 0) return false;
  if (!SameText(Match(x, 0, kTermBuilding), Match(y, 0, kTermBuilding))) return false;
  // The match may be missing, since a null one reads as empty text and passes the checks above.
  // The mark is written to the shared match state, so x can satisfy the mark condition as y in a
  // later pair.
  if (unit != nullptr) unit->m_i32ExtendedCode = 1;
  return true;
}

}  // namespace QV
