// Element-match conflict resolution: the step that a processor runs on its
// current candidate once its element matches are filled from the reference
// data. It drops matches that contradict each other or rest on input that
// does not belong to the candidate, softens weak matches, applies score
// penalties, records the total and hands the candidate to the ranking.

#include "processors/CountryProcessor.h"

#include "processors/MatchStateReads.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Settles contradictions among the element matches in m_matchState and decides whether the current
// candidate is ranked. DropConflictingElementMatches drives it: it settles the sub-building,
// chooses the candidate, tests for early exits, corrects matches level by level, and then finishes
// a fast completion or scores and ranks the candidate. The steps change the shared state in place,
// so their order matters: a quality or score changed early decides later tests. An exit through
// decline sets m_bConflictStepDeclined, a plain return does not. Row 0 of the state is address
// level 1.
ElementMatch* At(MatchState& s, std::uint64_t row, std::int64_t kind) { return s.MatchAt(row, kind); }
// Only the ASCII digits 0 to 9 count; digits of other scripts do not.
bool HasDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] >= u'0' && text.GetUnits()[i] <= u'9') return true;
  }
  return false;
}

}  // namespace

// Drops a match in one of two ways. Without reset it keeps its values and is only marked as
// unmatched. With reset its values go, and kind 2 with quality 4 is entered if the current
// candidate has input for the element at this level. Both ways set flag 0 of m_currentReference; a
// match that does not exist changes nothing.
void CountryProcessor::DropElementMatch(MatchState& state, std::int64_t kind, std::uint64_t row,
                                        bool reset) {
  ElementMatch* m = At(state, row, kind);
  if (m == nullptr) return;
  m_currentReference.m_abFlags[0] = 1;
  if (!reset) {
    m->m_bUnmatched = 1;
    return;
  }
  // This is read before Reset because the search below depends on the kind the match had until
  // now.
  const bool hadKind = m->m_i32Kind != 0;
  m->Reset(false);
  if (hadKind && kind >= 0 && kind < kInputTermRowCount) {
    // Input of the element present at this level: not matched.
    const InputTermRow& terms = m_inputTermRows[kind];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      // Levels count from 1 and rows from 0, so row 1 looks for terms of level 2. The bit test
      // passes over terms that belong to other candidates only.
      if (terms[t].m_i64Level == static_cast<std::int64_t>(row) + 1 &&
          TestBit(terms[t].m_bsCandidates, state.m_stCurrentCandidate)) {
        m->m_i32Kind = 2;
        m->m_i32Quality = 4;
        break;
      }
    }
  }
  m->m_bUnmatched = 1;
}

void CountryProcessor::DropElementMatchChecked(MatchState& state, std::int64_t kind,
                                               std::uint64_t row, bool reset) {
  // A row past the last one is ignored, and the flag in m_currentReference then stays as it was.
  if (row >= state.m_rows.Count()) return;
  DropElementMatch(state, kind, row, reset);
}

// Takes 20000 off the state's score for a postal code of quality 6 and for each match of quality 6
// in the first two rows. The score has to be computed before this call, as the penalties are taken
// from it.
void CountryProcessor::ApplyWeakMatchPenalties() {
  MatchState& s = m_matchState;
  std::int64_t score = s.m_i32Score;
  if (s.m_emPostalCode.m_i32Quality == 6) score -= 20000;
  for (std::uint64_t row = 0; row < 2 && row < s.m_rows.Count(); ++row) {
    for (const ElementMatch& m : s.m_rows[row].m_aMatches) {
      if (m.m_i32Quality == 6) score -= 20000;
    }
  }
  // The score never goes below 0: 50000 with three weak matches would be -10000 and becomes 0.
  s.m_i32Score = static_cast<std::int32_t>(score < 0 ? 0 : score);
  if (CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate)) AdjustAssignedElement(*candidate, -1);
  const ElementMatch* locality = s.MatchAt(0, kTermLocality);
  // Of the bits in 0x611f only 0x10 may be set; bits outside the mask do not matter. If postal
  // code and first locality both have a kind but score below 860000, the fixed 50 replaces
  // whatever the penalties left.
  if (m_eProcessMode != kProcessFastCompletion && (m_ui32TermSummary & 0x611f) == 0x10 &&
      s.m_emPostalCode.m_i32Kind != 0 && s.m_emPostalCode.m_i32Score <= 859999 && locality != nullptr &&
      locality->m_i32Kind != 0 && locality->m_i32Score <= 859999) {
    s.m_i32Score = 50;
  }
}

