// ByteString text operations: search, replace, remove, cuts, words, class
// tests, filters, copy-out and splitting.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/ByteString.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

constexpr std::uint32_t kNone = ByteString::kNotFound;

class ByteStringTextTest : public ::testing::Test {
 protected:
  ByteString S(const char* text) { return ByteString(&m_allocator, text); }
  static std::string Text(const ByteString& s) {
    return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
  }
  // As a fixture member the allocator outlives the strings local to each test body, which return
  // their blocks to it when they are destroyed.
  TestAllocator m_allocator;
};

TEST_F(ByteStringTextTest, Search) {
  const ByteString abc = S("ABC");
  // The second argument is the offset where the search begins. An offset equal to the length finds
  // nothing, and neither does a pattern longer than the rest.
  EXPECT_EQ(abc.Find(S("B"), 3), kNone);
  EXPECT_EQ(abc.Find(S("B"), 1), 1u);
  EXPECT_EQ(abc.Find(S("BC"), 2), kNone);
  EXPECT_EQ(abc.Find(S("BC"), 0), 1u);
  // An empty pattern is not found anywhere, not even at offset 0.
  EXPECT_EQ(abc.Find(S(""), 0), kNone);
  EXPECT_EQ(S("").Find(S("A"), 0), kNone);
  EXPECT_EQ(abc.FindChar('C'), 2u);
  EXPECT_EQ(abc.FindChar('Z'), kNone);
  EXPECT_EQ(S("").FindChar('A'), kNone);
  // Occurrences may overlap: AA starts at offsets 0, 1 and 2.
  EXPECT_EQ(S("AAAA").CountOccurrences(S("AA")), 3u);
  EXPECT_EQ(S("AB").CountOccurrences(S("ABC")), 0u);
  const ByteString line = S("12 N MAIN ST");
  // The parts are searched as one joined text: a blank followed by MAIN starts at offset 4, the
  // blank after N.
  EXPECT_EQ(line.FindConcat(S(" "), S("MAIN"), 0), 4u);
  EXPECT_EQ(line.FindConcat3(S("N"), S(" "), S("MAIN"), 0), 3u);
  // All four parts must match. MAIN ST is there, but the X after it is not.
  EXPECT_EQ(line.FindConcat4(S("MAIN"), S(" "), S("ST"), S("X"), 0), kNone);
}

TEST_F(ByteStringTextTest, Replace) {
  const struct {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"AA", "A", "XA", "XAXA"},            // replaced text is not searched again
      {"AAA", "AA", "B", "BA"},             // two bytes by one
      {"A.B.C", ".", " ", "A B C"},         // one by one in place
      {"N MAIN ST", "MAIN", "", "N  ST"},   // removal
      {"12 MAIN", "MAIN", "MAIN", "12 MAIN"},
      {"XYZ", "Q", "R", "XYZ"},
      {"ST ST", "ST", "STREET", "STREET STREET"},
  };
  for (const auto& c : cases) {
    ByteString s = S(c.text);
    s.Replace(S(c.pattern), S(c.replacement));
    EXPECT_EQ(Text(s), c.expected) << c.text;
  }
  ByteString flags = S("AB");
  // Trim and ToUpper use up both flags first, so the flags seen at the end can only come from
  // Replace.
  flags.Trim().ToUpper();
  flags.Replace(S("Q"), S("R"));  // no occurrence, but the flags are set
  EXPECT_TRUE(flags.IsTrimPending());
  EXPECT_TRUE(flags.IsCasePending());
}

TEST_F(ByteStringTextTest, ReplaceRepeatedlyCollapsesRunsAndStaysBounded) {
  ByteString s = S("A     B");
  // One pass turns five blanks into three, as two pairs shrink and one blank is left over; further
  // passes give two and then one.
  s.ReplaceRepeatedly(S("  "), S(" "));
  EXPECT_EQ(Text(s), "A B");
  // A replacement holding the pattern is applied once instead of forever.
  ByteString t = S("AB");
  t.ReplaceRepeatedly(S("A"), S("AA"));
  EXPECT_EQ(Text(t), "AAB");
}

