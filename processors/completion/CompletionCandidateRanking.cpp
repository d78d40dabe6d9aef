// The end of the conflict step in FASTCOMPLETION: the current candidate is
// scored for typed input (an unmatched locality counts 900,000, a house
// number of 250,000 beside an exact street 500,000), weak and penalised
// candidates stay out, a candidate never runs more than 10,000 ahead of
// the best one ranked, and the rest is offered to the ranking list.

#include <algorithm>

#include "processors/base/CountryProcessor.h"
#include "processors/matching/MatchStateReads.h"
#include "processors/candidates/PlaceOnlyCandidates.h"

namespace QV {
namespace {

constexpr std::int32_t kRankingFloor = 250000;
constexpr std::int32_t kLeadCap = 10000;

// True when some element match of slots 0 to 5 at some level is present
// (quality other than 8) and scores above 600,000.
bool HasStrongElementOfSlots0To5(const MatchState& s) {
  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    for (std::int64_t slot = kTermStreet; slot <= kTermLocality; ++slot) {
      const ElementMatch* m = s.MatchAt(row, slot);
      if (m != nullptr && m->m_i32Quality != 8 && m->m_i32Score > 600000) return true;
    }
  }
  return false;
}

// A province matched through its code scores 999,999, which the area score
// counts as 9,999 hundreds and then averages with truncation: the total
// lies up to two hundreds, times an area share of at most 100, below the
// total of a state whose province counts a full 10,000.
constexpr std::int32_t kCodeMatchLoss = 200;

enum class TypedProvince { kOther, kMatched, kContradicted };

TypedProvince TypedProvinceOf(const MatchState& s) {
  const ElementMatch* province = s.MatchAt(0, kTermProvince);
  if (province == nullptr || province->m_i32Kind == 0) return TypedProvince::kOther;
  if (province->m_i64InputTermRow != -1) {
    return province->m_i32Quality > 6 && province->m_i32Quality != 8 ? TypedProvince::kMatched
                                                                       : TypedProvince::kOther;
  }
  // The reference holds a province for the state, and the typed one did
  // not link to it.
  return province->m_i32Score > 0 ? TypedProvince::kContradicted : TypedProvince::kOther;
}

// True when `matched` (its province matched) ranks before `other` (its
// province contradicted) by their totals.
bool LikeTotals(const MatchState& matched, const MatchState& other) {
  const std::int64_t gap =
      static_cast<std::int64_t>(other.m_i32Score) - static_cast<std::int64_t>(matched.m_i32Score);
  if (gap == 0) return true;
  return gap > 0 && gap < kCodeMatchLoss && ScoreAt(matched, 0, kTermProvince) == 999999;
}

}  // namespace

std::int32_t CountryProcessor::CompareTypedProvinces(const MatchState& a,
                                                     const MatchState& b) const {
  if ((m_ui32TermSummary & 0x80) == 0) return 0;
  const TypedProvince pa = TypedProvinceOf(a);
  const TypedProvince pb = TypedProvinceOf(b);
  if (pa == TypedProvince::kMatched && pb == TypedProvince::kContradicted && LikeTotals(a, b)) {
    return 1;
  }
  if (pb == TypedProvince::kMatched && pa == TypedProvince::kContradicted && LikeTotals(b, a)) {
    return -1;
  }
  return 0;
}

void CountryProcessor::FinishFastCompletionCandidate() { RankCompletionCandidate(); }

