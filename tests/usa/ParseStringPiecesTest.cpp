// ParseString pieces, ordinal forms, prepending, cutting, replacing and
// splitting.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/ParseString.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Exercises the ParseString operations that take text apart or put it together: substrings,
// splits, ordinal endings, prepending, cutting and replacing. Output strings are often filled with
// OLD, X or Y beforehand, so that a test can tell an output that was emptied from one that was
// left untouched. Text builds its copy from the pointer and the stored length, not up to the
// terminator, so a wrong length shows up in the comparison. Each test works on its own local
// strings and needs no order.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

TEST(ParseStringPiecesTest, AssignSubstring) {
  const ParseString source("MAIN STREET");
  // The count is clamped to what is left after start: MAIN STREET has 11 characters, so start 5
  // with count 100 yields the 6 of STREET. A start past the end gives an empty result, not a
  // failure.
  const struct {
    std::uint32_t start, count;
    const char* out;
  } cases[] = {{5, 6, "STREET"}, {5, 100, "STREET"}, {20, 3, ""}, {5, 0, ""},
               {0, UINT32_MAX, "MAIN STREET"}};
  for (const auto& c : cases) {
    ParseString d("OLD");
    d.AssignSubstring(&source, c.start, c.count);
    EXPECT_EQ(Text(d), c.out) << c.start << "," << c.count;
  }
  ParseString d("OLD");
  // A null source is a no-op and keeps OLD, while an empty range in the table above clears the
  // destination.
  d.AssignSubstring(nullptr, 0, 3);
  EXPECT_EQ(Text(d), "OLD");
}

TEST(ParseStringPiecesTest, CopySubstringTo) {
  ParseString d("OLD");
  // An empty source leaves the destination alone, yet a start equal to the length of a non-empty
  // source (3 for ABC) empties it.
  ParseString("").CopySubstringTo(&d, 0, 3);
  EXPECT_EQ(Text(d), "OLD");
  ParseString("ABC").CopySubstringTo(&d, 3, 1);
  EXPECT_EQ(Text(d), "");
}

TEST(ParseStringPiecesTest, SplitAt) {
  const ParseString s("12345");
  // n is the length of the left piece. Zero and negative values put the whole text on the right
  // and still succeed; 6 exceeds the 5 characters, so the split fails and both outputs are
  // cleared.
  const struct {
    std::int32_t n;
    const char *left, *right;
    bool result;
  } cases[] = {{2, "12", "345", true}, {5, "12345", "", true}, {6, "", "", false},
               {0, "", "12345", true}, {-3, "", "12345", true}};
  for (const auto& c : cases) {
    ParseString left("X"), right("Y");
    EXPECT_EQ(s.SplitAt(&left, &right, c.n), c.result) << c.n;
    EXPECT_EQ(Text(left), c.left) << c.n;
    EXPECT_EQ(Text(right), c.right) << c.n;
  }
  ParseString left, right;
  EXPECT_FALSE(ParseString("").SplitAt(&left, &right, 0));
  EXPECT_FALSE(s.SplitAt(nullptr, nullptr, 2));
}

TEST(ParseStringPiecesTest, SplitAtChar) {
  // The cut is made at the first separator, so 1#2#3 leaves 2#3 on the right. A text without a
  // separator goes whole to the left and counts as success; the result is false when both pieces
  // come out empty, as for a lone #.
  const struct {
    const char *in, *left, *right;
    bool result;
  } cases[] = {{"12#34", "12", "34", true}, {"#34", "", "34", true},  {"12#", "12", "", true},
               {"1234", "1234", "", true},  {"#", "", "", false},     {"", "", "", false},
               {"1#2#3", "1", "2#3", true}};
  for (const auto& c : cases) {
    ParseString left("X"), right("Y");
    EXPECT_EQ(ParseString(c.in).SplitAtChar(&left, &right, '#'), c.result) << c.in;
    EXPECT_EQ(Text(left), c.left) << c.in;
    EXPECT_EQ(Text(right), c.right) << c.in;
  }
}

TEST(ParseStringPiecesTest, FirstWord) {
  ParseString d("OLD");
  EXPECT_TRUE(ParseString("  MAIN ST").FirstWord(d));
  EXPECT_EQ(Text(d), "MAIN");
  EXPECT_TRUE(ParseString("MAIN").FirstWord(d));
  EXPECT_EQ(Text(d), "MAIN");
  // Blanks alone hold no word: the call fails and also clears the MAIN left from the call before.
  EXPECT_FALSE(ParseString("   ").FirstWord(d));
  EXPECT_EQ(Text(d), "");
}

