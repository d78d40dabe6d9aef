// The yes/no questions the result-list steps ask of the saved candidate
// states: is a locality chain exactly matched, is some candidate
// convincing, do the strong candidates pass the confirmation rules.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The row must exist; callers test the row count first.
const ElementMatch& Locality(const MatchState& s, std::uint64_t row) {
  return s.m_rows[row].m_aMatches[kTermLocality];
}

// A match with neither kind nor quality counts as not filled, and the chain test does not fail it
// for its low quality.
bool HasKindOrQuality(const ElementMatch& m) { return m.m_i32Kind != 0 || m.m_i32Quality != 0; }

}  // namespace

// The first locality must have quality 13. The deeper localities and the province may be unfilled
// but not weak, and the country rules after that decide when an unfilled level still breaks the
// chain.
bool CountryProcessor::IsLocalityChainExact(const MatchState& s) {
  const std::uint64_t rows = s.m_rows.Count();
  if (rows == 0 || Locality(s, 0).m_i32Quality != 13) return false;
  auto dependentFails = [this](const ElementMatch& m) {
    // A filled match of quality 10 passes and one of 9 fails. Quality 6 passes only under relaxed
    // matching.
    return HasKindOrQuality(m) && m.m_i32Quality <= 9 && !(m_bRelaxedMatch != 0 && m.m_i32Quality == 6);
  };
  if (rows >= 2 && dependentFails(Locality(s, 1))) return false;
  if (rows >= 3 && dependentFails(Locality(s, 2))) return false;
  const ElementMatch& province = s.m_rows[0].m_aMatches[kTermProvince];
  // The province is held to a lower bar than the localities: quality 8 is enough.
  if (HasKindOrQuality(province) && province.m_i32Quality <= 7) return false;
  const AddressRecord* candidate = nullptr;
  // The pointer stays null when the state's candidate index is out of range, and the tests on the
  // candidate's locality count are then skipped.
  if (s.m_stCurrentCandidate < CandidateCount()) candidate = GetCandidate(s.m_stCurrentCandidate);
  // The candidate has a third locality that nothing matched, so the chain is not exact. Latvia
  // applies the same rule one level higher, to the second locality.
  if (rows >= 3 && Locality(s, 2).m_i32Quality == 0 && candidate != nullptr &&
      candidate->GetLocalityCount() > 2) {
    return false;
  }
  if (m_eCountry == Country::kLVA && rows >= 2 && Locality(s, 1).m_i32Quality == 0 &&
      candidate != nullptr && candidate->GetLocalityCount() > 1) {
    return false;
  }
  // For China the input decides: an unmatched third locality breaks the chain only if some input
  // locality term has level 3.
  if (m_eCountry == Country::kCHN && rows >= 3 && Locality(s, 2).m_i32Quality == 0) {
    const InputTermRow& localities = m_inputTermRows[kTermLocality];
    for (std::uint64_t k = 0; k < localities.Count(); ++k) {
      if (localities[k].m_i64Level == 3) return false;
    }
  }
  if (m_eCountry == Country::kJPN && rows >= 3) {
    const ElementMatch& locality = Locality(s, 2);
    const ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
    // For Japan the third locality and the street must share at least one candidate, provided both
    // were matched from input terms.
    if (locality.m_pInputTerm != nullptr && street.m_pInputTerm != nullptr &&
        !locality.m_bsCandidates.Intersects(street.m_bsCandidates)) {
      return false;
    }
  }
  return true;
}

bool CountryProcessor::IsLocalityChainFinal(const MatchState& s) {
  // The answer is also kept in m_bLocalityFinal, so calling this changes the processor. Option 0x4
  // additionally demands a postal code of quality 13.
  m_bLocalityFinal = IsLocalityChainExact(s) &&
                     (s.m_emPostalCode.m_i32Quality == 13 || (m_ui16OutcomeOptions & 0x4) == 0);
  return m_bLocalityFinal != 0;
}

