// The ranking of the current candidate: a list of at most 100 ranked
// candidates (the saved match states with their references and street-term
// snapshots) from which the results are built. The current candidate is
// compared with every ranked one, pair by pair, and then kept beside them,
// absorbed by a duplicate, made to replace one or all of them, or rejected
// by the score window around the best ranked total.

#include "processors/CountryProcessor.h"

#include <algorithm>

#include "processors/MatchStateReads.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kPerfect = 1000000;

// Only the first two rows are touched, and the count check keeps a state with fewer rows in
// bounds.
void ClearDropped(MatchState& s, std::int64_t group) {
  for (std::uint64_t row = 0; row < 2 && row < s.m_rows.Count(); ++row) {
    s.m_rows[row].m_aMatches[group].m_bUnmatched = 0;
  }
}

}  // namespace

// Resets the window to 200000 unless a ranked candidate was dropped, then narrows it to 0 when
// either the current or the best total is perfect. With best 1000000 and window 0, a candidate at
// 999999 fails the window test. Fast completion keeps the wide window, and so does an Egyptian
// candidate whose province kind is 3.
bool CountryProcessor::AdjustScoreWindow(std::int32_t& window, bool dropped) {
  if (!dropped) window = 200000;
  if (m_eProcessMode == kProcessFastCompletion) return false;
  if (m_matchState.m_i32Score != kPerfect && m_i32BestScore != kPerfect) return false;
  if (m_eCountry == Country::kEGY && KindAt(m_matchState, 0, kTermProvince) == 3) return false;
  window = 0;
  return false;
}

// State, reference and attributes are parallel lists joined by the slot index, so all three are
// grown and written together. The count of slots in use is left to the caller.
void CountryProcessor::StoreCurrentCandidate(std::uint64_t slot) {
  while (m_matchStates.Count() <= slot) m_matchStates.AppendNew();
  while (m_savedReferences.Count() <= slot) m_savedReferences.AppendNew();
  while (m_savedAttributes.Count() <= slot) m_savedAttributes.AppendNew();
  m_matchStates[slot].Assign(m_matchState);
  m_savedReferences[slot].Assign(m_currentReference);
  m_savedAttributes[slot].Assign(m_currentAttributes);
}

std::uint64_t CountryProcessor::FindReplaceableCandidate() const { return ChooseWorstSavedState(); }

