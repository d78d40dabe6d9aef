// Kana to romaji: syllables, combinations, long vowels, sokuon, n, blanks
// between scripts, punctuation and the statuses.

#include "text/passes/KanaRomanization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Narrow;
using UniStringTesting::Text;

// Each row is run once per mode, each time from a fresh string, because KanaToRomaji rewrites its
// argument in place. A new row needs both texts even where the modes agree.
struct Case {
  std::u16string input;
  std::u16string macrons;   // mode 1
  std::u16string spelled;   // mode 0
};

// The buffer check is an EXPECT, so after a failure the text is still returned and compared. With
// a null `status` the value the pass returned is dropped.
std::u16string Romaji(const std::u16string& input, std::uint8_t mode, int* status = nullptr) {
  UniString s = Make(input);
  const int st = KanaToRomaji(s, mode);
  EXPECT_TRUE(RomanizationTesting::KeepsLengths(s));
  if (status != nullptr) *status = st;
  return Text(s);
}

// Mode 1 folds many long vowels into one macron letter where mode 0 writes two letters, but not
// every pair folds: ぐう gives gū, while くう stays kuu in both modes. In half-width kana the voicing
// mark is a unit of its own, so the two units ｶﾞ must be read together as ga.
TEST(KanaToRomaji, SyllablesAndLongVowels) {
  const Case cases[] = {
      {u"とうきょう", u"t\u014Dky\u014D", u"toukyou"},
      {u"ほっかいどう", u"hokkaid\u014D", u"hokkaidou"},
      {u"コー", u"k\u014D", u"koo"},
      {u"ラーメン", u"r\u0101men", u"raamen"},
      {u"こお", u"k\u014D", u"koo"},
      {u"とお", u"too", u"too"},
      {u"ぐう", u"g\u016B", u"guu"},
      {u"くう", u"kuu", u"kuu"},
      {u"おお", u"\u014D", u"ou"},
      {u"えい", u"ei", u"ei"},
      {u"をう", u"wou", u"wou"},
      {u"きょう", u"ky\u014D", u"kyou"},
      {u"しゅう", u"sh\u016B", u"shuu"},
      {u"きょお", u"kyoo", u"kyoo"},
      {u"ぢゃ", u"jiya", u"jiya"},
      {u"ティ", u"tei", u"tei"},
      {u"ヴァ", u"vua", u"vua"},
      {u"ｷｮｳﾄ", u"ky\u014Dto", u"kyouto"},
      {u"ｶﾞｯｺｳ", u"gakk\u014D", u"gakkou"},
      {u"ﾄﾞｵ", u"doo", u"doo"},
      {u"どお", u"d\u014D", u"doo"},
      {u"ｳﾞ", u"u", u"u"},
      {u"ｼﾞ", u"ji", u"ji"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Romaji(c.input, 1), c.macrons) << Narrow(c.macrons);
    EXPECT_EQ(Romaji(c.input, 0), c.spelled) << Narrow(c.spelled);
  }
}

// A small っ doubles the first consonant of the next syllable (っぱ gives ppa), turns into t before
// ch (matcha), and writes nothing before a vowel or at the end. Width matters before h: っは gives
// ha but ｯﾊ gives hha. The apostrophe keeps ん apart from a following vowel or y, so しんや is shin'ya
// while さんぽ is plain sanpo.
TEST(KanaToRomaji, SokuonAndSyllabicN) {
  const Case cases[] = {
      {u"がっこう", u"gakk\u014D", u"gakkou"},
      {u"まっちゃ", u"matcha", u"matcha"},
      {u"いっしょ", u"issho", u"issho"},
      {u"っじゃ", u"zja", u"zja"},
      {u"っは", u"ha", u"ha"},
      {u"っぱ", u"ppa", u"ppa"},
      {u"ｯﾊ", u"hha", u"hha"},
      {u"ｯﾊﾟ", u"ppa", u"ppa"},
      {u"ｯﾊﾞ", u"bba", u"bba"},
      {u"っつ", u"ttsu", u"ttsu"},
      {u"っあ", u"a", u"a"},
      {u"っ", u"", u""},
      {u"しんいち", u"shin'ichi", u"shin'ichi"},
      {u"しんや", u"shin'ya", u"shin'ya"},
      {u"さんぽ", u"sanpo", u"sanpo"},
      {u"ぐんま", u"gunma", u"gunma"},
      {u"シンオオサカ", u"shin'\u014Dsaka", u"shin'ousaka"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Romaji(c.input, 1), c.macrons) << Narrow(c.macrons);
    EXPECT_EQ(Romaji(c.input, 0), c.spelled) << Narrow(c.spelled);
  }
}

