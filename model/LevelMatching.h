// The level rules of address record entries.
//
// Bits 0x1, 0x2, 0x4, 0x8, 0x10 and 0x20 of an entry's level flags stand for
// levels 1 to 6 (the input item the entry came from); Contact, Organization,
// Key and Country use levels 1 to 3. Other bits (the placeholders 0x80000000
// and, for Contact, 8) belong to no level. The level number of a flags word
// is the number of its lowest level bit, 255 when it has none.
//
// Matching an entry against a level mask (all kinds but Locality):
//   mask 0:              the entry's flags are 0 (exact or not);
//   mask != 0, inexact:  the flags share a bit with the mask;
//   mask != 0, exact:    the flags are not 0 and have no bit outside the mask.
// Locality, inexact: only a common bit counts (a 0 mask matches nothing).
//
// The finders visit the real entries (not the reported count) from index 0;
// 255 means none. Pure functions over an entry array; no allocation.

#ifndef QV_MODEL_LEVELMATCHING_H
#define QV_MODEL_LEVELMATCHING_H

#include <cstdint>

namespace QV {

inline constexpr std::uint32_t kNoLevel = 255;
inline constexpr std::uint64_t kNoEntry = 255;

// The level flag of entry index i: 1 << i, or the flag of the last of
// `levels` levels for any larger index.
constexpr std::uint32_t LevelFlagOfIndex(std::uint64_t i, int levels) {
  const std::uint64_t last = static_cast<std::uint64_t>(levels) - 1;
  return 1u << (i < last ? i : last);
}

// The number (1 to `levels`) of the lowest level bit of `flags`; 255 when
// none of the element's level bits is set.
constexpr std::uint32_t LevelNumber(std::uint32_t flags, int levels) {
  for (int n = 0; n < levels; ++n) {
    if ((flags & (1u << n)) != 0) return static_cast<std::uint32_t>(n + 1);
  }
  return kNoLevel;
}

constexpr bool LevelMatches(std::uint32_t flags, std::uint32_t mask, bool exact) {
  if (mask == 0) return flags == 0;
  if (!exact) return (flags & mask) != 0;
  return flags != 0 && (flags & ~mask) == 0;
}

template <typename Array>
std::uint64_t FindEntryByLevel(const Array& entries, std::uint32_t mask, bool exact) {
  for (std::uint64_t i = 0; i < entries.Count(); ++i) {
    if (LevelMatches(entries[i].fields.levelFlags, mask, exact)) return i;
  }
  return kNoEntry;
}

template <typename Array>
std::uint64_t FindLocalityEntryByLevelRule(const Array& entries, std::uint32_t mask, bool exact) {
  if (!exact && mask == 0) return kNoEntry;
  return FindEntryByLevel(entries, mask, exact);
}

template <typename Array>
std::uint64_t CountEntriesByLevel(const Array& entries, std::uint32_t mask) {
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < entries.Count(); ++i) {
    if ((entries[i].fields.levelFlags & mask) != 0) ++n;
  }
  return n;
}

// The index of the entry with the lowest level number; ties keep the
// earlier entry, entries without a level never win, and the answer is 0
// when no entry has a level or there is no entry.
template <typename Array>
std::uint64_t FindEntryOfLowestLevel(const Array& entries, int levels) {
  const std::uint64_t count = entries.Count();
  if (count <= 1) return 0;
  std::uint32_t best = LevelNumber(entries[0].fields.levelFlags, levels);
  std::uint64_t result = 0;
  for (std::uint64_t j = 1; j < count; ++j) {
    const std::uint32_t level = LevelNumber(entries[j].fields.levelFlags, levels);
    if (level < best) {
      best = level;
      result = j;
    }
  }
  return result;
}

}  // namespace QV

#endif  // QV_MODEL_LEVELMATCHING_H
