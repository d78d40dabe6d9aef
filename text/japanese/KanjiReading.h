// JapaneseNormalizer::KanjiReading: the romaji reading of one Kanji.
//
//     UniString r = JapaneseNormalizer::KanjiReading(allocator, 0x5E02);   // "SHI"
//
// Thread-safety: reads constant data only.

#ifndef QV_TEXT_JAPANESE_KANJIREADING_H
#define QV_TEXT_JAPANESE_KANJIREADING_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {
namespace JapaneseNormalizer {

// The reading of `cp` in upper-case romaji without blanks, on `allocator`;
// empty outside U+4E00-U+9FA5 and U+FA0C-U+FA2D or for a Kanji without a
// reading.
UniString KanjiReading(ZBRL::Allocator* allocator, std::uint32_t cp);

// The row of `cp` in KanjiReadingTable, -1 when it has none (U+3012 has
// row 0).
std::int32_t KanjiReadingRow(std::uint32_t cp);

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_KANJIREADING_H
