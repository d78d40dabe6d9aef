// HanjaReadingTable: the Korean reading of each Hanja ideograph.
//
// 9,000-odd ideograph codes of U+4E00-U+FA2D in ascending order, each with
// one reading in the Yale romanisation of Korean, in small letters (one to
// seven letters): U+6F22 "han", U+5B57 "ca", U+570B "kwuk". The table is
// generated at build time (tools/gen_hanja_readings.py, from the Unihan
// kKorean readings of Debian unicode-data).
//
//     const char* reading = HanjaReadingOf(0x97D3);    // "han"
//
// Constant data: may be read from any thread.

#ifndef QV_TEXT_HANJAREADINGTABLE_H
#define QV_TEXT_HANJAREADINGTABLE_H

#include <cstdint>

namespace QV {

// Number of ideographs in the table.
extern const std::uint32_t HanjaReadingCount;
// The ideograph codes, ascending.
extern const std::uint16_t HanjaReadingCodes[];
// For each code, the index of its reading in HanjaReadingTexts.
extern const std::uint16_t HanjaReadingIndexes[];
// The different readings, in alphabetical order.
extern const char* const HanjaReadingTexts[];

// The reading of `code`, or nullptr when the table has none.
const char* HanjaReadingOf(char16_t code);

}  // namespace QV

#endif  // QV_TEXT_HANJAREADINGTABLE_H
