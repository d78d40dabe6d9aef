// Tests of the Latin transliteration passes 1, 18 and 19.

#include <gtest/gtest.h>

#include <string>

#include "text/CountryIndex.h"
#include "text/LatinTransliteration.h"
#include "text/UniString.h"
#include "text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Text;

// Checks three passes that rewrite Latin text in place: one spells letters out in ASCII, one
// strips diacritics, and one reduces letters further down the tables but leaves many accented
// ones. RunPass drives each table row and checks the terminator and the stored character count
// along with the text. The first pass also depends on a country number, so the same letter appears
// with several countries. The later tests look at what the text does not show: the status, the
// capacity, the buffer address and the blocks held by the allocator.
constexpr std::int32_t kRus = 182;
constexpr std::int32_t kFra = 73;

struct PassCase {
  std::u16string input;
  std::int32_t country;
  std::u16string expected;
};

// Runs one pass on a fresh string and returns the resulting text. The three passes share one
// signature, so a function pointer picks the pass. The status is handed out only when the caller
// asks for it.
std::u16string RunPass(int (*pass)(UniString&, std::int32_t), const std::u16string& input,
                       std::int32_t argument, int* status = nullptr) {
  UniString s = Make(input);
  const int st = pass(s, argument);
  if (status != nullptr) *status = st;
  EXPECT_EQ(s.GetUnits()[s.GetUnitLength()], 0);
  // The stored character count is compared with a fresh count, because a pass that changes the
  // length must update it as well.
  EXPECT_EQ(s.GetCharLength(), s.CountCharacters());
  return Text(s);
}

TEST(LatinTransliterationTest, CyrillicCountryNumbers) {
  const char* codes[] = {"RUS", "UKR", "BLR", "MKD", "KAZ", "BGR", "FRA"};
  // The country tests use these numbers directly, so a shift in the country table fails here first
  // and not as a puzzling letter form.
  const std::int32_t numbers[] = {182, 221, 27, 138, 111, 23, kFra};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(CountryIndexFromAlpha3(codes[i]), numbers[i]) << codes[i];
}

TEST(LatinTransliterationTest, Pass1Forms) {
  // For most letters that grow, the following character decides the case: Ä before b gives Ae,
  // while before B or at the end of the text it gives AE. The country can change the form itself:
  // ë is e for kFra but yo for kRus and for country 0.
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

TEST(LatinTransliterationTest, Pass1Punctuation) {
  // Zero-width characters vanish and wide spaces become one plain space. Other signs get an ASCII
  // look-alike that may be shorter or longer than expected: the ellipsis U+2026 becomes a single
  // full stop, while U+2052 becomes the three characters ./. in the fourth row. U+2064 and U+2069
  // stay.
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

TEST(LatinTransliterationTest, Pass1StatusAndLengths) {
  // The starting value -1 is no result expected here, so a status that was never stored would be
  // noticed.
  int status = -1;
  EXPECT_EQ(RunPass(TransliterateLatinToAscii, u"a\u2028b", 0, &status), u"a\n\rb");
  // In these cases 155 comes with a text that grew, here from 3 units to 4, while café keeps its 4
  // units and gives 0.
  EXPECT_EQ(status, 155);
  EXPECT_EQ(RunPass(TransliterateLatinToAscii, u"caf\u00E9", 0, &status), u"cafe");
  EXPECT_EQ(status, 0);

  // A text of units below U+00C0 keeps its buffer.
  UniString plain = Make(u"Plain text, no accents: well below the inline size!");
  const char16_t* before = plain.GetUnits();
  EXPECT_EQ(TransliterateLatinToAscii(plain, 0), 0);
  EXPECT_EQ(plain.GetUnits(), before);

  UniString s = Make(u"\u00C4\u00DF");
  EXPECT_EQ(TransliterateLatinToAscii(s, 0), 155);
  // The capacity follows the length of the source and not that of the result: 2 units times 8 plus
  // 2 makes 18, although only 4 units are used.
  EXPECT_EQ(s.GetCapacity(), 2u * 8 + 2);
  EXPECT_EQ(s.GetUnitLength(), 4u);
  EXPECT_EQ(s.GetCharLength(), 4u);

  UniString empty = Make(u"");
  EXPECT_EQ(TransliterateLatinToAscii(empty, 0), 0);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(LatinTransliterationTest, Pass18And19) {
  struct Case {
    std::u16string input;
    std::u16string pass18;
    std::u16string pass19;
  };
  // Pass 18 gives one letter for one letter, so ß becomes s and Æ becomes A, unlike the two-letter
  // forms of pass 1. Pass 19 leaves ß, Æ and ó but reduces Ł and ź, so Łódź becomes Lódz. Neither
  // pass takes the ligatures U+0132 and U+01C4 apart.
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
  // Pass 18 reserves two units for each source unit plus 2, so 3 units give 8. Pass 19 reserves
  // four for each, which gives 14 below.
  EXPECT_EQ(plain.GetCapacity(), 3u * 2 + 2);
  UniString wide = Make(u"abc");
  EXPECT_EQ(ReduceToLatin1(wide, 0), 0);
  EXPECT_EQ(wide.GetCapacity(), 3u * 4 + 2);
}

TEST(LatinTransliterationTest, ResultBlocksComeFromTheStringsAllocator) {
  UniStringTesting::TestAllocator allocator;
  {
    // The text has to be too long for the inline buffer, otherwise there would be no old heap
    // block to give back.
    UniString s = Make(u"K\u00F6ln Stra\u00DFe, a long name that leaves the inline buffer",
                       &allocator);
    EXPECT_EQ(StripLatinDiacritics(s, 0), 0);
    EXPECT_EQ(Text(s), u"Koln Strase, a long name that leaves the inline buffer");
    EXPECT_EQ(allocator.BlockCount(), 1u);  // the old heap block went back
    EXPECT_EQ(TransliterateLatinToAscii(s, 0), 0);
    EXPECT_EQ(ReduceToLatin1(s, 0), 0);
    // The text is plain ASCII by now. Whether a pass keeps the buffer or installs a new one,
    // exactly one block may remain.
    EXPECT_EQ(allocator.BlockCount(), 1u);
    EXPECT_EQ(s.GetCharLength(), s.CountCharacters());
  }
  // The string has left its scope, so its last block must be back with the allocator.
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(LatinTransliterationTest, RefusedAllocationLeavesTheText) {
  // Five source units ask for a capacity of 5 * 8 + 2 = 42, which is more than the 40 given here.
  // The short source itself can still be built.
  UniStringTesting::TestAllocator allocator(40);
  UniString s = Make(u"\u00C4rger", &allocator);
  EXPECT_THROW(TransliterateLatinToAscii(s, 0), ZBRL::Exception::OutOfMemoryException);
  // The result block must be obtained before the string is touched, so that a refusal leaves the
  // old text whole.
  EXPECT_EQ(Text(s), u"\u00C4rger");
}

}  // namespace
}  // namespace QV
