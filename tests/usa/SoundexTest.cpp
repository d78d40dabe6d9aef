// Soundex codes and word-alternative lists.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "usa/Soundex.h"
#include "usa/WordAlternatives.h"

namespace QV {
namespace {

// Checks the Soundex variant that codes words by sound, and the fixed-size word entries that hold
// alternative spellings. Codes go into a ParseString, whereas entries go into a caller-owned array
// with a count that the split and combine steps read and update. Text that does not fit is
// reported through an overflow flag, not an exception, so a caller has to look at the flag after
// the call.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

// Builds an entry for the tests. The overflow flag is local and dropped, so a text too long for an
// entry would go unnoticed here.
WordEntry Entry(const char* text) {
  WordEntry e{};
  std::uint8_t overflow = 0;
  e.Assign(text, static_cast<std::uint32_t>(std::strlen(text)), &overflow);
  return e;
}

TEST(SoundexTest, DigitTable) {
  EXPECT_EQ(SoundexDigitOf('A'), '*');
  EXPECT_EQ(SoundexDigitOf('Z'), '2');
  EXPECT_EQ(SoundexDigitOf('a'), '*');
  EXPECT_EQ(SoundexDigitOf('B'), '1');
  EXPECT_EQ(SoundexDigitOf('R'), '6');
  // Where char is signed this value is negative; it must still be answered like a vowel, with '*'.
  EXPECT_EQ(SoundexDigitOf('\xC0'), '*');
}

TEST(SoundexTest, Codes) {
  // In TYMCZAK, C and Z share the digit 2 and give it once, while the A before K lets 2 appear
  // again: T522. The first letter does not suppress its own digit, so the F in PFISTER still gives
  // 1. H separates like a vowel (A226), codes stop at four characters, and short ones are not
  // padded.
  const struct {
    const char *in, *out;
  } cases[] = {{"ROBERT", "R163"}, {"TYMCZAK", "T522"}, {"LEE", "L"},
               {"PFISTER", "P123"}, {"", ""},            {"ASHCRAFT", "A226"}};
  for (const auto& c : cases) {
    ParseString code("OLD");
    SoundexCode(ParseString(c.in), code);
    EXPECT_EQ(Text(code), c.out) << c.in;
  }
  ParseString words;
  // The codes J5 and S53 are joined without a separator; extra separators in the input add
  // nothing.
  SoundexCodesOfWords(ParseString("JOHN SMITH"), words);
  EXPECT_EQ(Text(words), "J5S53");
  SoundexCodesOfWords(ParseString("--JOHN,,SMITH-"), words);
  EXPECT_EQ(Text(words), "J5S53");
  SoundexCodesOfWords(ParseString(""), words);
  EXPECT_EQ(Text(words), "");
}

TEST(WordAlternativesTest, EntriesAndOrder) {
  WordEntry e{};
  std::uint8_t overflow = 0;
  // The leading vowel is kept, the others go: AVENUE becomes AVN.
  e.AssignWithoutVowels(ParseString("AVENUE"), &overflow);
  EXPECT_STREQ(e.text, "AVN");
  EXPECT_EQ(e.length, 3u);
  EXPECT_EQ(overflow, 0);
  // An entry holds 63 characters; the rest is cut and the flag set.
  e.AssignWithoutVowels(ParseString(std::string(70, 'B').c_str()), &overflow);
  EXPECT_EQ(e.length, 63u);
  EXPECT_EQ(overflow, 1);
  // Length decides before the alphabet, so ST sorts ahead of AVE.
  EXPECT_EQ(CompareWordEntries(Entry("ST"), Entry("AVE")), -1);
  EXPECT_EQ(CompareWordEntries(Entry("AVE"), Entry("BLV")), -1);
  EXPECT_EQ(CompareWordEntries(Entry("BLV"), Entry("AVE")), 1);
  EXPECT_EQ(CompareWordEntries(Entry("AVE"), Entry("AVE")), 0);
}

TEST(WordAlternativesTest, SplitAlternatives) {
  WordEntry list[kWordEntryListCapacity];
  std::uint32_t count = 0;
  std::uint8_t overflow = 0;
  // Each part between # signs is appended with its blanks removed, so P T becomes a second PT;
  // duplicates are not filtered here.
  SplitAlternatives(list, &count, Entry("PT#P T"), &overflow);
  ASSERT_EQ(count, 2u);
  EXPECT_STREQ(list[0].text, "PT");
  EXPECT_STREQ(list[1].text, "PT");
  // The new parts follow the two already present, and the gap between the # signs gives an empty
  // entry at index 3.
  SplitAlternatives(list, &count, Entry("A##B"), &overflow);
  ASSERT_EQ(count, 5u);
  EXPECT_EQ(list[3].length, 0u);
  EXPECT_EQ(overflow, 0);
  count = kWordEntryListCapacity;
  SplitAlternatives(list, &count, Entry("X"), &overflow);
  EXPECT_EQ(count, kWordEntryListCapacity);
  EXPECT_EQ(overflow, 1);
}

TEST(WordAlternativesTest, CombineAlternatives) {
  WordEntry list[kWordEntryListCapacity] = {Entry("N"), Entry("S")};
  std::uint32_t count = 2;
  std::uint8_t overflow = 0;
  const WordEntry words[] = {Entry("MAIN"), Entry("MAIN"), Entry("OAK")};
  // Each distinct word is appended to each entry, grouped by word. The second MAIN is skipped, so
  // 2 words and 2 entries give 4, not 6.
  CombineAlternatives(words, 3, list, &count, &overflow);
  ASSERT_EQ(count, 4u);
  EXPECT_STREQ(list[0].text, "NMAIN");
  EXPECT_STREQ(list[1].text, "SMAIN");
  EXPECT_STREQ(list[2].text, "NOAK");
  EXPECT_STREQ(list[3].text, "SOAK");
  EXPECT_EQ(overflow, 0);

  std::uint32_t empty = 0;
  // A count of zero makes the old contents of list irrelevant: the distinct words themselves
  // become the list.
  CombineAlternatives(words, 3, list, &empty, &overflow);
  ASSERT_EQ(empty, 2u);
  EXPECT_STREQ(list[0].text, "MAIN");
  EXPECT_STREQ(list[1].text, "OAK");

  // A text that would pass 63 characters is not appended.
  WordEntry longList[kWordEntryListCapacity] = {Entry(std::string(60, 'A').c_str())};
  std::uint32_t one = 1;
  CombineAlternatives(words, 1, longList, &one, &overflow);
  EXPECT_EQ(longList[0].length, 60u);
  EXPECT_EQ(overflow, 1);
}

}  // namespace
}  // namespace QV
