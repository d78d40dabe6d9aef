// Small questions about the match states a run has produced: whether a
// state passes a score threshold, whether its area matches are strong,
// whether the ranked states settle the search, whether an input term still
// covers a candidate. Only MarkCompleteResultNote and ResetUncoveredMatch
// change anything.

#include "processors/base/CountryProcessor.h"

#include "processors/matching/MatchStateReads.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Answers the search's yes or no questions by running per-state tests over the ranked states until
// one decides. Scores run up to 1,000,000 for an exact match, and a quality code of 13 is perfect.
// The attributes saved under index i belong to state i, so both lists must keep the same order.
// Besides answering, the tests that end a search set m_bResultSettled and m_bStopSearch, partly
// because the search budget is spent.
constexpr std::int32_t kExact = 1000000;

bool IsPerfectCode(std::int32_t quality) { return quality == 13; }

// A locality or province match that counts against strength: it has a code
// that is not 0, 4, 6 or 8 and scores below 860,000.
bool IsWeakAreaMatch(const ElementMatch& m) {
  const std::int32_t q = m.m_i32Quality;
  return q != 0 && q != 4 && q != 6 && q != 8 && m.m_i32Score <= 859999;
}

// A locality match with a kind, a code other than 8 and a score below
// 860,000.
bool IsWeakLocality(const ElementMatch& m) {
  return m.m_i32Kind != 0 && m.m_i32Quality != 8 && m.m_i32Score < 860000;
}

// An empty text is not blank here; only a text made of spaces alone is.
bool IsBlank(const UniString& text) {
  return !text.IsEmpty() && (text.GetClassFlags() & ~static_cast<std::uint32_t>(CC_SPACE)) == 0;
}

}  // namespace

// Fails on the first street, building, sub-building or organization match, in any row, that scores
// below the threshold. With 800,000, a code 7 scoring 790,000 fails, while the same score under
// code 4 or 8, or with kind 2, is passed over. Localities and provinces are not looked at.
bool CountryProcessor::PassesMatchThreshold(const MatchState& s, std::int32_t threshold,
                                            const CandidateAttributes& snapshot,
                                            bool needPerfect) const {
  const std::uint32_t summary = m_ui32TermSummary;
  if (QualityAt(s, 0, kTermBuilding) == 8 && (summary & 0x2) != 0) return false;
  if (QualityAt(s, 0, kTermStreet) == 8 && (summary & 0x4) != 0) return false;
  if (s.m_aResults[0].m_i32Quality == 8 && (summary & 0x8) != 0) return false;
  if (s.m_emPostalCode.m_i32Score <= 799999 && s.m_aResults[0].m_i32Kind == 3 &&
      s.m_aResults[5].m_i32Kind == 3) {
    return false;
  }
  bool perfect = false;
  const bool snapshotPerfect = IsPerfectCode(StreetTermQuality(snapshot));
  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    for (std::int64_t kind : {kTermStreet, kTermBuilding, kTermSubBuilding, kTermOrganization}) {
      const ElementMatch& m = s.m_rows[row].m_aMatches[kind];
      const std::int32_t q = m.m_i32Quality;
      if (q != 0 && q != 4 && m.m_i32Kind != 2 && q != 8 && m.m_i32Score < threshold) return false;
      // One match is enough. A perfect street term in the snapshot stands in for the exact score,
      // so then any match counts unless its code is 4. A state without rows never becomes perfect.
      if ((m.m_i32Score == kExact || snapshotPerfect) && q != 4) perfect = true;
    }
  }
  return !needPerfect || perfect;
}

bool CountryProcessor::IsStateAcceptedAt(const MatchState& s, std::int32_t threshold,
                                         const CandidateAttributes& snapshot,
                                         bool needPerfect) const {
  // An allowed outcome accepts the state before its scores are read, so a caller that depends on
  // the scores has to ask IsOutcomeAllowed first, as IsCandidateSetAccepted does.
  if (IsOutcomeAllowed()) return true;
  const ElementMatch* street = s.MatchAt(0, kTermStreet);
  const bool fairFrenchStreet = m_eCountry == Country::kFRA && street != nullptr &&
                                street->m_i32Quality == 7 && street->m_i32OriginCode == 1;
  return !fairFrenchStreet && s.m_i32Mark != 3 && !IsDigitsOnlyBuildingMatch(s) &&
         PassesMatchThreshold(s, threshold, snapshot, needPerfect);
}

