// ByteString storage, growth, construction, assignment, appending,
// comparison, trimming, case and the UTF-16 conversions.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/UniString.h"
#include "text/UniStringTestSupport.h"
#include "usa/ByteString.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// An empty string may have a null buffer, so the length is tested before the pointer is used.
// Building from the counted length rather than up to a zero byte also shows a wrong length in the
// comparison.
std::string Text(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

TEST(ByteStringTest, EmptyConstructionsHaveNoBuffer) {
  TestAllocator allocator;
  const char zero[] = {'\0', 'X'};
  const ByteString fromNull(&allocator, nullptr);
  const ByteString fromEmpty(&allocator, "");
  // The count says two bytes, but the text ends at the leading zero byte, so the X is not taken
  // and the string stays without a buffer.
  const ByteString fromZeroByte(&allocator, zero, 2);
  const ByteString fromNoCount(&allocator, "ABC", 0);
  for (const ByteString* s : {&fromNull, &fromEmpty, &fromZeroByte, &fromNoCount}) {
    EXPECT_EQ(s->GetBuffer(), nullptr);
    EXPECT_EQ(s->GetCapacity(), 0u);
    EXPECT_FALSE(s->IsTrimPending());
    EXPECT_FALSE(s->IsCasePending());
  }
  const ByteString a(&allocator, "A");
  EXPECT_TRUE(fromNull.Equals(fromEmpty));
  EXPECT_TRUE(fromNull.Less(a));
  EXPECT_EQ(fromNull.GetCharAt(0), 0);
  // Even the one-letter string a needs no block, because its text lives inside the object.
  EXPECT_EQ(allocator.Allocations(), 0);
}

TEST(ByteStringTest, InlineUpToSevenBytesThenHeapWithSlack) {
  TestAllocator allocator;
  ByteString seven(&allocator, "1234567");
  EXPECT_TRUE(seven.UsesInlineBuffer());
  // The inline area has eight bytes: seven for text and one for the terminating zero.
  EXPECT_EQ(seven.GetCapacity(), 8u);
  EXPECT_TRUE(seven.IsTrimPending());
  EXPECT_TRUE(seven.IsCasePending());
  const ByteString eight(&allocator, "12345678");
  EXPECT_FALSE(eight.UsesInlineBuffer());
  // Eight bytes of text, one terminator and 16 bytes of slack give 25.
  EXPECT_EQ(eight.GetCapacity(), 25u);
  // One more byte moves the inline text to a block of 8 + 1 + 16 bytes.
  seven.AppendChar('8');
  EXPECT_FALSE(seven.UsesInlineBuffer());
  EXPECT_EQ(seven.GetCapacity(), 25u);
  EXPECT_EQ(Text(seven), "12345678");
  const ByteString counted(&allocator, "ABCDEF", 3);
  EXPECT_EQ(Text(counted), "ABC");
  // A counted construction writes its own terminator, although the source goes on with D at that
  // place.
  EXPECT_EQ(counted.GetBuffer()[3], '\0');
}

TEST(ByteStringTest, HeapTextGrowsOnlyWhenTheSlackIsUsedUp) {
  TestAllocator allocator;
  ByteString s(&allocator, std::string(20, 'A').c_str());
  // 20 bytes of text + 1 terminator + 16 slack = 37.
  EXPECT_EQ(s.GetCapacity(), 37u);
  const char* block = s.GetBuffer();
  while (s.GetLength() < 36) s.AppendChar('B');
  // At length 36 the terminator takes byte 37, so the block is exactly full and has not moved. The
  // next append is the first that must grow.
  EXPECT_EQ(s.GetBuffer(), block);
  EXPECT_EQ(s.GetCapacity(), 37u);
  s.AppendChar('C');  // need 38: a block of 38 + 16
  EXPECT_EQ(s.GetCapacity(), 54u);
  EXPECT_EQ(s.GetLength(), 37u);
  // A single live block after the growth shows that the 37-byte block was given back once its text
  // had been copied.
  EXPECT_EQ(allocator.BlockCount(), 1u);
}

TEST(ByteStringTest, GrowthInPlaceWhenTheAllocatorAllowsIt) {
  // This allocator can enlarge a block where it stands, so growth goes through a resize and the
  // text is not copied to another block.
  TestAllocator allocator(UINT64_MAX, /*resizable=*/true);
  ByteString s(&allocator, std::string(20, 'A').c_str());
  const char* block = s.GetBuffer();
  s.AppendCString(std::string(20, 'B').c_str());
  EXPECT_EQ(s.GetBuffer(), block);
  // The need is 40 bytes + 1 terminator = 41, and the slack of 16 is added to that as with a fresh
  // block.
  EXPECT_EQ(s.GetCapacity(), 57u);
  EXPECT_EQ(allocator.Resizes(), 1);
}

TEST(ByteStringTest, AssignIntoAFreshStringSizesFromTheSourceCapacity) {
  TestAllocator allocator;
  ByteString source(&allocator, std::string(24, 'X').c_str());  // capacity 41
  source.KeepRight(3);
  EXPECT_EQ(source.GetCapacity(), 41u);
  ByteString target(&allocator);
  target.Assign(source);
  // The new block is 41 + 16 = 57 bytes, taken from the capacity of the source and not from its
  // three remaining letters. Sizing by length would have given the inline area.
  EXPECT_EQ(target.GetCapacity(), 57u);
  EXPECT_EQ(Text(target), "XXX");
  // A source whose capacity is the inline area gives the inline area.
  ByteString small(&allocator, "AB");
  ByteString target2(&allocator);
  target2.Assign(small);
  EXPECT_TRUE(target2.UsesInlineBuffer());
}

TEST(ByteStringTest, AssignmentForms) {
  TestAllocator allocator;
  ByteString s(&allocator, "MAIN");
  // Assigning a string to itself must leave the text alone; emptying the target before reading the
  // source would lose it.
  s.Assign(s);
  EXPECT_EQ(Text(s), "MAIN");
  // A null pointer is ignored, unlike the empty text further down, which empties the string.
  s.AssignCString(nullptr);
  EXPECT_EQ(Text(s), "MAIN");
  const ByteString source(&allocator, "NORTH MAIN");
  s.AssignSubstring(source, 6, 4);
  EXPECT_EQ(Text(s), "MAIN");
  s.AssignSubstring(source, 6, 100);  // kept within the source
  EXPECT_EQ(Text(s), "MAIN");
  // A start beyond the ten bytes of the source gives an empty result, not an error and not the old
  // text.
  s.AssignSubstring(source, 50, 2);
  EXPECT_EQ(s.GetLength(), 0u);
  s.AssignChar('Q');
  EXPECT_EQ(Text(s), "Q");
  // A zero character stands for no text, so the string is emptied instead of holding one zero
  // byte.
  s.AssignChar(0);
  EXPECT_EQ(s.GetLength(), 0u);
  EXPECT_FALSE(s.IsTrimPending());
  s.AssignCString("X");
  s.AssignCString("");
  EXPECT_EQ(s.GetLength(), 0u);
  EXPECT_NE(s.GetBuffer(), nullptr);  // the buffer is kept
  EXPECT_EQ(s.GetBuffer()[0], '\0');
}

// Clear drops both flags only when there is text to remove. On a string that is already empty it
// changes nothing, so a flag left by an earlier operation survives.
TEST(ByteStringTest, ClearKeepsTheFlagsOfAnEmptyString) {
  TestAllocator allocator;
  ByteString s(&allocator, "AB");
  s.Clear();
  EXPECT_FALSE(s.IsTrimPending());
  EXPECT_FALSE(s.IsCasePending());
  s.AssignCString("AB");
  s.Truncate(0);  // empty, m_bTrimPending set
  EXPECT_TRUE(s.IsTrimPending());
  s.Clear();
  EXPECT_TRUE(s.IsTrimPending());
}

TEST(ByteStringTest, Appending) {
  TestAllocator allocator;
  ByteString s(&allocator, "12");
  // Appending a string to itself is a no-op: the text stays 12 and does not become 1212.
  s.Append(s);
  EXPECT_EQ(Text(s), "12");
  s.AppendCString(nullptr).AppendCString("").AppendCString(" MAIN");
  s.Append(ByteString(&allocator, " ST"));
  s.Append(ByteString(&allocator));
  EXPECT_EQ(Text(s), "12 MAIN ST");
  ByteString e(&allocator);
  e.AppendChar('X');
  EXPECT_TRUE(e.UsesInlineBuffer());
  EXPECT_EQ(Text(e), "X");
}

TEST(ByteStringTest, CopiesAndMoves) {
  TestAllocator allocator;
  TestAllocator other;
  const ByteString source(&allocator, "LONGER THAN SEVEN");
  const ByteString copy(source);
  // The copy constructor takes the allocator from its source; the form with an explicit allocator
  // is how a text crosses to another one.
  EXPECT_EQ(copy.GetAllocator(), &allocator);
  EXPECT_EQ(Text(copy), "LONGER THAN SEVEN");
  const ByteString elsewhere(&other, source);
  EXPECT_EQ(elsewhere.GetAllocator(), &other);
  ByteString moved(ByteString(&allocator, "ABC"));
  // Inline text is part of the object and cannot be handed over by pointer, so the moved string
  // has to hold the bytes in its own inline area.
  EXPECT_TRUE(moved.UsesInlineBuffer());
  EXPECT_EQ(Text(moved), "ABC");
  ByteString heap(&allocator, "0123456789");
  const char* block = heap.GetBuffer();
  ByteString taken(std::move(heap));
  EXPECT_EQ(taken.GetBuffer(), block);
  // The moved-from string is read on purpose: it must have let go of the block, or both
  // destructors would free it.
  EXPECT_EQ(heap.GetBuffer(), nullptr);
}

TEST(ByteStringTest, RefusedFreshBlockLeavesTheStringEmptyWithBothFlags) {
  TestAllocator allocator(/*limit=*/20);
  ByteString s(&allocator);
  try {
    s.AssignCString("A TEXT OF TWENTY-ONE");
    FAIL() << "no exception";
  } catch (const ZBRL::Exception::OutOfMemoryException& e) {
    // The text has 20 characters, so the need is 21 with the terminator, and the slack brings the
    // request to 37, above the limit of 20.
    EXPECT_EQ(e.GetRequestedSize(), 21u + 16u);
    EXPECT_STREQ(e.GetHeapManagerName(), "Test heap");
  }
  EXPECT_EQ(s.GetBuffer(), nullptr);
  EXPECT_TRUE(s.IsTrimPending());
  EXPECT_TRUE(s.IsCasePending());
  // A refused growth leaves the old text.
  ByteString t(&allocator, "ABC");
  // 3 + 13 characters + 1 terminator + 16 slack = 33, which is refused; the old text must stay in
  // place until the new block exists.
  EXPECT_THROW(t.AppendCString("DEFGHIJKLMNOP"), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(Text(t), "ABC");
  ByteString u(&allocator);
  EXPECT_THROW(u.AllocateBuffer(10), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(u.GetBuffer(), nullptr);
  u.AllocateBuffer(4);
  // AllocateBuffer adds only the slack, with no byte for a terminator: 10 asks for 26 and is
  // refused, 4 asks for 20 and just fits.
  EXPECT_EQ(u.GetCapacity(), 20u);
  EXPECT_EQ(allocator.BlockCount(), 1u);
}

TEST(ByteStringTest, ResizeInlineBufferMovesBetweenInlineAndHeap) {
  TestAllocator allocator;
  char area[8] = "ABCDEFG";
  std::uint32_t capacity = 0;
  // With no block yet and a size that fits, the inline area itself is the result, and the capacity
  // reported is the whole area, not the six bytes asked for.
  EXPECT_EQ(ResizeInlineBuffer(&allocator, nullptr, 6, area, 8, &capacity), area);
  EXPECT_EQ(capacity, 8u);
  char* block = ResizeInlineBuffer(&allocator, area, 30, area, 8, &capacity);
  ASSERT_NE(block, area);
  // The size is taken as given at this level; the slack of 16 is added by the callers.
  EXPECT_EQ(capacity, 30u);
  EXPECT_EQ(std::memcmp(block, "ABCDEFG", 8), 0);
  // A smaller size without an inline area to go to keeps the block and its capacity of 30.
  EXPECT_EQ(ResizeInlineBuffer(&allocator, block, 20, nullptr, 0, &capacity), block);
  EXPECT_EQ(capacity, 30u);
  // Back into an inline area that holds the new size.
  char* back = ResizeInlineBuffer(&allocator, block, 8, area, 8, &capacity);
  EXPECT_EQ(back, area);
  EXPECT_EQ(capacity, 8u);
  // Moving back inline also released the heap block.
  EXPECT_EQ(allocator.BlockCount(), 0u);
  allocator.SetLimit(10);
  // A refusal here is a null result with the capacity untouched, not an exception.
  EXPECT_EQ(ResizeInlineBuffer(&allocator, area, 30, area, 8, &capacity), nullptr);
  EXPECT_EQ(capacity, 8u);
}

TEST(ByteStringTest, Comparisons) {
  TestAllocator allocator;
  const ByteString empty(&allocator);
  const ByteString a(&allocator, "A");
  const ByteString b(&allocator, "B");
  const ByteString accented(&allocator, "\xC9");
  EXPECT_TRUE(a.Less(b));
  EXPECT_TRUE(a.Less(accented));  // bytes compare unsigned
  EXPECT_FALSE(empty.Less(empty));
  EXPECT_TRUE(empty.LessOrEqual(empty));
  EXPECT_TRUE(empty.GreaterOrEqual(empty));
  EXPECT_FALSE(empty.Greater(empty));
  EXPECT_TRUE(a.Greater(empty));
  EXPECT_FALSE(empty.Greater(a));
  EXPECT_TRUE(b.GreaterOrEqual(a));
  EXPECT_FALSE(a.GreaterOrEqual(b));
  EXPECT_TRUE(a.LessOrEqual(a));
  EXPECT_TRUE(a.Differs(b));
  EXPECT_FALSE(a.Equals(ByteString(&allocator, "AB")));
  EXPECT_EQ(b.GetCharAt(0), 'B');
  EXPECT_EQ(b.GetCharAt(1), 0);
  // The largest index must fail the range check; adding one to it before comparing would wrap to
  // zero and let it pass.
  EXPECT_EQ(b.GetCharAt(UINT64_MAX), 0);
}

TEST(ByteStringTest, TrimIsLazy) {
  TestAllocator allocator;
  ByteString s(&allocator, "  AB  ");
  s.Trim();
  EXPECT_EQ(Text(s), "AB");
  EXPECT_FALSE(s.IsTrimPending());
  // Blanks put back without a write flag are not seen by Trim.
  ByteString t(&allocator, " \xA0" "CD\xA0 ");
  // The literal is split after \xA0 because C is a hex digit and would otherwise become part of
  // the escape. The no-break space counts as a blank for trimming.
  t.TrimLeft();
  EXPECT_EQ(Text(t), "CD\xA0 ");
  // TrimLeft leaves the flag set, since the right end has not been looked at; otherwise the Trim
  // that follows would skip the trailing blanks.
  EXPECT_TRUE(t.IsTrimPending());
  t.Trim();
  EXPECT_EQ(Text(t), "CD");
  ByteString blanks(&allocator, "   ");
  blanks.TrimLeft();
  EXPECT_EQ(blanks.GetLength(), 0u);
  EXPECT_EQ(blanks.GetBuffer()[0], '\0');
}

TEST(ByteStringTest, CaseConversionIsLazyAndLatin1) {
  TestAllocator allocator;
  ByteString s(&allocator, "ab\xE9\xDF\xF7\xFF\xF8");
  s.ToUpper();
  // Sharp s and y with diaeresis have no capital in Latin-1 and the division sign is no letter, so
  // DF, F7 and FF stay while E9 and F8 drop by 0x20.
  EXPECT_EQ(Text(s), "AB\xC9\xDF\xF7\xFF\xD8");
  EXPECT_FALSE(s.IsCasePending());
  s.ToLower();  // the flag is consumed: nothing changes
  EXPECT_EQ(Text(s), "AB\xC9\xDF\xF7\xFF\xD8");
  ByteString t(&allocator, "AB\xC9\xD7\xDE");
  t.ToLower();
  // D7, the multiplication sign, lies among the capitals but is no letter and must stay.
  EXPECT_EQ(Text(t), "ab\xE9\xD7\xFE");
}

TEST(ByteStringTest, UniStringConversions) {
  TestAllocator allocator;
  const char16_t units[] = {u'A', 0x0100, 0xD83D, 0xDE00, 0x00FC};
  const UniString u = UniString::ConstructFromUnitsCounted(units, 5);
  ByteString s(&allocator);
  s.AssignUniString(u);
  // U+0100 does not fit in a byte and becomes a blank; the surrogate pair becomes one blank, not
  // two. Five units therefore give four bytes.
  EXPECT_EQ(Text(s), std::string("A  \xFC"));
  EXPECT_TRUE(s.IsTrimPending());
  s.AppendUniString(UniString::ConstructFromUnitsCounted(u"Z", 1));
  EXPECT_EQ(Text(s), std::string("A  \xFCZ"));
  // A lone surrogate is one character of its own.
  const char16_t lone[] = {0xD800, u'B', 0xDC00};
  s.AssignUniString(UniString::ConstructFromUnitsCounted(lone, 3));
  EXPECT_EQ(Text(s), " B ");
  s.AssignUniString(UniString());
  EXPECT_EQ(s.GetLength(), 0u);
  s.AppendUniString(UniString());
  EXPECT_EQ(s.GetLength(), 0u);

  const ByteString latin(&allocator, "Z\xFCrich");
  const UniString back = ConstructUniStringFromByteString(latin);
  EXPECT_EQ(back.GetUnitLength(), 6u);
  // Each Latin-1 byte becomes the unit of the same value, so FC turns into U+00FC.
  EXPECT_EQ(back.GetUnits()[1], 0x00FC);
  const UniString none = ConstructUniStringFromByteString(ByteString(&allocator));
  EXPECT_EQ(none.GetUnitLength(), 0u);
}

}  // namespace
}  // namespace QV
