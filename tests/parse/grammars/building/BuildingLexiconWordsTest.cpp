// The block words the building rules read are building words of the block
// kind in the countries that write them.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::RealEntry;

// Looks up real lexicon entries by word and country and checks them in two steps: first the
// building bit in the entry's class mask, then the value stored for that class under the entry's
// first member. Rows with a country that lacks the word, such as BLOK in Great Britain, stop after
// the first step.
TEST(BuildingLexiconWordsTest, BlockWords) {
  const struct {
    std::int32_t country;
    std::u16string word;
    bool building;
  } cases[] = {
      {Country::kESP, u"BLOQUE", true},
      {Country::kMEX, u"BLOQUE", true},
      {Country::kIDN, u"BLOK", true},
      {Country::kTUR, u"BLOK", true},
      {Country::kGBR, u"BLOK", false},
  };
  for (const auto& c : cases) {
    const auto entry = RealEntry(c.word, c.country);
    EXPECT_EQ((entry.second & WORD_BUILDING) != 0, c.building) << Narrow(c.word) << c.country;
    if (!c.building) continue;
    // Each accepted block word must give exactly 0x100, so BLOQUE and BLOK are interchangeable to
    // a reader of this value.
    EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry.first), WORD_BUILDING),
              0x100u)
        << Narrow(c.word) << c.country;
  }
}

TEST(BuildingLexiconWordsTest, FrenchBuildingWords) {
  const struct {
    std::int32_t country;
    std::u16string word;
    // Zero drives both checks: TOUR in Great Britain must lack the building bit, and its value
    // lookup is skipped.
    std::uint32_t value;  // 0: no building word
  } cases[] = {
      {Country::kFRA, u"TOUR", 0x40},
      {Country::kFRA, u"RESIDENCE", 0x80},
      {Country::kFRA, u"RES", 0x80},
      {Country::kGBR, u"TOUR", 0},
  };
  for (const auto& c : cases) {
    const auto entry = RealEntry(c.word, c.country);
    EXPECT_EQ((entry.second & WORD_BUILDING) != 0, c.value != 0) << Narrow(c.word) << c.country;
    if (c.value == 0) continue;
    EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry.first), WORD_BUILDING),
              c.value)
        << Narrow(c.word) << c.country;
  }
}

}  // namespace
}  // namespace QV