// The first saved state that qualifies as a convincing candidate with
// `margin`; -1 when none does.
static std::int64_t FirstConvincingState(std::int32_t margin,
                                         std::int32_t country, std::int32_t mode, bool relaxed,
                                         const RecordArray<MatchState>& states,
                                         std::uint64_t inUse,
                                         const CandidateReferenceArray& contexts) {
  // Both bounds are needed: states past the in-use count are not current, and the count is not
  // trusted beyond the array's size.
  for (std::uint64_t i = 0; i < inUse && i < states.Count(); ++i) {
    const MatchState& s = states[i];
    const std::uint64_t rows = s.m_rows.Count();
    const ElementMatch& postal = s.m_emPostalCode;
    if (rows == 0) continue;
    // With margin 0 a score of 720000 is the lowest that passes; a margin of 50000 raises that to
    // 770000. The sum is made in 64 bits so that a large margin cannot overflow.
    if (s.m_i32Score <= static_cast<std::int64_t>(margin) + 719999 || s.m_i32Mark > 1 ||
        postal.m_i32Kind == 3) {
      continue;
    }
    // Japan and China refuse a state whose deeper localities are weak, however high its total
    // score.
    if (country == Country::kJPN || country == Country::kCHN) {
      if (rows >= 3 && (Locality(s, 2).m_i32Kind == 3 || Locality(s, 2).m_i32Quality == 6 ||
                        Locality(s, 2).m_i32Quality == 7)) {
        continue;
      }
      if (rows >= 2 && Locality(s, 1).m_i32Kind == 3) continue;
      if (country == Country::kCHN && rows >= 2 && Locality(s, 1).m_i32Quality == 6) continue;
      const ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
      if (country == Country::kJPN && street.m_i32Kind == 3 && street.m_i32Quality == 7) continue;
    }
    // In fast completion with relaxed matching, at least one of the outcome bits in 0x611f has to
    // be set.
    if (relaxed && mode == kProcessFastCompletion && (s.m_i32OutcomeFlags & 0x611f) == 0) continue;
    bool evidence;
    // Quality 8 on the postal code means its score is not used as evidence; the first locality
    // must then share that quality or score at least 800000. Otherwise a postal score of 690000 is
    // enough, or a first locality of 800000 that is not itself of quality 8.
    if (postal.m_i32Quality == 8) {
      evidence = Locality(s, 0).m_i32Quality == 8 || Locality(s, 0).m_i32Score > 799999;
    } else {
      evidence = postal.m_i32Score > 689999 ||
                 (Locality(s, 0).m_i32Quality != 8 && Locality(s, 0).m_i32Score > 799999);
    }
    // Failing that, a second or third locality scoring at least 800000 still counts.
    if (!evidence) {
      evidence = (rows >= 2 && Locality(s, 1).m_i32Score > 799999) ||
                 (rows >= 3 && Locality(s, 2).m_i32Score > 799999);
    }
    if (!evidence) continue;
    if (country == Country::kEGY && i < contexts.Count() && contexts[i].m_ausTexts[0].IsEmpty() &&
        s.m_rows[0].m_aMatches[kTermProvince].m_i32Kind == 3 && postal.m_i32Quality == 8) {
      continue;
    }
    return static_cast<std::int64_t>(i);
  }
  return -1;
}

bool CountryProcessor::HasConvincingCandidate(std::int32_t margin) const {
  const std::int64_t i = FirstConvincingState(margin, m_eCountry, m_eProcessMode,
                                              m_bRelaxedMatch != 0, m_matchStates,
                                              m_stSavedStatesInUse, m_savedReferences);
  // Only the first qualifying state is judged. For Japan, with m_bJapanesePostal set, a postal
  // code of quality 8 there makes the answer no.
  if (i < 0) return false;
  return !(m_eCountry == Country::kJPN && m_matchStates[i].m_emPostalCode.m_i32Quality == 8 &&
           m_bJapanesePostal != 0);
}

// Not the plain opposite of HasConvincingCandidate(0): even when a convincing state exists, the
// answer is still yes if UsesTextGroups says so.
bool CountryProcessor::LacksConvincingCandidate() {
  const std::int64_t i = FirstConvincingState(0, m_eCountry, m_eProcessMode,
                                              m_bRelaxedMatch != 0, m_matchStates,
                                              m_stSavedStatesInUse, m_savedReferences);
  if (i < 0) return true;
  if (m_eCountry == Country::kJPN && m_matchStates[i].m_emPostalCode.m_i32Quality == 8 &&
      m_bJapanesePostal != 0) {
    return true;
  }
  return UsesTextGroups();
}

bool CountryProcessor::ConfirmStrongCandidates() {
  // True also means there was nothing to check, so this is the answer when confirmation is off or
  // no states are saved.
  if ((m_ui32TermSummary & 0x611f) == 0 || m_bConfirmCandidates == 0 ||
      (m_aui32AccumulatedTailBits[0] & 0x1) != 0 || m_stSavedStatesInUse == 0) {
    return true;
  }
  for (std::uint64_t i = 0; i < m_stSavedStatesInUse && i < m_matchStates.Count(); ++i) {
    MatchState& s = m_matchStates[i];
    if (s.m_i32Score <= 0) continue;
    if (s.m_rows.Count() >= 2 && Locality(s, 1).m_i32Kind != 0 && Locality(s, 1).m_i32Score <= 799999) {
      continue;
    }
    if (s.m_emPostalCode.m_i32Score <= 799999 && HasStrongDependentLocality(m_matchState)) continue;
    if (i >= m_savedReferences.Count() || m_savedReferences[i].m_ausTexts[0].IsEmpty()) continue;
    // Order matters: the quality codes are tested only for a state scoring at least 650000 that is
    // complete and has saved attributes. The first such state to fail ends the loop with false.
    if (s.m_i32Score > 649999 && ConfirmCandidate(s, 0) && i < m_savedAttributes.Count() &&
        !ConfirmQualityCodesGuarded(s, m_savedReferences[i], m_savedAttributes[i], 0)) {
      return false;
    }
  }
  return true;
}

// The confirmation of a candidate is its completeness as a whole address
// (the Irish and Colombian exceptions live in IsStateComplete); `count` is
// the second-pass switch of that test.
bool CountryProcessor::ConfirmCandidate(const MatchState& state, std::int32_t count) {
  // Any count other than 0 turns the second pass on; its size does not matter.
  return IsStateComplete(state, count != 0);
}

bool CountryProcessor::HasStrongDependentLocality(const MatchState& state) const {
  return HasStrongDeeperLocality(state);
}

// The completeness test of a candidate state, with the country exceptions
// (Canada never, Brazil and Turkey on their conditions).
bool CountryProcessor::IsCandidateComplete(const MatchState& state, bool strict) {
  return IsStateCompleteForCountry(state, strict);
}

// A candidate is acceptable when one of its element matches is strong
// enough; the Irish and Colombian exceptions refuse it.
bool CountryProcessor::IsCandidateAcceptable(const MatchState& state, bool flag) {
  return HasStrongElementMatchForCountry(state, flag);
}

}  // namespace QV
