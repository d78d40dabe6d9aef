// Two steps of the conflict resolution that bring the current state's
// element matches back into line with the current candidate and with the
// input terms.
//
// Revalidation looks at every match whose input term does not hold for the
// current candidate, and at matches without a term that no input term of
// their place covers; then it checks the eight element results against the
// term-coverage records. Realignment compares each matched element with the
// level of the input term it is linked to, clears what stands in that
// term's own place, drops weak matches no input term stands behind and
// links reference-only matches to free input terms of another element by
// equal keys. Both run with m_bInRematch set, so that the conflict step is
// not entered again from inside them.

#include "processors/base/CountryProcessor.h"

#include <algorithm>

#include "processors/matching/ElementScoreTables.h"
#include "processors/base/ProcessorHelpers.h"
#include "processors/base/ProcessorSnapshot.h"
#include "processors/terms/TermBase.h"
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

bool IsBlankText(const UniString& text) {
  return !text.IsEmpty() && (text.GetClassFlags() & ~static_cast<std::uint32_t>(CC_SPACE)) == 0;
}

// A Japanese level-1 street may be matched again when it is not perfect, or
// when a third row's locality (code 2 or above) shares no candidate with it.
bool MayRematchJapaneseStreet(const MatchState& s, const ElementMatch& m) {
  if (m.m_i32Score < 1000000) return true;
  const ElementMatch* third = s.MatchAt(2, kTermLocality);
  return third != nullptr && third->m_i32Quality >= 2 && !third->m_bsCandidates.Intersects(m.m_bsCandidates);
}

void MakeReferenceOnly(ElementMatch& m, std::int32_t score) {
  m.m_i32Kind = 0;
  m.m_i32Quality = 8;
  m.m_i32Score = score;
}

}  // namespace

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
        const bool japan = m_eCountry == Country::kJPN;
        if (k == kTermLocality || k == kTermProvince) {
          if (japan && j == 0) continue;
          snapshot();
          RematchAreaTerm(k, static_cast<std::int64_t>(j));
          continue;
        }
        if (japan && k == kTermStreet) {
          if (j == 0 && MayRematchJapaneseStreet(S, m)) {
            snapshot();
            RematchSearchTerm(kTermStreet, 0);
          } else if (j == 1) {
            const InputTermRow& streets = m_inputTermRows[kTermStreet];
            const UniString* second = streets.Count() > 1 ? &streets[1].m_usEntryText : nullptr;
            if (second == nullptr || !SameUnits(m.m_pInputTerm->m_usEntryText, *second)) {
              snapshot();
              m.m_i32Quality = 3;
            }
          }
          continue;
        }
        snapshot();
        RematchSearchTerm(k, static_cast<std::int64_t>(j));
        continue;
      }
      if (m.m_usText.IsEmpty() || HasCoveringInputTerm(k, static_cast<std::int64_t>(j), c, strict)) continue;
      snapshot();
      MakeReferenceOnly(m, ModeThreshold(mode, k));
      m.Unlink();
    }
  }
  // So does the postal code: scored against the postal-code word of another
  // reading (the "1000" of "Avenida Sete de Setembro 1000, Salvador - BA"
  // read as one text, which this reading takes for the house number), it
  // corrects nothing this reading holds; the reference gives the code.
  ElementMatch& postal = S.m_emPostalCode;
  if (postal.m_i32Quality == 7 && !postal.m_usText.IsEmpty() && !HasCoveringPostalCodeTerm(c)) {
    snapshot();
    MakeReferenceOnly(postal, ModeThreshold(mode, kTermPostalCode));
    postal.Unlink();
  }
  m_bInRematch = 0;
  if (m_bSubBuildingTriples != 0) return;
  ReevaluateReferenceRecord();
  CheckResultsAgainstCoverage();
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
      if (IsLinkedAcceptedMatch(m)) {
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
      if (m.m_i32Quality == 8 && !m.m_usText.IsEmpty() && !IsBlankText(m.m_usText)) {
        LinkMatchByKeys(a, k);
      } else if (m.m_i32Quality == 6 && !HasCoveringInputTerm(k, static_cast<std::int64_t>(a), c, false)) {
        m.Reset(true);
      }
    }
  }
  DropResultsOfOtherTerms();
  DropAreaMatchesWithoutLevel();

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

