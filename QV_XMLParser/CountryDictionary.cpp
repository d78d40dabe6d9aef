// The stand-in country-word lookup.

#include "QV_XMLParser/CountryDictionary.h"

#include <algorithm>
#include <cstring>

namespace QV {

// Reduces a copy of the text to a plain ASCII key of at most 28 characters and binary-searches the
// country table for an exact match; 0 stands for each kind of miss.
std::uint32_t FindDictionaryEntry(const UniString& text) {
  constexpr std::uint32_t kMaxWord = 28;
  UniString word(text);
  word.ApplyConversionPass(0, 0);
  word.ToUpper();
  word.ApplyFilterPass(0);
  const std::uint32_t n = word.GetUnitLength();
  if (n == 0 || n > kMaxWord) return 0;
  char key[kMaxWord + 1];
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = word.GetUnits()[i];
    if (u > 0x7F) return 0;  // filter 0 keeps ASCII only
    key[i] = static_cast<char>(u);
  }
  key[n] = '\0';
  const CountryWord* end = kCountryWords + kCountryWordCount;
  // The search relies on the table being in strcmp order and gives the first key not below the
  // word, so equality must still be tested.
  const CountryWord* found = std::lower_bound(
      kCountryWords, end, key,
      [](const CountryWord& w, const char* k) { return std::strcmp(w.key, k) < 0; });
  if (found == end || std::strcmp(found->key, key) != 0) return 0;
  return static_cast<std::uint32_t>(found->index);
}

}  // namespace QV