TEST_F(ByteStringTextTest, Removal) {
  ByteString s = S("AABB");
  // Taking out the middle AB joins the outer letters into a new AB. It stays, because removal does
  // not go back over text it has already passed.
  s.RemoveAll(S("AB"));
  EXPECT_EQ(Text(s), "AB");
  ByteString t = S("A.B.C.");
  // Trimming first clears the flag, so the pending state checked below was set by RemoveAll.
  t.Trim();
  t.RemoveAll(S("."));
  EXPECT_EQ(Text(t), "ABC");
  EXPECT_TRUE(t.IsTrimPending());
  ByteString u = S("X-Y-Z");
  u.RemoveChar('-');
  EXPECT_EQ(Text(u), "XYZ");
  ByteString v = S("AB");
  v.Trim();
  v.RemoveAll(S("ABC"));  // longer than the text: nothing, no flag
  EXPECT_FALSE(v.IsTrimPending());
}

TEST_F(ByteStringTextTest, Cuts) {
  ByteString s = S("ABC");
  s.Trim();
  s.KeepRight(5);
  EXPECT_EQ(Text(s), "ABC");
  EXPECT_FALSE(s.IsTrimPending());
  s.KeepRight(2);
  EXPECT_EQ(Text(s), "BC");
  EXPECT_TRUE(s.IsTrimPending());
  // Keeping nothing works like clearing a string with text: both flags go off, whereas a real cut
  // sets the trim flag.
  s.KeepRight(0);
  EXPECT_EQ(s.GetLength(), 0u);
  EXPECT_FALSE(s.IsTrimPending());
  EXPECT_FALSE(s.IsCasePending());

  ByteString t = S("ABCDE");
  // A negative length is ignored and does not empty the string.
  t.Truncate(-1);
  EXPECT_EQ(Text(t), "ABCDE");
  t.Truncate(2);
  EXPECT_EQ(Text(t), "AB");

  // A count of -1 means up to the end, a negative start counts as 0, and a count past the end is
  // cut to the text. The trim flag is set in the cases that drop bytes on the left and leave some
  // text; a cut on the right alone, as in 0,2, does not set it.
  const struct {
    int start;
    int count;
    const char* expected;
    bool trimPending;
  } subs[] = {{2, -1, "CDE", true}, {0, 2, "AB", false}, {7, 1, "", false},
              {1, 2, "BC", true},   {-3, 9, "ABCDE", false}, {3, 0, "", false}};
  for (const auto& c : subs) {
    ByteString k = S("ABCDE");
    k.Trim();
    k.KeepSubstring(c.start, c.count);
    EXPECT_EQ(Text(k), c.expected) << c.start << "," << c.count;
    EXPECT_EQ(k.IsTrimPending(), c.trimPending) << c.start << "," << c.count;
  }

  ByteString z = S("0012");
  z.TrimLeftAnyOf(S("0"));
  EXPECT_EQ(Text(z), "12");
  ByteString all = S("000");
  all.TrimLeftAnyOf(S("0"));
  EXPECT_EQ(all.GetLength(), 0u);

  ByteString p = S("AB");
  p.PadRight(5);
  EXPECT_EQ(Text(p), "AB   ");
  // A width below the current length does not shorten the text.
  p.PadRight(2);
  EXPECT_EQ(Text(p), "AB   ");
}

TEST_F(ByteStringTextTest, PadWithBlanksStaysInsideItsBuffer) {
  char buffer[8] = "AB";
  EXPECT_EQ(PadWithBlanks(buffer, sizeof buffer, 5), buffer);
  EXPECT_EQ(std::memcmp(buffer, "AB   ", 5), 0);
  char small[4] = "X";
  // The width of 100 is held to the four bytes of the buffer. The blanks fill it to the last byte
  // with no terminator, hence the comparison by memcmp.
  PadWithBlanks(small, sizeof small, 100);
  EXPECT_EQ(std::memcmp(small, "X   ", 4), 0);
  EXPECT_EQ(PadWithBlanks(nullptr, 10, 5), nullptr);
}

