// Tests of UniString search, counting, prefix tests, ordering, substrings,
// splitting and taking, and of the plain text routines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/UniStringTestSupport.h"
#include "text/UniString.h"
#include "text/UniStringPlainText.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;

// In UTF-16 this code point takes two units, D83D DE00, so a text that contains it has fewer
// characters than units. The tests rely on that to tell a character index from a unit index.
constexpr std::uint32_t kGrin = 0x1F600;      // outside Extension B
constexpr std::uint32_t kExtB = 0x20000;      // CJK Extension B

// ---------------------------------------------------------------------------
// Search
// ---------------------------------------------------------------------------

TEST(UniStringSearchTest, FindChar) {
  // Positions count characters. In a, U+1F600, b, U+1F600 the letter b is character 2 but unit 3,
  // because the pair before it fills units 1 and 2. A result of 3 for that row would mean that
  // units had been counted.
  const struct {
    std::u16string text;
    std::uint32_t cp;
    std::int32_t start;
    std::int32_t expected;
  } cases[] = {
      {u"ABCABC", u'C', 0, 2},
      {u"ABCABC", u'C', 3, 5},
      {u"ABCABC", u'C', 6, -1},   // start at the length
      {u"ABCABC", u'C', -1, -1},  // negative start (read unsigned)
      {u"ABCABC", u'D', 0, -1},
      {u"ABCABC", 0, 0, -1},      // code point 0
      {u"", u'A', 0, -1},
      {u"a\U0001F600b\U0001F600", kGrin, 0, 1},
      {u"a\U0001F600b\U0001F600", kGrin, 2, 3},
      {u"a\U0001F600b\U0001F600", u'b', 1, 2},  // character index, not unit index
      {u"x\U00020000", kExtB, 0, 1},
      {u"x\U0001F600", kExtB, 0, -1},  // lacks the Extension B bits: rejected
      {u"xyz", kExtB, 0, -1},
      {u"\u00E9t\u00E9", 0xE9, 1, 2},
  };
  // The stream manipulator std::hex stays in force until it is changed, so std::dec has to come
  // before the start index or that would be printed in hexadecimal too.
  for (const auto& c : cases) {
    EXPECT_EQ(Make(c.text).FindChar(c.cp, c.start), c.expected)
        << std::hex << c.cp << std::dec << " from " << c.start;
  }
}

// The last start that can match is text length minus pattern length. For STREET in MAIN STREET
// that is 11 - 6 = 5, so start 5 succeeds and start 6 gives -1. Lengths and results are in
// characters: CD behind two pairs and two letters is found at 4, although its first unit has index
// 6.
TEST(UniStringSearchTest, Find) {
  const struct {
    std::u16string text;
    std::u16string pattern;
    std::int32_t start;
    std::int32_t expected;
  } cases[] = {
      {u"MAIN STREET", u"STREET", 0, 5},
      {u"MAIN STREET", u"STREET", 5, 5},  // start = length - length(pattern)
      {u"MAIN STREET", u"STREET", 6, -1},
      {u"MAIN STREET", u"T", 7, 10},       // one character: the single-character scan
      {u"MAIN STREET", u"", 0, -1},       // empty pattern
      {u"", u"", 0, -1},
      {u"", u"A", 0, -1},
      {u"ABC", u"ABC", -1, -1},
      {u"ABC", u"ABCD", 0, -1},
      {u"ABAB", u"BA", 0, 1},
      {u"ABAB", u"Ab", 0, -1},            // lower-case b missing from the flags
      {u"\U0001F600AB\U0001F600CD", u"CD", 0, 4},
      {u"\U0001F600AB\U0001F600CD", u"\U0001F600C", 1, 3},
      {u"\U0001F600AB\U0001F600CD", u"\U0001F600", 1, 3},
  };
  for (const auto& c : cases) {
    // Narrowing the pattern unit by unit serves the failure message alone. Units above 0xFF lose
    // their upper bits there, so pairs print as unrelated bytes.
    EXPECT_EQ(Make(c.text).Find(Make(c.pattern), c.start), c.expected)
        << std::string(c.pattern.begin(), c.pattern.end()) << " from " << c.start;
  }
}

TEST(UniStringSearchTest, FindAsciiBuildsItsPatternOnTheStringsAllocator) {
  TestAllocator heap;
  {
    const std::u16string text = std::u16string(30, u'.') + u"MAIN STREET";
    const UniString s = Make(text, &heap);
    // The pattern is 25 full stops and MAIN. The text has 30 full stops before its MAIN, so the 25
    // that end right before the word begin at 30 - 25 = 5. The length also matters: the pattern
    // has to be too long to be held without a block, or the allocation count below would stay at
    // 1.
    const std::string longPattern = std::string(25, '.') + "MAIN";
    EXPECT_EQ(s.FindAscii(longPattern.c_str(), 0), 5);
    EXPECT_EQ(heap.Allocations(), 2);  // the string and the long pattern
    EXPECT_EQ(s.FindAscii("STREET", 0), 35);
    EXPECT_EQ(s.FindAscii("street", 0), -1);
    EXPECT_EQ(s.FindAscii(nullptr, 0), -1);
    // The single byte E9 matches U+00E9, so bytes are widened by value and not decoded as UTF-8.
    EXPECT_EQ(Make(u"Caf\u00E9").FindAscii("\xE9", 0), 3);
  }
  // The inner block has ended, so the string has released its memory. A count of zero shows that
  // the temporary pattern built inside FindAscii gave its block back as well.
  EXPECT_EQ(heap.BlockCount(), 0u);
}

