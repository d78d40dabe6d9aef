// ParseString storage, growth, assignment, the cached class tests and the
// in-place edits.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/ParseString.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks how ParseString stores its text and edits it in place. Short text lives in a built-in
// buffer of 50 places, longer text in a block from the allocator, and a front offset lets a trim
// drop leading characters without moving the rest. The tests read capacity, block, offset and the
// allocator's counters to see which path an operation took. The later ones cover the remembered
// answers about the kind of characters held, then trimming, case, zeros, consonants, repeats and
// length limits.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

TEST(ParseStringTest, GrowthIsExactSizePlusSixteen) {
  TestAllocator allocator;
  // 49 characters and the terminator fill the 50 built-in places exactly. One more character makes
  // the length 50, and the new block gets 50 + 16 = 66 places.
  ParseString s(&allocator, std::string(49, 'A').c_str());
  EXPECT_EQ(s.GetCapacity(), 50u);
  EXPECT_EQ(s.GetHeapBlock(), nullptr);
  s.AppendChar('B');
  EXPECT_EQ(s.GetCapacity(), 66u);
  ASSERT_NE(s.GetHeapBlock(), nullptr);
  // Length 65 plus the terminator uses all 66 places, so nothing grows yet; the next character
  // brings 66 + 16 = 82.
  s.AppendCString(std::string(15, 'C').c_str());
  EXPECT_EQ(s.GetLength(), 65);
  EXPECT_EQ(s.GetCapacity(), 66u);
  s.AppendChar('D');
  EXPECT_EQ(s.GetCapacity(), 82u);
  EXPECT_EQ(Text(s), std::string(49, 'A') + "B" + std::string(15, 'C') + "D");
  EXPECT_EQ(s.GetText()[s.GetLength()], '\0');
}

TEST(ParseStringTest, GrowthTriesResizeInPlaceFirst) {
  TestAllocator allocator(UINT64_MAX, /*resizable=*/true);
  ParseString s(&allocator, std::string(50, 'A').c_str());
  const char* block = s.GetHeapBlock();
  // The 50 characters took a block of 66 places. Reaching length 66 asks for 82, which this
  // allocator grants by resizing, so the block address stays and no second allocation is made.
  s.AppendCString(std::string(16, 'B').c_str());
  EXPECT_EQ(s.GetHeapBlock(), block);
  EXPECT_EQ(s.GetCapacity(), 82u);
  EXPECT_EQ(allocator.Resizes(), 1);
  EXPECT_EQ(allocator.Allocations(), 1);
}

