// The built-in country-recognition dictionary: codes and names to
// CountryIndex and parent country, the caller's string normalised in place.

#include <gtest/gtest.h>

#include <string>

#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/CountryWordRecords.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

std::int32_t Lookup(const char* latin1) {
  UniString word = UniString::ConstructFromText(latin1, kCharsetLatin1);
  return FindDictionaryEntry(word);
}

TEST(FindDictionaryEntryTest, CodesAndNames) {
  struct Case {
    const char* text;
    std::int32_t index;
  };
  const Case cases[] = {
      {"DEU", 57},         {"Germany", 57},
      {"FRA", 73},         {"fr", 73},           {"france", 73},
      {"GB", Country::kGBR}, {"CAN", Country::kCAN}, {"STP", Country::kSTP},
      // Alpha-2 codes that end ordinary address lines as state codes or
      // street words name no country here.
      {"de", 0},           {"CA", 0},            {"ST", 0},         {"SE", 0},
      // Nor do the Italian and Brazilian province codes that are another
      // country's code, but for the codes of the countries whose addresses
      // end in them.
      {"GE", 0},           {"bo", 0},            {"TO", 0},         {"BA", 0},
      {"FR", 73},          {"CH", Country::kCHE},
      {"Deutschland", 57}, {"Allemagne", 57},    {"Alemania", 57},  {"Niemcy", 57},
      {"C\xF4te d'Ivoire", Country::kCIV},
      {"\xC5land Islands", Country::kALA},
      {"T\xFCrkiye", Country::kTUR},
      {"Hrvatska", Country::kHRV},  // a name in the country's own language
      {"R\xE9union", Country::kREU},
      {"Republic of Korea", Country::kKOR},
      {"CS", Country::kSCG}, {"Yugoslavia", Country::kYUG}, {"SUN", Country::kSUN},
      {"ALL", 0},          {"XYZ", 0},           {"", 0},
      {"GERMANY GERMANY GERMANY GERMANY", 0},  // 28 characters without its spaces is the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lookup(c.text), c.index);
  }
}

TEST(FindDictionaryEntryTest, EveryAlpha3CodeGivesItsOwnIndex) {
  for (std::int32_t index = 1; index <= kMaxCountryIndex; ++index) {
    const std::string code(CountryAlpha3Code(index));
    EXPECT_EQ(Lookup(code.c_str()), index) << code;
  }
}

TEST(FindDictionaryEntryTest, NormalisesTheCallersStringInPlace) {
  UniString word = UniString::ConstructFromText("deutsch land", kCharsetLatin1);
  EXPECT_EQ(FindDictionaryEntry(word), 57);
  EXPECT_TRUE(word.EqualsAscii("DEUTSCHLAND"));
  UniString missing = UniString::ConstructFromText("nowhere land", kCharsetLatin1);
  EXPECT_EQ(FindDictionaryEntry(missing), 0);
  EXPECT_TRUE(missing.EqualsAscii("NOWHERELAND"));
}

TEST(FindDictionaryEntryTest, ParentCountries) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int32_t parent;
  };
  const Case cases[] = {
      {"PRI", Country::kPRI, Country::kUSA}, {"Puerto Rico", Country::kPRI, Country::kUSA},
      {"GIB", Country::kGIB, Country::kGBR}, {"ALA", Country::kALA, Country::kFIN},
      {"HKG", Country::kHKG, Country::kCHN}, {"BRA", Country::kBRA, Country::kBRA},
      {"DEU", Country::kDEU, Country::kDEU},  // no parent: the country itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lookup(c.text), c.country);
    UniString w = UniString::ConstructFromText(c.text, kCharsetLatin1);
    EXPECT_EQ(FindDictionaryEntryParent(w), c.parent);
  }
  EXPECT_EQ(Country::kPRI, 173);
  EXPECT_EQ(Country::kUSA, 224);
}

TEST(FindDictionaryEntryTest, TheBoundComesAfterTheSpacesGo) {
  // 28 letters: SAINTVINCENTANDTHEGRENADINES.
  EXPECT_EQ(Lookup("SAINTVINCENT AND THEGRENADINES"), Country::kVCT);  // 30 with two blanks
  EXPECT_EQ(Lookup("SAINTVINCENTANDTHEGRENADINESX"), 0);               // 29 characters
  EXPECT_EQ(Lookup("   "), 0);
  EXPECT_EQ(Lookup("-.-"), 0);
}

TEST(FindDictionaryEntryTest, RecordsCarryKindAndLengths) {
  UniString w = UniString::ConstructFromText("Georgia", kCharsetLatin1);
  const std::uint32_t e = FindCountryRecognitionEntry(w, true);
  ASSERT_NE(e, 0u);
  CountryNameMatch m{};
  EXPECT_EQ(FillCountryWordMatchBasic(m, static_cast<std::int32_t>(e)), 0);
  EXPECT_EQ(m.iCountry, Country::kGEO);
  EXPECT_EQ(m.ucKind, 9);  // also a US state
  EXPECT_EQ(m.usKeyLength, 7);
  UniString us = UniString::ConstructFromText("United States", kCharsetLatin1);
  const std::uint32_t u = FindCountryRecognitionEntry(us, true);
  ASSERT_NE(u, 0u);
  EXPECT_EQ(FillCountryWordMatchBasic(m, static_cast<std::int32_t>(u)), 0);
  EXPECT_EQ(m.usKeyLength, 12);  // the name's length without its blank
  EXPECT_EQ(m.ucKind, 1);
}

// The reference length is the blank-free one, as the looked-up text is:
// "UNITED KINGDOM" matches whole with score 100.
TEST(FindDictionaryEntryTest, NamesWithBlanksScoreAsWholeMatches) {
  UniString w = UniString::ConstructFromText("UNITED KINGDOM", kCharsetLatin1);
  const std::uint32_t e = FindCountryRecognitionEntry(w, true);
  ASSERT_NE(e, 0u);
  CountryNameMatch m{};
  std::uint32_t value = 0;
  EXPECT_EQ(FillCountryWordMatch(m, value, 1, w, w, static_cast<std::int32_t>(e)), 0);
  EXPECT_EQ(m.iCountry, Country::kGBR);
  EXPECT_EQ(m.usKeyLength, 13);
  EXPECT_EQ(m.ucScore, 100);
}

}  // namespace
}  // namespace QV
