// Hyphenated administrative suffixes and the suffix tests of readings.

#include "text/japanese/AdministrativeSuffixes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Narrow;
using UniStringTesting::Text;

// Drives the romaji suffix splitter and the Kanji and kana ending helpers over small tables of
// inputs. A row's text is built into a UniString, rewritten in place, then compared with the
// expected text and checked with IsConsistent. The city and ward flags go straight to the
// splitter, so one input can be tried with a rule on and off. The ending tests return a bool and
// need no table.
TEST(NormalizeAdministrativeSuffixes, SuffixRules) {
  struct Case {
    std::u16string input;
    // Gates the SHI rule: SAPPOROSHI splits with true and stays whole with false. KAWANISHI stays
    // whole even with true.
    bool city;
    // Gates the KU rule in the same way; KU with nothing before it is left alone.
    bool ward;
    std::u16string expected;
  };
  // A split at the end of the text also adds one blank, while OSAKA-FU, already hyphenated, gains
  // none. GIFU stays whole but GIFUKEN splits. NI-SHIKU loses its misplaced hyphen and becomes
  // NISHI-KU.
  const Case cases[] = {
      {u"OSAKAFU", false, false, u"OSAKA-FU "},
      {u"OSAKA-FU", false, false, u"OSAKA-FU"},
      {u"AFU", false, false, u"AFU"},
      {u"GIFU", false, false, u"GIFU"},
      {u"GIFUKEN", false, false, u"GIFU-KEN "},
      {u"SAPPOROSHI", true, false, u"SAPPORO-SHI "},
      {u"SAPPOROSHI", false, false, u"SAPPOROSHI"},
      {u"KAWANISHI", true, false, u"KAWANISHI"},
      {u"CHIYODAKU", false, true, u"CHIYODA-KU "},
      {u"CHIYODAKU", false, false, u"CHIYODAKU"},
      {u"KU", false, true, u"KU"},
      {u"NI-SHIKU", false, true, u"NISHI-KU "},
      {u"NAKACHO", false, false, u"NAKA-CHO "},
      {u"NAKACHOU", false, false, u"NAKA-CHOU "},
      {u"NAKACH\u014C", false, false, u"NAKA-CH\u014C "},
      {u"CH\u014C", false, false, u"CH\u014C"},
      {u"TOKYOTO", false, false, u"TOKYO-TO "},
      {u"TOUKYOUTO", false, false, u"TOUKYOU-TO "},
      {u"T\u014CKY\u014CTO", false, false, u"T\u014CKY\u014C-TO "},
      {u"HOKKAID\u014C SAPPORO", false, false, u"HOKKAI-D\u014C SAPPORO"},
      {u"HOKKAID\u014C", false, false, u"HOKKAID\u014C"},
      {u"T\u014CKY\u014CTO CHIYODA", false, false, u"T\u014CKY\u014C-TO CHIYODA"},
      {u"  OSAKAFU  ", false, false, u"OSAKA-FU "},
      {u"NISHIGUN", false, false, u"NISHI-GUN "},
      {u"OKAMURA", false, false, u"OKA-MURA "},
      {u" ", true, true, u" "},
      {u"X", true, true, u"X"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    JapaneseNormalizer::NormalizeAdministrativeSuffixes(s, c.city, c.ward);
    EXPECT_EQ(Text(s), c.expected) << Narrow(c.input);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(NormalizeAdministrativeSuffixes, ReadingSuffixTests) {
  // Only the last character counts: 市役所 begins with 市 and still fails.
  EXPECT_TRUE(JapaneseNormalizer::EndsWithKanjiShi(Make(u"札幌市")));
  EXPECT_FALSE(JapaneseNormalizer::EndsWithKanjiShi(Make(u"市役所")));
  EXPECT_FALSE(JapaneseNormalizer::EndsWithKanjiShi(Make(u"")));
  EXPECT_TRUE(JapaneseNormalizer::EndsWithKanjiKu(Make(u"中央区")));
  EXPECT_FALSE(JapaneseNormalizer::EndsWithKanjiKu(Make(u"中央")));
  struct Case {
    std::u16string input;
    std::u16string expected;
  };
  // イチ is replaced only at the end, so ナゴヤイチ shrinks by one unit and イチバ is untouched.
  const Case cases[] = {{u"ナゴヤイチ", u"ナゴヤシ"}, {u"イチ", u"シ"}, {u"シ", u"シ"},
                        {u"イチバ", u"イチバ"}, {u"", u""}};
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    JapaneseNormalizer::ReplaceTrailingIchiByShi(s);
    EXPECT_EQ(Text(s), c.expected);
    EXPECT_TRUE(IsConsistent(s));
  }
}

}  // namespace
}  // namespace QV
