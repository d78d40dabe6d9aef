// Tests of the Japanese sub-locality grammar (element id 22): the whole
// grammar through its GrammarSet (the Kyoto street forms), single start
// rules run alone, its rule stack's lifecycle and what it registers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cjk/framework/GrammarRun.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/DblDependentLocalityGrammarJPN.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using JapaneseTesting::JapaneseScan;
using JapaneseTesting::JapaneseToken;
using Testing::S;
using DblDependentLocalityGrammarJPNTest = JapaneseGrammarTest;

// Checks the grammar of element id 22 at two levels. Table tests send a text through the fixture's
// probe, where earlier start rules can take it before later ones. The Alone tests lift one rule
// off the shared stack by its index and run it by itself, so that a refusal can be pinned on that
// rule. Both compare token class, text, weight, match flags and the stop position. The remaining
// tests cover the life of the static stack, including builds that run out of memory, and the order
// of the registered keywords.
constexpr std::int32_t DDLO = TOKEN_CLASS_DDLO;
constexpr std::int32_t STREET = TOKEN_CLASS_STREET;

// The start rules by their place on the stack (the order they are tried).
enum StartRule : std::uint64_t {
  // The values are indexes into the built stack and must follow its push order; a rule inserted or
  // moved there shifts the ones after it. Positions 1 to 4 have no name here, so the next named
  // rule is 5.
  kKyotoStreet2 = 0,
  kRule1 = 5,
  kRule2 = 6,
  kRule3 = 7,
  kRule6 = 8,
  kRule14 = 9,
  kRule4 = 10,
  kRule5 = 11,
  kRule7 = 12,
  kRule12 = 13,
  kRule13 = 14,
  kRule15 = 15,
  kRule16 = 16,
  kRule17 = 17,
  kRule18 = 18,
  kRule19 = 19,
  kRule4L = 20,
  kRule2L = 21,
  kRule7L = 22,
  kRule3L = 23,
  kRule5L = 24,
  kRule6L = 25,
  kRule8L = 26,
  // The last index, 27, agrees with the count of 28 start rules that the lifecycle tests expect.
  kRule1L = 27,
};

// One start rule of the grammar, run alone from the start of `text`.
JapaneseScan RunAlone(ZBRL::Allocator* rules, ZBRL::Allocator* contexts, std::uint64_t index,
                      const std::u16string& text) {
  // The set must outlive the run. It keeps the shared stack, and so the borrowed rule, alive; as
  // it is declared first, it is also destroyed last.
  GrammarSet set(rules, contexts, JapaneseTesting::kJapan, 22, DDLO);
  RuleStack one(rules);
  // With a single entry on the stack no other start rule can take the text, so the outcome belongs
  // to the rule at this index.
  one.Push(set.GetRuleStack()->At(index));
  ScanState state(rules, contexts);
  state.BeginText();
  const UniString input = Testing::U(text);
  RunGrammarStack(&one, state, input, contexts, DDLO, true);
  // The position is read after the run: it is the end of the match, or still the start when
  // nothing was found.
  JapaneseScan scan{{}, state.position};
  for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
    const ParseItem& item = state.Item(i);
    // Flags are added in the fixed order L, M, R, because the expected values are compared as
    // plain strings: a middle and right match must read "MR", not "RM".
    std::string flags;
    if (item.info.LeftMatch) flags += 'L';
    if (item.info.MiddleMatch) flags += 'M';
    if (item.info.RightMatch) flags += 'R';
    scan.tokens.push_back({item.tokenClass, S(item.text), item.info.MatchingWeight, flags});
  }
  return scan;
}

// Here the first field is a place on the rule stack, not an element id as in the rows for
// ExpectCases.
struct AloneCase {
  std::uint64_t rule;
  std::u16string text;
  std::vector<JapaneseToken> tokens;
  std::int32_t end;  // -1: nothing found
};

