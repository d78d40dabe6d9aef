/*
 * Builds, copies, tests and combines sets of bits a whole 32-bit word at a time. The constructors
 * and Assign size the word storage to an exact count, and the other operations work on those words
 * in place without allocating. Between two sets, the loops run over this set's own words, so a
 * longer other set never makes this one grow. The position tests also respect the bit count, which
 * is stored separately from the word count and may exceed what the words hold.
 */
#include "base/BitSet.h"

#include <algorithm>
#include <cstring>

namespace QV::ZBRL {

namespace {

// Growth mode of the word storage: exactly the count asked for.
constexpr std::int32_t kExactGrowth = 0;

// Word loops over more words than this go four words at a time.
constexpr std::uint64_t kUnrollAbove = 8;

}  // namespace

BitSet::BitSet(Allocator* allocator, std::uint64_t bitCapacity, std::uint64_t bitCount,
               std::int32_t growthMode)
    : m_words(allocator, kExactGrowth),
      m_growthMode(growthMode),
      m_bitCapacity(0),
      m_bitCount(bitCount) {
  // Divides before rounding up, since adding 31 first could wrap for a huge capacity; 33 bits give
  // 1 + 1 = 2 words.
  const std::uint64_t words = bitCapacity / 32 + (bitCapacity % 32 != 0 ? 1 : 0);
  if (words != 0) {
    m_words.Reserve(words);
    std::memset(m_words.Items(), 0, words * sizeof(std::uint32_t));
    m_words.SetCount(words);
  }
  m_bitCapacity = words * 32;
}

BitSet::BitSet(Allocator* allocator, const BitSet& other)
    : m_words(allocator, kExactGrowth),
      m_growthMode(other.m_growthMode),
      m_bitCapacity(other.m_bitCapacity),
      m_bitCount(other.m_bitCount) {
  const std::uint64_t words = other.WordCount();
  if (words != 0) {
    m_words.Reserve(words);
    std::memcpy(m_words.Items(), other.Words(), words * sizeof(std::uint32_t));
    m_words.SetCount(words);
  }
}

void BitSet::Assign(const BitSet& other) {
  if (&other == this) return;
  const std::uint64_t words = other.WordCount();
  // Reserve does nothing while the words fit; otherwise it allocates exactly
  // `words` and gives the old storage back, or throws with the set unchanged.
  m_words.Reserve(words);
  // memcpy needs valid pointers even for zero bytes, so an empty source skips it.
  if (words != 0) std::memcpy(m_words.Items(), other.Words(), words * sizeof(std::uint32_t));
  m_words.SetCount(words);
}

bool BitSet::Any() const {
  const std::uint32_t* words = Words();
  for (std::uint64_t i = 0; i < WordCount(); ++i) {
    if (words[i] != 0) return true;
  }
  return false;
}

bool BitSet::IsEmpty() const { return !Any(); }

bool BitSet::AnyFrom(std::uint64_t position) const {
  // With a bit count of 100 but only two words, the limit is 64, which keeps the loop inside the
  // storage.
  const std::uint64_t limit = std::min(m_bitCount, WordCount() * 32);
  if (position >= limit) return false;
  const std::uint32_t* words = Words();
  const std::uint64_t first = position / 32;
  const std::uint64_t last = (limit - 1) / 32;
  // For position 37 and limit 70, word 1 loses bits 32 to 36 and word 2 keeps only bits 64 to 69.
  // When first equals last, both masks apply to the same word.
  for (std::uint64_t i = first; i <= last; ++i) {
    std::uint32_t word = words[i];
    if (i == first) word &= ~0u << (position % 32);
    if (i == last && limit % 32 != 0) word &= ~0u >> (32 - limit % 32);
    if (word != 0) return true;
  }
  return false;
}

bool BitSet::AllSetBelow(std::uint64_t position) const {
  if (position == 0 || m_bitCount == 0) return true;
  const std::uint64_t limit = std::min(position, m_bitCount);
  // Also keeps the word reads below within the storage.
  if (limit > WordCount() * 32) return false;
  const std::uint32_t* words = Words();
  const std::uint64_t full = limit / 32;
  for (std::uint64_t i = 0; i < full; ++i) {
    if (words[i] != ~0u) return false;
  }
  const std::uint64_t rest = limit % 32;
  // Leaving here avoids a shift by 32, which is undefined, and a read of words[full], which may
  // lie past the last word.
  if (rest == 0) return true;
  const std::uint32_t mask = ~0u >> (32 - rest);
  return (words[full] & mask) == mask;
}

bool BitSet::Intersects(const BitSet& other) const {
  const std::uint32_t* words = Words();
  for (std::uint64_t i = 0; i < WordCount(); ++i) {
    if ((words[i] & WordOf(other, i)) != 0) return true;
  }
  return false;
}

// Combines words[i] with theirs[i] by `op` for i below `shared`; answers
// `shared`.
template <class Op>
static std::uint64_t CombineWords(std::uint32_t* words, const std::uint32_t* theirs,
                                  std::uint64_t shared, Op op) {
  std::uint64_t i = 0;
  // With 11 shared words, two rounds handle 0 to 7 and the single loop finishes 8 to 10; exactly 8
  // words go through the single loop alone.
  if (shared > kUnrollAbove) {
    for (; i + 4 <= shared; i += 4) {
      words[i] = op(words[i], theirs[i]);
      words[i + 1] = op(words[i + 1], theirs[i + 1]);
      words[i + 2] = op(words[i + 2], theirs[i + 2]);
      words[i + 3] = op(words[i + 3], theirs[i + 3]);
    }
  }
  for (; i < shared; ++i) words[i] = op(words[i], theirs[i]);
  return shared;
}

void BitSet::Unite(const BitSet& other) {
  if (&other == this) return;  // x | x == x
  CombineWords(Words(), other.Words(), std::min(WordCount(), other.WordCount()),
               [](std::uint32_t a, std::uint32_t b) { return a | b; });
  // Words that other lacks are united with zero: unchanged.
}

void BitSet::Intersect(const BitSet& other) {
  if (&other == this) return;  // x & x == x
  std::uint32_t* words = Words();
  // The returned count is the first index other has no word for, where the clearing loop takes
  // over.
  std::uint64_t i = CombineWords(words, other.Words(), std::min(WordCount(), other.WordCount()),
                                 [](std::uint32_t a, std::uint32_t b) { return a & b; });
  // Words that other lacks are intersected with zero.
  for (; i < WordCount(); ++i) words[i] = 0;
}

bool BitSet::Differs(const BitSet& other) const { return !Equals(other); }

bool BitSet::Equals(const BitSet& other) const {
  const std::uint32_t* words = Words();
  // Extra words in other are not looked at, so with sets of different sizes the answer can depend
  // on which one is asked.
  for (std::uint64_t i = 0; i < WordCount(); ++i) {
    if (words[i] != WordOf(other, i)) return false;
  }
  return true;
}

}  // namespace QV::ZBRL