TEST(UniStringSearchTest, Counting) {
  // Five characters in eight units. CountUnit looks at single units and therefore also matches
  // half of a pair: D83D occurs three times, once for each U+1F600.
  const UniString s = Make(u"a\U0001F600a\U0001F600\U0001F600");
  EXPECT_EQ(s.CountUnit(u'a'), 2);
  EXPECT_EQ(s.CountUnit(0xD83D), 3);
  EXPECT_EQ(s.CountCodePoint(kGrin), 3);
  EXPECT_EQ(s.CountCodePoint(u'a'), 2);
  EXPECT_EQ(Make(u"").CountCodePoint(u'a'), 0);
  EXPECT_EQ(Make(u"").CountUnit(u'a'), 0);

  // Matches may overlap: AA is found in AAA at 0 and again at 1. A scan that jumped past the whole
  // match would return 1.
  EXPECT_EQ(Make(u"AAA").CountOccurrences(Make(u"AA")), 2);  // overlapping
  EXPECT_EQ(Make(u"ABABAB").CountOccurrences(Make(u"AB")), 3);
  EXPECT_EQ(Make(u"AAA").CountOccurrences(Make(u"")), 0);
  EXPECT_EQ(Make(u"").CountOccurrences(Make(u"A")), 0);

  const UniString list = Make(u"A,B,A;A,A");
  // A stands at 0, 4, 6 and 8 and the stop at 5, which leaves the two at 0 and 4. With a stop that
  // does not occur, the four are counted.
  EXPECT_EQ(list.CountOccurrencesBefore(Make(u"A"), Make(u";")), 2);
  EXPECT_EQ(list.CountOccurrencesBefore(Make(u"A"), Make(u"|")), 4);  // stop absent: all
  EXPECT_EQ(list.CountOccurrencesBefore(Make(u"X"), Make(u";")), 0);
  // The first B is at 2 and the next A after it at 4, so one B counts. Were the stop searched from
  // the start of the text, the A at 0 would end the count at 0.
  EXPECT_EQ(list.CountOccurrencesBefore(Make(u"B"), Make(u"A")), 1);  // stop searched from the first B
  EXPECT_EQ(Make(u"").CountOccurrencesBefore(Make(u"A"), Make(u";")), 0);
}

// A word is a run of characters between separators, so leading, trailing and doubled separators
// add no empty words. CountWordsHyphenDot also separates at the hyphen, the full stop and the
// tilde: A-B.C is one word for CountWords and three here, while -- is one word there and none
// here.
TEST(UniStringSearchTest, CountWords) {
  const struct {
    std::u16string text;
    std::int32_t words;
    std::int32_t wordsHyphenDot;
  } cases[] = {
      {u"  A  B ", 2, 2},
      {u"\u3000\u3000", 0, 0},
      {u"A-B.C", 1, 3},
      {u"A~B", 1, 2},
      {u"", 0, 0},
      {u"ONE", 1, 1},
      {u"\u00A0X\u2003Y\uFEFFZ", 3, 3},
      {u"--", 1, 0},
  };
  for (const auto& c : cases) {
    const UniString s = Make(c.text);
    EXPECT_EQ(s.CountWords(), c.words) << s.GetUnitLength();
    EXPECT_EQ(s.CountWordsHyphenDot(), c.wordsHyphenDot) << s.GetUnitLength();
  }
}

// ---------------------------------------------------------------------------
// Prefix and suffix tests
// ---------------------------------------------------------------------------

TEST(UniStringSearchTest, StartsWith) {
  // A count of -1 compares the whole other string, 0 is false, and a count above the other
  // string's length is false instead of being cut down. MAIN and MAXI agree for two characters, so
  // 2 passes and 3 fails. U+1F600 and U+1F601 share their high unit D83D, so that row passes only
  // if the low units are compared too.
  const struct {
    std::u16string text;
    std::u16string other;
    std::int32_t n;
    bool expected;
  } cases[] = {
      {u"MAIN ST", u"MAIN", -1, true},
      {u"MAIN ST", u"MAIN", 2, true},
      {u"MAIN ST", u"MAIN", 0, false},
      {u"MAIN ST", u"", -1, false},  // empty other string
      {u"", u"", -1, false},
      {u"MA", u"MAIN", -1, false},
      {u"MAIN", u"MAXI", 2, true},
      {u"MAIN", u"MAXI", 3, false},
      {u"MAIN", u"MA", 5, false},    // count beyond the other string
      // Only the compared part may reject: 'é' is in the other string's
      // flags but not compared.
      {u"ABC", u"AB\u00E9", 2, true},
      {u"\U0001F600x", u"\U0001F600", -1, true},
      {u"\U0001F600x", u"\U0001F601", -1, false},
      {u"\U0001F600xy", u"\U0001F600xz", 2, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Make(c.text).StartsWith(Make(c.other), c.n), c.expected)
        << std::string(c.other.begin(), c.other.end()) << " n=" << c.n;
  }
}