TEST(ParseStringPiecesTest, OrdinalSuffixes) {
  // The added ending follows the last digit alone, so 11 becomes 11ST and 40 becomes 40TH. Removal
  // takes an ending that directly follows a digit without matching the two (2ST gives 2), which is
  // why 1-ST and ST stay whole. When it strips, the rest comes out in upper case: b3rd gives B3.
  const struct {
    const char *in, *with, *without;
  } cases[] = {{"1", "1ST", "1"},       {"11", "11ST", "11"}, {"12", "12ND", "12"},
               {"13", "13RD", "13"},    {"22", "22ND", "22"}, {"40", "40TH", "40"},
               {"A", "A", "A"},         {"", "", ""},         {"21st", "21st", "21"},
               {"2ND", "2ND", "2"},     {"b3rd", "b3rd", "B3"}, {"ST", "ST", "ST"},
               {"AVE", "AVE", "AVE"},   {"1-ST", "1-ST", "1-ST"}, {"2ST", "2ST", "2"}};
  for (const auto& c : cases) {
    ParseString d;
    ParseString::AssignWithOrdinalSuffix(d, ParseString(c.in));
    EXPECT_EQ(Text(d), c.with) << c.in;
    ParseString::AssignWithoutOrdinalSuffix(d, ParseString(c.in));
    EXPECT_EQ(Text(d), c.without) << c.in;
  }
  // Source and destination are the same object here, so the result must not depend on a source
  // that has already been overwritten.
  ParseString same("4th");
  ParseString::AssignWithoutOrdinalSuffix(same, same);
  EXPECT_EQ(Text(same), "4");
}

TEST(ParseStringPiecesTest, Prepend) {
  TestAllocator allocator;
  ParseString s(&allocator, "MAIN");
  s.PrependCString(" ");
  const ParseString number(&allocator, "123");
  s.Prepend(&number);
  EXPECT_EQ(Text(s), "123 MAIN");
  // Null and empty arguments change nothing and still return the string, which keeps the chain
  // going.
  s.PrependCString(nullptr).PrependCString("").Prepend(nullptr);
  EXPECT_EQ(Text(s), "123 MAIN");
  // 20 + 40 characters and a terminator need 61 places, more than the 50 of the built-in buffer,
  // so the text has to move to a heap block with the new part in front.
  ParseString longer(&allocator, std::string(40, 'B').c_str());
  longer.PrependCString(std::string(20, 'A').c_str());
  EXPECT_NE(longer.GetHeapBlock(), nullptr);
  EXPECT_EQ(Text(longer), std::string(20, 'A') + std::string(40, 'B'));
}

TEST(ParseStringPiecesTest, Cutting) {
  // DropFront cuts n characters and then trims the rest: MAIN - ST without its first 4 is " - ST",
  // which trims to ST. Trimming happens for n = 0 too, while a negative n or one past the end
  // empties the string.
  const auto front = [](const char* in, std::int32_t n) {
    ParseString s(in);
    return Text(s.DropFront(n));
  };
  EXPECT_EQ(front("MAIN - ST", 4), "ST");
  EXPECT_EQ(front(" ST", 0), "ST");
  EXPECT_EQ(front("MAIN ST", 9), "");
  EXPECT_EQ(front("MAIN", -1), "");
  EXPECT_EQ(front("", 2), "");
  ParseString po("PO BOX 12");
  // The argument supplies just a length. PO BOX counts 6, leaving " 12"; on the shorter BOX the
  // same 6 leave nothing.
  EXPECT_EQ(Text(po.DropFrontLengthOfCString("PO BOX")), "12");
  ParseString box("BOX");
  EXPECT_EQ(Text(box.DropFrontLengthOfCString("PO BOX")), "");
  ParseString a("MAIN ST");
  EXPECT_EQ(Text(a.DropBack(2)), "MAIN");
  // Cutting 3 characters leaves "A -", and the trim then removes the blank and the dash.
  ParseString b("A - BC");
  EXPECT_EQ(Text(b.DropBack(3)), "A");
  ParseString c("AB");
  // XY does not occur in AB, yet both characters go, because the argument is measured and not
  // compared.
  EXPECT_EQ(Text(c.DropBackLengthOf(ParseString("XY"))), "");
  ParseString d("- -AB");
  EXPECT_EQ(Text(d.DropBack(2)), "");
}

