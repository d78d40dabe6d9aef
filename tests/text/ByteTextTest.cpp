// Tests of ByteText: storage and growth, classification, edits, prefixing,
// dropping counted parts and splitting.

#include "text/ByteText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using ZBRL::MemoryRegion;
using ZBRL::Exception::OutOfMemoryException;

using UniStringTesting::Text;

// The invariants every operation keeps: NUL after the text, no NUL inside,
// and the text with its NUL inside the buffer in use.
::testing::AssertionResult IsConsistent(const ByteText& t) {
  // Checked first, because the strlen below relies on finding a NUL at or before this position.
  if (t.GetText()[t.GetLength()] != '\0') return ::testing::AssertionFailure() << "no NUL";
  if (std::strlen(t.GetText()) != t.GetLength()) {
    return ::testing::AssertionFailure() << "NUL inside the text";
  }
  // A capacity of 0 stands for the inline buffer, whose size is then the limit.
  const std::uint64_t size = t.GetCapacity() == 0 ? ByteText::kInlineBytes : t.GetCapacity();
  // The sum is made in 64 bits so that it cannot wrap. With a front offset of 4 and 59 characters
  // it is 64, which just fits the inline buffer.
  if (std::uint64_t{t.GetFrontOffset()} + t.GetLength() + 1 > size) {
    return ::testing::AssertionFailure() << "front " << t.GetFrontOffset() << " + length "
                                         << t.GetLength() << " + 1 > buffer " << size;
  }
  return ::testing::AssertionSuccess();
}

// Heap blocks of the texts under test come from a region: a block that is
// not given back, or given back with another size than it was taken with,
// stays live and fails the test.
class ByteTextTest : public ::testing::Test {
 protected:
  // Texts local to a test body are destroyed before this runs, so a block still live here was
  // lost.
  void TearDown() override {
    EXPECT_EQ(region.GetLiveBlockCount(), 0u) << "heap blocks not given back (or wrong size)";
  }

  // Sets `t` (keeping its allocator) to the text.
  static void Set(ByteText& t, const std::string& text) {
    // The temporary lives on the default allocator. Assign copies its characters and leaves the
    // target on its own allocator, so a test on the region gets its blocks from there.
    t.Assign(ByteText::ConstructFromText(text.c_str()));
  }
  // A text on the region.
  ByteText* Make(const std::string& text) {
    // The caller owns the text and must delete it before the test body ends, or TearDown counts
    // its block as live.
    ByteText* t = new ByteText(&region);
    Set(*t, text);
    return t;
  }

  MemoryRegion region = MemoryRegion::ConstructFromHeap(1 << 16, "ByteText test");
};

