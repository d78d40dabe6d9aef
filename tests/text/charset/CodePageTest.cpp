// Tests of the code-page codecs: the 8-bit code pages (10-33, 39) and the
// double-byte charsets (34-37, 40), through the codec tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "text/charset/CharsetCodecs.h"
#include "text/charset/CodePageCodec.h"
#include "text/UniString.h"
#include "tests/text/charset/CharsetTestSupport.h"

namespace QV {
namespace {

using CharsetTesting::Encode;

// Decodes bytes through the table with room for two units a byte, as code
// 40 needs.
int Decode(CharsetCode code, const std::string& bytes, std::u16string& out) {
  return CharsetTesting::DecodeBytes(code, bytes, out, 2);
}

std::u16string Decoded(CharsetCode code, const std::string& bytes, int expectedStatus = 0) {
  std::u16string out;
  EXPECT_EQ(Decode(code, bytes, out), expectedStatus) << code;
  return out;
}

std::string Encoded(CharsetCode code, const std::u16string& units, int expectedStatus = 0) {
  std::string out;
  EXPECT_EQ(Encode(code, units, static_cast<std::uint32_t>(4 * units.size() + 4), out),
            expectedStatus)
      << code;
  return out;
}

// A worked example of an encoder: the units, the bytes and the status.
struct EncodeCase {
  CharsetCode code;
  std::u16string units;
  std::string bytes;
  int status;
};

template <std::size_t N>
void CheckEncodeCases(const EncodeCase (&cases)[N]) {
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(Encoded(c.code, c.units, c.status), c.bytes) << c.code;
  }
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// --- 8-bit code pages ----------------------------------------------------------

struct SingleBytePage {
  CharsetCode code;
  std::vector<int> undefined;  // bytes the code page leaves undefined
};

// The undefined bytes of each code page as the standards publish them.
const SingleBytePage kSingleBytePages[] = {
    {10, {}},
    {11, {0xA5, 0xAE, 0xBE, 0xC3, 0xD0, 0xE3, 0xF0}},
    {12, {}},
    {13, {}},
    {14, {0xA1, 0xA2, 0xA3, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAE, 0xAF, 0xB0, 0xB1,
          0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBC, 0xBD, 0xBE, 0xC0, 0xDB,
          0xDC, 0xDD, 0xDE, 0xDF, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC,
          0xFD, 0xFE, 0xFF}},
    {15, {0xA4, 0xA5, 0xAA, 0xAE, 0xD2, 0xFF}},  // the 1987 edition
    {16, {0xA1, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB,
          0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9,
          0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xFB, 0xFC, 0xFF}},
    {17, {}},
    {18, {}},
    {19, {}},
    {20, {}},
    {21, {}},
    {22, {}},
    {23, {}},
    {24, {0xD5, 0xE7, 0xF2}},
    {25, {}},
    {26, {0x81, 0x83, 0x88, 0x90, 0x98}},
    {27, {0x98}},
    {28, {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
    {29, {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F,
          0xAA, 0xD2, 0xFF}},
    {30, {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}},
    {31, {0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xCA, 0xD9,
          0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF}},
    {32, {}},
    {33, {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5}},
};

// Every byte decodes (undefined ones to '_', status 0) and the decoded text
// encodes back to the same bytes; ASCII maps to itself.
TEST(SingleByteCodePageTest, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  for (const SingleBytePage& page : kSingleBytePages) {
    const std::set<int> undefined(page.undefined.begin(), page.undefined.end());
    const std::u16string units = Decoded(page.code, all);
    ASSERT_EQ(units.size(), all.size()) << page.code;
    std::string expectedBytes = all;
    for (int b = 1; b < 256; ++b) {
      const char16_t u = units[b - 1];
      if (b < 0x80) {
        EXPECT_EQ(u, b) << page.code;
      } else if (undefined.count(b) != 0) {
        EXPECT_EQ(u, u'_') << page.code << " byte " << b;
        expectedBytes[b - 1] = '_';
      } else {
        EXPECT_NE(u, u'_') << page.code << " byte " << b;
      }
    }
    EXPECT_EQ(Encoded(page.code, units), expectedBytes) << page.code;
  }
}

// The encoder maps exactly the characters the decoder produces: every unit
// that gets a byte decodes back from it, and as many units get a byte as the
// code page defines bytes.
TEST(SingleByteCodePageTest, EncoderMapsExactlyTheDecodedCharacters) {
  std::u16string everyUnit;
  for (std::uint32_t u = 0x80; u <= 0xFFFF; ++u) everyUnit += static_cast<char16_t>(u);
  for (const SingleBytePage& page : kSingleBytePages) {
    const std::string bytes = Encoded(page.code, everyUnit, 154);
    ASSERT_EQ(bytes.size(), everyUnit.size());
    const std::u16string back = Decoded(page.code, bytes);
    std::size_t mapped = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '_') continue;
      ++mapped;
      EXPECT_EQ(back[i], everyUnit[i]) << page.code << " unit " << std::hex << +everyUnit[i];
    }
    EXPECT_EQ(mapped, 128 - page.undefined.size()) << page.code;
  }
}

TEST(SingleByteCodePageTest, EncoderTableSizes) {
  struct Row {
    const SingleByteCodePage* page;
    std::uint32_t pairs;
    std::uint32_t direct;
  };
  const Row rows[] = {
      {&kCodePageIso8859_2, 95, 0},     {&kCodePageIso8859_3, 88, 0},
      {&kCodePageIso8859_4, 95, 0},     {&kCodePageIso8859_5, 95, 0},
      {&kCodePageIso8859_6, 50, 0},     {&kCodePageIso8859_7, 89, 0},
      {&kCodePageIso8859_10, 95, 0},    {&kCodePageIbm437, 128, 0},
      {&kCodePageIbm850, 32, 96},       {&kCodePageIbm852, 128, 0},
      {&kCodePageIbm855, 128, 0},       {&kCodePageIbm857, 65, 0xDC - 0xA0 + 1},
      {&kCodePageIbm862, 128, 0},       {&kCodePageWindows1250, 123, 0},
      {&kCodePageWindows1251, 127, 0},  {&kCodePageWindows1253, 111, 0},
      {&kCodePageWindows1254, 121, 0},  {&kCodePageWindows1255, 105, 0},
      {&kCodePageWindows1256, 128, 0},  {&kCodePageWindows1257, 116, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.page->encodeCount, row.pairs);
    EXPECT_EQ(row.page->directCount, row.direct);
  }
  // ISO 8859-8: 51 pairs above U+00A9; U+00A2-U+00A9 keep their bytes.
  std::uint32_t above = 0;
  for (std::uint32_t k = 0; k < kCodePageIso8859_8.encodeCount; ++k) {
    if (kCodePageIso8859_8.encodeUnits[k] > 0xA9) ++above;
  }
  EXPECT_EQ(above, 51u);
}

TEST(SingleByteCodePageTest, EncodeExamples) {
  const EncodeCase rows[] = {
      {17, u"\u011E", "\xD0", 0},  // Ğ
      {17, u"\u00D0", "_", 154},   // Ð: its place belongs to Ğ
      {17, u"\u0130\u0131\u015E\u015F\u011F\u00E9", "\xDD\xFD\xDE\xFE\xF0\xE9", 0},
      {24, u"\u00D1", "\xA5", 0},
      {24, u"\u00DC", "\x9A", 0},
      {24, u"\u00D0", "_", 154},
      {24, u"\u0131\u015F", "\x8D\x9F", 0},    // from the table beyond the direct block
      {21, u"\u00FF\u0131\u2500", "\x98\xD5\xC4", 0},
      {28, u"\u20AC", "\x80", 0},
      {28, u"\u0178\u00FF\u0081", "\x9F\xFF_", 154},
      {19, u"\u20AC", "\xA4", 0},
      {19, u"\u0160\u0161\u017D\u017E\u0152\u0153\u0178", "\xA6\xA8\xB4\xB8\xBC\xBD\xBE", 0},
      {19, u"\u00A4", "_", 154},
      {15, u"\u20AC", "_", 154},
      {15, u"\u20AF\u037A", "__", 154},
      {15, u"\u03A9", "\xD9", 0},
      {27, u"\u0416", "\xC6", 0},
      {16, u"\u05D0\u00A1", "\xE0_", 154},
      {32, u"\u0633", "\xD3", 0},
      {10, u"\u0080\u009F\u00A0", "\x80\x9F\xA0", 0},  // C1 controls keep their bytes
      {10, u"\U0001F600", "__", 154},                    // each unit of a pair on its own
      {39, u"Aa_ \u00FF", "\xC1\x81\x6D\x40\xDF", 0},
      {39, u"A\u0100", "\xC1\x6D", 154},
  };
  CheckEncodeCases(rows);
}

TEST(SingleByteCodePageTest, GreekIsThe1987Edition) {
  EXPECT_EQ(Decoded(15, "\xA4\xA5\xAA\xA1\xD9"), u"___\u2018\u03A9");
}

TEST(SingleByteCodePageTest, EbcdicRoundTripsAllBytes) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string units = Decoded(39, all);
  ASSERT_EQ(units.size(), 256u);
  std::set<char16_t> seen(units.begin(), units.end());
  EXPECT_EQ(seen.size(), 256u);
  EXPECT_EQ(*seen.rbegin(), 0xFF);
  EXPECT_EQ(units[0xC1], u'A');
  EXPECT_EQ(units[0x6D], u'_');
  EXPECT_EQ(Encoded(39, units.substr(1)), all.substr(1));
}

// Room runs out: the bytes that fit are written and 153 wins over 154.
TEST(SingleByteCodePageTest, RoomRunsOut) {
  for (CharsetCode code = 10; code <= 39; ++code) {
    if (code >= 34 && code <= 38) continue;
    std::string out;
    EXPECT_EQ(Encode(code, u"abc", 2, out), 153) << code;
    EXPECT_EQ(out, code == 39 ? "\x81\x82" : "ab") << code;
    EXPECT_EQ(Encode(code, u"\u4E00bc", 2, out), 153) << code;
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(Encode(code, u"", 0, out), 0) << code;
  }
}

// --- Double-byte charsets ------------------------------------------------------

// Decodes every two-byte code from 0x8140 to 0xFEFF one by one.
std::map<std::uint16_t, std::u16string> DecodeAllCodes(CharsetCode code) {
  std::map<std::uint16_t, std::u16string> pairs;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    std::u16string out;
    if (Decode(code, Bytes({lead}), out) != 101) continue;  // not a lead byte
    for (int trail = 0x40; trail <= 0xFF; ++trail) {
      if (Decode(code, Bytes({lead, trail}), out) == 0) {
        EXPECT_FALSE(out.empty());
        pairs[static_cast<std::uint16_t>((lead << 8) | trail)] = out;
      }
    }
  }
  return pairs;
}