// Rows 0 and 1 must hold up in any case; the deeper rows matter only without a perfect postal
// code. A weak row 2 at 850,000 thus passes beside postal code quality 13 and fails beside 11.
bool CountryProcessor::AreLocalityMatchesStrong(const MatchState& s) {
  const std::uint64_t rows = s.m_rows.Count();
  for (std::uint64_t row = 0; row < 2 && row < rows; ++row) {
    if (IsWeakLocality(s.m_rows[row].m_aMatches[kTermLocality])) return false;
  }
  if (m_eCountry == Country::kJPN) {
    const CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate);
    const std::uint64_t localities = candidate != nullptr ? candidate->GetLocalityCount() : 0;
    if (rows < localities) return false;
    for (std::uint64_t row = 1; row < localities && row < rows; ++row) {
      if (s.m_rows[row].m_aMatches[kTermLocality].m_usText.IsEmpty()) return false;
    }
  }
  if (IsPerfectCode(s.m_emPostalCode.m_i32Quality)) return true;
  for (std::uint64_t row = 2; row < rows; ++row) {
    if (IsWeakLocality(s.m_rows[row].m_aMatches[kTermLocality])) return false;
  }
  return true;
}

// The two bounds differ at exactly 860,000: enough for row 0, not enough for rows 1 to 3.
bool CountryProcessor::HasStrongDeeperLocality(const MatchState& s) const {
  if (ScoreAt(s, 0, kTermLocality) <= 859999) return false;
  for (std::uint64_t row = 1; row < 4 && row < s.m_rows.Count(); ++row) {
    const ElementMatch& m = s.m_rows[row].m_aMatches[kTermLocality];
    if (m.m_i32Kind != 0 && m.m_i32Quality != 8 && m.m_i32Score > 860000) return true;
  }
  return false;
}

// Unlike AreLocalityMatchesStrong, this needs a locality match of some kind in row 0, and it
// checks localities and provinces in all rows whatever the postal code.
bool CountryProcessor::AreAreaMatchesStrong(const MatchState& s) const {
  if (KindAt(s, 0, kTermLocality) == 0) return false;
  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    if (IsWeakAreaMatch(s.m_rows[row].m_aMatches[kTermLocality]) ||
        IsWeakAreaMatch(s.m_rows[row].m_aMatches[kTermProvince])) {
      return false;
    }
  }
  return true;
}

bool CountryProcessor::IsLocalityMatchFinal(const MatchState& state) {
  return QualityAt(state, 0, kTermLocality) > 9;
}

std::uint32_t CountryProcessor::FirstReferenceEntryCount() const {
  if (m_pGroupStore == nullptr) return 0;
  const ReferenceWordEntryList& entries = m_pGroupStore->FirstList();
  return entries.Count() != 0 ? entries[0].idCount : 0;
}

bool CountryProcessor::IsPostalCodeAccepted() const {
  const ElementMatch& postal = m_matchState.m_emPostalCode;
  // Bit 0x4 is the presence bit BuildResultRecord reads for the postal code: where the reference
  // data has none, the code cannot be held against the state. Quality 8 and above passes without a
  // look at the score.
  if (postal.m_i32Quality > 7 || (m_usElementPresence & 0x4) == 0) return true;
  // A postal code whose reference entry spans several ids must score well;
  // one that names a single entry (or none was looked up) stands on its
  // text.
  if (FirstReferenceEntryCount() > 1) return postal.m_i32Score > 849999;
  if ((m_ui32TermSummary & 0x20) == 0) return false;
  const InputTermRow& terms = m_inputTermRows[kTermPostalCode];
  if (terms.Count() == 0) return false;
  const UniString& input = terms[0].m_usEntryText;
  const UniString& reference = m_currentReference.m_ausTexts[kReferencePostalCode];
  // The input may be shorter than the reference: "101" fits "10115", "102" does not. Empty input
  // is refused first, since it would be a prefix of any text.
  return !input.IsEmpty() && reference.StartsWith(input);
}

