// Level-match drops: organization, building and sub-building matches that
// the input does not really support (a weak name matched by accident, an
// organization found only through the street words) leave the current
// state before the candidate is judged. A dropped match gives its element
// result up too, unless the result holds a confirmed number.

#include "processors/base/CountryProcessor.h"

#include "processors/matching/MatchStateReads.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool HasText(const ElementMatch* m) { return m != nullptr && !m->m_usText.IsEmpty(); }
bool WasChanged(const ElementMatch* m) { return m != nullptr && m->m_bChanged != 0; }
bool HasCodeOrKind(const ElementResult& r) { return r.m_i32Kind != 0 || r.m_i32Quality != 0; }

// Empty text passes too, so a Czech or Slovak building without text is treated below like one that
// is a bare number.
bool IsDigitsOrEmpty(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] < u'0' || text.GetUnits()[i] > u'9') return false;
  }
  return true;
}

// The index 0-7 of the element result of (kind, level row); -1 for none.
std::int64_t ResultIndex(std::int64_t kind, std::uint64_t row) {
  // Rows count from 0 but FlatMatchIndex takes levels from 1, so row 0 is passed as level 1.
  return MatchWorkspace::FlatMatchIndex(kind, static_cast<std::int64_t>(row) + 1);
}

}  // namespace

// An index of -1, for a match without an element result, is ignored. Results from index 5 up stay
// while the reference asks to keep its sub-building results.
void CountryProcessor::ResetLevelResult(std::int64_t index) {
  if (index < 0 || index >= kNumberSlots) return;
  if (index >= 5 && m_currentReference.m_bKeepSubBuildingResults != 0) return;
  m_matchState.m_aResults[index].Reset();
}

