// The landmark words that open an Indian landmark phrase are in the shipped
// lexicon with the class the street rules read; NEAR and BEHIND for IND
// only.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/WordClassDictionary.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::RealEntry;

TEST(OtherElementSplitWordsTest, IndianLandmarkWords) {
  for (const char16_t* word : {u"NEAR", u"OPP", u"OPPOSITE", u"BEHIND"}) {
    EXPECT_NE(RealEntry(word, Country::kIND).second & WORD_RELATIVE_POSITION, 0u) << Narrow(word);
  }
  for (const char16_t* word : {u"NEAR", u"BEHIND"}) {
    EXPECT_EQ(RealEntry(word, Country::kGBR).second & WORD_RELATIVE_POSITION, 0u) << Narrow(word);
  }
}

}  // namespace
}  // namespace QV