// Compares the first character of the match text with that of its input term. No term counts as a
// difference, while an empty text on either side does not. The key is tried before the entry text,
// and one agreement is enough: "LYON" against key "PARIS" and entry "Paris" differs.
bool CountryProcessor::DiffersInFirstLetter(const ElementMatch& match) const {
  const InputTerm* term = match.m_pInputTerm;
  if (term == nullptr) return true;
  if (match.m_usText.IsEmpty()) return false;
  const std::uint32_t first = match.m_usText.CodePointAt(0);
  if (!term->m_usKey.IsEmpty() && term->m_usKey.CodePointAt(0) == first) return false;
  if (term->m_usEntryText.IsEmpty()) return false;
  return term->m_usEntryText.CodePointAt(0) != first;
}

bool CountryProcessor::IsWeakLocalityOrStreet() const {
  const MatchState& s = m_matchState;
  const bool twoRows = s.m_rows.Count() >= 2;
  // A weak locality on either of the first two levels is enough, but only while the postal code
  // scores below 690000.
  if (s.m_emPostalCode.m_i32Score <= 689999 &&
      ((QualityAt(s, 0, kTermLocality) == 7 && ScoreAt(s, 0, kTermLocality) <= 799999) ||
       (twoRows && QualityAt(s, 1, kTermLocality) == 7 && ScoreAt(s, 1, kTermLocality) <= 799999))) {
    return true;
  }
  const bool france = m_eCountry == Country::kFRA;
  const std::int32_t high = france ? 920000 : 950000;
  const std::int32_t low = france ? 900000 : 930000;
  const std::int32_t street = ScoreAt(s, 0, kTermStreet);
  // Outside France a street of 950000 or more is strong, and one from 930000 is too if result 0
  // has quality 13. Without that quality, 940000 is weak when there is only one row; with two rows
  // the second level's street and locality decide.
  if (street >= high) return false;
  if (street >= low && s.m_aResults[0].m_i32Quality == 13) return false;
  if (street < low || !twoRows) return true;
  if (ScoreAt(s, 1, kTermStreet) >= high) return false;
  return ScoreAt(s, 1, kTermLocality) < high;
}

// An exact sub-building number settles a sub-building match that is not
// exact: a match without text or input takes the number's values; one
// linked to an input term of no words but its number is linked to it.
void CountryProcessor::TakeSubBuildingFromNumber(MatchState& s) {
  const ElementResult& number = s.m_aResults[5];
  ElementMatch* match = s.MatchAt(0, kTermSubBuilding);
  if (match == nullptr || number.m_i32Quality != 13 || match->m_i32Quality == 13) return;
  UniString trimmed(match->m_usText);
  trimmed.TrimFull();
  // A lenient match has neither text nor kind and has quality 8, so it may take the number's
  // values even without a usable input term.
  const bool lenient = trimmed.IsEmpty() && match->m_i32Quality == 8 && match->m_i32Kind == 0;
  std::int64_t column = -1;
  const std::int64_t j = number.m_i64CoverageIndex;
  if (j >= 0 && static_cast<std::uint64_t>(j) < m_termCoverage.Count()) {
    const TermCoverageRecord& coverage = m_termCoverage[static_cast<std::uint64_t>(j)];
    // The coverage record may tie the number to a term of another element, so its column counts
    // only if it points into the sub-building row.
    if (coverage.m_ai64Rows[5] == kTermSubBuilding) column = coverage.m_ai64Columns[5];
  }
  InputTermRow& row = m_inputTermRows[kTermSubBuilding];
  const bool inRow = column >= 0 && static_cast<std::uint64_t>(column) < row.Count();
  auto settle = [&] {
    match->m_i32Quality = 13;
    match->m_i32Kind = number.m_i32Kind;
    match->m_i32Score = number.m_i32Score;
  };
  if (!inRow) {
    if (lenient) settle();
    return;
  }
  InputTerm& term = row[static_cast<std::uint64_t>(column)];
  UniString text(term.m_usEntryText);
  text.TrimFull();
  // An empty text starts as false here but passes the test below, which asks for text that is not
  // all digits.
  bool digits = !text.IsEmpty();
  for (std::int32_t i = 0; digits && i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    digits = c >= u'0' && c <= u'9';
  }
  // "12" goes on and is linked. "12A" leaves the match unchanged unless the match is lenient.
  if (!text.IsEmpty() && !digits && !lenient) return;
  match->m_i64InputTermRow = kTermSubBuilding;
  match->m_i64InputTermColumn = column;
  // The match points straight at the term inside the row, so the row must keep that term for as
  // long as the match uses it.
  match->m_pInputTerm = &term;
  settle();
}

