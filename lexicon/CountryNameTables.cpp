// Country names in eighteen languages.

#include "lexicon/CountryNameTables.h"

namespace QV {

namespace {

// Picks a stored name by index and language and decodes it into a new string on the caller's
// allocator, falling back to the English name when the chosen language yields an empty one.
UniString Decode(ZBRL::Allocator* allocator, const char* text, CharsetCode charset) {
  // The decoder's status is not looked at: whatever it produced is the text.
  return UniString::ConstructFromTextWithAllocator(allocator, text, charset);
}

}  // namespace

UniString GetCountryName(ZBRL::Allocator* allocator, std::int32_t countryIndex,
                         CountryNameLanguage language) {
  if (countryIndex < 0 || countryIndex > 251) return UniString(allocator);
  const char* english = kCountryNameTables[kCountryNameEnglish][countryIndex];
  // The language is unsigned, so a negative number converted to it is also above the range and
  // chooses English before the tables are indexed with it.
  if (language == kCountryNameEnglish || language >= kCountryNameLanguageCount) {
    return Decode(allocator, english, kCharsetLatin1);
  }
  UniString name = Decode(allocator, kCountryNameTables[language][countryIndex],
                          kCountryNameCharsets[language]);
  if (!name.IsEmpty()) return name;
  return Decode(allocator, english, kCharsetLatin1);
}

UniString GetCrownDependencyName(ZBRL::Allocator* allocator, std::int32_t dependencyIndex,
                                 CountryNameLanguage language) {
  if (dependencyIndex < 0 || dependencyIndex > 3) return UniString(allocator);
  const char* own = nullptr;
  CharsetCode charset = kCharsetLatin1;
  if (language == 6) {
    own = kCrownDependencyNamesFrench[dependencyIndex];
  } else if (language == 10) {
    own = kCrownDependencyNamesJapanese[dependencyIndex];
    // The Japanese names share the code page of the Japanese country table, while the French ones
    // stay in Latin-1.
    charset = kCountryNameCharsets[10];
  }
  if (own != nullptr) {
    UniString name = Decode(allocator, own, charset);
    // An empty own name, as at index 0, falls through to the English table.
    if (!name.IsEmpty()) return name;
  }
  return Decode(allocator, kCrownDependencyNamesEnglish[dependencyIndex], kCharsetLatin1);
}

}  // namespace QV
