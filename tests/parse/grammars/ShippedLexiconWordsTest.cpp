// The words the parser's examples rely on are in the shipped lexicon with
// the classes and values the recognisers read.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryRecognition.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::RealEntry;
using keywordtest::U16;

// Each row asks for two things: the word's entry carries the class bit, and the value stored for
// that class shares a bit with valueBit. STRASSE has two rows because it is both a street type and
// a street suffix, and a value is looked up per class.
TEST(ShippedLexiconWordsTest, ClassesAndValues) {
  struct Case {
    std::int32_t country;
    std::u16string word;
    std::uint32_t classBit;
    std::uint32_t valueBit;  // 0: any value
  } cases[] = {
      {Country::kKEN, u"STREET", WORD_STREET_TYPE, 0x40},
      {Country::kDEU, u"STRASSE", WORD_STREET_TYPE, 0x40},
      {Country::kDEU, u"STRASSE", WORD_STREET_SUFFIX, 0x40},
      {Country::kGBR, u"TOWER", WORD_BUILDING, 0x40},
      {Country::kGBR, u"APT", WORD_SUB_BUILDING, 0x100},
      {Country::kGBR, u"PO BOX", WORD_POST_BOX, 0x40},
      {Country::kGBR, u"FIRST", WORD_NUMBER, 128},
      {Country::kGBR, u"TWELVETH", WORD_NUMBER, 128},
  };
  for (const Case& c : cases) {
    const auto entry = RealEntry(c.word, c.country);
    // The second part of the entry is the set of classes; the first part identifies the entry and
    // is what the value lookup takes.
    EXPECT_NE(entry.second & c.classBit, 0u) << Narrow(c.word);
    EXPECT_NE(GetDictionaryEntryValue(static_cast<std::int32_t>(entry.first), c.classBit) &
                  c.valueBit,
              0u)
        << Narrow(c.word);
  }
}

TEST(ShippedLexiconWordsTest, PlaceAndCountryNames) {
  // The place key is the name with the country code joined on without a blank.
  UniString berlin = U16(u"BERLINDEU");
  EXPECT_NE(LookupKeywordTableLong(berlin, 4, false), 0u);
  CountryRecognitionResult recognition(nullptr);
  std::uint8_t score = 0;
  CountryNameMatch match{};
  // The returned country is the result under test; `score` and `match` are there because the call
  // takes them and are not checked.
  EXPECT_EQ(recognition.RecognizeCountryName(U16(u"DEUTSCHLAND"), score, match), Country::kDEU);
}

}  // namespace
}  // namespace QV
