// PhoneticKey: a short sound key of a word, in the unit width of the word it
// was made from, with its count of units in use. Keys are built, compared and
// dropped within one call; nothing stores them.
//
// The letter-rule encoders (German, Spanish) use keys of 64 units, the
// double-metaphone instances over strings and tokens keys of 8. An append
// beyond the capacity is dropped. The key is not terminated: its count gives
// its length.
//
// Thread-safety: plain value; belongs to its caller.

#ifndef QV_MATCH_PHONETIC_PHONETICKEY_H
#define QV_MATCH_PHONETIC_PHONETICKEY_H

#include <cstddef>
#include <cstdint>

namespace QV {

template <typename Unit, std::size_t Capacity>
struct PhoneticKey {
  Unit units[Capacity] = {};
  std::uint64_t count = 0;

  static constexpr std::size_t kCapacity = Capacity;

  bool Full() const { return count >= Capacity; }

  // Stores `u` at index count and counts it, unless the key is full.
  void Append(Unit u) {
    if (count < Capacity) units[count++] = u;
  }

  bool Empty() const { return count == 0; }

  // Same count and the same units.
  bool operator==(const PhoneticKey& other) const {
    if (count != other.count) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      if (units[i] != other.units[i]) return false;
    }
    return true;
  }
};

}  // namespace QV

#endif  // QV_MATCH_PHONETIC_PHONETICKEY_H
