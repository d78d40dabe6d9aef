// Tests of the charset codes, the codec tables, the working codecs and the
// character-reference decoder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "text/charset/CharsetCodecs.h"
#include "text/charset/CharsetCodes.h"
#include "text/charset/CharsetEntities.h"
#include "text/UniString.h"
#include "tests/text/charset/CharsetTestSupport.h"

namespace QV {
namespace {

using CharsetTesting::Decode;
using CharsetTesting::DecodeBytes;
using CharsetTesting::DecodeUnits;
using CharsetTesting::DecodeWide;
using CharsetTesting::Encode;
using UniStringTesting::Make;
using UniStringTesting::Text;

// --- Codes, widths, names -------------------------------------------------------

TEST(CharsetCodesTest, WidthsOfEveryCode) {
  // Goes beyond 40, the highest code with a name, so that 41 to 44 show the width 0 of an unknown
  // code.
  for (CharsetCode code = 0; code < 45; ++code) {
    std::uint32_t expected = 1;
    // The width is the size in bytes of one input unit, not of a character: UTF-8 (4) and the
    // double-byte sets (34 to 37) keep the 1.
    if (code == 0 || code == 1 || code == 5 || code == 6) expected = 4;
    if (code == 2 || code == 3 || code == 7 || code == 8) expected = 2;
    if (code > 40) expected = 0;
    EXPECT_EQ(CharsetUnitWidth(code), expected) << code;
  }
}

TEST(CharsetCodesTest, ConfigurationNamesMapToTheirCodes) {
  struct Row {
    const char* name;
    CharsetCode code;
  };
  const Row rows[] = {
      {"UTF-16BE", 2},      {"UTF-16", 3},        {"UTF-16LE", 3},      {"UTF-8", 4},
      {"UCS-2BE", 7},       {"UCS-2LE", 8},       {"UCS-2", 8},         {"ISO-8859-1", 9},
      {"ISO-8859-2", 10},   {"ISO-8859-3", 11},   {"ISO-8859-4", 12},   {"ISO-8859-5", 13},
      {"ISO-8859-6", 14},   {"ISO-8859-7", 15},   {"ISO-8859-8", 16},   {"ISO-8859-9", 17},
      {"ISO-8859-10", 18},  {"ISO-8859-15", 19},  {"IBM437", 20},       {"IBM850", 21},
      {"IBM852", 22},       {"IBM855", 23},       {"IBM857", 24},       {"IBM862", 25},
      {"WINDOWS-1250", 26}, {"WINDOWS-1251", 27}, {"WINDOWS-1252", 28}, {"WINDOWS-1253", 29},
      {"WINDOWS-1254", 30}, {"WINDOWS-1255", 31}, {"WINDOWS-1256", 32}, {"WINDOWS-1257", 33},
      {"DBCS_BIG5", 34},    {"DBCS_JIS", 35},     {"DBCS_GBK", 36},     {"DBCS_UHC", 37},
      {"US-ASCII", 38},     {"EBCDIC", 39},       {"DBCS_JIS-2004", 40},
  };
  // With equal counts and each row found exactly once below, the list cannot hold a name that is
  // missing from the rows.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kCharsetNameCount));
  for (const Row& row : rows) {
    int found = -1;
    // The search goes on after a match, because only a full pass can notice a name that is listed
    // twice.
    for (int i = 0; i < kCharsetNameCount; ++i) {
      if (std::strcmp(CharsetNameList[i], row.name) == 0) {
        EXPECT_EQ(found, -1) << row.name << " listed twice";
        found = i;
      }
    }
    // This must be an ASSERT: with -1 the next line would read in front of the array.
    ASSERT_NE(found, -1) << row.name;
    // The two arrays are parallel, so a name and its code must be moved together. Codes may
    // repeat: "UTF-16" and "UTF-16LE" both give 3, "UCS-2" and "UCS-2LE" both give 8.
    EXPECT_EQ(CharsetNameCodes[found], row.code) << row.name;
  }
  // The search above accepts any order, so these three lines pin the positions, including the last
  // one, 38 of 39 names.
  EXPECT_STREQ(CharsetNameList[0], "ISO-8859-8");
  EXPECT_STREQ(CharsetNameList[15], "ISO-8859-1");
  EXPECT_STREQ(CharsetNameList[38], "UCS-2");
}

TEST(CharsetCodesTest, SuccessStatuses) {
  // A success need not be a complete conversion: the encoders below return 153 when they stop
  // early and 154 when they replace a character.
  for (int status : {0, 153, 154, 155}) EXPECT_TRUE(IsTextSuccess(status)) << status;
  for (int status : {101, 102, 201, 1, -1}) EXPECT_FALSE(IsTextSuccess(status)) << status;
}

// --- Tables -----------------------------------------------------------------------

// Slots without a decoder of their kind refuse with 102 and leave the target
// as it was.
TEST(CharsetTablesTest, SlotsWithoutDecoderRefuse) {
  // One target serves all the calls, so the single check after the loop catches any slot that
  // wrote to it.
  UniString target = Make(u"keep");
  const char bytes[] = "abc";
  const char16_t units[] = u"abc";
  const char32_t values[] = U"abc";
  for (CharsetCode code = 0; code < kCharsetCodeCount; ++code) {
    // The two groups do not overlap, and together with the remaining byte codes they cover the
    // table. Each code is therefore tried with the two kinds of input that do not belong to it.
    const bool wide = code == 0 || code == 1 || code == 5 || code == 6;
    const bool unit16 = code == 2 || code == 3 || code == 7 || code == 8;
    if (wide || unit16) {
      EXPECT_EQ(CharsetByteDecoderTable[code](target, bytes), 102) << code;
    }
    if (!unit16) {
      EXPECT_EQ(CharsetUnit16DecoderTable[code](target, units), 102) << code;
    }
    if (!wide) {
      EXPECT_EQ(CharsetUnit32DecoderTable[code](target, values), 102) << code;
    }
    // Encoders take the same source whatever the code, so there is no wrong kind to refuse and
    // every slot must be filled.
    EXPECT_NE(CharsetEncoderTable[code], nullptr);
  }
  EXPECT_EQ(Text(target), u"keep");
  // The codes 5 and 6 have no encoders of their own: they share those of 0 and 1, in the same byte
  // order.
  EXPECT_EQ(CharsetEncoderTable[5], CharsetEncoderTable[0]);
  EXPECT_EQ(CharsetEncoderTable[6], CharsetEncoderTable[1]);
}

// --- UTF-8 ------------------------------------------------------------------------

TEST(Utf8CodecTest, EncodesOneToFourBytes) {
  std::string out;
  // One character of each length, 1 + 2 + 3 + 4 = 10 bytes, with ample room. Encode also checks
  // that the bytes behind the written ones stay untouched.
  EXPECT_EQ(Encode(4, Make(u"A\u00E9\u4E00\U0001F600"), 64, out), 0);
  EXPECT_EQ(out, "\x41\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80");
}

TEST(Utf8CodecTest, DecodeCases) {
  struct Row {
    std::string input;
    std::u16string expected;
    int status;
  };
  // A fault does not stop the decoding: FF before 'z' gives a space and then the 'z'. Invalid
  // bytes are replaced one by one, so F4 90 80 80 gives four spaces, while the three bytes of an
  // encoded surrogate give a single one and only the status 154.
  const Row rows[] = {
      {"\x41\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80", u"A\u00E9\u4E00\U0001F600", 0},
      {"\xC0\x80", u"  ", 101},              // overlong: each byte a space
      {"\xED\xA0\x80", u" ", 154},           // encoded surrogate
      {"\xEF\xBB\xBF\x41", u"A", 0},         // byte-order mark dropped
      {"a\xE4\xB8", u"a  ", 101},            // cut at the end
      {"\xF4\x90\x80\x80", u"    ", 101},    // above U+10FFFF
      {"\xE0\x9F\xBF", u"   ", 101},         // overlong three-byte form
      {"\xFFz", u" z", 101},
      {"\xED\xA0\x80\xC0", u"  ", 101},      // the last anomaly decides
  };
  for (const Row& row : rows) {
    std::u16string out;
    EXPECT_EQ(DecodeBytes(4, row.input, out), row.status) << row.input;
    EXPECT_EQ(out, row.expected) << row.input;
  }
}

TEST(Utf8CodecTest, EncoderStopsCleanly) {
  std::string out;
  // A three-byte character does not fit into the last two bytes.
  EXPECT_EQ(Encode(4, Make(u"ab\u4E00"), 4, out), 153);
  EXPECT_EQ(out, "ab");
  // Filled exactly while text remains.
  EXPECT_EQ(Encode(4, Make(u"abc"), 2, out), 153);
  EXPECT_EQ(out, "ab");
  // The buffer is filled exactly here too, but no text remains, so the status is 0. A full buffer
  // alone is no truncation.
  EXPECT_EQ(Encode(4, Make(u"abc"), 3, out), 0);
  // A lone surrogate, low or high, ends the encoding with the bytes before it.
  EXPECT_EQ(Encode(4, Make(u"a\xDC00z"), 16, out), 153);
  EXPECT_EQ(out, "a");
  EXPECT_EQ(Encode(4, Make(u"a\xD800z"), 16, out), 153);
  EXPECT_EQ(out, "a");
  // Here the high surrogate is the last unit, so there is no following unit that it could be
  // paired with.
  EXPECT_EQ(Encode(4, Make(u"a\xD800"), 16, out), 153);
  EXPECT_EQ(out, "a");
}

TEST(Utf8CodecTest, EncoderKeepsToTheUnitLimit) {
  std::string out;
  // Stopping at the unit limit is what the caller asked for and gives 0, unlike running out of
  // room, which gives 153.
  EXPECT_EQ(Encode(4, Make(u"abcdef"), 64, out, 3), 0);
  EXPECT_EQ(out, "abc");
  // A limit inside a pair leaves the high surrogate alone: it is not paired
  // with a unit beyond the limit.
  EXPECT_EQ(Encode(4, Make(u"a\U0001F600"), 64, out, 2), 153);
  EXPECT_EQ(out, "a");
}

// --- UTF-16, UCS-2, UTF-32 --------------------------------------------------------------

TEST(Utf16CodecTest, DecodeCases) {
  struct Row {
    CharsetCode code;
    std::u16string input;
    std::u16string expected;
    int status;
  };
  // Unlike the UTF-8 decoder, these leave an empty text on 101, even when valid units came first.
  // The units for codes 2 and 7 are written byte-swapped, as a little-endian machine reads
  // big-endian text: 0x4100 stands for 'A', and 0x3DD8 0x00DE for the pair D83D DE00. For the same
  // reason the accepted mark appears as 0xFFFE under code 2 and as 0xFEFF under code 3.
  const Row rows[] = {
      {3, u"\uFEFFab", u"ab", 0},
      {3, u"\uFFFEab", u"", 101},
      {3, u"a\U0001F600", u"a\U0001F600", 0},
      {3, u"a\xD800z", u"", 101},
      {3, u"a\xDC00", u"", 101},
      {3, u"a\xD800", u"", 101},
      {2, u"\xFFFE\x4100", u"A", 0},        // big-endian mark FE FF read natively
      {2, u"\xFEFF\x4100", u"", 101},
      {2, u"\x4100\x3DD8\x00DE", u"A\U0001F600", 0},
      {8, u"a\xDC00z", u"a\xDC00z", 0},     // UCS-2 copies lone surrogates
      {8, u"\uFEFFab", u"ab", 0},
      {7, u"\x4100\x4200", u"AB", 0},
  };
  for (const Row& row : rows) {
    std::u16string out;
    EXPECT_EQ(DecodeUnits(row.code, row.input, out), row.status) << row.code;
    EXPECT_EQ(out, row.expected) << row.code;
  }
}

TEST(Utf16CodecTest, UcsStopsAtZeroUnitUtfConvertsTheCount) {
  const char16_t input[] = {u'a', 0, u'b', 0};
  std::u16string out;
  // The length of 3 takes in 'a', the zero unit and 'b', yet only 'a' comes back.
  EXPECT_EQ(Decode(CharsetUnit16DecoderTable[8], input, 3, 3, out), 0);
  EXPECT_EQ(out, u"a");
}

TEST(Utf16CodecTest, EncodesInByteOrderWholeUnitsOnly) {
  const UniString s = Make(u"A\u20AC");
  std::string out;
  EXPECT_EQ(Encode(2, s, 4, out), 0);
  // The explicit length is needed because the expected bytes contain zeros; built from the bare
  // literal, this string would be empty.
  EXPECT_EQ(out, std::string("\x00\x41\x20\xAC", 4));
  EXPECT_EQ(Encode(8, s, 4, out), 0);
  EXPECT_EQ(out, std::string("\x41\x00\xAC\x20", 4));
  // Three bytes hold one unit and a half. The odd byte stays unused and the count comes back as 2.
  EXPECT_EQ(Encode(3, s, 3, out), 153);
  EXPECT_EQ(out, std::string("\x41\x00", 2));
}

TEST(Utf32CodecTest, DecodeCases) {
  struct Row {
    CharsetCode code;
    std::u32string input;
    std::u16string expected;
    int status;
  };
  // Codes 0 and 5 take byte-swapped values, so 0x00F60100 is read as 0x0001F600. A character that
  // needs a surrogate pair gives 154 even though nothing is lost, and a surrogate value becomes
  // U+FFFD with the same status. A value above 0x10FFFF or a mark in the wrong byte order gives
  // 101 and an empty text.
  const Row rows[] = {
      {1, U"\U0001F600", u"\U0001F600", 154},
      {1, std::u32string(1, char32_t{0x110000}), u"", 101},
      {1, std::u32string{0xFEFF, 'a'}, u"a", 0},
      {1, std::u32string{0xFFFE0000u, 'a'}, u"", 101},
      {1, std::u32string{'a', 0xD800, 'b'}, u"a\uFFFDb", 154},
      {6, U"xy", u"xy", 0},
      {0, std::u32string{0x41000000, 0x00F60100}, u"A\U0001F600", 154},
      {5, std::u32string{0xFFFE0000u, 0x42000000}, u"B", 0},
      {0, std::u32string{0xFEFF}, u"", 101},
  };
  for (const Row& row : rows) {
    std::u16string out;
    EXPECT_EQ(DecodeWide(row.code, row.input, out), row.status) << row.code;
    EXPECT_EQ(out, row.expected) << row.code;
  }
}

TEST(Utf32CodecTest, EncodesCodePoints) {
  std::string out;
  // The surrogate pair is joined into one four-byte value, so the three units of the text fill
  // exactly eight bytes.
  EXPECT_EQ(Encode(0, Make(u"A\U0001F600"), 8, out), 0);
  EXPECT_EQ(out, std::string("\x00\x00\x00\x41\x00\x01\xF6\x00", 8));
  EXPECT_EQ(Encode(1, Make(u"A\U0001F600"), 8, out), 0);
  EXPECT_EQ(out, std::string("\x41\x00\x00\x00\x00\xF6\x01\x00", 8));
  EXPECT_EQ(Encode(1, Make(u"A"), 3, out), 153);
  EXPECT_EQ(out, "");
  // Seven bytes have room for one whole value only; the other three are left untouched.
  EXPECT_EQ(Encode(6, Make(u"AB"), 7, out), 153);
  EXPECT_EQ(out, std::string("\x41\x00\x00\x00", 4));
}

// --- ISO-8859-1 and US-ASCII ---------------------------------------------------------

TEST(Latin1CodecTest, RoundTripAndReplacement) {
  std::u16string decoded;
  // Each byte becomes the code point of the same number, so E9 gives U+00E9 and no byte is
  // invalid.
  EXPECT_EQ(DecodeBytes(9, "A\xE9\xFF", decoded), 0);
  EXPECT_EQ(decoded, u"A\u00E9\u00FF");
  std::string out;
  EXPECT_EQ(Encode(9, Make(u"A\u00E9\u00FF"), 8, out), 0);
  EXPECT_EQ(out, "A\xE9\xFF");
  // U+0100 is the first character beyond the set. It takes one '_' and the emoji two, one for each
  // of its surrogates.
  EXPECT_EQ(Encode(9, Make(u"A\u0100\U0001F600"), 8, out), 154);
  EXPECT_EQ(out, "A___");  // each unit of a pair on its own
}

TEST(ByteEncoderTest, RoomRunsOutBeforeTheEnd) {
  // Both encoders replace what they cannot map, so they must agree on which status wins.
  for (CharsetCode code : {9u, 38u}) {
    std::string out;
    EXPECT_EQ(Encode(code, Make(u"abc"), 2, out), 153) << code;
    EXPECT_EQ(out, "ab");
    // An unmapped character followed by more than fits: 153 wins.
    EXPECT_EQ(Encode(code, Make(u"\u4E00bc"), 2, out), 153) << code;
    EXPECT_EQ(out, "_b");
    // With no text left to write, even a buffer of zero bytes is enough.
    EXPECT_EQ(Encode(code, Make(u""), 0, out), 0) << code;
  }
}

TEST(UsAsciiCodecTest, DecodeAndEncode) {
  std::u16string decoded;
  // The directions differ for a character outside ASCII: decoding puts a space and fails with 101,
  // while encoding puts '_' and succeeds with 154.
  EXPECT_EQ(DecodeBytes(38, "\x41\xE9\x42", decoded), 101);
  EXPECT_EQ(decoded, u"A B");
  std::string out;
  EXPECT_EQ(Encode(38, Make(u"A\u00E9B"), 8, out), 154);
  EXPECT_EQ(out, "A_B");
}

// --- Character references ------------------------------------------------------------

TEST(CharacterEntitiesTest, Cases) {
  struct Row {
    std::u16string input;
    std::u16string expected;
  };
  // A '&' that starts no reference is copied and the scan resumes right after it, so in "&&amp;&"
  // the second one still opens &amp;. The number 55296 is 0xD800, a surrogate, and is kept as it
  // stands.
  const Row rows[] = {
      {u"Caf&#233; &amp; Bar", u"Caf\u00E9 & Bar"},
      {u"&#x41;&#X42;&#67", u"AB&#67"},       // a number needs its ';'
      {u"&#65x", u"&#65x"},                   // ended by another character: kept
      {u"&lt;&gt;&quot;&apos;", u"<>\"'"},
      {u"&#128512;|&#x1F600;", u"\U0001F600|\U0001F600"},
      {u"&amp", u"&amp"},                     // a name needs its ';'
      {u"&bogus;", u"&bogus;"},
      {u"&toolongname;", u"&toolongname;"},
      {u"&#;&#x;&#xZ", u"&#;&#x;&#xZ"},
      {u"&#0;&#55296;&#x110000;", u"&#0;&#55296;&#x110000;"},
      {u"&&amp;&", u"&&&"},
      {u"no reference", u"no reference"},
  };
  for (const Row& row : rows) {
    UniString s = Make(row.input);
    EXPECT_EQ(DecodeCharacterEntities(s), 0);
    s.RecomputeLengthsAndFlags();
    EXPECT_EQ(Text(s), row.expected);
    // A decoded text is shorter than its input, so the terminator has to stand at the new end and
    // not where the old text stopped.
    EXPECT_EQ(s.GetUnits()[s.GetUnitLength()], 0);
  }
}

}  // namespace
}  // namespace QV
