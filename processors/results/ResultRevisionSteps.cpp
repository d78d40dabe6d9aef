// Base services of the country revisions of a result record: the base's own
// revision of the entries as the street line is written, and the record's
// street levels brought into line with the result's street entries.

#include "processors/base/CountryProcessor.h"

namespace QV {

void CountryProcessor::FinishResultRevision(CandidateRecord& result, MatchState& record) {
  FinishResultStreetNumbers(result, record, 0);
}

void CountryProcessor::CopyStreetLevelsToMatch(const CandidateRecord& result, MatchState& record) {
  // Levels 1 to 6 are the rows 0 to 5; an entry's level is its level number.
  bool held[MatchState::kMaxRows] = {};
  for (std::uint64_t i = 0; i < result.GetStreetCount(); ++i) {
    const std::uint32_t level = result.GetStreetLevel(i);
    if (level >= 1 && level <= MatchState::kMaxRows) held[level - 1] = true;
  }
  for (std::uint64_t row = 0; row < MatchState::kMaxRows; ++row) {
    if (held[row]) {
      while (record.m_rows.Count() <= row) record.m_rows.AppendNew();
    } else if (row > 0 && row < record.m_rows.Count()) {
      record.MatchAt(row, kTermStreet)->Reset(false);
      if (row == 1) record.m_aResults[1].Reset();
    }
  }
}

}  // namespace QV
