// The country bonus of the ranking, and the marking of the saved snapshots
// of an Irish run.

#include "processors/CountryProcessor.h"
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

// Stand-in: the marking of the saved snapshots of an Irish run waits for
// the result building that reads the marks; nothing is marked.
void CountryProcessor::MarkIrishSnapshots() {}

}  // namespace QV