// Works as a chain of early returns: each test that finds support for the match leaves it in
// place, and only a match that passes them all is dropped at the end. Some steps change results on
// the way, so the order of the tests matters.
void CountryProcessor::DropWeakLevelMatch(std::int64_t kind, std::uint64_t row) {
  MatchState& S = m_matchState;
  const std::uint64_t rows = S.m_rows.Count();
  if (row >= rows || kind < kTermStreet || kind > kTermOrganization) return;
  ElementMatch& m = S.m_rows[row].m_aMatches[kind];
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const ElementResult* results = S.m_aResults;

  // With no building kind and no street, building or delivery-service text on row 0, the
  // organization is all the candidate has to show, so it stays.
  if (kind == kTermOrganization && KindAt(S, 0, kTermBuilding) == 0 && !HasText(S.MatchAt(0, kTermStreet)) &&
      !HasText(S.MatchAt(0, kTermBuilding)) && !HasText(S.MatchAt(0, kTermDeliveryService))) {
    return;
  }
  if (m_eCountry == Country::kGBR && QualityAt(S, 0, kTermStreet) > 6) {
    const ElementMatch* building = S.MatchAt(0, kTermBuilding);
    if (results[0].m_i32Quality == 0 && results[1].m_i32Quality == 0 && KindAt(S, 0, kTermSubBuilding) == 0 &&
        building->m_i64InputTermRow < 0 && KindAt(S, 0, kTermOrganization) == 0) {
      return;
    }
    if ((kind == kTermBuilding || kind == kTermSubBuilding) &&
        (results[0].m_i32Quality == 7 || results[0].m_i32Quality == 8)) {
      return;
    }
  }
  // The level-1 organization under a second level is checked again by
  // matching it afresh before it is dropped.
  const bool recheck = kind == kTermOrganization && row == 0 && rows >= 2;
  // A second-level organization of quality 12 or more vouches for the one on row 0.
  if (recheck && QualityAt(S, 1, kTermOrganization) > 11) return;
  if (m.m_i32Quality > 9) return;
  if (fast) {
    // In fast completion a match of the same kind on a later row with quality 10 or more keeps
    // this one as well.
    for (std::uint64_t r = row + 1; r < rows; ++r) {
      if (S.m_rows[r].m_aMatches[kind].m_i32Quality > 9) return;
    }
  }
  // This comes before the fast-completion return, so a match already marked as changed loses its
  // result even when the match itself is then left alone.
  if (m.m_bChanged != 0) ResetLevelResult(ResultIndex(kind, row));
  if (fast && kind != kTermOrganization) return;
  const bool hold = S.m_bHoldLevels != 0;
  // Held levels protect every kind in Ireland; elsewhere they protect only an organization of
  // quality 8 whose neighbour one row up has quality 7 or more.
  if (m_eCountry == Country::kIRL) {
    if (hold) return;
  } else if (hold && row > 0 && kind == kTermOrganization && m.m_i32Quality == 8 &&
             QualityAt(S, row - 1, kTermOrganization) > 6) {
    return;
  }
  if (kind == kTermBuilding && QualityAt(S, 0, kTermSubBuilding) > 6 &&
      (fast || KindAt(S, 0, kTermSubBuilding) != 0)) {
    return;
  }
  // A sub-building depends on its building: once the row 0 building is marked as changed, the
  // sub-building is dropped and results 5 to 7 are cleared. A result that had a kind is not left
  // blank but becomes kind 2, quality 4. The resets are direct, so the keep flag tested in
  // ResetLevelResult does not apply here.
  if (kind == kTermSubBuilding && WasChanged(S.MatchAt(0, kTermBuilding))) {
    const ElementMatch& sub = S.m_rows[0].m_aMatches[kTermSubBuilding];
    if (sub.m_i32Kind != 0 || sub.m_i32Quality != 0 || HasCodeOrKind(results[5])) {
      DropElementMatch(S, kTermSubBuilding, row, true);
      for (int i = 5; i < 8; ++i) {
        ElementResult& r = S.m_aResults[i];
        const bool hadKind = r.m_i32Kind != 0;
        r.Reset();
        if (hadKind) {
          r.m_i32Kind = 2;
          r.m_i32Quality = 4;
        }
      }
    }
  }
  if (kind == kTermBuilding && row == 0) {
    const ElementMatch& building = S.m_rows[0].m_aMatches[kTermBuilding];
    if ((m_eCountry == Country::kCZE || m_eCountry == Country::kSVK) && IsDigitsOrEmpty(building.m_usText) &&
        building.m_i32Kind != 0) {
      return;
    }
    if (m_eCountry == Country::kKOR && building.m_i32Kind == 0 && building.m_i32Quality == 8 &&
        QualityAt(S, 0, kTermStreet) == 13) {
      return;
    }
  }
  // Together with the earlier return for qualities above 9, this lets only qualities 7, 8 and 9 go
  // on. A locked match stays whatever its quality.
  if (m.m_i32Quality <= 6 || m.m_bLocked != 0) return;

  const std::int64_t index = ResultIndex(kind, row);
  // A match with a kind is judged by its score, and 880000 or more keeps it. One without a kind
  // goes on to the tests further down, which do not look at the score.
  if (m.m_i32Kind != 0) {
    if (m.m_i32Score > 879999) return;
    if (recheck) {
      // Great Britain rematches only while levels are held, the postal code is perfect and the
      // score lies from 830001 to 879999; other countries rematch every time.
      const bool rematch = m_eCountry != Country::kGBR ||
                           (hold && S.m_emPostalCode.m_i32Quality == 13 && m.m_i32Score > 830000);
      if (rematch) {
        m_bInRematch = 1;
        RematchOrganizationTerm();
        m_bInRematch = 0;
        if (S.m_rows[0].m_aMatches[kTermOrganization].m_i32Score > 879999) return;
      }
    }
    // A number the reference confirmed, or one the country settings let a
    // rule settle (code 4), holds its level.
    if (kind <= kTermSubBuilding && row <= 1 && index >= 0) {
      const ElementResult& r = results[index];
      if (r.m_i32Kind == 3 || r.m_i32Quality == 9 || r.m_i32Quality == 13) return;
      // Each result index has its own bit in the mask: index 5 tests bit value 32.
      if (r.m_i32Quality == 4 && (m_ui32RuleElementResults & (1u << index)) != 0) return;
    }
    DropElementMatch(S, kind, row, true);
    return;
  }
  if (fast) return;
  if (index >= 0) {
    const ElementResult& r = results[index];
    if (r.m_i32Kind == 3 || r.m_i32Quality == 13) return;
    // In Australia a perfect number on the neighbouring level also holds the match: row 0 looks
    // one result ahead, row 1 one result back.
    if (m_eCountry == Country::kAUS && kind != kTermBuilding) {
      if (row == 0 && index + 1 < kNumberSlots && results[index + 1].m_i32Quality == 13) return;
      if (row == 1 && index >= 1 && results[index - 1].m_i32Quality == 13) return;
    }
  }
  m.Reset(false);
  // Set after the reset so that the mark stands; DropWeakLevelMatches reads it later to clear the
  // results that belong to the match.
  m.m_bChanged = 1;
  m_currentReference.m_bMatchDropped = 1;
  ResetLevelResult(index);
}

// Canada: a perfect postal code with a sub-building number the reference
// gave as part of its element values takes that part as the number's
// second text; a range or list there ('-', ';', '+', '~') leaves the
// level-1 sub-building match no single value, so it is dropped.
void CountryProcessor::DropCanadianSubBuildingRange(MatchState& S) {
  ElementResult& number = S.m_aResults[5];
  const ElementMatch* sub = S.MatchAt(0, kTermSubBuilding);
  const bool open = (sub != nullptr && sub->m_i32Kind == 0 && sub->m_i32Quality == 8) || number.m_i32Kind == 3;
  if ((S.m_i32OutcomeFlags & 0x10) == 0 || S.m_emPostalCode.m_i32Quality != 13 || !open ||
      number.m_i64Count <= 0 || !number.m_usText2.IsEmpty()) {
    return;
  }
  const UniString& values = m_currentReference.m_ausTexts[kReferenceElementValues];
  const std::int64_t length = static_cast<std::int64_t>(values.GetCharLength());
  const std::int64_t start = number.m_i64Value;
  // A span outside the values text is bad reference data: nothing is read.
  if (start < 0 || start >= length || number.m_i64Count > length - start) return;
  number.m_usText2.Assign(UniString::ConstructSubstring(values, static_cast<std::int32_t>(start),
                                                        static_cast<std::int32_t>(number.m_i64Count)));
  const UniString& part = number.m_usText2;
  // Starts at the second character, so a leading sign is no range: "-5" keeps the match, "5-7"
  // drops it.
  for (std::int32_t i = 1; i < static_cast<std::int32_t>(part.GetCharLength()); ++i) {
    const std::uint32_t ch = part.CodePointAt(i);
    if (ch == u'-' || ch == u';' || ch == u'+' || ch == u'~') {
      if (S.m_rows.Count() != 0) DropElementMatch(S, kTermSubBuilding, 0, true);
      return;
    }
  }
}

