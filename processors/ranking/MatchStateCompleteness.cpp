// Whether a ranked match state covers the street side of the input, and
// the stop of the search after a ranked candidate.

#include "processors/base/CountryProcessor.h"

#include "processors/matching/MatchStateReads.h"

namespace QV {
namespace {

constexpr std::int32_t kPerfect = 1000000;

// A level-1 element match that found its element in the reference.
bool Matched(const MatchState& s, std::int64_t kind) {
  const std::int32_t q = QualityAt(s, 0, kind);
  return KindAt(s, 0, kind) != 0 && q != 0 && q != 8;
}

}  // namespace

// The gap code is the summary bits of the level-1 street-side input that
// the state leaves unmatched: 0x1 organisation, 0x2 building, 0x4 street,
// 0x8 house number (given but outside the reference's numbers), 0x10
// delivery service. A state matched on the place alone has the whole
// street side as its gap.
std::int32_t CountryProcessor::IsMatchStateIncomplete(const MatchState& s) const {
  return IsMatchStateIncomplete(s, TermSummaryOfReading(s.m_stCurrentCandidate));
}

std::int32_t CountryProcessor::IsMatchStateIncomplete(const MatchState& s,
                                                      std::uint32_t summary) const {
  static constexpr struct {
    std::uint32_t bit;
    std::int64_t kind;
  } kSides[] = {{0x1, kTermOrganization},
                {0x2, kTermBuilding},
                {0x4, kTermStreet},
                {0x10, kTermDeliveryService}};
  std::uint32_t gap = 0;
  for (const auto& side : kSides) {
    if ((summary & side.bit) != 0 && !Matched(s, side.kind)) gap |= side.bit;
  }
  if ((summary & 0x8) != 0 && s.m_aResults[0].m_i32Quality == 8) gap |= 0x8;
  return static_cast<std::int32_t>(gap);
}

std::uint32_t CountryProcessor::TermSummaryOfReading(std::uint64_t candidate) const {
  // The summary bits of each street-side term row: they stay when a term of
  // the row holds the candidate, or when no term of it holds any.
  static constexpr struct {
    std::int64_t row;
    std::uint32_t bits;
  } kRows[] = {{kTermStreet, 0x4 | 0x8 | 0x2000},
               {kTermDeliveryService, 0x10 | 0x4000},
               {kTermBuilding, 0x2},
               {kTermOrganization, 0x1}};
  std::uint32_t summary = m_ui32TermSummary;
  for (const auto& r : kRows) {
    const InputTermRow& terms = m_inputTermRows[r.row];
    bool own = false;
    bool others = false;
    for (std::uint64_t i = 0; i < terms.Count() && !own; ++i) {
      own = TestBit(terms[i].m_bsCandidates, candidate);
      others = others || terms[i].m_bsCandidates.Any();
    }
    if (!own && others) summary &= ~r.bits;
  }
  return summary;
}

// The search stops when its record budget is spent or when the ranked
// candidate matched every element exactly: no later record can rank above
// it.
void CountryProcessor::DecideSearchStop() {
  const MatchState& s = m_matchState;
  if (IsSearchBudgetSpent()) {
    m_bStopSearch = 1;
    return;
  }
  if (s.m_i32Score == kPerfect && IsMatchStateIncomplete(s) == 0 &&
      QualityAt(s, 0, kTermStreet) == 13 && s.m_emPostalCode.m_i32Quality == 13 &&
      ((m_ui32TermSummary & 0x8) == 0 || s.m_aResults[0].m_i32Quality == 13)) {
    m_bStopSearch = 1;
  }
}

}  // namespace QV
