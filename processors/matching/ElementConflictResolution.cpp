// Element-match conflict resolution: the step that a processor runs on its
// current candidate once its element matches are filled from the reference
// data. It drops matches that contradict each other or rest on input that
// does not belong to the candidate, softens weak matches, applies score
// penalties, records the total and hands the candidate to the ranking.

#include "processors/base/CountryProcessor.h"

#include <algorithm>

#include "processors/matching/MatchStateReads.h"
#include "processors/terms/TermKeyRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

ElementMatch* At(MatchState& s, std::uint64_t row, std::int64_t kind) { return s.MatchAt(row, kind); }
bool HasDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] >= u'0' && text.GetUnits()[i] <= u'9') return true;
  }
  return false;
}

}  // namespace

void CountryProcessor::DropElementMatch(MatchState& state, std::int64_t kind, std::uint64_t row,
                                        bool reset) {
  ElementMatch* m = At(state, row, kind);
  if (m == nullptr) return;
  m_currentReference.m_abFlags[0] = 1;
  m_currentReference.m_bMatchDropped = 1;
  m->m_bChanged = 1;
  if (!reset) {
    m->m_bUnmatched = 1;
    m->m_i32Status = 0;
    return;
  }
  const bool hadKind = m->m_i32Kind != 0;
  m->Reset(false);
  m->m_bChanged = 1;
  if (hadKind && kind >= 0 && kind < kInputTermRowCount) {
    // Input of the element present at this level: not matched.
    const InputTermRow& terms = m_inputTermRows[kind];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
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
  if (row >= state.m_rows.Count()) return;
  DropElementMatch(state, kind, row, reset);
}

void CountryProcessor::ApplyWeakMatchPenalties() {
  MatchState& s = m_matchState;
  std::int64_t score = s.m_i32Score;
  if (s.m_emPostalCode.m_i32Quality == 6) score -= 20000;
  for (std::uint64_t row = 0; row < 2 && row < s.m_rows.Count(); ++row) {
    for (const ElementMatch& m : s.m_rows[row].m_aMatches) {
      if (m.m_i32Quality == 6) score -= 20000;
    }
  }
  s.m_i32Score = static_cast<std::int32_t>(score < 0 ? 0 : score);
  if (CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate)) AdjustAssignedElement(*candidate, -1);
  const ElementMatch* locality = s.MatchAt(0, kTermLocality);
  // Beside a locality taken over from a near-exact search term, a total
  // just short of exact becomes exact.
  if (locality != nullptr && locality->m_i32TakenOver != 0 && s.m_i32Score > 999989) s.m_i32Score = kExactScore;
  if (m_eProcessMode != kProcessFastCompletion && (m_ui32TermSummary & 0x611f) == 0x10 &&
      s.m_emPostalCode.m_i32Kind != 0 && s.m_emPostalCode.m_i32Score <= 859999 && locality != nullptr &&
      locality->m_i32Kind != 0 && locality->m_i32Score <= 859999) {
    s.m_i32Score = 50;
  }
}

bool CountryProcessor::DiffersInFirstLetter(const ElementMatch& match) const {
  const InputTerm* term = match.m_pInputTerm;
  if (term == nullptr) return true;
  if (match.m_usText.IsEmpty()) return false;
  const std::uint32_t first = match.m_usText.CodePointAt(0);
  const UniString& key = SecondKey(*term);
  if (!key.IsEmpty() && key.CodePointAt(0) == first) return false;
  if (term->m_usEntryText.IsEmpty()) return false;
  return term->m_usEntryText.CodePointAt(0) != first;
}