// A capacity of 0 means that no heap block is held. A null allocator passed to the constructor
// selects the default one.
TEST_F(ByteTextTest, NewTextIsEmptyOnTheDefaultAllocatorWithoutBuffer) {
  const ByteText t;
  EXPECT_EQ(t.GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_EQ(t.GetLength(), 0u);
  EXPECT_EQ(t.GetCapacity(), 0u);
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_TRUE(t.UsesInlineBuffer());
  EXPECT_STREQ(t.GetText(), "");
  EXPECT_EQ(ByteText(nullptr).GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_EQ(ByteText(&region).GetAllocator(), &region);
}

// 63 characters and the NUL fill the 64 inline bytes. From 64 on, the capacity is the length plus
// 16: 64 gives 80 and 200 gives 216.
TEST_F(ByteTextTest, InlineUpTo63BytesThenHeapBlockWith16Spare) {
  const struct {
    std::size_t length;
    bool inlineBuffer;
    std::uint32_t capacity;
  } cases[] = {{0, true, 0}, {1, true, 0}, {63, true, 0}, {64, false, 80}, {200, false, 216}};
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    const ByteText d = ByteText::ConstructFromText(text.c_str());
    EXPECT_EQ(d.GetAllocator(), ZBRL::GetDefaultAllocator());
    EXPECT_EQ(d.UsesInlineBuffer(), c.inlineBuffer) << c.length;
    EXPECT_EQ(d.GetCapacity(), c.capacity) << c.length;
    EXPECT_EQ(Text(d), text);

    // The same lengths on the region, where the block count shows whether a heap block was taken.
    // The text dies with each pass, so the count starts again from 0.
    ByteText r(&region);
    Set(r, text);
    EXPECT_EQ(r.UsesInlineBuffer(), c.inlineBuffer) << c.length;
    EXPECT_EQ(r.GetCapacity(), c.capacity) << c.length;
    EXPECT_EQ(region.GetLiveBlockCount(), c.inlineBuffer ? 0u : 1u) << c.length;
    EXPECT_EQ(Text(r), text);
    EXPECT_TRUE(IsConsistent(r));
  }
  EXPECT_EQ(Text(ByteText::ConstructFromText(nullptr)), "");
}

TEST_F(ByteTextTest, ReserveOnTheInlineBufferGivesUpTheFrontOffsetOnlyWhenNeeded) {
  ByteText t(&region);
  Set(t, "ABCDEFGHIJ");
  t.DropFront(4);
  ASSERT_EQ(t.GetFrontOffset(), 4u);
  // With the NUL this takes 4 + 59 + 1 = 64 bytes, the whole inline buffer.
  t.Reserve(59);  // 4 + 59 < 64: fits behind the front offset
  EXPECT_EQ(t.GetFrontOffset(), 4u);
  // 4 + 60 + 1 = 65 is one byte too many, but 61 fit from the start of the buffer, so moving the
  // text avoids a heap block.
  t.Reserve(60);  // does not fit there: the text moves to the start
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_EQ(t.GetCapacity(), 0u);
  EXPECT_TRUE(t.UsesInlineBuffer());
  EXPECT_EQ(Text(t), "EFGHIJ");
  EXPECT_TRUE(IsConsistent(t));

  t.DropFront(2);
  // Not even an offset of 0 helps here, since 64 characters and a NUL need 65 bytes. The front
  // offset of 2 is not carried over, so it adds nothing to the capacity.
  t.Reserve(64);  // a heap block of 64 + 16 bytes, text at its start
  EXPECT_FALSE(t.UsesInlineBuffer());
  EXPECT_EQ(t.GetCapacity(), 80u);
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_EQ(Text(t), "GHIJ");
  EXPECT_TRUE(IsConsistent(t));
}

// On a heap block the front offset stays and is paid for in the new capacity: the size asked for,
// plus the offset, plus 16.
TEST_F(ByteTextTest, ReserveOnAHeapBlockResizesInPlaceOrMovesAndKeepsTheFrontOffset) {
  ByteText t(&region);
  const std::string text70(70, 'a');
  Set(t, text70);
  ASSERT_EQ(t.GetCapacity(), 86u);
  t.DropFront(10);
  // The space behind the offset is 76 bytes, which holds 75 characters and the NUL; the next call
  // asks for one more and must grow.
  t.Reserve(75);  // 75 < 86 - 10
  EXPECT_EQ(t.GetCapacity(), 86u);

  // The block is the region's top block: it grows in place.
  const char* before = t.GetText();
  t.Reserve(76);  // 76 + 10 + 16
  EXPECT_EQ(t.GetCapacity(), 102u);
  EXPECT_EQ(t.GetText(), before);
  EXPECT_EQ(t.GetFrontOffset(), 10u);
  EXPECT_EQ(Text(t), std::string(60, 'a'));
  EXPECT_EQ(region.GetLiveBlockCount(), 1u);

  // With a block above it, a new block receives the old one.
  ByteText blocker(&region);
  Set(blocker, std::string(64, 'b'));
  t.Reserve(200);
  // 200 + 10 + 16. The offset moves to the new block together with the characters.
  EXPECT_EQ(t.GetCapacity(), 226u);
  EXPECT_NE(t.GetText(), before);
  EXPECT_EQ(t.GetFrontOffset(), 10u);
  EXPECT_EQ(Text(t), std::string(60, 'a'));
  // One block for t and one for the blocker: the old block of t was given back after the move.
  EXPECT_EQ(region.GetLiveBlockCount(), 2u);
  EXPECT_TRUE(IsConsistent(t));
}

TEST_F(ByteTextTest, RefusedGrowthNamesAllocatorAndSizeAndKeepsTheText) {
  // Too small for the 120 bytes that the first Reserve comes to, so that call must throw.
  ZBRL::HeapManager tiny(100, "Tiny heap");
  {
    // The inner block ends the life of t before the heap's use is read at the end of the test.
    ByteText t(&tiny);
    Set(t, "123 MAIN ST");
    t.DropFront(3);  // front offset 4
    try {
      t.Reserve(100);
      FAIL() << "no exception";
    } catch (const OutOfMemoryException& e) {
      EXPECT_STREQ(e.GetHeapManagerName(), "Tiny heap");
      // The size in the exception is the one asked of the allocator, with the front offset and the
      // spare bytes, not the 100 passed to Reserve.
      EXPECT_EQ(e.GetRequestedSize(), 120u);  // 100 + front offset 4 + 16
    }
    EXPECT_EQ(Text(t), "MAIN ST");
    EXPECT_TRUE(IsConsistent(t));

    // Sizes beyond the 32-bit capacity are refused, without wrapping.
    EXPECT_THROW(t.Reserve(ByteText::kMaxLength + 1ull), OutOfMemoryException);
    try {
      t.Reserve(UINT64_MAX);
      FAIL() << "no exception";
    } catch (const OutOfMemoryException& e) {
      // The size is reported unchanged. Adding the offset of 4 and the 16 spare bytes to it would
      // wrap around to 19, which the heap could serve.
      EXPECT_EQ(e.GetRequestedSize(), UINT64_MAX);
    }
    EXPECT_EQ(Text(t), "MAIN ST");
  }
  EXPECT_EQ(tiny.GetUsed(), 0u);
}

TEST_F(ByteTextTest, ClearKeepsTheBufferAndAssignGivesUpTheFrontOffset) {
  ByteText t(&region);
  Set(t, std::string(70, 'x') + " END");
  t.Clear();
  EXPECT_EQ(Text(t), "");
  // 74 characters + 16: the block is kept for later use, as the live block count below confirms.
  EXPECT_EQ(t.GetCapacity(), 90u);
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_EQ(region.GetLiveBlockCount(), 1u);

  Set(t, "123 MAIN");
  t.DropFront(3);
  ASSERT_EQ(t.GetFrontOffset(), 4u);
  // Source and target share one buffer, with the text starting at offset 4, so the characters have
  // to move down within it.
  t.Assign(t);  // self: only the front offset goes
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_EQ(Text(t), "MAIN");

  std::unique_ptr<ByteText> other(Make("OTHER"));
  // Leaves "HER" behind an offset of 2, to show that assigning and copying take the visible text
  // and not the bytes before it.
  other->DropFront(2);
  t.Assign(*other);
  EXPECT_EQ(Text(t), "HER");
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_EQ(t.GetAllocator(), &region);  // assignment keeps the allocator

  const ByteText copy(*other);  // a copy is made on the default allocator
  EXPECT_EQ(copy.GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_EQ(Text(copy), "HER");
}

// Units outside ASCII become an underscore. The output length follows the units and not the
// characters: the row with the surrogate pair has 4 units, and stopping after its 3 characters
// would lose the B.
TEST_F(ByteTextTest, AssignFromUniStringEncodesUsAsciiOneBytePerUnit) {
  const struct {
    std::u16string units;
    const char* text;
  } cases[] = {
      {u"MAIN ST", "MAIN ST"},
      {u"MAIN", "MAIN"},
      {u"Z\u00FCrich", "Z_rich"},
      // A surrogate pair is one character but two units: both are written,
      // and the text after it is not cut off.
      {u"A\U0001F600B", "A__B"},
      {u"", ""},
  };
  for (const auto& c : cases) {
    ByteText t(&region);
    Set(t, "12 OLDTEXT");
    t.DropFront(3);
    // Puts a true answer for "OLDTEXT" into the cache. If the assignment did not clear it, the
    // rows other than "MAIN" would still report letters.
    ASSERT_TRUE(t.IsAllLetters());
    t.AssignFromUniString(UniString::ConstructFromUnitsCounted(
        c.units.data(), static_cast<std::uint32_t>(c.units.size())));
    EXPECT_EQ(Text(t), c.text);
    EXPECT_EQ(t.GetFrontOffset(), 0u);
    EXPECT_EQ(t.IsAllLetters(), std::string(c.text) == "MAIN") << c.text;  // cache cleared
    EXPECT_TRUE(IsConsistent(t));
  }

  const std::u16string units(100, u'x');
  ByteText t(&region);
  t.AssignFromUniString(UniString::ConstructFromUnitsCounted(units.data(), 100));
  EXPECT_EQ(Text(t), std::string(100, 'x'));
  // 100 + 16: the growth rule of the other assignments holds here too, and the block comes from
  // the text's own region.
  EXPECT_EQ(t.GetCapacity(), 116u);
  EXPECT_EQ(region.GetLiveBlockCount(), 1u);
}

// An empty text belongs to no class, and bytes above 0x7F are neither letters nor digits, even
// where a code page has a letter there, such as 0xC9.
TEST_F(ByteTextTest, Classification) {
  const struct {
    const char* text;
    bool letters, digits, lettersOrDigits;
  } cases[] = {
      {"", false, false, false},      {"MAIN", true, false, true},   {"aBz", true, false, true},
      {"0129", false, true, true},    {"12B", false, false, true},   {"A-1", false, false, false},
      {"MAIN ST", false, false, false}, {"\xC9T\xC9", false, false, false},
      {"\xA7", false, false, false},
  };
  for (const auto& c : cases) {
    // Each query first, so that an answer recorded by another cannot help.
    ByteText a = ByteText::ConstructFromText(c.text);
    ByteText b = ByteText::ConstructFromText(c.text);
    ByteText d = ByteText::ConstructFromText(c.text);
    EXPECT_EQ(a.IsAllLetters(), c.letters) << c.text;
    EXPECT_EQ(b.IsAllDigits(), c.digits) << c.text;
    EXPECT_EQ(d.IsAllLettersOrDigits(), c.lettersOrDigits) << c.text;
    // The other queries after them, from the cache or computed.
    EXPECT_EQ(a.IsAllDigits(), c.digits) << c.text;
    EXPECT_EQ(a.IsAllLettersOrDigits(), c.lettersOrDigits) << c.text;
    EXPECT_EQ(b.IsAllLetters(), c.letters) << c.text;
    EXPECT_EQ(d.IsAllLetters(), c.letters) << c.text;
  }
}

// Writing through the const pointer goes around the object, so a stale answer proves that it came
// from the cache. This is also why code that changes characters inside ByteText must clear the
// cache itself.
TEST_F(ByteTextTest, ClassificationIsCachedUntilTheCharactersChange) {
  ByteText t = ByteText::ConstructFromText("ABC");
  ASSERT_TRUE(t.IsAllLetters());
  // Bytes changed behind the object's back keep the cached answers.
  const_cast<char*>(t.GetText())[0] = '1';
  EXPECT_TRUE(t.IsAllLetters());
  EXPECT_FALSE(t.IsAllDigits());  // recorded with the letters answer
  // Case mappings keep the cache; any other change clears it.
  t.ToLowerAscii();
  EXPECT_TRUE(t.IsAllLetters());
  // Turns "1bc" into "cb1" and clears the cache, so the next query reads the real bytes and sees
  // the digit.
  t.Reverse();
  EXPECT_FALSE(t.IsAllLetters());  // "cb1"

  ByteText e;
  EXPECT_FALSE(e.IsAllDigits());
  EXPECT_FALSE(e.IsAllLetters());
  EXPECT_FALSE(e.IsAllLettersOrDigits());
}

// An empty or null search text is not found in a text, unlike with strstr, where an empty one
// matches at the start.
TEST_F(ByteTextTest, Contains) {
  const ByteText t = ByteText::ConstructFromText("A  B");
  EXPECT_TRUE(t.Contains("  "));
  EXPECT_TRUE(t.Contains("A  B"));
  EXPECT_FALSE(t.Contains("A  B "));
  EXPECT_FALSE(t.Contains("BA"));
  EXPECT_FALSE(t.Contains(""));
  EXPECT_FALSE(t.Contains(nullptr));
  EXPECT_FALSE(ByteText().Contains("A"));
}

TEST_F(ByteTextTest, RemoveCharAndCaseMapping) {
  ByteText t = ByteText::ConstructFromText("1-2-3");
  t.RemoveChar('-');
  EXPECT_EQ(Text(t), "123");
  ASSERT_TRUE(t.IsAllDigits());
  // The cached digits answer was just recorded, and the text must come through a removal without a
  // match unchanged.
  t.RemoveChar('x');  // absent: nothing changes
  EXPECT_EQ(Text(t), "123");
  EXPECT_TRUE(IsConsistent(t));

  // The byte 0xE9 stays as it is in both directions, as the mappings touch ASCII letters alone.
  ByteText u = ByteText::ConstructFromText("Main St \xE9 1");
  EXPECT_TRUE(u.ToUpperAscii());
  EXPECT_EQ(Text(u), "MAIN ST \xE9 1");
  // The two mappings report differently. ToUpperAscii returns false here because nothing was left
  // to change, while ToLowerAscii below returns true for a text that is already lower case.
  EXPECT_FALSE(u.ToUpperAscii());
  EXPECT_TRUE(u.ToLowerAscii());
  EXPECT_EQ(Text(u), "main st \xE9 1");
  EXPECT_TRUE(u.ToLowerAscii());  // true whenever not empty
  ByteText e;
  EXPECT_FALSE(e.ToLowerAscii());
  EXPECT_FALSE(e.ToUpperAscii());
}

// Besides letters and digits, the characters #, $, %, _ and the byte 0xA7 stop the trimming; 0xC9
// does not. The front offset counts what was cut at the start, 3 for two spaces and a parenthesis,
// and is 0 when nothing remains.
TEST_F(ByteTextTest, TrimToWordCharacters) {
  // The literal "\xC9" "A\xC9" is in two pieces because a hex escape takes all hex digits that
  // follow, and the A would become part of it.
  const struct {
    const char* text;
    const char* result;
    std::uint32_t front;
  } cases[] = {
      {"  (MAIN)  ", "MAIN", 3}, {"#12$", "#12$", 0}, {"-%5_.", "%5_", 1},
      {"\xA7 7.", "\xA7 7", 0},  {"--/ ", "", 0},     {"", "", 0},
      {"\xC9" "A\xC9", "A", 1},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    t.TrimToWordCharacters();
    EXPECT_EQ(Text(t), c.result) << c.text;
    EXPECT_EQ(t.GetFrontOffset(), c.front) << c.text;
    EXPECT_TRUE(IsConsistent(t));
  }
}

// Zeros go together with the separators after them, so "0 0 5" becomes "5". If nothing else is
// left, a single "0" remains. The result tells whether the text began with a zero: it is true for
// "0", which does not change, and false for " 0".
TEST_F(ByteTextTest, RemoveLeadingZeros) {
  const struct {
    const char* text;
    bool result;
    const char* after;
  } cases[] = {
      {"007", true, "7"},   {"0-12", true, "12"}, {"00", true, "0"},   {"0/", true, "0"},
      {"0", true, "0"},     {"0 0 5", true, "5"}, {"0A", true, "A"},   {"10", false, "10"},
      {"", false, ""},      {" 0", false, " 0"},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    EXPECT_EQ(t.RemoveLeadingZeros(), c.result) << c.text;
    EXPECT_EQ(Text(t), c.after) << c.text;
    EXPECT_TRUE(IsConsistent(t)) << c.text;
  }
}

// When the zeros and separators fill the whole inline buffer, the old NUL is
// its last byte: the "0" left behind must not be written past it.
TEST_F(ByteTextTest, RemoveLeadingZerosOfAFullBufferStaysInside) {
  // 62 zeros, the slash and the NUL make 64 bytes. Were the "0" written where the old NUL stands,
  // at index 63, its own NUL would land at index 64, outside the buffer.
  const std::string text = std::string(62, '0') + "/";
  ByteText t(&region);
  Set(t, text);
  ASSERT_TRUE(t.UsesInlineBuffer());
  EXPECT_TRUE(t.RemoveLeadingZeros());
  EXPECT_EQ(Text(t), "0");
  EXPECT_TRUE(IsConsistent(t));

  Set(t, std::string(70, '0') + ".");  // on a heap block as well
  EXPECT_TRUE(t.RemoveLeadingZeros());
  EXPECT_EQ(Text(t), "0");
  EXPECT_TRUE(IsConsistent(t));
}

// Punctuation such as - and . goes with the vowels, while digits, $ and 0xA7 stay. The byte 0xC9
// is dropped even in first place with keepLeadingVowel set, so "\xC9TAT" gives "TT". The result is
// false when nothing was removed.
TEST_F(ByteTextTest, RemoveVowels) {
  const struct {
    const char* text;
    bool dropSpaces, keepLeadingVowel;
    bool result;
    const char* after;
  } cases[] = {
      {"ANDERSON", true, true, true, "ANDRSN"},
      {"ANDERSON", true, false, true, "NDRSN"},
      {"yay", true, true, true, "yy"},       // lower-case y is a consonant
      {"yay", true, false, true, "yy"},
      {"YORK", true, false, true, "RK"},     // upper-case Y is a vowel
      {"YORK", true, true, true, "YRK"},
      {"OAK ST", false, true, true, "OK ST"},
      {"OAK ST", true, true, true, "OKST"},
      {"eve", true, true, true, "ev"},
      {"$12\xA7-B.c", true, true, true, "$12\xA7" "Bc"},
      {"\xC9TAT", true, true, true, "TT"},
      {"BCD 12", false, false, false, "BCD 12"},
      {"", true, true, false, ""},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    EXPECT_EQ(t.RemoveVowels(c.dropSpaces, c.keepLeadingVowel), c.result) << c.text;
    EXPECT_EQ(Text(t), c.after) << c.text << " " << c.dropSpaces << c.keepLeadingVowel;
    EXPECT_TRUE(IsConsistent(t));
  }
  ByteText t = ByteText::ConstructFromText("OAK ST");
  // Matches RemoveVowels(false, true): the leading O stays, which it would not with
  // keepLeadingVowel off.
  EXPECT_TRUE(t.RemoveVowelsKeepSpaces());
  EXPECT_EQ(Text(t), "OK ST");
}

// A character is compared with the last one written, not with its neighbour in the source: in "A
// AB" with dropSpaces the spaces vanish first, the two A meet and the result is "AB". Characters
// listed in kept may repeat. A text emptied by dropSpaces returns false although it changed.
TEST_F(ByteTextTest, CollapseRepeats) {
  const struct {
    const char* text;
    bool dropSpaces;
    const char* kept;
    bool result;
    const char* after;
  } cases[] = {
      {"AABB1100", false, "0123456789", true, "AB1100"},
      {"AABB1100", false, nullptr, true, "AB10"},
      {"A  AB", true, nullptr, true, "AB"},
      {"A  AB", false, nullptr, true, "A AB"},
      {"LLOOYD", false, "O", true, "LOOYD"},
      {"   ", true, nullptr, false, ""},
      {"", false, nullptr, false, ""},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    EXPECT_EQ(t.CollapseRepeats(c.dropSpaces, c.kept), c.result) << c.text;
    EXPECT_EQ(Text(t), c.after) << c.text;
    EXPECT_TRUE(IsConsistent(t));
  }
}

// The scan goes on behind each match, so three spaces with "  " replaced by " " give one replaced
// pair and one left over, two in the end. An empty replacement deletes the matches, but a null
// one, like an empty or null search text, leaves the text alone.
TEST_F(ByteTextTest, ReplaceAll) {
  const struct {
    const char* text;
    const char* find;
    const char* replacement;
    bool result;
    const char* after;
  } cases[] = {
      {"AB", "A", "AA", true, "AAB"},  // replacements are not read again
      {"A  B  C", "  ", " ", true, "A B C"},
      {"A   B", "  ", " ", true, "A  B"},
      {"1-2-3", "-", "", true, "123"},
      {"--", "-", "", true, ""},
      {"ST", "STREET", "X", false, "ST"},
      {"ST", "X", "Y", false, "ST"},
      {"ST", "", "Y", false, "ST"},
      {"ST", nullptr, "Y", false, "ST"},
      {"ST", "S", nullptr, false, "ST"},
      {"", "S", "T", false, ""},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    EXPECT_EQ(t.ReplaceAll(c.find, c.replacement), c.result) << c.text;
    EXPECT_EQ(Text(t), c.after) << c.text;
    EXPECT_TRUE(IsConsistent(t));
  }

  // Growth past the inline buffer, on the text's own allocator.
  ByteText t(&region);
  Set(t, "12 MAIN ST 14");
  t.DropFront(3);
  // "MAIN ST 14" has 8 other characters and 2 spaces. With 20 for each space the length is 48,
  // which still fits the inline buffer.
  EXPECT_TRUE(t.ReplaceAll(" ", "                    "));
  EXPECT_EQ(t.GetLength(), 8u + 2 * 20u);
  // Each run of 20 spaces holds 5 matches of 4, and each match becomes 8 dots, so a run grows to
  // 40. The length of 88 no longer fits inline and forces the heap block.
  EXPECT_TRUE(t.ReplaceAll("    ", "........"));
  EXPECT_EQ(t.GetLength(), 8u + 2 * 40u);
  EXPECT_FALSE(t.UsesInlineBuffer());
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  EXPECT_TRUE(IsConsistent(t));

  // An empty result gives up the front offset.
  Set(t, "XAA");
  t.DropFront(1);
  ASSERT_EQ(t.GetFrontOffset(), 1u);
  EXPECT_TRUE(t.ReplaceAll("A", ""));
  EXPECT_EQ(Text(t), "");
  EXPECT_EQ(t.GetFrontOffset(), 0u);
}

// Covers an odd and an even length, and the two lengths with nothing to swap.
TEST_F(ByteTextTest, Reverse) {
  const struct {
    const char* text;
    const char* after;
  } cases[] = {{"ABC", "CBA"}, {"AB", "BA"}, {"A", "A"}, {"", ""}};
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    t.Reverse();
    EXPECT_EQ(Text(t), c.after);
  }
}

TEST_F(ByteTextTest, Prepend) {
  ByteText t(&region);
  Set(t, "12 MAIN");
  t.DropFront(3);
  // The 3 bytes freed by DropFront do not remain as an offset: the result starts at the buffer's
  // first byte.
  t.PrependText("|");
  EXPECT_EQ(Text(t), "|MAIN");
  EXPECT_EQ(t.GetFrontOffset(), 0u);
  t.PrependText("");
  t.PrependText(nullptr);
  // A NUL counts as nothing to prepend. Written in, it would end the text at its first byte and
  // break the rule that the length equals strlen.
  t.PrependChar('\0');
  t.Prepend(nullptr);
  const ByteText empty;
  t.Prepend(&empty);
  EXPECT_EQ(Text(t), "|MAIN");
  t.PrependChar('#');
  EXPECT_EQ(Text(t), "#|MAIN");
  // The text is its own source here, so its characters must still be readable while they are
  // shifted to make room.
  t.Prepend(&t);
  EXPECT_EQ(Text(t), "#|MAIN#|MAIN");
  const ByteText pipe = ByteText::ConstructFromText("|");
  Set(t, std::string(63, 'x'));
  t.Prepend(&pipe);  // 64 bytes: onto a heap block of the text's allocator
  EXPECT_EQ(Text(t), "|" + std::string(63, 'x'));
  EXPECT_FALSE(t.UsesInlineBuffer());
  EXPECT_EQ(region.GetLiveBlockCount(), 1u);
  EXPECT_TRUE(IsConsistent(t));
}

// After the counted characters the separators that follow go too: "12/-., 5" with 2 loses 2 + 5
// bytes, hence the offset of 7. This happens even for a count of 0. A count that reaches the
// length clears the text and resets the offset, while "12 " with 2 ends up empty at offset 3. A
// negative count does nothing.
TEST_F(ByteTextTest, DropFront) {
  const struct {
    const char* text;
    std::int32_t count;
    const char* after;
    std::uint32_t front;
  } cases[] = {
      {"123 MAIN ST", 3, "MAIN ST", 4},
      {"12/-., 5", 2, "5", 7},
      {"  A", 0, "A", 2},
      {"12 ", 2, "", 3},
      {"ABC", 3, "", 0},
      {"ABC", 4, "", 0},
      {"ABC", -1, "ABC", 0},
      {"", 2, "", 0},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    t.DropFront(c.count);
    EXPECT_EQ(Text(t), c.after) << c.text << " " << c.count;
    EXPECT_EQ(t.GetFrontOffset(), c.front) << c.text << " " << c.count;
    EXPECT_TRUE(IsConsistent(t));
  }
  // The count as a C string or another text: only its length counts.
  ByteText t = ByteText::ConstructFromText("123 MAIN ST");
  t.DropFront("XYZ");
  EXPECT_EQ(Text(t), "MAIN ST");
  // Four characters, "MAIN", and the space after them.
  t.DropFront(ByteText::ConstructFromText("ABCD"));
  EXPECT_EQ(Text(t), "ST");
  t.DropFront(static_cast<const char*>(nullptr));
  EXPECT_EQ(Text(t), "ST");
}

// The mirror of DropFront: separators that now stand at the end go as well, even for a count of 0,
// so "12 /" becomes "12". A count beyond the length empties the text and a negative one changes
// nothing.
TEST_F(ByteTextTest, DropBack) {
  const struct {
    const char* text;
    std::int32_t count;
    const char* after;
  } cases[] = {
      {"MAIN ST 12", 2, "MAIN ST"}, {"A., 1", 1, "A"}, {"12 /", 0, "12"}, {"-- 1", 1, ""},
      {"ABC", 3, ""},               {"ABC", 9, ""},   {"ABC", -2, "ABC"}, {"", 1, ""},
  };
  for (const auto& c : cases) {
    ByteText t = ByteText::ConstructFromText(c.text);
    t.DropBack(c.count);
    EXPECT_EQ(Text(t), c.after) << c.text << " " << c.count;
    EXPECT_TRUE(IsConsistent(t));
  }
  ByteText t = ByteText::ConstructFromText("MAIN ST 12");
  t.DropBack("12");
  EXPECT_EQ(Text(t), "MAIN ST");
  // The length of 2 takes off "ST", although the characters differ, and then the space before it.
  t.DropBack(ByteText::ConstructFromText("XY"));
  EXPECT_EQ(Text(t), "MAIN");
}

// The split is at the first match, so "1-2-3" gives "1" and "2-3". Without a match the whole text
// goes to the left and the result is still true. It is false when both parts are empty, as for
// "-".
TEST_F(ByteTextTest, SplitAtChar) {
  const struct {
    const char* text;
    char c;
    bool result;
    const char* left;
    const char* right;
  } cases[] = {
      {"12-3", '-', true, "12", "3"}, {"-3", '-', true, "", "3"},  {"-", '-', false, "", ""},
      {"12-", '-', true, "12", ""},   {"1-2-3", '-', true, "1", "2-3"},
      {"123", '-', true, "123", ""},  {"", '-', false, "", ""},
  };
  for (const auto& c : cases) {
    const ByteText t = ByteText::ConstructFromText(c.text);
    // Old contents show that the outputs are overwritten even when the result is false.
    ByteText left = ByteText::ConstructFromText("old");
    ByteText right = ByteText::ConstructFromText("old");
    EXPECT_EQ(t.SplitAtChar(&left, &right, c.c), c.result) << c.text;
    EXPECT_EQ(Text(left), c.left) << c.text;
    EXPECT_EQ(Text(right), c.right) << c.text;
    EXPECT_EQ(Text(t), c.text);
  }
  const ByteText t = ByteText::ConstructFromText("12-3");
  ByteText left = ByteText::ConstructFromText("old");
  // A missing output makes the call fail, yet the one that was given is cleared.
  EXPECT_FALSE(t.SplitAtChar(&left, nullptr, '-'));
  EXPECT_EQ(Text(left), "");
  EXPECT_FALSE(t.SplitAtChar(nullptr, nullptr, '-'));

  // The source may be an output.
  ByteText s = ByteText::ConstructFromText("12-3");
  ByteText right;
  // The left part replaces s, so the right part has to be taken from it before that happens.
  EXPECT_TRUE(s.SplitAtChar(&s, &right, '-'));
  EXPECT_EQ(Text(s), "12");
  EXPECT_EQ(Text(right), "3");
}

// An index from 0 to the length is valid, both ends included, so 4 splits "ABCD" into itself and
// an empty right part. Outside that range, and for an empty text even at 0, the call fails and
// clears both outputs.
TEST_F(ByteTextTest, SplitAtIndex) {
  const struct {
    const char* text;
    std::int32_t n;
    bool result;
    const char* left;
    const char* right;
  } cases[] = {
      {"ABCD", 2, true, "AB", "CD"}, {"ABCD", 0, true, "", "ABCD"}, {"ABCD", 4, true, "ABCD", ""},
      {"ABCD", 5, false, "", ""},    {"ABCD", -1, false, "", ""},   {"", 0, false, "", ""},
  };
  for (const auto& c : cases) {
    const ByteText t = ByteText::ConstructFromText(c.text);
    ByteText left = ByteText::ConstructFromText("old");
    ByteText right = ByteText::ConstructFromText("old");
    EXPECT_EQ(t.SplitAtIndex(&left, &right, c.n), c.result) << c.text << " " << c.n;
    EXPECT_EQ(Text(left), c.left) << c.text << " " << c.n;
    EXPECT_EQ(Text(right), c.right) << c.text << " " << c.n;
  }
  const ByteText t = ByteText::ConstructFromText("ABCD");
  ByteText right;
  EXPECT_FALSE(t.SplitAtIndex(nullptr, &right, 2));
  EXPECT_FALSE(t.SplitAtIndex(nullptr, nullptr, 2));
}

// One row for either split direction. given[k] tells whether output k is passed or null, and
// words[k] is what it must hold; for an output that is not passed, words[k] is ignored.
struct SplitCase {
  const char* text;
  const char* separators;
  bool given[4];
  bool result;
  const char* words[4];
};

// Runs the rows in one direction and also checks that the source text is unchanged. An output that
// is passed must lose its "old" contents even if no word reaches it.
void RunSplitCases(const SplitCase* cases, std::size_t count, bool fromEnd) {
  for (std::size_t i = 0; i < count; ++i) {
    const SplitCase& c = cases[i];
    const ByteText t = ByteText::ConstructFromText(c.text);
    ByteText w[4] = {ByteText::ConstructFromText("old"), ByteText::ConstructFromText("old"),
                     ByteText::ConstructFromText("old"), ByteText::ConstructFromText("old")};
    ByteText* out[4];
    for (int k = 0; k < 4; ++k) out[k] = c.given[k] ? &w[k] : nullptr;
    const bool result = fromEnd ? t.SplitWordsFromEnd(c.separators, out[0], out[1], out[2], out[3])
                                : t.SplitWords(c.separators, out[0], out[1], out[2], out[3]);
    EXPECT_EQ(result, c.result) << c.text << " case " << i;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Text(w[k]), c.given[k] ? c.words[k] : "old") << c.text << " case " << i << " w" << k + 1;
      EXPECT_TRUE(IsConsistent(w[k]));
    }
    EXPECT_EQ(Text(t), c.text);
  }
}

