// Two country steps on the match state: the Chinese locality levels 2 and
// 3 matched again as one joined term (district and county are often
// written together), and the Australian clean-up once one match state beats
// every other.

#include "processors/base/CountryProcessor.h"

#include "processors/ranking/CandidateComparison.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Serves both as the limit for the word matching and as the mark below which the second attempt is
// made.
constexpr std::int32_t kJoinedFloor = 850000;
// What a joined term whose first character differs from its input's loses.
constexpr std::int32_t kFirstCharacterPenalty = 50000;

// A missing row counts as 0, so the joined term beats it with any positive score.
std::int32_t LocalityScoreAt(const MatchState& state, std::uint64_t row) {
  return row < state.m_rows.Count() ? state.m_rows[row].m_aMatches[kTermLocality].m_i32Score : 0;
}

}  // namespace

void CountryProcessor::MatchJoinedLocalityLevels(std::int32_t referenceId) {
  RematchJoinedLocalityTerms(referenceId);
}

void CountryProcessor::RematchJoinedLocalityTerms(std::int32_t value) {
  if (m_eCountry != Country::kCHN) return;
  // The first text is copied before the second FindOrAddSearchTerm, which may add a term to the
  // same collection.
  UniString joined(m_pAllocator, TermText(m_searchTerms[FindOrAddSearchTerm(kTermLocality, 1)]));
  joined.Append(TermText(m_searchTerms[FindOrAddSearchTerm(kTermLocality, 2)]));
  if (joined.IsEmpty()) return;

  SearchTerm term(m_pAllocator, m_eCountry, kTermLocality, 2);
  FullText(term).AssignOrClear(joined);
  TermText(term).AssignOrClear(joined);
  term.BuildKeyText();
  MatchTermWords(term, kTermLocality, kJoinedFloor, true);
  if (term.m_i32Score < kJoinedFloor) MatchTermWords(term, kTermLocality, kJoinedFloor, false);

  const std::int32_t s2 = LocalityScoreAt(m_matchState, 1);
  const std::int32_t s3 = LocalityScoreAt(m_matchState, 2);
  // Reads the term's score at each call, so the second check sees the penalty. A joined 900000
  // against 870000 and 0 passes at first; if the first characters differ it falls to 850000 and is
  // dropped. A tie also loses.
  auto beaten = [&] { return s2 >= term.m_i32Score || s3 >= term.m_i32Score; };
  if (beaten()) return;
  if (term.IsLinked()) {
    const UniString& input = TermText(*term.m_pInputTerm);
    if (!input.IsEmpty() && input.FirstCodePoint() != joined.FirstCodePoint()) {
      term.m_i32Score -= kFirstCharacterPenalty;
      if (beaten()) return;
    }
  }
  EnsureMatchRows(2);
  // Both levels receive the same joined result, because one input word stands for the two names.
  FillElementMatch(m_matchState.m_rows[1].m_aMatches[kTermLocality], term, value);
  FillElementMatch(m_matchState.m_rows[2].m_aMatches[kTermLocality], term, value);
}

// A strict comparison: two states that are the same candidate with equal scores give false in
// either order, so neither beats the other.
bool CountryProcessor::IsMatchStateBetter(std::uint64_t a, std::uint64_t b) {
  MatchState& first = m_matchStates[a];
  MatchState& second = m_matchStates[b];
  if (first.m_i32Score != second.m_i32Score) return first.m_i32Score > second.m_i32Score;
  // Equal scores: the ranking's own pair decision, unless the two are the
  // same result.
  CandidateComparison x(m_pAllocator, &first, &m_savedReferences[a], &m_savedAttributes[a],
                        m_eCountry, m_eProcessMode);
  CandidateComparison y(m_pAllocator, &second, &m_savedReferences[b], &m_savedAttributes[b],
                        m_eCountry, m_eProcessMode);
  bool better = false;
  if (!x.IsSameCandidate(y, false, m_bComparisonOption != 0, true)) {
    x.CompareDetails(y);
    better = DecideCandidatePair(x, y) == 1;
  }
  // The comparisons keep their own status, which would be lost with them if it were not passed on.
  if (x.m_i32Status != 0) SetStatus(x.m_i32Status);
  if (y.m_i32Status != 0) SetStatus(y.m_i32Status);
  return better;
}

void CountryProcessor::KeepSoleBestCandidate(std::uint64_t n) {
  if (m_eCountry != Country::kAUS) return;
  // The same index is used in all three arrays, so the shortest one sets the range.
  const std::uint64_t states =
      std::min({StatesInUse(), m_savedReferences.Count(), m_savedAttributes.Count()});
  if (n >= states) return;
  for (std::uint64_t i = 0; i < states; ++i) {
    // One state that is not beaten ends the step with nothing changed. That is why the resets wait
    // until this loop has finished. A single state passes without any comparison.
    if (i != n && !IsMatchStateBetter(n, i)) return;
  }
  for (std::uint64_t i = 0; i < states; ++i) {
    if (i != n) m_matchStates[i].Reset();
  }
  MatchState& best = m_matchStates[n];
  if (best.m_rows.Count() != 0) {
    // The winner loses its first-level sub-building match too, which is then marked as changed
    // with origin 1.
    ElementMatch& unit = best.m_rows[0].m_aMatches[kTermSubBuilding];
    unit.Reset(false);
    unit.m_bChanged = 1;
    unit.m_i32OriginCode = 1;
  }
  best.m_aResults[5].Reset();
  m_stSoleBestCandidate = 1;
}

}  // namespace QV