TEST_F(ByteStringTextTest, Words) {
  // In these cases a text that is not empty counts one more than the blanks after its first byte.
  // A leading blank adds nothing, but a trailing one does, so a word between two blanks counts as
  // 2.
  const struct {
    const char* text;
    int words;
  } counts[] = {{"A B", 2}, {"A", 1}, {"", 0}, {" A", 1}, {" A ", 2}, {" ", 1}, {"N MAIN ST", 3}};
  for (const auto& c : counts) EXPECT_EQ(S(c.text).CountWords(), c.words) << c.text;

  // Without a blank the operations differ: DropFirstWord keeps the whole text, while DropLastWord
  // empties it. A trailing blank ends the last word, so KeepLastWord on MAIN with a blank after it
  // gives an empty string.
  const struct {
    const char* text;
    ByteString& (ByteString::*op)();
    const char* expected;
  } ops[] = {
      {"MAIN", &ByteString::DropFirstWord, "MAIN"},
      {"MAIN ", &ByteString::DropFirstWord, ""},
      {"N MAIN ST", &ByteString::DropFirstWord, "MAIN ST"},
      {"MAIN", &ByteString::DropLastWord, ""},
      {"N MAIN ST", &ByteString::DropLastWord, "N MAIN"},
      {" MAIN", &ByteString::DropLastWord, ""},
      {"N MAIN ST", &ByteString::KeepLastWord, "ST"},
      {"MAIN", &ByteString::KeepLastWord, "MAIN"},
      {" MAIN", &ByteString::KeepLastWord, "MAIN"},
      {"MAIN ", &ByteString::KeepLastWord, ""},
      {"N MAIN ST", &ByteString::KeepFirstWord, "N"},
      {"MAIN", &ByteString::KeepFirstWord, "MAIN"},
  };
  for (const auto& c : ops) {
    ByteString s = S(c.text);
    (s.*c.op)();
    EXPECT_EQ(Text(s), c.expected) << c.text;
  }
  const ByteString source = S("12 MAIN");
  const ByteString rest = ByteString::ConstructDropFirstWord(source);
  EXPECT_EQ(Text(rest), "MAIN");
  EXPECT_EQ(Text(source), "12 MAIN");
}

TEST_F(ByteStringTextTest, ClassTests) {
  EXPECT_TRUE(S("12A").HasLettersAndDigits());
  EXPECT_TRUE(S("A-1").HasLettersAndDigits());
  // The literal is split so that the 1 does not join the hex escape. The accented capital counts
  // as a letter.
  EXPECT_TRUE(S("\xC9" "1").HasLettersAndDigits());
  EXPECT_FALSE(S("123").HasLettersAndDigits());
  EXPECT_FALSE(S("ABC").HasLettersAndDigits());
  EXPECT_FALSE(S("").HasLettersAndDigits());
  EXPECT_TRUE(S("").IsDigitsOrBlanks());
  EXPECT_TRUE(S("12 34").IsDigitsOrBlanks());
  EXPECT_FALSE(S("12-34").IsDigitsOrBlanks());
  // Empty text passes the tests for blanks but fails the one for dashes, so the two families
  // cannot be swapped without checking for empty input.
  EXPECT_FALSE(S("").IsDigitsOrDashes());
  EXPECT_TRUE(S("12-34").IsDigitsOrDashes());
  EXPECT_TRUE(S("").IsLettersOrBlanks());
  EXPECT_TRUE(S("SAN JOS\xC9").IsLettersOrBlanks());
  EXPECT_FALSE(S("ST.").IsLettersOrBlanks());
  EXPECT_TRUE(S("101").EndsWithOddDigit());
  EXPECT_FALSE(S("101").EndsWithEvenDigit());
  EXPECT_TRUE(S("10").EndsWithEvenDigit());
  EXPECT_FALSE(S("1A").EndsWithOddDigit());
  EXPECT_FALSE(S("").EndsWithEvenDigit());
  // A null pointer fails although empty text passes.
  EXPECT_FALSE(IsDigitsOrBlanksText(nullptr));
  EXPECT_TRUE(IsDigitsOrBlanksText(""));
  EXPECT_TRUE(IsDigitsOrBlanksText("1 2"));
  EXPECT_FALSE(IsDigitsOrBlanksText("1A"));
}

