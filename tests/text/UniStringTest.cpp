// Tests of the UniString record: buffers and their sizes, flags and lengths,
// construction, copy, assignment, concatenation and character access.

#include "text/UniString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;
using ZBRL::Exception::OutOfMemoryException;

// Every test runs on a counting allocator that must be empty at the end.
class UniStringTest : public ::testing::Test {
 protected:
  // Runs after the test body has returned, so the strings declared there are already destroyed,
  // while heap, a fixture member, still exists. A block counted here was therefore never handed
  // back. Only this allocator is covered: tests with a second TestAllocator check its BlockCount
  // themselves where it matters.
  void TearDown() override { EXPECT_EQ(heap.BlockCount(), 0u) << "leaked heap blocks"; }
  TestAllocator heap;
};

// The two lengths on either side of the inline limit. 23 units and the terminator take 2 x 23 + 2
// = 48 bytes, exactly the inline buffer; one more unit takes 50 and forces a heap block.
const std::u16string k23(23, u'x');
const std::u16string k24(24, u'x');

// Capacities are bytes, not units, and include the terminator. A constructed heap string gets 2 x
// units + 2 + 32 bytes: 24 units give 50 + 32 = 82, and 100 units give 202 + 32 = 234.
TEST_F(UniStringTest, SizingRuleInlineUpTo23UnitsThenHeapWith32Spare) {
  const struct {
    std::size_t units;
    bool inlineBuffer;
    std::uint32_t capacity;
  } cases[] = {{0, true, 48}, {1, true, 48}, {23, true, 48}, {24, false, 82}, {100, false, 234}};
  for (const auto& c : cases) {
    UniString s = Make(std::u16string(c.units, u'a'), &heap);
    EXPECT_EQ(s.UsesInlineBuffer(), c.inlineBuffer) << c.units;
    EXPECT_EQ(s.GetCapacity(), c.capacity) << c.units;
    EXPECT_EQ(s.GetUnitLength(), c.units);
    EXPECT_TRUE(IsConsistent(s));
  }
  // Only the 24 and 100 unit cases reach the allocator, once each. A higher count would mean that
  // an inline string asked for memory or that construction allocated twice.
  EXPECT_EQ(heap.Allocations(), 2);
}

// Growing follows a different rule from constructing, with a quarter of headroom. For 24 units the
// need is n = 50 bytes, then r = (62 + 33) & ~1 = 94, and the block is r + 32 = 126. A string
// constructed with 24 units gets only 82.
TEST_F(UniStringTest, GrowingAFullInlineStringByOneUnitTakes126Bytes) {
  UniString s = Make(k23, &heap);
  s.GrowForUnits(24);
  EXPECT_FALSE(s.UsesInlineBuffer());
  EXPECT_EQ(s.GetCapacity(), 126u);
  EXPECT_EQ(Text(s), k23);  // contents kept
  EXPECT_TRUE(IsConsistent(s));
  s.GrowForUnits(62);  // needs 126 bytes: fits
  EXPECT_EQ(s.GetCapacity(), 126u);
  s.GrowForUnits(63);  // needs 128: (160 + 33) & ~1 = 192, block of 224
  EXPECT_EQ(s.GetCapacity(), 224u);
  EXPECT_EQ(Text(s), k23);
}

// Reserve takes bytes, unlike GrowForUnits, and adds just the 32 spare bytes without the quarter
// of headroom: 100 becomes 132 and 200 becomes 232.
TEST_F(UniStringTest, ReserveOffersAnInPlaceResizeFirst) {
  TestAllocator resizable(UINT64_MAX, true);
  UniString s = Make(k24, &resizable);  // block of 82, room for 164
  const char16_t* before = s.GetUnits();
  s.Reserve(100);
  EXPECT_EQ(s.GetCapacity(), 132u);
  // The unchanged address shows that the block was resized where it lies: 132 bytes are within its
  // room of 164. The next request needs 232, so it has to move and copy the text.
  EXPECT_EQ(s.GetUnits(), before);
  EXPECT_EQ(resizable.Resizes(), 1);
  s.Reserve(200);  // beyond the room: new block, old one freed with its size
  EXPECT_EQ(s.GetCapacity(), 232u);
  EXPECT_NE(s.GetUnits(), before);
  EXPECT_EQ(Text(s), k24);
  EXPECT_EQ(resizable.BlockCount(), 1u);
  s.Reserve(50);  // capacity already larger: nothing
  EXPECT_EQ(s.GetCapacity(), 232u);
}

