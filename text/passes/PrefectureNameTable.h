// PrefectureNameTable: the 47 prefecture names read by MatchPrefectureName,
// one record per slot of a perfect hash of the names' first two characters
// (slot = (h >> 27) ^ PrefectureNameDisplacement[h & 31]).
// The three names of four characters keep two characters in the key and two
// in the suffix. Generated (tools/japanese/gen_prefecture_names.py).
//
// Constant data: may be read from any thread.

#ifndef QV_TEXT_PASSES_PREFECTURENAMETABLE_H
#define QV_TEXT_PASSES_PREFECTURENAMETABLE_H

#include <cstdint>

namespace QV {

inline constexpr std::uint32_t kPrefectureNameCount = 47;

struct PrefectureNameRecord {
  char16_t key[2];
  std::uint32_t value;         // 20 bits, rising in kana order
  std::uint8_t suffixLength;   // units: 1 or 2
  char16_t suffix[2];
};

// The lookup2 seed of the slot hash.
extern const std::uint32_t PrefectureNameSeed;
extern const std::uint8_t PrefectureNameDisplacement[32];
extern const PrefectureNameRecord PrefectureNameTable[kPrefectureNameCount];

}  // namespace QV

#endif  // QV_TEXT_PASSES_PREFECTURENAMETABLE_H
