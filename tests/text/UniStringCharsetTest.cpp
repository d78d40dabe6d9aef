// Tests of UniString's charset boundary: construction from encoded text and
// export into caller buffers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "text/charset/CharsetCodes.h"
#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

// The marker text has 15 characters. It stands in the result itself, so a refusal can be seen even
// when the caller passes no failure flag.
const std::u16string kIllegal = u"ILLEGAL CHARSET";

// --- Construction from 8-bit text -----------------------------------------------------

TEST(UniStringCharsetTest, NullTextInCode9IsEmptySuccess) {
  // The flag starts with the opposite of the expected value, here and in the tests below, so a
  // constructor that never writes it is caught.
  bool failed = true;
  const UniString s = UniString::ConstructFromText(nullptr, 9, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(s.UsesInlineBuffer());
  EXPECT_EQ(s.GetClassFlags(), 0u);
}

TEST(UniStringCharsetTest, Utf8TextDecodes) {
  bool failed = true;
  const UniString s = UniString::ConstructFromText("Z\xC3\xBCrich \xF0\x9F\x98\x80", 4, &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Text(s), u"Z\u00FCrich \U0001F600");
  // Seven characters of one unit and one surrogate pair: 8 characters in 9 units.
  EXPECT_EQ(s.GetCharLength(), 8u);
  EXPECT_NE(s.GetClassFlags() & CC_SURROGATE, 0u);
  EXPECT_TRUE(IsConsistent(s));
}

TEST(UniStringCharsetTest, InvalidUtf8FailsButKeepsSpaces) {
  bool failed = false;
  // The literal is split after \xFF because b is a hex digit and would otherwise be read as part
  // of the escape. The bad byte becomes one space, so the positions of the other characters hold
  // although the call reports failure.
  const UniString s =
      UniString::ConstructFrom8BitTextWithAllocator(nullptr, "a\xFF" "b", 3, 4, false, &failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Text(s), u"a b");
  EXPECT_TRUE(IsConsistent(s));
}

TEST(UniStringCharsetTest, LongTextTakesOneHeapBlock) {
  const std::string text(100, 'x');
  const UniString s = UniString::ConstructFromText(text.c_str(), 9);
  EXPECT_EQ(s.GetUnitLength(), 100u);
  EXPECT_FALSE(s.UsesInlineBuffer());
  // Capacity is counted in bytes: 200 for the units, 2 for the terminator and 32 spare, 234 in
  // all.
  EXPECT_EQ(s.GetCapacity(), 2u * 100 + 2 + 32);
  EXPECT_TRUE(IsConsistent(s));
}

TEST(UniStringCharsetTest, CountedTextStopsAtZeroByte) {
  bool failed = true;
  // The count of 5 covers the zero byte and "cd" behind it, but the text ends at the zero, and
  // this is not a failure.
  const UniString s = UniString::ConstructFromCountedTextDefault("ab\0cd", 5, 9, &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Text(s), u"ab");
  // Here the count is what ends the text, before the terminator is reached.
  EXPECT_EQ(Text(UniString::ConstructFromCountedTextDefault("abcd", 2, 4)), u"ab");
}

// Widths a constructor does not read give the marker text; through
// ConstructFromText a width-2 code reads 16-bit units, which no 8-bit
// decoder takes: an empty string and failure.
TEST(UniStringCharsetTest, RefusedWidthsGiveIllegalCharset) {
  bool failed = false;
  EXPECT_EQ(Text(UniString::ConstructFromText("ABC", 0, &failed)), kIllegal);
  EXPECT_EQ(Text(UniString::ConstructFromCountedText(nullptr, "ABC", 3, 6)), kIllegal);
  EXPECT_EQ(Text(UniString::ConstructFrom8BitText("ABC", 3, 2, false)), kIllegal);
  EXPECT_EQ(Text(UniString::ConstructFrom8BitText("ABC", 3, 1, false)), kIllegal);
  const UniString marker = UniString::ConstructFrom8BitText("ABC", 3, 8, false);
  EXPECT_EQ(marker.GetCharLength(), 15u);
  EXPECT_TRUE(IsConsistent(marker));

  // Two explicit zero bytes and the literal's own one follow the letters. Read as 16-bit units,
  // the text therefore has a full zero unit inside the array.
  const char units16[] = "ABC\0\0";  // 16-bit units 0x4241, 0x0043, then 0
  failed = false;
  const UniString s = UniString::ConstructFromText(units16, 2, &failed);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(IsConsistent(s));
}

// A 2-byte charset is refused without reading the text: an odd-length text
// has no 0 unit within its bytes, and a scan for one would read past it.
TEST(UniStringCharsetTest, TwoByteCharsetIsRefusedWithoutReadingTheText) {
  // An array of exactly three bytes, so a scan in steps of two could not find an end within it.
  const char odd[3] = {'A', 'B', 'C'};  // no terminator: nothing may read past it
  for (CharsetCode code : {2u, 3u, 7u, 8u}) {
    bool failed = false;
    const UniString s = UniString::ConstructFromText(odd, code, &failed);
    EXPECT_TRUE(failed) << code;
    EXPECT_TRUE(s.IsEmpty()) << code;
  }
}

// A code above 40 never reaches the codec tables: the constructors build the
// marker, the decoding constructors answer 201, the assignments fail empty.
TEST(UniStringCharsetTest, CodeAbove40IsRefused) {
  // 41 is the first refused code and 0xFFFFFFFF the largest value passed, so a check that treated
  // the code as signed would let the last one through.
  for (CharsetCode code : {41u, 200u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Text(UniString::ConstructFromText("ABC", code)), kIllegal);
    EXPECT_EQ(Text(UniString::ConstructFromCountedTextDefault("ABC", 3, code)), kIllegal);
    EXPECT_EQ(Text(UniString::ConstructFrom8BitText("ABC", 3, code, true)), kIllegal);

    int status = 0;
    EXPECT_TRUE(UniString::ConstructFromUnits(u"ABC", code, -1, &status).IsEmpty());
    EXPECT_EQ(status, 201);
    status = 0;
    EXPECT_TRUE(UniString::ConstructFromWideUnits(U"ABC", code, -1, &status).IsEmpty());
    EXPECT_EQ(status, 201);

    UniString s = Make(u"before");
    // SetFromEncoded and AssignFromBytes return true on failure. The old text must go even then: a
    // caller who ignores the result sees an empty string and not "before".
    EXPECT_TRUE(s.SetFromEncoded("ABC", 3, code));
    EXPECT_TRUE(s.IsEmpty());
    s = Make(u"before");
    EXPECT_TRUE(s.AssignFromBytes("ABC", 3, code));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringCharsetTest, AssignFromBytesKeepsZeroInCode9Only) {
  UniString s = Make(u"old");
  // False means success. The count alone ends the text in code 9, so the zero unit is stored as a
  // character and the length is 3. In code 4 the same bytes end at the zero.
  EXPECT_FALSE(s.AssignFromBytes("A\0B", 3, 9));
  EXPECT_EQ(Text(s), std::u16string(u"A\0B", 3));
  EXPECT_EQ(s.GetCharLength(), 3u);
  EXPECT_FALSE(s.AssignFromBytes("A\0B", 3, 4));
  EXPECT_EQ(Text(s), u"A");
  EXPECT_FALSE(s.AssignFromBytes("x", 0, 9));
  EXPECT_TRUE(s.IsEmpty());
}

TEST(UniStringCharsetTest, AssignFromBytesCode9KeepsALargeEnoughBuffer) {
  // Forty units do not fit the inline buffer, so the string starts on a heap block whose address
  // and capacity can be compared after the shorter text goes in.
  UniString s = Make(std::u16string(40, u'q'));
  const std::uint32_t capacity = s.GetCapacity();
  const char16_t* buffer = s.GetUnits();
  EXPECT_FALSE(s.AssignFromBytes("abc", 3, 9));
  EXPECT_EQ(s.GetUnits(), buffer);
  EXPECT_EQ(s.GetCapacity(), capacity);
  // Other codes go back to the inline buffer first.
  s = Make(std::u16string(40, u'q'));
  EXPECT_FALSE(s.AssignFromBytes("abc", 3, 4));
  EXPECT_TRUE(s.UsesInlineBuffer());
  EXPECT_EQ(Text(s), u"abc");
}

TEST(UniStringCharsetTest, SetFromEncodedRefusedDecoderLeavesEmpty) {
  UniString s = Make(u"previous text");
  // The target holds text beforehand to show that a refused decoder empties it. A count of 0 in a
  // supported code also empties it, but as a success.
  EXPECT_TRUE(s.SetFromEncoded("ABCD", 4, 3));  // no 8-bit decoder for UTF-16
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(IsConsistent(s));
  EXPECT_FALSE(s.SetFromEncoded("ABCD", 0, 4));
  EXPECT_TRUE(s.IsEmpty());
}

TEST(UniStringCharsetTest, DecodeEntitiesFlag) {
  const char text[] = "Caf&#233; &amp; &#x1F600;";
  // Leaves out the literal's terminator, so the count matches the visible bytes.
  const std::uint32_t n = sizeof text - 1;
  const UniString plain = UniString::ConstructFrom8BitText(text, n, 9, false);
  EXPECT_EQ(plain.GetUnitLength(), n);
  bool failed = true;
  // Decimal, named and hexadecimal entities each shrink to one character: C, a, f, U+00E9, space,
  // ampersand, space and U+1F600 make 8.
  const UniString decoded = UniString::ConstructFrom8BitText(text, n, 9, true, &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Text(decoded), u"Caf\u00E9 & \U0001F600");
  EXPECT_EQ(decoded.GetCharLength(), 8u);
  EXPECT_TRUE(IsConsistent(decoded));
}

// --- Construction from 16-bit and 32-bit units ----------------------------------------

TEST(UniStringCharsetTest, Utf16TextCases) {
  struct Row {
    std::u16string input;
    std::u16string expected;
    int status;
  };
  // A leading U+FEFF is dropped, while U+FFFE, its byte-swapped form, fails. An unpaired surrogate
  // of either kind also fails and leaves no partial text. The literal is split after \xD800
  // because c is a hex digit.
  const Row rows[] = {
      {u"\uFEFFabc", u"abc", 0},
      {u"\uFFFEabc", u"", 101},
      {u"ab\xD800" u"c", u"", 101},
      {u"ab\xDC00", u"", 101},
      {u"a\U00020000", u"a\U00020000", 0},
  };
  for (const Row& row : rows) {
    int status = -1;
    const UniString s = UniString::ConstructFromUtf16Text(nullptr, row.input.c_str(), &status);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(Text(s), row.expected);
    EXPECT_TRUE(IsConsistent(s));
  }
  int status = -1;
  EXPECT_TRUE(UniString::ConstructFromUtf16Text(nullptr, nullptr, &status).IsEmpty());
  EXPECT_EQ(status, 0);
}

TEST(UniStringCharsetTest, UnitsWithLengthAndCodes) {
  int status = -1;
  // A positive third argument limits the units read, and -1 reads up to the zero unit.
  EXPECT_EQ(Text(UniString::ConstructFromUnits(u"abcdef", 3, 3, &status)), u"abc");
  EXPECT_EQ(status, 0);
  // Code 7 takes each unit with its bytes swapped: 0x4100 becomes 0x0041, the letter A.
  EXPECT_EQ(Text(UniString::ConstructFromUnits(u"\x4100\x4200", 7, -1, &status)), u"AB");
  EXPECT_TRUE(UniString::ConstructFromUnits(u"abc", 9, -1, &status).IsEmpty());
  EXPECT_EQ(status, 102);
}

TEST(UniStringCharsetTest, WideUnits) {
  int status = -1;
  // Status 154 comes with a complete text here, so it must not be handled like 101 or 102, which
  // leave the string empty.
  const UniString s = UniString::ConstructFromWideUnits(U"a\U0001F600", 1, -1, &status);
  EXPECT_EQ(status, 154);
  EXPECT_EQ(Text(s), u"a\U0001F600");
  EXPECT_TRUE(IsConsistent(s));
  // The 32-bit forms count to the zero value; a positive length cuts units.
  EXPECT_EQ(Text(UniString::ConstructFromWideUnits(U"abcd", 6, 2, &status)), u"ab");
  // 0x110000 is one above the last code point, U+10FFFF, and has no surrogate pair.
  const char32_t tooLarge[] = {'a', 0x110000, 0};
  EXPECT_TRUE(UniString::ConstructFromWideUnits(tooLarge, 1, -1, &status).IsEmpty());
  EXPECT_EQ(status, 101);
  EXPECT_TRUE(UniString::ConstructFromWideUnits(U"abc", 3, -1, &status).IsEmpty());
  EXPECT_EQ(status, 102);
}

// --- Export ---------------------------------------------------------------------------

struct ExportResult {
  int status;
  std::uint32_t size;
  std::string bytes;  // the whole buffer
};

// Runs one export into a buffer of size bytes plus 4 guard bytes. All are preset to 0x7E, so a
// write past the stated size shows up in the comparison.
ExportResult Latin1(const UniString& s, std::uint32_t size) {
  std::string buffer(size + 4, '\x7E');
  ExportResult r{};
  // ExportLatin1 takes the size by reference: the room on entry, the bytes written with the
  // terminator on return.
  r.size = size;
  r.status = s.ExportLatin1(buffer.data(), r.size);
  r.bytes = buffer;
  return r;
}

TEST(UniStringCharsetTest, ExportLatin1Cases) {
  const UniString abc = Make(u"ABC");
  ExportResult r = Latin1(abc, 4);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.size, 4u);
  EXPECT_EQ(r.bytes, std::string("ABC\0\x7E\x7E\x7E\x7E", 8));
  // One byte short: the last character is given up so that the terminator still fits, and the size
  // stays at 3.
  r = Latin1(abc, 3);
  EXPECT_EQ(r.status, 153);
  EXPECT_EQ(r.size, 3u);
  EXPECT_EQ(r.bytes, std::string("AB\0\x7E\x7E\x7E\x7E", 7));
  // With no room at all, not even a terminator is written.
  r = Latin1(abc, 0);
  EXPECT_EQ(r.status, 153);
  EXPECT_EQ(r.bytes, "\x7E\x7E\x7E\x7E");
  // U+0100 has no Latin-1 form and becomes an underscore, but this export still reports 0.
  r = Latin1(Make(u"Ab\u0100"), 8);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.size, 4u);
  EXPECT_EQ(r.bytes.substr(0, 4), std::string("Ab_\0", 4));
  r = Latin1(UniString(), 5);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.size, 1u);
  EXPECT_EQ(r.bytes[0], '\0');
}

