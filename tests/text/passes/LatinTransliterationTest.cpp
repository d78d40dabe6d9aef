// Tests of the Latin transliteration passes 1, 18 and 19.

#include <gtest/gtest.h>

#include <string>

#include "text/constants/CountryIndex.h"
#include "text/passes/LatinTransliteration.h"
#include "text/UniString.h"
#include "text/UniStringTestSupport.h"
#include "tests/text/passes/RomanizationTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Text;

// Country numbers are the argument of pass 1 and choose between readings of the same letter: Ë
// becomes Yo for kRus and E for kFra.
constexpr std::int32_t kRus = 182;
constexpr std::int32_t kFra = 73;

struct PassCase {
  std::u16string input;
  std::int32_t country;
  std::u16string expected;
};

// The text a pass leaves (its status in `*status` when asked for).
std::u16string RunPass(ConversionPass pass, const std::u16string& input, std::int32_t argument,
                       int* status = nullptr) {
  // The qualified name is needed, since a plain RunPass here would find this function instead of
  // the shared helper. That helper also checks the terminator, capacity and character length, so
  // each case below covers them without saying so.
  const RomanizationTesting::PassRun run = RomanizationTesting::RunPass(pass, input, argument);
  if (status != nullptr) *status = run.status;
  return run.text;
}

// The numbers are written out because the pass receives a bare integer. If the country list were
// renumbered, this test would name the code that moved, while the tests of the forms would only
// show wrong letters.
TEST(LatinTransliterationTest, CyrillicCountryNumbers) {
  const char* codes[] = {"RUS", "UKR", "BLR", "MKD", "KAZ", "BGR", "FRA"};
  const std::int32_t numbers[] = {182, 221, 27, 138, 111, 23, kFra};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(CountryIndexFromAlpha3(codes[i]), numbers[i]) << codes[i];
}

// The case of a spelled-out capital depends on the unit after it: Ä gives Ae before b, but AE
// before B and at the end. In ÂâÛû under kRus each capital stands before a small letter, hence
// YayaYuyu, while in ÂÛ. the full stop is not a small letter, so Û gives YU. Accented letters with
// no spelled-out form fall back to their base letter, and units without one are copied.
TEST(LatinTransliterationTest, Pass1Forms) {
  const PassCase cases[] = {
      {u"Stra\u00DFe", 0, u"Strasse"},
      {u"\u00C6r\u00F8", 0, u"Aeroe"},
      {u"\u00C4B", 0, u"AEB"},
      {u"\u00C4b", 0, u"Aeb"},
      {u"x\u00C4", 0, u"xAE"},
      {u"M\u00FCller", kFra, u"Mueller"},
      {u"M\u00DCLLER", kFra, u"MUELLER"},
      {u"\u00D8rsted", kFra, u"Oersted"},
      {u"\u0160ibenik", kFra, u"Shibenik"},
      {u"\u015Cx", kFra, u"Shchx"},
      {u"\u00C5s", kFra, u"Aas"},
      {u"\u1E9Ea", kFra, u"SSa"},            // fixed form
      {u"\u0132sselmeer", kFra, u"IJsselmeer"},  // fixed form
      {u"\u01C5ep", kFra, u"Dzep"},
      {u"\u01C7a", kFra, u"LJa"},
      {u"\u0149", kFra, u"\u02BCn"},
      {u"\u02BC", kFra, u"\u02BC"},          // outside every scope
      {u"\u00CBlka", kRus, u"Yolka"},
      {u"\u00CBLKA", kRus, u"YOLKA"},
      {u"No\u00EBl", kFra, u"Noel"},
      {u"No\u00EBl", 0, u"Noyol"},
      {u"\u00C2\u00E2\u00DB\u00FB", kRus, u"YayaYuyu"},
      {u"\u00C2\u00DB.", kRus, u"YAYU."},
      {u"\u00C2\u00E2\u00DB\u00FB", kFra, u"AaUu"},
      {u"\u00E9\u0154\u1E68\u01D6\u0141\u0142", kFra, u"eRSuLl"},
      {u"\u00D7\u00F7\u0138\u0221", kFra, u"\u00D7\u00F7\u0138\u0221"},  // no base letter
      {u"\uE3A8\uE535\uE77A\uE000", kFra, u"Iiy\uE000"},
      {u"\U0001F600\u00E9", kFra, u"\U0001F600e"},
  };
  for (const PassCase& c : cases) {
    EXPECT_EQ(RunPass(TransliterateLatinToAscii, c.input, c.country), c.expected);
  }
}