TEST(UniStringSearchTest, StartsAndEndsWithTexts) {
  const UniString s = Make(u"Caf\u00E9 BAR");
  EXPECT_TRUE(s.StartsWithAscii("Caf\xE9"));
  // The explicit count cuts the argument to Caf, so the x is not compared. Without a count the
  // whole argument must match, and the same text fails in the next check.
  EXPECT_TRUE(s.StartsWithAscii("Cafx", 3));
  EXPECT_FALSE(s.StartsWithAscii("Cafx"));
  EXPECT_FALSE(s.StartsWithAscii(""));
  EXPECT_FALSE(s.StartsWithAscii("C", 0));
  EXPECT_FALSE(s.StartsWithAscii("Ca", 5));  // count beyond the text
  EXPECT_FALSE(s.StartsWithAscii(nullptr));
  // The argument is longer than the string, so the result is false even though the two agree for
  // as far as the string goes.
  EXPECT_FALSE(Make(u"Ca").StartsWithAscii("Caf"));

  EXPECT_TRUE(s.StartsWithUnits(u"Caf\u00E9 "));
  EXPECT_TRUE(s.StartsWithUnits(u"Cax", 2));
  EXPECT_FALSE(s.StartsWithUnits(u"Cax", 3));
  EXPECT_FALSE(s.StartsWithUnits(u"C", 0));
  EXPECT_FALSE(s.StartsWithUnits(u""));

  EXPECT_TRUE(s.EndsWithAscii("BAR"));
  // For a suffix test the count selects the end of the argument, here AR. Had it selected the
  // first two bytes, xA would be compared and the test would fail.
  EXPECT_TRUE(s.EndsWithAscii("xAR", 2));  // the last 2 bytes of the text
  EXPECT_FALSE(s.EndsWithAscii("xAR", 3));
  EXPECT_FALSE(s.EndsWithAscii("AR", 3));  // count beyond the text
  EXPECT_FALSE(s.EndsWithAscii(""));
  EXPECT_FALSE(s.EndsWithAscii(nullptr));
  EXPECT_FALSE(Make(u"AR").EndsWithAscii("BAR"));

  EXPECT_TRUE(s.EndsWithUnits(u"\u00E9 BAR"));
  // The same rule as for bytes: the last 2 units of zzAR are compared, and a count of 3 brings in
  // a z that does not match the B.
  EXPECT_TRUE(s.EndsWithUnits(u"zzAR", 2));
  EXPECT_FALSE(s.EndsWithUnits(u"zzAR", 3));
  EXPECT_FALSE(s.EndsWithUnits(u"AR", 0));
  EXPECT_FALSE(s.EndsWithUnits(u"AR", 4));
}

// The overload that takes a UniString accepts an empty suffix, unlike EndsWithAscii and the
// StartsWith family, which return false for empty text. A caller that switches between them must
// handle the empty case itself.
TEST(UniStringSearchTest, EndsWith) {
  EXPECT_TRUE(Make(u"OLD MAIN").EndsWith(Make(u"MAIN")));
  EXPECT_TRUE(Make(u"MAIN").EndsWith(Make(u"MAIN")));
  EXPECT_FALSE(Make(u"AIN").EndsWith(Make(u"MAIN")));
  EXPECT_FALSE(Make(u"OLD MAIN").EndsWith(Make(u"MAIn")));
  EXPECT_TRUE(Make(u"OLD").EndsWith(Make(u"")));  // an empty other string: true
  EXPECT_TRUE(Make(u"").EndsWith(Make(u"")));
  EXPECT_FALSE(Make(u"").EndsWith(Make(u"A")));
  EXPECT_TRUE(Make(u"x\U00020000").EndsWith(Make(u"\U00020000")));
}

// The word must touch one end of the text and have a blank or the text's other end on its inner
// side. MAINSTREET and OLDMAIN lack that boundary, and in OLD MAIN ST the word stands at neither
// end. U+3000 and U+00A0 count as blanks here.
TEST(UniStringSearchTest, StartsOrEndsWithWord) {
  const UniString main = Make(u"MAIN");
  const struct {
    std::u16string text;
    bool expected;
  } cases[] = {
      {u"MAIN STREET", true}, {u"MAINSTREET", false}, {u"OLD MAIN", true},
      {u"MAIN", true},        {u"MAIM", false},       {u"OLDMAIN", false},
      {u"MAI", false},        {u"\u3000MAIN", true},  {u"MAIN\u00A0ST", true},
      {u"OLD MAIN ST", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Make(c.text).StartsOrEndsWithWord(main), c.expected)
        << std::string(c.text.begin(), c.text.end());
  }
  // An empty word matches an empty text, although StartsWith with two empty strings is false.
  EXPECT_TRUE(Make(u"").StartsOrEndsWithWord(Make(u"")));
}

// ---------------------------------------------------------------------------
// Ordering
// ---------------------------------------------------------------------------

