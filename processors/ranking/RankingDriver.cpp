// The ranking of the current candidate: a list of at most 100 ranked
// candidates (the saved match states with their references and street-term
// snapshots) from which the results are built. The current candidate is
// compared with every ranked one, pair by pair, and then kept beside them,
// absorbed by a duplicate, made to replace one or all of them, or rejected
// by the score window around the best ranked total.

#include "processors/base/CountryProcessor.h"

#include <algorithm>

#include "processors/matching/MatchStateReads.h"
#include "processors/ranking/RankingFields.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

constexpr std::int32_t kPerfect = 1000000;

void ClearDropped(MatchState& s, std::int64_t group) {
  for (std::uint64_t row = 0; row < 2 && row < s.m_rows.Count(); ++row) {
    s.m_rows[row].m_aMatches[group].m_bUnmatched = 0;
  }
}

void PutBit(ZBRL::BitSet& bits, std::uint64_t bit, bool on) {
  if (bit / 32 >= bits.WordCount()) return;
  const std::uint32_t mask = 1u << (bit % 32);
  if (on) {
    bits.Words()[bit / 32] |= mask;
  } else {
    bits.Words()[bit / 32] &= ~mask;
  }
}

// Two building texts are the same when their units are (two empty ones
// included).
bool SameBuildingForCanada(const Cmp& a, const Cmp& b) {
  return Q(a, kBuilding) == Q(b, kBuilding) && RQ(a, 5) == 13 && RQ(b, 5) == 13 &&
         SameUnits(T(a, kBuilding), T(b, kBuilding));
}

// Hands a comparison record's status (206 after a result span that reaches
// past its text) on to the processor when the record's pair step ends,
// whichever way it ends.
class ComparisonStatusForward {
 public:
  ComparisonStatusForward(CountryProcessor& processor, const CandidateComparison& record)
      : m_processor(processor), m_record(record) {}
  ComparisonStatusForward(const ComparisonStatusForward&) = delete;
  ComparisonStatusForward& operator=(const ComparisonStatusForward&) = delete;
  ~ComparisonStatusForward() {
    if (m_record.m_i32Status != 0) m_processor.SetStatus(m_record.m_i32Status);
  }

 private:
  CountryProcessor& m_processor;
  const CandidateComparison& m_record;
};

}  // namespace

bool CountryProcessor::AdjustScoreWindow(std::int32_t& window, bool dropped) {
  if (!dropped) window = 200000;
  if (m_eProcessMode == kProcessFastCompletion) return false;
  if (m_matchState.m_i32Score != kPerfect && m_i32BestScore != kPerfect) return false;
  if (m_eCountry == Country::kEGY && KindAt(m_matchState, 0, kTermProvince) == 3) return false;
  if (m_eCountry == Country::kCHN && m_rankingSwitches.m_bPlaceOnlyCandidates != 0) return false;
  window = 0;
  return false;
}

void CountryProcessor::BuildRankedComparison(CandidateComparison& out, std::uint64_t k,
                                             std::int32_t mode) {
  out.Construct(m_pAllocator, &m_matchStates[k], &m_savedReferences[k], &m_savedAttributes[k],
                m_eCountry, mode);
}

void CountryProcessor::BuildCurrentComparison(CandidateComparison& out, std::int32_t mode) {
  out.Construct(m_pAllocator, &m_matchState, &m_currentReference, &m_currentAttributes,
                m_eCountry, mode);
}