TEST(UniStringCharsetTest, EncodeToBufferTerminatorAndSmallBuffers) {
  const UniString empty;
  std::string buffer(12, '\x7E');
  // Less than the buffer's 12 bytes, so bytes past the stated size can be checked as well. In code
  // 3 an empty text still needs a 2-byte terminator.
  std::uint32_t size = 10;
  EXPECT_EQ(empty.EncodeToBuffer(buffer.data(), size, 3), 0);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(buffer.substr(0, 3), std::string("\0\0\x7E", 3));

  buffer.assign(12, '\x7E');
  // Half a terminator is all that fits: the one byte is zeroed and the result is 153.
  size = 1;
  EXPECT_EQ(empty.EncodeToBuffer(buffer.data(), size, 3), 153);
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(buffer.substr(0, 2), std::string("\0\x7E", 2));

  buffer.assign(12, '\x7E');
  // Three bytes hold no 4-byte unit. All three are cleared, the fourth is left alone.
  size = 3;
  EXPECT_EQ(Make(u"AB").EncodeToBuffer(buffer.data(), size, 1), 153);  // below width 4
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(buffer.substr(0, 4), std::string("\0\0\0\x7E", 4));

  buffer.assign(12, '\x7E');
  size = 10;
  // An unknown code is refused before anything is written, so both the buffer and the size stay as
  // they were.
  EXPECT_EQ(Make(u"AB").EncodeToBuffer(buffer.data(), size, 41), 201);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(buffer, std::string(12, '\x7E'));
}