// The delivery-service mark of the state: cleared when nothing of the
// delivery service is left, set when its number scored or has no input, or
// when the reference data carries no delivery services and the number has
// a kind; note 34 for a certain postal code beside a matched number.
void CountryProcessor::MarkDeliveryServiceInPlay(MatchState& s) {
  const ElementResult& number = s.m_aResults[2];
  const ElementMatch* first = s.MatchAt(0, kTermDeliveryService);
  const ElementMatch* second = s.MatchAt(1, kTermDeliveryService);
  constexpr std::int32_t kBit = MatchState::kDeliveryServiceInPlay;
  if ((s.m_i32OutcomeFlags & kBit) != 0 && number.m_i32Quality == 0 && number.m_i32Kind == 0 &&
      (first == nullptr || first->m_i32Kind == 0) && (second == nullptr || second->m_i32Kind == 0)) {
    s.m_i32OutcomeFlags &= ~kBit;
  }
  // This follows the clearing above, so a number with a score sets the mark again even if its
  // quality and kind are 0.
  if (number.m_i32Score > 0 || number.m_i32Quality == 8 ||
      ((m_usElementPresence & 0x10) == 0 && number.m_i32Kind != 0)) {
    s.m_i32OutcomeFlags |= kBit;
  }
  if (s.m_emPostalCode.m_i32Quality > 9 && (number.m_i32Kind == 3 || number.m_i32Quality > 6)) {
    SetResultNote(34);
  }
}

