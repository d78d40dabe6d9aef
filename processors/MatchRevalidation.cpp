// Two steps of the conflict resolution that bring the current state's
// element matches back into line with the current candidate and with the
// input terms.
//
// Revalidation looks at every match whose input term does not hold for the
// current candidate, and at matches without a term that no input term of
// their place covers; then it checks the eight element results against the
// term-coverage records. Realignment compares each matched element with the
// level of the input term it is linked to, clears what stands in that
// term's own place, and drops weak matches no input term stands behind. Both run with m_bInRematch set, so that the conflict step
// is not entered again from inside them.

#include "processors/CountryProcessor.h"

#include <algorithm>

#include "processors/ElementScoreTables.h"
#include "processors/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The bit of candidate `bit`, false past the set's words.
bool Covers(const ZBRL::BitSet& bits, std::uint64_t bit) {
  return bit / 32 < bits.WordCount() && (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

std::int32_t ModeThreshold(std::int32_t mode, std::int64_t kind) {
  return ElementScoreThresholds[mode == kProcessFastCompletion ? 1 : 0][kind];
}

std::int32_t RealignLimit(std::int32_t mode, std::int64_t kind) {
  return ElementScoreLimits[mode == kProcessFastCompletion ? 1 : 0][kind];
}

// A match linked to an input term of its own level (1 to 6) with a good
// code and a term position.
bool IsLinkedToLevelTerm(const ElementMatch& m) {
  return m.m_pInputTerm != nullptr && m.m_pInputTerm->m_i64Level >= 1 && m.m_pInputTerm->m_i64Level <= 6 &&
         m.m_i32Quality > 6 && m.m_i64InputTermRow >= 0 && m.m_i64InputTermColumn >= 0;
}

}  // namespace

void CountryProcessor::SettleDeliveryNumberResult(MatchState& state) {
  ElementResult& r = state.m_aResults[2];
  if (r.m_i32Kind != 0 || r.m_i32Quality == 7 || r.m_i32Quality == 8) return;
  r.MarkRuleMatch();
  r.m_i32Score = 600000;
}

void CountryProcessor::RevalidateMatchesForCandidate() {
  MatchState& S = m_matchState;
  const std::uint64_t c = S.m_stCurrentCandidate;
  const std::int32_t mode = m_eProcessMode;
  m_bInRematch = 1;
  // The state as it was before the first change of this step.
  bool pending = true;
  auto snapshot = [&] {
    if (!pending) return;
    m_savedMatchState.Assign(S);
    pending = false;
  };
  const bool strict = m_eCountry == Country::kGBR || m_eCountry == Country::kCAN;
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  bool sameLocalityTexts = true;
  for (std::uint64_t t = 1; t < localities.Count(); ++t) {
    sameLocalityTexts = sameLocalityTexts && SameUnits(localities[t].m_usEntryText, localities[t - 1].m_usEntryText);
  }
  for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
    for (std::uint64_t j = 0; j < S.m_rows.Count(); ++j) {
      ElementMatch& m = S.m_rows[j].m_aMatches[k];
      const std::int32_t q = m.m_i32Quality;
      if (q == 6) {
        if (!HasCoveringInputTerm(k, static_cast<std::int64_t>(j), c, false)) {
          snapshot();
          m.Reset(false);
        }
        continue;
      }
      if (q < 7 && q != 3) continue;
      if (m.m_pInputTerm != nullptr) {
        if (Covers(m.m_pInputTerm->m_bsCandidates, c)) continue;
        if (k == kTermLocality && m.m_i64InputTermRow == kTermLocality && sameLocalityTexts) continue;
        if (k == kTermDeliveryService) continue;
        if (m_eCountry == Country::kJPN && k == kTermStreet && j == 1) {
          const InputTermRow& streets = m_inputTermRows[kTermStreet];
          const UniString* second = streets.Count() > 1 ? &streets[1].m_usEntryText : nullptr;
          if (second == nullptr || !SameUnits(m.m_pInputTerm->m_usEntryText, *second)) {
            snapshot();
            m.m_i32Quality = 3;
          }
          continue;
        }
        // Stand-in: the re-match of one element against the candidate's
        // reference values is a step of the reference matching that is not
        // built yet; until it is, the match stays as it stands.
        continue;
      }
      if (m.m_usText.IsEmpty() || HasCoveringInputTerm(k, static_cast<std::int64_t>(j), c, strict)) continue;
      snapshot();
      m.m_i32Kind = 0;
      m.m_i32Quality = 8;
      m.m_i32Score = ModeThreshold(mode, k);
      m.Unlink();
    }
  }
  m_bInRematch = 0;
  if (m_bSubBuildingTriples != 0) return;
  // Stand-in: the re-evaluation of the reference record under the
  // revalidated matches waits for its evaluation guard; until then the
  // record's evaluation stands.

  // Stand-in: the check of the element results against the term coverage
  // waits for the input terms' number flag (the mark that a term carries
  // the number of an element result), which the number parsing does not
  // set yet; until then the results stay as the evaluation left them.
  for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
    for (std::uint64_t j = 0; j < S.m_rows.Count(); ++j) {
      ResetUncoveredMatch(S.m_rows[j].m_aMatches[k], k, static_cast<std::int64_t>(j));
    }
  }
}

