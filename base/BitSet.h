// BitSet: a set of bits kept in 32-bit words drawn from an Allocator.
//
// Bit i lives in word i / 32 at bit position i % 32, counted from the least
// significant bit. Holders read and change the bits through Words() directly;
// the operations below test and combine whole sets.
//
//     BitSet flags(allocator, 128, 128, 1);   // four cleared words
//     flags.Words()[0] |= 1u << 5;            // set bit 5
//     if (flags.AnyFrom(5)) ...
//
// Two counts limit a set: the word count, over which every word operation
// runs, and the bit count, where the position-based tests (AnyFrom,
// AllSetBelow) stop. The word operations between two sets (Intersects,
// Unite, Intersect, Differs, Equals) are meant for sets of the same size;
// when the other set has fewer words, its missing words count as zero and
// nothing beyond its storage is read.
//
// Thread-safety: not locked; a set belongs to the object that holds it.

#ifndef QV_ZBRL_BASE_BITSET_H
#define QV_ZBRL_BASE_BITSET_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV::ZBRL {

class BitSet {
 public:
  // A set of ceil(bitCapacity / 32) cleared words (none when bitCapacity is
  // 0); the bit capacity becomes 32 times the word count. bitCount and
  // growthMode are kept as given. Throws OutOfMemoryException when the
  // allocator refuses the words.
  BitSet(Allocator* allocator, std::uint64_t bitCapacity, std::uint64_t bitCount,
         std::int32_t growthMode);

  // A copy of `other` on `allocator`: exactly other's word count of words,
  // its growth mode, bit capacity and bit count. Throws OutOfMemoryException
  // when the allocator refuses the words.
  BitSet(Allocator* allocator, const BitSet& other);

  BitSet(const BitSet&) = delete;
  BitSet& operator=(const BitSet&) = delete;

  // Copies other's words and word count. When the words do not fit, storage
  // for exactly other's word count replaces the old words. The bit capacity
  // and bit count of this set stay as they were. Assigning a set to itself
  // does nothing. Throws OutOfMemoryException when new storage is refused;
  // the set is then unchanged.
  void Assign(const BitSet& other);

  // True when any word is not zero; false with no words.
  bool Any() const;

  // True when every word is zero, and with no words.
  bool IsEmpty() const;

  // True when a bit at a position from `position` up to the bit count - 1 is
  // set. Positions beyond the words are never set.
  bool AnyFrom(std::uint64_t position) const;

  // True when `position` is 0 or the bit count is 0; otherwise true exactly
  // when every bit below min(position, bit count) is set (a bit beyond the
  // words counts as clear).
  bool AllSetBelow(std::uint64_t position) const;

  // True when some word of this set and the same word of `other` share a bit.
  bool Intersects(const BitSet& other) const;

  // Each word |= other's word.
  void Unite(const BitSet& other);

  // Each word &= other's word.
  void Intersect(const BitSet& other);

  // True when some word differs from other's.
  bool Differs(const BitSet& other) const;

  // True when every word equals other's, and with no words.
  bool Equals(const BitSet& other) const;

  std::uint32_t* Words() { return m_words.Items(); }
  const std::uint32_t* Words() const { return m_words.Items(); }
  std::uint64_t WordCount() const { return m_words.Count(); }
  std::uint64_t WordCapacity() const { return m_words.Capacity(); }
  std::uint64_t BitCapacity() const { return m_bitCapacity; }
  std::uint64_t BitCount() const { return m_bitCount; }
  std::int32_t GrowthMode() const { return m_growthMode; }
  Allocator* GetAllocator() const { return m_words.GetAllocator(); }

 private:
  // Other's word i, or 0 beyond its words.
  static std::uint32_t WordOf(const BitSet& other, std::uint64_t i) {
    return i < other.WordCount() ? other.Words()[i] : 0;
  }

  // Sized exactly: the word array is reserved with growth mode 0, which
  // grows to exactly the count asked for. The set's own growth mode is kept
  // beside it and handed on to copies.
  GrowableBuffer<std::uint32_t> m_words;
  std::int32_t m_growthMode;
  std::uint64_t m_bitCapacity;
  std::uint64_t m_bitCount;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_BITSET_H