void CountryProcessor::RankCompletionCandidate() {
  MatchState& ms = m_matchState;
  if (ms.m_rows.Count() == 0) ms.m_rows.AppendNew();
  ElementMatch& street = ms.m_rows[0].m_aMatches[kTermStreet];
  ElementMatch& locality = ms.m_rows[0].m_aMatches[kTermLocality];
  const ElementMatch& delivery = ms.m_rows[0].m_aMatches[kTermDeliveryService];
  const ElementMatch& org = ms.m_rows[0].m_aMatches[kTermOrganization];
  const ElementMatch& postal = ms.m_emPostalCode;
  ElementResult& number = ms.m_aResults[0];

  // 1. A weak postal code needs some other strong element.
  const bool weakPostal = postal.m_i32Score <= 550000 || postal.m_i32Quality == 8 ||
                          (postal.m_i32Quality == 7 && locality.m_i32Kind == 3);
  if (weakPostal && !HasStrongElementOfSlots0To5(ms)) return;

  // 2-3. The score, with the completion readings of the house number and
  // of an unmatched locality.
  const std::int32_t numberScore = number.m_i32Score;
  if (street.m_i32Score == 1000000 && numberScore == 250000) number.m_i32Score = 500000;
  if (locality.m_i32Quality == 8) locality.m_i32Score = 900000;
  ms.m_i32Score = ComputeCandidateScore(ms, true, m_ui32ScoreOptions);
  if (m_bSingleLineInput != 0 && (number.m_i32Quality == 9 || number.m_i32Kind == 3)) {
    ms.m_i32Score = std::max(0, ms.m_i32Score - 5000);
  }
  number.m_i32Score = numberScore;

  // 4-5.
  AdjustCandidateScore();
  if (IsWeakMatchState(ms)) return;

  // 6. The organisation flag stays only with an organisation to show.
  if ((ms.m_i32OutcomeFlags & 1) != 0 && org.m_usText.IsEmpty() &&
      m_inputTermRows[kTermOrganization].Count() == 0) {
    ms.m_i32OutcomeFlags &= ~1;
  }
  // 7.
  if (IsLocalityComplete(ms) && street.m_i32Score >= m_i32AcceptScore &&
      number.m_i32Score > 899999) {
    m_i32CompleteStreetScore = street.m_i32Score;
  }
  // 8-9.
  if (!IsPlaceOnlyCandidate(m_inputTermRows, ms.m_stCurrentCandidate) && !IsOutcomeAllowed() &&
      IsMatchStateIncomplete(ms) != 0) {
    ms.m_i32Score = std::max(0, ms.m_i32Score - 150000);
  }
  if (ms.m_i32Score < kRankingFloor) return;

  // 10. No candidate runs far ahead of the best one ranked.
  const std::int64_t cap = static_cast<std::int64_t>(m_i32BestScore) + kLeadCap;
  if ((m_ui32ReferenceFlagWord & 1u) == 0 && street.m_i32Kind != 0 && delivery.m_usText.IsEmpty() &&
      ms.m_i32Score > cap && !HasNoConfirmedCandidate(false) && !IsCandidateAcceptable(ms, false)) {
    ms.m_i32Score = static_cast<std::int32_t>(cap);
  }
  // 11. Postal-code-only input keeps the best total.
  if (m_ui32TermSummary == 0x20 && m_matchState.m_emPostalCode.m_i32Index == -1 &&
      m_i32BestScore > 719999 && StatesInUse() != 0 && m_matchStates[0].m_i32Score == m_i32BestScore) {
    ms.m_i32Score = m_i32BestScore;
  }
  // 12.
  if (m_bStopAfterFirstRecord != 0 && postal.m_i32Quality > 9 && street.m_i32Quality == 13 &&
      (number.m_i32Quality == 13 || number.m_i32Kind == 0)) {
    m_bExactCandidateRanked = 1;
  }
  // 13-14.
  RankCurrentCandidate();
  if (m_bSkipImproveCheck == 0) DecideSearchStop();
}

bool CountryProcessor::IsWeakMatchState(const MatchState& s) const {
  return IsWeakMatchState(s, TermSummaryOfReading(s.m_stCurrentCandidate));
}

bool CountryProcessor::IsWeakMatchState(const MatchState& s, std::uint32_t summary) const {
  auto weakLevel1 = [&s](std::int64_t slot) {
    return QualityAt(s, 0, slot) == 8 || ScoreAt(s, 0, slot) < 800000;
  };
  // A street of the input that found nothing: scored 0 with quality 7, or
  // left without a match at all.
  const bool streetMissed = QualityAt(s, 0, kTermStreet) == 7 ||
                            ((summary & 0x4) != 0 && KindAt(s, 0, kTermStreet) == 0);
  if (streetMissed && ScoreAt(s, 0, kTermStreet) == 0 &&
      weakLevel1(kTermDeliveryService) && weakLevel1(kTermBuilding) &&
      weakLevel1(kTermOrganization) &&
      (s.m_rows.Count() < 2 || QualityAt(s, 1, kTermStreet) == 8 ||
       ScoreAt(s, 1, kTermStreet) < 800000)) {
    return true;
  }
  const ElementMatch& postal = s.m_emPostalCode;
  if (KindAt(s, 0, kTermLocality) == 3 ||
      (QualityAt(s, 0, kTermLocality) == 7 && m_bestLocalityMatch.m_i32Index != -1)) {
    return postal.m_i32Quality == 8 || (postal.m_i32Quality == 7 && postal.m_i32Score < 690000);
  }
  return s.m_i32Score <= 400000;
}

// Each element match of quality 6 costs 20,000 (no country adjusts the
// total further).
void CountryProcessor::AdjustCandidateScore() {
  MatchState& s = m_matchState;
  std::int64_t total = s.m_i32Score;
  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    for (std::int64_t slot = 0; slot < CandidateMatch::kGroups; ++slot) {
      const ElementMatch* m = s.MatchAt(row, slot);
      if (m != nullptr && m->m_i32Quality == 6) total -= 20000;
    }
  }
  if (s.m_emPostalCode.m_i32Quality == 6) total -= 20000;
  s.m_i32Score = static_cast<std::int32_t>(std::max<std::int64_t>(0, total));
}

}  // namespace QV