TEST_F(ByteStringTextTest, Filters) {
  ByteString p = S("N. MAIN-ST #4\xC9");
  p.StripPunctuation();
  // Blanks stay, but the accented byte goes together with the punctuation.
  EXPECT_EQ(Text(p), "N MAINST 4");
  ByteString d = S("A1-2B3");
  d.KeepDigits();
  EXPECT_EQ(Text(d), "123");
  ByteString q = S("bookkeeper");
  q.SquashForCompare();
  // The text is upper-cased and each run of one letter shrinks to one: OO, KK and EE collapse,
  // while the later single E stays because P stands before it.
  EXPECT_EQ(Text(q), "BOKEPER");
  ByteString r = S("A1 1B.\xC9");
  r.SquashForCompare();
  // The two 1s are kept because the blank between them breaks the run; the full stop and the
  // accented byte are dropped.
  EXPECT_EQ(Text(r), "A1 1B");
  // The first letter stays even if it is a vowel, so EAST loses only its A. Lower-case vowels are
  // not removed.
  const struct {
    const char* text;
    const char* expected;
  } vowels[] = {{"AVENUE", "AVN"}, {"EAST", "EST"}, {"Avenue", "Avenue"}, {"A", "A"}};
  for (const auto& c : vowels) {
    ByteString v = S(c.text);
    v.RemoveVowels();
    EXPECT_EQ(Text(v), c.expected) << c.text;
  }
  ByteString f = S("\xC0\xC7\xD0\xD1\xD7\xD8\xDD\xDE\xDF\xE9\xF0\xF7\xF8\xFD\xFE\xFF");
  f.FoldAccents();
  // Every accented letter becomes one plain letter in its own case, so the length does not change;
  // the signs D7 and F7 pass through.
  EXPECT_EQ(Text(f), "ACDN\xD7OYTse" "d\xF7oyty");
}

TEST_F(ByteStringTextTest, CopyOut) {
  const ByteString s = S("ABCDEF");
  char buffer[16];
  // On entry size is the room in the buffer including the terminator, so 4 leaves space for three
  // letters. On return it is the number of bytes written, again with the terminator.
  std::uint32_t size = 4;
  s.CopyToBuffer(buffer, &size);
  EXPECT_STREQ(buffer, "ABC");
  EXPECT_EQ(size, 4u);
  size = 10;
  s.CopyToBuffer(buffer, &size);
  EXPECT_STREQ(buffer, "ABCDEF");
  EXPECT_EQ(size, 7u);
  size = 0;
  buffer[0] = 'Z';
  // With no room at all not even the terminator is written.
  s.CopyToBuffer(buffer, &size);
  EXPECT_EQ(buffer[0], 'Z');
  size = 5;
  S("").CopyToBuffer(buffer, &size);
  // For an empty result the size is 0, although a terminator was written; it is not 1 as the other
  // results would suggest.
  EXPECT_EQ(size, 0u);
  EXPECT_STREQ(buffer, "");
  size = 10;
  s.CopyFirstToBuffer(buffer, &size, 2);
  EXPECT_STREQ(buffer, "AB");
  EXPECT_EQ(size, 3u);
  size = 10;
  // A count of -1 copies the whole text.
  s.CopyFirstToBuffer(buffer, &size, -1);
  EXPECT_STREQ(buffer, "ABCDEF");
  size = 10;
  s.CopyLastToBuffer(buffer, &size, 2);
  EXPECT_STREQ(buffer, "EF");
  size = 10;
  s.CopyLastToBuffer(buffer, &size, 0);
  EXPECT_EQ(size, 0u);
  EXPECT_STREQ(buffer, "");
}

TEST_F(ByteStringTextTest, SplitAt) {
  ByteString left(&m_allocator);
  ByteString right(&m_allocator);
  const ByteString dash = S("-");
  const ByteString number = S("12-34");
  EXPECT_TRUE(number.SplitAt(dash, left, right, -1));
  EXPECT_EQ(Text(left), "12");
  EXPECT_EQ(Text(right), "34");
  // The last argument can rule a split out: with 2 the dash at offset 2 is not accepted. The left
  // part then gets the whole text and the right part is emptied, so no old value remains.
  EXPECT_FALSE(number.SplitAt(dash, left, right, 2));
  EXPECT_EQ(Text(left), "12-34");
  EXPECT_EQ(right.GetLength(), 0u);
  // A separator at the very end still counts as a split, so the result and not an empty right part
  // tells whether one was found.
  EXPECT_TRUE(S("A-").SplitAt(dash, left, right, -1));
  EXPECT_EQ(Text(left), "A");
  EXPECT_EQ(right.GetLength(), 0u);
  // Either part may be the string itself.
  ByteString self = S("N-MAIN");
  // The right part has to be read before self is cut to N, or MAIN would be lost.
  EXPECT_TRUE(self.SplitAt(dash, self, right, -1));
  EXPECT_EQ(Text(self), "N");
  EXPECT_EQ(Text(right), "MAIN");
  ByteString self2 = S("N-MAIN");
  EXPECT_TRUE(self2.SplitAt(dash, left, self2, -1));
  EXPECT_EQ(Text(left), "N");
  EXPECT_EQ(Text(self2), "MAIN");
}

}  // namespace
}  // namespace QV