TEST(UniStringCharsetTest, EncodeToBufferCodes) {
  struct Row {
    std::u16string text;
    CharsetCode code;
    std::uint32_t size;
    int status;
    std::string bytes;  // terminator included
  };
  // Cut rows end on a character boundary with a full terminator. In 4 bytes, Z takes 1, U+00FC
  // takes 2 and the terminator 1. In 5 bytes of a 2-byte code, A and the terminator take 4 and the
  // odd byte stays unused. Characters that the code lacks become underscores with status 154.
  const Row rows[] = {
      {u"Z\u00FCrich", 4, 16, 0, std::string("Z\xC3\xBCrich\0", 8)},
      {u"Z\u00FCrich", 4, 4, 153, std::string("Z\xC3\xBC\0", 4)},
      {u"A\u20AC", 3, 16, 0, std::string("A\0\xAC\x20\0\0", 6)},
      {u"A\u20AC", 2, 5, 153, std::string("\0A\0\0", 4)},
      {u"\U0001F600", 0, 16, 0, std::string("\0\x01\xF6\0\0\0\0\0", 8)},
      {u"A\u0100", 9, 16, 154, std::string("A_\0", 3)},
      {u"A\u00E9", 38, 16, 154, std::string("A_\0", 3)},
  };
  for (const Row& row : rows) {
    std::string buffer(row.size, '\x7E');
    std::uint32_t size = row.size;
    EXPECT_EQ(Make(row.text).EncodeToBuffer(buffer.data(), size, row.code), row.status)
        << row.code;
    // The size returned includes the terminator, so this compares the terminator bytes too.
    EXPECT_EQ(buffer.substr(0, size), row.bytes) << row.code;
  }
}

