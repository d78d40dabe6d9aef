// Single-Kanji readings (see KanjiReading.h).

#include "text/japanese/KanjiReading.h"

#include "text/charset/CharsetCodes.h"
#include "text/japanese/KanjiReadingTable.h"
#include "text/japanese/RomajiNormalization.h"

namespace QV {
namespace JapaneseNormalizer {

// Halves the range [lo, hi) until lo is the first key not below cp, so the key array must stay
// sorted.
std::int32_t KanjiReadingRow(std::uint32_t cp) {
  // The keys are 16 bits wide, so a larger code point cannot have a row.
  if (cp > 0xFFFF) return -1;
  std::uint32_t lo = 0;
  std::uint32_t hi = KanjiReadingCount;
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (KanjiReadingKeys[mid] < cp) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // When every key is smaller, lo equals the count; that test must come before the key is read.
  return lo < KanjiReadingCount && KanjiReadingKeys[lo] == cp ? static_cast<std::int32_t>(lo) : -1;
}

UniString KanjiReading(ZBRL::Allocator* allocator, std::uint32_t cp) {
  // Keeps the postal mark, which has a row, from being answered as a reading.
  if (!((cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xFA0C && cp <= 0xFA2D))) {
    return UniString(allocator);
  }
  const std::int32_t row = KanjiReadingRow(cp);
  if (row < 0) return UniString(allocator);
  UniString out = UniString::ConstructFromTextWithAllocator(allocator, KanjiReadingTexts[row],
                                                            kCharsetLatin1);
  // Turns the table's "shi " into "SHI".
  NormalizeRomaji(allocator, out);
  return out;
}

}  // namespace JapaneseNormalizer
}  // namespace QV