// One state is enough. It has a perfect postal code or no rows, or its postal code scores at least
// 850,000 and its locality codes are 0 or above 9 in every row: codes 13, 0 and 11 settle, a
// single 7 prevents it.
bool CountryProcessor::HasSettledState() const {
  const std::uint64_t n = RankedStateCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (IsPerfectCode(s.m_emPostalCode.m_i32Quality) || s.m_rows.Count() == 0) return true;
    if (s.m_emPostalCode.m_i32Score <= 849999) continue;
    bool localitiesFinal = true;
    for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
      const std::int32_t q = s.m_rows[row].m_aMatches[kTermLocality].m_i32Quality;
      localitiesFinal = localitiesFinal && (q == 0 || q > 9);
    }
    if (localitiesFinal) return true;
  }
  return false;
}

// Answers yes as soon as one live state lies behind the working state in locality or postal code,
// even if it leads in the other: against 900,000 and 800,000, a state with 950,000 and 700,000
// gives yes. The answer is no only when live states exist and all are at least equal in both
// scores.
bool CountryProcessor::NoStateBeatsCurrent() const {
  const MatchState& current = m_matchState;
  const std::uint64_t n = RankedStateCount();
  bool anyLive = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_i32Score <= 0) continue;
    anyLive = true;
    if (ScoreAt(s, 0, kTermLocality) < ScoreAt(current, 0, kTermLocality) ||
        s.m_emPostalCode.m_i32Score < current.m_emPostalCode.m_i32Score) {
      return true;
    }
  }
  return !anyLive;
}

bool CountryProcessor::HasPerfectNumberConflict() const {
  if ((m_ui32TermSummary & 0xC) != 0xC) return false;
  const std::uint64_t n = RankedStateCount();
  bool perfectPostal = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    const bool perfect = IsPerfectCode(s.m_emPostalCode.m_i32Quality);
    if (perfect || ScoreAt(s, 0, kTermStreet) > 950000) {
      // Code 9 or 13 in slot 0 or 1, beside a perfect postal code or a strong street, ends the
      // test with no, even if an earlier state had a perfect postal code.
      for (int r : {0, 1}) {
        const std::int32_t q = s.m_aResults[r].m_i32Quality;
        if (q == 9 || q == 13) return false;
      }
    }
    perfectPostal = perfectPostal || perfect;
  }
  return perfectPostal;
}

void CountryProcessor::MarkCompleteResultNote() {
  const std::uint64_t n = RankedStateCount();
  // Outside Canada, acceptable results end the step unless the first state has a kind in slot 2.
  // The test of n comes first so that the first state is not read from an empty list.
  if (m_eCountry != Country::kCAN && AreResultStatesAcceptable(false) &&
      (n == 0 || m_matchStates[0].m_aResults[2].m_i32Kind == 0)) {
    return;
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_emPostalCode.m_i32Quality <= 9) continue;
    if (m_eCountry == Country::kARG && s.m_aResults[0].m_i32Kind == 3) continue;
    // A postal code of another place than the locality given: the state
    // reached through the code names a locality that shares nothing with
    // the input's, so it does not close the search before the locality
    // itself is looked for.
    const ElementMatch* locality = s.MatchAt(0, kTermLocality);
    if (m_inputTermRows[kTermLocality].Count() != 0 && locality != nullptr &&
        locality->m_i32Kind == 3 && locality->m_i32Score == 0) {
      continue;
    }
    if (IsStateAcceptedAt(s, 750000, m_savedAttributes[i], false)) {
      SetResultNote(10);
      return;
    }
  }
}

// The row is the element kind of the input terms, not an address row. levelIndex counts from 0
// while the terms' levels count from 1, so index 0 looks for level 1.
bool CountryProcessor::HasCoveringInputTerm(std::int64_t row, std::int64_t levelIndex,
                                            std::uint64_t candidate, bool strict) const {
  if (row < 0 || row >= kInputTermRowCount) return false;
  const InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t t = 0; t < terms.Count(); ++t) {
    const InputTerm& term = terms[t];
    if (term.m_i64Level != levelIndex + 1) continue;
    if (!TestBit(term.m_bsCandidates, candidate)) continue;
    if (strict && IsBlank(term.m_usEntryText) && !term.m_usNumberText.IsEmpty()) continue;
    return true;
  }
  return false;
}

