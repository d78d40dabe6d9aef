/*
 * Checks the number dictionaries at three levels: the raw key search by dictionary index, the
 * lookup by country with its flag bits, and the mapping from country to dictionary. The key rows
 * included inside the namespace are the reference data: each key must lead to a value slot of its
 * own that holds the packed record of its row. The other tests spot-check unpacked records, texts
 * that must miss and unusual country numbers. An id of 0 stands for a miss.
 */
#include "match/tables/NumberFormDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

#include "match/tables/NumberFormKeys.inc"

// The length is passed explicitly, so an empty text or a trailing blank reaches the dictionary
// unchanged. The record comes back on a miss too, which lets NonKeys compare it with
// kNumberFormNotFound.
NumberFormInfo Lookup(std::int32_t country, const std::string& text, std::uint32_t flags = 0,
                      bool* found = nullptr) {
  NumberFormInfo info{};
  const bool f = LookupNumberForm(country, reinterpret_cast<const std::uint8_t*>(text.data()),
                                  static_cast<std::uint32_t>(text.size()), flags, info);
  if (found != nullptr) *found = f;
  return info;
}

bool Found(std::int32_t country, const std::string& text) {
  bool found = false;
  Lookup(country, text, 0, &found);
  return found;
}

TEST(NumberFormDictionary, EveryKeyFindsItsRecord) {
  std::map<int, std::map<int, int>> kinds;
  std::map<int, std::size_t> longest;
  // The dictionary number is part of the entry because an id indexes that dictionary's own values
  // array; equal ids in two dictionaries are no clash.
  std::set<std::pair<int, std::uint32_t>> ids;
  for (const NumberFormKeyRow& row : kNumberFormKeyRows) {
    const auto index = static_cast<NumberFormDictionaryIndex>(row.dictionary);
    const auto* text = reinterpret_cast<const std::uint8_t*>(row.key);
    const auto length = static_cast<std::uint32_t>(std::strlen(row.key));
    const std::uint32_t id = FindNumberForm(index, text, length);
    ASSERT_NE(id, 0u) << row.key;
    // Two keys that share a slot fail here even when their packed records are equal, which the
    // next comparison could not tell.
    EXPECT_TRUE(ids.insert({row.dictionary, id}).second) << row.key;
    EXPECT_EQ(kNumberFormDictionaries[index].values[id], row.packed) << row.key;
    ++kinds[row.dictionary][UnpackNumberForm(row.packed).m_i32NumberKind];
    longest[row.dictionary] = std::max(longest[row.dictionary], std::strlen(row.key));
  }
  EXPECT_EQ(std::size(kNumberFormKeyRows), 23451u);
  // Keys per kind of the Canada dictionary, the largest.
  const std::map<int, int> canada = {{1, 275}, {2, 270}, {3, 72}, {4, 72},
                                     {5, 999}, {6, 1998}, {7, 95}, {10, 108}};
  // Map equality also rejects a kind that is not listed. The counts fit simple sums: 72 is eight
  // tens times nine units, 1998 is twice 999, and 108 is 01 to 09 plus 001 to 099.
  EXPECT_EQ(kinds[kNumberFormsCanada], canada);
  const std::map<int, int> other = {{5, 999}, {6, 999}, {10, 108}};
  EXPECT_EQ(kinds[kNumberFormsOther], other);
  // Entries are in dictionary index order. A new dictionary needs an entry here, or the loop would
  // read past the array.
  const std::size_t expectLongest[] = {20, 15, 8, 25, 22, 25, 25, 20, 22, 5};
  for (int d = 0; d < kNumberFormDictionaryCount; ++d) {
    EXPECT_EQ(longest[d], expectLongest[d]) << d;
    EXPECT_EQ(kNumberFormDictionaries[d].hash.longestKey, expectLongest[d]) << d;
  }
}