void CountryProcessor::DropConflictingElementMatches() {
  // During a rematch the step does nothing, not even set the declined mark.
  if (m_bInRematch != 0) return;
  MatchState& s = m_matchState;
  auto decline = [this] { m_bConflictStepDeclined = 1; };
  if (DeclinesConflictStep()) return decline();
  // The code below takes references into row 0, so the state needs at least one row.
  if (s.m_rows.Count() == 0) s.m_rows.AppendNew();
  const std::uint64_t rows = s.m_rows.Count();

  // The Emirates: a numbered street in Dubai loses weak deeper localities.
  if (m_eCountry == Country::kARE && ScoreAt(s, 0, kTermStreet) > 880000 && rows >= 2 &&
      HasDigit(s.m_rows[0].m_aMatches[kTermStreet].m_usText) &&
      s.m_rows[0].m_aMatches[kTermLocality].m_usText.EqualsAscii("DUBAI")) {
    // Only levels 2 and 3 are looked at, and the locality DUBAI on level 1 stays. A level 2
    // locality of quality 7 with 750000 is reset, one with 800000 is kept.
    for (std::uint64_t row = 1; row < 3 && row < rows; ++row) {
      if (QualityAt(s, row, kTermLocality) == 7 && ScoreAt(s, row, kTermLocality) <= 799999) {
        DropElementMatch(s, kTermLocality, row, true);
      }
    }
  }
  TakeSubBuildingFromNumber(s);
  if (m_bIgnoreCandidateIndex == 0) {
    ChooseCandidateByPoints();
    if (m_bRedistributeText != 0) RedistributeUnmatchedText();
    RevalidateMatchesForCandidate();
  } else {
    // This index is one past the last added candidate, so it names none of them.
    s.m_stCurrentCandidate = m_addedCandidates.Count();
  }

  ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
  ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
  ElementMatch& postal = s.m_emPostalCode;
  if (locality.m_i32Kind == 3) {
    auto fromLocalityInput = [](const ElementMatch* m) {
      return m != nullptr && m->m_i64InputTermRow == kTermLocality;
    };
    // The same input cannot stand for both a locality and a province. If a province match on
    // either of the first two levels uses locality input, the province keeps it and the locality
    // is set to quality 8 with the threshold score.
    if (fromLocalityInput(s.MatchAt(0, kTermProvince)) || (rows >= 2 && fromLocalityInput(s.MatchAt(1, kTermProvince)))) {
      locality.m_i32Kind = 0;
      locality.m_i32Quality = 8;
      locality.m_i32Score = LocalityThreshold();
    }
  }
  // A street without a quality gets one from its score here, because the tests below ask for
  // street quality 7.
  if (street.m_i32Quality == 0 && street.m_i32Kind == 4) street.ClassifyScore(false);

  // With all three matches at quality 7 and a postal code below 700000, the candidate may end
  // unranked. A locality of kind 3 beside a street of 900000 ends it if there is no second level;
  // at 930000 that test lets it pass. The province test applies whatever the second level scores.
  if (postal.m_i32Quality == 7 && street.m_i32Quality == 7 && locality.m_i32Quality == 7 &&
      postal.m_i32Score <= 699999) {
    if (rows == 1 || ScoreAt(s, 1, kTermLocality) <= 699999) {
      if (locality.m_i32Kind == 3 && street.m_i32Score <= 919999) return;
      if (postal.m_i32Kind == 3 && street.m_i32Score <= 779999) return;
    }
    if (KindAt(s, 0, kTermProvince) == 3) return;
  }
  if (IsOutcomeAllowed() && (postal.m_i32Kind == 0 || postal.m_i32Kind == 3) && locality.m_i32Quality == 7 &&
      locality.m_i32Score <= 799999 && (rows < 2 || ScoreAt(s, 1, kTermLocality) <= 699999) &&
      DiffersInFirstLetter(locality)) {
    return;
  }
  if (m_eCountry == Country::kIRL && street.m_i32Quality == 7 && rows >= 3 && (m_ui32TermSummary & 0x400) != 0) {
    auto weak = [&](std::uint64_t row) {
      const std::int32_t q = QualityAt(s, row, kTermLocality);
      return q == 6 || (q == 7 && ScoreAt(s, row, kTermLocality) <= 859999);
    };
    const ElementMatch* third = s.MatchAt(2, kTermLocality);
    // For Ireland a weak second level declines the step only if the third level has no input or is
    // weak as well.
    if (weak(1) && (third->m_i64InputTermRow < 0 || weak(2))) return decline();
  }
  if (m_eCountry != Country::kIRL) DropWeakLevelMatches();
  if (m_eCountry == Country::kSGP && locality.m_i32Score < LocalityThreshold()) {
    locality.m_i32Score = LocalityThreshold();
  }
  RealignLevelMatches();
  KeepTurkishStreetTypeStreets(s);
  // Both counts are tested because the realignment above may have changed the number of rows since
  // the first was taken.
  if (rows >= 3 && s.m_rows.Count() >= 3) {
    for (std::uint64_t row = 1; row < s.m_rows.Count(); ++row) {
      ElementMatch& m = s.m_rows[row].m_aMatches[kTermLocality];
      // Middling localities below level 1 are levelled to the lower bound and classified again:
      // 600000 becomes 350000, while 349999 and 700000 stay.
      if (m.m_i32Quality == 7 && m.m_i32Score >= 350000 && m.m_i32Score <= 699999) {
        m.m_i32Score = 350000;
        m.ClassifyScore(false);
      }
    }
  }
  MarkDeliveryServiceInPlay(s);
  // A street-side candidate whose outcome is not allowed by itself may end
  // here as the run's best partial state.
  const std::uint64_t candidate = s.m_stCurrentCandidate;
  // The index can lie past the candidate table, for instance when it was set to the count of added
  // candidates, so it is checked before the table is read.
  const bool streetSide = candidate < kCandidateTableSize &&
                          (m_aCandidateTable[candidate].m_ui32Flags & 0x611f) != 0;
  // RecordBestMatchState stands last so that it runs only when the other conditions hold.
  if (m_eCountry != Country::kJPN && streetSide && !IsOutcomeAllowed() && RecordBestMatchState()) {
    return decline();
  }
  // Fast completion ends here and skips the postal code adjustment, the outcome test and the
  // ranking below.
  if (m_eProcessMode == kProcessFastCompletion) {
    FinishFastCompletionCandidate();
    return;
  }
  // Scores strictly between 850000 and 900000 become one value, so 860000 and 890000 both count as
  // 875000 from here on.
  if (postal.m_i32Quality == 7 && postal.m_i32Score >= 850001 && postal.m_i32Score <= 899999) {
    postal.m_i32Score = 875000;
  }
  FinishConflictStep();
  if (ClassifyCandidateOutcome() != 0) {
    // Complete by itself: ranked only beside strong localities and postal
    // codes while no ranked state holds a strong match.
    if (ScoreAt(s, 0, kTermLocality) <= 800000 || postal.m_i32Score <= 690000 ||
        !AreResultStatesAcceptable(false)) {
      return;
    }
    s.m_i32Score = ComputeCandidateScore(s, false, 0);
    // Score and mark are set before the ranking, which works on the current state.
    s.m_i32Mark = 3;
    RankCurrentCandidate();
    return;
  }
  s.m_i32Mark = 0;
  // Without any element presence there is nothing else to weigh, and the locality's own score
  // stands for the total.
  s.m_i32Score = m_usElementPresence != 0 ? ComputeCandidateScore(s, false, 0) : locality.m_i32Score;
  // The penalties go between scoring and ranking: earlier they would be overwritten, later the
  // ranking would miss them.
  ApplyWeakMatchPenalties();
  RankCurrentCandidate();
  SetResultNotes();
}

}  // namespace QV