void ExpectAlone(ZBRL::Allocator* rules, ZBRL::Allocator* contexts,
                 const std::vector<AloneCase>& cases) {
  for (const AloneCase& c : cases) {
    // The trace names rule and text in a failure message, since the rows of a table share the same
    // two checks.
    SCOPED_TRACE(::testing::Message() << "rule at " << c.rule << ", text \""
                                      << Testing::Narrow(c.text) << "\"");
    const JapaneseScan scan = RunAlone(rules, contexts, c.rule, c.text);
    EXPECT_EQ(scan.tokens, c.tokens);
    // A refused text leaves the position where the run began, which is 0 here, so -1 in the table
    // is compared as 0.
    EXPECT_EQ(scan.end, c.end < 0 ? 0 : c.end);
  }
}

// A match gives two tokens in one step, the street with its direction and then the town. In the
// first row 五条西洞院 (5), 東入 (2) and 二丁目 (3) make the street text of 10 characters, and 本町 brings the
// end to 12.
TEST_F(DblDependentLocalityGrammarJPNTest, KyotoStreetForms) {
  ExpectCases(probe, {
      {22, u"五条西洞院東入二丁目本町",
       {{STREET, u"五条西洞院東入二丁目", 3, "LR"}, {DDLO, u"本町", 3, "R"}}, 12},
      {22, u"上長者町通烏丸東入中之町",
       {{STREET, u"上長者町通烏丸東入", 3, "LR"}, {DDLO, u"中之町", 3, "R"}}, 12},
      {22, u"下長者町通油小路下ル亀屋町",
       {{STREET, u"下長者町通油小路下ル", 3, "LR"}, {DDLO, u"亀屋町", 3, "R"}}, 13},
      // Only a Kanji numeral or one digit with 丁目 belongs to 下ル.
      {22, u"下長者町通油小路下ル二丁目亀屋町",
       {{STREET, u"下長者町通油小路下ル二丁目", 3, "LR"}, {DDLO, u"亀屋町", 3, "R"}}, 16},
      {22, u"下長者町通油小路下ル12丁目亀屋町",
       {{STREET, u"下長者町通油小路下ル", 3, "LR"}, {DDLO, u"12丁目亀屋町", 3, "R"}}, 17},
      {22, u"河原町通三条上ル二丁目下丸屋町",
       {{STREET, u"河原町通三条上ル二丁目", 3, "LR"}, {DDLO, u"下丸屋町", 3, "R"}}, 15},
      {22, u"新町通六角下ル六角町",
       {{STREET, u"新町通六角下ル", 3, "LR"}, {DDLO, u"六角町", 3, "R"}}, 10},
      {22, u"寺町五条下ル本覚寺前町",
       {{STREET, u"寺町五条下ル", 3, "LR"}, {DDLO, u"本覚寺前町", 3, "R"}}, 11},
      {22, u"寺町五条下ル二丁目本覚寺前町",
       {{STREET, u"寺町五条下ル二丁目", 3, "LR"}, {DDLO, u"本覚寺前町", 3, "R"}}, 14},
      // 入 is the direction's; the ル after it goes to the town.
      {22, u"上長者町通烏丸東入ル中之町",
       {{STREET, u"上長者町通烏丸東入", 3, "LR"}, {DDLO, u"ル中之町", 3, "R"}}, 13},
      {22, u"上長者町通烏丸上ル中之町",
       {{STREET, u"上長者町通烏丸上ル", 3, "LR"}, {DDLO, u"中之町", 3, "R"}}, 12},
      // 町 more than eight characters after 上: the 道/通 street form.
      {22, u"上長者通烏丸東入中之町",
       {{STREET, u"上長者通烏丸東入", 3, "LR"}, {DDLO, u"中之町", 3, "R"}}, 11},
  });
}

// These rows go through the probe directly, because a later rule of the grammar may still find a
// town in such a text. What matters is that no street token comes out.
TEST_F(DblDependentLocalityGrammarJPNTest, KyotoStreetRefusals) {
  const std::vector<JapaneseTesting::JapaneseCase> cases = {
      // No town within twelve characters: neither token.
      {22, u"五条西洞院東入二丁目本覚寺前東西南北通", {}, -1},
      // A text that begins with 新道, and a town beginning with 町.
      {22, u"新道通六角下ル六角町", {}, -1},
      {22, u"新町通六角下ル町頭町", {}, -1},
  };
  for (const auto& c : cases) {
    const JapaneseScan scan = probe.Scan(c.elementId, c.text);
    SCOPED_TRACE(Testing::Narrow(c.text));
    for (const JapaneseToken& t : scan.tokens) EXPECT_NE(t.tokenClass, STREET);
  }
}