void CountryProcessor::ReevaluateReferenceRecord() {
  const MatchState& S = m_matchState;
  const std::uint64_t c = S.m_stCurrentCandidate;
  const ElementMatch* street = S.MatchAt(0, kTermStreet);
  const ElementResult* r = S.m_aResults;
  if (m_eCountry == Country::kJPN || m_bInRematchEvaluation != 0 || street == nullptr ||
      street->m_usText.IsEmpty() || !r[0].m_bsTokens.Any() || Covers(r[0].m_bsTokens, c)) {
    return;
  }
  if (r[0].m_i32Kind == 3 || r[2].m_i32Kind == 3 || r[5].m_i32Kind == 3 || S.m_emPostalCode.m_i32Kind == 3 ||
      r[2].m_i32Quality == 7 || r[2].m_i32Quality == 8 || m_ui32SearchEffort > 999) {
    return;
  }
  m_bInRematch = 1;
  m_bInRematchEvaluation = 1;
  ProcessorSnapshot snapshot(m_pAllocator);
  SaveSnapshot(snapshot);
  EvaluateReferenceRecord(snapshot);
  m_bInRematchEvaluation = 0;
  m_bInRematch = 0;
}

void CountryProcessor::CheckResultsAgainstCoverage() {
  MatchState& S = m_matchState;
  const std::uint64_t c = S.m_stCurrentCandidate;
  const ElementMatch* delivery = S.MatchAt(0, kTermDeliveryService);
  const bool ruralDelivery = m_eCountry == Country::kNZL && delivery != nullptr && delivery->m_usText.EqualsAscii("RD");
  for (std::int64_t k = 0; k < kNumberSlots; ++k) {
    ElementResult& r = S.m_aResults[k];
    if (ruralDelivery && k == 2) continue;
    if ((r.m_i64Count != 0 && r.m_bRuleFlag == 0) || r.m_i32Kind == 0 || r.m_i32Kind == 3) continue;
    bool found = false;
    for (std::uint64_t i = 0; i < m_termCoverage.Count() && !found; ++i) {
      const TermCoverageRecord& record = m_termCoverage[i];
      if (!Covers(record.m_bsCandidates, c)) continue;
      found = true;
      r.m_i64CoverageIndex = static_cast<std::int64_t>(i);
      const std::int64_t row = record.m_ai64Rows[k];
      const InputTerm* term = row >= 0 && row < kInputTermRowCount && record.m_ai64Columns[k] >= 0
                                  ? m_inputTermRows[row].At(static_cast<std::uint64_t>(record.m_ai64Columns[k]))
                                  : nullptr;
      if (term != nullptr && term->m_recNumber.m_i32NumberKind != 0) {
        if (k == 2) MarkRuleMatch(S);
        continue;
      }
      if (k == 1) OnReferenceAssigned(S);
      if (r.m_i64Count == 0) {
        r.Reset();
      } else {
        r.m_bRuleFlag = 0;
        r.m_i32Kind = 0;
        r.m_i32Quality = 8;
        r.m_i32Score = 200000;
      }
    }
    if (!found) r.Reset();
  }
}