// 40 units need 82 bytes and ask for a block of 82 + 32 = 114, which is over the limit of 100. The
// exception reports the 82, so the reported size can be below the limit that caused the refusal.
TEST_F(UniStringTest, RefusedConstructionThrowsWithTheSizeWithoutTheSpare) {
  heap.SetLimit(100);
  try {
    UniString s = Make(std::u16string(40, u'a'), &heap);
    FAIL() << "no exception";
  } catch (const OutOfMemoryException& e) {
    EXPECT_STREQ(e.GetHeapManagerName(), "Test heap");
    EXPECT_EQ(e.GetRequestedSize(), 82u);
  }
}

// Assign does not keep the old text when memory is refused, in contrast to GrowForUnits. The
// string must fall back to its inline buffer with lengths and flags cleared, because its former
// block is gone; the check in TearDown confirms that this block was returned.
TEST_F(UniStringTest, RefusedAssignmentLeavesAValidEmptyString) {
  UniString s = Make(k24, &heap);
  // Made without the test heap, so the limit set next affects only the buffer that s asks for: 60
  // units want 122 + 32 = 154 bytes.
  const UniString big = Make(std::u16string(60, u'b'));
  heap.SetLimit(100);
  EXPECT_THROW(s.Assign(big), OutOfMemoryException);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(s.UsesInlineBuffer());
  EXPECT_EQ(s.GetCapacity(), 48u);
  EXPECT_EQ(s.GetCharLength(), 0u);
  EXPECT_EQ(s.GetClassFlags(), 0u);
  EXPECT_TRUE(IsConsistent(s));
}

// Growth must obtain the new block before it gives up the old one. Here a refusal leaves text,
// capacity and lengths as they were, so a caller can catch the exception and go on using the
// string.
TEST_F(UniStringTest, RefusedReserveKeepsTheText) {
  UniString s = Make(k24, &heap);
  heap.SetLimit(100);
  try {
    s.GrowForUnits(41);  // n = 84, r = (105 + 33) & ~1 = 138
    FAIL() << "no exception";
  } catch (const OutOfMemoryException& e) {
    // The size reported for growth is r, with its headroom but without the final 32 bytes; the
    // block itself would have been 170.
    EXPECT_EQ(e.GetRequestedSize(), 138u);
  }
  EXPECT_EQ(Text(s), k24);
  EXPECT_EQ(s.GetCapacity(), 82u);
  EXPECT_TRUE(IsConsistent(s));
}

TEST_F(UniStringTest, TextsBeyondTheMaximumLengthAreRefused) {
  UniString s(&heap);
  EXPECT_THROW(s.GrowForUnits(std::uint64_t{UniString::kMaxUnitLength} + 1),
               OutOfMemoryException);
  // The length has to be checked before it is turned into bytes. UINT64_MAX / 2 units doubled plus
  // 2 for the terminator wraps round to 0 in 64 bits, which would look like a request that already
  // fits.
  EXPECT_THROW(s.GrowForUnits(UINT64_MAX / 2), OutOfMemoryException);
  EXPECT_TRUE(IsConsistent(s));
}

