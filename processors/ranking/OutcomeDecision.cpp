// The outcome of a cleaned candidate state: whether it is a complete
// address on its own, and the tests of strong element matches that decide
// whether the ranked result states still leave room for it.

#include "processors/base/CountryProcessor.h"

#include <algorithm>

#include "processors/matching/MatchStateReads.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kExact = 1000000;

const ElementResult* ResultOf(const MatchState& s, std::int64_t kind, std::uint64_t row) {
  return CountryProcessor::ElementResultAt(s, kind, row);
}

}  // namespace

const ElementResult* CountryProcessor::ElementResultAt(const MatchState& s, std::int64_t kind,
                                                       std::uint64_t row) {
  // Rows count from 0 here but levels from 1 in the flat index, hence the + 1. An element without
  // a number slot gives null, which callers must check.
  const std::int64_t k = MatchWorkspace::FlatMatchIndex(kind, static_cast<std::int64_t>(row) + 1);
  return k >= 0 && k < kNumberSlots ? &s.m_aResults[k] : nullptr;
}

// Returns 4 for a state that is complete by itself and 0 otherwise. The order matters: an
// organization or building at quality 7 or above 9 rules out every later way to 4.
std::int32_t CountryProcessor::ClassifyCandidateOutcome() {
  const MatchState& s = m_matchState;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  for (std::int64_t kind : {kTermOrganization, kTermBuilding}) {
    const std::int32_t q = QualityAt(s, 0, kind);
    if (q == 7 || q > 9) return 0;
  }
  const ElementMatch& postal = s.m_emPostalCode;
  // The locality score must be exactly 350000 here, while the street and postal-code scores are
  // upper bounds.
  if (m_usElementPresence > 2 && fast && ScoreAt(s, 0, kTermStreet) <= 500000 &&
      ScoreAt(s, 0, kTermLocality) == 350000 && postal.m_i32Score <= 859999) {
    return 4;
  }
  if (m_eCountry == Country::kMCO && postal.m_i32Score == kExact && KindAt(s, 0, kTermStreet) != 0) {
    return 0;
  }
  const std::int32_t scope =
      m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
  // At locality scope a locality above quality 6 ends the test with 0, unless presence bit 0x4 is
  // set and the postal code reached no more than quality 6.
  if (scope == kScopeLocalityLevel && QualityAt(s, 0, kTermLocality) > 6 &&
      !((m_usElementPresence & 0x4) != 0 && postal.m_i32Quality <= 6)) {
    return 0;
  }
  // The country outcome table has no rows: its code is 0, so only a state
  // of post-box or postal-code matches alone is complete by itself.
  if (!fast && (m_ui32TermSummary & 0x611f) == 0) {
    // The masked flags must equal one of the two values. With both bits set, 0x11, the state falls
    // through to 0.
    const std::uint32_t flags = static_cast<std::uint32_t>(s.m_i32OutcomeFlags) & 0x611f;
    if ((flags == 0x10 || flags == 0x1) && postal.m_i32Quality <= 9) return 4;
  }
  return 0;
}

// Looks for one match, in any row, whose score exceeds both 800000 and the element's own limit;
// qualities 4 and 8 do not count. In strict mode a score up to 880000 also depends on the number
// result of the same element and row.
bool CountryProcessor::HasStrongElementMatch(const MatchState& s, bool strict) {
  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
      const ElementMatch& m = s.m_rows[row].m_aMatches[kind];
      const std::int32_t limit = std::max(800000, GetScoreLimit(kind, static_cast<std::int64_t>(row)));
      if (m.m_i32Score <= limit || m.m_i32Quality == 4 || m.m_i32Quality == 8) continue;
      if (!strict || m.m_i32Score > 880000) return true;
      const ElementResult* r = ResultOf(s, kind, row);
      // Strict example with a limit of 800000: a score of 850000 counts when its number result is
      // absent, has kind 0, or has quality 4 or above 7. With kind 1 and quality 6 it is passed
      // over and the search goes on.
      if (r == nullptr || r->m_i32Kind == 0 || r->m_i32Quality == 4 || r->m_i32Quality > 7) {
        return true;
      }
    }
  }
  return false;
}

