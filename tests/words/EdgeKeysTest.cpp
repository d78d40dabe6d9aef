#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "tests/words/TokenListSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"

namespace QV {
namespace {

using namespace ModelTesting;
using namespace TokenTesting;

class EdgeKeysTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  TestRegion region_;
};

TEST_F(EdgeKeysTest, SignificantWord) {
  struct Case {
    std::u16string text;
    std::int16_t kind;
    std::int32_t maxLength;
    std::u16string word;
  };
  const Case cases[] = {
      {u"ROAD STREET", 1, 100, u"STREET"},          // only street types: the longest
      {u"STREET ROAD", 1, 100, u"STREET"},
      {u"KINGSTON ROAD", 1, 100, u"KINGSTON"},      // the name, not the type
      {u"KINGSTON ROAD", 1, 2, u"KI"},
      {u"OLD  KINGSTON ROAD", 1, 100, u"KINGSTON"}, // a later name word of 4 or more wins
      {u"KINGSTON OLD", 1, 100, u"KINGSTON"},       // a short word after a name is skipped
      {u"NORTH ROAD", 1, 100, u"NORTH"},            // compass before street type
      {u"MAJOR ROAD", 1, 100, u"MAJOR"},            // class 0x80 before compass and type
      {u"NORTH MAJOR", 1, 100, u"MAJOR"},
      {u"BLOCK TOWER", 3, 100, u"BLOCK"},           // building words, kind 3: the first of equals
      {u"TOWER BUILDING", 3, 100, u"BUILDING"},
      {u"ST. JOHNS", 1, 100, u"JOHNS"},
      {u"", 1, 100, u""},
  };
  for (const Case& c : cases) {
    UniString text = U(c.text);
    ReduceToSignificantWord(region_.get(), text, Country::kGBR, c.kind, c.maxLength);
    EXPECT_EQ(Text(text), c.word) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(EdgeKeysTest, SignificantWordOfAScriptThatGrowsWhenLookedUp) {
  // Ideographs and Hangul read as Latin take several letters each: the
  // lookups must not run out of the word list's scratch room.
  std::u16string text = u"\u9B4D\u4E25\u4E53\uFF1D\u2E20\u5332\u2833";
  text.append(18, u'\uCDCD');
  // The name is the word's first 20 characters in their Latin reading: the
  // full-width sign sends the word through the Japanese passes before the
  // Chinese and Korean ones, so 魍, 乓 and 匲 take their Japanese readings
  // (BOU, HAU, REN), ＝ its Japanese word (IKŌRU), and 严, which has no
  // Japanese reading, its pinyin (YAN).
  std::u16string latin = u"BOUYANHAUIKORUREN";
  for (int i = 0; i < 13; ++i) latin += u"CHWEK";
  for (std::int32_t country : {Country::kCOL, Country::kKOR}) {
    UniString word = U(text);
    ReduceToSignificantWord(region_.get(), word, country, 1, 100);
    EXPECT_EQ(Text(word), latin) << country;
  }
}

TEST_F(EdgeKeysTest, EdgeAndMiddleKeys) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  struct Case {
    std::u16string text;
    Keys plain, significant;
  };
  const Case cases[] = {
      {u"A", {}, {}},
      {u"AB", {u"AB_L", u"AB_R"}, {u"AB_L", u"AB_R"}},
      {u"KINGSTON ROAD", {u"KI_L", u"OAD_R"}, {u"KI_L", u"TON_R", u"INGST_M"}},
      {u"ELGIN ROAD", {u"EL_L", u"OAD_R"}, {u"EL_L", u"GIN_R", u"ELGIN_M"}},
      {u"MAIN ROAD", {u"MA_L", u"OAD_R"}, {u"MA_L", u"AIN_R"}},
  };
  for (const Case& c : cases) {
    ProcessorTokenList plain(region_.get()), significant(region_.get());
    tokenizer.AddEdgeKeys(U(c.text), plain, true);
    tokenizer.AddSignificantEdgeKeys(U(c.text), significant);
    EXPECT_EQ(Texts(plain), c.plain) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(Texts(significant), c.significant) << std::string(c.text.begin(), c.text.end());
  }
  ProcessorTokenList left(region_.get());
  tokenizer.AddEdgeKeys(U(u"AB"), left, false);
  EXPECT_EQ(Texts(left), (Keys{u"AB_L"}));
}

TEST_F(EdgeKeysTest, TokenizeEdgeKeys) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool noLeft;
    Keys keys;
  };
  const Case cases[] = {
      {Country::kGBR, u"old kingston road", false, {u"KI_L", u"TON_R", u"OL_L"}},
      {Country::kGBR, u"old kingston road", true, {u"KI_L", u"TON_R"}},
      {Country::kGBR, u"hollingsworth", false, {u"HO_L", u"RTH_R"}},
      {Country::kGBR, u" ", false, {}},
      {Country::kFRA, u"rue victor hugo", false,
       {u"HU_L", u"UGO_R", u"RU_L", u"VI_L", u"TOR_R"}},
      // The last French word gives its edges whatever its length.
      {Country::kFRA, u"rue victor x", false, {u"VI_L", u"TOR_R", u"RU_L", u"X_L", u"X_R"}},
      {Country::kJPN, u"ABC", false, {}},
      // Words whose consonant key has 4 characters or fewer (SHBY, KMT) give none.
      {Country::kJPN, u"SHIBUYA KUMAMOTO", false, {u"OTO_R", u"SH_L"}},
      {Country::kJPN, u"SHINJUKU KUMAMOTO", false, {u"OTO_R", u"SH_L", u"UKU_R"}},
      {Country::kJPN, u"SHINJUKU KUMAMOTO", true, {u"OTO_R", u"UKU_R"}},
  };
  for (const Case& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), c.country, 4, 1);
    ProcessorTokenList list(region_.get());
    UniString text = U(c.text);
    tokenizer.TokenizeEdgeKeys(text, list, c.noLeft);
    EXPECT_EQ(Texts(list), c.keys) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace QV