// Rule1 accepts ASCII and full-width digits before 番町, but not the Kanji numeral 一. The number is
// looked at and not consumed: 中通1番町 ends at 2, just as 中通 alone does.
TEST_F(DblDependentLocalityGrammarJPNTest, KanjiRulesOneToThreeAlone) {
  ExpectAlone(&rules, &contexts, {
      // A number and 番町 follow at once.
      {kRule1, u"中通1番町", {{DDLO, u"中通", 3, "R"}}, 2},
      {kRule1, u"中通", {{DDLO, u"中通", 3, "R"}}, 2},
      // Four characters follow without a number and 番町.
      {kRule1, u"河原町通四条上ル", {}, -1},
      {kRule1, u"中通一番町", {}, -1},
      {kRule1, u"中通１２番町", {{DDLO, u"中通", 3, "R"}}, 2},
      {kRule1, u"NAKADORI", {}, -1},
      {kRule2, u"大字東町", {{DDLO, u"大字東町", 3, "R"}}, 4},
      {kRule2, u"大字東字西町", {}, -1},
      {kRule2, u"十日市町", {{DDLO, u"十日市町", 3, "R"}}, 4},
      {kRule2, u"市場町", {{DDLO, u"市場町", 3, "R"}}, 3},
      {kRule3, u"村松町", {{DDLO, u"村松町", 3, "R"}}, 3},
      {kRule3, u"町屋町", {{DDLO, u"町屋町", 3, "R"}}, 3},
      {kRule3, u"本町町", {{DDLO, u"本町町", 3, "R"}}, 3},
  });
}

// What follows a name decides how much is kept. Rule6 cuts 本町三丁目 back to 本町 and ends at 2, yet
// with 横町 behind it the whole text becomes one token that ends at 7.
TEST_F(DblDependentLocalityGrammarJPNTest, KanjiRulesFourToSevenAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule4, u"本郷町西村", {{DDLO, u"本郷町西村", 3, "R"}}, 5},
      {kRule4, u"東町西村", {{DDLO, u"東町西村", 3, "R"}}, 4},
      // The first alternative that matches, not the longest.
      {kRule4, u"上村中町大字下字", {{DDLO, u"上村中町", 3, "R"}}, 4},
      {kRule6, u"本町三丁目", {{DDLO, u"本町", 3, "R"}}, 2},
      {kRule6, u"本町三丁目横町", {{DDLO, u"本町三丁目横町", 3, "R"}}, 7},
      {kRule7, u"駅南町", {{DDLO, u"駅南町", 3, "R"}}, 3},
      {kRule7, u"駅前", {}, -1},
      // 3条 stays in the name before 2丁目; the name stops before 3-2.
      {kRule5, u"山鼻3条2丁目", {{DDLO, u"山鼻3条", 3, "R"}}, 4},
      {kRule5, u"桜ケ丘3-2", {{DDLO, u"桜ケ丘", 3, "R"}}, 3},
      {kRule5, u"桜丘3-2", {}, -1},
      {kRule4, u"HONGO MACHI", {}, -1},
  });
}

