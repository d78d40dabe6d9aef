// The switches of a country processor that steer the pair rules of its
// ranking. They start cleared; the country processors set theirs at
// construction or during the run.

#ifndef QV_PROCESSORS_RANKINGSWITCHES_H
#define QV_PROCESSORS_RANKINGSWITCHES_H

#include <cstdint>

namespace QV {

struct RankingSwitches {
  // Set when the processor runs without a second pass.
  std::uint8_t m_bOnePass = 0;
  std::uint8_t m_bSecondPass = 0;
  std::uint8_t m_bLowerResults = 0;
  std::uint8_t m_bPostalNumber = 0;
  // Bit 0: the British special rules.
  std::uint8_t m_bBritish = 0;
  std::uint8_t m_bCandidateSetOption = 0;
  // Bit 0 read by the rating.
  std::uint8_t m_bPostalState = 0;
  // Pairs of different candidates go straight to the rating.
  std::uint8_t m_bDirectRating = 0;
  std::uint8_t m_bCompareLocalityTexts = 0;
  // Turkish street rule: the flag and one bit per candidate.
  std::uint8_t m_bTurkishStreets = 0;
  std::uint64_t m_u64TurkishStreetBits[2] = {};
  // Bit 2: the street-level check of the rating.
  std::uint8_t m_bOptionByte15 = 0;
  // Bit 1 turns the province tie rule off.
  std::uint32_t m_u32OptionWord = 0;
  // Option 39 of the country's reference-data options, the delivery
  // decision mode (0, 1 or 2).
  std::int32_t m_i32Option39 = 0;
  std::int32_t m_i32DeliveryMode = 0;
  // The current postal-code reference index (-1 none) and the number of
  // candidate matches of the run.
  std::int64_t m_i64CurrentPostalEntry = -1;
  std::uint64_t m_u64CandidateMatches = 0;
  // Set while the Chinese locality filter holds a locality.
  std::uint8_t m_bChineseLocalityFilter = 0;
  // Set while some candidate's input has no street-side term.
  std::uint8_t m_bPlaceOnlyCandidates = 0;
  // Written by the preference cascade when an exact sub-building number
  // decided a pair.
  std::uint8_t m_bRangeDecision = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_RANKINGSWITCHES_H