bool CountryProcessor::IsWeakLocalityOrStreet() const {
  const MatchState& s = m_matchState;
  const bool twoRows = s.m_rows.Count() >= 2;
  if (s.m_emPostalCode.m_i32Score <= 689999 &&
      ((QualityAt(s, 0, kTermLocality) == 7 && ScoreAt(s, 0, kTermLocality) <= 799999) ||
       (twoRows && QualityAt(s, 1, kTermLocality) == 7 && ScoreAt(s, 1, kTermLocality) <= 799999))) {
    return true;
  }
  const bool france = m_eCountry == Country::kFRA;
  const std::int32_t high = france ? 920000 : 950000;
  const std::int32_t low = france ? 900000 : 930000;
  const std::int32_t street = ScoreAt(s, 0, kTermStreet);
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
  const bool lenient = trimmed.IsEmpty() && match->m_i32Quality == 8 && match->m_i32Kind == 0;
  std::int64_t column = -1;
  const std::int64_t j = number.m_i64CoverageIndex;
  if (j >= 0 && static_cast<std::uint64_t>(j) < m_termCoverage.Count()) {
    const TermCoverageRecord& coverage = m_termCoverage[static_cast<std::uint64_t>(j)];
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
  bool digits = !text.IsEmpty();
  for (std::int32_t i = 0; digits && i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    digits = c >= u'0' && c <= u'9';
  }
  if (!text.IsEmpty() && !digits && !lenient) return;
  match->m_i64InputTermRow = kTermSubBuilding;
  match->m_i64InputTermColumn = column;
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
  if (number.m_i32Score > 0 || number.m_i32Quality == 8 ||
      ((m_usElementPresence & 0x10) == 0 && number.m_i32Kind != 0)) {
    s.m_i32OutcomeFlags |= kBit;
  }
  if (s.m_emPostalCode.m_i32Quality > 9 && (number.m_i32Kind == 3 || number.m_i32Quality > 6)) {
    SetResultNote(34);
  }
}

// A sub-building match that names nothing beside an exact sub-building
// number: matched at the candidate's first covering sub-building term when
// the candidate carries a sub-building with elements; a rule-made number
// without a sub-building entry in the candidate becomes reference-only.
void CountryProcessor::SettleUnconfirmedSubBuilding(MatchState& s) {
  ElementMatch* sub = s.MatchAt(0, kTermSubBuilding);
  const CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate);
  if (sub == nullptr || sub->m_i32Quality != 8 || candidate == nullptr) return;
  ElementResult& number = s.m_aResults[5];
  if (number.m_i32Quality == 13 && candidate->GetSubBuildingCount() != 0 &&
      !candidate->AreSubBuildingElementsEmpty(0)) {
    sub->m_i32Kind = 3;
    sub->m_i32Quality = 7;
    sub->m_i64InputTermRow = kTermSubBuilding;
    InputTermRow& terms = m_inputTermRows[kTermSubBuilding];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      if (!TestBit(terms[t].m_bsCandidates, s.m_stCurrentCandidate)) continue;
      sub->m_i64InputTermColumn = static_cast<std::int64_t>(t);
      sub->m_pInputTerm = &terms[t];
      sub->m_i32Status = 1;
      break;
    }
  } else if (candidate->GetSubBuildingCount() == 0 && number.m_i32Kind == 3) {
    number.m_i32Kind = 0;
    number.m_i32Quality = 8;
  }
}

// The level drops by the state's term flags: France keeps its levels for
// flag 0x40; a delivery-service-only state (flags 16) keeps them while the
// state holds its levels, and Great Britain then drops only its weak
// organizations unless the data's level setting or the entry count allow
// the whole drop; Ireland drops nothing here.
void CountryProcessor::DropLevelMatchesByTermFlags(MatchState& s) {
  const auto flags = static_cast<std::uint32_t>(s.m_i32OutcomeFlags);
  const bool hold = s.m_bHoldLevels != 0;
  if (m_eCountry == Country::kFRA) {
    if ((flags & 0x40) == 0 && (flags != 16 || !hold)) DropWeakLevelMatches();
    return;
  }
  if (flags == 16 && m_eCountry == Country::kGBR) {
    // The entries the address-code look-up found, or else those the
    // reference look-up holds in its entry list.
    const std::uint64_t entries = m_bOnAddressCodePath != 0 ? m_stCodeEntryCount
                                  : m_pGroupStore != nullptr ? m_pGroupStore->FirstList().Count()
                                                             : 0;
    if (!hold && (m_usDataLevelSetting <= 5 || entries > 2)) {
      DropWeakLevelMatches();
    } else if (KindAt(s, 0, kTermOrganization) != 0) {
      DropWeakLevelMatch(kTermOrganization, 1);
      DropWeakLevelMatch(kTermOrganization, 0);
      const ElementMatch* organization = s.MatchAt(0, kTermOrganization);
      if (organization != nullptr && organization->m_bChanged != 0 && s.m_rows.Count() >= 2 &&
          QualityAt(s, 1, kTermOrganization) > 6) {
        DropElementMatch(s, kTermOrganization, 1, true);
      }
    }
    return;
  }
  if (m_eCountry == Country::kIRL || (flags == 16 && hold)) return;
  DropWeakLevelMatches();
}