// For Ireland a locality at quality 7 under a province of kind 3 outweighs any element match,
// unless the street is above quality 10. IsStateComplete repeats this test because it calls the
// general method directly.
bool CountryProcessor::HasStrongElementMatchForCountry(const MatchState& s, bool strict) {
  if (m_eCountry == Country::kIRL && QualityAt(s, 0, kTermLocality) == 7 &&
      KindAt(s, 0, kTermProvince) == 3 && QualityAt(s, 0, kTermStreet) <= 10) {
    return false;
  }
  return HasStrongElementMatch(s, strict);
}

// One live state with coded values and a strong match makes the answer false. With no states, or
// only retired or uncoded ones, the answer is true.
bool CountryProcessor::AreResultStatesAcceptable(bool strict) {
  const std::uint64_t n = std::min({m_stSavedStatesInUse, m_matchStates.Count(),
                                    m_savedReferences.Count()});
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_i32Score <= 0 || m_savedReferences[i].m_ausTexts[kReferenceValuesCodes].IsEmpty()) {
      continue;
    }
    if (HasStrongElementMatchForCountry(s, strict)) return false;
  }
  return true;
}

namespace {

bool IsPerfect(const ElementMatch* m) { return m != nullptr && m->m_i32Quality == 13; }
bool IsPerfect(const ElementResult& r) { return r.m_i32Quality == 13; }
// Row 0 is a valid input row, so only a negative index means that no input term is behind the
// match.
bool HasTermRow(const ElementMatch* m) { return m != nullptr && m->m_i64InputTermRow >= 0; }
bool HasText(const ElementMatch* m) { return m != nullptr && !m->m_usText.IsEmpty(); }
bool WasChanged(const ElementMatch* m) { return m != nullptr && m->m_bChanged != 0; }

// The street score up to which a held state still counts as unconfirmed,
// by mode row (FASTCOMPLETION the second).
constexpr std::int32_t kHeldStreetLimit[2] = {650000, 800000};

}  // namespace

// States, references and attributes are parallel lists. The smallest count keeps an index below it
// valid in each of them.
std::uint64_t CountryProcessor::RankedStateCount() const {
  return std::min({m_stSavedStatesInUse, m_matchStates.Count(), m_savedReferences.Count(),
                   m_savedAttributes.Count()});
}

