// Tests of the Japanese company grammar (element id 28) through its
// GrammarSet, of its shared rule stack, and of what it registers.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/CompanyGrammarJPN.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using Testing::S;
using CompanyGrammarJPNTest = JapaneseGrammarTest;

// Runs short Japanese texts through the grammar of element id 28 and compares the tokens and the
// stop position with tables. A row holds the element id, the text, the expected tokens (class,
// text, weight, match flags) and the end position, with -1 and no tokens for a refused text. The
// probe and the two heaps come from the fixture. The last two tests leave scanning aside: one
// follows the static rule stack that live grammar objects share, the other reads the keywords a
// GrammarSet registers.
constexpr std::int32_t CMP = TOKEN_CLASS_CMP;

// End positions count characters of the input. In the last row the scan stops at 8, before the
// blank and 12; without that blank the same text is refused in RefusedForms.
TEST_F(CompanyGrammarJPNTest, JapaneseCompanyNames) {
  ExpectCases(probe, {
      {28, u"株式会社山田商事", {{CMP, u"株式会社山田商事", 2, "R"}}, 8},
      // Only the short-form rule takes a name that ends in digits: left match.
      {28, u"（株）山田商事123", {{CMP, u"（株）山田商事123", 2, "L"}}, 10},
      {28, u"（株）山田商事", {{CMP, u"（株）山田商事", 2, "R"}}, 7},
      {28, u"株式会社 山田商事 大阪支店", {{CMP, u"株式会社 山田商事 大阪支店", 2, "R"}}, 14},
      {28, u"山田商事㈱東京支店内", {{CMP, u"山田商事㈱東京支店内", 2, "R"}}, 10},
      {28, u"山田商事株式会社", {{CMP, u"山田商事株式会社", 2, "R"}}, 8},
      {28, u"ＡＢＣ株式会社", {{CMP, u"ＡＢＣ株式会社", 2, "R"}}, 7},
      {28, u"東京本社", {{CMP, u"東京本社", 2, "R"}}, 4},
      {28, u"株式会社山田商事 12", {{CMP, u"株式会社山田商事", 2, "R"}}, 8},
  });
}

TEST_F(CompanyGrammarJPNTest, RomanisedCompanyNames) {
  ExpectCases(probe, {
      {28, u"NIPPON EXPRESS 12A", {{CMP, u"NIPPON EXPRESS", 2, "R"}}, 14},
      {28, u"KK", {{CMP, u"KK", 2, "R"}}, 2},
      {28, u"ABC TRADING LIMITED", {{CMP, u"ABC TRADING LIMITED", 2, "R"}}, 19},
  });
}

TEST_F(CompanyGrammarJPNTest, RefusedForms) {
  ExpectCases(probe, {
      {28, u"株式会社山田商事12", {}, -1},
      {28, u"山田商事", {}, -1},
      {28, u"山田一郎", {}, -1},
      {28, u"3 JO 5", {}, -1},
      {28, u"12-5 TOKYO BANK", {}, -1},
      {28, u"ABC BLDG 3RD FLOOR", {}, -1},
      {28, u"KK ABC", {}, -1},
      {28, u" KK", {}, -1},
      {28, u"", {}, -1},
  });
}

// Both sides of each limit are tried: 4 + 25 characters end at 29 and one more is refused, 13 + 2
// end at 15 and one more is refused.
TEST_F(CompanyGrammarJPNTest, NameAndHeadOfficeLengthLimits) {
  const std::u16string kabushiki = u"株式会社";
  const auto with = [](std::size_t n) { return std::u16string(n, u'あ'); };
  ExpectCases(probe, {
      {28, kabushiki + with(25), {{CMP, kabushiki + with(25), 2, "R"}}, 29},
      {28, kabushiki + with(26), {}, -1},
      {28, with(13) + u"本社", {{CMP, with(13) + u"本社", 2, "R"}}, 15},
      {28, with(14) + u"本社", {}, -1},
  });
}

TEST_F(CompanyGrammarJPNTest, ObjectsShareOneStackRebuiltAfterTheLast) {
  // A second heap shows where the rebuilt stack gets its memory, since its use can be measured
  // apart from the fixture's heap.
  ZBRL::HeapManager other{1u << 24, "other rules"};
  {
    CompanyGrammarJPN first(&rules);
    CompanyGrammarJPN second(&rules);
    ASSERT_NE(first.GetRuleStack(), nullptr);
    EXPECT_EQ(first.GetRuleStack(), second.GetRuleStack());
    EXPECT_EQ(first.GetRuleStack()->GetCount(), 7u);
  }
  // The block above must close first: the static pointer is cleared when the last object goes.
  EXPECT_EQ(CompanyGrammarJPN::Statics().stack, nullptr);
  {
    CompanyGrammarJPN again(&other);
    ASSERT_NE(again.GetRuleStack(), nullptr);
    EXPECT_EQ(again.GetRuleStack()->GetCount(), 7u);
    EXPECT_GT(other.GetUsed(), 0u);
  }
  // Zero use proves that the last object gave back the whole stack.
  EXPECT_EQ(other.GetUsed(), 0u);
}

TEST_F(CompanyGrammarJPNTest, RegistersListsThenCompanyWords) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 28, CMP);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 13u);
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"s_akusCompanyHintsSorted");
  EXPECT_EQ(S(registry.GetEntries()[3].name), u"g_kusSHITEN");
}

}  // namespace
}  // namespace QV
