// Ordering match states: trailing-number aware texts, the preference rules
// at equal scores and the choice of saved states.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Ranks match states and picks the weakest or the best flagged one among those saved. Score
// decides first; at equal scores a ladder of rules runs through country cases, run marks, lower
// localities, postal code and locality, and ends with the street and building texts. The two
// choosing methods return positions in the saved list and apply that same order. IsSameOutcome
// stands apart from the order and tests equality by reference indexes. The states themselves are
// only read, and a missing match counts as empty text, quality 0 and kind 0.
bool TestBit(const ZBRL::BitSet& bits, std::uint64_t bit) {
  return bit / 32 < bits.WordCount() && (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

const ElementMatch* Row0(const MatchState& state, int group) { return state.MatchAt(0, group); }

// Returns a reference, so a missing match has to answer with the shared empty text rather than a
// temporary.
const UniString& TextOf(const ElementMatch* match) {
  return match != nullptr ? match->m_usText : EmptyUniString;
}
std::int32_t QualityOf(const ElementMatch* match) {
  return match != nullptr ? match->m_i32Quality : 0;
}
std::int32_t KindOf(const ElementMatch* match) { return match != nullptr ? match->m_i32Kind : 0; }

bool HasAddressLines(const AddressRecord& record) {
  return record.countrySpecificLocalityLineEntries.Count() != 0 ||
         record.deliveryAddressLineEntries.Count() != 0 ||
         record.formattedAddressLineEntries.Count() != 0;
}

}  // namespace

// Consumes the digits from the end of the text while adding them up, so the caller must pass a
// copy it can lose. "Unit 12" gives 2 * 1 + 1 * 10 = 12 and leaves "Unit ". Without a trailing
// digit the result is 0 and the text stays as it was.
std::uint32_t MatchWorkspace::ParseTrailingNumber(UniString& text) {
  std::uint32_t value = 0;
  std::uint32_t scale = 1;
  while (!text.IsEmpty()) {
    const std::int32_t last = static_cast<std::int32_t>(text.GetCharLength()) - 1;
    const std::uint32_t cp = text.CodePointAt(last);
    if (cp < '0' || cp > '9') break;
    value += (cp - '0') * scale;
    scale *= 10;
    // The digit is the only character left, so the text is emptied, which also ends the loop.
    if (last == 0) {
      text.AssignUnits(nullptr, 0);
    } else {
      text.Truncate(last);
    }
  }
  return value;
}

// Compares the trailing numbers by value only where the texts before them are the same: "Unit 9"
// goes before "Unit 10", which a plain character comparison would reverse. "Unit 07" and "Unit 7"
// both parse to 7, so neither goes before the other.
bool MatchWorkspace::IsTextBeforeNumberAware(const UniString& a, const UniString& b) {
  auto endsInDigit = [](const UniString& t) {
    if (t.IsEmpty()) return false;
    const std::uint32_t cp = t.CodePointAt(static_cast<std::int32_t>(t.GetCharLength()) - 1);
    return cp >= '0' && cp <= '9';
  };
  if (endsInDigit(a) && endsInDigit(b)) {
    UniString pa(a), pb(b);
    const std::uint32_t na = ParseTrailingNumber(pa);
    const std::uint32_t nb = ParseTrailingNumber(pb);
    if (SameUnits(pa, pb)) return na < nb;
  }
  return a.IsLess(b);
}

bool MatchWorkspace::IsPreferredByTexts(const MatchState& a, const MatchState& b) const {
  const UniString& sa = TextOf(Row0(a, kTermStreet));
  const UniString& sb = TextOf(Row0(b, kTermStreet));
  const AddressRecord& input = GetInputRecord();
  const bool streetInput = HasAddressLines(input) || input.GetStreetCount() != 0;
  // With a street on one side only, the input decides: if it gave address lines or a street, the
  // state with the street wins, otherwise the one without.
  if (sa.IsEmpty() != sb.IsEmpty()) return streetInput ? !sa.IsEmpty() : sa.IsEmpty();
  static constexpr int kOrder[] = {kTermStreet, kTermSubBuilding, kTermOrganization,
                                   kTermBuilding};
  // The first group whose texts differ is the only one compared. When b's text does not come after
  // a's, the loop is left without an answer and the result rules further down decide.
  for (int group : kOrder) {
    const UniString& ta = TextOf(Row0(a, group));
    const UniString& tb = TextOf(Row0(b, group));
    if (SameUnits(ta, tb)) continue;
    if (IsTextBeforeNumberAware(ta, tb)) return true;
    break;
  }
  const UniString& da = TextOf(Row0(a, kTermDeliveryService));
  const UniString& db = TextOf(Row0(b, kTermDeliveryService));
  if (!sa.IsEmpty() && KindOf(Row0(a, kTermStreet)) == 0 &&
      KindOf(Row0(a, kTermDeliveryService)) == 0 && da.IsEmpty() && !db.IsEmpty() &&
      sb.IsEmpty() && KindOf(Row0(b, kTermStreet)) == 0 &&
      KindOf(Row0(b, kTermDeliveryService)) == 0) {
    return true;
  }
  if (a.m_aResults[5].m_i32Quality == 13 && b.m_aResults[5].m_i32Quality == 4) return true;
  return a.m_aResults[0].m_i32Kind == 0 && b.m_aResults[0].m_i32Kind == 0 &&
         a.m_aResults[0].m_i32Quality == 0 && b.m_aResults[0].m_i32Quality == 8;
}

// Tells whether a goes before b at equal scores. The rules run from strongest to weakest and the
// first that separates the two returns, so moving one changes the order of the results. False
// means either that b goes first or that no rule told them apart.
bool MatchWorkspace::IsPreferredMatchState(const MatchState& a, const MatchState& b) const {
  const std::int32_t country = GetCountry();
  if (country == Country::kJPN && GetProcessMode() == 2) {
    // A Japanese completion list (mode 2) names the municipalities, wards,
    // towns and villages before any town area below them: "名古屋市" lists
    // its sixteen wards before the town areas of one ward, "なごや" the
    // wards of 名古屋市 before the town area 名越屋.
    const bool areaA = !TextOf(a.MatchAt(2, kTermLocality)).IsEmpty();
    const bool areaB = !TextOf(b.MatchAt(2, kTermLocality)).IsEmpty();
    if (areaA != areaB) return areaB;
  }
  if (country == Country::kTWN && a.m_rows.Count() != 0 && b.m_rows.Count() != 0) {
    // A state without street, delivery-service or building text whose
    // second-level locality (the district) is exact.
    auto bare = [](const MatchState& s) {
      return TextOf(Row0(s, kTermStreet)).IsEmpty() &&
             TextOf(Row0(s, kTermDeliveryService)).IsEmpty() &&
             TextOf(Row0(s, kTermBuilding)).IsEmpty() &&
             QualityOf(s.MatchAt(1, kTermLocality)) == 13;
    };
    // An exact street beats a bare state with an exact district, whichever side it is on.
    if (QualityOf(Row0(b, kTermStreet)) == 13 && bare(a)) return false;
    if (QualityOf(Row0(a, kTermStreet)) == 13 && bare(b)) return true;
  }
  // The marks are indexed by candidate, not by position among the saved states. A candidate beyond
  // the end of the bit set reads as unmarked. A mark helps only a state whose street has quality
  // 0, and only against an unmarked one.
  const ZBRL::BitSet& marks = m_abRunBits[2];
  const bool ma = TestBit(marks, a.m_stCurrentCandidate);
  const bool mb = TestBit(marks, b.m_stCurrentCandidate);
  if (ma && QualityOf(Row0(a, kTermStreet)) == 0 && !mb) return true;
  if (mb && QualityOf(Row0(b, kTermStreet)) == 0 && !ma) return false;
  // For single-line input the lower candidate index wins, so the rules below are reached only by
  // two states of the same candidate.
  if (IsSingleLineInput() && a.m_stCurrentCandidate != b.m_stCurrentCandidate) {
    return a.m_stCurrentCandidate < b.m_stCurrentCandidate;
  }
  for (std::uint64_t r = 1; r <= 2; ++r) {
    const ElementMatch* la = a.MatchAt(r, kTermLocality);
    const ElementMatch* lb = b.MatchAt(r, kTermLocality);
    // The step names the next test: 'b' asks whether a's text comes first, 'c' looks at b's
    // quality, 'd' at whether a has a text, and 'e' asks whether b's text comes first. With both
    // levels exact, "Alpha" against "Beta" returns true at 'b'; swapped, it passes through 'c' to
    // 'e' and returns false.
    char step;
    if (la != nullptr && la->m_i32Quality == 13) {
      if (lb == nullptr || lb->m_i32Quality != 13) return true;
      step = lb->m_usText.IsEmpty() ? 'c' : 'b';
    } else if (lb != nullptr) {
      if (!lb->m_usText.IsEmpty()) {
        if (la == nullptr) return true;
        step = 'b';
      } else {
        step = 'c';
      }
    } else {
      step = 'd';
    }
    if (step == 'b') {
      if (la->m_usText.IsEmpty() || la->m_usText.IsLess(lb->m_usText)) return true;
      step = lb != nullptr ? 'c' : 'd';
    }
    if (step == 'c') {
      if (lb->m_i32Quality != 13) {
        step = 'd';
      } else {
        if (la == nullptr || la->m_i32Quality != 13) return false;
        if (la->m_usText.IsEmpty()) continue;
        step = 'e';
      }
    }
    if (step == 'd') {
      if (la == nullptr || la->m_usText.IsEmpty()) continue;
      if (lb == nullptr) return false;
      step = 'e';
    }
    // Here lb is not null, since 'c' is entered only with b's match present and 'd' returns when
    // it is missing. Equal texts return nothing, and the next locality level is compared.
    if (lb->m_usText.IsEmpty() || lb->m_usText.IsLess(la->m_usText)) return false;
  }
  const UniString& pa = a.m_emPostalCode.m_usText;
  const UniString& pb = b.m_emPostalCode.m_usText;
  // Comparing in both directions separates "b first" from "equal"; only equal texts may go on to
  // the next rule.
  if (pa.IsLess(pb)) return true;
  if (pb.IsLess(pa)) return false;
  const UniString& l0a = TextOf(Row0(a, kTermLocality));
  const UniString& l0b = TextOf(Row0(b, kTermLocality));
  if (l0a.IsLess(l0b)) return true;
  if (l0b.IsLess(l0a)) return false;
  return IsPreferredByTexts(a, b);
}

bool MatchWorkspace::IsBetterScoredMatchState(const MatchState& a, const MatchState& b) const {
  if (a.m_i32Score != b.m_i32Score) return a.m_i32Score > b.m_i32Score;
  return IsPreferredMatchState(a, b);
}

// Keeps the lowest score seen so far and, at equal scores, the state the other is preferred to.
// Scores 900, 700, 700 pick position 1, then move to 2 only if state 1 is preferred to state 2.
// Position 0 is also the answer with no saved states, so the result alone does not prove that one
// exists.
std::uint64_t MatchWorkspace::ChooseWorstSavedState() const {
  const std::uint64_t n =
      m_stSavedStatesInUse < m_matchStates.Count() ? m_stSavedStatesInUse : m_matchStates.Count();
  if (n < 2) return 0;
  std::uint64_t pick = 0;
  for (std::uint64_t i = 1; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    const MatchState& p = m_matchStates[pick];
    if (s.m_i32Score < p.m_i32Score ||
        (s.m_i32Score == p.m_i32Score && IsPreferredMatchState(p, s))) {
      pick = i;
    }
  }
  return pick;
}

// The flags are indexed by position among the saved states. The result is -1 when no state in use
// is flagged; on a full tie the earlier position stays.
std::int64_t MatchWorkspace::ChooseBestFlaggedSavedState(const ZBRL::BitSet& flagged) const {
  const std::uint64_t n =
      m_stSavedStatesInUse < m_matchStates.Count() ? m_stSavedStatesInUse : m_matchStates.Count();
  std::int64_t pick = -1;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!TestBit(flagged, i)) continue;
    if (pick < 0) {
      pick = static_cast<std::int64_t>(i);
      continue;
    }
    const MatchState& s = m_matchStates[i];
    const MatchState& p = m_matchStates[pick];
    if (s.m_i32Score > p.m_i32Score ||
        (s.m_i32Score == p.m_i32Score && IsPreferredMatchState(s, p))) {
      pick = static_cast<std::int64_t>(i);
    }
  }
  return pick;
}

