// CountryNameTables: the name of a country in one of eighteen languages.
//
// One table per language, 252 entries indexed by CountryIndex (entry 0 the
// empty text, 251 a null end entry), each stored in its language's code
// page and decoded on every call. Where a language has no name for a
// country, the English name is returned. Languages (CountryNameLanguage):
//   0 Chinese (GBK)   1 Danish   2 German   3 English   4 Spanish
//   5 Finnish (ISO-8859-4)   6 French   7 Greek (ISO-8859-7)
//   8 Hungarian (ISO-8859-2)   9 Italian   10 Japanese (Shift_JIS)
//   11 Korean (UHC)   12 Dutch   13 Polish (ISO-8859-2)   14 Portuguese
//   15 Russian (WINDOWS-1251)   16 Arabic (WINDOWS-1256)   17 Swedish
// the others in ISO-8859-1; every value above 17 chooses English.
//
//     UniString de = GetCountryName(allocator, Country::kDEU, 2);   // "Deutschland"
//     UniString gg = GetCrownDependencyName(allocator, 1, 6);      // "Guernesey"
//
// Thread-safety: constant tables; each call allocates only on the allocator
// it is given.

#ifndef QV_LEXICON_COUNTRYNAMETABLES_H
#define QV_LEXICON_COUNTRYNAMETABLES_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

using CountryNameLanguage = std::uint32_t;
inline constexpr std::uint32_t kCountryNameLanguageCount = 18;
inline constexpr CountryNameLanguage kCountryNameEnglish = 3;

// The built-in tables (generated) and their code pages.
extern const char* const kCountryNameTables[kCountryNameLanguageCount][252];
extern const CharsetCode kCountryNameCharsets[kCountryNameLanguageCount];
extern const char* const kCrownDependencyNamesEnglish[4];
extern const char* const kCrownDependencyNamesFrench[4];
extern const char* const kCrownDependencyNamesJapanese[4];

// The name of `countryIndex` (0..251) in `language`, a new string on
// `allocator`; the English name where the language has none. Index 0, 251
// and any index outside 0..251 give the empty string.
UniString GetCountryName(ZBRL::Allocator* allocator, std::int32_t countryIndex,
                         CountryNameLanguage language);

// The name of a Crown dependency (1 Guernsey, 2 Isle of Man, 3 Jersey): French
// and Japanese have names of their own, every other language the English one.
// Index 0 and any index outside 0..3 give the empty string.
UniString GetCrownDependencyName(ZBRL::Allocator* allocator, std::int32_t dependencyIndex,
                                 CountryNameLanguage language);

}  // namespace QV

#endif  // QV_LEXICON_COUNTRYNAMETABLES_H
