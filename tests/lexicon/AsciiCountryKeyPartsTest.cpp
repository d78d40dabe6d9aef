// The parts of an ASCII key, looked up from one filtered copy, find the very
// entries that normalising each part on its own finds in the built-in
// country dictionary.

#include "lexicon/AsciiCountryKeyParts.h"

#include <gtest/gtest.h>

#include <string>

#include "lexicon/CountryRecognitionDictionary.h"

namespace QV {
namespace {

UniString Key(std::u16string_view units) {
  return UniString::ConstructFromUnitsCounted(units.data(), static_cast<std::uint32_t>(units.size()));
}

// The entry of a part found the long way: a copy, normalised in place.
std::uint32_t NormalisedEntry(const UniString& key, std::int32_t start, std::int32_t length) {
  UniString part = UniString::ConstructSubstring(key, start, length);
  return FindCountryRecognitionEntry(part, true);
}

TEST(AsciiCountryKeyPartsTest, EveryPartFindsTheEntryOfItsNormalisedForm) {
  // Punctuation inside and around names, lower case, blanks (a second text
  // keeps them), parts that filter to nothing, and parts longer than any key.
  const std::u16string_view keys[] = {
      u"M5H2N2,CANADA",         u"100QUEENSTW,TORONTOONM5H2N2,",
      u"deutsch-land",          u"U.S.A.",
      u"NEW ZEALAND",           u"-.,;/",
      u"ST.-GALLEN,SCHWEIZ",    u"REPUBLIQUEFRANCAISE-FRANCEABCDEFGHIJKLMNOP",
  };
  int found = 0;
  for (std::u16string_view units : keys) {
    SCOPED_TRACE(std::string(units.begin(), units.end()));
    const UniString key = Key(units);
    AsciiCountryKeyParts parts;
    ASSERT_TRUE(parts.Build(key));
    const auto n = static_cast<std::int32_t>(units.size());
    for (std::int32_t start = 0; start < n; ++start) {
      for (std::int32_t length = 1; start + length <= n; ++length) {
        std::uint32_t entry = 0xFFFFFFFF;
        ASSERT_TRUE(parts.Find(start, length, entry));
        ASSERT_EQ(entry, NormalisedEntry(key, start, length)) << start << "+" << length;
        found += entry != 0 ? 1 : 0;
      }
    }
  }
  // The table holds country names, so the comparison is not one of zeros.
  EXPECT_GT(found, 5);
}

TEST(AsciiCountryKeyPartsTest, APartOutsideTheKeyIsLeftToTheCaller) {
  const UniString key = Key(u"CANADA");
  AsciiCountryKeyParts parts;
  ASSERT_TRUE(parts.Build(key));
  std::uint32_t entry = 7;
  EXPECT_FALSE(parts.Find(-1, 3, entry));
  EXPECT_FALSE(parts.Find(0, 0, entry));
  EXPECT_FALSE(parts.Find(4, 3, entry));
  EXPECT_FALSE(parts.Find(0x7FFFFFFF, 0x7FFFFFFF, entry));
  EXPECT_EQ(entry, 7u);
  EXPECT_TRUE(parts.Find(0, 6, entry));
  EXPECT_NE(entry, 0u);
}

TEST(AsciiCountryKeyPartsTest, KeysItCannotFilterAreRefused) {
  const std::u16string_view refused[] = {
      u"",
      u"M\u00DCNCHEN",      // a Latin-1 letter the transliteration spells out
      u"STRA\u1E9EE",       // a capital sharp s
      std::u16string_view(u"A\0B", 3),
      u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLM",  // 65 units
  };
  for (std::u16string_view units : refused) {
    AsciiCountryKeyParts parts;
    EXPECT_FALSE(parts.Build(Key(units))) << units.size();
    std::uint32_t entry = 7;
    EXPECT_FALSE(parts.Find(0, 1, entry));
  }
}

}  // namespace
}  // namespace QV