// Organizations go first, then buildings, then sub-buildings, because the sub-building test asks
// whether the building was changed. Row 1 of the organizations precedes row 0, whose test reads
// the quality left on row 1. Asking for row 1 when there is one row does nothing.
void CountryProcessor::DropWeakLevelMatches() {
  MatchState& S = m_matchState;
  if (S.m_rows.Count() == 0) return;
  const std::int32_t c = m_eCountry;
  const std::uint64_t rows = S.m_rows.Count();
  DropWeakLevelMatch(kTermOrganization, 1);
  DropWeakLevelMatch(kTermOrganization, 0);

  const bool singaporeOrHongKong = c == Country::kSGP || c == Country::kHKG;
  // The row 0 building is also left alone when row 1 has a building of quality 7 or more.
  if (!singaporeOrHongKong && c != Country::kAUS && c != Country::kGBR &&
      (rows == 1 || QualityAt(S, 1, kTermBuilding) <= 6) &&
      !(c == Country::kCZE && IsDigitsOrEmpty(S.m_rows[0].m_aMatches[kTermBuilding].m_usText))) {
    DropWeakLevelMatch(kTermBuilding, 0);
  }
  if (!singaporeOrHongKong ||
      (QualityAt(S, 0, kTermBuilding) != 8 && S.m_aResults[0].m_i32Quality != 7 &&
       S.m_aResults[0].m_i32Quality != 8 &&
       (rows <= 2 || QualityAt(S, 2, kTermBuilding) <= 6 || ScoreAt(S, 2, kTermBuilding) <= 879999))) {
    DropWeakLevelMatch(kTermBuilding, 1);
  }

  bool australianStop = false;
  if (c == Country::kCAN) {
    DropCanadianSubBuildingRange(S);
  } else {
    for (std::uint64_t row = 0; row < S.m_rows.Count(); ++row) {
      const bool perfectNumber =
          (row == 0 && c != Country::kAUS &&
           (S.m_aResults[5].m_i32Quality == 13 || S.m_aResults[6].m_i32Quality == 13)) ||
          (row == 1 && S.m_aResults[6].m_i32Quality == 13);
      const std::int32_t streetNumber = S.m_aResults[0].m_i32Quality;
      // With a perfect sub-building number, a street number that is perfect or absent, and a
      // street score of at least 880000, the sub-building stays. Clearing its mark also keeps the
      // resets at the end from taking its result.
      if (perfectNumber && (streetNumber == 13 || streetNumber == 0) && ScoreAt(S, 0, kTermStreet) > 879999) {
        ElementMatch& sub = S.m_rows[row].m_aMatches[kTermSubBuilding];
        sub.m_bChanged = 0;
        if (row == 0 && m_bSubBuildingTriples != 0 && m_currentReference.m_bKeepSubBuildingResults != 0 &&
            sub.m_usText.EqualsAscii(" ")) {
          sub.Reset(false);
        }
      } else {
        DropWeakLevelMatch(kTermSubBuilding, row);
      }
      // An Australian row 0 sub-building that was not changed ends the walk, so later rows are not
      // tested and result 5 is not cleared below.
      if (c == Country::kAUS && row == 0 && !WasChanged(S.MatchAt(0, kTermSubBuilding))) {
        australianStop = true;
        break;
      }
    }
  }

  // The results follow their matches: 4 belongs to the row 0 building, 5 and 6 to the
  // sub-buildings of rows 0 and 1. A result that has a kind is left as it is.
  if (WasChanged(S.MatchAt(0, kTermBuilding)) && S.m_aResults[4].m_i32Kind == 0) S.m_aResults[4].Reset();
  if (!australianStop && WasChanged(S.MatchAt(0, kTermSubBuilding)) && S.m_aResults[5].m_i32Kind == 0 &&
      m_currentReference.m_bKeepSubBuildingResults == 0) {
    S.m_aResults[5].Reset();
  }
  if (S.m_rows.Count() >= 2 && WasChanged(S.MatchAt(1, kTermSubBuilding)) && S.m_aResults[6].m_i32Kind == 0) {
    S.m_aResults[6].Reset();
  }
}

}  // namespace QV