// Returns true when the state is dealt with here, either copied as the best partial state or
// passed over, and false when it is left to the caller. Even with false the state may have been
// given a new score or mark, or a first row.
bool CountryProcessor::RecordBestMatchState() {
  MatchState& S = m_matchState;
  // Row 0 must exist, since later tests read it.
  if (S.m_rows.Count() == 0) S.m_rows.AppendNew();
  const std::uint64_t rows = S.m_rows.Count();
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const std::uint32_t s = m_ui32TermSummary & 0x611f;
  const std::uint32_t f = static_cast<std::uint32_t>(S.m_i32OutcomeFlags);
  const bool valuesEmpty = m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty();
  const ElementMatch& postal = S.m_emPostalCode;
  const ElementMatch* locality = S.MatchAt(0, kTermLocality);
  // The hook adjusts the candidate before the copies are taken. The mark is written last, on the
  // copy, so the given outcome holds whatever mark S carries.
  auto record = [&](std::int32_t outcome, bool withHook) {
    if (withHook) {
      if (CandidateRecord* c = GetCandidate(S.m_stCurrentCandidate)) AdjustAssignedElement(*c, -1);
    }
    m_bestMatchState.Assign(S);
    m_bestReference.Assign(m_currentReference);
    m_bestMatchState.m_i32Mark = outcome;
  };
  // The comparison is strict, so the earlier of two equal states stays. S keeps its new score even
  // when it is not recorded, and the result is true in both cases.
  auto recordIfBetter = [&](std::int32_t outcome) {
    S.m_i32Score = ComputeCandidateScore(S, false, m_ui32CandidateOptions);
    if (S.m_i32Score > m_bestMatchState.m_i32Score) record(outcome, false);
    return true;
  };

  if (rows >= 2 && WasChanged(S.MatchAt(1, kTermStreet))) return false;

  // This block handles partial states: more than an organization was given on the street side, yet
  // the outcome flags are empty or contain 0x2.
  if (s > 1 && (m_usElementPresence & 0x44) == 0x44 && ((f & 0x2) != 0 || f == 0)) {
    bool noTerms = true;
    for (std::int64_t kind = kTermDeliveryService; kind <= kTermOrganization; ++kind) {
      noTerms = noTerms && !HasTermRow(S.MatchAt(0, kind));
    }
    const bool unconfirmed = valuesEmpty && (f & 0x1) == 0;
    // A held state needs its levels on hold, no input term behind the elements after the street,
    // and a street score of at most 650000, the limit outside fast completion.
    const bool held = m_i32ExactEnoughOption != 1 && !fast && (m_ui32TermSummary & 0x4) != 0 &&
                      S.m_bHoldLevels != 0 &&
                      (postal.m_i32Quality <= 9 || (m_ui32CandidateOptions & 0x1) == 0) &&
                      ScoreAt(S, 0, kTermStreet) <= kHeldStreetLimit[fast ? 1 : 0] && noTerms;
    if (unconfirmed || held) {
      // Kind 3 on the postal code or locality ends the handling before any scoring, and the best
      // state stays as it was.
      if (postal.m_i32Kind == 3 || KindAt(S, 0, kTermLocality) == 3) return true;
      S.m_i32Score = ComputeCandidateScore(S, false, m_ui32CandidateOptions);
      if (m_eCountry == Country::kJPN && postal.m_i32Quality == 13 && valuesEmpty && rows >= 3 &&
          IsPerfect(locality) && IsPerfect(S.MatchAt(0, kTermProvince)) &&
          ScoreAt(S, 2, kTermLocality) > 800000) {
        return false;
      }
      const std::int32_t best = m_bestMatchState.m_i32Score;
      // The score survives the reset as a bar. After two states of 700000 the best is empty but
      // still at 700000: a third of 700000 is dropped the same way, while one of 710000 is
      // recorded.
      if (best > 0 && S.m_bHoldLevels == 0 && m_bBestFixed == 0 && S.m_i32Score == best) {
        // Two partial states of one score: neither is kept.
        m_bestMatchState.Reset();
        m_bestMatchState.m_i32Score = S.m_i32Score;
        return true;
      }
      if (m_eCountry == Country::kFRA && postal.m_i32Quality == 8 && valuesEmpty &&
          ScoreAt(S, 0, kTermLocality) > 900000) {
        S.m_i32Mark = 3;
        return false;
      }
      if (S.m_i32Score <= best) return true;
      // A state with held levels gets mark 2 and may replace a fixed best state. Any other gets
      // mark 3 and gives way to a fixed one.
      if (S.m_bHoldLevels != 0) {
        S.m_i32Mark = 2;
        if (m_eCountry == Country::kBRA && m_elementStatusCodes.GetDigit1(6) == 3) return false;
      } else {
        if (m_bBestFixed != 0) return true;
        S.m_i32Mark = 3;
      }
      // The only recording that runs the hook. The score was compared before it and is not
      // computed again.
      record(S.m_i32Mark, true);
      return true;
    }
  }

  // Delivery service is the only street-side input here, and the reference has no coded values.
  // Outside Australia and New Zealand, outcome flags of exactly 32 are left to the later tests.
  if (s == 0x10 && (m_usElementPresence & 0x10) != 0 && valuesEmpty && (f & 0x1) == 0 &&
      (m_eCountry == Country::kAUS || m_eCountry == Country::kNZL || f != 32)) {
    return recordIfBetter(2);
  }

  // With a postal code below 800000 the area has to carry the state. kNext means that it does or
  // that no rule applies; kAccept means that the state needs separate acceptance below.
  if (postal.m_i32Score <= 799999) {
    enum class Go { kNext, kAccept } go = Go::kNext;
    if (KindAt(S, 0, kTermLocality) == 3) {
      go = Go::kAccept;
    } else if (ScoreAt(S, 0, kTermProvince) > 750000) {
      go = Go::kNext;
    } else if (m_eCountry == Country::kHKG && KindAt(S, 0, kTermLocality) != 0) {
      go = IsPerfect(locality) ? Go::kNext : Go::kAccept;
    } else if (m_eCountry == Country::kIRL) {
      const std::int32_t q1 = QualityAt(S, 0, kTermLocality);
      const std::int32_t s2 = ScoreAt(S, 1, kTermLocality);
      // Any of three locality rows can hold the area. If the first is at quality 8 it cannot do so
      // itself, and the second then needs more than 900000: 850000 fails, 910000 passes.
      const bool areaHolds = (ScoreAt(S, 0, kTermLocality) > 799999 && q1 != 8) ||
                             (s2 > 799999 && (q1 != 8 || s2 > 900000)) ||
                             ScoreAt(S, 2, kTermLocality) > 900000;
      if (!areaHolds) {
        // Locality and province both fail here, so the state is given up unrecorded and only the
        // status digits change. Digits 3 and 0 are touched only when there is a second row or a
        // postal-code match.
        if (KindAt(S, 0, kTermProvince) == 3) {
          m_elementStatusCodes.SetDigit1(4, 7);
          m_elementStatusCodes.SetDigit1(2, 7);
          if (rows >= 2) m_elementStatusCodes.SetDigit1(3, 7);
          if (postal.m_i32Kind != 0) m_elementStatusCodes.SetDigit1(0, 7);
          return true;
        }
        go = Go::kAccept;
      }
    }
    if (go == Go::kAccept) {
      // An allowed outcome only marks the state and goes on to the later tests. Otherwise a state
      // that fails acceptance at 880000 is kept at most as a partial one with outcome 3.
      if (IsOutcomeAllowed()) {
        S.m_i32Mark = 2;
      } else if (!IsStateAcceptedAt(S, 880000, m_currentAttributes, false)) {
        return recordIfBetter(3);
      }
    }
  }

  // Postal code and street are both only at quality 7 here, so the state is passed over without
  // being recorded.
  if (postal.m_i32Quality == 7 && m_i32ReferenceIndex != -1 && (m_ui16ReferenceOptions & 0x1) != 0 &&
      QualityAt(S, 0, kTermStreet) == 7 && ScoreAt(S, 0, kTermStreet) <= 879999) {
    return true;
  }
  // A state whose second locality is at quality 8 is dropped when no street-side input term backs
  // it and no third locality above quality 9 makes up for it.
  if (m_eCountry == Country::kARE && !valuesEmpty && rows >= 2 && QualityAt(S, 1, kTermLocality) == 8 &&
      (rows < 3 || QualityAt(S, 2, kTermLocality) <= 9)) {
    bool noTerms = true;
    for (std::int64_t kind : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermOrganization}) {
      noTerms = noTerms && !HasTermRow(S.MatchAt(0, kind));
    }
    if (noTerms) return true;
  }
  if (m_eCountry == Country::kIRL && postal.m_i32Quality != 13 && QualityAt(S, 0, kTermSubBuilding) > 6) {
    auto noTermsAt = [&](std::uint64_t row, bool withStreet) {
      for (std::int64_t kind : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermOrganization}) {
        if ((kind != kTermStreet || withStreet) && HasTermRow(S.MatchAt(row, kind))) return false;
      }
      return true;
    };
    // The street of the first row may come from an input term without stopping the drop, but a
    // street term in the second row keeps the state.
    if (noTermsAt(0, false) && (rows == 1 || noTermsAt(1, true))) return true;
  }

  std::int32_t outcome = 3;
  // A postal code at quality 8 with a locality of kind 3 goes straight to recording with outcome
  // 3, outside fast completion and unless the exact-enough option is 1. Other states must pass the
  // organization tests or leave with false.
  if (!(postal.m_i32Quality == 8 && KindAt(S, 0, kTermLocality) == 3 && !fast &&
        m_i32ExactEnoughOption != 1)) {
    // A dropped organization match leaves an organization-only outcome; so
    // does, in Great Britain, an unmatched organization whose postal-code
    // entry spans several ids.
    const bool dropped =
        m_currentReference.m_bMatchDropped != 0 && !HasText(S.MatchAt(0, kTermOrganization));
    const bool britishOrganization = m_eCountry == Country::kGBR &&
                                     QualityAt(S, 0, kTermOrganization) == 8 &&
                                     FirstReferenceEntryCount() >= 2;
    if (!dropped && !britishOrganization) return false;
    // Outcome 2 is for the organization alone, so text on any of these four elements hands the
    // state back to the caller.
    for (std::int64_t kind : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermSubBuilding}) {
      if (HasText(S.MatchAt(0, kind))) return false;
    }
    outcome = 2;
  }
  return recordIfBetter(outcome);
}