// Great Britain: a level-2 street known only from the reference hands its
// unmatched house number to the first; a rule copy whose fair building
// beside an empty sub-building came from the British building rule loses
// 100,000 on the building.
void CountryProcessor::TakeOverBritishSecondNumber(MatchState& s) {
  ElementResult* results = s.m_aResults;
  if (s.m_rows.Count() >= 2 && QualityAt(s, 1, kTermStreet) == 8 && results[1].m_i32Kind == 0 &&
      results[0].m_i32Quality == 4) {
    results[0].Assign(results[1]);
    results[0].m_i32Kind = 3;
    results[0].m_i32Quality = 7;
    results[0].m_i32Score = 500000;
    results[1].Reset();
  }
  ElementMatch* building = s.MatchAt(0, kTermBuilding);
  const ElementMatch* sub = s.MatchAt(0, kTermSubBuilding);
  const CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate);
  if (s.m_stCurrentCandidate != 0 && building != nullptr && building->m_i32Quality == 7 && sub != nullptr &&
      sub->m_i32Kind == 2 && sub->m_usText.IsEmpty() && results[5].m_i32Quality == 0 && candidate != nullptr &&
      (candidate->m_aui64RuleSets[2] >> 3 & 1u) != 0) {
    building->m_i32Score = std::max(0, building->m_i32Score - 100000);
  }
}

// Sub-building results the reference keeps: a rule-made fair one becomes
// reference-only; when nothing of the sub-building is confirmed (outside
// FASTCOMPLETION) the results and the level-1 match are cleared, the match
// marked as cleared by this step.
void CountryProcessor::ReleaseKeptSubBuildingResults(MatchState& s) {
  if (m_currentReference.m_bKeepSubBuildingResults == 0) return;
  ElementResult* results = s.m_aResults;
  for (int i = 5; i < 8; ++i) {
    if (results[i].m_i32Kind == 0 && results[i].m_i32Quality == 7) results[i].m_i32Quality = 8;
  }
  if (m_eProcessMode == kProcessFastCompletion) return;
  auto open = [](std::int32_t q) { return q == 0 || q == 8; };
  ElementMatch* sub = s.MatchAt(0, kTermSubBuilding);
  if (sub == nullptr || !open(sub->m_i32Quality)) return;
  for (int i = 5; i < 8; ++i) {
    if (!open(results[i].m_i32Quality)) return;
  }
  for (int i = 5; i < 8; ++i) results[i].Reset();
  sub->Reset(false);
  sub->m_i32OriginCode = 1;
}

