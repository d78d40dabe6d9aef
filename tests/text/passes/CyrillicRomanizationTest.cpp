// Cyrillic romanisation, conversion passes 4, 5 and 24 to 31.

#include "text/passes/CyrillicRomanization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;

struct Case {
  int pass;
  std::u16string input;
  std::u16string expected;
};

TEST(RomanizationCyrillic, PerLanguage) {
  const Case cases[] = {
      // Russian, ASCII: Е and Ё spelt with Y at a word start.
      {4, u"Ёлка ёж Щука", u"Yëlka yëzh Shchuka"},
      {4, u"Елена Петровна", u"Yelena Petrovna"},
      {4, u"Щёлково", u"Shchëlkovo"},
      {4, u"Съезд", u"S\"ezd"},
      {4, u"село-Ельня", u"selo-Yel'nya"},
      {4, u"Жук ЖУК", u"Zhuk ZHUK"},
      // Russian, one letter for one.
      {5, u"Щёлково", u"\u015C\u00EBlkovo"},
      {5, u"Юрьев", u"\u00DBrev"},
      {5, u"ЭЯ", u"\u00C8\u00C2"},
      // Ukrainian.
      {24, u"Київ", u"Kyiv"},
      {24, u"Їжак", u"Yizhak"},
      {24, u"Щорс", u"Schors"},
      {24, u"Ґрунт", u"Grunt"},
      {24, u"Європа", u"Yevropa"},
      {25, u"Київ", u"Kyjiv"},
      {25, u"Ель", u"Yel'"},
      // Macedonian.
      {26, u"Ѓорче Петров", u"Gjorche Petrov"},
      {26, u"Џамија", u"Djamija"},
      {27, u"Џамија", u"D\u017Eamija"},
      {27, u"Ѓорче", u"Gor\u010De"},
      // Belarusian: і is no letter of pass 28 and stays Cyrillic.
      {28, u"Ўзда", u"Wzda"},
      {28, u"Мінск", u"M\u0456nsk"},
      {29, u"Берасце", u"Byerastsye"},
      // Bulgarian, one function for both numbers.
      {30, u"България", u"Bulgaria"},
      {30, u"БЪЛГАРИЯ", u"BULGARIA"},
      {30, u"бЪлГаРиЯ", u"bUlGaRiA"},
      {30, u"София", u"Sofia"},
      {30, u"Щастие", u"Shtastie"},
      {30, u"Ъгъл Ямбол", u"Agal Yambol"},
      {31, u"Ямбол", u"Yambol"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyPass(c.pass, c.input), c.expected) << "pass " << c.pass;
  }
}

TEST(RomanizationCyrillic, StatusFollowsTheUnitCount) {
  EXPECT_EQ(RunPass(RomanizeRussianDiacritic, u"Щёлково").status, 0);
  EXPECT_EQ(RunPass(RomanizeRussianDiacritic, u"Юрьев").status, 155);
  EXPECT_EQ(RunPass(RomanizeRussianAscii, u"Щука").status, 155);
  EXPECT_EQ(RunPass(RomanizeBulgarian, u"").status, 0);
}

TEST(RomanizationCyrillic, LettersOutsideALanguageAreKept) {
  // Ђ, Ћ and the historic letters are no letters of any pass; Щ is none of
  // Macedonian.
  EXPECT_EQ(RunPass(RomanizeRussianAscii, u"Ђ Ћ ѣ Ѳ").text, u"Ђ Ћ ѣ Ѳ");
  EXPECT_EQ(RunPass(RomanizeMacedonianAscii, u"Щит").text, u"Щit");
  // Mixed scripts keep everything else, a surrogate pair included.
  EXPECT_EQ(RunPass(RomanizeRussianAscii, u"ул. Ленина 5, Αθ \U00020000").text,
            u"ul. Lenina 5, Αθ \U00020000");
}

TEST(RomanizationCyrillic, RightQuotationMark) {
  // Passes 28, 29 and 30 make it a double quotation mark, the others keep it.
  EXPECT_EQ(RunPass(RomanizeBelarusianE, u"п\u2019е").text, u"p\"e");
  EXPECT_EQ(RunPass(RomanizeBelarusianYe, u"п\u2019е").text, u"p\"ye");
  EXPECT_EQ(RunPass(RomanizeBulgarian, u"п\u2019е").text, u"p\"e");
  EXPECT_EQ(RunPass(RomanizeRussianAscii, u"п\u2019е").text, u"p\u2019e");
  EXPECT_EQ(RunPass(RomanizeUkrainianE, u"п\u2019е").text, u"p\u2019e");
}

}  // namespace
}  // namespace QV
