// KanjiReadingTable: the Sino-Japanese reading of single Kanji in romaji,
// two parallel arrays sorted by key. Row 0 is the postal mark U+3012 with
// "ZIP: "; then the Kanji of U+4E00-U+9FA5 and U+FA0C-U+FA2D that have a
// reading: lower-case letters and one blank, a long o written "ou"
// (東 "tou ", 市 "shi "). Generated at build time
// (tools/japanese/gen_kanji_readings.py, from the Unihan readings of Debian
// unicode-data).
//
// Constant data: may be read from any thread.

#ifndef QV_TEXT_JAPANESE_KANJIREADINGTABLE_H
#define QV_TEXT_JAPANESE_KANJIREADINGTABLE_H

#include <cstdint>

namespace QV {

extern const std::uint32_t KanjiReadingCount;
extern const std::uint16_t KanjiReadingKeys[];
extern const char* const KanjiReadingTexts[];

}  // namespace QV

#endif  // QV_TEXT_JAPANESE_KANJIREADINGTABLE_H
