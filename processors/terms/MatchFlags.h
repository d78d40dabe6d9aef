// MatchFlags: the flag area that a search term gathers while it is matched
// and that is copied whole into the element match it fills: flags, counters,
// the match weight and exclusion mark read by the candidate score, and two
// word-match lists of up to thirty entries each.
//
// Held in place. Only the entries below a list's count hold values: a new
// area leaves the entries unwritten, and a copy takes everything before the
// lists, both counts and the used entries only (the lists are nearly always
// empty, and zeroing or copying their 1.9 KB whole was a large part of making
// and copying element matches and search terms).

#ifndef QV_PROCESSORS_MATCHFLAGS_H
#define QV_PROCESSORS_MATCHFLAGS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace QV {

// Up to thirty word matches of four 64-bit words, then their count. The
// entries at and past the count are not initialised and never read.
struct WordMatchList {
  static constexpr std::uint64_t kCapacity = 30;
  std::uint64_t m_aEntries[kCapacity][4];
  std::uint64_t m_u64Count = 0;

  // The number of entries that hold values (the count, at most kCapacity).
  std::uint64_t UsedEntries() const { return m_u64Count < kCapacity ? m_u64Count : kCapacity; }
};

struct MatchFlags {
  MatchFlags() = default;
  MatchFlags(const MatchFlags& source) { CopyFrom(source); }
  MatchFlags& operator=(const MatchFlags& source) {
    if (&source != this) CopyFrom(source);
    return *this;
  }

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

 private:
  // Everything before the lists as one block, then each list's used entries
  // and its count.
  void CopyFrom(const MatchFlags& source);
};

// The lists must stay the last member: everything before them is copied and
// exchanged as one block.
static_assert(offsetof(MatchFlags, m_awmWordMatches) + sizeof(MatchFlags::m_awmWordMatches) ==
              sizeof(MatchFlags));

inline void MatchFlags::CopyFrom(const MatchFlags& source) {
  std::memcpy(static_cast<void*>(this), &source, offsetof(MatchFlags, m_awmWordMatches));
  for (int l = 0; l < 2; ++l) {
    WordMatchList& to = m_awmWordMatches[l];
    const WordMatchList& from = source.m_awmWordMatches[l];
    const std::uint64_t used = from.UsedEntries();
    if (used != 0) std::memcpy(to.m_aEntries, from.m_aEntries, used * sizeof from.m_aEntries[0]);
    to.m_u64Count = from.m_u64Count;
  }
}

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHFLAGS_H