// Three endings are possible: stored in a slot, absorbed by a plain return that changes no slot's
// content beyond a score, or rejected through the flag that the lambda sets.
void CountryProcessor::RankCurrentCandidate() {
  // An alias, not a copy: the edits made below travel into the slot when the candidate is stored.
  MatchState& current = m_matchState;
  const std::int32_t mode = m_eProcessMode;
  const bool fast = mode == kProcessFastCompletion;
  auto reject = [this] { m_bCandidateRejected = 1; };

  // 1. The window.
  std::int32_t w = m_i32ScoreMarginA;
  if (current.m_i32Score < m_i32AcceptScore + w) w = m_i32ScoreMarginB;
  if (current.m_emPostalCode.m_i32Kind == 0 && KindAt(current, 0, kTermLocality) == 0) w += 5000;
  // This assigns rather than adds, so it discards the margin and the 5000 above, while the two
  // additions below still count: 500 becomes 150500 when the improve check is skipped.
  if (current.m_i32Score >= 960000 && !fast && m_eCountry != Country::kFRA) w = 500;
  if (m_eCountry == Country::kARE && QualityAt(current, 0, kTermStreet) == 8) w += 6000;
  if (m_bSkipImproveCheck != 0) w += 150000;

  if (SkipRanking()) return reject();
  for (ElementResult& r : current.m_aResults) {
    if (r.m_i32Kind == 0 && r.m_i32Quality == 7) r.m_i32Quality = 8;
  }
  if (current.m_i32Score >= m_i32AcceptScore) {
    if (KindAt(current, 0, kTermStreet) > 3) {
      m_bStreetMatchSeen = 1;
      ClearDropped(current, kTermStreet);
    } else if (fast) {
      ClearDropped(current, kTermStreet);
    }
    const std::int32_t delivery = current.m_aResults[2].m_i32Quality;
    if (KindAt(current, 0, kTermDeliveryService) > 3 || delivery == 13 ||
        (delivery > 6 && current.m_emPostalCode.m_i32Kind != 3)) {
      m_bDeliveryMatchSeen = 1;
      ClearDropped(current, kTermDeliveryService);
    }
  }

  // The cap also keeps the index inside the fixed drop array.
  std::uint64_t ranked = std::min<std::uint64_t>(m_stSavedStatesInUse, kMaxRankedCandidates);
  if (ranked == 0) {
    StoreCurrentCandidate(0);
    m_stSavedStatesInUse = 1;
    m_i32BestScore = m_i32LowestScore = current.m_i32Score;
    return;
  }

  // 7. The pairs, one ranked candidate at a time.
  bool drop[kMaxRankedCandidates] = {};
  bool merged = false, noLateTest = true;
  for (std::uint64_t k = 0; k < ranked; ++k) {
    MatchState& other = m_matchStates[k];
    if (other.m_i32Score <= 0) continue;
    m_bKeepAsAlternative = 0;
    // A duplicate only lifts the ranked total to the higher of the two. Drops are collected in a
    // local array until the loop ends, so leaving here applies none of them.
    if (IsSameRankedCandidate(k)) {
      if (current.m_i32Score > other.m_i32Score) {
        other.m_i32Score = current.m_i32Score;
        if (other.m_i32Score > m_i32BestScore) m_i32BestScore = other.m_i32Score;
      }
      return;
    }
    // A result of 1 drops the ranked candidate, 2 lets it win over the current one, and 0 leaves
    // the pair undecided for the next rule.
    std::int32_t r = DecidePairByCountryRule(k);
    if (r == 0) {
      if (RejectAgainstRanked(k)) return reject();
      if (IsEarlyTiePair(k)) {
        merged = true;
        if (current.m_i32Score == kPerfect && other.m_i32Score == kPerfect) m_i32BestScore = kPerfect;
        continue;
      }
      r = DecideByDeliveryMode(k);
      if (r == 0) {
        while (current.m_rows.Count() < other.m_rows.Count()) current.m_rows.AppendNew();
        while (other.m_rows.Count() < current.m_rows.Count()) other.m_rows.AppendNew();
        // Both states have been padded to the same number of rows by now, so the pair decision and
        // the repeated country rule see equal row counts.
        r = DecideCandidatePair(k);
      }
      if (r == 0) r = DecidePairByCountryRule(k);
    }
    if (r == 1) {
      drop[k] = true;
    } else if (r == 2) {
      // Losing on equal totals is not a rejection: the candidate is marked as an alternative and
      // left unstored.
      if (current.m_i32Score == other.m_i32Score) m_bKeepAsAlternative = 1;
      if (current.m_i32Score == other.m_i32Score || m_bKeepAsAlternative != 0 ||
          current.m_i32Score == kPerfect) {
        return;
      }
      return reject();
    } else if (!SkipLateTieTest(k)) {
      noLateTest = false;
      if (IsLateTiePair(k)) merged = true;
    }
  }

  // 8. Drops and the totals of the slots left.
  bool dropped = false;
  for (std::uint64_t k = 0; k < ranked; ++k) {
    if (!drop[k]) continue;
    // A dropped slot stays in the list with total 0, which later loops treat as empty.
    m_matchStates[k].m_i32Score = 0;
    dropped = true;
  }
  // Empty slots are ignored: totals 900000, 0 and 870000 give best 900000 and lowest 870000. If
  // nothing is left, both become 0.
  if (dropped || m_eCountry == Country::kAUT || m_eCountry == Country::kESP) {
    std::int32_t best = 0, lowest = 0;
    bool any = false;
    for (std::uint64_t k = 0; k < ranked; ++k) {
      const std::int32_t t = m_matchStates[k].m_i32Score;
      if (t == 0) continue;
      best = any ? std::max(best, t) : t;
      lowest = any ? std::min(lowest, t) : t;
      any = true;
    }
    m_i32BestScore = best;
    m_i32LowestScore = lowest;
  }

  // 9. The country's window.
  if (merged) {
    AdjustScoreWindow(w, false);
  } else if (noLateTest && AdjustScoreWindow(w, dropped)) {
    return reject();
  }

  // 10. The window test.
  const std::int64_t c = current.m_i32Score;
  // The 64-bit copies keep the sums with the window from overflowing. With best 970000 and window
  // 500, 969400 is rejected, 969500 to 970500 stay beside the others, and 970600 replaces the
  // whole list.
  const std::int64_t b = m_i32BestScore;
  if (c + w < b) return reject();
  if (c > b + w) {
    m_bDominanceValid = 0;
    ResetSavedMatchStates();
    ResetReferenceAreas();
    StoreCurrentCandidate(0);
    m_stSavedStatesInUse = 1;
    m_i32BestScore = m_i32LowestScore = current.m_i32Score;
    return;
  }
  if (c > b) {
    m_i32BestScore = current.m_i32Score;
  } else if (c < m_i32LowestScore) {
    m_i32LowestScore = current.m_i32Score;
  }
  bool taken = false;
  for (std::uint64_t k = 0; k < ranked; ++k) {
    const std::int32_t t = m_matchStates[k].m_i32Score;
    // Measured against the best total as just updated, so a new best can push older slots out:
    // with best 970400 and window 500, a slot at 969800 is free for reuse.
    if (static_cast<std::int64_t>(t) + w >= m_i32BestScore) continue;
    if (fast) {
      if (IsSameRankedCandidate(k)) return;
      if (DecideCandidatePair(k) == 2) continue;
    }
    // The first slot outside the window takes the candidate and further ones are emptied in place,
    // so the slots in use keep their count and indexes.
    if (!taken) {
      StoreCurrentCandidate(k);
      taken = true;
    } else {
      m_matchStates[k].Reset();
      m_matchStates[k].m_i32Score = 0;
      if (k < m_savedReferences.Count()) ResetCandidateReference(m_savedReferences[k]);
      if (k < m_savedAttributes.Count()) m_savedAttributes[k].Reset();
    }
  }
  if (taken) return;

  // 11. A new slot, or the full list.
  if (ranked < kMaxRankedCandidates) {
    m_bDominanceValid = 0;
    StoreCurrentCandidate(ranked);
    m_stSavedStatesInUse = ranked + 1;
    return;
  }
  // Set as soon as the list is full, even if the candidate then takes over a slot. Only
  // interactive mode tries that exchange; other modes reject.
  m_bResultsCut = 1;
  if (mode == kProcessInteractive) {
    const std::uint64_t replaceable = FindReplaceableCandidate();
    if (IsPreferredMatchState(current, m_matchStates[replaceable])) {
      StoreCurrentCandidate(replaceable);
      return;
    }
  }
  reject();
}

}  // namespace QV
