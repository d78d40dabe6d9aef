/*
 * Finds pinyin by direct index through a reading number, and Jyutping by binary search in an
 * ascending code list.
 */
#include "text/passes/HanziReadingTable.h"

#include <algorithm>

namespace QV {

std::uint16_t HanziReadingNumberOf(std::uint32_t code) {
  std::uint32_t index;
  if (code >= 0x3400 && code <= 0x9FC3) {
    index = code - 0x3400;
  } else if (code >= 0xF900 && code <= 0xFA2D) {
    // The second range follows the first without a gap: U+9FC3 has index 27587, U+F900 has 27588.
    index = kHanziReadingFirstBlock + (code - 0xF900);
  } else {
    return 0;
  }
  const std::uint16_t number = HanziReadingNumbers[index];
  return number < HanziReadingTextCount ? number : 0;
}

const char* HanziReadingOf(std::uint32_t code) {
  const std::uint16_t number = HanziReadingNumberOf(code);
  return number == 0 ? nullptr : HanziReadingTexts[number];
}

const char* CantoneseReadingOf(std::uint32_t code) {
  if (code > 0xFFFF) return nullptr;
  const std::uint16_t* end = CantoneseReadingCodes + CantoneseReadingCount;
  const std::uint16_t* at = std::lower_bound(CantoneseReadingCodes, end, static_cast<std::uint16_t>(code));
  // A code in a gap lands on the next larger one; past the last, `end` must not be read.
  if (at == end || *at != code) return nullptr;
  return CantoneseReadingTexts[CantoneseReadingIndexes[at - CantoneseReadingCodes]];
}

}  // namespace QV
