// The number word tables.

#include <gtest/gtest.h>

#include <string>

#include "refdata/NumberWordTables.h"
#include "support/refdb/RefDbWriter.h"

namespace QV {
namespace {

TEST(NumberWordTablesTest, RowsAsTheDataSpellsThem) {
  // The fixed rows checked below, 28 and 19, are the last ones only while these counts hold.
  static_assert(kOrdinalWordCount == 29 && kCardinalWordCount == 20);
  EXPECT_STREQ(kOrdinalWords[8].word, "NINETH");
  EXPECT_STREQ(kOrdinalWords[11].word, "TWELVETH");
  EXPECT_STREQ(kOrdinalWords[28].word, "TWENTY NINETH");
  EXPECT_STREQ(kOrdinalWords[28].number, "29TH");
  EXPECT_STREQ(kCardinalWords[19].word, "TWENTY");
  // Row i stands for the number i + 1. The wide strings must match the narrow table row by row, so
  // that both give the same words.
  for (std::size_t i = 0; i < kOrdinalWordCount; ++i) {
    EXPECT_EQ(Testing::Narrow(OrdinalWordStrings()[i].word), kOrdinalWords[i].word);
    EXPECT_EQ(Testing::Narrow(OrdinalWordStrings()[i].number), kOrdinalWords[i].number);
    // The written form is the number followed by its two-letter suffix.
    EXPECT_EQ(std::string(kOrdinalWords[i].number).substr(0, std::to_string(i + 1).size()),
              std::to_string(i + 1));
  }
  // Cardinal numbers are bare digits with no suffix, so the whole string is compared.
  for (std::size_t i = 0; i < kCardinalWordCount; ++i) {
    EXPECT_EQ(Testing::Narrow(CardinalWordStrings()[i].number), std::to_string(i + 1));
  }
}

}  // namespace
}  // namespace QV
