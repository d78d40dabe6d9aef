/*
 * Checks the lookups that relate a word to its standard, short and long forms, and the functions
 * that build on such forms to strip plurals, split compounds and standardise a word. The caller
 * passes a mask of class bits, and the same word can match under one bit and fail under another.
 * Expected texts are compared by content after conversion to standard strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/ByteText.h"
#include "text/constants/CountryIndex.h"
#include "words/LineWordTests.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;

// Each class is a single bit, so classes can be combined in one mask. STREET is standard under
// kStreet and unknown under kCompass.
constexpr std::uint32_t kStreet = 0x800;
constexpr std::uint32_t kCompass = 0x200000;
constexpr std::uint32_t kVariant = 0x400000;

ByteText B(const char* text) { return ByteText::ConstructFromText(text); }
std::string S(const ByteText& t) { return std::string(t.GetText(), t.GetLength()); }

TEST(LineWordEntriesTest, StandardAndShortForms) {
  // A full form gives its abbreviation first, as STREET gives ST, and a short form gives itself
  // and then the full form. Under kVariant a standard word is returned first and its abbreviation
  // second: COMMONS gives COMMONS and CMNS.
  struct Case {
    const char* word;
    std::uint32_t bits;
    bool standard;
    bool isShort;
    const char* shortForm;  // the outputs of the test that holds
    const char* variant;
  };
  const Case cases[] = {
      {"STREET", kStreet, true, false, "ST", "STREET"},
      {"ST", kStreet, false, true, "ST", "STREET"},
      {"STREET.", kStreet, false, false, "", ""},  // the word as given is compared
      {"STREET", kCompass, false, false, "", ""},
      {"N", kCompass, false, true, "N", "NORTH"},
      {"NORTH", kCompass, true, false, "N", "NORTH"},
      {"COMMONS", kVariant, true, false, "COMMONS", "CMNS"},
      {"CMN", kVariant, false, true, "CMN", "COMMON"},
      {"CMNS", kStreet, false, true, "CMNS", "COMMONS"},
      {"ZZZQ", kStreet, false, false, "", ""},
  };
  for (const Case& c : cases) {
    ByteText shortForm, variant;
    EXPECT_EQ(IsStandardWord(B(c.word), c.bits, Country::kGBR), c.standard) << c.word;
    const bool standard = GetStandardWordTexts(B(c.word), &shortForm, &variant, c.bits,
                                               Country::kGBR);
    EXPECT_EQ(standard, c.standard) << c.word;
    // The short test runs only when the standard one fails, so that it cannot overwrite the
    // outputs checked below. In rows with standard set, isShort is not looked at.
    if (!standard) {
      EXPECT_EQ(IsShortWord(B(c.word), &shortForm, &variant, c.bits, Country::kGBR), c.isShort)
          << c.word;
    }
    if (c.standard || c.isShort) {
      EXPECT_EQ(S(shortForm), c.shortForm) << c.word;
      EXPECT_EQ(S(variant), c.variant) << c.word;
    }
  }
  ByteText shortForm, variant;
  // The same lookup also takes a wide string, and both outputs may be null when only the answer
  // matters.
  const UniString wide = UniString::ConstructFromUnitsCounted(u"STREET", 6);
  EXPECT_TRUE(GetStandardWordTexts(wide, &shortForm, &variant, kStreet, Country::kGBR));
  EXPECT_EQ(S(shortForm), "ST");
  EXPECT_TRUE(GetStandardWordTexts(B("STREET"), nullptr, nullptr, kStreet, Country::kGBR));
}

TEST(LineWordEntriesTest, Singulars) {
  // Just one ending is removed, either S or ING, and a hyphen before it goes too: ROAD-S becomes
  // ROAD. ROADINGS would need two cuts and stays whole, as do BUS and SING. The word is edited in
  // place and left alone when the result is false.
  struct Case {
    const char* word;
    bool cut;
    const char* after;
  };
  const Case cases[] = {
      {"ROADS", true, "ROAD"},       {"ROAD-S", true, "ROAD"},  {"BUS", false, "BUS"},
      {"DRIVES", true, "DRIVE"},     {"DRIVESS", false, "DRIVESS"},  // at most one "S"
      {"ROADING", true, "ROAD"},     {"ROADINGS", false, "ROADINGS"},
      {"AS", false, "AS"},           {"SING", false, "SING"},
  };
  for (const Case& c : cases) {
    ByteText word = B(c.word);
    EXPECT_EQ(SingulariseWord(word, Country::kGBR, kStreet), c.cut) << c.word;
    EXPECT_EQ(S(word), c.after) << c.word;
  }
}

TEST(LineWordEntriesTest, Compounds) {
  // The first half may be a compass word although the mask names only kStreet. Ending in a street
  // word is not enough: ABROAD stays whole.
  struct Case {
    const char* word;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"NORTHROAD", "NORTH", "ROAD"},
      {"ROADWAY", "ROAD", "WAY"},
      {"EASTWAY", "EAST", "WAY"},
      {"ABROAD", "", ""},
      {"NWAY", "", ""},  // 4 characters: never split
  };
  for (const Case& c : cases) {
    ByteText first, second;
    const bool split = SplitCompoundWord(B(c.word), &first, &second, Country::kGBR, kStreet);
    // An empty first half in the table stands for no split, since the first character of an empty
    // literal is the terminating zero.
    EXPECT_EQ(split, *c.first != '\0') << c.word;
    EXPECT_EQ(S(first), c.first) << c.word;
    EXPECT_EQ(S(second), c.second) << c.word;
  }
}

TEST(LineWordEntriesTest, EntriesVariantsAndStandardForms) {
  TestRegion region;
  {
    // A failed load still fills the word, short form and long form with the word itself, so these
    // fields hold usable text either way. The inner block destroys both entries before the region
    // is checked.
    DictionaryEntry entry(region.get());
    EXPECT_TRUE(LoadForWord(entry, B("ST"), kStreet));
    EXPECT_TRUE(entry.m_usLongForm.EqualsAscii("Street"));
    DictionaryEntry none(region.get());
    EXPECT_FALSE(LoadForWord(none, B("ZZZQ"), kStreet));
    EXPECT_TRUE(none.m_usWord.EqualsAscii("ZZZQ"));
    EXPECT_TRUE(none.m_usShortForm.EqualsAscii("ZZZQ"));
    EXPECT_TRUE(none.m_usLongForm.EqualsAscii("ZZZQ"));
    EXPECT_FALSE(LoadForWord(none, B(""), kStreet));
  }
  EXPECT_FALSE(region.IsInUse());

  // The two results go in opposite directions: N grows to NORTH as the longest variant but stays N
  // as the standard form. ROADS loses its S only when standardised, and the unknown ZZZQS is left
  // alone by both.
  struct Case {
    const char* word;
    const char* longest;
    const char* standard;
  };
  const Case cases[] = {
      {"N", "NORTH", "N"},
      {"ROADS", "ROADS", "ROAD"},
      {"ZZZQS", "ZZZQS", "ZZZQS"},
  };
  for (const Case& c : cases) {
    ByteText longest;
    LongestVariant(longest, nullptr, B(c.word));
    EXPECT_EQ(S(longest), c.longest) << c.word;
    ByteText word = B(c.word);
    EXPECT_EQ(S(StandardizeWord(Country::kGBR, word, kStreet)), c.standard) << c.word;
  }
}

}  // namespace
}  // namespace QV