TEST(UniStringSearchTest, OrderingByCodePoint) {
  const struct {
    std::u16string a;
    std::u16string b;
    // Negative, zero or positive; the loop derives the expected result of the four comparisons
    // from this one number, so they cannot disagree with each other unnoticed.
    int order;  // sign of a - b
  } cases[] = {
      {u"", u"A", -1},
      {u"", u"", 0},
      {u"AB", u"ABC", -1},
      {u"ABC", u"ABD", -1},
      {u"B", u"ABC", 1},
      {u"ABC", u"ABC", 0},
      // U+1F600 is a pair D83D DE00, which orders below U+FFFD by units;
      // by code point it orders after it.
      {u"x\U0001F600", u"x\uFFFD", 1},
      {u"\U0001F600", u"\U0001F600a", -1},
      {u"\U0001F600", u"\U0001F600", 0},
  };
  for (const auto& c : cases) {
    const UniString a = Make(c.a);
    const UniString b = Make(c.b);
    EXPECT_EQ(a.IsLess(b), c.order < 0);
    EXPECT_EQ(a.IsLessOrEqual(b), c.order <= 0);
    EXPECT_EQ(a.IsGreater(b), c.order > 0);
    EXPECT_EQ(a.IsGreaterOrEqual(b), c.order >= 0);
    // The swapped call must give the mirrored answer. For an equal pair both directions of IsLess
    // are false.
    EXPECT_EQ(b.IsLess(a), c.order > 0);
  }
}

// ---------------------------------------------------------------------------
// Substrings
// ---------------------------------------------------------------------------

TEST(UniStringSearchTest, SubstringConstructors) {
  // The string has 5 characters but 6 units. Left 3 must therefore copy four units to keep the
  // pair whole, and Right 3 must begin at unit 2, on the pair's high unit.
  const UniString s = Make(u"AB\U0001F600DE");  // 5 characters
  const struct {
    const char* what;
    // The results are built while the table is initialised, so the constructors have run for each
    // row before the loop makes its first check. A crash in one of them would appear before any
    // row label is printed.
    UniString result;
    std::u16string expected;
  } cases[] = {
      {"Left 2", UniString::ConstructLeft(s, 2), u"AB"},
      {"Left 3", UniString::ConstructLeft(s, 3), u"AB\U0001F600"},
      {"Left 9", UniString::ConstructLeft(s, 9), u"AB\U0001F600DE"},
      {"Left -1", UniString::ConstructLeft(s, -1), u"AB\U0001F600DE"},
      {"Left 0", UniString::ConstructLeft(s, 0), u""},
      {"Right 2", UniString::ConstructRight(s, 2), u"DE"},
      {"Right 3", UniString::ConstructRight(s, 3), u"\U0001F600DE"},
      {"Right 6", UniString::ConstructRight(s, 6), u"AB\U0001F600DE"},
      {"Right -1", UniString::ConstructRight(s, -1), u"AB\U0001F600DE"},
      {"Right 0", UniString::ConstructRight(s, 0), u""},
      {"Sub 2,2", UniString::ConstructSubstring(s, 2, 2), u"\U0001F600D"},
      {"Sub 2,100", UniString::ConstructSubstring(s, 2, 100), u"\U0001F600DE"},
      {"Sub 7,1", UniString::ConstructSubstring(s, 7, 1), u""},
      {"Sub 5,1", UniString::ConstructSubstring(s, 5, 1), u""},
      {"Sub -3,2", UniString::ConstructSubstring(s, -3, 2), u"AB"},
      {"Sub 0,-1", UniString::ConstructSubstring(s, 0, -1), u"AB\U0001F600DE"},
      {"Sub 3,-1", UniString::ConstructSubstring(s, 3, -1), u"DE"},
      {"Sub 1,0", UniString::ConstructSubstring(s, 1, 0), u""},
      {"Sub 1,INT_MAX", UniString::ConstructSubstring(s, 1, INT32_MAX), u"B\U0001F600DE"},
  };
  // A negative count means the rest of the string, and a count that is too large is cut to what is
  // there. A negative start becomes 0 without shortening the count, so -3,2 gives AB. For
  // 1,INT_MAX the plain 32-bit sum of start and count would overflow, so the end must be limited
  // in some other way.
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.result), c.expected) << c.what;
    EXPECT_TRUE(IsConsistent(c.result)) << c.what;
  }
  // The same limits on a text without pairs, where character and unit positions coincide: start 2
  // leaves three of the 100 requested characters, and start 7 lies past the end.
  const UniString plain = Make(u"ABCDE");
  EXPECT_EQ(Text(UniString::ConstructSubstring(plain, 2, 100)), u"CDE");
  EXPECT_EQ(Text(UniString::ConstructSubstring(plain, 7, 2)), u"");
  // Flags describe the part: no lower-case bit in "AB" out of "ABc".
  EXPECT_EQ(UniString::ConstructLeft(Make(u"ABc"), 2).GetClassFlags(), 0x10000u);
}

TEST(UniStringSearchTest, SubstringsUseTheSourcesAllocator) {
  TestAllocator heap;
  {
    const UniString s = Make(std::u16string(40, u'x'), &heap);
    UniString left = UniString::ConstructLeft(s, 30);
    UniString empty = UniString::ConstructRight(s, 0);
    EXPECT_EQ(left.GetAllocator(), &heap);
    EXPECT_EQ(empty.GetAllocator(), &heap);
    // The 40-character source and its 30-character part hold one block each. The empty result
    // holds none, yet it still carries the source's allocator, so later growth would use the same
    // heap.
    EXPECT_EQ(heap.BlockCount(), 2u);
  }
  EXPECT_EQ(heap.BlockCount(), 0u);
}

// ---------------------------------------------------------------------------
// Splitting
// ---------------------------------------------------------------------------