// Slots of kind 0 never fail by themselves, but one at quality 8 is remembered for the last test.
// A slot with a kind passes at quality 8, at 10 and above, or at 4 with a count other than 1.
bool CountryProcessor::AreNumberResultsSettled(const MatchState& state) const {
  const std::uint64_t coverage = m_termCoverage.Count();
  bool uncodedAt8 = false;
  bool kindAt4 = false;
  for (int i = 0; i < kNumberSlots; ++i) {
    const ElementResult& r = state.m_aResults[i];
    const std::int32_t q = r.m_i32Quality;
    if (r.m_i32Kind == 0) {
      uncodedAt8 = uncodedAt8 || q == 8;
      continue;
    }
    if (q == 9 || (q <= 7 && q != 4) || (q == 4 && r.m_i64Count == 1)) return false;
    // After the test above only quality 4 can still reach this line with q <= 7, so the first slot
    // at 4 fails once the coverage has more than one entry.
    if (i == 0 && q <= 7 && coverage > 1) return false;
    if (i == 0 && q == 4 && m_eCountry == Country::kKWT) return false;
    kindAt4 = kindAt4 || q == 4;
  }
  // An uncoded slot at 8 beside a coded one at 4 is settled only while the coverage has at most
  // one entry.
  if (uncodedAt8 && kindAt4) return coverage <= 1;
  return true;
}