// Each charset decodes its stated number of codes; every decoded character
// encodes to one of its own codes, and exactly the stated number of
// characters have more than one.
TEST(DoubleByteCodePageTest, CountsAndRoundTrips) {
  struct Row {
    CharsetCode code;
    std::size_t pairs;
    std::size_t severalCodes;
  };
  const Row rows[] = {{34, 13503, 10}, {35, 7724, 396}, {36, 21791, 0}, {37, 17048, 0}};
  for (const Row& row : rows) {
    const auto pairs = DecodeAllCodes(row.code);
    EXPECT_EQ(pairs.size(), row.pairs) << row.code;
    std::map<std::u16string, std::set<std::uint16_t>> codesOf;
    for (const auto& [c, units] : pairs) {
      ASSERT_EQ(units.size(), 1u) << std::hex << c;
      codesOf[units].insert(c);
    }
    std::size_t several = 0;
    std::u16string text;
    std::string expected;
    for (const auto& [units, codes] : codesOf) {
      if (codes.size() > 1) ++several;
      const std::string bytes = Encoded(row.code, units);
      ASSERT_EQ(bytes.size(), 2u) << row.code;
      const auto c = static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[0]) << 8) |
                                                static_cast<unsigned char>(bytes[1]));
      EXPECT_EQ(codes.count(c), 1u) << row.code << " " << std::hex << c;
      text += units;
      expected += bytes;
    }
    EXPECT_EQ(several, row.severalCodes) << row.code;
    // The whole repertoire at once decodes back.
    EXPECT_EQ(Decoded(row.code, Encoded(row.code, text)), text) << row.code;
  }
}