// Several of these rules need a following part that they leave unread. 美園東1 yields 美園 and ends at
// 2, while 美園1 without the direction is refused; 十二番 needs a number after a blank, so 三番 alone and
// 三番123 both fail. The weight is 2 for many of these forms, against 3 for the centre and mansion
// forms.
TEST_F(DblDependentLocalityGrammarJPNTest, CentreDirectionAndLateRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule12, u"流通センター東", {{DDLO, u"流通センター東", 3, "MR"}}, 7},
      {kRule12, u"物流センター", {{DDLO, u"物流センター", 3, "MR"}}, 6},
      {kRule12, u"物流センター東", {{DDLO, u"物流センター", 3, "MR"}}, 6},
      {kRule12, u"通町流通センター", {}, -1},
      {kRule12, u"RYUTSU CENTER", {}, -1},
      {kRule13, u"豊岡3条通", {{DDLO, u"豊岡", 2, "MR"}}, 2},
      {kRule13, u"豊岡3条5丁目", {}, -1},
      {kRule14, u"白石通", {{DDLO, u"白石通", 2, "MR"}}, 3},
      {kRule14, u"石道", {{DDLO, u"石道", 2, "MR"}}, 2},
      {kRule14, u"大白川石通", {}, -1},
      {kRule15, u"美園東1", {{DDLO, u"美園", 2, "MR"}}, 2},
      {kRule15, u"美園1", {}, -1},
      {kRule16, u"北本荘", {{DDLO, u"北本荘", 2, "R"}}, 3},
      {kRule16, u"北北北北本荘", {}, -1},
      {kRule17, u"上田外屋敷", {{DDLO, u"上田", 3, "R"}}, 2},
      // The mansion word without a blank, after a blank.
      {kRule17, u"上田 内屋敷", {{DDLO, u"上田", 3, "R"}}, 2},
      {kRule17, u"上田内屋敷", {{DDLO, u"上田", 3, "R"}}, 2},
      {kRule18, u"十二番 5", {{DDLO, u"十二番", 2, "R"}}, 3},
      {kRule18, u"三番123", {}, -1},
      {kRule18, u"三番", {}, -1},
      {kRule19, u"上野字本町", {{DDLO, u"上野", 2, "MR"}}, 2},
  });
}

// Token text and end position differ when blanks are dropped from the token. KITA 3 JO NISHI 5
// CHOME gives KITA3JONISHI, 12 characters, but ends at 15 because the three blanks before NISHI
// ends were read too. TECHNO PARK keeps its blank, and SOUTH 1, WEST loses its blanks but keeps
// the comma.
TEST_F(DblDependentLocalityGrammarJPNTest, RomanisedBlocks) {
  ExpectCases(probe, {
      {22, u"KITA 3 JO NISHI 5 CHOME", {{DDLO, u"KITA3JONISHI", 3, "R"}}, 15},
      {22, u"KITA3JONISHI", {{DDLO, u"KITA3JONISHI", 3, "R"}}, 12},
      {22, u"KITA 3 NISHI", {{DDLO, u"KITA3NISHI", 3, "R"}}, 12},
      {22, u"TONDEN 3 JO 2 CHOME", {{DDLO, u"TONDEN3JO", 3, "R"}}, 11},
      {22, u"TAKATA, OAZA", {{DDLO, u"TAKATA", 3, "M"}, {DDLO, u"OAZA", 3, "R"}}, 12},
      {22, u"TAKATA, OOAZA", {{DDLO, u"TAKATA", 3, "M"}, {DDLO, u"OOAZA", 3, "R"}}, 13},
      {22, u"NORTH 3 WEST", {{DDLO, u"NORTH3WEST", 3, "R"}}, 12},
      {22, u"SOUTH 1, WEST 2", {{DDLO, u"SOUTH1,WEST", 3, "R"}}, 13},
      {22, u"TECHNO PARK", {{DDLO, u"TECHNO PARK", 3, "M"}}, 11},
      {22, u"TECHNOPARK", {{DDLO, u"TECHNOPARK", 3, "M"}}, 10},
      {22, u"KITA 3 NICHI", {{DDLO, u"KITA3NICHI", 3, "LR"}}, 12},
      {22, u"KITA 3 NICHI 5", {{DDLO, u"KITA3NICHI", 3, "LR"}}, 12},
      {22, u"3 JO DORI", {{DDLO, u"3JODORI", 3, "LR"}}, 9},
      {22, u"3-JO ODORI", {{DDLO, u"3-JOODORI", 3, "LR"}}, 10},
  });
}