bool CountryProcessor::HasCoveringPostalCodeTerm(std::uint64_t candidate) const {
  const InputTermRow& terms = m_inputTermRows[kTermPostalCode];
  for (std::uint64_t t = 0; t < terms.Count(); ++t) {
    if (TestBit(terms[t].m_bsCandidates, candidate)) return true;
  }
  return false;
}

void CountryProcessor::ResetUncoveredMatch(ElementMatch& m, std::int64_t row, std::int64_t levelIndex) {
  ResetUncoveredMatchOf(m_matchState, m_matchState.m_stCurrentCandidate, m, row, levelIndex);
}

void CountryProcessor::ResetUncoveredMatchOf(const MatchState& state, std::uint64_t candidate,
                                             ElementMatch& m, std::int64_t row,
                                             std::int64_t levelIndex) {
  // A match with a kind, a code above 4 or a text holds a finding and must survive; only an
  // otherwise empty one goes on to the coverage test.
  if (m.m_i32Kind != 0 || m.m_i32Quality > 4 || !m.m_usText.IsEmpty()) return;
  if (HasCoveringInputTerm(row, levelIndex, candidate, false)) return;
  const ElementResult* r = state.m_aResults;
  bool reset = true;
  switch (row) {
    // For these rows the finding can sit in the result slots instead, so a slot code above 4 keeps
    // the match from being cleared.
    case 1: reset = r[2].m_i32Quality <= 4 && r[3].m_i32Quality < 5; break;
    case 2: reset = r[4].m_i32Quality <= 4; break;
    case 3: reset = r[5].m_i32Quality <= 4 && r[6].m_i32Quality <= 4; break;
    default: break;
  }
  if (reset) m.Reset(true);
}

bool CountryProcessor::HasLocalityCompleteState() {
  const std::uint64_t n = RankedStateCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (m_matchStates[i].m_i32Mark != 3 && IsLocalityComplete(m_matchStates[i])) return true;
  }
  return false;
}

// Looks for one ranked state that gets through a chain of tests; a state that fails one is skipped
// and the next is tried. The lenient form drops the demand for a perfect postal code.
bool CountryProcessor::HasCompleteLocalityResult(bool lenient) {
  const std::uint64_t n = RankedStateCount();
  if (m_eCountry != Country::kCAN && AreResultStatesAcceptable(false) &&
      (n == 0 || m_matchStates[0].m_aResults[2].m_i32Kind == 0)) {
    return false;
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_i32Mark == 3) continue;
    if (m_eCountry == Country::kAUS && s.m_aResults[0].m_i32Kind == 3) continue;
    const std::int32_t locality = QualityAt(s, 0, kTermLocality);
    // Code 8 is let through beside 12 and above, so a first locality of code 9 to 11 does not
    // complete the result, however well it scores.
    if (!AreLocalityMatchesStrong(s) || (locality != 8 && locality <= 11)) continue;
    if (!lenient && !IsPerfectCode(s.m_emPostalCode.m_i32Quality)) continue;
    const std::int32_t postalFloor = lenient ? 550000 : 860000;
    if (!IsStateAcceptedAt(s, 800000, m_savedAttributes[i], false) &&
        !(s.m_emPostalCode.m_i32Score > postalFloor &&
          IsStateAcceptedAt(s, 800000, m_savedAttributes[i], true))) {
      continue;
    }
    // A fair street whose input term stands for a much longer street does
    // not complete the locality result.
    if (const ElementMatch* street = s.MatchAt(0, kTermStreet); street != nullptr && street->m_i32Quality == 7) {
      const std::int64_t row = street->m_i64InputTermRow, column = street->m_i64InputTermColumn;
      if (row >= 0 && row < kInputTermRowCount && column >= 0 &&
          static_cast<std::uint64_t>(column) < m_inputTermRows[row].Count()) {
        const InputTerm& term = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
        // A street text of 8 characters fails against a length value of 12, since 8 + 3 is less,
        // and passes against 11.
        if ((term.m_ui32TermFlags & 0x4) != 0 &&
            static_cast<std::int64_t>(street->m_usText.GetCharLength()) + 3 < term.m_i32LengthValue) {
          continue;
        }
      }
    }
    // In Great Britain a building that the reference does not confirm
    // must end with its number.
    if (m_eCountry == Country::kGBR) {
      const ElementMatch* building = s.MatchAt(0, kTermBuilding);
      const UniString* text = building != nullptr ? &building->m_usText : nullptr;
      const bool noEntries = i < m_savedReferences.Count() && m_savedReferences[i].m_bNoBuildingEntries != 0;
      auto unconfirmed = [](const ElementResult& r) { return r.m_i32Quality != 0 && r.m_i32Kind != 3; };
      if (text != nullptr && !text->IsEmpty() &&
          (noEntries || (unconfirmed(s.m_aResults[4]) && unconfirmed(s.m_aResults[5])))) {
        const char16_t last = text->GetUnits()[text->GetUnitLength() - 1];
        // A text ending in "12" passes, one ending in "12a" does not. The test for empty text
        // above is what makes reading the last unit possible.
        if (last < u'0' || last > u'9') continue;
      }
    }
    return true;
  }
  return false;
}