// One unit may vanish, become one character or become two, so a wrong mapping shifts the rest of
// the expected text. U+200B and U+2060 are dropped and the ellipsis U+2026 becomes a single dot,
// while U+203C becomes two exclamation marks. U+2064 and U+2069 are copied although units on both
// sides of them, U+2060 and U+206F, are dropped.
TEST(LatinTransliterationTest, Pass1Punctuation) {
  const PassCase cases[] = {
      {u"a\u200Bb\u202Ac\u2060d\u206Fe", 0, u"abcde"},
      {u"a\u2003b\u202Fc\u205Fd", 0, u"a b c d"},
      {u"\u2013\u2016\u2017\u2019\u201C\u2020\u2022\u2026\u30FB", 0, u"-|_'\"+*.."},
      {u"\u2030\u2031\u2035\u2039\u203A\u203C\u203D\u2049\u2047\u203E", 0, u"%%%`<>!!?!!???^"},
      {u"\u2044\u2045\u2046\u204A\u204B\u204F\u2050\u2052\u2053\u2058\u205A", 0,
       u"/[]7P;=./.~#:"},
      {u"\u2064\u2069", 0, u"\u2064\u2069"},
  };
  for (const PassCase& c : cases) {
    EXPECT_EQ(RunPass(TransliterateLatinToAscii, c.input, c.country), c.expected);
  }
}

// The status reports a change in the number of units, not in the text. U+2028 becomes two units,
// so three turn into four and the status is 155; café turns into cafe with four units before and
// after, so it is 0.
TEST(LatinTransliterationTest, Pass1StatusAndLengths) {
  int status = -1;
  EXPECT_EQ(RunPass(TransliterateLatinToAscii, u"a\u2028b", 0, &status), u"a\n\rb");
  EXPECT_EQ(status, 155);
  EXPECT_EQ(RunPass(TransliterateLatinToAscii, u"caf\u00E9", 0, &status), u"cafe");
  EXPECT_EQ(status, 0);

  // A text of units below U+00C0 keeps its buffer.
  UniString plain = Make(u"Plain text, no accents: well below the inline size!");
  // Comparing the address, not just the text, shows that the pass returned without installing a
  // new buffer.
  const char16_t* before = plain.GetUnits();
  EXPECT_EQ(TransliterateLatinToAscii(plain, 0), 0);
  EXPECT_EQ(plain.GetUnits(), before);

  UniString s = Make(u"\u00C4\u00DF");
  EXPECT_EQ(TransliterateLatinToAscii(s, 0), 155);
  // Capacity is in bytes. The pass reserves eight per input unit, room for the four units of the
  // longest form (SHCH), plus two for the terminator: 2 * 8 + 2 = 18. It stays at that size
  // although only four units are used here.
  EXPECT_EQ(s.GetCapacity(), 2u * 8 + 2);
  EXPECT_EQ(s.GetUnitLength(), 4u);
  EXPECT_EQ(s.GetCharLength(), 4u);

  UniString empty = Make(u"");
  EXPECT_EQ(TransliterateLatinToAscii(empty, 0), 0);
  EXPECT_TRUE(empty.IsEmpty());
}

// Pass 18 writes one base letter for one unit, so ß becomes a single s and Æ an A, unlike the
// two-letter forms of pass 1. Pass 19 leaves Æ, ø, ß and ó alone but still reduces Ł and ź, so
// Łódź comes out as Lódz.
TEST(LatinTransliterationTest, Pass18And19) {
  struct Case {
    std::u16string input;
    std::u16string pass18;
    std::u16string pass19;
  };
  const Case cases[] = {
      {u"Stra\u00DFe", u"Strase", u"Stra\u00DFe"},
      {u"\u00C6r\u00F8", u"Aro", u"\u00C6r\u00F8"},
      {u"\u00D6l", u"Ol", u"\u00D6l"},
      {u"\u0141\u00F3d\u017A", u"Lodz", u"L\u00F3dz"},
      {u"\u0178\u00FF", u"Yy", u"\u0178y"},
      {u"\u0132\u01C4\u00D7\u1EFE", u"\u0132\u01C4\u00D7Y", u"\u0132\u01C4\u00D7Y"},
      {u"\u2013\u01BC\uE535", u"\u20135i", u"\u20135i"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunPass(StripLatinDiacritics, c.input, 0), c.pass18);
    EXPECT_EQ(RunPass(ReduceToLatin1, c.input, 0), c.pass19);
  }

  // Pass 18 installs a copy even when nothing changes.
  UniString plain = Make(u"abc");
  const char16_t* before = plain.GetUnits();
  EXPECT_EQ(StripLatinDiacritics(plain, 0), 0);
  EXPECT_NE(plain.GetUnits(), before);
  EXPECT_EQ(Text(plain), u"abc");
  // One unit for one needs just two bytes per unit and the terminator, 8 bytes for abc. Pass 19
  // below reserves four bytes per unit, which makes 14.
  EXPECT_EQ(plain.GetCapacity(), 3u * 2 + 2);
  UniString wide = Make(u"abc");
  EXPECT_EQ(ReduceToLatin1(wide, 0), 0);
  EXPECT_EQ(wide.GetCapacity(), 3u * 4 + 2);
}