// The character length counts the units that are not low surrogates. "A", a surrogate pair and "B"
// are 4 units but 3 characters, and a high surrogate with nothing after it still counts as one.
// The first two rows differ only in the bits 0x240, which U+20000 sets and U+10000 does not.
TEST_F(UniStringTest, FlagsAndLengthsOfSupplementaryCharacters) {
  const struct {
    std::u16string units;
    std::uint32_t flags;
    std::uint32_t chars;
  } cases[] = {
      {u"\U00020000", 0x50200240, 1},
      {u"\U00010000", 0x50200000, 1},
      {u"A\U0001F600B", 0x50210000, 3},
      {std::u16string{u'A', char16_t{0xD800}}, 0x50210000, 2},  // lone high surrogate at the end
      {u"", 0, 0},
      {u"Stra\u00DFe", 0x10030003, 6},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.units, &heap);
    EXPECT_EQ(s.GetClassFlags(), c.flags) << std::hex << c.flags;
    EXPECT_EQ(s.GetCharLength(), c.chars);
    EXPECT_EQ(s.GetUnitLength(), c.units.size());
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST_F(UniStringTest, CharacterAccess) {
  UniString s = Make(u"A\U0001F600B\U00020000", &heap);
  ASSERT_EQ(s.GetCharLength(), 4u);
  // One entry more than there are characters: the pairs occupy units 1-2 and 4-5, and index 4,
  // just past the last character, answers the unit length 6.
  const std::uint32_t offsets[] = {0, 1, 3, 4, 6};
  const std::uint32_t codePoints[] = {u'A', 0x1F600, u'B', 0x20000};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.UnitOffsetOf(i), offsets[i]) << i;
  EXPECT_EQ(s.UnitOffsetOf(9), 6u);  // past the end: the unit length
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.CodePointAt(i), codePoints[i]) << i;
    // CodePointAtSlow must give the same answers as CodePointAt, so both are held against the same
    // table.
    EXPECT_EQ(s.CodePointAtSlow(i), codePoints[i]) << i;
  }
  EXPECT_EQ(s.FirstCodePoint(), u'A');
  EXPECT_EQ(Make(u"\U0001F600x").FirstCodePoint(), 0x1F600u);
  EXPECT_EQ(UniString().FirstCodePoint(), 0u);

  // Without surrogates a character index equals its unit offset, so this text exercises the simple
  // case beside the mixed one above.
  UniString plain = Make(u"ABC", &heap);
  EXPECT_EQ(plain.CodePointAt(2), u'C');
  EXPECT_EQ(plain.CodePointAtSlow(1), u'B');
  EXPECT_EQ(plain.UnitOffsetOf(2), 2u);
  // Indices outside the text answer 0 rather than reading past it.
  EXPECT_EQ(plain.CodePointAt(3), 0u);
  EXPECT_EQ(plain.CodePointAt(-1), 0u);
  EXPECT_EQ(s.CodePointAt(4), 0u);
  // A lone low surrogate at the start belongs to no character: the text's
  // characters are the ones after it, as its length counts them.
  UniString leading = Make(std::u16string{char16_t{0xDFFF}, u'^', u'^'});
  EXPECT_EQ(leading.GetCharLength(), 2u);
  EXPECT_EQ(leading.UnitOffsetOf(0), 1u);
  EXPECT_EQ(leading.CodePointAt(0), u'^');
  EXPECT_EQ(leading.CodePointAt(1), u'^');
  // A lone high surrogate is answered as its own unit.
  UniString lone = Make(std::u16string{char16_t{0xD83D}, u'x'});
  EXPECT_EQ(lone.GetCharLength(), 2u);
  EXPECT_EQ(lone.CodePointAt(0), 0xD83Du);
  EXPECT_EQ(lone.CodePointAt(1), u'x');
}