void CountryProcessor::RankCurrentCandidate() {
  MatchState& current = m_matchState;
  const std::int32_t mode = m_eProcessMode;
  const bool fast = mode == kProcessFastCompletion;
  auto reject = [this] { m_bCandidateRejected = 1; };
  NoteCurrentReference();

  // 1. The window.
  std::int32_t w = m_i32ScoreMarginA;
  if (current.m_i32Score < m_i32AcceptScore + w) w = m_i32ScoreMarginB;
  if (current.m_emPostalCode.m_i32Kind == 0 && KindAt(current, 0, kTermLocality) == 0) w += 5000;
  if (current.m_i32Score >= 960000 && !fast && m_eCountry != Country::kFRA) w = 500;
  if (m_eCountry == Country::kARE && QualityAt(current, 0, kTermStreet) == 8) w += 6000;
  if (m_bSkipImproveCheck != 0) w += 150000;

  // 2-4. The country's veto, unmatched results, the matches seen.
  if (RankC()) return reject();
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

  // 5. The first candidate of the list.
  const std::uint64_t ranked = std::min<std::uint64_t>(
      {m_stSavedStatesInUse, kMaxRankedCandidates, m_matchStates.Count(),
       m_savedReferences.Count(), m_savedAttributes.Count()});
  if (ranked == 0) {
    StoreCurrentCandidate(0, false);
    m_stSavedStatesInUse = 1;
    m_i32BestScore = m_i32LowestScore = current.m_i32Score;
    return;
  }

  // 6. The current candidate's comparison record.
  CandidateComparison a;
  BuildCurrentComparison(a, mode);
  const ComparisonStatusForward forwardCurrent(*this, a);
  const bool haveSets = m_candidateSets.HasCandidateSets();
  if (haveSets && IsCandidateInFirstSet(current.m_stCurrentCandidate)) a.m_bCandidateSetMember = 1;
  bool drop[kMaxRankedCandidates] = {};
  bool merged = false, noLateTest = true;
  std::uint64_t comparisons = 0;
  auto noteComparisons = [&] {
    m_ui64MostPairComparisons = std::max(m_ui64MostPairComparisons, comparisons);
  };

  // 7. The pairs, one ranked candidate at a time.
  for (std::uint64_t k = 0; k < ranked; ++k) {
    MatchState& other = m_matchStates[k];
    if (other.m_i32Score <= 0) continue;
    ++comparisons;
    m_bKeepAsAlternative = 0;
    CandidateComparison b;
    BuildRankedComparison(b, k, mode);
    const ComparisonStatusForward forwardRanked(*this, b);
    const bool sameBuilding = m_eCountry == Country::kCAN && SameBuildingForCanada(a, b);
    if (haveSets && IsCandidateInFirstSet(other.m_stCurrentCandidate)) a.m_bCandidateSetMember = 1;

    // 3-4. A duplicate absorbs the current candidate.
    bool dup = a.IsSameCandidate(b, fast, m_rankingSwitches.m_bCompareLocalityTexts != 0,
                                 sameBuilding);
    if (!dup) dup = RankA(a, b, sameBuilding);
    if (dup) {
      a.ClearConflictingOrganizations(b);
      if (CandidateComparison::IsOutrankedBy(a, b) || CandidateComparison::IsOutrankedBy(b, a)) {
        a.m_bOutranked = 1;
      } else if (a.m_bOutranked == 0) {
        AddCurrentAsAlternative(k);
      }
      const bool buildingRule =
          !fast && (m_eCountry == Country::kIND ||
                    (m_eCountry == Country::kGBR && RQ(b, 0) == 13));
      if (buildingRule && Q(a, kBuilding) == 8 && Q(b, kBuilding) == 8 && RQ(a, 0) == RQ(b, 0)) {
        MutM(a, kBuilding, 1)->m_bUnmatched = 1;
        MutM(b, kBuilding, 1)->m_bUnmatched = 1;
        Modified(a) = 1;
        Modified(b) = 1;
        if (Levels(a) >= 2 && Levels(b) >= 2 && Q(a, kBuilding, 2) == 8 &&
            Q(b, kBuilding, 2) == 8) {
          MutM(a, kBuilding, 2)->Reset(false);
          MutM(b, kBuilding, 2)->Reset(false);
        }
      }
      if (current.m_i32Score > other.m_i32Score) {
        other.m_i32Score = current.m_i32Score;
        if (other.m_i32Score > m_i32BestScore) m_i32BestScore = other.m_i32Score;
      }
      noteComparisons();
      return;
    }

    // The two ways a pair ends: the ranked candidate loses (it is dropped
    // unless the current one loses to a later slot) or the current one
    // loses (the call ends).
    auto rankedLoses = [&] {
      if ((m_bKeepAsAlternative != 0 || other.m_i32Score == kPerfect) && b.m_bOutranked == 0) {
        AddRankedAsAlternative(k);
      }
      drop[k] = true;
    };
    auto currentLoses = [&] {
      noteComparisons();
      if (current.m_i32Score == other.m_i32Score) m_bKeepAsAlternative = 1;
      if (a.m_bOutranked != 0) return reject();
      if (current.m_i32Score == other.m_i32Score || m_bKeepAsAlternative != 0 ||
          current.m_i32Score == kPerfect) {
        AddCurrentAsAlternative(k);
        return;
      }
      reject();
    };
    // The country's pair rule: 1 and 2 decide, another non-zero value
    // skips to the late tie test (-1 here), 0 goes on.
    auto countryRule = [&]() -> std::int32_t {
      const std::int32_t r = RankB(a, b);
      if (HasRefText(a) && HasRefText(b)) {
        if (r == 1 && b.m_bOutranked == 0) AddRankedAsAlternative(k);
        if (r == 2 && a.m_bOutranked == 0) AddCurrentAsAlternative(k);
        return r == 1 || r == 2 ? r : 0;
      }
      return r == 1 || r == 2 ? r : r != 0 ? -1 : 0;
    };

    // 5-6.
    a.CompareDetails(b);
    std::int32_t r = countryRule();
    if (r == 0) {
      // 7-10.
      a.ClearConflictingOrganizations(b);
      if (a.m_ePostal == 1 && a.m_eStreetSame == 1 && a.m_eAreaSame == 1 &&
          a.m_eHouseNumber == 1 &&
          !(m_eCountry == Country::kGBR && RQ(a, 0) == 0 && RQ(a, 1) == 0)) {
        for (int slot : {kTermBuilding, kTermSubBuilding, kTermOrganization}) {
          if (!a.TakeOverUnmatchedElement(b, 0, slot)) b.TakeOverUnmatchedElement(a, 0, slot);
        }
      }
      // FASTCOMPLETION, a delivery service without a street: an exact
      // postal code beside an unconfirmed one brings the totals within
      // 100,000 of each other.
      if (fast && (m_ui32TermSummary & 0x14) == 0x10) {
        if (P(a).m_i32Quality == 13 && P(b).m_i32Quality == 7 &&
            current.m_i32Score + 100000 < m_i32BestScore && m_i32BestScore == other.m_i32Score) {
          current.m_i32Score = m_i32BestScore - 100000;
        } else if (P(b).m_i32Quality == 13 && P(a).m_i32Quality == 7 &&
                   other.m_i32Score + 100000 < current.m_i32Score &&
                   current.m_i32Score >= m_i32BestScore) {
          other.m_i32Score = current.m_i32Score - 100000;
          m_i32BestScore = current.m_i32Score;
        }
      }
      if (RankE(k)) {
        noteComparisons();
        return reject();
      }
      // 11. The early tie keeps both side by side.
      if (IsEarlyTiePair(a, b)) {
        merged = true;
        if (current.m_i32Score == kPerfect && other.m_i32Score == kPerfect) {
          m_i32BestScore = kPerfect;
        }
        continue;
      }
      // 12-15.
      r = DecideByDeliveryMode(a, b);
      if (r == 0) {
        while (current.m_rows.Count() < other.m_rows.Count()) current.m_rows.AppendNew();
        while (other.m_rows.Count() < current.m_rows.Count()) other.m_rows.AppendNew();
        r = fast ? DecideFastCompletionPair(a, b) : DecideCandidatePair(a, b);
        if (r == 0) r = countryRule();
      } else if (r != 1 && r != 2) {
        r = -1;
      }
    }
    if (r == 1) {
      rankedLoses();
    } else if (r == 2) {
      return currentLoses();
    } else if (!RankF(k)) {
      // 16. The late tie test.
      noLateTest = false;
      if (IsLateTiePair(a, b)) merged = true;
    }
    // 17.
    if (m_eCountry == Country::kFRA && mode == kProcessCertified && a.m_eStreet == 3 &&
        current.m_i32Score < other.m_i32Score && T(a, kStreet).EndsWithAscii(" ETIENNE") &&
        T(b, kStreet).EndsWithAscii(" CHRETIEN")) {
      noteComparisons();
      return reject();
    }
  }
  noteComparisons();

  // 8. Drops and the totals of the slots left.
  bool dropped = false;
  for (std::uint64_t k = 0; k < ranked; ++k) {
    if (!drop[k]) continue;
    m_matchStates[k].m_i32Score = 0;
    if (k < m_rankedAlternatives.Count()) m_rankedAlternatives[k].Clear();
    dropped = true;
  }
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
    RankD(w, false);
  } else if (noLateTest && RankD(w, dropped)) {
    return reject();
  }

  // 10. The window test. A name that begins with the letters of a place
  // typed alone is kept however far below the best it scores (FORD END
  // beside FORD): a type-ahead list shows every such name that fits.
  const std::int64_t c = current.m_i32Score;
  const std::int64_t best = m_i32BestScore;
  if (c + w < best && !(fast && CompletesTypedPlace(current))) return reject();
  // A candidate far above the best takes the list over, unless ranked
  // names begin with the letters of the place typed alone: they stay (PINE
  // HILL ranked before PINEHAVEN, both of "Pin"), and the others give
  // their slots up below.
  auto keepsTypedPlaceNames = [&] {
    if (!fast) return false;
    for (std::uint64_t k = 0; k < ranked; ++k) {
      if (m_matchStates[k].m_i32Score > 0 && CompletesTypedPlace(m_matchStates[k])) return true;
    }
    return false;
  };
  if (c > best + w && !keepsTypedPlaceNames()) {
    m_bDominanceValid = 0;
    ResetSavedMatchStates();
    ResetReferenceAreas();
    for (std::uint64_t k = 0; k < m_rankedAlternatives.Count(); ++k) m_rankedAlternatives[k].Clear();
    StoreCurrentCandidate(0);
    m_stSavedStatesInUse = 1;
    m_i32BestScore = m_i32LowestScore = current.m_i32Score;
    return;
  }
  if (c > best) {
    m_i32BestScore = current.m_i32Score;
  } else if (c < m_i32LowestScore) {
    m_i32LowestScore = current.m_i32Score;
  }
  // The ranked candidates the window leaves behind give their slots up,
  // except the names a place typed alone begins (as above).
  bool taken = false;
  for (std::uint64_t k = 0; k < ranked; ++k) {
    const std::int32_t t = m_matchStates[k].m_i32Score;
    if (t <= 0 || static_cast<std::int64_t>(t) + w >= m_i32BestScore) continue;
    if (fast && CompletesTypedPlace(m_matchStates[k])) continue;
    if (fast) {
      CandidateComparison b;
      BuildRankedComparison(b, k, mode);
      const ComparisonStatusForward forwardRanked(*this, b);
      if (a.IsSameCandidate(b, true, m_rankingSwitches.m_bCompareLocalityTexts != 0, false)) {
        return;
      }
      a.CompareDetails(b);
      if (DecideCandidatePair(a, b) == 2) continue;
    }
    if (!taken) {
      StoreCurrentCandidate(k);
      taken = true;
    } else {
      m_matchStates[k].Reset();
      m_matchStates[k].m_i32Score = 0;
      ResetCandidateReference(m_savedReferences[k]);
      m_savedAttributes[k].Reset();
      if (k < m_rankedAlternatives.Count()) m_rankedAlternatives[k].Clear();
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
  m_bResultsCut = 1;
  if (fast) {
    if (m_bDominanceValid == 0) MarkDominatedCandidates();
    ClearBits(m_bsBeatenByCurrent);
    std::uint32_t beatsCurrent[(kMaxRankedCandidates + 31) / 32] = {};
    for (std::uint64_t k = 0; k < ranked; ++k) {
      // A dropped slot keeps its records but is empty: it absorbs nothing.
      if (m_matchStates[k].m_i32Score <= 0) continue;
      CandidateComparison b;
      BuildRankedComparison(b, k, mode);
      const ComparisonStatusForward forwardRanked(*this, b);
      if (a.IsSameCandidate(b, true, m_rankingSwitches.m_bCompareLocalityTexts != 0, false)) {
        return;
      }
      a.CompareDetails(b);
      const std::int32_t r = DecideCandidatePair(a, b);
      if (r == 1) PutBit(m_bsBeatenByCurrent, k, true);
      if (r == 2) beatsCurrent[k / 32] |= 1u << (k % 32);
    }
    auto beats = [&](std::uint64_t k) { return (beatsCurrent[k / 32] & (1u << (k % 32))) != 0; };
    const std::uint64_t slot = FindReplaceableCandidate();
    const bool beaten = slot / 32 < m_bsBeatenByCurrent.WordCount() &&
                        (m_bsBeatenByCurrent.Words()[slot / 32] & (1u << (slot % 32))) != 0;
    if (!beaten && (beats(slot) || !IsBetterScoredMatchState(current, m_matchStates[slot]))) {
      return reject();
    }
    StoreCurrentCandidate(slot);
    // The slot's bit in every dominance set takes the slot's own answer
    // (clear: the occupant was not beaten by the candidate it replaces);
    // the occupant takes the set of those it beats.
    for (std::uint64_t k = 0; k < ranked; ++k) {
      PutBit(m_savedReferences[k].m_bsCompared, slot, beats(slot));
    }
    m_savedReferences[slot].m_bsCompared.Assign(m_bsBeatenByCurrent);
    return;
  }
  if (mode == kProcessInteractive) {
    const std::uint64_t slot = FindReplaceableCandidate();
    if (IsBetterScoredMatchState(current, m_matchStates[slot])) {
      StoreCurrentCandidate(slot);
      return;
    }
  }
  reject();
}

}  // namespace QV
