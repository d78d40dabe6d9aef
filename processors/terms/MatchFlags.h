// MatchFlags: the flag area that a search term gathers while it is matched
// and that is copied whole into the element match it fills: flags, counters,
// the match weight and exclusion mark read by the candidate score, and two
// word-match lists of up to thirty entries each.
//
// Plain data, held in place; copying it is a plain copy.

#ifndef QV_PROCESSORS_MATCHFLAGS_H
#define QV_PROCESSORS_MATCHFLAGS_H

#include <cstdint>

namespace QV {

// Up to thirty word matches of four 64-bit words, then their count.
struct WordMatchList {
  static constexpr std::uint64_t kCapacity = 30;
  std::uint64_t m_aEntries[kCapacity][4] = {};
  std::uint64_t m_u64Count = 0;
};

struct MatchFlags {
  // A small count of the matching steps (the province weight of the first
  // row is dropped while it is 0).
  std::uint8_t m_bCount = 0;
  std::uint8_t m_bFlag2 = 0;
  std::int32_t m_ai32Counters[6] = {};
  // Kept by the resets.
  std::int32_t m_i32Kept = 0;
  // The weight of the element in the candidate score (signed).
  std::int32_t m_i32Weight = 0;
  std::int32_t m_i32Value = 0;
  // Set when the candidate score leaves the match out.
  std::uint8_t m_bExcluded = 0;
  std::int32_t m_ai32Tail[3] = {};
  WordMatchList m_awmWordMatches[2];

  // The reset of the matching steps: both leading flags, the six counters,
  // the weight, the value and the exclusion mark 0; the kept value, the tail
  // values and the word-match lists stay.
  void ResetCounters() {
    m_bCount = 0;
    m_bFlag2 = 0;
    for (std::int32_t& counter : m_ai32Counters) counter = 0;
    m_i32Weight = 0;
    m_i32Value = 0;
    m_bExcluded = 0;
  }
};

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHFLAGS_H
