/*
 * Checks the reading of number words in a pattern: a number joined with its detached ordinal
 * suffix, tens joined with units, and a bracketed list cut down to its first alternative. Each
 * case builds a Reading, which holds the text in a byte buffer with a zero in place of the word's
 * separator, and Lookup passes its fields on to be changed in place. The tests then compare word,
 * length, end, separator, flags and number info with what the join should leave. The last test
 * covers the character maps, which replace bytes in place by country.
 */
#include "match/standardise/NumberPhrases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/DefaultAllocator.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

// The working text of a pattern whose first word starts at `offset` and is
// `length` bytes long; its separator is replaced by the zero.
struct Reading {
  Reading(const std::string& pattern, std::uint64_t offset, std::uint32_t length)
      : text(&allocator, 1), offset(offset), end(offset + length), length(length) {
    for (char c : pattern) {
      const auto u = static_cast<std::uint8_t>(c);
      text.Append(&u);
    }
    // Saved before it is overwritten, so the pattern needs at least one character after the word:
    // in "21 ST_" with length 2, text[2] is the space.
    separator = text[end];
    text[end] = 0;
  }
  bool Lookup(std::int32_t country, std::uint64_t mode, bool parentheses = false) {
    inside = parentheses;
    return LookupNumberPhrase({country, country, mode}, text, offset, end, length, separator,
                              flags, inside, info);
  }
  std::string Word() const {
    // Stops at the first zero, so it shows the word as a reader of the terminated text would see
    // it.
    return std::string(reinterpret_cast<const char*>(text.Items() + offset));
  }
  std::string All() const {
    // Uses the count, so embedded zeros and the text behind the word take part in comparisons.
    return std::string(reinterpret_cast<const char*>(text.Items()), text.Count());
  }

  // Must stay declared before the buffer, which is given its address and is destroyed first.
  ZBRL::DefaultAllocator allocator;
  ZBRL::GrowableBuffer<std::uint8_t> text;
  std::uint64_t offset;
  std::uint64_t end;
  std::uint32_t length;
  std::uint8_t separator = 0;
  std::uint32_t flags = 0x04;
  bool inside = false;
  NumberFormInfo info{};
};

TEST(NumberPhrases, OrdinalSuffixes) {
  struct Case {
    const char* pattern;
    std::uint32_t length;
    std::int32_t country;
    std::uint64_t mode;
    const char* word;  // the word after the call
    char separator;
  };
  const Case cases[] = {
      {"21 ST LOUIS_", 2, kUSA, 5, "21ST", ' '}, {"21 ST_", 2, kUSA, 3, "21", ' '},
      {"4 TH_", 1, kUSA, 3, "4TH", '_'},         {"1 ER_", 1, kFRA, 0, "1ER", '_'},
      {"1 EME_", 1, kFRA, 0, "1", ' '},          {"2 E_", 1, kCAN, 0, "2E", '_'},
      {"21 ST_", 2, kCAN, 5, "21ST", '_'},       {"21 E_", 2, kUSA, 5, "21", ' '},
  };
  for (const Case& c : cases) {
    Reading r(c.pattern, 0, c.length);
    EXPECT_TRUE(r.Lookup(c.country, c.mode)) << c.pattern;
    EXPECT_EQ(r.Word(), c.word) << c.pattern;  // zero-terminated, no stray letter
    EXPECT_EQ(r.length, std::strlen(c.word)) << c.pattern;
    EXPECT_EQ(r.separator, c.separator) << c.pattern;
    EXPECT_EQ(r.text[r.end], 0) << c.pattern;
    // The flag set beforehand is cleared by a join and kept otherwise: "21ST" has 4 letters
    // against 2, so 0 is expected.
    EXPECT_EQ(r.flags, std::strlen(c.word) > c.length ? 0u : 0x04u) << c.pattern;
  }
  Reading r("21 ST LOUIS_", 0, 2);
  r.Lookup(kUSA, 5);
  EXPECT_EQ(r.info, (NumberFormInfo{21, NF_DIGIT_ORDINAL, 1, 0, 0}));
  // The suffix moves left over the space but the rest of the text stays put, so end is where ST
  // ended in the pattern: 5, not offset plus the new length 4.
  EXPECT_EQ(r.end, 5u);
}