void CountryProcessor::DropConflictingElementMatches() {
  if (m_bInRematch != 0) return;
  MatchState& s = m_matchState;
  auto decline = [this] { m_bConflictStepDeclined = 1; };
  if (SkipsConflictCheck()) return decline();
  if (s.m_rows.Count() == 0) s.m_rows.AppendNew();
  auto rows = [&s] { return s.m_rows.Count(); };
  UniteDuplicateTermCandidates();

  // The Emirates: a numbered street in Dubai loses weak deeper localities.
  if (m_eCountry == Country::kARE && ScoreAt(s, 0, kTermStreet) > 880000 && rows() >= 2 &&
      HasDigit(s.m_rows[0].m_aMatches[kTermStreet].m_usText) &&
      s.m_rows[0].m_aMatches[kTermLocality].m_usText.EqualsAscii("DUBAI")) {
    for (std::uint64_t row = 1; row < 3 && row < rows(); ++row) {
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
    s.m_stCurrentCandidate = m_addedCandidates.Count();
  }
  if (s.m_rows.Count() == 0) s.m_rows.AppendNew();
  const CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate);

  ElementMatch& postal = s.m_emPostalCode;
  // A postal code the redistribution made stands without input.
  if (m_bRedistributeText != 0 && postal.m_i32Quality == 7 && postal.m_i64InputTermRow < 0 &&
      candidate != nullptr && candidate->GetPostalCodeCount() == 0) {
    postal.m_i32Kind = 0;
    postal.m_i32Quality = 8;
    postal.m_i32Status = 0;
  }
  {
    ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
    auto fromLocalityInput = [](const ElementMatch* m) {
      return m != nullptr && m->m_i64InputTermRow == kTermLocality;
    };
    if (locality.m_i32Kind == 3 && (fromLocalityInput(s.MatchAt(0, kTermProvince)) ||
                                    (rows() >= 2 && fromLocalityInput(s.MatchAt(1, kTermProvince))))) {
      locality.m_i32Kind = 0;
      locality.m_i32Quality = 8;
      locality.m_i32Status = 0;
      locality.m_i32Score = LocalityThreshold();
    }
    ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
    if (street.m_i32Quality == 0 && street.m_i32Kind == 4) street.ClassifyScore(false);
  }
  SettleUnconfirmedSubBuilding(s);

  {
    const ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
    const ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
    if (postal.m_i32Quality == 7 && street.m_i32Quality == 7 && locality.m_i32Quality == 7 &&
        postal.m_i32Score <= 699999) {
      if ((m_ui16SecondSettingFlags & 0x1) == 0 && (rows() == 1 || ScoreAt(s, 1, kTermLocality) <= 699999)) {
        if (locality.m_i32Kind == 3 && street.m_i32Score <= 919999) return;
        if (postal.m_i32Kind == 3 && street.m_i32Score <= 779999 && m_bReferenceNumberLookup == 0) return;
      }
      if (KindAt(s, 0, kTermProvince) == 3) return;
    }
    if (IsOutcomeAllowed() && (postal.m_i32Kind == 0 || postal.m_i32Kind == 3) && locality.m_i32Quality == 7 &&
        locality.m_i32Score <= 799999 && (rows() < 2 || ScoreAt(s, 1, kTermLocality) <= 699999) &&
        DiffersInFirstLetter(locality)) {
      return;
    }
    if (m_eCountry == Country::kIRL && street.m_i32Quality == 7 && rows() >= 3 &&
        (m_ui32TermSummary & 0x400) != 0) {
      auto weak = [&](std::uint64_t row) {
        const std::int32_t q = QualityAt(s, row, kTermLocality);
        return q == 6 || (q == 7 && ScoreAt(s, row, kTermLocality) <= 859999);
      };
      const ElementMatch* third = s.MatchAt(2, kTermLocality);
      if (weak(1) && (third->m_i64InputTermRow < 0 || weak(2))) return decline();
    }
  }
  CompactLevelMatches(s);
  if (m_bReferenceNumberLookup == 0) {
    if (ElementMatch* delivery = s.MatchAt(0, kTermDeliveryService)) delivery->m_i32Status = 0;
  }
  // A delivery-service address asked to be preferred: a street that is not
  // exact counts as present input, not matched.
  if ((m_ui32TermSummary & 0x10) != 0 && m_pResultParameters != nullptr &&
      m_pResultParameters->DualAddressPriority == 2 && QualityAt(s, 0, kTermStreet) != 13) {
    ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
    street.m_i32Kind = 2;
    street.m_i32Quality = 4;
    street.m_i32Status = 0;
    street.m_bChanged = 1;
  }
  DropLevelMatchesByTermFlags(s);
  for (std::int64_t kind : {kTermStreet, kTermDeliveryService}) {
    if ((m_ui32DropElementMask >> kind & 1u) == 0) continue;
    for (std::uint64_t row = 0; row < rows(); ++row) DropElementMatch(s, kind, row, false);
  }
  if (m_eCountry == Country::kSGP && ScoreAt(s, 0, kTermLocality) < LocalityThreshold()) {
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Score = LocalityThreshold();
  }
  RealignLevelMatches();
  KeepTurkishStreetTypeStreets(s);
  MarkCandidateTokenCoverage();
  MarkDeliveryServiceInPlay(s);
  // A street-side candidate whose outcome is not allowed by itself may end
  // here as the run's best partial state.
  const std::uint64_t current = s.m_stCurrentCandidate;
  const bool streetSide = current < kCandidateTableSize && (m_aCandidateTable[current].m_ui32Flags & 0x611f) != 0;
  if (m_eCountry != Country::kJPN && streetSide && !IsOutcomeAllowed() && RecordBestMatchState()) {
    return decline();
  }
  // Weak areas on every level beside a weak postal code.
  if (KindAt(s, 0, kTermLocality) != 0 && postal.m_i32Kind != 0 && (m_usElementPresence & 0x4) != 0 &&
      postal.m_i32Score <= 350000 && ScoreAt(s, 0, kTermLocality) <= 350000 &&
      (rows() < 2 || ScoreAt(s, 1, kTermLocality) <= 350000) &&
      (rows() < 3 || ScoreAt(s, 2, kTermLocality) <= 350000) && IsWeakLocalityOrStreet()) {
    return decline();
  }
  // A weak postal code whose term keys did not agree ends a candidate that
  // a postal-code rule made.
  if (postal.m_i32Quality == 7 && QualityAt(s, 0, kTermDeliveryService) <= 6 &&
      QualityAt(s, 0, kTermBuilding) <= 6 && QualityAt(s, 0, kTermOrganization) <= 6 && m_bTermKeyMismatch != 0 &&
      postal.m_i32Score <= 350000 && candidate != nullptr) {
    if ((candidate->m_aui64RuleSets[0] & 1u) != 0) return;
    if (m_eCountry == Country::kBRA && (candidate->m_aui64RuleSets[2] >> 5 & 1u) != 0) return;
  }
  if (rows() >= 3 && m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty()) {
    for (std::uint64_t row = 1; row < rows(); ++row) {
      ElementMatch& m = s.m_rows[row].m_aMatches[kTermLocality];
      if (m.m_i32Quality == 7 && m.m_i32Score >= 350000 && m.m_i32Score <= 699999) {
        m.m_i32Score = 350000;
        m.ClassifyScore(false);
      }
    }
  }
  if (m_eCountry == Country::kGBR) TakeOverBritishSecondNumber(s);
  if (m_eProcessMode == kProcessFastCompletion) {
    FinishFastCompletionCandidate();
    return;
  }
  if (postal.m_i32Quality == 7 && postal.m_i32Score >= 850001 && postal.m_i32Score <= 899999) {
    postal.m_i32Score = 875000;
  }
  if (rows() >= 2 && QualityAt(s, 0, kTermLocality) == 13 && QualityAt(s, 1, kTermLocality) == 13) {
    s.m_rows[1].m_aMatches[kTermLocality].m_i32Status = 4;
  }
  if (IsDigitsOnlyBuildingMatch(s)) m_ui64ResultNotes &= ~(std::uint64_t{1} << 12);
  ReleaseKeptSubBuildingResults(s);
  OnConflictCheck();
  const ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
  if (ClassifyCandidateOutcome() != 0) {
    // Complete by itself: ranked only beside strong localities and postal
    // codes while no ranked state holds a strong match.
    if (ScoreAt(s, 0, kTermLocality) <= 800000 || postal.m_i32Score <= 690000 ||
        !AreResultStatesAcceptable(false)) {
      return;
    }
    s.m_i32Score = ComputeCandidateScore(s, false, m_ui32ScoreOptions);
    s.m_i32Mark = 3;
    RankCurrentCandidate();
    return;
  }
  s.m_i32Mark = 0;
  s.m_i32Score = m_usElementPresence != 0 ? ComputeCandidateScore(s, false, m_ui32ScoreOptions) : locality.m_i32Score;
  ApplyWeakMatchPenalties();
  // The best street score of a candidate with complete localities.
  const ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
  if (IsLocalityComplete(s) && street.m_i32Score >= m_i32AcceptScore && street.m_i32Score > m_i32CompleteStreetScore &&
      s.m_aResults[0].m_i32Score > 899999 &&
      (m_eCountry != Country::kBRA || street.m_i64InputTermRow == kTermStreet)) {
    m_i32CompleteStreetScore = street.m_i32Score;
  }
  RankCurrentCandidate();
  SetResultNotes();
}

}  // namespace QV