TEST(DoubleByteCodePageTest, SingleBytes) {
  std::string high;
  for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
  struct Row {
    CharsetCode code;
    std::string input;
    std::u16string expected;
    int status;
  };
  const Row rows[] = {
      {34, "A\x80\xFF", u"A__", 154},
      {35, "\xA1\xB1\xDF", u"\uFF61\uFF71\uFF9F", 0},
      {35, "\x80\xA0\xFD\xFE\xFF", u"_____", 154},
      {36, "\x80", u"\u20AC", 0},
      {36, "\xFF", u"_", 154},
      {37, "\x80z\xFF", u"_z_", 154},
      {40, "\xA1\xB1\xDF", u"\uFF61\uFF71\uFF9F", 0},
      {40, "\x80\xA0\xFD\xFE\xFF", u"_____", 154},
      {40, "\\~", u"\\~", 0},
  };
  for (const Row& row : rows) {
    std::u16string out;
    EXPECT_EQ(Decode(row.code, row.input, out), row.status) << row.code;
    EXPECT_EQ(out, row.expected) << row.code;
  }
}

TEST(DoubleByteCodePageTest, InvalidCodesStopDecoding) {
  struct Row {
    CharsetCode code;
    std::string input;
    std::u16string expected;
  };
  const Row rows[] = {
      {34, "A\xA4\x40\xA4", u"A\u4E00"},             // lead byte last
      {34, "A\xC6\xA1" "B", u"A"},                    // a row left out of Big5
      {34, "\x80\xC7\xFC", u"_"},                     // 101 after 154
      {35, "\x88\xEA\xF0\x40", u"\u4E00"},            // the user-defined area
      {35, "\x81\x7F", u""},                          // second byte not in the code page
      {36, "\xD2\xBB\xA2\xA0", u"\u4E00"},
      {37, "\xB0\xA1\xC9\xA1", u"\uAC00"},            // UHC's user-defined row
      {40, "\x82\xF5\x81", u"\u304B\u309A"},
      {40, "\x81\x7F", u""},
  };
  for (const Row& row : rows) {
    std::u16string out;
    EXPECT_EQ(Decode(row.code, row.input, out), 101) << row.code;
    EXPECT_EQ(out, row.expected) << row.code;
  }
}