// Words fill the given outputs in order and skip the null ones: "A B C" with the second and fourth
// given yields "A" and "B", and "C" is lost. Runs of separators make no empty words. With no
// separators, empty or null, the whole text is one word. The result is false if no word was
// stored.
TEST_F(ByteTextTest, SplitWords) {
  const SplitCase cases[] = {
      {"/12 MAIN/ST", " /", {true, true, true, false}, true, {"12", "MAIN", "ST", ""}},
      {"/12 MAIN/ST", " /", {true, true, false, false}, true, {"12", "MAIN", "", ""}},
      {"A  B", " ", {true, true, true, true}, true, {"A", "B", "", ""}},
      {"A B C", " ", {false, true, false, true}, true, {"", "A", "", "B"}},
      {"MAIN", " ", {false, false, true, false}, true, {"", "", "MAIN", ""}},
      {"MAIN ST", "", {true, true, false, false}, true, {"MAIN ST", "", "", ""}},
      {"MAIN ST", nullptr, {true, false, false, false}, true, {"MAIN ST", "", "", ""}},
      {"  ", " ", {true, true, false, false}, false, {"", "", "", ""}},
      {"", " ", {true, true, false, false}, false, {"", "", "", ""}},
      {"A B", " ", {false, false, false, false}, false, {"", "", "", ""}},
  };
  RunSplitCases(cases, std::size(cases), false);
}