bool CountryProcessor::FindCompleteStateResult() {
  const std::uint64_t n = RankedStateCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_emPostalCode.m_i32Quality <= 9 || KindAt(s, 0, kTermLocality) == 3) continue;
    const bool dependentOfKind3 = (s.m_i32OutcomeFlags & 0x1) != 0 && KindAt(s, 1, kTermLocality) == 3;
    bool eligible;
    if (m_eCountry == Country::kARG) {
      eligible = s.m_aResults[0].m_i32Kind != 3 && !dependentOfKind3;
    } else {
      const bool frenchClean = m_eCountry != Country::kFRA || (s.m_i32OutcomeFlags & 0x40) != 0 ||
                               ScoreAt(s, 0, kTermOrganization) == kExact;
      eligible = frenchClean && !dependentOfKind3;
    }
    // The first eligible state decides: if it is not complete, later states are not tried.
    if (eligible) return IsStateCompleteForCountry(s, true);
  }
  return false;
}

// A spent budget, or a state with strong area matches whose postal code has the current reference
// index, answers yes and sets m_bResultSettled. A usable set, or a state accepted at 800,000, also
// answers yes but leaves that flag alone.
bool CountryProcessor::IsCandidateSetSettled() {
  if (HasUsableSet()) return true;
  if (IsSearchBudgetSpent()) {
    m_bResultSettled = 1;
    return true;
  }
  const std::uint64_t n = RankedStateCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    const bool strongArea = AreAreaMatchesStrong(s);
    if (s.m_emPostalCode.m_i32Index == m_i32ReferenceIndex && strongArea) {
      m_bResultSettled = 1;
      return true;
    }
    if ((s.m_i32OutcomeFlags & 0x1) == 0 && strongArea &&
        IsStateAcceptedAt(s, 800000, m_savedAttributes[i], false)) {
      return true;
    }
  }
  return false;
}

bool CountryProcessor::IsCandidateSetAccepted() {
  if (!HasUsableSet()) return false;
  if (IsSearchBudgetSpent()) {
    m_bResultSettled = 1;
    return true;
  }
  // Must stand before the loop, as IsStateAcceptedAt accepts any state once the outcome is
  // allowed.
  if (IsOutcomeAllowed()) return false;
  const std::uint64_t n = RankedStateCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if ((s.m_i32OutcomeFlags & 0x1) != 0) continue;
    std::int32_t threshold = 800000;
    if (m_i32ReferenceIndex != -1) {
      // With a current reference the bar rises: a postal code scoring up to 900,000 needs 920,000
      // instead of 800,000 from the other matches. A postal code below 700,000 with a code 7
      // locality below 800,000 rules the state out, for example 690,000 with 780,000. That
      // locality is read from row 2, or from row 1 when there are fewer than three rows.
      const std::uint64_t deeper = s.m_rows.Count() >= 3 ? 2 : 1;
      if (s.m_emPostalCode.m_i32Score <= 699999 && QualityAt(s, deeper, kTermLocality) == 7 &&
          ScoreAt(s, deeper, kTermLocality) < 800000) {
        continue;
      }
      if (s.m_emPostalCode.m_i32Score <= 900000) threshold = 920000;
    }
    if (IsStateAcceptedAt(s, threshold, m_savedAttributes[i], false)) return true;
  }
  return false;
}