// Besides answering, this sets result notes. Notes 12 and 13 are set before the rejecting tests
// and stay even when the answer is false; notes 2 and 1 are set only on success.
bool CountryProcessor::IsStateComplete(const MatchState& state, bool secondPass) {
  if (state.m_rows.Count() == 0) return false;
  const ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  const ElementMatch& building = state.m_rows[0].m_aMatches[kTermBuilding];
  // Street and building both match almost exactly, from 999950 up, and share at least one
  // candidate.
  if (street.m_i32Score > 999949 && building.m_i32Score > 999949 &&
      street.m_bsCandidates.Intersects(building.m_bsCandidates)) {
    SetResultNote(12);
  }
  const bool argentineException = m_eCountry == Country::kARG && state.m_aResults[0].m_i32Kind == 3;
  if (street.m_i32Quality > 9 && QualityAt(state, 0, kTermLocality) > 10 && !argentineException) {
    SetResultNote(13);
  }
  if (!argentineException) {
    if (m_eCountry == Country::kIRL && QualityAt(state, 0, kTermLocality) == 7 &&
        KindAt(state, 0, kTermProvince) == 3 && street.m_i32Quality <= 10) {
      return false;
    }
  }
  if (!HasStrongElementMatch(state, false)) return false;
  const bool c = (state.m_i32OutcomeFlags & 0x1) != 0;
  const std::uint64_t rows = state.m_rows.Count();
  bool open = false;
  for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
    const ElementMatch& m = state.m_rows[0].m_aMatches[kind];
    // The delivery service counts only while its number result is at quality 7 or below with a
    // score other than 600000; otherwise the element is skipped.
    if (kind == kTermDeliveryService &&
        !(state.m_aResults[2].m_i32Quality <= 7 && state.m_aResults[2].m_i32Score != 600000)) {
      continue;
    }
    // An element is open when it was left at quality 8, or has a kind but got no further than 9.
    // Kind 0 with quality 0 is not open. With outcome flag 0x1 a street at quality 1 or 4 is
    // excused.
    const bool isOpen = m.m_i32Quality <= 9 && (m.m_i32Quality == 8 || m.m_i32Kind != 0) &&
                        !(kind == kTermStreet && c && (m.m_i32Quality == 1 || m.m_i32Quality == 4));
    if (!isOpen) continue;
    // An open element is tolerated only in the second pass, outside Canada, with kind 2 and no
    // quality 8 in the second row. It then costs the state note 2.
    if (m_eCountry == Country::kCAN || !secondPass || m.m_i32Kind != 2 ||
        QualityAt(state, 1, kind) == 8) {
      return false;
    }
    open = true;
  }
  if (rows >= 2) {
    const ElementMatch& street2 = state.m_rows[1].m_aMatches[kTermStreet];
    // A second street must be above quality 9 or absent; outside Japan, flag 0x1 also excuses
    // qualities 1 and 4, as in the first row.
    const bool streetOk = street2.m_i32Quality > 9 || (street2.m_i32Kind == 0 && street2.m_i32Quality != 8) ||
                          (m_eCountry != Country::kJPN && c &&
                           (street2.m_i32Quality == 1 || street2.m_i32Quality == 4));
    const std::int32_t delivery2 = QualityAt(state, 1, kTermDeliveryService);
    if (!streetOk || !(delivery2 == 0 || delivery2 > 9)) return false;
  }
  for (int i = 0; i < kNumberSlots; ++i) {
    // Kind 3 and qualities 5 and 7 reject in any slot, while kind 1 rejects only when the text was
    // redistributed.
    const ElementResult& r = state.m_aResults[i];
    if (r.m_i32Quality == 5 || r.m_i32Quality == 7 || r.m_i32Kind == 3 ||
        (r.m_i32Kind == 1 && m_bRedistributeText != 0)) {
      return false;
    }
  }
  if (!open && m_eCountry != Country::kGBR) SetResultNote(2);
  if (!secondPass) SetResultNote(1);
  return true;
}

