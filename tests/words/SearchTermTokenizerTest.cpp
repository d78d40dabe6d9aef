#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ModelTestSupport.h"
#include "tests/words/TokenListSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"

namespace QV {
namespace {

using namespace ModelTesting;
using namespace TokenTesting;

class SearchTermTokenizerTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  TestRegion region_;
};

struct TermCase {
  std::int32_t country;
  std::int32_t mode;
  std::u16string text;
  Keys main, second;
};

TEST_F(SearchTermTokenizerTest, KeysByMode) {
  const TermCase cases[] = {
      {Country::kGBR, 4, u"kingston road",
       {u"KINGSTONROAD", u"KNGSTNRD", u"KINGSTON", u"KNGSTN"},
       {u"KI_L", u"TON_R", u"INGST_M"}},
      {Country::kGBR, 0, u"kingston road",
       {u"KINGSTONROAD", u"KNGSTNRD", u"KI_L", u"TON_R", u"INGST_M", u"KINGSTON", u"KNGSTN"},
       {}},
      {Country::kGBR, 2, u"kingston road",
       {u"KINGSTONROAD", u"KNGSTNRD", u"KINGSTON", u"KNGSTN"}, {}},
      // Mode 3 keeps only edge keys, all in the second list.
      {Country::kGBR, 3, u"kingston road", {}, {u"KI_L", u"TON_R", u"INGST_M"}},
      {Country::kGBR, 4, u"main 12",
       {u"%12", u"MAIN12", u"MN12", u"MAIN"}, {u"MA_L", u"AIN_R"}},
      // One word where street types are fused: its significant word is a
      // key of its own and gives the edge keys.
      {Country::kDEU, 4, u"hauptstrasse", {u"HAUPTSTRASE", u"HPTSTRS", u"HAUPT"},
       {u"HA_L", u"UPT_R", u"HAUPT_M"}},
      {Country::kDEU, 0, u"hauptstrasse",
       {u"HAUPTSTRASE", u"HPTSTRS", u"HAUPT", u"HA_L", u"UPT_R", u"HAUPT_M"}, {}},
      {Country::kDEU, 2, u"hauptstrasse", {u"HAUPTSTRASE", u"HPTSTRS", u"HAUPT"}, {}},
  };
  for (const TermCase& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), c.country, c.mode, 1);
    ProcessorTokenList main(region_.get()), second(region_.get());
    UniString text = U(c.text);
    tokenizer.TokenizeSearchTerm(text, main, second, false);
    EXPECT_EQ(Texts(main), c.main) << "mode " << c.mode;
    EXPECT_EQ(Texts(second), c.second) << "mode " << c.mode;
  }
}

// A German street whose fused type is typed with a letter missing (or a
// Straße short of its S and T after a T) gets the keys of the whole type (the name's significant word and its edges) on top
// of its own, so the street is found; a name ending in -st keeps its own
// keys, with or without a full stop.
TEST_F(SearchTermTokenizerTest, TypeWithALetterMissingKeyedAsTheWholeType) {
  auto keys = [&](const std::u16string& text, std::int32_t mode) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kDEU, mode, 1);
    ProcessorTokenList main(region_.get()), second(region_.get());
    UniString t = U(text);
    tokenizer.TokenizeSearchTerm(t, main, second, false);
    Keys all = Texts(main);
    const Keys more = Texts(second);
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  auto holdsAll = [](const Keys& all, const Keys& part) {
    return std::all_of(part.begin(), part.end(), [&](const std::u16string& k) {
      return std::find(all.begin(), all.end(), k) != all.end();
    });
  };
  const struct {
    std::u16string typed, whole;
    Keys name;
  } cases[] = {
      {u"ORANIENST.", u"ORANIENSTR.", {u"ORANIEN", u"IEN_R"}},
      {u"ORANIENTRA\u00DFE", u"ORANIENSTRA\u00DFE", {u"ORANIEN", u"IEN_R"}},
      {u"MARIENPLAZ", u"MARIENPLATZ", {u"MARIEN", u"IEN_R"}},
      // Straße short of its S and T after a name ending in T.
      {u"HAUPTRA\u00DFE", u"HAUPTSTRA\u00DFE", {u"HAUPT", u"UPT_R"}},
  };
  for (std::int32_t mode : {0, 4}) {
    for (const auto& c : cases) {
      const Keys typed = keys(c.typed, mode);
      const std::string trace = std::string(c.whole.begin(), c.whole.end()) + " mode " +
                                std::to_string(mode);
      EXPECT_TRUE(holdsAll(typed, keys(c.whole, mode))) << trace;
      EXPECT_TRUE(holdsAll(typed, c.name)) << trace;
    }
    EXPECT_TRUE(holdsAll(keys(u"ORANIENST.", mode), keys(u"ORANIENST", mode))) << mode;
    // The edge keys of the name's end are not those of "FOR".
    const Keys forst = keys(u"FORST", mode);
    EXPECT_FALSE(holdsAll(forst, {u"FOR_R"})) << "mode " << mode;
    EXPECT_TRUE(holdsAll(keys(u"FORST.", mode), forst)) << "mode " << mode;
  }
}