void CountryProcessor::RealignLevelMatches() {
  MatchState& S = m_matchState;
  const std::uint64_t c = S.m_stCurrentCandidate;
  const std::int32_t mode = m_eProcessMode;
  m_bInRematch = 1;
  for (std::uint64_t a = 0; a < S.m_rows.Count(); ++a) {
    for (std::int64_t k = 0; k < kTermProvince; ++k) {
      ElementMatch& m = S.m_rows[a].m_aMatches[k];
      if (IsLinkedToLevelTerm(m)) {
        const std::int64_t t = m.m_i64InputTermRow;
        if (t >= CandidateMatch::kGroups) continue;
        const auto L = static_cast<std::uint64_t>(m.m_pInputTerm->m_i64Level - 1);
        while (S.m_rows.Count() <= L) S.m_rows.AppendNew();
        // Appending rows may move them: no reference into a row is kept.
        ElementMatch& x = S.m_rows[L].m_aMatches[t];
        if (x.m_i32Quality > 6) {
          if (L != a && x.m_i32Score <= RealignLimit(mode, t)) {
            x.m_i32Kind = 0;
            x.m_i32Quality = 8;
            x.m_i32Score = std::max(x.m_i32Score, ModeThreshold(mode, t));
          }
        } else if (L != a) {
          x.Reset(true);
        } else if (t != k) {
          if (t <= kTermOrganization && HasInputElement(t)) {
            x.m_i32Quality = 6;
          } else {
            x.Reset(true);
          }
        }
        continue;
      }
      if (m.m_i32Quality == 6 && !HasCoveringInputTerm(k, static_cast<std::int64_t>(a), c, false)) {
        m.Reset(true);
      }
      // Stand-in: a reference-only match with a text is linked to an
      // unmatched input term of another element by equal keys once the
      // temporary search terms of that linking exist; until then it stays
      // unlinked.
    }
  }

  // Stand-in: the results whose number comes from another term than their
  // match's, and the area matches of levels the input lacks, are dropped
  // once the number flag of the input terms and the area levels of every
  // path are kept; until then they stay.

  // One building term matched at level 2 leaves no unlinked level-1 match.
  if (m_inputTermRows[kTermBuilding].Count() == 1 && S.m_rows.Count() >= 2) {
    ElementMatch& first = S.m_rows[0].m_aMatches[kTermBuilding];
    if (first.m_i64InputTermRow == -1 && S.m_rows[1].m_aMatches[kTermBuilding].m_i64InputTermRow == kTermBuilding) {
      first.m_i32Kind = 0;
      first.m_i32Quality = 8;
      first.m_i32Status = 0;
    }
  }
  m_bInRematch = 0;
}

}  // namespace QV