// The base letters of the letters without an ASCII-led decomposition, and
// a sample of the decomposed ones, through pass 18 (one unit for one).
TEST(LatinTransliterationTest, BaseLetterTable) {
  struct Row {
    char16_t base;
    std::u16string units;
  };
  const Row rows[] = {
      {u'5', u"\u01BC\u01BD"},
      {u'A', u"\u00C6\u01E2\u01FC\u00C5\u01FA\u1EA0"},
      {u'B', u"\u0181\u0182\u0184"},
      {u'C', u"\u0187"},
      {u'D', u"\u00D0\u0110\u0189\u018A\u018B"},
      {u'E', u"\u018E\u018F\u0190\u01A9"},
      {u'F', u"\u0191"},
      {u'G', u"\u0193\u0194\u01E4"},
      {u'H', u"\u0126\u01F6"},
      {u'I', u"\u0196\u0197\uE3A8"},
      {u'K', u"\u0198"},
      {u'L', u"\u013F\u0141"},
      {u'M', u"\u019C"},
      {u'N', u"\u014A\u019D"},
      {u'O', u"\u00D8\u0152\u0186\u019F\u01A2\u01FE\u0222"},
      {u'P', u"\u01A4\u01F7"},
      {u'R', u"\u01A6\u0280\u0154"},
      {u'S', u"\u01A7\u1E9E\u1E68"},
      {u'T', u"\u00DE\u0166\u01AC\u01AE"},
      {u'V', u"\u01B2"},
      {u'Y', u"\u01B1\u01B3\u1EFE\u0178"},
      {u'Z', u"\u01B5\u01B7\u01B8\u01EE\u021C\u0224"},
      {u'a', u"\u00E6\u01E3\u01FD\u1E9A"},
      {u'b', u"\u0183\u0185\u0253"},
      {u'c', u"\u0188"},
      {u'd', u"\u00F0\u0111\u018C\u0256\u0257"},
      {u'e', u"\u01DD\u0259\u025B\u0283\u00E9"},
      {u'f', u"\u0192"},
      {u'g', u"\u01E5\u0260\u0263"},
      {u'h', u"\u0127\u0195"},
      {u'i', u"\u0131\u0268\u0269\uE535"},
      {u'k', u"\u0199"},
      {u'l', u"\u0140\u0142"},
      {u'm', u"\u026F"},
      {u'n', u"\u014B\u0272"},
      {u'o', u"\u00F8\u0153\u01A3\u01FF\u0223\u0254\u0275"},
      {u'p', u"\u01A5\u01BF"},
      {u's', u"\u00DF\u017F\u01A8\u1E9B\u1E9C\u1E9D"},
      {u't', u"\u00FE\u0167\u01AD\u0288"},
      {u'u', u"\u01D6"},
      {u'v', u"\u028B"},
      {u'y', u"\u01B4\u028A\u1EFF\uE77A\u00FF"},
      {u'z', u"\u01B6\u01B9\u01EF\u021D\u0225\u0292"},
  };
  for (const Row& r : rows) {
    // Each unit of a row must give the same base letter, so the expected text is that letter
    // repeated: the two units of the row for 5 give 55. This also shows that no unit is dropped or
    // doubled.
    EXPECT_EQ(RunPass(StripLatinDiacritics, r.units, 0), std::u16string(r.units.size(), r.base))
        << static_cast<char>(r.base);
  }
  // Letters without a base letter are copied.
  const std::u16string none =
      u"\u0132\u0133\u0138\u0149\u0180\u018D\u019A\u019B\u019E\u01AA\u01AB\u01BA"
      u"\u01BB\u01BE\u01C0\u01CC\u01F1\u01F3\u0220\u0221\u0234\u0252\u02AC\u1E9F"
      u"\u1EFA\u1EFD\uE000\uF8FF";
  EXPECT_EQ(RunPass(StripLatinDiacritics, none, 0), none);
}

