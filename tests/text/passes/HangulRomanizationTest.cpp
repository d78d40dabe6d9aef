// Hangul romanisation (passes 12, 32, 33, 34, 36, 14 and 35), the hyphen
// rules and the syllable helpers.

#include "text/passes/HangulRomanization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using RomanizationTesting::ApplyPass;
using RomanizationTesting::RunPass;
using UniStringTesting::Make;
using UniStringTesting::Text;

struct Case {
  std::u16string input;
  std::u16string expected;
};

TEST(RomanizationHangul, SyllableDecomposition) {
  // 한: initial ㅎ (18), vowel ㅏ (0), final ㄴ (4).
  EXPECT_EQ(Text(DecomposeFirstHangulSyllable(Make(u"한국"))), u"\u1112\u1161\u11AB");
  // No final: two jamo.
  EXPECT_EQ(Text(DecomposeFirstHangulSyllable(Make(u"서울"))), u"\u1109\u1165");
  EXPECT_EQ(Text(DecomposeFirstHangulSyllable(Make(u"a한"))), u"a한");
  EXPECT_EQ(Text(DecomposeFirstHangulSyllable(Make(u""))), u"");
  EXPECT_EQ(Text(RomanizeFirstHangulSyllable(Make(u"국"))), u"G U G ");
  EXPECT_EQ(Text(RomanizeFirstHangulSyllable(Make(u"와"))), u" WA  ");
  EXPECT_EQ(Text(RomanizeFirstHangulSyllable(Make(u"x"))), u"x");
}

TEST(RomanizationHangul, InitialsAndVowelsOnly) {
  const Case cases[] = {
      {u"서울", u"SEOU"},
      {u"부산", u"BUSA"},
      // Other letters are upper-cased too.
      {u"서울abc", u"SEOUABC"},
      {u"뭐 최", u"MWEO COE"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyPass(12, c.input), c.expected);
  EXPECT_EQ(RunPass(RomanizeHangulSimple, u"서울").status, 155);
  EXPECT_EQ(RunPass(RomanizeHangulSimple, u"아").status, 0);
}

TEST(RomanizationHangul, AssimilationAndWordEnds) {
  const Case cases[] = {
      {u"서울", u"SEOUL"},
      {u"한국어", u"HANGUGEO"},
      {u"국민", u"GUKMIN"},
      {u"신라", u"SINRA"},
      {u"별래", u"BYEOLLAE"},
      {u"밥 먹다", u"BAP MEOKDA"},
      // A hyphen or a full stop keeps the plain final; a space or the end
      // takes the word-final form.
      {u"국-민", u"GUG-MIN"},
      {u"국.", u"GUG."},
      {u"국", u"GUK"},
      {u"국\u3000", u"GUK\u3000"},
      {u"같이", u"GATI"},
      {u"값", u"GABS"},
      // Only the previous final's letters are replaced by the cluster.
      {u"독립", u"DOKRIP"},
      {u"강릉", u"GANGREUNG"},
      {u"의", u"UI"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyPass(34, c.input), c.expected);
  EXPECT_EQ(RunPass(RomanizeHangul, u"").status, 0);
}

TEST(RomanizationHangul, AssimilationTableLookups) {
  EXPECT_EQ(HangulAssimilationRow(0x110B), 0);   // ㅇ, silent
  EXPECT_EQ(HangulAssimilationRow(0x1100), 1);   // ㄱ
  EXPECT_EQ(HangulAssimilationRow(0x1112), 13);  // ㅎ
  EXPECT_EQ(HangulAssimilationRow(0x110D), 18);  // ㅉ
  EXPECT_EQ(HangulAssimilationRow(0), kHangulEndOfWordRow);
  EXPECT_EQ(HangulAssimilationRow(0x1113), -1);
  EXPECT_EQ(HangulAssimilationColumn(0x11A8), 0);
  EXPECT_EQ(HangulAssimilationColumn(0x11AE), 1);
  EXPECT_EQ(HangulAssimilationColumn(0x11B8), 2);
  EXPECT_EQ(HangulAssimilationColumn(0x11BC), 3);
  EXPECT_EQ(HangulAssimilationColumn(0x11AF), 4);
  EXPECT_EQ(HangulAssimilationColumn(0x11AB), -1);
  EXPECT_STREQ(HangulAssimilationTable[HangulAssimilationRow(0x1105)][4], "LL");
  EXPECT_STREQ(HangulAssimilationTable[HangulAssimilationRow(0x110E)][3], "NGCH");
  EXPECT_STREQ(HangulAssimilationTable[kHangulEndOfWordRow][3], "NG");
}

TEST(RomanizationHangul, HyphenRules) {
  const struct {
    int pass;
    std::u16string input;
    std::u16string expected;
  } cases[] = {
      {36, u"수원시 장안구", u"SUWON-SI JANGAN-GU"},
      {36, u"종로동", u"JONGRO-DONG"},
      {36, u"양평군", u"YANGPYEONG-GUN"},
      {36, u"사면", u"SA-MYEON"},
      {32, u"종로동", u"JORO-DO"},
      {32, u"사면", u"SA-MYEO"},
      {33, u"종로동", u"JORO-DO"},
      // No listed suffix, or a result not longer than the suffix.
      {36, u"가나다라마", u"GANADARAMA"},
      {36, u"시", u"SI"},
      {32, u"면", u"MYEO"},
      // SI at the very start does not count.
      {36, u"시구", u"SI-GU"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyPass(c.pass, c.input), c.expected) << "pass " << c.pass;
  }
  EXPECT_EQ(RunPass(RomanizeHangulSimpleHyphenated, u"종로동").status, 155);
  EXPECT_EQ(RunPass(RomanizeKoreanHyphenated, u"종로동").status, 0);
  // The hyphen rules themselves.
  UniString s = Make(u"ABSIXGU");
  HyphenateSiGu(s);
  EXPECT_EQ(Text(s), u"AB-SIXGU");
  UniString t = Make(u"GU");
  HyphenateKoreanSuffix(t, 0xAD6C, true);  // 구, not longer than GU
  EXPECT_EQ(Text(t), u"GU");
}

TEST(RomanizationHangul, ChainedPasses) {
  // Passes 14 and 35: the Hangul pass, then the Hanja readings.
  EXPECT_EQ(ApplyPass(14, u"서울 漢字"), u"SEOU HAN CA");
  EXPECT_EQ(ApplyPass(35, u"서울 漢字"), u"SEOUL HAN CA");
  EXPECT_EQ(ApplyPass(33, u"漢字"), u"HAN CA");
  // A reading keeps its space before a space of the text.
  EXPECT_EQ(ApplyPass(36, u"大韓民國 서울"), u"TAY HAN MIN KWUK  SEOUL");
}

}  // namespace
}  // namespace QV