// Judges a single locality level. An exact match on a's side wins over one that is not exact;
// otherwise the texts decide, with an empty text of a going before a filled one of b. Where a is
// not exact, b's quality is not consulted.
bool MatchWorkspace::IsLocalityLevelPreferred(const MatchState& a, const MatchState& b,
                                              std::uint64_t row) {
  const ElementMatch* la = a.MatchAt(row, kTermLocality);
  const ElementMatch* lb = b.MatchAt(row, kTermLocality);
  if (la != nullptr && la->m_i32Quality == 13) {
    if (lb == nullptr || lb->m_i32Quality != 13) return true;
    if (lb->m_usText.IsEmpty()) return false;
    return la->m_usText.IsEmpty() || la->m_usText.IsLess(lb->m_usText);
  }
  if (lb == nullptr || lb->m_usText.IsEmpty()) return false;
  if (la == nullptr) return true;
  return la->m_usText.IsEmpty() || la->m_usText.IsLess(lb->m_usText);
}

// Two states count as the same when score, number of rows, results 0 and 2, postal code index and
// match indexes agree. Texts are not compared, so different spellings held under the same indexes
// still count as one outcome.
bool MatchWorkspace::IsSameOutcome(const MatchState& a, const MatchState& b) {
  if (a.m_i32Score != b.m_i32Score || a.m_rows.Count() != b.m_rows.Count()) return false;
  for (int slot : {0, 2}) {
    if (a.m_aResults[slot].m_i64CoverageIndex != b.m_aResults[slot].m_i64CoverageIndex ||
        a.m_aResults[slot].m_i64Value != b.m_aResults[slot].m_i64Value) {
      return false;
    }
  }
  if (a.m_emPostalCode.m_i32Index != b.m_emPostalCode.m_i32Index) return false;
  // Only the first two rows are compared index by index; deeper rows matter through their number
  // alone.
  const std::uint64_t rows = a.m_rows.Count() > 1 ? 2 : a.m_rows.Count();
  for (std::uint64_t r = 0; r < rows; ++r) {
    for (int g = 0; g < CandidateMatch::kGroups; ++g) {
      if (a.m_rows[r].m_aMatches[g].m_i32Index != b.m_rows[r].m_aMatches[g].m_i32Index) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace QV
