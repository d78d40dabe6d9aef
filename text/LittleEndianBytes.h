// Reading the little-endian words of the generated data blobs (the
// Japanese word lexicon, reading dictionary and kana trie, the Chinese word
// dictionary), byte by byte so that any alignment and host order read them.
//
// Thread-safety: pure functions.

#ifndef QV_TEXT_LITTLEENDIANBYTES_H
#define QV_TEXT_LITTLEENDIANBYTES_H

#include <cstdint>

namespace QV {

inline std::uint32_t Read32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline std::uint16_t Read16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace QV

#endif  // QV_TEXT_LITTLEENDIANBYTES_H