TEST(UniStringSearchTest, SplitAtString) {
  // Both outputs start with old content, so the checks also show that a side is replaced and not
  // appended to.
  UniString before = Make(u"old");
  UniString after = Make(u"old");
  EXPECT_TRUE(Make(u"A-B-C").SplitAtString(Make(u"-"), before, after));
  EXPECT_EQ(Text(before), u"A");
  EXPECT_EQ(Text(after), u"B-C");
  // When the separator is absent the whole text goes to the first output and the second is
  // emptied. The return value is what tells this apart from a separator at the very end, which
  // gives an empty second side as well.
  EXPECT_FALSE(Make(u"A-B-C").SplitAtString(Make(u"+"), before, after));
  EXPECT_EQ(Text(before), u"A-B-C");
  EXPECT_EQ(Text(after), u"");
  EXPECT_TRUE(IsConsistent(after));
  // The whole separator is dropped, not just its first character: after :: the second side begins
  // at y.
  EXPECT_TRUE(Make(u"\U0001F600x::y\u00E9").SplitAtString(Make(u"::"), before, after));
  EXPECT_EQ(Text(before), u"\U0001F600x");
  EXPECT_EQ(Text(after), u"y\u00E9");
  EXPECT_TRUE(IsConsistent(before));
  EXPECT_TRUE(IsConsistent(after));

  // The string itself may receive a side.
  UniString s = Make(u"KEY=VALUE");
  UniString value;
  // An output may be the string being split. Both sides must be taken from the old text before
  // either output is overwritten; if s became KEY first and the rest were then read from it, VALUE
  // would be lost.
  EXPECT_TRUE(s.SplitAtString(Make(u"="), s, value));
  EXPECT_EQ(Text(s), u"KEY");
  EXPECT_EQ(Text(value), u"VALUE");
  UniString t = Make(u"KEY=VALUE");
  UniString key;
  // The same with the second output, which needs the opposite protection: the first side must not
  // be read after t has been replaced.
  EXPECT_TRUE(t.SplitAtString(Make(u"="), key, t));
  EXPECT_EQ(Text(key), u"KEY");
  EXPECT_EQ(Text(t), u"VALUE");
}

// The cut falls before character k, and 0 up to and including the length are valid. The text has 4
// characters in 5 units, so 5 is out of range although it equals the unit length. An invalid k
// returns false and puts everything on the left.
TEST(UniStringSearchTest, SplitAt) {
  const UniString s = Make(u"AB\U0001F600C");
  const struct {
    std::int32_t k;
    bool cut;
    std::u16string left;
    std::u16string right;
  } cases[] = {
      {0, true, u"", u"AB\U0001F600C"},
      {2, true, u"AB", u"\U0001F600C"},
      {3, true, u"AB\U0001F600", u"C"},
      {4, true, u"AB\U0001F600C", u""},  // k = length
      {5, false, u"AB\U0001F600C", u""},
      {-1, false, u"AB\U0001F600C", u""},
  };
  for (const auto& c : cases) {
    UniString left = Make(u"junk");
    UniString right = Make(u"junk");
    EXPECT_EQ(s.SplitAt(c.k, left, right), c.cut) << c.k;
    EXPECT_EQ(Text(left), c.left) << c.k;
    EXPECT_EQ(Text(right), c.right) << c.k;
    EXPECT_TRUE(IsConsistent(left));
    EXPECT_TRUE(IsConsistent(right));
  }
  UniString self = Make(u"ABCD");
  UniString rest;
  // Here the right side goes back into the source, so A must be read before self becomes BCD.
  EXPECT_TRUE(self.SplitAt(1, rest, self));
  EXPECT_EQ(Text(rest), u"A");
  EXPECT_EQ(Text(self), u"BCD");
}

TEST(UniStringSearchTest, SplitAtNextOccurrenceWalksTheOccurrences) {
  const UniString s = Make(u"A,B,C");
  const UniString comma = Make(u",");
  UniString before;
  UniString after;
  // The position is both input and output: each call searches from one past it, which makes -1 the
  // value for a search from the start. The caller passes it on unchanged to reach the next
  // separator.
  std::int32_t position = -1;
  EXPECT_TRUE(s.SplitAtNextOccurrence(comma, before, after, position));
  EXPECT_EQ(position, 1);
  EXPECT_EQ(Text(before), u"A");
  EXPECT_EQ(Text(after), u"B,C");
  EXPECT_TRUE(s.SplitAtNextOccurrence(comma, before, after, position));
  EXPECT_EQ(position, 3);
  // The first side runs from the start of the text, not from the previous separator, so it
  // contains the earlier comma. The source itself is not consumed.
  EXPECT_EQ(Text(before), u"A,B");
  EXPECT_EQ(Text(after), u"C");
  EXPECT_FALSE(s.SplitAtNextOccurrence(comma, before, after, position));
  // A failed call resets the position to -1. A further call would begin again at the first comma,
  // so a loop has to stop on the false return.
  EXPECT_EQ(position, -1);
  EXPECT_EQ(Text(before), u"A,B,C");
  EXPECT_EQ(Text(after), u"");
  position = INT32_MAX;  // the next start would overflow: absent
  EXPECT_FALSE(s.SplitAtNextOccurrence(comma, before, after, position));
  EXPECT_EQ(position, -1);
}