bool CountryProcessor::AreOrganizationStatesUnmatched() const {
  if ((m_ui32TermSummary & 0x1) != 0 || (m_ui16ReferenceOptions & 0x1) == 0) return false;
  const std::uint64_t n = RankedStateCount();
  bool any = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_emPostalCode.m_i32Quality <= 9) continue;
    // One state with another organization code is enough for no. States with a postal code quality
    // of 9 or less have no say, and if no other state is left the answer is no as well.
    if (QualityAt(s, 0, kTermOrganization) != 8) return false;
    any = true;
  }
  return any;
}

// The search is settled once its effort is spent, or when a state of the
// current reference is complete in its area and (with a delivery-service
// input) has its delivery number exact, or otherwise passes 880,000 with a
// perfect match.
bool CountryProcessor::IsSearchFinished() {
  if (IsSearchBudgetSpent()) {
    m_bResultSettled = 1;
    return true;
  }
  const std::uint64_t n = RankedStateCount();
  if ((m_ui32TermSummary & 0x10) != 0) {
    // With this summary bit set the branch answers alone: the acceptance tests below are not
    // reached, and m_bResultSettled stays as it was.
    if (!HasSettledState()) return false;
    for (std::uint64_t i = 0; i < n; ++i) {
      const MatchState& s = m_matchStates[i];
      if ((s.m_emPostalCode.m_i32Index == m_i32ReferenceIndex || s.m_emPostalCode.m_i32Quality == 8) &&
          IsLocalityComplete(s) && IsPerfectCode(s.m_aResults[2].m_i32Quality)) {
        return true;
      }
    }
    return false;
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_emPostalCode.m_i32Index == m_i32ReferenceIndex && IsLocalityComplete(s) && !IsOutcomeAllowed() &&
        IsStateAcceptedAt(s, 880000, m_savedAttributes[i], true)) {
      m_bResultSettled = 1;
      return true;
    }
    // A Japanese state can finish the search without matching the current reference index. Its
    // first two street rows and first locality need codes above 9, the organization and slots 0
    // and 1 must not be of kind 3, and the postal code and deeper localities must have kind 0 or a
    // kind above 4. m_bResultSettled is not set on this way out.
    if (m_eCountry == Country::kJPN && s.m_rows.Count() >= 2 && QualityAt(s, 0, kTermStreet) > 9 &&
        QualityAt(s, 1, kTermStreet) > 9 && QualityAt(s, 0, kTermLocality) > 9 &&
        KindAt(s, 0, kTermOrganization) != 3 && s.m_aResults[0].m_i32Kind != 3 &&
        s.m_aResults[1].m_i32Kind != 3 &&
        (s.m_emPostalCode.m_i32Kind == 0 || s.m_emPostalCode.m_i32Kind > 4)) {
      bool deeperSettled = true;
      for (std::uint64_t row = 1; row < s.m_rows.Count(); ++row) {
        const std::int32_t k = KindAt(s, row, kTermLocality);
        deeperSettled = deeperSettled && (k == 0 || k > 4);
      }
      if (deeperSettled) return true;
    }
  }
  return false;
}

// The search asks these tests by names of its own; a spent search effort
// also stops the search.
bool CountryProcessor::IsSearchSettled() {
  const bool settled = IsCandidateSetSettled();
  if (IsSearchBudgetSpent()) m_bStopSearch = 1;
  return settled;
}
bool CountryProcessor::HasAcceptedCandidate() {
  const bool accepted = IsCandidateSetAccepted();
  // Unlike in IsSearchSettled, a spent budget sets the stop flag only together with an accepted
  // set; without a usable set the flag is left alone.
  if (accepted && IsSearchBudgetSpent()) m_bStopSearch = 1;
  return accepted;
}
bool CountryProcessor::HasSettledLocalityCandidate() { return HasSettledState(); }
bool CountryProcessor::HasCompleteLocalityCandidate() { return HasLocalityCompleteState(); }
bool CountryProcessor::HasFinalLocalityCandidate(bool flag) { return HasCompleteLocalityResult(flag); }
bool CountryProcessor::HasFinalCandidate() { return FindCompleteStateResult(); }
bool CountryProcessor::LeavesElement4Unmatched() { return AreOrganizationStatesUnmatched(); }
bool CountryProcessor::AreLocalityLevelsSettled(const MatchState& state) {
  return AreLocalityMatchesStrong(state);
}

}  // namespace QV
