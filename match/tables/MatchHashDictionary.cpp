// Perfect-hash lookup of the built-in dictionaries (see
// MatchHashDictionary.h).

#include "match/tables/MatchHashDictionary.h"

#include "base/Hash.h"

namespace QV {

// Hashes the text once, splits the hash into a bucket and a slot, XORs the bucket's displacement
// into the slot, and confirms the candidate with a 16-bit check; ids start at 1, and 0 means
// absent.
std::uint32_t PerfectHashFind(const MatchHashDictionary& dictionary, const std::uint8_t* text,
                              std::uint32_t length) {
  if (text == nullptr || length == 0 || length > dictionary.longestKey || dictionary.size == 0) {
    return 0;
  }
  const std::uint32_t h = ZBRL::JenkinsLookup2Hash(text, length, dictionary.seed, true);
  const std::uint32_t bucket = h & dictionary.bucketMask;
  const std::uint32_t d = dictionary.displacement16 != nullptr ? dictionary.displacement16[bucket]
                                                               : dictionary.displacement8[bucket];
  // Widened to 64 bits so that adding 1 to 0xFFFFFFFF cannot wrap to 0 and slip past the size
  // test.
  const std::uint64_t id = static_cast<std::uint64_t>((h >> dictionary.shift) ^ d) + 1;
  if (id > dictionary.size) return 0;
  const std::uint32_t check = (length ^ ZBRL::PearsonHash16(text, length)) & 0xFFFFu;
  return dictionary.check[id] == check ? static_cast<std::uint32_t>(id) : 0;
}

}  // namespace QV
