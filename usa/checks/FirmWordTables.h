// The built-in tables of the firm-name comparison: the firm-word table
// (abbreviations, numerals and plural forms of firm-name words and the
// standard form of each) and the firm stop-word set, each behind a minimal
// perfect hash that stores only the length and a 16-bit check of a key,
// never its characters. Generated at build time by
// tools/usa/gen_firm_words.py from the authored lists of
// tools/usa/firm_words/; read through FindFirmWord and FindFirmStopWord
// (FirmNameWords.h).
//
// Thread-safety: constant data.

#ifndef QV_USA_CHECKS_FIRMWORDTABLES_H
#define QV_USA_CHECKS_FIRMWORDTABLES_H

#include <cstdint>

namespace QV::FirmWordTables {

// Positions 1 to kWordCount; entry 0 of each per-position array is unused.
extern const std::uint32_t kWordCount;
extern const std::uint16_t kWordDisplacements[512];
extern const std::uint8_t kWordLengths[];
extern const std::uint16_t kWordChecks[];
extern const char* const kWordReplacements[];

extern const std::uint32_t kStopWordCount;
extern const std::uint8_t kStopWordDisplacements[64];
extern const std::uint8_t kStopWordLengths[];
extern const std::uint16_t kStopWordChecks[];

}  // namespace QV::FirmWordTables

#endif  // QV_USA_CHECKS_FIRMWORDTABLES_H
