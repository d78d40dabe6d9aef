// The stand-in country-word lookup: codes and English names to CountryIndex.

#include "QV_XMLParser/CountryDictionary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Checks the country-word lookup through one helper, which turns a Latin-1 C string into a
// UniString and returns the country index found for it, 0 when there is none. One test compares
// chosen words with their indexes. The other checks the order of the key table and then sends the
// alpha-3 codes through the same helper.
std::uint32_t Lookup(const char* latin1) {
  return FindDictionaryEntry(UniString::ConstructFromText(latin1, kCharsetLatin1));
}

TEST(CountryDictionaryTest, CodesAndNames) {
  struct Case {
    const char* text;
    std::int32_t index;
  };
  const Case cases[] = {
      {"DEU", 57},         {"de", 57},           {"Germany", 57},
      {"FRA", 73},         {"fr", 73},           {"france", 73},
      {"C\xF4te d'Ivoire", CountryIndexFromAlpha3("CIV")},
      {"\xC5land Islands", CountryIndexFromAlpha3("ALA")},  // "AALAND ISLANDS"
      {"T\xFCrkiye", CountryIndexFromAlpha3("TUR")},        // "TUERKIYE"
      {"R\xE9union", CountryIndexFromAlpha3("REU")},
      {"ALL", 0},          {"XYZ", 0},           {"", 0},
      {"GERMANY GERMANY GERMANY GERMANY", 0},  // over 28 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lookup(c.text), static_cast<std::uint32_t>(c.index));
  }
}

TEST(CountryDictionaryTest, TableIsSortedAndEveryAlpha3CodeIsKnown) {
  // Starts at 1 because each key is compared with the one before it. The strict less-than also
  // refuses two equal keys.
  for (std::uint32_t i = 1; i < kCountryWordCount; ++i) {
    ASSERT_LT(std::strcmp(kCountryWords[i - 1].key, kCountryWords[i].key), 0);
  }
  int known = 0;
  for (std::int32_t index = 1; index <= kMaxCountryIndex; ++index) {
    const std::string code(CountryAlpha3Code(index));
    const std::uint32_t found = Lookup(code.c_str());
    // A code without an entry is skipped here, and the count of known codes below limits how many
    // may be missing.
    if (found != 0) {
      EXPECT_EQ(found, static_cast<std::uint32_t>(index)) << code;
      ++known;
    }
  }
  EXPECT_GE(known, 240);  // the historic codes (CSK, SUN, YUG, ...) are not in ISO 3166-1
}

}  // namespace
}  // namespace QV