// The form memo knows a form only under the settings and lists it was
// recorded with, and keeps a bounded number of forms.
TEST_F(SearchTermTokenizerTest, FormMemoAnswersUnderOneContext) {
  ProcessorTokenList l1(region_.get()), l2(region_.get());
  const SearchFormMemo::Context a{&l1, &l1, false, 4, 1, 0, 3, 0, 0, 0};
  SearchFormMemo::Context otherGroup = a;
  otherGroup.group = 4;
  SearchFormMemo::Context otherList = a;
  otherList.second = &l2;
  SearchFormMemo::Context otherMode = a;
  otherMode.mode = 0;
  SearchFormMemo::Context otherKind = a;
  otherKind.wordKind = 3;
  struct Step {
    std::u16string form;
    const SearchFormMemo::Context* context;
    bool seen;
  };
  const Step steps[] = {
      {u"HAUPTSTRASSE", &a, false},         {u"HAUPTSTRASSE", &a, true},
      {u"HAUPTSTRASSF", &a, false},         {u"HAUPTSTRASS", &a, false},
      {u"HAUPTSTRASSE", &otherGroup, false}, {u"HAUPTSTRASSE", &otherList, false},
      {u"HAUPTSTRASSE", &otherMode, false},  {u"HAUPTSTRASSE", &otherKind, false},
      {u"HAUPTSTRASSF", &a, true},          {u"HAUPTSTRASSE", &a, true},
  };
  SearchFormMemo memo;
  for (const Step& step : steps) {
    EXPECT_EQ(memo.Seen(U(step.form), *step.context), step.seen)
        << std::string(step.form.begin(), step.form.end()) << " group " << step.context->group;
  }
  // Three forms are held; five more fill the memo, and a form beyond that is
  // never known.
  for (char16_t c : std::u16string(u"ABCDE")) EXPECT_FALSE(memo.Seen(U(std::u16string(1, c)), a));
  EXPECT_FALSE(memo.Seen(U(u"F"), a));
  EXPECT_FALSE(memo.Seen(U(u"F"), a));
  EXPECT_TRUE(memo.Seen(U(u"E"), a));
  EXPECT_TRUE(memo.Seen(U(u"HAUPTSTRASSE"), a));
}