// The walks that read four units a step agree with a walk unit by unit on
// every text of up to nine units over the units at the edges of the low
// surrogates (and of the high ones): the character length and the unit of
// every character index.
TEST_F(UniStringTest, CharacterWalksOnEveryShortSurrogateText) {
  // 0xDBFF and 0xE000 are the direct neighbours of the low surrogate range, and 0xDC00 and 0xDFFF
  // its first and last values. A range test that is off by one at either end changes a count here.
  const char16_t alphabet[] = {u'A', 0xDBFF, 0xDC00, 0xDFFF, 0xE000};
  const auto isLow = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  // Nine units cover two full steps of four and one unit left over, besides all shorter
  // remainders.
  for (std::size_t length = 0; length <= 9; ++length) {
    std::size_t combinations = 1;
    for (std::size_t k = 0; k < length; ++k) combinations *= 5;
    // Every text up to six units; a spread of the longer ones.
    const std::size_t step = length <= 6 ? 1 : 7;
    for (std::size_t n = 0; n < combinations; n += step) {
      std::u16string units;
      // Reads n as a number in base 5 with the lowest digit first. For length 3 and n = 7 the
      // digits are 2, 1, 0, giving 0xDC00, 0xDBFF, u'A'.
      for (std::size_t k = 0, rest = n; k < length; ++k, rest /= 5) units += alphabet[rest % 5];
      UniString s = Make(units, &heap);
      std::vector<std::uint32_t> starts;  // unit of each character
      for (std::uint32_t at = 0; at < units.size(); ++at) {
        // Every unit except a low surrogate starts a character. A low surrogate belongs to
        // whatever precedes it, paired or not, and at the very start of the text to nothing.
        if (!isLow(units[at])) starts.push_back(at);
      }
      const std::string where = "text " + std::to_string(length) + "/" + std::to_string(n);
      ASSERT_EQ(s.GetCharLength(), starts.size()) << where;
      for (std::int32_t i = -1; i <= static_cast<std::int32_t>(starts.size()) + 1; ++i) {
        // A negative index is answered like index 0, and an index past the last character gives
        // the unit length. A text of low surrogates alone has no character, so every index gives
        // the unit length.
        const std::uint32_t expected =
            i < 0 ? (starts.empty() ? static_cast<std::uint32_t>(units.size()) : starts[0])
            : static_cast<std::size_t>(i) < starts.size() ? starts[static_cast<std::size_t>(i)]
                                                          : static_cast<std::uint32_t>(units.size());
        ASSERT_EQ(s.UnitOffsetOf(i), expected) << where << " index " << i;
      }
    }
  }
}

TEST_F(UniStringTest, EqualsAscii) {
  // Bytes are compared as Latin-1 values from 0 to 255, so "\xC4" must match U+00C4 even where
  // char is signed. U+0100 has a low byte of 0; comparing only low bytes would mistake it for the
  // terminator. A null pointer counts as the empty text.
  const struct {
    std::u16string units;
    const char* text;
    bool equal;
  } cases[] = {
      {u"", "", true},         {u"", "A", false},       {u"A", "", false},
      {u"ABC", "ABC", true},   {u"ABC", "AB", false},   {u"AB", "ABC", false},
      {u"\u00C4", "\xC4", true}, {u"\u0100", "\x00", false}, {u"abc", "abC", false},
      {u"", nullptr, true},    {u"A", nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Make(c.units, &heap).EqualsAscii(c.text), c.equal)
        << (c.text ? c.text : "(null)");
  }
}