TEST(UniStringCharsetTest, ExportToBufferCode9UsesLatin1Path) {
  const UniString s = Make(u"A\u0100");
  char buffer[8];
  std::uint32_t sizeOut = 0;
  EXPECT_EQ(s.ExportToBuffer(buffer, sizeof buffer, 9, &sizeOut), 0);  // not 154
  EXPECT_EQ(sizeOut, 3u);
  EXPECT_STREQ(buffer, "A_");
  // Room for one character and the terminator. The size out is 2 here because it was set from the
  // room given.
  EXPECT_EQ(s.ExportToBuffer(buffer, 2, 9, &sizeOut), 153);
  EXPECT_EQ(sizeOut, 2u);  // set to the size, not updated on 153
  EXPECT_STREQ(buffer, "A");
  EXPECT_EQ(s.ExportToBuffer(buffer, sizeof buffer, 4, &sizeOut), 0);
  EXPECT_EQ(sizeOut, 4u);
  EXPECT_STREQ(buffer, "A\xC4\x80");
}

TEST(UniStringCharsetTest, EncodeLeftAndRight) {
  const UniString s = Make(u"AB\U0001F600DE");
  char buffer[16];
  std::uint32_t size = sizeof buffer;
  // The count is in characters: A, B and the pair are 3, which take 2 + 4 bytes in UTF-8, and 7
  // with the terminator.
  EXPECT_EQ(s.EncodeLeftToBuffer(buffer, size, 3, 4), 0);
  EXPECT_EQ(size, 7u);
  EXPECT_STREQ(buffer, "AB\xF0\x9F\x98\x80");
  size = sizeof buffer;
  EXPECT_EQ(s.EncodeRightToBuffer(buffer, size, 2, 9), 0);
  EXPECT_EQ(size, 3u);
  EXPECT_STREQ(buffer, "DE");
  size = sizeof buffer;
  // A count of -1 takes the full text. In code 9 each half of the pair gives its own underscore,
  // so 6 units become 6 bytes and a terminator.
  EXPECT_EQ(s.EncodeLeftToBuffer(buffer, size, -1, 9), 0);
  EXPECT_EQ(size, 7u);
  EXPECT_STREQ(buffer, "AB__DE");
  size = sizeof buffer;
  EXPECT_EQ(s.EncodeRightToBuffer(buffer, size, 0, 9), 0);
  EXPECT_EQ(size, 1u);
  EXPECT_STREQ(buffer, "");
}