// A leading blank changes the result. With it, HONMACHI KAMIMURA is one token ending at 18;
// without it, only HONMACHI is taken and the end is 9, past the blank. A comma directly after the
// word is passed as well: KAMI, NAKA ends at 5, KAMI 12 at 4.
TEST_F(DblDependentLocalityGrammarJPNTest, RomanisedTownsAndFreeWords) {
  ExpectCases(probe, {
      {22, u" HONMACHI KAMIMURA", {{DDLO, u"HONMACHI KAMIMURA", 3, "R"}}, 18},
      {22, u"HONMACHI KAMIMURA", {{DDLO, u"HONMACHI", 3, "R"}}, 9},
      {22, u" KOCHOMACHI HONCHO", {{DDLO, u"KOCHOMACHIHONCHO", 3, "R"}}, 18},
      {22, u"HONMACHI", {{DDLO, u"HONMACHI", 3, "R"}}, 8},
      {22, u"SHINCH\u014C", {{DDLO, u"SHINCH\u014C", 3, "R"}}, 7},
      {22, u"HONCHO-12", {{DDLO, u"HONCHO", 3, "R"}}, 6},
      {22, u"KAMI 12", {{DDLO, u"KAMI", 3, "R"}}, 4},
      {22, u"KAMI, NAKA", {{DDLO, u"KAMI", 3, "R"}}, 5},
      {22, u"KAMI SUNSHINE BLDG", {{DDLO, u"KAMI", 3, "R"}}, 4},
      {22, u"KOTONI NISHI", {{DDLO, u"KOTONI", 3, "R"}}, 6},
      // A "#" later in the text refuses the free word.
      {22, u"KAMI #5", {}, -1},
      {22, u"12 KAMI", {}, -1},
  });
}

TEST_F(DblDependentLocalityGrammarJPNTest, SharedStackIsBuiltOnceAndReleasedWithTheLast) {
  {
    GrammarSet one(&rules, &contexts, JapaneseTesting::kJapan, 22, DDLO);
    GrammarSet two(&rules, &contexts, JapaneseTesting::kJapan, 22, DDLO);
    ASSERT_EQ(one.GetRuleStack(), two.GetRuleStack());
    EXPECT_EQ(one.GetRuleStack()->GetCount(), 28u);
    // The exact count also shows that the fixture holds no object of this grammar itself; one more
    // would make it 3 and would keep the stack alive past the block.
    EXPECT_EQ(DblDependentLocalityGrammarJPN::Statics().instanceCount, 2);
  }
  EXPECT_EQ(DblDependentLocalityGrammarJPN::Statics().stack, nullptr);
  // A new set after the release proves that the statics were left in a state from which the stack
  // can be built again.
  GrammarSet again(&rules, &contexts, JapaneseTesting::kJapan, 22, DDLO);
  EXPECT_EQ(again.GetRuleStack()->GetCount(), 28u);
}

TEST_F(DblDependentLocalityGrammarJPNTest, FailedFirstBuildLeavesNoStack) {
  // Rule heaps that run out at every point of the build, up to one that
  // holds the whole grammar: a refused build keeps nothing, the statics are
  // clear, and the next construction builds all 28 start rules.
  int refused = 0;
  // The budget grows in steps of 1024 bytes from 0 to 131072, so the allocation that fails lies
  // further into the build as the loop goes on.
  for (std::uint64_t budget = 0; budget <= (1u << 17); budget += 1024) {
    ZBRL::HeapManager tight(budget, "Tight");
    try {
      // The tight heap serves the rules alone; contexts come from the fixture's heap, so an
      // exception here points to the rule build.
      GrammarSet set(&tight, &contexts, JapaneseTesting::kJapan, 22, DDLO);
      EXPECT_EQ(set.GetRuleStack()->GetCount(), 28u) << budget;
      // The first budget that suffices ends the loop and skips the checks below, which hold for
      // refused builds.
      break;
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      ++refused;
    }
    // By now the exception has unwound the set, so any bytes still in use would be left over from
    // a half-built stack.
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    EXPECT_EQ(DblDependentLocalityGrammarJPN::Statics().stack, nullptr) << budget;
    EXPECT_EQ(DblDependentLocalityGrammarJPN::Statics().instanceCount, 0) << budget;
  }
  // More than ten refusals mean that budgets from 0 to 10240 failed, which shows that the build
  // was interrupted at many points and not just at its first allocation.
  EXPECT_GT(refused, 10);
  GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 22, DDLO);
  EXPECT_EQ(set.GetRuleStack()->GetCount(), 28u);
}