TEST(NumberFormDictionary, Records) {
  using namespace Country;
  struct Case {
    std::int32_t country;
    const char* text;
    NumberFormInfo info;
  };
  // The third field is 1 for digit texts, 2 for words and 4 for Roman numerals. The last one is 1
  // just for the texts with a blank: "VINGT DEUX" has it, "VINGT-DEUX" does not. Hyphenated
  // English words have kinds 3 and 4, while hyphenated French ones keep 1 and 2.
  const Case cases[] = {
      {kUSA, "21ST", {21, 6, 1, 0, 0}},       {kUSA, "XXI", {21, 7, 4, 0, 0}},
      {kUSA, "I", {1, 7, 4, 0, 0}},           {kUSA, "021", {21, 10, 1, 0, 0}},
      {kUSA, "111TH", {111, 6, 1, 0, 0}},     {kUSA, "112TH", {112, 6, 1, 0, 0}},
      {kUSA, "113TH", {113, 6, 1, 0, 0}},     {kGBR, "FORTIETH", {40, 2, 2, 0, 0}},
      {kGBR, "FORTYFIRST", {41, 2, 2, 0, 0}}, {kGBR, "TWENTY-ONE", {21, 3, 2, 0, 0}},
      {kGBR, "TWENTY-FIRST", {21, 4, 2, 0, 0}},
      {kFRA, "VINGT-DEUX", {22, 1, 2, 0, 0}}, {kFRA, "VINGT DEUX", {22, 1, 2, 0, 1}},
      {kFRA, "VINGT", {20, 1, 2, 1, 0}},      {kFRA, "QUATRE-VINGT", {80, 2, 2, 1, 0}},
      {kFRA, "QUATRE-VINGT-DIX-NEUVIEME", {99, 2, 2, 0, 0}},
      {kFRA, "QUATRE-VINGT DIX NEUVIEME", {99, 2, 2, 0, 1}},
      {kFRA, "SOIXANTE-ET-ONZIEME", {71, 2, 2, 0, 0}},
      {kFRA, "1ER", {1, 6, 1, 0, 0}},         {kESP, "TREINTA UNA", {31, 1, 2, 0, 1}},
      {kESP, "VIGESIMO PRIMERA", {21, 2, 2, 0, 1}}, {kESP, "QUICUAGESIMO", {50, 2, 2, 1, 0}},
      {kITA, "VENTOTTESIMA", {28, 2, 2, 0, 0}}, {kITA, "VENTIQUATRO", {24, 1, 2, 0, 0}},
      {kBRA, "DEZESSEIS", {16, 1, 2, 0, 0}},  {kPRT, "DEZASSEIS", {16, 1, 2, 0, 0}},
      {kBRA, "DECIMA PRIMEIRA", {11, 2, 2, 0, 1}}, {kBRA, "VINTE E DUAS", {22, 1, 2, 0, 1}},
      {kCAN, "SIX", {6, 1, 2, 0, 0}},         {kDEU, "XII", {12, 7, 4, 0, 0}},
      {kJPN, "999TH", {999, 6, 1, 0, 0}},     {kJPN, "7", {7, 5, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    bool found = false;
    EXPECT_EQ(Lookup(c.country, c.text, 0, &found), c.info) << c.text;
    EXPECT_TRUE(found) << c.text;
  }
}

TEST(NumberFormDictionary, NonKeys) {
  using namespace Country;
  struct Case {
    std::int32_t country;
    const char* text;
  };
  // Matching is exact: "21ST " fails on its blank and "111ST" on its suffix, although 111TH is a
  // key. Some words differ by country, so DEZESSEIS and DEZASSEIS each miss where the other is
  // known.
  const Case cases[] = {
      {kFRA, "I"},           {kITA, "I"},           {kCAN, "I"},        {kUSA, "111ST"},
      {kJPN, "111ST"},       {kFRA, "VINGT-ET-UN"}, {kESP, "VIGESIMA PRIMERA"},
      {kCHE, "21ST"},        {kDEU, "ZWANZIG"},     {kDEU, "LXXXVIIII"}, {kJPN, "1000"},
      {kJPN, "0"},           {kJPN, "00"},          {kJPN, "XXI"},      {kUSA, "21ST "},
      {kUSA, ""},            {kPRT, "DEZESSEIS"},   {kBRA, "DEZASSEIS"},
  };
  for (const Case& c : cases) {
    bool found = true;
    EXPECT_EQ(Lookup(c.country, c.text, 0, &found), kNumberFormNotFound) << c.text;
    EXPECT_FALSE(found) << c.text;
  }
  for (const char* text : {"II", "21E"}) {
    EXPECT_TRUE(Found(kFRA, text)) << text;
    EXPECT_TRUE(Found(kCAN, text)) << text;
  }
  EXPECT_TRUE(Found(kCAN, "21ST"));
  for (const char* text : {"21E", "21O", "21A"}) EXPECT_TRUE(Found(kCHE, text)) << text;
  // Nine bytes are refused before hashing for the German dictionary.
  EXPECT_EQ(FindNumberForm(kNumberFormsGerman, reinterpret_cast<const std::uint8_t*>("LXXXVIIIX"), 9),
            0u);
}

TEST(NumberFormDictionary, TrailingPeriod) {
  using namespace Country;
  // Bit 0 changes the kind of Roman numerals and plain digits; zero-padded and suffixed numbers
  // keep theirs.
  EXPECT_EQ(Lookup(kUSA, "XXI", 1).m_i32NumberKind, NF_ROMAN_PERIOD);
  EXPECT_EQ(Lookup(kUSA, "21", 1).m_i32NumberKind, NF_DIGITS_PERIOD);
  EXPECT_EQ(Lookup(kUSA, "021", 1).m_i32NumberKind, NF_ZERO_PADDED);
  EXPECT_EQ(Lookup(kUSA, "21ST", 1).m_i32NumberKind, NF_DIGIT_ORDINAL);
  EXPECT_EQ(Lookup(kUSA, "21", 2).m_i32NumberKind, NF_DIGITS);  // other bits ignored
}

TEST(NumberFormDictionary, DictionaryByCountry) {
  using namespace Country;
  EXPECT_EQ(NumberFormDictionaryOf(kGUY), kNumberFormsSpanish);
  EXPECT_EQ(NumberFormDictionaryOf(kTTO), kNumberFormsEnglish);
  EXPECT_EQ(NumberFormDictionaryOf(kAUT), kNumberFormsGerman);
  EXPECT_EQ(NumberFormDictionaryOf(kBEL), kNumberFormsFrench);
  EXPECT_EQ(NumberFormDictionaryOf(kCHE), kNumberFormsSwitzerland);
  // Country numbers 0, -7 and 251 get the fallback dictionary, not an error.
  EXPECT_EQ(NumberFormDictionaryOf(0), kNumberFormsOther);
  EXPECT_EQ(NumberFormDictionaryOf(-7), kNumberFormsOther);
  EXPECT_EQ(NumberFormDictionaryOf(251), kNumberFormsOther);
}

TEST(NumberFormDictionary, CountrySuffixSetIsEmpty) {
  const auto* key = reinterpret_cast<const std::uint8_t*>("STRASSE$$$");
  EXPECT_EQ(FindCountrySuffixWord(key, 10), 0u);
  EXPECT_EQ(FindCountrySuffixWordChecked(key, 10), 0u);
  // Length 4 presents only "STRA" to the checked search.
  EXPECT_EQ(FindCountrySuffixWordChecked(key, 4), 0u);
}

}  // namespace
}  // namespace QV