// A change of script adds a blank but a change of width does not: かカ gets one, カｶ none. Order
// counts too: ABCか gets a blank and かa does not, and the same holds for a Han character before or
// after か. The comma 、 brings blanks only when more text follows it.
TEST(KanaToRomaji, BlanksBetweenScriptsAndPunctuation) {
  const Case cases[] = {
      {u"かカ", u"ka ka", u"ka ka"},
      {u"カｶ", u"kaka", u"kaka"},
      {u"ABCか", u"ABC ka", u"ABC ka"},
      {u"かa", u"kaa", u"kaa"},
      {u"か\uFF11", u"ka 1", u"ka 1"},
      {u"(か", u"(ka", u"(ka"},
      {u"-か", u"-ka", u"-ka"},
      {u"か ー", u"ka ", u"ka "},
      {u"かー", u"ka ", u"ka "},
      {u"か、き", u"ka,  ki", u"ka,  ki"},
      {u"、", u",", u","},
      {u"か、", u"ka,", u"ka,"},
      {u"かゝ", u"ka,", u"ka,"},
      {u"か。", u"ka.", u"ka."},
      {u"か\u3000\u3000き", u"ka  ki", u"ka  ki"},
      {u"\u3007", u"0", u"0"},
      {u"カ・キ", u"ka.ki", u"ka.ki"},
      {u"\uFF21\uFF22", u"AB", u"AB"},
      {u"\u4E00か", u"\u4E00 ka", u"\u4E00 ka"},
      {u"か\u4E00", u"ka\u4E00", u"ka\u4E00"},
      {u"\U0002000Bか", u"\U0002000B ka", u"\U0002000B ka"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Romaji(c.input, 1), c.macrons) << Narrow(c.macrons);
    EXPECT_EQ(Romaji(c.input, 0), c.spelled) << Narrow(c.spelled);
  }
}

TEST(KanaToRomaji, StatusComparesUnitCounts) {
  int status = -1;
  Romaji(u"おう", 1, &status);
  EXPECT_EQ(status, 155);  // two units became one
  Romaji(u"おう", 0, &status);
  EXPECT_EQ(status, 0);
  Romaji(u"きょう", 1, &status);
  EXPECT_EQ(status, 0);    // k, y, ō
  Romaji(u"ABC", 1, &status);
  EXPECT_EQ(status, 0);
  // Empty input is the exception to the count rule: zero units stay zero units, yet the status is
  // 155.
  EXPECT_EQ(Romaji(u"", 1, &status), u"");
  EXPECT_EQ(status, 155);
}

TEST(KanaToRomaji, LongestOutputsFitTheBuffer) {
  // っち writes four units for two: the buffer of four units per input unit
  // (mode 1) and eight (mode 0) holds every combination, even repeated.
  std::u16string input;
  // Five units repeated 50 times make 250, so the limits below are 1000 and 2000 units. The last ッ
  // of one round meets the first ッ of the next, which also puts two of them in a row.
  for (int i = 0; i < 50; ++i) input += u"ッチャーッ";
  const std::u16string one = Romaji(input, 1);
  const std::u16string zero = Romaji(input, 0);
  EXPECT_EQ(one.substr(0, 4), u"tch\u0101");
  EXPECT_EQ(zero.substr(0, 5), u"tchaa");
  EXPECT_LE(one.size(), 4 * input.size());
  EXPECT_LE(zero.size(), 8 * input.size());
}

}  // namespace
}  // namespace QV