// Every spelled-out capital of pass 1 before an upper-case letter, before a
// lower-case one and at the end; the small letters' forms are fixed.
TEST(LatinTransliterationTest, SpelledOutFormsFollowTheNextLetter) {
  struct Row {
    char16_t unit;
    const char16_t* upper;  // before an upper-case letter or at the end
    const char16_t* mixed;  // before a lower-case letter
  };
  // Rows with equal columns are capitals whose form ignores the next letter, such as U+1E9E, which
  // stays SS before x.
  const Row rows[] = {
      {0x00C5, u"AA", u"Aa"},     {0x00C4, u"AE", u"Ae"}, {0x00C6, u"AE", u"Ae"},
      {0x01E2, u"AE", u"Ae"},     {0x01FC, u"AE", u"Ae"}, {0x00D6, u"OE", u"Oe"},
      {0x00D8, u"OE", u"Oe"},     {0x0152, u"OE", u"Oe"}, {0x00DC, u"UE", u"Ue"},
      {0x00DE, u"TH", u"Th"},     {0x010C, u"CH", u"Ch"}, {0x0110, u"DJ", u"Dj"},
      {0x0160, u"SH", u"Sh"},     {0x017D, u"ZH", u"Zh"}, {0x015C, u"SHCH", u"Shch"},
      {0x01E6, u"GH", u"Gh"},     {0x01A2, u"OI", u"Oi"}, {0x0222, u"OU", u"Ou"},
      {0x1E9E, u"SS", u"SS"},     {0x0132, u"IJ", u"IJ"}, {0x01C4, u"DZ", u"DZ"},
      {0x01F1, u"DZ", u"DZ"},     {0x01C5, u"Dz", u"Dz"}, {0x01F2, u"Dz", u"Dz"},
      {0x01C7, u"LJ", u"LJ"},     {0x01C8, u"Lj", u"Lj"}, {0x01CA, u"NJ", u"NJ"},
      {0x01CB, u"Nj", u"Nj"},
  };
  for (const Row& r : rows) {
    // Each capital is run three times; U+015C gives SHCHX, Shchx and SHCH. The number is kFra
    // throughout, as another one can select other forms, the way 0 does for ë.
    const std::u16string unit(1, r.unit);
    EXPECT_EQ(RunPass(TransliterateLatinToAscii, unit + u"X", kFra), std::u16string(r.upper) + u"X")
        << std::hex << static_cast<int>(r.unit);
    EXPECT_EQ(RunPass(TransliterateLatinToAscii, unit + u"x", kFra), std::u16string(r.mixed) + u"x")
        << std::hex << static_cast<int>(r.unit);
    EXPECT_EQ(RunPass(TransliterateLatinToAscii, unit, kFra), std::u16string(r.upper))
        << std::hex << static_cast<int>(r.unit);
  }
  // All the small letters go through in one call, so each stands beside another letter and still
  // keeps its form. Each gives two letters except U+015D, which gives shch.
  EXPECT_EQ(RunPass(TransliterateLatinToAscii,
                    u"\u00E5\u00E4\u00E6\u01E3\u01FD\u00F6\u00F8\u0153\u00FC\u00FE\u010D"
                    u"\u0111\u0161\u017E\u015D\u01E7\u01A3\u0223\u00DF\u0133\u01C6\u01F3"
                    u"\u01C9\u01CC",
                    kFra),
            u"aaaeaeaeaeoeoeoeuethchdjshzhshchghoioussijdzdzljnj");
}

// The text is too long for the inline buffer, so its units lie in a block from the allocator. A
// pass that installs a new block must return the old one to the same allocator, which keeps the
// count at one.
TEST(LatinTransliterationTest, ResultBlocksComeFromTheStringsAllocator) {
  UniStringTesting::TestAllocator allocator;
  {
    UniString s = Make(u"K\u00F6ln Stra\u00DFe, a long name that leaves the inline buffer",
                       &allocator);
    EXPECT_EQ(StripLatinDiacritics(s, 0), 0);
    EXPECT_EQ(Text(s), u"Koln Strase, a long name that leaves the inline buffer");
    EXPECT_EQ(allocator.BlockCount(), 1u);  // the old heap block went back
    EXPECT_EQ(TransliterateLatinToAscii(s, 0), 0);
    EXPECT_EQ(ReduceToLatin1(s, 0), 0);
    // The text is plain ASCII by now, so pass 1 has nothing to convert, while pass 19 puts a new
    // block in place of the old one.
    EXPECT_EQ(allocator.BlockCount(), 1u);
    EXPECT_EQ(s.GetCharLength(), s.CountCharacters());
  }
  // The inner braces end the string's life before this check, so its last block has been returned;
  // the allocator is declared outside them because it must outlive the string.
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(LatinTransliterationTest, RefusedAllocationLeavesTheText) {
  // Five units need 5 * 8 + 2 = 42 bytes by the capacity rule of pass 1, more than the 40 given
  // here, while the text itself takes only 12.
  UniStringTesting::TestAllocator allocator(40);
  UniString s = Make(u"\u00C4rger", &allocator);
  EXPECT_THROW(TransliterateLatinToAscii(s, 0), ZBRL::Exception::OutOfMemoryException);
  // The new buffer is obtained before the string is touched, so a failed pass leaves the old text
  // readable.
  EXPECT_EQ(Text(s), u"\u00C4rger");
}

}  // namespace
}  // namespace QV