// The limited export encodes up to unit k when the string has more than 2k
// units, and reads its source only: the string, its terminator included,
// stays as it was.
TEST(UniStringCharsetTest, EncodeToBufferLimitedLeavesSourceUntouched) {
  const UniString s = Make(u"ABCDEFGHIJ");
  const std::u16string before(s.GetUnits(), s.GetUnitLength() + 1);
  const std::uint32_t flags = s.GetClassFlags();
  struct Row {
    std::uint32_t k;
    std::string expected;
  };
  // With 10 units, k = 4 cuts because 10 > 8, while k = 5 does not because 10 is not above 10. k =
  // 0 cuts to nothing.
  const Row rows[] = {{4, "ABCD"}, {5, "ABCDEFGHIJ"}, {0, ""}, {100, "ABCDEFGHIJ"}};
  for (const Row& row : rows) {
    char buffer[32];
    std::uint32_t sizeOut = 0;
    EXPECT_EQ(s.EncodeToBufferLimited(buffer, sizeof buffer, row.k, 9, &sizeOut), 0);
    EXPECT_EQ(std::string(buffer), row.expected) << row.k;
    EXPECT_EQ(sizeOut, row.expected.size() + 1);
    EXPECT_EQ(std::u16string(s.GetUnits(), s.GetUnitLength() + 1), before);
    EXPECT_EQ(s.GetClassFlags(), flags);
  }
  // A limit inside a pair: the high surrogate is not joined with a unit past
  // the limit; alone it has no UTF-8 form and ends the export.
  const UniString pairs = Make(u"\U0001F600\U0001F600\U0001F600\U0001F600");
  char buffer[32];
  std::uint32_t sizeOut = 0;
  // The 8 units exceed 2 * 3, so units 0 to 2 are encoded: one full pair and a lone high
  // surrogate.
  EXPECT_EQ(pairs.EncodeToBufferLimited(buffer, sizeof buffer, 3, 4, &sizeOut), 153);
  EXPECT_STREQ(buffer, "\xF0\x9F\x98\x80");
  EXPECT_EQ(Text(pairs), u"\U0001F600\U0001F600\U0001F600\U0001F600");
}

// Exports of the shared constant empty string only read it.
TEST(UniStringCharsetTest, ExportsReadConstantStrings) {
  char buffer[8];
  std::uint32_t size = sizeof buffer;
  // One variable serves as room and as result. The room is passed before the call writes the size
  // back through the pointer.
  EXPECT_EQ(EmptyUniString.EncodeToBufferLimited(buffer, size, 0, 4, &size), 0);
  EXPECT_EQ(size, 1u);
  size = sizeof buffer;
  EXPECT_EQ(EmptyUniString.EncodeToBuffer(buffer, size, 1), 0);
  EXPECT_EQ(size, 4u);
}

TEST(UniStringCharsetTest, Utf8Length) {
  // The pair counts as 6, so the sum is 1 + 2 + 3 + 6 = 12. This is a length of two bytes more
  // than the 4-byte form of U+1F600 would give.
  EXPECT_EQ(Make(u"A\u00E9\u20AC\U0001F600").Utf8Length(), 12u);
  EXPECT_EQ(UniString().Utf8Length(), 0u);
}

}  // namespace
}  // namespace QV