void CountryProcessor::LinkMatchByKeys(std::uint64_t a, std::int64_t k) {
  MatchState& S = m_matchState;
  for (std::int64_t r = 0; r < CandidateMatch::kGroups; ++r) {
    if (r == k) continue;
    ElementMatch& m = S.m_rows[a].m_aMatches[k];
    SearchTerm q(m_pAllocator, m_eCountry, k, static_cast<std::int64_t>(a));
    q.SetText(m.m_usText, 0);
    // The input term's own row costs nothing; another row 20,000.
    if (!ChooseInputTermForSearchTerm(q, r, true, false)) {
      LinkElementMatchToInput(m, -1, -1);
      continue;
    }
    FillElementMatch(m, q, m.m_i32Index);
    m.m_i32Status = 1;
    if (m.m_pInputTerm == nullptr || m.m_pInputTerm->m_i64Level < 1 || m.m_pInputTerm->m_i64Level > 6) return;
    const auto level = static_cast<std::uint64_t>(m.m_pInputTerm->m_i64Level - 1);
    while (S.m_rows.Count() <= level) S.m_rows.AppendNew();
    // Rows may have moved: the match is read again.
    ElementMatch& linked = S.m_rows[a].m_aMatches[k];
    ElementMatch& x = S.m_rows[level].m_aMatches[r];
    if (x.m_i32Quality > 6) return;
    if (r <= kTermOrganization && HasInputElement(r)) {
      x.m_i32Quality = 6;
    } else {
      x.Reset(true);
      linked.m_i32Kind = 6;
      linked.m_i32Quality = 13;
      linked.m_i32Score = 1000000;
      linked.m_bLocked = 1;
    }
    return;
  }
}

void CountryProcessor::DropResultsOfOtherTerms() {
  MatchState& S = m_matchState;
  const std::uint64_t c = S.m_stCurrentCandidate;
  const TermCoverageRecord* first = nullptr;
  for (std::uint64_t i = 0; i < m_termCoverage.Count() && first == nullptr; ++i) {
    if (Covers(m_termCoverage[i].m_bsCandidates, c)) first = &m_termCoverage[i];
  }
  if (first == nullptr) return;
  std::int64_t columns = 0;
  std::int64_t kinds = 0;
  for (std::int64_t r = 0; r < kNumberSlots; ++r) {
    if (first->m_ai64Columns[r] != -1) ++columns;
    if (S.m_aResults[r].m_i32Kind != 0) ++kinds;
  }
  if (columns >= kinds) return;
  for (std::int64_t r = 0; r < kNumberSlots; ++r) {
    ElementResult& result = S.m_aResults[r];
    if (result.m_i32Kind == 0) continue;
    if (result.m_i64Count != 0 && result.m_bRuleFlag != 0) continue;
    const std::int64_t e = ResolveMatchIndex(S, r);
    const std::int64_t index = result.m_i64CoverageIndex;
    if (e < 0 || e >= kNumberSlots || index < 0 || static_cast<std::uint64_t>(index) >= m_termCoverage.Count()) {
      continue;
    }
    const std::int64_t w = m_termCoverage[static_cast<std::uint64_t>(index)].m_ai64Columns[e];
    std::int64_t kind = 0, level = 0;
    GetResultSlot(r, kind, level);
    if (level < 1 || static_cast<std::uint64_t>(level) > S.m_rows.Count()) continue;
    const std::int64_t column = S.m_rows[static_cast<std::uint64_t>(level - 1)].m_aMatches[kind].m_i64InputTermColumn;
    if (column == w || column == -1) continue;
    if (result.m_bRuleFlag != 0 || result.m_i64Count == 0 || result.m_i32Quality == 6) {
      result.Reset();
    } else {
      result.m_i32Kind = 0;
      result.m_i32Quality = 8;
      result.m_i32Score = 200000;
    }
  }
}

void CountryProcessor::DropAreaMatchesWithoutLevel() {
  MatchState& S = m_matchState;
  for (std::uint64_t j = 0; j < S.m_rows.Count(); ++j) {
    for (const std::int64_t kind : {std::int64_t{kTermLocality}, std::int64_t{kTermProvince}}) {
      ElementMatch& m = S.m_rows[j].m_aMatches[kind];
      const auto level = static_cast<std::int64_t>(j + 1);
      if (m.m_i32Quality <= 6 && !IsAreaLevelUsed(m_ui32AreaLevels, kind, level)) m.Reset(false);
      if (j >= 1 && m.m_i32Quality == 6 && HasMatchInRowWithSlot(S, kind, level)) m.Reset(false);
    }
  }
}

}  // namespace QV