TEST(NumberPhrases, FailedJoinRestoresTheText) {
  // "21TH" and, in the USA, "1ER" are no keys.
  Reading th("21 TH_", 0, 2);
  const std::string before = th.All();
  // Still true, because "21" alone is a number; just the join is given up.
  EXPECT_TRUE(th.Lookup(kUSA, 5));
  EXPECT_EQ(th.All(), before);
  EXPECT_EQ(th.length, 2u);
  Reading er("1 ER_", 0, 1);
  const std::string erBefore = er.All();
  EXPECT_TRUE(er.Lookup(kCHE, 5));
  EXPECT_EQ(er.Word(), "1ER");
  Reading usa("1 ER_", 0, 1);
  EXPECT_TRUE(usa.Lookup(kUSA, 5));
  EXPECT_EQ(usa.All(), erBefore);
  Reading word("MAIN ST_", 0, 4);
  EXPECT_FALSE(word.Lookup(kUSA, 5));
  EXPECT_EQ(word.info, kNumberFormNotFound);
}

TEST(NumberPhrases, TensPhrases) {
  struct Case {
    const char* pattern;
    std::uint32_t length;
    std::int32_t country;
    const char* word;
    NumberFormInfo info;
  };
  const Case cases[] = {
      {"TREINTA Y UNO_", 7, kESP, "TREINTA Y UNO", {31, 1, 2, 0, 1}},
      {"TREINTA UNO_", 7, kESP, "TREINTA UNO", {31, 1, 2, 0, 1}},
      {"VINTE E UM_", 5, kBRA, "VINTE E UM", {21, 1, 2, 0, 1}},
      {"TREINTA Y_", 7, kESP, "TREINTA", {30, 1, 2, 1, 0}},
      {"VIGESIMO PRIMERA CALLE_", 8, kESP, "VIGESIMO PRIMERA", {21, 2, 2, 0, 1}},
      {"VINGT DEUX_", 5, kFRA, "VINGT DEUX", {22, 1, 2, 0, 1}},
      // English tens words carry no tens flag: nothing is joined.
      {"TWENTY ONE_", 6, kGBR, "TWENTY", {20, 1, 2, 0, 0}},
      {"TREINTA ROSAS_", 7, kESP, "TREINTA", {30, 1, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    Reading r(c.pattern, 0, c.length);
    const std::string before = r.All();
    EXPECT_TRUE(r.Lookup(c.country, 0)) << c.pattern;
    EXPECT_EQ(r.Word(), c.word) << c.pattern;
    EXPECT_EQ(r.length, std::strlen(c.word)) << c.pattern;
    EXPECT_EQ(r.info, c.info) << c.pattern;
    // An unchanged length means no join, and then even the zero must be where it was.
    if (r.length == c.length) {
      EXPECT_EQ(r.All(), before) << c.pattern;
    }
  }
}

TEST(NumberPhrases, AlternativesInParentheses) {
  Reading r("(1ST^FIRST) AVE_", 1, 3);
  EXPECT_TRUE(r.Lookup(kUSA, 0, true));
  EXPECT_EQ(r.separator, ')');
  // "FIRST) " is cut out, 16 - 7 = 9 units; the explicit length keeps the string from ending at
  // its inner zero.
  EXPECT_EQ(r.All(), std::string("(1ST\0AVE_", 9));
  Reading outside("(1ST^FIRST) AVE_", 1, 3);
  EXPECT_TRUE(outside.Lookup(kUSA, 0, false));
  EXPECT_EQ(outside.separator, '^');
  EXPECT_EQ(outside.text.Count(), 16u);
}

TEST(NumberPhrases, CharacterMaps) {
  std::string a = "A/B@C\x01\xE9-'$";
  MapCharacters(reinterpret_cast<std::uint8_t*>(a.data()), a.size(), kUSA);
  EXPECT_EQ(a, "A B C  -'$");
  std::string b = "A/B@C";
  MapCharacters(reinterpret_cast<std::uint8_t*>(b.data()), b.size(), kCAN);
  // Canada keeps the "@", which the USA map turns into a space.
  EXPECT_EQ(b, "A B@C");
}

}  // namespace
}  // namespace QV
