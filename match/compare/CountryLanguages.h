// The languages of a country as the matching library uses them: the primary
// language selects the sound rules and the Russian rules of the pair
// re-scoring; the language set is carried along.
//
// Bits: 1 German, 2 English, 4 French, 8 Spanish, 16 Italian, 64 Russian.
// Countries without an entry (and every index outside 9..228) give {0, 0}.
//
//     LanguageGroup g = GetCountryLanguages(Country::kCAN);   // {2, 6}
//
// Thread-safety: a constant table.
#pragma once

#include <cstdint>

namespace QV {

struct LanguageGroup {
  std::uint32_t primaryLanguage = 0;
  std::uint32_t languageSet = 0;
};

LanguageGroup GetCountryLanguages(std::int32_t country);

}  // namespace QV
