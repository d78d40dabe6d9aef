// Tests of the Japanese rest (element id 30) and contact (29) grammars
// through their GrammarSets, and of what they register.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"
#include "tests/cjk/framework/jpn/SingleRuleScan.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using JapaneseTesting::SingleRuleScan;
using Testing::S;
using RestGrammarJPNTest = JapaneseGrammarTest;
using ContactGrammarJPNTest = JapaneseGrammarTest;

// REST and CONTACT serve twice here: as the class each test hands to GrammarSet and as the class
// expected on the tokens that come back.
constexpr std::int32_t REST = TOKEN_CLASS_REST;
constexpr std::int32_t CONTACT = TOKEN_CLASS_CONTACT;

// The token text and the end position count different things. The end is an offset into the raw
// input, so for ", ご不在時は管理人室へ" it is 12, the comma and space plus ten kept characters. Likewise
// 3F奥\n山田様方 ends at 8 although its token holds seven characters, since the line break is consumed
// but not kept.
TEST_F(RestGrammarJPNTest, TakesTheLineAndWhatFollowsALineBreak) {
  ExpectCases(probe, {
      {30, u", ご不在時は管理人室へ", {{REST, u"ご不在時は管理人室へ", 2, ""}}, 12},
      // A next line that begins with the postal sign stays out.
      {30, u"3F奥\n〒100-0001 東京都", {{REST, u"3F奥", 2, ""}}, 3},
      {30, u"3F奥 〒100-0001", {{REST, u"3F奥", 2, ""}}, 3},
      {30, u"3F奥\n山田様方", {{REST, u"3F奥山田様方", 2, ""}}, 8},
      {30, u"\n山田様方", {{REST, u"山田様方", 2, ""}}, 5},
      {30, u"\r山田", {{REST, u"山田", 2, ""}}, 3},
      // A leading ideographic comma is not passed over.
      {30, u"、裏口", {{REST, u"、裏口", 2, ""}}, 3},
  });
}

// An end of -1 with no tokens stands for a refusal. The lengths 151 and 150 pin both sides of the
// limit, so a change of the limit in either direction fails one of the two checks.
TEST_F(RestGrammarJPNTest, RefusesPostalSignBlanksAndOverlongLines) {
  ExpectCases(probe, {
      {30, u"〒100", {}, -1},
      {30, u"   ", {}, -1},
      {30, u"", {}, -1},
      {30, std::u16string(151, u'あ'), {}, -1},
  });
  // 150 characters are still one line's rest.
  const auto scan = probe.Scan(30, std::u16string(150, u'あ'));
  ASSERT_EQ(scan.tokens.size(), 1u);
  EXPECT_EQ(scan.end, 150);
}

TEST_F(RestGrammarJPNTest, RegistersThePostalSign) {
  // The registry is declared outside the block so that it outlives the GrammarSet. The entries are
  // read after the set is gone, which shows that they do not depend on a live grammar.
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 30, REST);
    ASSERT_EQ(set.GetRuleStack()->GetCount(), 1u);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 1u);
  EXPECT_EQ(S(registry.GetEntries()[0].value), u"〒");
  EXPECT_EQ(S(registry.GetEntries()[0].description), u"Japanese postal code sign");
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"m_csPostalSign");
}

// In these cases names in Japanese script weigh 1 and romanised ones 2. A title or suffix gives
// the flag R, while a romanised name without a title gives M.
TEST_F(ContactGrammarJPNTest, NamesWithSuffixesTitlesAndGivenNames) {
  ExpectCases(probe, {
      {29, u"鈴木先生", {{CONTACT, u"鈴木先生", 1, "R"}}, 4},
      {29, u"総務部 山田 宛", {{CONTACT, u"総務部 山田 宛", 1, "R"}}, 8},
      {29, u"宛", {{CONTACT, u"宛", 1, "R"}}, 1},
      {29, u"MR JOHN", {{CONTACT, u"MR JOHN", 2, "R"}}, 7},
      {29, u"TARO YAMADA", {{CONTACT, u"TARO YAMADA", 2, "M"}}, 11},
      {29, u"KEI TANAKA", {{CONTACT, u"KEI TANAKA", 2, "M"}}, 10},
      {29, u"SONY", {{CONTACT, u"SONY", 2, "M"}}, 4},
      {29, u"ミスター山田", {{CONTACT, u"ミスター山田", 1, "R"}}, 6},
  });
}

TEST_F(ContactGrammarJPNTest, SingleRulesRefuse) {
  // The rule field is the zero-based place on the contact stack of seven rules, so 6 is the last
  // one. Moving a rule on that stack means renumbering these cases.
  const struct {
    std::uint64_t rule;
    std::u16string text;
  } cases[] = {
      {2, u"MRJOHN"},
      {4, u"SONY CORPORATION"},
      // The female list takes AKI before the list for either gets AKIRA.
      {5, u"AKIRA TANAKA"},
      {6, u"YAMADA TARO JIRO"},
      // Romanised rules never run on Japanese text, nor the title rule on
      // romanised text.
      {5, u"TARO YAMADA 様"},
      {3, u"SENSEI TARO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Testing::Narrow(c.text));
    const auto scan = SingleRuleScan(&rules, &contexts, 29, c.rule, c.text);
    EXPECT_TRUE(scan.tokens.empty());
    // SingleRuleScan returns the raw scan position, which stays 0 when nothing is taken; the
    // probe's cases write -1 for the same result.
    EXPECT_EQ(scan.end, 0);
  }
  // This is the counterpart of YAMADA TARO JIRO above: the same rule accepts the two words, so it
  // is the third word that makes it refuse.
  const auto yamada = SingleRuleScan(&rules, &contexts, 29, 6, u"YAMADA TARO");
  ASSERT_EQ(yamada.tokens.size(), 1u);
  EXPECT_EQ(yamada.tokens[0].text, u"YAMADA TARO");
}

TEST_F(ContactGrammarJPNTest, RegistersTitlesNamesThenAte) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 29, CONTACT);
    ASSERT_EQ(set.GetRuleStack()->GetCount(), 7u);
    set.RegisterHints(registry);
  }
  // The ASSERT guards the fixed indexes below: with fewer than six entries, reading entry 5 would
  // go past the end.
  ASSERT_EQ(registry.GetEntries().Count(), 6u);
  EXPECT_EQ(S(registry.GetEntries()[5].name), u"m_sAte");
  EXPECT_EQ(S(registry.GetEntries()[5].value), u"宛");
  EXPECT_EQ(S(registry.GetEntries()[5].description), u"\"ATE\" Kanji, addressed to");
}

}  // namespace
}  // namespace QV