// ---------------------------------------------------------------------------
// Taking
// ---------------------------------------------------------------------------

struct TakeCase {
  std::u16string source;
  std::u16string result;
  // What remains in the source after the call, since the take functions shorten the string they
  // are given.
  std::u16string rest;
};

// TakeHeadAt and TakeTailAt are static members, so a plain function pointer can refer to either.
// The helper checks the returned part and the shortened source together, including the consistency
// of both.
void ExpectTake(UniString (*take)(std::uint32_t, UniString&), std::uint32_t cp,
                const TakeCase& c) {
  UniString source = Make(c.source);
  const UniString result = take(cp, source);
  EXPECT_EQ(Text(result), c.result) << std::string(c.source.begin(), c.source.end());
  EXPECT_EQ(Text(source), c.rest) << std::string(c.source.begin(), c.source.end());
  EXPECT_TRUE(IsConsistent(result));
  EXPECT_TRUE(IsConsistent(source));
}

// The cut is at the first occurrence, and the separator itself ends up in neither part. If it is
// absent, the whole text is returned and the source becomes empty, so repeated calls use up the
// text piece by piece.
TEST(UniStringSearchTest, TakeHeadAt) {
  ExpectTake(&UniString::TakeHeadAt, u'-', {u"ABC", u"ABC", u""});
  ExpectTake(&UniString::TakeHeadAt, u'-', {u"-ABC", u"", u"ABC"});
  ExpectTake(&UniString::TakeHeadAt, u'-', {u"ab-CD-e", u"ab", u"CD-e"});
  ExpectTake(&UniString::TakeHeadAt, u'-', {u"ABC-", u"ABC", u""});
  ExpectTake(&UniString::TakeHeadAt, u'-', {u"", u"", u""});
  ExpectTake(&UniString::TakeHeadAt, kGrin, {u"a\U0001F600b\U0001F600c", u"a", u"b\U0001F600c"});
  // U+1F601 has the same high unit as the code point searched for. A match on D83D alone would
  // wrongly cut here and split the pair.
  ExpectTake(&UniString::TakeHeadAt, kGrin, {u"a\U0001F601b", u"a\U0001F601b", u""});
}

// The cut is at the last occurrence: A-B-C gives C and leaves A-B. An absent separator again hands
// over the whole text, so an empty rest means either that or a separator at the very start, as in
// -ABC.
TEST(UniStringSearchTest, TakeTailAt) {
  ExpectTake(&UniString::TakeTailAt, u'-', {u"A-B-C", u"C", u"A-B"});
  ExpectTake(&UniString::TakeTailAt, u'-', {u"-ABC", u"ABC", u""});
  ExpectTake(&UniString::TakeTailAt, u'-', {u"ABC-", u"", u"ABC"});
  ExpectTake(&UniString::TakeTailAt, kGrin, {u"A-B-C", u"A-B-C", u""});  // absent above U+FFFF
  ExpectTake(&UniString::TakeTailAt, kExtB, {u"a\U00020000b\U00020000c", u"c", u"a\U00020000b"});
}

// One blank is removed for each call, not a run of them. AB followed by two blanks and CD
// therefore leaves a rest that begins with a blank, and taking from that rest would give an empty
// word, as the row with the leading blank shows. This differs from CountWords, which skips runs.
TEST(UniStringSearchTest, TakeWords) {
  const struct {
    std::u16string source;
    std::u16string firstWord;
    std::u16string restAfterFirst;
    std::u16string lastWord;
    std::u16string restBeforeLast;
  } cases[] = {
      {u" AB", u"", u"AB", u"AB", u""},
      {u"AB  CD", u"AB", u" CD", u"CD", u"AB "},
      {u"AB CD ", u"AB", u"CD ", u"", u"AB CD"},
      {u"ABCD", u"ABCD", u"", u"ABCD", u""},
      {u"\u5317\u4EAC\u3000\u5E02", u"\u5317\u4EAC", u"\u5E02", u"\u5E02", u"\u5317\u4EAC"},
      {u"", u"", u"", u"", u""},
  };
  for (const auto& c : cases) {
    UniString first = Make(c.source);
    const UniString word = UniString::TakeFirstWord(first);
    EXPECT_EQ(Text(word), c.firstWord);
    EXPECT_EQ(Text(first), c.restAfterFirst);
    EXPECT_TRUE(IsConsistent(first));
    // A fresh copy is needed because the first take has already shortened its own source.
    UniString last = Make(c.source);
    const UniString lastWord = UniString::TakeLastWord(last);
    EXPECT_EQ(Text(lastWord), c.lastWord);
    EXPECT_EQ(Text(last), c.restBeforeLast);
    EXPECT_TRUE(IsConsistent(last));
    // The twins leave the source alone.
    const UniString source = Make(c.source);
    EXPECT_EQ(Text(UniString::ConstructFirstWord(source)), c.firstWord);
    EXPECT_EQ(Text(UniString::ConstructLastWord(source)), c.lastWord);
    EXPECT_EQ(Text(source), c.source);
  }
  // The rest's flags are recomputed: no space, no lower case left.
  UniString s = Make(u"ab CD");
  // The returned word is not needed; the call is made for what it leaves in s. The expected flags
  // equal those of AB in the substring test, so nothing of the removed lower-case word or the
  // blank may remain in them.
  UniString::TakeFirstWord(s);
  EXPECT_EQ(s.GetClassFlags(), 0x10000u);
}