// Keying the texts of one term with a form memo attached and the pattern
// numbers extracted beforehand gives the lists that keying every text in
// full gives: groups, lists and the French code strings are kept apart.
TEST_F(SearchTermTokenizerTest, FormMemoAndPreparedNumbersKeepTheKeys) {
  struct Step {
    std::uint64_t group;
    std::u16string text;
  };
  struct Case {
    std::int32_t country;
    std::int32_t mode;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {Country::kDEU, 4,
       {{3, u"Berberstra\u00DFe"}, {3, u"BERBERSTRASSE"}, {3, u"BERBERSTRASSE"},
        {3, u"berberstrasse 12"}, {3, u"BERBERSTRASSE 12 A"}}},
      // Groups 0 and 1 keep their own tokens in mode 4.
      {Country::kDEU, 4, {{0, u"HAUPTSTRASSE"}, {1, u"HAUPTSTRASSE"}, {1, u"hauptstrasse"}}},
      {Country::kDEU, 0, {{2, u"AM ALTEN MARKT"}, {2, u"am alten markt"}, {5, u"AM ALTEN MARKT"}}},
      {Country::kGBR, 4, {{2, u"kingston road"}, {2, u"KINGSTON ROAD"}, {2, u"KINGSTON RD"}}},
      {Country::kFRA, 0,
       {{1, u"rue victor hugo|tnx"}, {1, u"RUE VICTOR HUGO"}, {1, u"rue victor hugo|ntx"}}},
  };
  for (const Case& c : cases) {
    ProcessorTokenizer full(region_.get(), c.country, c.mode, 1);
    ProcessorTokenizer memoized(region_.get(), c.country, c.mode, 1);
    ProcessorTokenList fullMain(region_.get()), fullSecond(region_.get());
    ProcessorTokenList main(region_.get()), second(region_.get());
    {
      const SearchFormMemoScope scope(memoized);
      for (const Step& step : c.steps) {
        full.SetGroup(step.group);
        UniString a = U(step.text);
        full.TokenizeSearchTerm(a, fullMain, fullSecond, false);
        memoized.SetGroup(step.group);
        const UniString text = U(step.text);
        ProcessorTokenizer::VariantNumbers numbers(region_.get());
        memoized.ExtractVariantNumbers(text, numbers);
        UniString b(text);
        memoized.TokenizeSearchTerm(b, main, second, false, &numbers);
        EXPECT_EQ(Text(b), Text(a));
      }
    }
    SCOPED_TRACE(testing::Message() << "country " << c.country << " mode " << c.mode);
    EXPECT_EQ(Texts(main), Texts(fullMain));
    EXPECT_EQ(Texts(second), Texts(fullSecond));
    ASSERT_EQ(main.Count(), fullMain.Count());
    for (std::uint64_t i = 0; i < main.Count(); ++i) {
      EXPECT_EQ(main[i]->m_ulGroup, fullMain[i]->m_ulGroup) << i;
    }
  }
}

TEST_F(SearchTermTokenizerTest, FrenchCodeString) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kFRA, 0, 1);
  ProcessorTokenList main(region_.get()), second(region_.get());
  UniString text = U(u"rue victor hugo|tnx");
  tokenizer.TokenizeSearchTerm(text, main, second, false);
  EXPECT_EQ(Text(text), u"RUE VICTOR HUGO");
  const Keys keys = Texts(main);
  // T: the word itself; N: raw text keys and edge keys; X: nothing.
  const Keys coded{u"RUE", u"VICTOR", u"VCTR", u"VI_L", u"TOR_R"};
  ASSERT_GE(keys.size(), coded.size());
  EXPECT_EQ(Keys(keys.begin(), keys.begin() + 5), coded);
  EXPECT_EQ(std::find(keys.begin(), keys.end(), u"HG"), keys.end());
  // Outside mode 0 the "|" stays part of the term.
  tokenizer.SetMode(4);
  UniString other = U(u"rue victor hugo|tnx");
  tokenizer.TokenizeSearchTerm(other, main, second, false);
  EXPECT_EQ(Text(other), u"RUE VICTOR HUGO TNX");
}

TEST_F(SearchTermTokenizerTest, WordKindTwoAddsNothing) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 2);
  ProcessorTokenList main(region_.get()), second(region_.get());
  UniString text = U(u"KINGSTON ROAD 12");
  tokenizer.TokenizeSearchTerm(text, main, second, false);
  EXPECT_EQ(main.Count() + second.Count(), 0u);
}