TEST_F(UniStringTest, TruncateTo) {
  // Counts are characters, so a cut never splits a pair: keeping 2 of "A", the pair and "B" leaves
  // 3 units. Zero needs its own treatment: after a leading lone low surrogate, character 0 starts
  // at unit 1, and cutting there would leave that surrogate behind.
  const struct {
    std::u16string units;
    std::uint32_t n;
    std::u16string expected;
  } cases[] = {
      {u"Abc", 1, u"A"},
      {u"Abc", 3, u"Abc"},
      {u"Abc", 7, u"Abc"},
      {u"Abc", static_cast<std::uint32_t>(-1), u"Abc"},  // a negative count read as unsigned
      {u"Abc", 0, u""},
      {u"A\U0001F600B", 2, u"A\U0001F600"},
      {u"A\U0001F600B", 1, u"A"},
      // Lone low surrogates belong to no character: a text of nothing else
      // counts no character, and cut to none it is empty all the same.
      {std::u16string{char16_t{0xDFDF}, char16_t{0xDCDC}}, 0, u""},
      {std::u16string{char16_t{0xDFDF}, u'A', u'b'}, 0, u""},
      {std::u16string{char16_t{0xDFDF}, u'A', u'b'}, 1, std::u16string{char16_t{0xDFDF}, u'A'}},
  };
  for (const auto& c : cases) {
    UniString s = Make(c.units, &heap);
    s.TruncateTo(c.n);
    EXPECT_EQ(Text(s), c.expected) << c.n;
    EXPECT_TRUE(IsConsistent(s));  // flags recomputed: "A" loses the lower-case bit
  }
}

// A copy is sized from the text and not from the source's buffer: 25 units give 2 x 25 + 2 + 32 =
// 84 bytes. The allocator comes from the source unless one is passed in.
TEST_F(UniStringTest, CopyConstructionUsesTheSourceOrTheGivenAllocator) {
  const UniString source = Make(k24 + u"\u00E9", &heap);
  UniString copy(source);
  EXPECT_EQ(copy.GetAllocator(), &heap);
  EXPECT_EQ(Text(copy), Text(source));
  EXPECT_EQ(copy.GetCapacity(), 84u);
  EXPECT_NE(copy.GetUnits(), source.GetUnits());
  EXPECT_EQ(copy.GetClassFlags(), source.GetClassFlags());
  EXPECT_EQ(copy.GetCharLength(), 25u);

  // Declared outside the inner block so that it outlives the string using it; its block count can
  // then be read after that string is destroyed.
  TestAllocator other;
  {
    UniString elsewhere(&other, source);
    EXPECT_EQ(elsewhere.GetAllocator(), &other);
    EXPECT_EQ(other.BlockCount(), 1u);
  }
  EXPECT_EQ(other.BlockCount(), 0u);

  const UniString small = Make(u"ab", &heap);
  UniString smallCopy(small);
  EXPECT_TRUE(smallCopy.UsesInlineBuffer());
  EXPECT_EQ(Text(smallCopy), u"ab");
}

// An assigned text that fits reuses the buffer: 30 units need 62 of the 126 bytes. When it does
// not fit, the new block follows the construction rule without headroom, since the old contents
// are not kept.
TEST_F(UniStringTest, AssignKeepsALargeEnoughBufferAndReplacesASmallOne) {
  UniString s(&heap);
  s.GrowForUnits(24);  // 126 bytes
  const UniString thirty = Make(std::u16string(30, u'q'));
  s.Assign(thirty);
  EXPECT_EQ(s.GetCapacity(), 126u);  // kept
  const UniString shortOne = Make(u"z");
  s.Assign(shortOne);
  EXPECT_EQ(s.GetCapacity(), 126u);  // never shrinks
  EXPECT_EQ(Text(s), u"z");
  const UniString seventy = Make(std::u16string(70, u'w'));
  s.Assign(seventy);
  EXPECT_EQ(s.GetCapacity(), 174u);  // 2 x 70 + 2 + 32
  // The block of 126 bytes must have been freed when the one of 174 replaced it.
  EXPECT_EQ(heap.BlockCount(), 1u);
  EXPECT_EQ(Text(s), Text(seventy));
  EXPECT_TRUE(IsConsistent(s));
}

