// The street-type words the street-type placement rules rely on are in the
// shipped lexicon with the values the recognisers read.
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

TEST(StreetTypePlacementWordsTest, StreetTypeValues) {
  const struct {
    std::int32_t country;
    std::u16string word;
    std::uint32_t value;
  } cases[] = {
      {Country::kCOL, u"CARRERA", 0x840},  // numbered street type
      {Country::kCOL, u"KR", 0x840},
      {Country::kBRA, u"RODOVIA", 0x240},  // highways
      {Country::kNZL, u"STATE HIGHWAY", 0x240},
      {Country::kNZL, u"SH", 0x240},
      {Country::kTWN, u"LANE", 0x42},  // lanes 2, alleys 4
      {Country::kTWN, u"ALLEY", 0x44},
  };
  for (const auto& c : cases) {
    const auto entry = RealEntry(c.word, c.country);
    EXPECT_NE(entry.second & WORD_STREET_TYPE, 0u) << Narrow(c.word);
    EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry.first), WORD_STREET_TYPE),
              c.value)
        << Narrow(c.word);
  }
}

}  // namespace
}  // namespace QV
