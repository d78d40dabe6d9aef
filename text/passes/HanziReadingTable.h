// HanziReadingTable and CantoneseReadingTable: the per-character readings of
// the Hanzi passes.
//
// HanziReadingTable: one reading number per ideograph of U+3400-U+9FC3
// followed by U+F900-U+FA2D, 0 meaning no reading; the number indexes
// HanziReadingTexts, whose texts are ASCII pinyin (u with diaeresis as the
// byte 0xFC) ending in a tone digit 1-5 (5: neutral): 中 "zhong1", 女 "n\xFC3".
// CantoneseReadingTable: the ideographs of U+3400-U+FA17 that have a Jyutping
// reading, ascending, each with its reading (letters and a tone digit 1-6):
// 香 "hoeng1". Generated at build time (tools/gen_hanzi_readings.py, from the
// Unihan readings of Debian unicode-data).
//
//     const char* pinyin = HanziReadingOf(0x4E2D);      // "zhong1"
//     const char* jyutping = CantoneseReadingOf(0x9999);  // "hoeng1"
//
// Constant data: may be read from any thread.

#ifndef QV_TEXT_HANZIREADINGTABLE_H
#define QV_TEXT_HANZIREADINGTABLE_H

#include <cstdint>

namespace QV {

inline constexpr std::uint32_t kHanziReadingFirstBlock = 0x9FC3 - 0x3400 + 1;
inline constexpr std::uint32_t kHanziReadingNumberCount = kHanziReadingFirstBlock + (0xFA2D - 0xF900 + 1);

extern const std::uint16_t HanziReadingNumbers[kHanziReadingNumberCount];
extern const std::uint32_t HanziReadingTextCount;
extern const char* const HanziReadingTexts[];
// The number of the reading "xia4" (厦 before 门).
extern const std::uint16_t HanziReadingXiaNumber;

extern const std::uint32_t CantoneseReadingCount;
extern const std::uint16_t CantoneseReadingCodes[];
extern const std::uint16_t CantoneseReadingIndexes[];
extern const char* const CantoneseReadingTexts[];

// The reading number of `code`; 0 outside the two ranges or without reading.
std::uint16_t HanziReadingNumberOf(std::uint32_t code);
// The pinyin reading of `code`, or nullptr when it has none.
const char* HanziReadingOf(std::uint32_t code);
// The Jyutping reading of `code`, or nullptr when the table has none.
const char* CantoneseReadingOf(std::uint32_t code);

}  // namespace QV

#endif  // QV_TEXT_HANZIREADINGTABLE_H
