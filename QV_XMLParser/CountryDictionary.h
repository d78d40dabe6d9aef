// FindDictionaryEntry: the country of a country word (code or name).
//
// Stand-in: the word lexicon of the free-form hint parser will provide
// FindDictionaryEntry over its full dictionary (country names in several
// languages among its words); until then this lookup knows the ISO 3166-1
// alpha-3 and alpha-2 codes and the English short names of iso-codes
// (tools/gen_country_dictionary.py), and answers the CountryIndex directly.
//
//     FindDictionaryEntry(UniString::ConstructFromText("fra", 9));      // 73
//     FindDictionaryEntry(UniString::ConstructFromText("Germany", 9));  // 57
//
// Thread-safety: constant data, pure function.

#ifndef QV_XMLPARSER_COUNTRYDICTIONARY_H
#define QV_XMLPARSER_COUNTRYDICTIONARY_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

struct CountryWord {
  const char* key;     // normalised: space, 0-9 and A-Z only
  std::int32_t index;  // CountryIndex
};

inline constexpr std::uint32_t kCountryWordCount = 721;
extern const CountryWord kCountryWords[kCountryWordCount];  // sorted by key

// Works on a copy of `text`: any script to Latin, upper case, only space,
// 0-9 and A-Z kept; an empty result or one longer than 28 characters gives
// 0. Otherwise the CountryIndex of the word, 0 when it is not known.
std::uint32_t FindDictionaryEntry(const UniString& text);

}  // namespace QV

#endif  // QV_XMLPARSER_COUNTRYDICTIONARY_H