TEST(ParseStringTest, AppendAfterFrontDropMovesTextToBufferStart) {
  TestAllocator allocator;
  ParseString s(&allocator, (std::string(30, '-') + "ABCDEFGHIJ").c_str());
  s.Trim();
  EXPECT_EQ(s.GetFrontOffset(), 30u);
  EXPECT_EQ(s.GetLength(), 10);
  // Behind the offset of 30 there is no room for 25 characters and a terminator (56 places), but
  // from the buffer start they need 26. Moving the text therefore comes before asking the
  // allocator.
  s.AppendCString("KLMNOPQRSTUVWXY");
  EXPECT_EQ(s.GetFrontOffset(), 0u);
  EXPECT_EQ(s.GetHeapBlock(), nullptr);
  EXPECT_EQ(Text(s), "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(allocator.Allocations(), 0);
}

TEST(ParseStringTest, HeapStringKeepsItsBlock) {
  TestAllocator allocator;
  ParseString s(&allocator, std::string(60, 'A').c_str());
  const char* block = s.GetHeapBlock();
  // Neither Clear nor a short assignment returns to the built-in buffer; the block of 60 + 16
  // places is reused until a longer text needs more.
  s.Clear();
  EXPECT_EQ(s.GetHeapBlock(), block);
  EXPECT_EQ(s.GetCapacity(), 76u);
  s.AssignCString("AB");
  EXPECT_EQ(s.GetHeapBlock(), block);
  EXPECT_EQ(Text(s), "AB");
  s.AssignCString(std::string(100, 'Z').c_str());
  EXPECT_EQ(s.GetCapacity(), 116u);
  EXPECT_EQ(Text(s), std::string(100, 'Z'));
}

TEST(ParseStringTest, AssignmentRules) {
  TestAllocator allocator;
  ParseString s(&allocator, "MAIN");
  s.Assign(s);
  EXPECT_EQ(Text(s), "MAIN");
  // A null C string leaves the text as it is, while a count of zero empties it. In the constructor
  // null gives an empty, terminated string.
  s.AssignCString(nullptr);
  EXPECT_EQ(Text(s), "MAIN");
  s.AssignChars("XYZ", 0);
  EXPECT_EQ(s.GetLength(), 0);
  const ParseString none(&allocator, nullptr);
  EXPECT_EQ(none.GetLength(), 0);
  EXPECT_STREQ(none.GetText(), "");
  const ParseString concat("12 ", ParseString(&allocator, "MAIN"));
  EXPECT_EQ(Text(concat), "12 MAIN");
  // The joined string takes its allocator from the ParseString operand, as the C string has none
  // to offer.
  EXPECT_EQ(concat.GetAllocator(), &allocator);
}

TEST(ParseStringTest, CopyDropsFrontOffsetAndCache) {
  TestAllocator allocator;
  ParseString s(&allocator, "  MAIN");
  s.Trim();
  ASSERT_EQ(s.GetFrontOffset(), 2u);
  const ParseString copy(s);
  EXPECT_EQ(copy.GetFrontOffset(), 0u);
  EXPECT_EQ(Text(copy), "MAIN");
}

TEST(ParseStringTest, AppendCharAndPushBackOfZero) {
  ParseString s("AB");
  // AppendChar ignores a zero character. PushBack stores it and counts it, so the length is 3
  // although C string functions still see AB.
  s.AppendChar('\0');
  EXPECT_EQ(s.GetLength(), 2);
  s.PushBack('\0');
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_STREQ(s.GetText(), "AB");
}

TEST(ParseStringTest, RefusedGrowthThrowsAndKeepsText) {
  TestAllocator allocator(/*limit=*/60);
  ParseString s(&allocator, std::string(40, 'A').c_str());
  // Growing to 60 characters would ask for 76 places, above the limit of 60. The text has to
  // survive the exception, so nothing may be changed before the new block is in hand.
  EXPECT_THROW(s.AppendCString(std::string(20, 'B').c_str()),
               ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(Text(s), std::string(40, 'A'));
  EXPECT_EQ(s.GetHeapBlock(), nullptr);
  // 50 characters would fit under the limit by themselves; the 16 spare places push the request to
  // 66 and make it fail.
  EXPECT_THROW(s.AssignCString(std::string(50, 'C').c_str()),
               ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(Text(s), std::string(40, 'A'));
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(ParseStringTest, ClassTests) {
  // The third test wants letters or digits with at least one digit, so 123 passes it and ABC does
  // not. Empty text fails all three, and \xC9 does not count as a letter.
  struct Case {
    const char* text;
    bool letters, digits, alnum;
  } cases[] = {
      {"", false, false, false},    {"ABC", true, false, false}, {"123", false, true, true},
      {"A1B", false, false, true},  {"AB", true, false, false},  {"A-1", false, false, false},
      {"\xC9T", false, false, false},
  };
  for (const Case& c : cases) {
    ParseString s(c.text);
    EXPECT_EQ(s.IsAllLetters(), c.letters) << c.text;
    EXPECT_EQ(s.IsAllDigits(), c.digits) << c.text;
    EXPECT_EQ(s.IsAlnumWithDigit(), c.alnum) << c.text;
  }
}

// The cache answers without looking at the text: an answer survives exactly
// as long as the characters do not change (case conversion aside).
TEST(ParseStringTest, CacheIsKeptByCaseConversionAndDroppedByEdits) {
  ParseString s("abc");
  EXPECT_TRUE(s.IsAllLetters());
  s.ToUpper();
  EXPECT_TRUE(s.IsAllLetters());
  s.AppendChar('1');
  EXPECT_FALSE(s.IsAllLetters());
  EXPECT_TRUE(s.IsAlnumWithDigit());
  ParseString one("1");
  EXPECT_FALSE(one.IsAllLetters());
  // The false answer for 1 is already remembered here; had the replacement kept it, the next line
  // would still see false.
  one.ReplaceAll("1", "A");
  EXPECT_TRUE(one.IsAllLetters());
  ParseString abcd("ABCD");
  EXPECT_TRUE(abcd.IsAllLetters());
  // Positions -1 and 4 lie outside ABCD and are ignored, so the text keeps its letters.
  abcd.SetCharAt(-1, '1');
  abcd.SetCharAt(4, '1');
  EXPECT_TRUE(abcd.IsAllLetters());
  // Writing a zero character ends the text at that position, leaving the two characters before it.
  abcd.SetCharAt(2, '\0');
  EXPECT_EQ(Text(abcd), "AB");
}

TEST(ParseStringTest, Trim) {
  // Blanks, dashes, periods and \xA0 go from both ends, while #, $ and \xA7 stay. The blank inside
  // MAIN ST is not touched.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"  --MAIN ST.  ", "MAIN ST"}, {"#12$", "#12$"}, {" - ", ""},
               {"", ""},                     {"\xA7X\xA0", "\xA7X"}};
  for (const auto& c : cases) {
    ParseString s(c.in);
    s.Trim();
    EXPECT_EQ(Text(s), c.out) << c.in;
    // Cutting the back end must also write a new terminator, or C string readers would run on into
    // the dropped characters.
    EXPECT_EQ(s.GetText()[s.GetLength()], '\0');
  }
}

TEST(ParseStringTest, CaseConversion) {
  ParseString s("Main St");
  EXPECT_TRUE(s.ToUpper());
  EXPECT_EQ(Text(s), "MAIN ST");
  // The result tells whether a character changed, so a second call on the same text returns false.
  // Conversion leaves \xE9 alone.
  EXPECT_FALSE(s.ToUpper());
  ParseString lower("abc");
  EXPECT_TRUE(lower.ToLower());
  ParseString latin("\xE9");
  EXPECT_FALSE(latin.ToUpper());
  EXPECT_FALSE(ParseString("").ToLower());
}

TEST(ParseStringTest, StripLeadingZeros) {
  // Blanks and dashes after a leading zero go with it: 0-12 gives 12. One zero is kept when
  // nothing else would remain, and the result is true even for a lone 0, which does not change.
  const struct {
    const char* in;
    const char* out;
    bool result;
  } cases[] = {{"007", "7", true}, {"0-12", "12", true}, {"0 0 5", "5", true},
               {"000", "0", true}, {"0", "0", true},     {"0-", "0", true},
               {"0A", "A", true},  {"10", "10", false},  {"", "", false}};
  for (const auto& c : cases) {
    ParseString s(c.in);
    EXPECT_EQ(s.StripLeadingZeros(), c.result) << c.in;
    EXPECT_EQ(Text(s), c.out) << c.in;
  }
}

TEST(ParseStringTest, RemoveCharAndReverse) {
  ParseString s("12-34-5");
  s.RemoveChar('-');
  EXPECT_EQ(Text(s), "12345");
  ParseString r("ABC");
  r.Reverse();
  EXPECT_EQ(Text(r), "CBA");
}

TEST(ParseStringTest, ReduceToConsonants) {
  // With keepVowel a vowel survives if it is the first letter, digits and $ aside: $1 0AK keeps
  // its A, but 1ST AVE loses it because S comes first.
  const struct {
    const char* in;
    bool dropBlanks, keepVowel;
    const char* out;
  } cases[] = {{"EAST", true, true, "EST"},    {"MAIN ST", true, true, "MNST"},
               {"1ST AVE", true, true, "1STV"}, {"EAST", true, false, "ST"},
               {"$1 0AK", true, false, "$10K"}, {"$1 0AK", true, true, "$10AK"},
               {"MAIN ST", false, false, "MN ST"}, {"yYa", true, false, "y"}};
  for (const auto& c : cases) {
    ParseString s(c.in);
    s.ReduceToConsonants(c.dropBlanks, c.keepVowel);
    EXPECT_EQ(Text(s), c.out) << c.in;
  }
}

TEST(ParseStringTest, CollapseRepeats) {
  ParseString a("BOOKK  ST");
  EXPECT_TRUE(a.CollapseRepeats(false, nullptr));
  EXPECT_EQ(Text(a), "BOK ST");
  ParseString b("1100 MAAIN");
  // Characters in the second argument may repeat, so 1100 stays while AA shrinks to A.
  EXPECT_TRUE(b.CollapseRepeats(false, "0123456789$\xA7"));
  EXPECT_EQ(Text(b), "1100 MAIN");
  ParseString c("A  B");
  // The flag removes blanks altogether. That does not count as a collapsed repeat, so the result
  // is false although the text changed.
  EXPECT_FALSE(c.CollapseRepeats(true, nullptr));
  EXPECT_EQ(Text(c), "AB");
  ParseString d("A");
  EXPECT_FALSE(d.CollapseRepeats(false, nullptr));
}

TEST(ParseStringTest, LimitLengthKeepingMarkers) {
  // The limit counts one place beyond the text: 21 allows 20 characters, so 21 are cut to 20 and
  // 20 are left alone.
  ParseString a(std::string(21, 'A').c_str());
  a.LimitLengthKeepingMarkers(21);
  EXPECT_EQ(a.GetLength(), 20);
  ParseString b(std::string(20, 'A').c_str());
  b.LimitLengthKeepingMarkers(21);
  EXPECT_EQ(b.GetLength(), 20);
  ParseString c(std::string(30, 'A').c_str());
  c.LimitLengthKeepingMarkers(28);
  EXPECT_EQ(c.GetLength(), 27);
  // Cutting to 5 would leave ABCZ$; the Z and the $ go as well, so ABC remains.
  ParseString d("ABCZ$$");
  d.LimitLengthKeepingMarkers(6);
  EXPECT_EQ(Text(d), "ABC");
  ParseString e("$\xA7$");
  e.LimitLengthKeepingMarkers(2);
  EXPECT_EQ(e.GetLength(), 0);
}

}  // namespace
}  // namespace QV
