/*
 * Pins the contents and order of two tables that pair a number word with its digits. Index i holds
 * the number i + 1, so the expected digits are worked out from the position, and a pair inserted
 * or moved out of order fails the loops. The last pairs, 29TH and 20, thereby also fix the table
 * sizes.
 */
#include "parse/grammars/NumberWordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace QV {
namespace {

bool HasWord(std::u16string_view word) {
  return std::any_of(OrdinalWordTable.begin(), OrdinalWordTable.end(),
                     [&](const NumberWordPair& p) { return p.word == word; });
}

TEST(NumberWordTablesTest, OrdinalTableKeepsItsSpellingsAndOrder) {
  EXPECT_EQ(OrdinalWordTable.front().word, u"FIRST");
  EXPECT_EQ(OrdinalWordTable.front().digits, u"1ST");
  // Index 8 is number 9 and index 11 is number 12. These exact spellings are required, and NINTH
  // and TWELFTH must stay absent.
  EXPECT_EQ(OrdinalWordTable[8].word, u"NINETH");
  EXPECT_EQ(OrdinalWordTable[11].word, u"TWELVETH");
  EXPECT_EQ(OrdinalWordTable.back().word, u"TWENTY NINETH");
  EXPECT_EQ(OrdinalWordTable.back().digits, u"29TH");
  EXPECT_FALSE(HasWord(u"NINTH"));
  EXPECT_FALSE(HasWord(u"TWELFTH"));
  // Every digit form is the pair's position followed by its English suffix.
  for (std::size_t i = 0; i < OrdinalWordTable.size(); ++i) {
    const std::size_t n = i + 1;
    // The exclusions keep the teens on TH: 11 gives 11TH, while 21 also ends in 1 and gives 21ST.
    const char* suffix = (n % 10 == 1 && n != 11)   ? "ST"
                         : (n % 10 == 2 && n != 12) ? "ND"
                         : (n % 10 == 3 && n != 13) ? "RD"
                                                    : "TH";
    const std::string expected = std::to_string(n) + suffix;
    EXPECT_EQ(OrdinalWordTable[i].digits, std::u16string(expected.begin(), expected.end()));
  }
}

TEST(NumberWordTablesTest, CardinalTableCountsOneToTwenty) {
  EXPECT_EQ(CardinalWordTable.front().word, u"ONE");
  EXPECT_EQ(CardinalWordTable.back().word, u"TWENTY");
  EXPECT_EQ(CardinalWordTable.back().digits, u"20");
  for (std::size_t i = 0; i < CardinalWordTable.size(); ++i) {
    const std::string expected = std::to_string(i + 1);
    EXPECT_EQ(CardinalWordTable[i].digits, std::u16string(expected.begin(), expected.end()));
  }
}

}  // namespace
}  // namespace QV
