// The processors' constant words: sizes, the spellings that are data, and
// the cardinal look-up.

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "processors/base/ProcessorWordConstants.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Text;

// Pins the size and selected rows of the constant word tables, then checks that CardinalDigits
// finds a number by its exact word. Several table positions are fixed here, so inserting or
// reordering rows makes these checks fail.
TEST(ProcessorWordConstantsTest, TablesHoldTheirRows) {
  EXPECT_EQ(kOrdinalWordCount * 2 + kCardinalWordCount * 2, 98u);
  const std::size_t total = 98 + std::size(kStreetWords) + std::size(kBlockWords) +
                            std::size(kRouteBoxPrefixes) + std::size(kRuralRouteWords) +
                            std::size(kRoutePhrases) + std::size(kBoxWords) +
                            std::size(kSyllables) + 16;
  EXPECT_EQ(total, 204u);
  // These spellings are data to match against; correcting them to the dictionary form would change
  // what is recognised.
  EXPECT_STREQ(kOrdinalWords[8].word, "NINETH");
  EXPECT_STREQ(kOrdinalWords[8].number, "9TH");
  EXPECT_STREQ(kOrdinalWords[11].word, "TWELVETH");
  EXPECT_STREQ(kStreetWords[5], "RD");
  EXPECT_STREQ(kRuralRouteWords[3], "RD");
  EXPECT_STREQ(kStreetWords[35], "MRG");
  EXPECT_EQ(std::u16string_view(kKeywordBEONJI).size(), 2u);
  EXPECT_EQ(std::u16string_view(kKeywordHO).size(), 1u);
}

TEST(ProcessorWordConstantsTest, CardinalDigitsMatchWholeWords) {
  EXPECT_STREQ(CardinalDigits(Text("TWELVE")), "12");
  EXPECT_STREQ(CardinalDigits(Text("ONE")), "1");
  // An ordinal, a mere beginning of ONE and a lower-case word all yield null, so callers must
  // expect it.
  EXPECT_EQ(CardinalDigits(Text("NINTH")), nullptr);
  EXPECT_EQ(CardinalDigits(Text("ON")), nullptr);
  EXPECT_EQ(CardinalDigits(Text("one")), nullptr);
}

}  // namespace
}  // namespace QV