// The country tests come before the general one, so a state rejected here sets no notes.
bool CountryProcessor::IsStateCompleteForCountry(const MatchState& state, bool secondPass) {
  if (m_eCountry == Country::kCAN) return false;
  if (m_eCountry == Country::kBRA && QualityAt(state, 0, kTermStreet) >= 10 &&
      m_inputTermRows[kTermStreet].Count() != 0) {
    const ElementMatch* street = state.MatchAt(0, kTermStreet);
    // In Brazil, when street terms were given, a street at quality 10 or more must come from the
    // first of them; a match without an input row fails as well.
    if (street != nullptr && street->m_i64InputTermRow != 0) return false;
  }
  if (WasChanged(state.MatchAt(0, kTermBuilding))) return false;
  return IsStateComplete(state, secondPass);
}

// There are two ways to acceptance: a good locality with the last argument true, or outcome flag
// 0x1 with it false. A first number result of kind 3 closes both for the United States and Great
// Britain.
bool CountryProcessor::IsAcceptedResult() {
  const MatchState& S = m_matchState;
  if ((m_eCountry == Country::kUSA || m_eCountry == Country::kGBR) && S.m_aResults[0].m_i32Kind == 3) {
    return false;
  }
  // A locality score of 850000 clears the floor in fast completion but not in the other modes.
  const std::int32_t floor = m_eProcessMode == kProcessFastCompletion ? 839999 : 859999;
  if (ScoreAt(S, 0, kTermLocality) > floor && IsStateAcceptedAt(S, 880000, m_currentAttributes, true)) {
    return true;
  }
  if ((S.m_i32OutcomeFlags & 0x1) == 0) return false;
  // This Irish test closes only the second way; a state accepted through its locality has already
  // returned.
  if (m_eCountry == Country::kIRL && S.m_emPostalCode.m_i32Quality == 8 &&
      m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty()) {
    return false;
  }
  return IsStateAcceptedAt(S, 880000, m_currentAttributes, false);
}