TEST_F(UniStringTest, AssignOrClear) {
  UniString s = Make(k24, &heap);
  // Taken before the assignments, so that the checks below can tell a kept block from a new one of
  // the same size.
  const std::uint32_t capacity = s.GetCapacity();
  const char16_t* buffer = s.GetUnits();

  s = s;  // self-assignment changes nothing
  EXPECT_EQ(Text(s), k24);
  EXPECT_EQ(s.GetUnits(), buffer);

  s = EmptyUniString;  // an empty source clears, keeping the heap block
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetCapacity(), capacity);
  EXPECT_EQ(s.GetUnits(), buffer);
  EXPECT_EQ(s.GetAllocator(), &heap);
  EXPECT_TRUE(IsConsistent(s));

  const UniString word = Make(u"Wort");
  s = word;
  EXPECT_EQ(Text(s), u"Wort");
  EXPECT_EQ(s.GetClassFlags(), word.GetClassFlags());
  EXPECT_EQ(s.GetAllocator(), &heap);  // the target keeps its allocator
}

TEST_F(UniStringTest, AssignUnitsAndLatin1) {
  UniString s(&heap);
  s.AssignUnits(u"X\U00020000", 3);
  EXPECT_EQ(Text(s), u"X\U00020000");
  EXPECT_EQ(s.GetClassFlags(), 0x50210240u);
  EXPECT_EQ(s.GetCharLength(), 2u);

  // From the string's own units (a prefix and an inner part).
  UniString t = Make(u"abcdef", &heap);
  // Source and destination overlap inside one buffer, so the units have to be moved in a way that
  // tolerates overlap, and the buffer must not be cleared or released before they are read.
  t.AssignUnits(t.GetUnits() + 2, 3);
  EXPECT_EQ(Text(t), u"cde");
  EXPECT_TRUE(IsConsistent(t));

  s.AssignUnits(u"ignored", 0);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(IsConsistent(s));
  // A null pointer clears the string whatever the count says; the 5 must not lead to a read.
  s.AssignUnits(nullptr, 5);
  EXPECT_TRUE(s.IsEmpty());

  // Each byte becomes the unit of the same value, so 0xE9 gives U+00E9. Widening it through a
  // signed char would give 0xFFE9 instead.
  s.AssignLatin1("Caf\xE9 -", 6);
  EXPECT_EQ(Text(s), u"Caf\u00E9 -");
  EXPECT_EQ(s.GetCharLength(), 6u);
  EXPECT_EQ(s.GetClassFlags(), 0x10170003u);
  EXPECT_TRUE(IsConsistent(s));
  s.AssignLatin1(nullptr, 3);
  EXPECT_TRUE(s.IsEmpty());

  UniString longer(&heap);
  // The temporary std::string lives until the end of this statement, so its pointer is valid
  // during the call. 40 units lead to 2 x 40 + 2 + 32 = 114 bytes.
  longer.AssignLatin1(std::string(40, 'k').c_str(), 40);
  EXPECT_EQ(longer.GetCapacity(), 114u);
  EXPECT_EQ(longer.GetClassFlags(), 0x20000u);
}