TEST(DoubleByteCodePageTest, EncodeExamples) {
  const EncodeCase rows[] = {
      {34, u"A\u4E00", "A\xA4\x40", 0},
      {34, u"\u2550", "\xA2\xA4", 0},  // two codes: A2A4 and F9F9
      {35, u"\u3042\u4E00", "\x82\xA0\x88\xEA", 0},
      {35, u"\uFF71", "\xB1", 0},
      {35, u"\u2460", "\x87\x40", 0},
      {35, u"\uE000", "_", 154},      // the user-defined area is left out
      {36, u"\u4E00", "\xD2\xBB", 0},
      {36, u"\u20AC", "_", 154},
      {37, u"\uAC00\u4E00", "\xB0\xA1\xEC\xE9", 0},
      {37, u"\U0001F600", "__", 154},
      {40, u"\uFF71", "\xB1", 0},
      {40, u"\u304B\u309A", "\x82\xF5", 0},
      {40, u"\u00E6\u0300", "\x86\x63", 0},
      {40, u"\u02E9\u02E5", "\x86\x85", 0},
      {40, u"\u304B", "\x82\xA9", 0},
      {40, u"\U00020089", "\xF0\x40", 0},
      {40, u"a\U0001F600b", "a_b", 154},   // unmapped pair: one '_'
      {40, u"\xD800z\xDC00", "_z_", 154},  // lone surrogates
      {40, u"\\~", "\\~", 0},
      {40, u"\u00A5", "_", 154},
  };
  CheckEncodeCases(rows);
}