// These constructors do not change the source and return the whole text when the code point is
// absent. The result alone therefore cannot tell abc from abc. when cut before the full stop. A
// separator at the end gives an empty part after it.
TEST(UniStringSearchTest, ConstructBeforeFirstAndAfterLast) {
  const UniString s = Make(u"a.b\U0001F600c.d");
  EXPECT_EQ(Text(UniString::ConstructBeforeFirst(s, u'.')), u"a");
  EXPECT_EQ(Text(UniString::ConstructAfterLast(s, u'.')), u"d");
  EXPECT_EQ(Text(UniString::ConstructBeforeFirst(s, kGrin)), u"a.b");
  EXPECT_EQ(Text(UniString::ConstructAfterLast(s, kGrin)), u"c.d");
  EXPECT_EQ(Text(UniString::ConstructBeforeFirst(s, u'/')), Text(s));
  EXPECT_EQ(Text(UniString::ConstructAfterLast(s, u'/')), Text(s));  // absent below U+FFFF
  EXPECT_EQ(Text(UniString::ConstructAfterLast(s, kExtB)), Text(s));  // absent above U+FFFF
  EXPECT_EQ(Text(UniString::ConstructAfterLast(Make(u"abc."), u'.')), u"");
}

TEST(UniStringSearchTest, TakeResultsUseTheSourcesAllocator) {
  TestAllocator heap;
  {
    UniString source = Make(std::u16string(30, u'a') + u"-" + std::u16string(30, u'b'), &heap);
    const UniString head = UniString::TakeHeadAt(u'-', source);
    EXPECT_EQ(head.GetAllocator(), &heap);
    EXPECT_EQ(Text(source), std::u16string(30, u'b'));
    // The first take has removed the hyphen, so this one finds none and takes the 30 letters b.
    // The emptied source must still keep its allocator, which is checked after its content.
    const UniString whole = UniString::TakeHeadAt(u'-', source);  // absent: all of it
    EXPECT_EQ(whole.GetAllocator(), &heap);
    EXPECT_EQ(Text(whole), std::u16string(30, u'b'));
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(source.GetAllocator(), &heap);
  }
  EXPECT_EQ(heap.BlockCount(), 0u);
}

// ---------------------------------------------------------------------------
// Plain text routines
// ---------------------------------------------------------------------------

TEST(UniStringPlainTextTest, LengthsAndUnitSearch) {
  EXPECT_EQ(UnitStringLength(u"abc"), 3u);
  EXPECT_EQ(UnitStringLength(u""), 0u);
  EXPECT_EQ(UnitStringLength(nullptr), 0u);
  // The U prefix makes a UTF-32 literal, so U+1F600 is one element and the length is 3. A null
  // pointer counts as empty text in both length routines.
  EXPECT_EQ(CodePointStringLength(U"ab\U0001F600"), 3u);
  EXPECT_EQ(CodePointStringLength(nullptr), 0u);

  const char16_t* text = u"abcabc";
  EXPECT_EQ(FindUnitN(text, u'c', 6), text + 2);
  // The count limits how many units are examined. The first c has index 2, so a count of 2 stops
  // just before it.
  EXPECT_EQ(FindUnitN(text, u'c', 2), nullptr);
  EXPECT_EQ(FindUnitN(text, u'a', 0), nullptr);
  EXPECT_EQ(FindUnitInString(text, u'b'), text + 1);
  EXPECT_EQ(FindUnitInString(text, u'x'), nullptr);
  // Searching for 0 finds the terminator behind the last character, at index 6. UniString's
  // FindChar, in contrast, treats code point 0 as not found.
  EXPECT_EQ(FindUnitInString(text, 0), text + 6);
}