// Withdraws a settled result to keep the search going: always below effort 100, from 100 to 199
// only for a suitable rule candidate, and not at all from 200 on.
void CountryProcessor::ClearResultSettledForRules() {
  if (m_bResultSettled == 0 || m_ui32SearchEffort >= 200) return;
  if (m_ui32SearchEffort < 100) {
    m_bResultSettled = 0;
    return;
  }
  // Later in the run only a rule candidate among the accepted ones whose
  // rule (bit 7 of its second rule-bit set) may still give an exact street
  // keeps the search open.
  if (QualityAt(m_matchState, 0, kTermStreet) < 12) return;
  // Added candidates are numbered after the regular ones in the accepted set. With 5 regular
  // candidates, the added one at index 2 is bit 7.
  const std::uint64_t first = m_candidates.Count();
  for (std::uint64_t j = 0; j < m_addedCandidates.Count(); ++j) {
    if ((m_addedCandidates[j].m_aui64RuleSets[1] & (1u << 7)) != 0 &&
        TestBit(m_acceptedCandidates, first + j)) {
      m_bResultSettled = 0;
      return;
    }
  }
}

// Works from the whole state to the settled flag, and the order counts: notes and the exact flag
// set on the way remain when a later step returns or withdraws the settled flag.
void CountryProcessor::SetResultNotes() {
  MatchState& S = m_matchState;
  if (S.m_rows.Count() == 0) return;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  if (fast && (m_ui32TermSummary & 0x611f) == 0) return;
  const bool valuesEmpty = m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty();
  const ElementMatch& postal = S.m_emPostalCode;
  bool a = false;
  bool reviewed = false;
  // Australia clears the flag and has it reviewed. A true review skips the completeness test, so
  // `a` stays false and the number results decide further down.
  if (m_eCountry == Country::kAUS && S.m_aResults[6].m_i32Quality == 4) {
    m_bResultSettled = 0;
    reviewed = ReviewResultSettled();
  }
  if (!reviewed) {
    // A result that is already settled is left as it is, with no further notes.
    if (m_bResultSettled != 0) return;
    if (valuesEmpty || m_eCountry == Country::kCAN) {
      a = false;
    } else if (WasChanged(S.MatchAt(0, kTermBuilding)) || WasChanged(S.MatchAt(0, kTermSubBuilding))) {
      a = false;
    } else {
      // The first-pass test sets result notes of its own, so calling it does more than fill `a`.
      a = IsStateComplete(S, false);
    }
  }
  const bool d = IsLocalityComplete(S);
  const std::int32_t c = m_eCountry;
  auto noSevenAtLevel1 = [&] {
    for (std::int64_t kind : {kTermDeliveryService, kTermBuilding, kTermSubBuilding, kTermOrganization}) {
      if (QualityAt(S, 0, kind) == 7) return false;
    }
    return true;
  };
  // Marks the result exact on the street alone although the locality is incomplete. In return the
  // number results must be settled and none of the four elements may be at quality 7.
  if (c != Country::kSGP && c != Country::kJPN && c != Country::kCAN && c != Country::kAUS &&
      c != Country::kNZL && !d && m_bExactResult == 0 && m_bConflictStepDeclined == 0 &&
      IsPerfect(S.MatchAt(0, kTermStreet)) && noSevenAtLevel1() && AreNumberResultsSettled(S)) {
    m_bExactResult = 1;
  }
  if (c == Country::kCHN && HasResultNote(31) && QualityAt(S, 0, kTermBuilding) <= 6) return;
  // This return leaves the settled flag unchanged, unlike the returns further down, which write it
  // first.
  if (postal.m_i32Quality <= 7 && (m_usElementPresence & 0x4) != 0 && !IsPostalCodeAccepted()) return;
  if (postal.m_i32Score == kExact && !(c == Country::kAUS && KindAt(S, 0, kTermLocality) == 3)) {
    const ElementResult& delivery = S.m_aResults[2];
    // A delivery number at quality 4 is good enough for note 14 only when no street was matched;
    // otherwise it must reach 13.
    const bool streetless = KindAt(S, 0, kTermStreet) == 0;
    if (IsPerfect(delivery) || (delivery.m_i32Quality == 4 && streetless) ||
        (delivery.m_i32Kind == 0 && IsPerfect(S.MatchAt(0, kTermDeliveryService)))) {
      SetResultNote(14);
    }
  }
  // Set before the tests that may clear the settled flag, so an accepted result keeps note 5 while
  // the search goes on.
  if (IsAcceptedResult()) SetResultNote(5);
  const bool czechNumberOpen = (c == Country::kCZE || c == Country::kSVK) &&
                               (QualityAt(S, 0, kTermBuilding) >= 8 || WasChanged(S.MatchAt(0, kTermBuilding)));
  if (czechNumberOpen) {
    m_bResultSettled = 0;
    return;
  }
  // The second way to the exact flag asks for a perfect locality as well, but not for settled
  // number results. Australia and New Zealand, shut out above, can qualify here.
  if (c != Country::kJPN && c != Country::kSGP && c != Country::kCAN && m_bExactResult == 0 &&
      m_bConflictStepDeclined == 0 && IsPerfect(S.MatchAt(0, kTermStreet)) &&
      IsPerfect(S.MatchAt(0, kTermLocality)) && postal.m_i32Kind != 3 && postal.m_i32Quality != 8) {
    m_bExactResult = 1;
  }
  if (!d) {
    m_bResultSettled = 0;
    return;
  }
  // Without a complete state, or with presence bit 0x4 set and a postal code short of exact, the
  // number results decide. The rule check runs after them because it can only withdraw a settled
  // flag.
  if (!a || (postal.m_i32Score != kExact && (m_usElementPresence & 0x4) != 0)) {
    m_bResultSettled = AreNumberResultsSettled(S) ? 1 : 0;
    ClearResultSettledForRules();
    return;
  }
  // Settled by default from here on; the country cases below can only take it back.
  m_bResultSettled = 1;
  // Two comparisons in opposite directions amount to equality: the same non-empty street text in
  // both rows leaves the Turkish result open.
  if (c == Country::kTUR && S.m_rows.Count() >= 2 &&
      S.m_rows[0].m_aMatches[kTermStreet].m_usText.IsLessOrEqual(S.m_rows[1].m_aMatches[kTermStreet].m_usText) &&
      S.m_rows[1].m_aMatches[kTermStreet].m_usText.IsLessOrEqual(S.m_rows[0].m_aMatches[kTermStreet].m_usText) &&
      !S.m_rows[0].m_aMatches[kTermStreet].m_usText.IsEmpty()) {
    m_bResultSettled = 0;
  }
  if (c == Country::kAUS) {
    for (std::uint64_t row = 0; row < S.m_rows.Count(); ++row) {
      if (S.m_rows[row].m_aMatches[kTermSubBuilding].m_i32Kind == 2) m_bResultSettled = 0;
    }
  }
  // Qualities 1 to 8 of the first number result keep a Colombian search open; 0 and anything from
  // 9 up leave the result settled.
  if (c == Country::kCOL && S.m_aResults[0].m_i32Quality >= 1 && S.m_aResults[0].m_i32Quality <= 8) {
    m_bResultSettled = 0;
  }
}

}  // namespace QV
