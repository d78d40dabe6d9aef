// Tests of the Taiwanese company, contact and rest grammars (country 218,
// element ids 28, 29, 30), through their GrammarSets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

using TaiwanTesting::TaiwanCase;
using LineEndGrammarsTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Covers elements 28, 29 and 30, which here take a company, a contact and whatever is left of a
// line. Their cases carry the element id, and this function turns it into the token class handed
// to the fixture's Check; an id other than 28 or 29 falls through to TOKEN_CLASS_REST. The last
// test runs no text but registers all three grammars into one registry and checks the combined
// order.
std::int32_t ClassOf(std::int32_t elementId) {
  if (elementId == 28) return TOKEN_CLASS_CMP;
  return elementId == 29 ? TOKEN_CLASS_CONTACT : TOKEN_CLASS_REST;
}

constexpr std::int32_t CMP = TOKEN_CLASS_CMP;
constexpr std::int32_t CONTACT = TOKEN_CLASS_CONTACT;
constexpr std::int32_t REST = TOKEN_CLASS_REST;

TEST_F(LineEndGrammarsTWNTest, Companies) {
  // A name may have 30 characters before "公司", which gives an end of 32; with 31 nothing is found,
  // not a shortened name. The space in "台北科技有限 公司" is dropped from the token but counted in the
  // end, hence 9 for eight characters.
  const TaiwanCase cases[] = {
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
  for (const TaiwanCase& c : cases) Check(c, ClassOf(c.elementId));
}

TEST_F(LineEndGrammarsTWNTest, Contacts) {
  // The number after "会员" is optional: "台北会员 12" ends at 4 + 1 + 2 = 7, but eleven digits are too
  // many, so the token closes at 4 and the digits stay unread.
  const TaiwanCase cases[] = {
      {29, u"王小昌", {{CONTACT, u"王小昌", 3, "R"}}, 3},
      {29, u"小明昌", {{CONTACT, u"小明昌", 3, "R"}}, 3},
      // "王" taken, nothing before "昌": the optional word is not given back.
      {29, u"王昌", {}, 0},
      {29, u"王一二三四五六昌", {}, 0},
      {29, u"台北会员 12", {{CONTACT, u"台北会员12", 3, "R"}}, 7},
      {29, u"台北会员12345678901", {{CONTACT, u"台北会员", 3, "R"}}, 4},
      {29, u"会员", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, ClassOf(c.elementId));
}

TEST_F(LineEndGrammarsTWNTest, TheRestOfTheLine) {
  // In the first case two separators are passed over and eleven characters taken, which gives 13;
  // the line break stays unread. Only one punctuation mark is skipped, so ";,X" keeps its comma,
  // and trailing spaces remain in the text. At 151 characters the rule fails outright instead of
  // cutting at 150.
  const TaiwanCase cases[] = {
      {30, u", Hello world\r\n", {{REST, u"Hello world", 2, ""}}, 13},
      {30, u";,X", {{REST, u",X", 2, ""}}, 3},
      {30, u"end of text  ", {{REST, u"end of text  ", 2, ""}}, 13},
      {30, u"A\rB", {{REST, u"A", 2, ""}}, 1},
      {30, u"  \r\n", {}, 0},
      {30, u"", {}, 0},
      {30, std::u16string(150, u'台') + u"\n", {{REST, std::u16string(150, u'台'), 2, ""}}, 150},
      {30, std::u16string(151, u'台'), {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, ClassOf(c.elementId));
}

TEST_F(LineEndGrammarsTWNTest, RegisteredWords) {
  KeywordRegistry registry(&rules);
  // The order of the ids fixes the indexes checked below: 28 adds the first three words, 29 the
  // next three, and 30 adds none.
  for (std::int32_t id : {28, 29, 30}) {
    GrammarSet set(&rules, &contexts, 218, id, TOKEN_CLASS_REST);
    set.RegisterHints(registry);
  }
  const char16_t* names[] = {u"m_usYOUXIAN", u"m_usGONGSI", u"m_usTOUZI",
                             u"m_usHUIYUAN", u"m_usWANG",   u"m_usCHANG"};
  ASSERT_EQ(registry.GetEntries().Count(), 6u);
  for (std::uint64_t i = 0; i < 6; ++i) EXPECT_EQ(S(registry.GetEntries()[i].name), names[i]);
  // These two code units are "投资", the word that keeps "台北投资公司" from matching in the company
  // table.
  EXPECT_EQ(S(registry.GetEntries()[2].value), u"\u6295\u8D44");
  EXPECT_EQ(S(registry.GetEntries()[3].description), u"\"HUIYUAN\" Hanzi, Member");
}

}  // namespace
}  // namespace QV