// A two-byte code that needs the last free byte and one more is not split.
TEST(DoubleByteCodePageTest, TwoByteCodeIsNotSplit) {
  for (CharsetCode code = 34; code <= 40; ++code) {
    if (code == 38 || code == 39) continue;
    std::string out;
    EXPECT_EQ(Encode(code, u"a\u4E00", 2, out), 153) << code;
    EXPECT_EQ(out, "a") << code;
    EXPECT_EQ(Encode(code, u"\uE000bc", 2, out), 153) << code;
    EXPECT_EQ(out, "_b") << code;
  }
  std::string out;
  EXPECT_EQ(Encode(40, u"a\u304B\u309A", 2, out), 153);
  EXPECT_EQ(out, "a");
  EXPECT_EQ(Encode(40, u"a\U00020089", 3, out), 0);
  EXPECT_EQ(out, "a\xF0\x40");
}

// A combining pair or surrogate pair cut by the unit limit is not combined.
TEST(ShiftJis2004CodePageTest, UnitLimitCutsPairs) {
  std::string out;
  EXPECT_EQ(Encode(40, u"\u304B\u309A", 16, out, 1), 0);
  EXPECT_EQ(out, "\x82\xA9");
  EXPECT_EQ(Encode(40, u"\U00020089", 16, out, 1), 154);
  EXPECT_EQ(out, "_");
}

TEST(ShiftJis2004CodePageTest, StatedDifferences) {
  EXPECT_EQ(Decoded(40, "\x81\x5C\x81\xD4\x81\xD5"), u"\u2014\uFF5F\uFF60");
  EXPECT_EQ(Encoded(40, u"\u2014\uFF5F\uFF60"), "\x81\x5C\x81\xD4\x81\xD5");
  EXPECT_EQ(Encoded(40, u"\u2015\u2985\u2986", 154), "___");
}

// Every code decodes, as a single unit, a supplementary character or a
// combining pair in the stated numbers, and encodes back to itself; U+005C
// and U+007E, which also have two-byte codes, are written as ASCII bytes.
TEST(ShiftJis2004CodePageTest, CountsAndRoundTrips) {
  const auto pairs = DecodeAllCodes(40);
  std::size_t singles = 0, supplementary = 0, combining = 0;
  std::u16string text;
  std::string expected;
  for (const auto& [c, units] : pairs) {
    if (units.size() == 1) {
      ++singles;
    } else if (units[0] >= 0xD800 && units[0] <= 0xDBFF) {
      ++supplementary;
    } else {
      ++combining;
    }
    const std::string bytes = Encoded(40, units);
    if (units == u"\\" || units == u"~") {
      EXPECT_EQ(bytes.size(), 1u);
      continue;
    }
    EXPECT_EQ(bytes, Bytes({c >> 8, c & 0xFF})) << std::hex << c;
    text += units;
    expected += bytes;
  }
  EXPECT_EQ(singles + 128 + 63, 11096u);
  EXPECT_EQ(supplementary, 303u);
  EXPECT_EQ(combining, 25u);
  EXPECT_EQ(Encoded(40, text), expected);
  std::u16string back;
  EXPECT_EQ(Decode(40, expected, back), 0);
  EXPECT_EQ(back, text);
}

TEST(ShiftJis2004CodePageTest, FindUnitPair) {
  const ShiftJis2004Tables& sj = kCodePageShiftJis2004;
  std::int32_t index = 7;
  ASSERT_TRUE(FindUnitPair(u'\u304B', u'\u309A', sj.combiningByUnitPair, sj.combiningCount,
                           index));
  EXPECT_EQ(sj.combiningCodesByUnitPair[index], 0x82F5);
  EXPECT_FALSE(FindUnitPair(u'\u304B', u'\u3099', sj.combiningByUnitPair, sj.combiningCount,
                            index));
  EXPECT_EQ(index, -1);
}

}  // namespace
}  // namespace QV
