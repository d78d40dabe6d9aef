// Number, block and building forms, and the pair-table conversions they
// run over the table set.

#include "text/japanese/NumberBlockForms.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Narrow;
using UniStringTesting::Text;

// Runs the romaji, numeral and building-word conversions on short address pieces and compares the
// rewritten strings. The Case rows serve the conversions that need no flag; the sub-building test
// has its own row type with one. The functions change their string in place, and several also
// return a code that is checked. The last test calls the table conversions directly, to show which
// rows each of them applies.
struct Case {
  std::u16string input;
  std::u16string expected;
};

TEST(NumberBlockForms, HyphenatedRomajiSuffixes) {
  // A blank before a suffix becomes a hyphen, and a digit directly before one gets a hyphen
  // inserted. FUKU-SHIMA and NAKA-MACHI lose theirs, and CHOME with nothing before it stays.
  const Case cases[] = {
      {u"TOKYO TO", u"TOKYO-TO"},       {u"SHINJUKU KU", u"SHINJUKU-KU"},
      {u"1 CHOME", u"1-CHOME"},         {u"3GO", u"3-GO"},
      {u"FUKU-SHIMA", u"FUKUSHIMA"},    {u"CHOME", u"CHOME"},
      {u"2BANCHI 3GO", u"2-BANCHI 3-GO"}, {u"3BAN ", u"3-BAN "},
      {u"5G\u014C", u"5-G\u014C"},      {u"NAKA-MACHI", u"NAKAMACHI"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    JapaneseNormalizer::HyphenateRomajiSuffixes(s);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(NumberBlockForms, DaiOrdinalsNeedBlanks) {
  // The blanks belong to the searched form. " DAI 1 " therefore cannot match inside " DAI 10 ",
  // and "DAI 3 X" fails for want of a leading blank.
  const Case cases[] = {{u"X DAI 3 Y", u"X 3RD Y"},
                        {u" DAI 10 ", u" 10TH "},
                        {u" DAI 1 ", u" 1ST "},
                        {u"DAI 3 X", u"DAI 3 X"},
                        {u"", u""}};
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    JapaneseNormalizer::ReplaceDaiOrdinals(s);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
  }
}

TEST(NumberBlockForms, BuildingWordsInEnglish) {
  // Case is ignored and whole words are needed, so biru converts and BIRUX does not. APATO 3 ends
  // up with a single blank although APT. brings its own.
  const Case cases[] = {
      {u"biru", u"BLDG. "},                {u"BIRUDEINGU", u"BUILDING "},
      {u"APATO 3", u"APT. 3"},              {u"BIRUX", u"BIRUX"},
      {u"NICHI HON", u"JAPAN "},            {u"NICHI", u"NICHI"},
      {u"KITA BIRU", u"NORTH BLDG. "},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    JapaneseNormalizer::NormalizeBuildingRomaji(nullptr, s);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
  }
  UniString empty = Make(u"");
  // Empty input is answered with code 151.
  EXPECT_EQ(JapaneseNormalizer::NormalizeBuildingRomaji(nullptr, empty), 151);
}

TEST(NumberBlockForms, NumeralsAndSubBuildings) {
  UniString numeral = Make(u"二十 一丁目 ６");
  // The table's replacement for 二十 is " 20 ", whose closing blank stands beside the one already in
  // the text; hence the two blanks after 20.
  JapaneseNormalizer::ConvertNumerals(nullptr, numeral, true);
  // Whole words only: 一丁目 keeps its numeral.
  EXPECT_EQ(Text(numeral), u"20  一丁目 6");
  struct Flagged {
    std::u16string input;
    bool toReference;
    std::u16string expected;
  };
  // The same bracketed number is given with the flag on and off, and only the first is converted.
  // 地階・階層不明 gives one BASEMENT, with nothing left of its second half.
  const Flagged cases[] = {
      {u"\uFF0812\uFF09", true, u"(12)"},
      {u"\uFF0812\uFF09", false, u"\uFF0812\uFF09"},
      {u"地階", true, u"BASEMENT"},
      {u"地階・階層不明", true, u"BASEMENT"},
      {u"株式会社", true, u"K.K. "},
  };
  for (const Flagged& c : cases) {
    UniString s = Make(c.input);
    JapaneseNormalizer::RomanizeSubBuilding(nullptr, s, c.toReference);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
    EXPECT_TRUE(IsConsistent(s));
  }
  UniString empty = Make(u"");
  EXPECT_EQ(JapaneseNormalizer::RomanizeSubBuilding(nullptr, empty, true), 151);
}

TEST(NumberBlockForms, ConversionsUseTheirRowsOnly) {
  // The romaji conversion never takes a reference row, the Japanese one
  // never a romaji row.
  UniString reference = Make(u"&#12499;&#12523;");
  // 0 comes back when no row applied and the text is unchanged; the call below returns 155 after a
  // replacement.
  EXPECT_EQ(RomajiWordsToEnglish(nullptr, reference), 0);
  EXPECT_EQ(Text(reference), u"&#12499;&#12523;");
  EXPECT_EQ(JapaneseWordsToEnglish(nullptr, reference), 155);
  EXPECT_EQ(Text(reference), u"BLDG. ");
  UniString romaji = Make(u"BIRU");
  EXPECT_EQ(JapaneseWordsToEnglish(nullptr, romaji), 0);
  EXPECT_EQ(Text(romaji), u"BIRU");
  UniString floors = Make(u"1&#38542; &#22320;&#38542;");
  FloorFormsToLatin(nullptr, floors);
  // 階 after a digit is kept as a reference; only the full form 地階 becomes BASEMENT.
  EXPECT_EQ(Text(floors), u"1&#38542; BASEMENT");
}

}  // namespace
}  // namespace QV