TEST_F(UniStringTest, ConstructFromUnitsCounted) {
  UniString onDefault = UniString::ConstructFromUnitsCounted(u"abc", 2);
  EXPECT_EQ(Text(onDefault), u"ab");
  EXPECT_EQ(onDefault.GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_TRUE(UniString::ConstructFromUnitsCounted(nullptr, 5).IsEmpty());
  EXPECT_TRUE(UniString::ConstructFromUnitsCounted(u"abc", 0).IsEmpty());
  UniString onHeap = UniString::ConstructFromUnitsCountedWithAllocator(&heap, u"abc", 3);
  EXPECT_EQ(onHeap.GetAllocator(), &heap);
  EXPECT_TRUE(IsConsistent(onHeap));
}

TEST_F(UniStringTest, ConstructFirstCharsAndHead) {
  // Five units but four characters, so a count taken as units would show up from n = 2 on, where
  // the right answer is three units long.
  const UniString source = Make(u"A\U0001F600BC", &heap);
  const struct {
    std::int32_t n;
    std::u16string expected;
  } cases[] = {{0, u""}, {1, u"A"}, {2, u"A\U0001F600"}, {4, u"A\U0001F600BC"},
               {9, u"A\U0001F600BC"}};
  for (const auto& c : cases) {
    UniString first = UniString::ConstructFirstChars(source, static_cast<std::uint32_t>(c.n));
    EXPECT_EQ(Text(first), c.expected) << c.n;
    EXPECT_EQ(first.GetAllocator(), &heap);
    EXPECT_TRUE(IsConsistent(first));
    UniString head = UniString::ConstructHead(source, c.n);
    EXPECT_EQ(Text(head), c.expected) << c.n;
    EXPECT_TRUE(IsConsistent(head));
  }
  // The count of ConstructHead is signed, and a negative one gives the empty text. TruncateTo
  // reads the same bits as a huge unsigned count and keeps everything.
  EXPECT_TRUE(UniString::ConstructHead(source, -3).IsEmpty());
  EXPECT_TRUE(UniString::ConstructFirstChars(EmptyUniString, 3).IsEmpty());
  // A string without an allocator of its own gives the default allocator.
  EXPECT_EQ(UniString::ConstructHead(EmptyUniString, 2).GetAllocator(),
            ZBRL::GetDefaultAllocator());
}

TEST_F(UniStringTest, Concatenations) {
  const UniString a = Make(u"ab", &heap);
  const UniString b = Make(u" \U00020000");
  const UniString c = Make(u"C-");
  const UniString d = Make(k23);

  UniString ab = UniString::ConstructConcat(a, b);
  EXPECT_EQ(Text(ab), u"ab \U00020000");
  EXPECT_EQ(ab.GetCharLength(), 4u);
  EXPECT_EQ(ab.GetClassFlags(), a.GetClassFlags() | b.GetClassFlags());
  EXPECT_NE(ab.GetClassFlags() & kExtensionBBits, 0u);  // the Extension B bits travel
  EXPECT_EQ(ab.GetAllocator(), &heap);
  EXPECT_TRUE(IsConsistent(ab));

  UniString abcd = UniString::ConstructConcat4(a, b, c, d);
  EXPECT_EQ(Text(abcd), u"ab \U00020000C-" + k23);
  // The parts add up to 2 + 3 + 2 + 23 = 30 units. The result is sized once for the whole sum,
  // giving 94 bytes, rather than grown part by part.
  EXPECT_EQ(abcd.GetCapacity(), 2u * 30 + 2 + 32);
  EXPECT_TRUE(IsConsistent(abcd));

  UniString abc = UniString::ConstructConcat3(a, b, c);
  EXPECT_EQ(Text(abc), u"ab \U00020000C-");
  TestAllocator other;
  {
    UniString elsewhere = UniString::ConstructConcat3WithAllocator(&other, a, b, d);
    EXPECT_EQ(elsewhere.GetAllocator(), &other);
    UniString elsewhere2 = UniString::ConstructConcatWithAllocator(&other, d, d);
    EXPECT_EQ(Text(elsewhere2), k23 + k23);
    // Both results, of 28 and 46 units, exceed the inline buffer, so each holds one block from the
    // given allocator.
    EXPECT_EQ(other.BlockCount(), 2u);
  }

  // Allocator choice: a's; b's when a has none; NonDefault skips the default.
  EXPECT_EQ(UniString::ConstructConcat(EmptyUniString, a).GetAllocator(), &heap);
  // c carries the default allocator itself, which counts as having one, so it wins over the heap
  // of a. EmptyUniString in the line before has none of its own and lets the second part decide.
  EXPECT_EQ(UniString::ConstructConcat(c, a).GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_EQ(UniString::ConstructConcatNonDefault(c, a).GetAllocator(), &heap);
  EXPECT_EQ(UniString::ConstructConcatNonDefault(a, c).GetAllocator(), &heap);

  UniString empty = UniString::ConstructConcat(EmptyUniString, UniString());
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(empty.UsesInlineBuffer());
  EXPECT_EQ(empty.GetClassFlags(), 0u);
  EXPECT_TRUE(IsConsistent(empty));

  // A part may appear more than once.
  UniString twice = UniString::ConstructConcat(a, a);
  EXPECT_EQ(Text(twice), u"abab");
}

TEST_F(UniStringTest, EmptyUniString) {
  EXPECT_TRUE(EmptyUniString.IsEmpty());
  EXPECT_TRUE(EmptyUniString.UsesInlineBuffer());
  EXPECT_EQ(EmptyUniString.GetCapacity(), 48u);
  EXPECT_EQ(EmptyUniString.GetClassFlags(), 0u);
  EXPECT_EQ(EmptyUniString.GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_TRUE(IsConsistent(EmptyUniString));
  UniString copy(EmptyUniString);
  EXPECT_EQ(copy.GetAllocator(), ZBRL::GetDefaultAllocator());
}

// After a move the source is still a usable, empty string on its inline buffer. It must let go of
// the block completely, or both destructors would free it.
TEST_F(UniStringTest, MovingHandsOverTheHeapBlock) {
  UniString source = Make(k24, &heap);
  const char16_t* block = source.GetUnits();
  UniString moved(std::move(source));
  EXPECT_EQ(moved.GetUnits(), block);
  EXPECT_EQ(Text(moved), k24);
  EXPECT_TRUE(source.IsEmpty());
  EXPECT_TRUE(source.UsesInlineBuffer());
  EXPECT_TRUE(IsConsistent(source));

  UniString small = Make(u"hi", &heap);
  // Inline units lie within the string object itself, so there is no block to hand over and the
  // text has to be copied.
  UniString movedSmall(std::move(small));
  EXPECT_EQ(Text(movedSmall), u"hi");
  EXPECT_TRUE(movedSmall.UsesInlineBuffer());

  UniString target(&heap);
  // Both strings use the same allocator, so move assignment can take over the block as well, and
  // the address stays the same through both moves.
  target = std::move(moved);
  EXPECT_EQ(target.GetUnits(), block);
  EXPECT_TRUE(moved.IsEmpty());

  TestAllocator other;
  UniString foreign(&other);
  foreign = std::move(target);  // another allocator: copied, not taken over
  EXPECT_EQ(Text(foreign), k24);
  EXPECT_EQ(foreign.GetAllocator(), &other);
  EXPECT_TRUE(target.IsEmpty());
  EXPECT_EQ(heap.BlockCount(), 1u);  // target kept its block, emptied
}

// The order matters: grow first, fetch the pointers, write the units, store the length, then
// recompute. Growing may replace the buffer, so a pointer fetched earlier would be stale, and
// until the recompute the character length and flags do not describe the new units.
TEST_F(UniStringTest, CallerFilledBuffer) {
  UniString s(&heap);
  s.GrowForUnits(30);
  std::uint32_t* length = nullptr;
  char16_t* units = s.GetBufferAndLengthField(&length);
  ASSERT_NE(length, nullptr);
  const std::u16string text = u"Gr\u00FC\u00DFe \U00020000";
  // std::u16string::copy writes no terminator, only the 8 units of the text.
  text.copy(units, text.size());
  *length = static_cast<std::uint32_t>(text.size());
  s.RecomputeLengthsAndFlags();
  EXPECT_EQ(Text(s), text);
  EXPECT_TRUE(IsConsistent(s));
  // A length beyond the buffer is cut to what the buffer holds.
  *length = 100000;
  s.RecomputeLengthsAndFlags();
  // Growing for 30 units gave (77 + 33) & ~1 = 110, plus 32 = 142 bytes. That is 71 units, of
  // which one is reserved for the terminator, so the length is cut to 70.
  EXPECT_EQ(s.GetUnitLength(), s.GetCapacity() / 2 - 1);
}

}  // namespace
}  // namespace QV
