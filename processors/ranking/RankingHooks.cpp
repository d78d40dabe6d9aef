// The country bonus of the ranking, and the marking of the saved snapshots
// of an Irish run.

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::GetRankingBonus(std::int32_t& bonus, bool keep) {
  if (!keep) bonus = 200000;
  if (m_eProcessMode == kProcessFastCompletion ||
      (m_ai32RankingScores[0] != kExactScore && m_ai32RankingScores[1] != kExactScore)) {
    return;
  }
  if (m_eCountry == Country::kEGY) {
    if (m_i32RankingCountryValue != 3) bonus = 0;
  } else if (m_eCountry == Country::kCHN) {
    if (!m_bsRankingMarks.Any()) bonus = 0;
  } else {
    bonus = 0;
  }
}

// The Irish step over the saved match-state snapshots: the place where an
// Irish run marks its snapshots before the result count is settled; the
// base marks nothing.
void CountryProcessor::MarkIrishSnapshots() {}

}  // namespace QV