// The first two rows tell the street rules apart: the rule at 0 takes the 町通 form but refuses
// 五条西洞院東入二丁目本町, which the whole grammar accepts through another rule. The Latin rows give near
// misses, such as TAKATA OAZA without its comma.
TEST_F(DblDependentLocalityGrammarJPNTest, KyotoStreetIsTriedFirstAndTheFreeLatinWordLast) {
  ExpectAlone(&rules, &contexts, {
      {kKyotoStreet2, u"上長者町通烏丸東入中之町",
       {{STREET, u"上長者町通烏丸東入", 3, "LR"}, {DDLO, u"中之町", 3, "R"}}, 12},
      {kKyotoStreet2, u"五条西洞院東入二丁目本町", {}, -1},
      {kRule1L, u"KAMI 12", {{DDLO, u"KAMI", 3, "R"}}, 4},
      {kRule1L, u"KAMI 札幌", {}, -1},
      {kRule4L, u"TAKATA OAZA", {}, -1},
      {kRule4L, u"TAKATA, OAZAMACHI", {}, -1},
      {kRule2L, u"KITA 3 JO NISHI-KU", {}, -1},
      {kRule2L, u"KITA SHICHI NISHI", {{DDLO, u"KITASHICHINISHI", 3, "R"}}, 17},
      {kRule7L, u"3-JO-DORI", {}, -1},
      {kRule8L, u"NORTHWEST 3 EAST", {}, -1},
  });
}

TEST_F(DblDependentLocalityGrammarJPNTest, RegistersItsWordsThenTheUnits) {
  KeywordRegistry registry(&rules);
  {
    // The set lives in its own block, so the entries are read after it has been destroyed and must
    // still be readable then.
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 22, DDLO);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  ASSERT_GT(entries.Count(), 49u);
  EXPECT_EQ(S(entries[0].name), u"m_asDependentHints[]");
  EXPECT_EQ(S(entries[0].description), u"DDLO hint array");
  // The pointer is checked with an assertion that ends the test, because the next lines index
  // through it.
  ASSERT_NE(entries[0].list, nullptr);
  EXPECT_EQ(S(entries[0].list[2]), u"市街地");
  // An empty string marks the end of the list, so the hints lie at 0 to 2.
  EXPECT_TRUE(entries[0].list[3].IsEmpty());
  EXPECT_EQ(S(entries[1].name), u"m_awAsa[]");
  EXPECT_EQ(S(entries[1].value), u"字");
  EXPECT_EQ(S(entries[3].value), u"小字");
  EXPECT_EQ(S(entries[4].name), u"m_sShiChoSon");
  EXPECT_EQ(S(entries[4].description), u"Kanji = \"Municipality\"");
  EXPECT_EQ(S(entries[8].description), u"\"MachiMe|ChouMe\" Kanji");
  EXPECT_EQ(S(entries[46].description),
            u"\"UEASHIO\"  Kanji, Exception for a better DB splitting");
  EXPECT_EQ(S(entries[48].name), u"m_usKANA_SPACE");
  EXPECT_EQ(S(entries[48].value), u"\u3000");
  EXPECT_EQ(S(entries[49].name), u"s_akusKyotoStreetPart1");
  EXPECT_EQ(S(entries[54].name), u"s_akusBuildingHintsSorted");
  // The block keywords come seventh of the units, 45 of them.
  EXPECT_EQ(S(entries[55].name), u"g_kusSHIOKOSHI");
  // The block keywords start at 55 and there are 45 of them, which puts the next unit at 100.
  EXPECT_EQ(S(entries[100].name), u"s_akusDanchiHints");
  EXPECT_EQ(entries.Count(), 105u);
  EXPECT_EQ(S(entries[entries.Count() - 1].name), u"s_akusSouSuffixListSorted");
}

}  // namespace
}  // namespace QV