// The last given output takes the last word, and the words keep their order. With two outputs "A B
// C" therefore gives "B" and "C", and with four the first one is left empty. A separator at the
// end, as in "12 MAIN/ST/", adds no empty word.
TEST_F(ByteTextTest, SplitWordsFromEnd) {
  const SplitCase cases[] = {
      {"A B C", " ", {true, true, false, false}, true, {"B", "C", "", ""}},
      {"A B C", " ", {true, true, true, false}, true, {"A", "B", "C", ""}},
      {"A B C", " ", {true, true, true, true}, true, {"", "A", "B", "C"}},
      {"12 MAIN/ST/", "/ ", {false, true, false, true}, true, {"", "MAIN", "", "ST"}},
      {"MAIN", " ", {true, true, false, false}, true, {"", "MAIN", "", ""}},
      {"MAIN ST", "", {true, false, true, false}, true, {"", "", "MAIN ST", ""}},
      {" / ", " /", {true, false, false, false}, false, {"", "", "", ""}},
      {"", " ", {true, false, false, false}, false, {"", "", "", ""}},
  };
  RunSplitCases(cases, std::size(cases), true);
}

TEST_F(ByteTextTest, SplitWordsIntoTheSourceAndOntoOwnAllocators) {
  ByteText s = ByteText::ConstructFromText("12 MAIN ST");
  ByteText b;
  // The source is the second output: it must not be overwritten before its words have been found.
  // The third word, "ST", has no output and is dropped.
  EXPECT_TRUE(s.SplitWords(" ", &b, &s, nullptr, nullptr));
  EXPECT_EQ(Text(b), "12");
  EXPECT_EQ(Text(s), "MAIN");

  // Longer than the 63 characters that fit inline, so that storing each word needs a heap block.
  const std::string longWord(100, 'L');
  const ByteText t = ByteText::ConstructFromText((longWord + " " + longWord + "X").c_str());
  std::unique_ptr<ByteText> w1(Make("")), w2(Make(""));
  EXPECT_TRUE(t.SplitWordsFromEnd(" ", w1.get(), w2.get(), nullptr, nullptr));
  EXPECT_EQ(Text(*w1), longWord);
  EXPECT_EQ(Text(*w2), longWord + "X");
  // Both words took their blocks from the region of the outputs, although the source text lives on
  // the default allocator.
  EXPECT_EQ(region.GetLiveBlockCount(), 2u);
}

}  // namespace
}  // namespace QV