TEST_F(SearchTermTokenizerTest, TaiwanShortTermsAndLanes) {
  for (std::int32_t mode : {0, 1, 2, 3, 4, 5}) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kTWN, mode, 1);
    ProcessorTokenList main(region_.get()), second(region_.get());
    UniString text = U(u"A");
    tokenizer.TokenizeSearchTerm(text, main, second, false);
    EXPECT_EQ(main.Count() + second.Count() > 0, mode == 1 || mode == 5) << "mode " << mode;
  }
  for (std::uint64_t source : {0u, 1u}) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kTWN, 4, 1);
    tokenizer.SetSourceIndex(source);
    ProcessorTokenList main(region_.get()), second(region_.get());
    UniString text = U(u"LANE 5");
    tokenizer.TokenizeSearchTerm(text, main, second, false);
    ASSERT_GT(main.Count(), 0u);
    EXPECT_EQ(Texts(main)[0] == u"%5", source == 1) << "source " << source;
  }
}

TEST_F(SearchTermTokenizerTest, FirstWordKeyAndThreshold) {
  for (std::uint16_t threshold : {48, 49}) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
    tokenizer.SetThreshold(threshold);
    ProcessorTokenList main(region_.get()), second(region_.get());
    UniString text = U(u"ABBOTTS HIGHFIELD");
    tokenizer.TokenizeSearchTerm(text, main, second, false);
    const Keys keys = Texts(main);
    EXPECT_EQ(std::find(keys.begin(), keys.end(), u"ABOTS") != keys.end(), threshold == 48);
    EXPECT_NE(std::find(keys.begin(), keys.end(), u"ABBOTTS"), keys.end());
  }
  // Without a word of 6 or more the key stays whatever the threshold.
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  tokenizer.SetThreshold(60);
  ProcessorTokenList main(region_.get()), second(region_.get());
  UniString text = U(u"OLD ABBEY");
  tokenizer.TokenizeSearchTerm(text, main, second, false);
  const Keys keys = Texts(main);
  EXPECT_EQ(keys.back(), u"OLD");
}

TEST_F(SearchTermTokenizerTest, VariantPatternKeys) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 1, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddVariantPatternKeys(U(u"MAIN 12"), list);
  EXPECT_EQ(Texts(list), (Keys{u"%12", u"#%12"}));
  tokenizer.SetMode(4);
  ProcessorTokenList none(region_.get());
  tokenizer.AddVariantPatternKeys(U(u"MAIN"), none);
  EXPECT_EQ(none.Count(), 0u);

  ProcessorTokenizer colombia(region_.get(), Country::kCOL, 4, 1);
  ProcessorTokenList both(region_.get());
  colombia.AddVariantPatternKeys(U(u"CALLE 12 # 34"), both);
  EXPECT_EQ(Texts(both), (Keys{u"%12", u"%12%34", u"%34%12"}));
}

TEST_F(SearchTermTokenizerTest, NumberAndNameKeys) {
  struct Case {
    std::int32_t country;
    std::int32_t reduced;
    std::u16string text;
    Keys keys;
  };
  const Case cases[] = {
      {Country::kDEU, 0, u"HAUPT 12", {u"HPT12", u"HPT~1", u"HAUPT"}},
      {Country::kGBR, 0, u"KINGSTON 12 ROAD", {u"KNGSTN12RD", u"KINGSTON", u"KNGSTN12", u"KNGSTN"}},
      {Country::kGBR, 1, u"KINGSTON 12 ROAD", {u"KNGSTN12RD", u"KNGSTN12", u"KNGSTN"}},
      // A first word of 18 consonants keeps "~" but loses the "1" at 19 characters.
      {Country::kDEU, 0, u"BCDFGHJKLMNPQRSTVW",
       {u"BCDFGHJKLMNPQRSTVW", u"BCDFGHJKLMNPQRSTVW~"}},
      {Country::kDEU, 0, u"", {}},
  };
  for (const Case& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), c.country, 4, 1);
    tokenizer.SetReducedVariants(c.reduced);
    ProcessorTokenList list(region_.get());
    tokenizer.AddNumberAndNameKeys(U(c.text), list);
    EXPECT_EQ(Texts(list), c.keys) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(SearchTermTokenizerTest, StreetNameKeys) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kUSA, 4, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddStreetNameKeys(U(u"NORTH MAIN"), list);
  EXPECT_EQ(Texts(list), (Keys{u"MN\u00A7", u"MN", u"MN$", u"MN$\u00A7"}));
}

}  // namespace
}  // namespace QV
