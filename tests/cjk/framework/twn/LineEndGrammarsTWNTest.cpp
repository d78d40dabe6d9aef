// Tests of the Taiwanese company, contact and rest grammars (country 218,
// element ids 28, 29, 30), through their GrammarSets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

// One token as class, text, weight and flags ("L", "M", "R" as set).
struct Token {
  std::int32_t tokenClass;
  std::u16string text;
  std::int32_t weight;
  std::string flags;
  bool operator==(const Token& o) const {
    return tokenClass == o.tokenClass && text == o.text && weight == o.weight && flags == o.flags;
  }
};

struct Case {
  std::int32_t elementId;
  std::u16string text;
  std::vector<Token> tokens;
  std::int32_t end;  // the start, 0, when nothing is found
};

class LineEndGrammarsTWNTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u);
    EXPECT_EQ(contexts.GetUsed(), 0u);
  }
  void Check(const Case& c) {
    SCOPED_TRACE(::testing::Message() << c.elementId << " " << Testing::Narrow(c.text));
    const std::int32_t tokenClass = c.elementId == 28   ? TOKEN_CLASS_CMP
                                    : c.elementId == 29 ? TOKEN_CLASS_CONTACT
                                                        : TOKEN_CLASS_REST;
    GrammarSet set(&rules, &contexts, 218, c.elementId, tokenClass);
    ScanState state(&rules, &contexts);
    state.BeginText();
    set.Run(state, U(c.text));
    std::vector<Token> tokens;
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      const ParseItem& item = state.Item(i);
      std::string flags;
      if (item.info.LeftMatch) flags += 'L';
      if (item.info.MiddleMatch) flags += 'M';
      if (item.info.RightMatch) flags += 'R';
      tokens.push_back({item.tokenClass, S(item.text), item.info.MatchingWeight, flags});
    }
    EXPECT_TRUE(tokens == c.tokens);
    EXPECT_EQ(state.position, c.end);
  }
  ZBRL::HeapManager rules{1u << 22, "TWN rules"};
  ZBRL::HeapManager contexts{1u << 22, "TWN contexts"};
};

constexpr std::int32_t CMP = TOKEN_CLASS_CMP;
constexpr std::int32_t CONTACT = TOKEN_CLASS_CONTACT;
constexpr std::int32_t REST = TOKEN_CLASS_REST;

TEST_F(LineEndGrammarsTWNTest, Companies) {
  const Case cases[] = {
      {28, u"台北科技有限公司", {{CMP, u"台北科技有限公司", 3, "R"}}, 8},
      {28, u"台北科技公司", {{CMP, u"台北科技公司", 3, "R"}}, 6},
      // The name ends at the first company word.
      {28, u"台北公司科技有限公司", {{CMP, u"台北公司", 3, "R"}}, 4},
      // "有限" without "公司" is part of the name.
      {28, u"台北有限科技公司", {{CMP, u"台北有限科技公司", 3, "R"}}, 8},
      {28, u"台北科技有限 公司", {{CMP, u"台北科技有限公司", 3, "R"}}, 9},
      {28, std::u16string(30, u'台') + u"公司", {{CMP, std::u16string(30, u'台') + u"公司", 3, "R"}},
       32},
      {28, std::u16string(31, u'台') + u"公司", {}, 0},
      {28, u"公司", {}, 0},
      {28, u"台北投资公司", {}, 0},
      {28, u"台北科技", {}, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(LineEndGrammarsTWNTest, Contacts) {
  const Case cases[] = {
      {29, u"王小昌", {{CONTACT, u"王小昌", 3, "R"}}, 3},
      {29, u"小明昌", {{CONTACT, u"小明昌", 3, "R"}}, 3},
      // "王" taken, nothing before "昌": the optional word is not given back.
      {29, u"王昌", {}, 0},
      {29, u"王一二三四五六昌", {}, 0},
      {29, u"台北会员 12", {{CONTACT, u"台北会员12", 3, "R"}}, 7},
      {29, u"台北会员12345678901", {{CONTACT, u"台北会员", 3, "R"}}, 4},
      {29, u"会员", {}, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(LineEndGrammarsTWNTest, TheRestOfTheLine) {
  const Case cases[] = {
      {30, u", Hello world\r\n", {{REST, u"Hello world", 2, ""}}, 13},
      {30, u";,X", {{REST, u",X", 2, ""}}, 3},
      {30, u"end of text  ", {{REST, u"end of text  ", 2, ""}}, 13},
      {30, u"A\rB", {{REST, u"A", 2, ""}}, 1},
      {30, u"  \r\n", {}, 0},
      {30, u"", {}, 0},
      {30, std::u16string(150, u'台') + u"\n", {{REST, std::u16string(150, u'台'), 2, ""}}, 150},
      {30, std::u16string(151, u'台'), {}, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(LineEndGrammarsTWNTest, RegisteredWords) {
  KeywordRegistry registry(&rules);
  for (std::int32_t id : {28, 29, 30}) {
    GrammarSet set(&rules, &contexts, 218, id, TOKEN_CLASS_REST);
    set.RegisterHints(registry);
  }
  const char16_t* names[] = {u"m_usYOUXIAN", u"m_usGONGSI", u"m_usTOUZI",
                             u"m_usHUIYUAN", u"m_usWANG",   u"m_usCHANG"};
  ASSERT_EQ(registry.GetEntries().Count(), 6u);
  for (std::uint64_t i = 0; i < 6; ++i) EXPECT_EQ(S(registry.GetEntries()[i].name), names[i]);
  EXPECT_EQ(S(registry.GetEntries()[2].value), u"\u6295\u8D44");
  EXPECT_EQ(S(registry.GetEntries()[3].description), u"\"HUIYUAN\" Hanzi, Member");
}

}  // namespace
}  // namespace QV
