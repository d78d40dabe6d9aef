/*
 * Edits UniString values in place and checks that text, lengths and class flags still agree
 * afterwards. Many tests run a table of cases: Make builds the string, one editing method changes
 * it, Text is compared with the expected units, and ExpectValid recomputes the lengths and flags
 * from those units. Stale flags would do harm later, because some methods choose a path or reject
 * a search by flags alone. Surrogate pairs, positions out of range and a string passed to its own
 * method recur throughout, and the last test has growth refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "text/CharClass.h"
#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Text;

// The record's invariants after an edit: terminated, exact character length,
// and flags equal to those of the text (or, where an operation may keep a
// superset, holding every bit of it).
void ExpectValid(const UniString& s, bool exactFlags = true) {
  // A fatal check, as the remaining ones rely on the stored length. It leaves this helper only,
  // and the calling test goes on.
  ASSERT_EQ(s.GetUnits()[s.GetUnitLength()], 0);
  std::uint32_t lows = 0;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    // A zero unit inside the text would end it early for code that reads up to the terminator.
    EXPECT_NE(s.GetUnits()[i], 0) << "0 unit inside at " << i;
    lows += IsLowSurrogate(s.GetUnits()[i]) ? 1 : 0;
  }
  // Each pair holds one low surrogate, so units less lows gives characters: "a" and one pair are 3
  // - 1 = 2. An unpaired high surrogate counts as a character of its own.
  EXPECT_EQ(s.GetCharLength(), s.GetUnitLength() - lows);
  const std::uint32_t flags = ComputeCharClassFlags(s.GetUnits(), s.GetUnitLength());
  if (exactFlags) {
    EXPECT_EQ(s.GetClassFlags(), flags) << std::hex << s.GetClassFlags() << " vs " << flags;
  } else {
    // Extra bits are tolerated, lost ones are not: a lost bit could make a class test reject text
    // that is really there.
    EXPECT_EQ(s.GetClassFlags() & flags, flags);
  }
}

// U+1F600 and U+1F601 share their high surrogate.
const std::u16string kGrin = u"\U0001F600";
// Tests put this character next to kGrin because a search that compared only the first unit would
// take one for the other.
const std::u16string kBeam = u"\U0001F601";

// ---------------------------------------------------------------------------
// Case conversion
// ---------------------------------------------------------------------------

TEST(UniStringEditingTest, SharpSUpperCasesToCapitalSharpSAndBack) {
  UniString s = Make(u"straße");
  // A start of 0 and a count of -1 cover the full string.
  s.ToUpperRange(0, -1);
  EXPECT_EQ(Text(s), u"STRAẞE");
  // U+00DF becomes U+1E9E, one unit for one unit, so the length holds. The text leaves Latin-1,
  // however, and the flag for that must be set.
  EXPECT_EQ(s.GetUnits()[4], 0x1E9E);
  EXPECT_NE(s.GetClassFlags() & CC_NON_LATIN1, 0u);
  ExpectValid(s);

  s.ToLower();
  EXPECT_EQ(Text(s), u"straße");
  ExpectValid(s);

  // The Latin-1 fast path gives the same text and flags.
  UniString fast = Make(u"straße");
  // ToUpper is the short route for Latin-1 text, yet this letter's capital lies outside Latin-1,
  // so the route must update that flag too.
  fast.ToUpper();
  EXPECT_EQ(Text(fast), u"STRAẞE");
  ExpectValid(fast);
}

TEST(UniStringEditingTest, ToUpperRangeMapsByTheSimpleUpperCase) {
  struct Case {
    std::u16string in, out;
  };
  // The mapping can cross the Latin-1 border either way: U+00B5 and U+00FF go out of it, U+0131
  // and U+017F come into it. The exact flag check after each case therefore needs bits both set
  // and cleared.
  const Case cases[] = {
      {u"\u00B5", u"\u039C"},
      {u"\u00FF", u"\u0178"},
      {u"\u0131", u"I"},
      {u"\u017F", u"S"},
      {u"\u0345", u"\u0399"},
      {u"\u1E9B", u"\u1E60"},
      {u"\u1F80", u"\u1F88"},
      {u"\uFF41\uFF5A", u"\uFF21\uFF3A"},
      {u"\u0430\u0431 \u03B1\u03C2", u"\u0410\u0411 \u0391\u03A3"},
      // No simple upper case: unchanged.
      {u"\u03B0\u1E97\u1E99", u"\u03B0\u1E97\u1E99"},
      {u"a\u0E02\u0E3Fb", u"A\u0E02\u0E3FB"},
      {u"x" + kGrin + u"y", u"X" + kGrin + u"Y"},
      {u"a1-b_c{}~", u"A1-B_C{}~"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.ToUpperRange(0, -1);
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
}

TEST(UniStringEditingTest, ToUpperRangeLimitsAndFlags) {
  struct Case {
    std::u16string in;
    std::int32_t start, count;
    std::u16string out;
  };
  // Start and count are in characters: in the row with a pair, character 2 is b, which is unit 3.
  // A count of -1 or one past the end runs to the end, while a negative start, a start at the end
  // or a count of 0 changes nothing.
  const Case cases[] = {
      {u"abcdef", 2, 2, u"abCDef"},
      {u"abc", 1, 100, u"aBC"},
      {u"abc", 1, -1, u"aBC"},
      {u"abc", 3, 1, u"abc"},
      {u"abc", -1, 2, u"abc"},
      {u"abc", 0, 0, u"abc"},
      {u"a" + kGrin + u"bc", 2, 1, u"a" + kGrin + u"Bc"},
      {u"123", 0, -1, u"123"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.ToUpperRange(c.start, c.count);
    EXPECT_EQ(Text(s), c.out) << c.start << "," << c.count;
    ExpectValid(s);
  }

  // Letters and spaces only: the flags flip without a recomputation.
  UniString words = Make(u"abc def");
  words.ToUpperRange(0, -1);
  EXPECT_EQ(Text(words), u"ABC DEF");
  EXPECT_EQ(words.GetClassFlags(), std::uint32_t{CC_UPPER | CC_SPACE});

  // A string of digits is never upper-cased (no CC_LOWER): nothing changes.
  UniString digits = Make(u"42");
  const std::uint32_t before = digits.GetClassFlags();
  digits.ToUpperRange(0, -1);
  EXPECT_EQ(Text(digits), u"42");
  EXPECT_EQ(digits.GetClassFlags(), before);
}

TEST(UniStringEditingTest, ToUpperAgreesWithToUpperRangeOnLatin1) {
  // Besides plain letters this holds the three Latin-1 characters whose capitals lie outside
  // Latin-1, U+00B5, U+00DF and U+00FF, and U+00F7, a sign without case.
  const std::u16string lower =
      u"the quick brown fox jumps \u00B5 \u00DF \u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6"
      u"\u00E7\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF\u00F0\u00F1\u00F2\u00F3"
      u"\u00F4\u00F5\u00F6\u00F7\u00F8\u00F9\u00FA\u00FB\u00FC\u00FD\u00FE\u00FF {|}~";
  UniString fast = Make(lower);
  UniString full = Make(lower);
  fast.ToUpper();
  full.ToUpperRange(0, -1);
  EXPECT_EQ(Text(fast), Text(full));
  // Comparing flags as well as text keeps a caller free to choose either method.
  EXPECT_EQ(fast.GetClassFlags(), full.GetClassFlags());
  ExpectValid(fast);

  UniString accents = Make(u"caf\u00E9 d\u00E9j\u00E0");
  accents.ToUpper();
  EXPECT_EQ(Text(accents), u"CAF\u00C9 D\u00C9J\u00C0");
  ExpectValid(accents);

  // Called against its precondition (non-Latin-1 text), it still converts
  // everything and keeps the flags exact.
  UniString greek = Make(u"a\u03B1");
  greek.ToUpper();
  EXPECT_EQ(Text(greek), u"A\u0391");
  ExpectValid(greek);
}

TEST(UniStringEditingTest, ToLowerMapsUnitsWithUpperCaseClass) {
  struct Case {
    std::u16string in, out;
  };
  // Covers title case, U+01C5 to U+01C6, and signs that lower-case to ordinary letters: U+212A
  // gives k and U+212B gives U+00E5. U+1FBE must stay as it is.
  const Case cases[] = {
      {u"\u0130", u"i"},
      {u"\u1FBE", u"\u1FBE"},
      {u"\u00C0\u00C9 X", u"\u00E0\u00E9 x"},
      {u"\u0410\u0401 \u2126\u212A\u212B", u"\u0430\u0451 \u03C9k\u00E5"},
      {u"\u01C5", u"\u01C6"},
      {u"A" + kGrin + u"B", u"a" + kGrin + u"b"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.ToLower();
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
  UniString words = Make(u"ABC DEF");
  words.ToLower();
  EXPECT_EQ(words.GetClassFlags(), std::uint32_t{CC_LOWER | CC_SPACE});
}

TEST(UniStringEditingTest, CapitalizeUpperCasesWordStarts) {
  struct Case {
    std::u16string in, out;
  };
  // Letters after a word start are lowered, so NEW becomes New. A space, hyphen, apostrophe,
  // slash, parenthesis, at sign or backtick starts a new word, but a digit does not: x1y gives X1y
  // and 2z stays.
  const Case cases[] = {
      {u"NEW YORK-CITY", u"New York-City"},
      {u"o'neil", u"O'neil"},
      {u"1st street", u"1st Street"},
      {u"STRASSE/weg", u"Strasse/Weg"},
      {u"(a)b  c@d`e", u"(A)B  C@D`E"},
      {u"x1y 2z", u"X1y 2z"},
      {u"\u00DFx", u"\u1E9Ex"},
      {u"123", u"123"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.Capitalize();
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
}

// ---------------------------------------------------------------------------
// Trimming and cutting
// ---------------------------------------------------------------------------

TEST(UniStringEditingTest, TrimSimpleKeepsOrClearsTheSpaceBit) {
  UniString spaced = Make(u"  a b  ");
  spaced.TrimSimple();
  EXPECT_EQ(Text(spaced), u"a b");
  // The inner space remains, so the space bit must survive the trim.
  EXPECT_NE(spaced.GetClassFlags() & CC_SPACE, 0u);
  ExpectValid(spaced);

  UniString word = Make(u"  ab  ");
  word.TrimSimple();
  EXPECT_EQ(Text(word), u"ab");
  // All the spaces were at the ends, so the bit has to go. Exactly CC_LOWER is left.
  EXPECT_EQ(word.GetClassFlags(), std::uint32_t{CC_LOWER});
  ExpectValid(word);

  UniString blank = Make(u"   ");
  blank.TrimSimple();
  EXPECT_TRUE(blank.IsEmpty());
  EXPECT_EQ(blank.GetClassFlags(), 0u);
  ExpectValid(blank);

  // With wide white space it trims the whole set.
  UniString wide = Make(u"\u3000ab ");
  wide.TrimSimple();
  EXPECT_EQ(Text(wide), u"ab");
  ExpectValid(wide);
}

TEST(UniStringEditingTest, TrimsOfWhiteSpaceOnlyGiveEmptyWithoutFlags) {
  // Mixes the plain space with U+3000, U+00A0, U+2003 and U+FEFF, so a trim that knew only the
  // plain space would stop at the second unit.
  const std::u16string blank = u" \u3000\u00A0\u2003\uFEFF ";
  UniString full = Make(blank);
  full.TrimFull();
  UniString leading = Make(blank);
  leading.TrimLeading();
  UniString trailing = Make(blank);
  trailing.TrimTrailing();
  // Each one-sided trim has to consume the full text here and must not run past the opposite end.
  for (const UniString* s : {&full, &leading, &trailing}) {
    EXPECT_TRUE(s->IsEmpty());
    EXPECT_EQ(s->GetClassFlags(), 0u);
    ExpectValid(*s);
  }
}

TEST(UniStringEditingTest, TrimsRemoveTheirEnds) {
  UniString full = Make(u"\u3000 a b\u00A0 ");
  full.TrimFull();
  EXPECT_EQ(Text(full), u"a b");
  ExpectValid(full);

  UniString leading = Make(u" \u3000ab\u3000");
  leading.TrimLeading();
  // The U+3000 at the far end stays, and with it the flag for wide white space.
  EXPECT_EQ(Text(leading), u"ab\u3000");
  ExpectValid(leading);

  UniString trailing = Make(u"\u3000ab \u2000");
  trailing.TrimTrailing();
  EXPECT_EQ(Text(trailing), u"\u3000ab");
  ExpectValid(trailing);

  // The set itself contains a pair, which must be matched as one character and not as two separate
  // units.
  UniString set = Make(u"-." + kGrin);
  struct Case {
    std::u16string in, out;
  };
  // In the third row the leading U+1F601 stays although its first unit occurs in the set. The
  // fourth row consists of set characters only and becomes empty.
  const Case cases[] = {
      {u"--a.b.-", u"a.b"},
      {kGrin + u"x" + kGrin + u".", u"x"},
      {kBeam + u"x" + kGrin, kBeam + u"x"},
      {u".-.", u""},
      {u"abc", u"abc"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.TrimAnyOf(set);
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
}

TEST(UniStringEditingTest, CutsKeepTheNamedCharacters) {
  struct Case {
    const char* op;
    std::int32_t a, b;
    std::u16string out;
  };
  // A count of -1 keeps everything for Truncate and KeepRight and means "to the end" for
  // KeepRange. A negative start counts as 0, so -3 with 2 gives AB. Counts past the end are cut,
  // and a start at the end leaves nothing.
  const Case cases[] = {
      {"Truncate", 2, 0, u"AB"},       {"Truncate", -1, 0, u"ABCDE"},
      {"Truncate", 5, 0, u"ABCDE"},    {"Truncate", 0, 0, u""},
      {"KeepRight", 0, 0, u""},        {"KeepRight", -1, 0, u"ABCDE"},
      {"KeepRight", 2, 0, u"DE"},      {"KeepRight", 7, 0, u"ABCDE"},
      {"KeepRange", 2, -1, u"CDE"},    {"KeepRange", 5, 1, u""},
      {"KeepRange", 2, 0, u""},        {"KeepRange", 0, 2, u"AB"},
      {"KeepRange", -3, 2, u"AB"},     {"KeepRange", -1, -1, u"ABCDE"},
      {"KeepRange", 1, 2, u"BC"},      {"KeepRange", 1, 100, u"BCDE"},
  };
  for (const Case& c : cases) {
    UniString s = Make(u"ABCDE");
    // Converted to std::string because == between two char pointers would compare addresses and
    // not the names.
    const std::string op = c.op;
    if (op == "Truncate") s.Truncate(c.a);
    if (op == "KeepRight") s.KeepRight(c.a);
    if (op == "KeepRange") s.KeepRange(c.a, c.b);
    EXPECT_EQ(Text(s), c.out) << op << " " << c.a << "," << c.b;
    ExpectValid(s);
  }

  UniString pairs = Make(u"a" + kGrin + u"b" + kBeam);
  // Characters 1 and 2 are the pair and b, so the cut covers units 1 to 3. A cut counted in units
  // would lose the b.
  pairs.KeepRange(1, 2);
  EXPECT_EQ(Text(pairs), kGrin + u"b");
  ExpectValid(pairs);
  UniString right = Make(u"a" + kGrin + u"b");
  right.KeepRight(2);
  EXPECT_EQ(Text(right), kGrin + u"b");
  ExpectValid(right);
}

TEST(UniStringEditingTest, AssignSubstringCopiesAPiece) {
  const UniString source = Make(u"AB" + kGrin + u"DE");
  struct Case {
    std::int32_t start, n;
    std::u16string out;
  };
  // The same rules as KeepRange, applied to a source that is left alone: from character 1, two
  // characters are B and the pair, three units.
  const Case cases[] = {
      {1, 2, u"B" + kGrin}, {-2, 2, u"AB"},  {3, -1, u"DE"},
      {3, 100, u"DE"},      {5, 1, u""},      {2, 0, u""},
  };
  for (const Case& c : cases) {
    // The target starts with other text, so an empty piece must also clear what was there.
    UniString s = Make(u"old text");
    s.AssignSubstring(source, c.start, c.n);
    EXPECT_EQ(Text(s), c.out) << c.start << "," << c.n;
    ExpectValid(s);
  }
  UniString self = Make(u"ABCDE");
  // Source and target are one record. The piece has to move down to the front before the end of
  // the text is set, or it would be lost.
  self.AssignSubstring(self, 2, -1);
  EXPECT_EQ(Text(self), u"CDE");
}

// ---------------------------------------------------------------------------
// Appending and inserting
// ---------------------------------------------------------------------------

TEST(UniStringEditingTest, AppendsAddTextAndFlags) {
  UniString s = Make(u"ab");
  s.Append(Make(u"C-"));
  EXPECT_EQ(Text(s), u"abC-");
  ExpectValid(s);

  // The source grows while it is appended, so the amount to copy must be fixed beforehand: 4 units
  // become 8.
  s.Append(s);  // the string itself: doubled
  EXPECT_EQ(Text(s), u"abC-abC-");
  // AppendChecked differs from Append here: given the string itself it adds nothing, and it
  // returns the string for chaining.
  EXPECT_EQ(&s.AppendChecked(s), &s);
  EXPECT_EQ(Text(s), u"abC-abC-");

  UniString bytes = Make(u"x");
  // A byte above 0x7F is widened to the unit of the same value, 0xE9 to U+00E9, with no decoding.
  bytes.AppendAscii("caf\xE9");
  EXPECT_EQ(Text(bytes), u"xcaf\u00E9");
  bytes.AppendAsciiN("12345", 2);
  // The count is an upper limit: copying ends at the terminator of "yz" after two bytes. A null
  // pointer adds nothing, whatever the count.
  bytes.AppendAsciiN("yz", 100);
  bytes.AppendAsciiN(nullptr, 3);
  EXPECT_EQ(Text(bytes), u"xcaf\u00E912yz");
  ExpectValid(bytes);

  UniString units = Make(u"a");
  // Here the count is in units: b and the two halves of the pair make 3, so c stays out.
  units.AppendUtf16N((u"b" + kGrin + u"c").c_str(), 3);
  EXPECT_EQ(Text(units), u"ab" + kGrin);
  EXPECT_EQ(units.GetCharLength(), 3u);
  ExpectValid(units);
  // The first unit copied overwrites the very terminator that -1 would search for, so the length
  // must be known before copying starts.
  units.AppendUtf16N(units.GetUnits(), -1);  // its own buffer
  EXPECT_EQ(Text(units), u"ab" + kGrin + u"ab" + kGrin);
  ExpectValid(units);

  UniString points = Make(u"a");
  points.AppendCodePoint(0x20000);
  EXPECT_EQ(points.GetUnitLength(), 3u);
  EXPECT_EQ(points.GetCharLength(), 2u);
  // Compared with the full mask, so that each bit in it has to be set and not just one of them.
  EXPECT_EQ(points.GetClassFlags() & kClassExtensionB, kClassExtensionB);
  points.AppendCodePoint(0);         // refused
  points.AppendCodePoint(0x110000);  // refused
  points.AppendCodePoint(u'z');
  EXPECT_EQ(Text(points), u"a\U00020000z");
  ExpectValid(points);
}

// Appending another string counts its characters from its units only when
// they hold surrogates; either way the lengths come out exact, within the
// record's own buffer and past it.
TEST(UniStringEditingTest, AppendOfAnotherStringKeepsCharacterLength) {
  // Thirty units are more than the inline buffer's 23, so these rows make the string move to a
  // larger buffer while appending.
  const std::u16string longPlain(30, u'x');
  // The last row splits a pair between the strings. Joined, its 4 units hold one low surrogate and
  // count 3 characters. With a separator between the halves, 5 units count 4, as the length rule
  // looks at low surrogates only.
  const std::u16string cases[][2] = {
      {u"ab", u"cd"},
      {u"ab", u"c" + kGrin},
      {u"a" + kGrin, u"bc"},
      {u"ab", longPlain},
      {u"ab", longPlain + kGrin},
      {std::u16string{u'a', char16_t{0xD83D}}, std::u16string{char16_t{0xDE00}, u'b'}},
  };
  for (const auto& c : cases) {
    UniString s = Make(c[0]);
    s.Append(Make(c[1]));
    EXPECT_EQ(Text(s), c[0] + c[1]);
    ExpectValid(s);
    UniString joined = Make(c[0]);
    joined.AppendWithSeparator(Make(c[1]), u' ');
    EXPECT_EQ(Text(joined), c[0] + u" " + c[1]);
    ExpectValid(joined);
  }
}

TEST(UniStringEditingTest, AppendWithSeparatorAddsOneSeparator) {
  struct Case {
    std::u16string left, right, out;
  };
  // The separator is added only when both sides have text and neither already has it at the joint,
  // so empty fields leave no stray blanks.
  const Case cases[] = {
      {u"A", u"B", u"A B"}, {u"A ", u"B", u"A B"}, {u"", u"B", u"B"},
      {u"A", u"", u"A"},    {u"A", u" B", u"A B"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.left);
    s.AppendWithSeparator(Make(c.right), u' ');
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
  UniString self = Make(u"AB");
  // The right side must be the text as it was before the separator went in, otherwise the result
  // would carry a second hyphen.
  self.AppendWithSeparator(self, u'-');
  EXPECT_EQ(Text(self), u"AB-AB");
  ExpectValid(self);
}

TEST(UniStringEditingTest, AppendOverlappingJoinsOnTheLongestOverlap) {
  struct Case {
    std::u16string left, right, out;
  };
  // Without an overlap nothing is appended, not even the separate text XYZ. The longest overlap
  // wins: for ABA and ABAB it is ABA, which adds B, whereas the shorter overlap A would give
  // ABABAB. An overlap may also be a pair.
  const Case cases[] = {
      {u"ABC", u"BCD", u"ABCD"}, {u"ABC", u"XYZ", u"ABC"}, {u"ABC", u"ABC", u"ABC"},
      {u"AAB", u"ABX", u"AABX"}, {u"ABA", u"ABAB", u"ABAB"}, {u"", u"X", u""},
      {u"X", u"", u"X"},         {u"a" + kGrin, kGrin + u"b", u"a" + kGrin + u"b"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.left);
    s.AppendOverlapping(Make(c.right));
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
}

TEST(UniStringEditingTest, GrowingAFullInlineStringFollowsTheGrowthRule) {
  // 23 units fill the inline buffer, so a single further unit forces the move to the heap.
  UniString s = Make(std::u16string(23, u'a'));
  ASSERT_TRUE(s.UsesInlineBuffer());
  s.AppendCodePoint(u'b');
  // Capacity is in bytes. The 24 units and terminator need 50, so the 126 bytes leave room for
  // further appends without another allocation.
  EXPECT_EQ(s.GetCapacity(), 126u);
  EXPECT_EQ(s.GetUnitLength(), 24u);
  ExpectValid(s);

  UniString e = Make(u"abc");
  e.EnsureCapacity(200);
  // Only a lower bound is promised: the method may reserve more than was asked for.
  EXPECT_GE(e.GetCapacity(), 200u);
  EXPECT_EQ(Text(e), u"abc");
  ExpectValid(e);
}

TEST(UniStringEditingTest, PrependsAndInserts) {
  UniString s = Make(u"cd");
  // The count is in characters and takes the first two. The pair stays out, so its flags must not
  // get into the result either.
  s.PrependN(Make(u"ab" + kGrin), 2);
  EXPECT_EQ(Text(s), u"abcd");
  s.PrependN(Make(u"xy"), -1);
  EXPECT_EQ(Text(s), u"xyabcd");
  s.PrependN(s, 1);  // itself: nothing
  EXPECT_EQ(Text(s), u"xyabcd");
  ExpectValid(s);

  UniString a = Make(u"cd");
  a.PrependAsciiN("ab-xyz", 3);
  EXPECT_EQ(Text(a), u"ab-cd");
  ExpectValid(a);

  UniString w = Make(u"cd");
  // The count is in units here, in contrast to PrependN: the pair and X are 3 units but 2
  // characters, which gives 4 characters with "cd".
  w.PrependUtf16N((kGrin + u"Xyz").c_str(), 3);
  EXPECT_EQ(Text(w), kGrin + u"Xcd");
  EXPECT_EQ(w.GetCharLength(), 4u);
  ExpectValid(w);  // only the inserted units' flags were added

  struct Case {
    std::u16string into;
    std::int32_t index, n;
    std::u16string out;
  };
  // Index and count are in characters, so index 1 behind a leading pair means unit 2. An index
  // equal to the length appends, one above it or below 0 is refused, and a count beyond the piece
  // is cut.
  const Case cases[] = {
      {u"ad", 1, 2, u"abcd"},    {u"ad", 2, -1, u"adbc-"},   {u"ad", 0, 100, u"bc-ad"},
      {u"ad", 3, -1, u"ad"},     {u"ad", -1, -1, u"ad"},     {u"ad", 1, 0, u"ad"},
      {kGrin + u"d", 1, 1, kGrin + u"bd"},
  };
  const UniString piece = Make(u"bc-");
  for (const Case& c : cases) {
    UniString t = Make(c.into);
    t.Insert(piece, c.index, c.n);
    EXPECT_EQ(Text(t), c.out) << c.index << "," << c.n;
    ExpectValid(t);  // a partial insert adds only the flags of what went in
  }

  UniString i = Make(u"ad");
  // Takes "bc" and makes the text 4 characters long, so the index of 5 in the next call lies past
  // the end and inserts nothing.
  i.InsertAsciiN("bc-", 1, 2);
  i.InsertAsciiN("x", 5, 1);
  i.InsertAsciiN("x", -1, 1);
  EXPECT_EQ(Text(i), u"abcd");
  ExpectValid(i);
}

// ---------------------------------------------------------------------------
// Replacing and removing
// ---------------------------------------------------------------------------

TEST(UniStringEditingTest, SetCodePointAtExchangesUnitsAndPairs) {
  UniString s = Make(u"abc");
  // One unit becomes two, so the tail has to move up: the text grows to 4 units and stays at 3
  // characters.
  s.SetCodePointAt(1, 0x1F600);
  EXPECT_EQ(Text(s), u"a" + kGrin + u"c");
  EXPECT_EQ(s.GetCharLength(), 3u);
  ExpectValid(s);
  // Character 2 is now unit 3, behind the pair. A unit index would hit the low surrogate.
  s.SetCodePointAt(2, u'C');
  EXPECT_EQ(Text(s), u"a" + kGrin + u"C");
  // The reverse exchange closes the gap of one unit.
  s.SetCodePointAt(1, u'B');
  EXPECT_EQ(Text(s), u"aBC");
  ExpectValid(s);
  s.SetCodePointAt(3, u'x');  // past the end: refused
  // Characters 0 to 2 exist, so 3 is out of range. The zero in the next call would otherwise cut
  // the text at its start.
  s.SetCodePointAt(0, 0);     // refused
  EXPECT_EQ(Text(s), u"aBC");
}

TEST(UniStringEditingTest, ReplaceCodePointReplacesEveryOccurrence) {
  UniString empty = Make(u"");
  EXPECT_FALSE(empty.ReplaceCodePoint(u'a', u'b'));
  EXPECT_TRUE(empty.IsEmpty());

  UniString s = Make(u"a-b-c");
  EXPECT_TRUE(s.ReplaceCodePoint(u'-', u'/'));
  EXPECT_EQ(Text(s), u"a/b/c");
  ExpectValid(s);
  // The return value tells whether anything was replaced. No hyphen is left after the first call.
  EXPECT_FALSE(s.ReplaceCodePoint(u'-', u'+'));

  UniString p = Make(kGrin + u"x" + kBeam + kGrin);
  EXPECT_TRUE(p.ReplaceCodePoint(0x1F600, u'o'));
  EXPECT_EQ(Text(p), u"ox" + kBeam + u"o");
  ExpectValid(p);
  // Both occurrences grow by a unit, so the text goes from 5 units to 7 while the character count
  // stays at 4.
  EXPECT_TRUE(p.ReplaceCodePoint(u'o', 0x20000));
  EXPECT_EQ(Text(p), u"\U00020000x" + kBeam + u"\U00020000");
  EXPECT_EQ(p.GetCharLength(), 4u);
  ExpectValid(p);
}

TEST(UniStringEditingTest, ReplaceAnyOfReplacesSetUnits) {
  UniString s = Make(u"a-b.c/d");
  // Each unit found in the set is exchanged on its own, whatever its neighbours are.
  s.ReplaceAnyOf(Make(u"-./"), u' ');
  EXPECT_EQ(Text(s), u"a b c d");
  ExpectValid(s);

  UniString untouched = Make(u"abc");
  untouched.ReplaceAnyOf(Make(u"\u00E9"), u'e');
  EXPECT_EQ(Text(untouched), u"abc");
}

TEST(UniStringEditingTest, ReplaceAllReplacesLeftToRightWithoutOverlap) {
  struct Case {
    std::u16string in, pattern, replacement, out;
    bool replaced;
  };
  // The search goes on behind the inserted text: replacing b by bb, or a dot by a dot between
  // spaces, would otherwise never end. In aaa the match of aa takes the first two, and the single
  // a left over stays. An empty pattern matches nothing.
  const Case cases[] = {
      {u"aaa", u"aa", u"b", u"ba", true},
      {u"abc", u"b", u"bb", u"abbc", true},
      {u"abab", u"ab", u"", u"", true},
      {u"aXbXc", u"X", u"", u"abc", true},
      {u"a--b--", u"--", u"-", u"a-b-", true},
      {u"a.b.c", u".", u" . ", u"a . b . c", true},
      {u"st st.", u"st", u"street", u"street street.", true},
      {u"a-b", u"-", u"\u2010", u"a\u2010b", true},
      {u"x" + kGrin + u"y" + kGrin, kGrin, u"!", u"x!y!", true},
      {u"x" + kBeam, kGrin, u"!", u"x" + kBeam, false},
      {u"abc", u"x", u"y", u"abc", false},
      {u"abc", u"", u"y", u"abc", false},
      {u"", u"a", u"y", u"", false},
      {u"ab", u"abc", u"y", u"ab", false},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    EXPECT_EQ(s.ReplaceAll(Make(c.pattern), Make(c.replacement)), c.replaced);
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }

  UniString self = Make(u"abc");
  // The pattern is the string under edit, so it must not be read again once the text has been
  // overwritten.
  EXPECT_TRUE(self.ReplaceAll(self, Make(u"xyz!")));
  EXPECT_EQ(Text(self), u"xyz!");
  UniString doubled = Make(u"ab");
  // Now the replacement is the string under edit: a stays and b becomes the old text ab, giving
  // aab.
  EXPECT_TRUE(doubled.ReplaceAll(Make(u"b"), doubled));
  EXPECT_EQ(Text(doubled), u"aab");
}

TEST(UniStringEditingTest, ReplaceAllFastRejectsByClass) {
  UniString s = Make(u"abc");
  EXPECT_FALSE(s.ReplaceAllFast(Make(u"B"), Make(u"x")));  // no upper case in s
  EXPECT_TRUE(s.ReplaceAllFast(Make(u"b"), Make(u"x")));
  EXPECT_EQ(Text(s), u"axc");
  EXPECT_FALSE(s.ReplaceAllFast(Make(u""), Make(u"x")));
}

TEST(UniStringEditingTest, RemoveAllRemovesEveryOccurrence) {
  struct Case {
    std::u16string in, pattern, out;
  };
  // In aab the attempt at the first a fails, and the match begins at the second. In the last row
  // only the pair that agrees in both units is removed.
  const Case cases[] = {
      {u"abcabc", u"bc", u"aa"},
      {u"aab", u"ab", u"a"},
      {u"a-b-c", u"-", u"abc"},
      {u"aaaa", u"aa", u""},
      {u"ab", u"abc", u"ab"},
      {u"a b", u"", u"a b"},  // an empty pattern removes nothing
      {u"x" + kGrin + kBeam, kGrin, u"x" + kBeam},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.RemoveAll(Make(c.pattern));
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
    UniString f = Make(c.in);
    // The class test may only skip patterns that cannot occur, so both methods have to give the
    // same text.
    f.RemoveAllFast(Make(c.pattern));
    EXPECT_EQ(Text(f), c.out);
  }
}

TEST(UniStringEditingTest, RemoveCodePointRemovesOnlyThatCharacter) {
  UniString s = Make(u"a" + kGrin + u"b" + kBeam + kGrin);
  // Both U+1F600 go, and U+1F601 between them stays although its first unit is the same.
  s.RemoveCodePoint(0x1F600);
  EXPECT_EQ(Text(s), u"ab" + kBeam);
  EXPECT_EQ(s.GetCharLength(), 3u);
  ExpectValid(s);
  s.RemoveCodePoint(u'b');
  EXPECT_EQ(Text(s), u"a" + kBeam);
  ExpectValid(s);
  s.RemoveCodePoint(0xD83D);  // half a pair: refused
  EXPECT_EQ(Text(s), u"a" + kBeam);
}

TEST(UniStringEditingTest, RemoveWhiteSpaceClearsBothSpaceBits) {
  UniString s = Make(u" a b\u3000c ");
  s.RemoveWhiteSpace();
  EXPECT_EQ(Text(s), u"abc");
  EXPECT_EQ(s.GetClassFlags() & (CC_SPACE | CC_WIDE_SPACE), 0u);
  // Looser check: after this edit the flags may hold bits that the remaining text no longer needs,
  // apart from the two space bits tested above.
  ExpectValid(s, false);
}

TEST(UniStringEditingTest, BlankNonLatin1BlanksEachCharacterOnce) {
  UniString s = Make(u"a\u03A9" + kGrin + u"\u00E9");
  s.BlankNonLatin1();
  // The pair becomes one space and not two, so 5 units shrink to 4. U+00E9 lies within Latin-1 and
  // stays.
  EXPECT_EQ(Text(s), u"a  \u00E9");
  EXPECT_EQ(s.GetCharLength(), 4u);
  ExpectValid(s);
}

TEST(UniStringEditingTest, ReverseKeepsPairsWhole) {
  struct Case {
    std::u16string in, out;
  };
  // Turning the units round one by one would put each low surrogate in front of its high one. The
  // row with a lone pair shows this most directly.
  const Case cases[] = {
      {u"abc", u"cba"},
      {u"a" + kGrin + u"b" + kBeam, kBeam + u"b" + kGrin + u"a"},
      {kGrin, kGrin},
      {u"", u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.Reverse();
    EXPECT_EQ(Text(s), c.out);
    ExpectValid(s);
  }
}

// ---------------------------------------------------------------------------
// Collapsing and filtering
// ---------------------------------------------------------------------------

TEST(UniStringEditingTest, CollapsesReplaceRunsByOne) {
  UniString spaces = Make(u"a   b  c ");
  spaces.CollapseRuns(u' ');
  // Runs become one space, including at the end: this is not a trim, so the last space stays.
  EXPECT_EQ(Text(spaces), u"a b c ");
  ExpectValid(spaces);

  UniString pairs = Make(kGrin + kGrin + u"x" + kGrin + kBeam);
  // Only the two equal pairs at the start form a run. The last two characters differ in their
  // second unit.
  pairs.CollapseRuns(0x1F600);
  EXPECT_EQ(Text(pairs), kGrin + u"x" + kGrin + kBeam);
  ExpectValid(pairs);

  UniString digits = Make(u"1100  aab");
  // With digits in the text, runs of digits are left alone, so 1100 stays, while the double space
  // and aa shrink to one.
  digits.CollapseRepeatedChars();
  EXPECT_EQ(Text(digits), u"1100 ab");
  ExpectValid(digits);

  UniString letters = Make(u"aabb" + kGrin + kGrin + kBeam + u"cc");
  letters.CollapseRepeatedChars();  // no digits: all runs, pairs whole
  EXPECT_EQ(Text(letters), u"ab" + kGrin + kBeam + u"c");
  ExpectValid(letters);

  UniString all = Make(u"1100--");
  // This variant makes no exception for digits: 1100 becomes 10.
  all.CollapseRepeatedCharsAll();
  EXPECT_EQ(Text(all), u"10-");
  ExpectValid(all);
}

TEST(UniStringEditingTest, KeepAlphanumericReducesToKeptUnits) {
  struct Case {
    std::u16string in;
    bool strict, blank;
    std::u16string out;
  };
  // Units that are not kept become spaces, runs of which shrink to one and vanish at the ends. The
  // underscore and parentheses stay only without strict. The blank flag alone decides whether
  // characters outside Latin-1 stay or turn into a space, and a pair gives a single one.
  const Case cases[] = {
      {u"A-B_C.D", true, false, u"A B C.D"},
      {u"A-B_C.D", false, false, u"A B_C.D"},
      {u"--(ab)--", false, false, u"(ab)"},
      {u"--(ab)--", true, false, u"ab"},
      {u"a\u03A9b", true, true, u"a b"},
      {u"a\u03A9b", true, false, u"a\u03A9b"},
      {u"x" + kGrin + u"y", true, true, u"x y"},
      {u"\u3000a-b\u3000", true, false, u"a b"},
      {u"---", true, false, u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    s.KeepAlphanumeric(c.strict, c.blank);
    EXPECT_EQ(Text(s), c.out) << c.strict << c.blank;
    ExpectValid(s);
  }

  // The multiplication sign, the superscript two and the exclamation mark are not kept. The sign
  // between two spaces leaves one space, and the blanks at the end go.
  UniString latin = Make(u"\u00C5ngstr\u00F6m \u00D7 2\u00B2!");
  latin.KeepLatin1Alphanumeric();
  EXPECT_EQ(Text(latin), u"\u00C5ngstr\u00F6m 2");
  ExpectValid(latin);
}

TEST(UniStringEditingTest, KeepTablesKeepExactlyTheirUnits) {
  // Builds the expected set from inclusive ranges, independently of the tables under test.
  auto keeps = [](std::initializer_list<std::pair<unsigned, unsigned>> ranges) {
    std::array<bool, 256> kept{};
    for (auto [from, to] : ranges) {
      for (unsigned u = from; u <= to; ++u) kept[u] = true;
    }
    return kept;
  };
  // Besides space, digits and ASCII letters, the strict set holds the apostrophe, the full stop
  // and the question mark.
  const auto strict = keeps({{0x20, 0x20}, {0x27, 0x27}, {0x2E, 0x2E}, {0x30, 0x39},
                             {0x3F, 0x3F}, {0x41, 0x5A}, {0x61, 0x7A}});
  // The lenient set is the strict one plus $ ( ) ^ _ | and ~.
  auto lenient = strict;
  for (unsigned u : {0x24, 0x28, 0x29, 0x5E, 0x5F, 0x7C, 0x7E}) lenient[u] = true;
  auto latin1 = strict;
  // The gaps at 0xD7 and 0xF7 are the multiplication and division signs, which lie among the
  // letters. The last range ends at 0xFE.
  const auto extra = keeps({{0xA1, 0xA1}, {0xA3, 0xA3}, {0xA5, 0xA6}, {0xA9, 0xAC},
                            {0xAE, 0xAF}, {0xB1, 0xB1}, {0xB3, 0xB3}, {0xB5, 0xB6},
                            {0xB9, 0xBC}, {0xBE, 0xD6}, {0xD8, 0xF6}, {0xF8, 0xFE}});
  for (unsigned u = 0; u < 256; ++u) latin1[u] = latin1[u] || extra[u];

  const struct {
    const std::array<std::uint8_t, 256>& table;
    const std::array<bool, 256>& kept;
  } tables[] = {{UniString::StrictKeepTable, strict},
                {UniString::LenientKeepTable, lenient},
                {UniString::Latin1KeepTable, latin1}};
  for (const auto& t : tables) {
    EXPECT_EQ(t.table[0], 1);
    for (unsigned u = 1; u < 256; ++u) {
      // An entry holds the unit itself when it is kept and a space otherwise, so a lookup gives
      // the output directly. Entry 0 breaks this pattern, so it is tested by itself above and the
      // loop starts at 1.
      EXPECT_EQ(t.table[u], t.kept[u] ? u : 0x20u) << std::hex << u;
    }
  }
}

// ---------------------------------------------------------------------------
// Failure: a refused allocation leaves the text as it was.
// ---------------------------------------------------------------------------

TEST(UniStringEditingTest, RefusedGrowthThrowsAndKeepsTheText) {
  // The text of 13 units fits the inline buffer, so the string can be built although this heap
  // then refuses to let it grow.
  ZBRL::HeapManager tight(0, "Tight");
  const std::u16string text = u"a.b.c.d.e.f.g";
  UniString s = UniString::ConstructFromUnitsCountedWithAllocator(
      &tight, text.data(), static_cast<std::uint32_t>(text.size()));
  // Six dots become five units each: 13 + 6 * 4 = 37 units, more than the 23 that fit inline. The
  // growth must come before the first unit is moved, or the text would be left half changed.
  EXPECT_THROW(s.ReplaceAll(Make(u"."), Make(u" dot ")), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(Text(s), text);
  ExpectValid(s);
  // 13 + 11 = 24 units, one more than fits inline, so the smallest possible overflow is tested.
  // The insertion below has the same sum.
  EXPECT_THROW(s.Append(Make(u"0123456789A")), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(Text(s), text);
  EXPECT_THROW(s.InsertAsciiN("0123456789A", 3, -1), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(Text(s), text);
  ExpectValid(s);
}

}  // namespace
}  // namespace QV
