// British match records after the reference matching: the house-number
// results of the thoroughfare and the dependent thoroughfare (the two
// street levels) shared between them.

#include "processors/countries/gbr/CountryProcessorGBR.h"

namespace QV {

void CountryProcessorGBR::AdjustSecondStreetResult(MatchState& record) {
  if (record.m_aResults[1].m_i32Quality != 13) return;
  record.m_aResults[0].m_i32Quality = 13;
  record.m_aResults[0].m_i32Kind = 6;
}

void CountryProcessorGBR::AdjustWrittenHouseNumber(CandidateRecord& result, MatchState& record) {
  const std::uint64_t s1 = result.FindStreetEntryByLevel(0x1, false);
  const std::uint64_t s2 = result.FindStreetEntryByLevel(0x2, false);
  if (s1 >= result.GetStreetCount() || s2 >= result.GetStreetCount()) return;
  ElementResult& first = record.m_aResults[0];
  ElementResult& second = record.m_aResults[1];
  if (first.m_i32Kind == 0 && first.m_i32Quality == 0 && second.m_i32Kind != 0 &&
      second.m_i32Quality != 0 && result.GetStreetPartCount(s2) != 0) {
    result.ClearStreetParts(s1);
  }
  if (result.GetStreetPartCount(s2) == 0) second.Reset();
  if (result.GetStreetPartCount(s1) == 0) first.Reset();
}

void CountryProcessorGBR::ReviewSecondStreetNumber(MatchState& state) {
  AdjustSecondStreetResult(state);
}

}  // namespace QV
