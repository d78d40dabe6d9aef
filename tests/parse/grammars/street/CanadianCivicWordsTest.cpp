// The words the Canadian civic-line rules rely on are in the shipped
// lexicon with the classes and values the recognisers read.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::RealEntry;

TEST(CanadianCivicWordsTest, RuralLocationDesignators) {
  // Places (value 3) and boxes (value 8, which the post-box scans read).
  const struct {
    std::u16string word;
    std::uint32_t value;
  } cases[] = {{u"LOT", 0x3}, {u"RANG", 0x3}, {u"CONCESSION", 0x3},
               {u"COMPARTMENT", 0x8}, {u"COMP", 0x8}, {u"SITE", 0x8}, {u"BOX", 0x8}};
  for (const auto& c : cases) {
    const auto entry = RealEntry(c.word, Country::kCAN);
    EXPECT_NE(entry.second & WORD_RELATIVE_POSITION, 0u) << Narrow(c.word);
    EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry.first),
                                      WORD_RELATIVE_POSITION),
              c.value)
        << Narrow(c.word);
  }
}

}  // namespace
}  // namespace QV