TEST(ParseStringPiecesTest, ReplaceAll) {
  // Replacement is a single pass from the left that does not look again at what it has written:
  // four blanks with a two-blank pattern become two, not one, and AAA with AA to B gives BA. An
  // empty pattern matches nothing and returns false.
  const struct {
    const char *in, *pattern, *replacement, *out;
    bool result;
  } cases[] = {{"1O0", "0", "O", "1OO", true},     {"O'BRIEN", "'", "", "OBRIEN", true},
               {"A    B", "  ", " ", "A  B", true}, {"AAA", "AA", "B", "BA", true},
               {"ABC", "X", "Y", "ABC", false},     {"ABC", "", "Y", "ABC", false},
               {"A.B", ".", " ", "A B", true},      {"N ST", "ST", "STREET", "N STREET", true}};
  for (const auto& c : cases) {
    ParseString s(c.in);
    EXPECT_EQ(s.ReplaceAll(c.pattern, c.replacement), c.result) << c.in;
    EXPECT_EQ(Text(s), c.out) << c.in;
  }
  ParseString s("ABC");
  EXPECT_FALSE(s.ReplaceAll(nullptr, "X"));
  EXPECT_FALSE(s.ReplaceAll("A", nullptr));
}

TEST(ParseStringPiecesTest, SplitFromFront) {
  ParseString a, b, c, d;
  // A run of separators counts as one, and leading ones are skipped, so no empty words arise.
  // Outputs beyond the last word are cleared.
  EXPECT_TRUE(ParseString("--123  MAIN,ST").SplitFromFront(" /-.,", &a, &b, &c, &d));
  EXPECT_EQ(Text(a), "123");
  EXPECT_EQ(Text(b), "MAIN");
  EXPECT_EQ(Text(c), "ST");
  EXPECT_EQ(Text(d), "");
  // A null output does not use up a word: the second word, MAIN, goes to c, the next output that
  // is present.
  EXPECT_TRUE(ParseString("123 MAIN ST").SplitFromFront(" /-.,", &a, nullptr, &c, nullptr));
  EXPECT_EQ(Text(a), "123");
  EXPECT_EQ(Text(c), "MAIN");
  EXPECT_FALSE(ParseString("").SplitFromFront(" ", &a, &b, nullptr, nullptr));
  EXPECT_EQ(Text(a), "");
  a.AssignCString("OLD");
  // Separators alone hold no word, so the call fails and clears OLD.
  EXPECT_FALSE(ParseString("- ,").SplitFromFront(" /-.,", &a, &b, nullptr, nullptr));
  EXPECT_EQ(Text(a), "");
}

TEST(ParseStringPiecesTest, SplitFromBack) {
  ParseString a, b, c;
  // Words are taken from the end, but the outputs keep reading order: the last one present gets
  // the last word, so a is MAIN and b is ST.
  EXPECT_TRUE(ParseString("123 MAIN ST").SplitFromBack(" /-.,", &a, &b, nullptr, nullptr));
  EXPECT_EQ(Text(a), "MAIN");
  EXPECT_EQ(Text(b), "ST");
  EXPECT_TRUE(ParseString("123 MAIN ST").SplitFromBack(" /-.,", &a, nullptr, nullptr, nullptr));
  EXPECT_EQ(Text(a), "ST");
  // With fewer words than outputs the front outputs are emptied, and MAIN lands in c.
  EXPECT_TRUE(ParseString("MAIN").SplitFromBack(" /-.,", &a, &b, &c, nullptr));
  EXPECT_EQ(Text(a), "");
  EXPECT_EQ(Text(b), "");
  EXPECT_EQ(Text(c), "MAIN");
  EXPECT_TRUE(ParseString("A,,B  ").SplitFromBack(" ,", &a, &b, nullptr, nullptr));
  EXPECT_EQ(Text(a), "A");
  EXPECT_EQ(Text(b), "B");
  a.AssignCString("OLD");
  // Without a separator set the call fails before it touches the outputs, unlike the failures of
  // SplitFromFront above, which clear them.
  EXPECT_FALSE(ParseString("AB").SplitFromBack(nullptr, &a, nullptr, nullptr, nullptr));
  EXPECT_EQ(Text(a), "OLD");
}

}  // namespace
}  // namespace QV