TEST(UniStringPlainTextTest, CopyAndAppend) {
  // The filler x makes a missing terminator visible: after copying ab without one, the buffer
  // would read abxxxxxx.
  char16_t buffer[16] = {u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x'};
  EXPECT_EQ(CopyUnitString(buffer, u"ab"), buffer);
  EXPECT_EQ(std::u16string(buffer), u"ab");
  char16_t* appended = AppendUnitString(buffer, u"cde");
  // The returned pointer is where the appended text begins, the place of the old terminator, and
  // not the start of the buffer.
  EXPECT_EQ(appended, buffer + 2);
  EXPECT_EQ(std::u16string(buffer), u"abcde");
  // Exactly two units are written and no terminator. With one, the text would end after aXY, but
  // the d at index 3 and the e after it must survive.
  EXPECT_EQ(CopyUnits(buffer + 1, u"XYZ", 2), buffer + 1);
  EXPECT_EQ(std::u16string(buffer), u"aXYde");
}

TEST(UniStringPlainTextTest, Comparisons) {
  EXPECT_EQ(CompareUnitStrings(u"abc", u"abc"), 0);
  EXPECT_EQ(CompareUnitStrings(u"abc", u"abd"), -1);
  EXPECT_EQ(CompareUnitStrings(u"ab", u"abc"), -1);
  // Units compare as unsigned values. Read as a signed 16-bit number, FFFF would be -1 and sort
  // before the letter a.
  EXPECT_EQ(CompareUnitStrings(u"\uFFFF", u"a"), 1);  // unsigned units
  EXPECT_EQ(CompareUnitStrings(u"", u""), 0);

  const struct {
    std::u16string a;
    std::u16string b;
    int expected;
  } cases[] = {
      {u"", u"", 0},       {u"", u"a", -1},     {u"a", u"", 1},    {u"ab", u"abc", -1},
      {u"abc", u"ab", 1},  {u"abc", u"abc", 0}, {u"b", u"abc", 1}, {u"\uFFFF", u"a", 1},
  };
  for (const auto& c : cases) {
    const auto na = static_cast<std::uint32_t>(c.a.size());
    const auto nb = static_cast<std::uint32_t>(c.b.size());
    // Both routines must give -1, 0 or 1 exactly, not just a matching sign, and a text that is a
    // prefix of the other sorts first.
    EXPECT_EQ(CompareCountedUnits(c.a.c_str(), na, c.b.c_str(), nb), c.expected);
    EXPECT_EQ(CompareUnitsBounded(c.a.c_str(), na, c.b.c_str(), nb), c.expected);
  }
  // Counted texts are compared within their lengths only.
  EXPECT_EQ(CompareCountedUnits(u"abX", 2, u"abY", 2), 0);
}

TEST(UniStringPlainTextTest, Searches) {
  const char16_t* text = u"MAIN STREET";
  // The number is how many start positions are tried, not the length of the text. Six starts are 0
  // to 5, and the match at 5 reads on to index 10. The caller must therefore choose a count that
  // suits the pattern's length.
  EXPECT_EQ(SearchUnits(text, 6, u"STREET"), text + 5);
  EXPECT_EQ(SearchUnits(text, 5, u"STREET"), nullptr);  // start 5 not among the 5 starts
  EXPECT_EQ(SearchUnits(text, 11, u"E"), text + 8);
  EXPECT_EQ(SearchUnits(text, 11, u""), nullptr);
  const char* bytes = "MAIN STREET";
  EXPECT_EQ(SearchBytes(bytes, 6, "STREET"), bytes + 5);
  EXPECT_EQ(SearchBytes(bytes, 11, "T"), bytes + 6);
  // IN begins at index 2, while two starts cover just 0 and 1.
  EXPECT_EQ(SearchBytes(bytes, 2, "IN"), nullptr);

  // The pattern lives in constant storage: the search must not cut it.
  static const char16_t kPattern[] = u"STREETS";
  // The last argument is how much of the pattern to look for: 6 units give STREET, found at 5,
  // while 7 bring in the final S, which the text does not have.
  EXPECT_EQ(FindUnitPrefix(text, kPattern, 6), text + 5);
  EXPECT_EQ(FindUnitPrefix(text, kPattern, 7), nullptr);
  EXPECT_EQ(FindUnitPrefix(text, kPattern, 8), nullptr);  // pattern shorter than n
  EXPECT_EQ(FindUnitPrefix(text, kPattern, 0), nullptr);
  EXPECT_EQ(FindUnitPrefix(text, nullptr, 1), nullptr);
  // Checked after the searches, so that a routine that shortened the pattern in place and did not
  // restore it would be noticed.
  EXPECT_EQ(std::u16string(kPattern), u"STREETS");
  static const char kBytePattern[] = "AINX";
  EXPECT_EQ(FindBytePrefix(bytes, kBytePattern, 3), bytes + 1);
  EXPECT_EQ(FindBytePrefix(bytes, kBytePattern, 4), nullptr);

  // The numbers are text length, pattern length and the part of the pattern to find. ET begins at
  // 9, which is the last possible start for length 11, since 11 - 2 = 9.
  EXPECT_EQ(FindUnitPrefixBounded(text, u"ET", 11, 2, 2), text + 9);
  EXPECT_EQ(FindUnitPrefixBounded(text, u"ET", 10, 2, 2), nullptr);  // start 9 is past 10 - 2
  // Only the T of the pattern is searched for, so the X does not matter and the first T, at 6, is
  // found.
  EXPECT_EQ(FindUnitPrefixBounded(text, u"TX", 11, 2, 1), text + 6);
  EXPECT_EQ(FindUnitPrefixBounded(text, u"ET", 11, 2, 3), nullptr);  // n above the pattern
  EXPECT_EQ(FindUnitPrefixBounded(text, u"ET", 1, 2, 2), nullptr);   // text shorter than n
  EXPECT_EQ(FindUnitPrefixBounded(text, u"ET", 11, 2, 0), nullptr);

  // The same argument order for bytes: the first 2 of the 3 pattern bytes, RE, occur at 7. The
  // calls after it fail in turn because REX is absent, the part exceeds the pattern, the text is
  // shorter than the part, and the part is empty.
  EXPECT_EQ(SearchBytesCounted(bytes, "REX", 11, 3, 2), bytes + 7);
  EXPECT_EQ(SearchBytesCounted(bytes, "REX", 11, 3, 3), nullptr);
  EXPECT_EQ(SearchBytesCounted(bytes, "REX", 11, 3, 4), nullptr);
  EXPECT_EQ(SearchBytesCounted(bytes, "REX", 1, 3, 2), nullptr);
  EXPECT_EQ(SearchBytesCounted(bytes, "REX", 11, 3, 0), nullptr);
}

}  // namespace
}  // namespace QV
