// Tests of the Japanese house-number grammar (element id 24): the whole
// grammar through its GrammarSet, single start rules run alone, the object's
// ordering-symbol texts, its rule stack's lifecycle and what it registers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarRun.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/HouseNumberGrammarJPN.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using JapaneseTesting::JapaneseScan;
using JapaneseTesting::JapaneseToken;
using Testing::S;
using HouseNumberGrammarJPNTest = JapaneseGrammarTest;

// Tests how the grammar of element id 24 divides an address number into a first, second and third
// part, with a street token in front in some forms. Whole-grammar tables show which rule wins when
// several could match; the Alone tables run one start rule, picked by its stack index, to show
// what it takes and refuses. RunAlone can also begin inside the text, for rules whose result
// depends on what stands before the position. Further tests look at the ordering texts of the
// object, the shared static stack, failed builds and the registered keywords.
constexpr std::int32_t kHouseNumber = 24;
constexpr std::int32_t STREET = TOKEN_CLASS_STREET;
constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
constexpr std::int32_t NR2 = TOKEN_CLASS_NR2;
constexpr std::int32_t NR3 = TOKEN_CLASS_NR3;

// The start rules by their place on the stack (the order they are tried).
enum StartRule : std::uint64_t {
  // These numbers must match the push order of the stack, since RunAlone uses them as indexes. A
  // wrong value would not fail to compile; it would run a different rule against the table.
  kRule5 = 0,
  kRule5L = 1,
  kRule6 = 2,
  kRule6L = 3,
  kRule7L = 4,
  kRule7 = 5,
  kRule8 = 6,
  kRule8L = 7,
  kRule9 = 8,
  kRule9L = 9,
  kRule3 = 10,
  kRule3L = 11,
  kRule11 = 12,
  kRule11L = 13,
  kRule12 = 14,
  kRule12L = 15,
  kRule14 = 16,
  kRule14L = 17,
  kRule15 = 18,
  kRule15L = 19,
  kRule19 = 20,
  kRule20 = 21,
  kRule21 = 22,
  kRule23 = 23,
  kRule1 = 24,
  kRule1L = 25,
  kRule10 = 26,
  kRule10L = 27,
  kRule22 = 28,
  kRule19L = 29,
  kRule20L = 30,
  kRule4 = 31,
  kRule21L = 32,
  kRule4L = 33,
  kRule16 = 34,
  kRule16L = 35,
  kRule18 = 36,
  kRule25 = 37,
  kRule2 = 38,
  kRule2L = 39,
  kRule18L = 40,
  kRule17 = 41,
  kRule17L = 42,
  // Index 43 is the last of the 44 start rules that the lifecycle tests count.
  kRule24 = 43,
};

// One start rule of the grammar, run alone from the start of `text`.
JapaneseScan RunAlone(ZBRL::Allocator* rules, ZBRL::Allocator* contexts, std::uint64_t index,
                      const std::u16string& text, std::int32_t start = 0) {
  // Keeps the shared stack alive during the run; the rule pushed below is taken from it.
  GrammarSet set(rules, contexts, JapaneseTesting::kJapan, kHouseNumber, NR1);
  RuleStack one(rules);
  one.Push(set.GetRuleStack()->At(index));
  ScanState state(rules, contexts);
  state.BeginText();
  // Set after BeginText, so that the start chosen by the caller is the one in force when the run
  // begins.
  state.position = start;
  const UniString input = Testing::U(text);
  RunGrammarStack(&one, state, input, contexts, NR1, true);
  JapaneseScan scan{{}, state.position};
  for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
    const ParseItem& item = state.Item(i);
    // The letters are joined in the order L, M, R, which the expected strings such as "LMR"
    // follow.
    std::string flags;
    if (item.info.LeftMatch) flags += 'L';
    if (item.info.MiddleMatch) flags += 'M';
    if (item.info.RightMatch) flags += 'R';
    scan.tokens.push_back({item.tokenClass, S(item.text), item.info.MatchingWeight, flags});
  }
  return scan;
}

struct AloneCase {
  std::uint64_t rule;
  std::u16string text;
  std::vector<JapaneseToken> tokens;
  std::int32_t end;  // -1: nothing found
};

void ExpectAlone(ZBRL::Allocator* rules, ZBRL::Allocator* contexts,
                 const std::vector<AloneCase>& cases) {
  for (const AloneCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rule at " << c.rule << ", text \""
                                      << Testing::Narrow(c.text) << "\"");
    // No start is passed, so the run begins at 0 and a refused text must leave the position there;
    // that is why -1 is compared as 0 below.
    const JapaneseScan scan = RunAlone(rules, contexts, c.rule, c.text);
    EXPECT_EQ(scan.tokens, c.tokens);
    EXPECT_EQ(scan.end, c.end < 0 ? 0 : c.end);
  }
}

// Kanji and Latin forms are cut differently. The first text gives three parts that end at 5, 8 and
// 11. In the Latin text 12GO stays inside the second part, so there is no third token although the
// end is again the end of the text.
TEST_F(HouseNumberGrammarJPNTest, WholeGrammarCutsChomeBanchiGo) {
  ExpectCases(probe, {
      {kHouseNumber, u"本町3丁目5番地12号",
       {{NR1, u"本町3丁目", 3, "LR"}, {NR2, u"5番地", 3, "LR"}, {NR3, u"12号", 3, "LR"}}, 11},
      {kHouseNumber, u"3CHOME5BAN12GO",
       {{NR1, u"3CHOME", 3, "LR"}, {NR2, u"5BAN12GO", 3, "LR"}}, 14},
  });
}

// Weights depend on the number as well as the rule: in Rule7 3番 after 5街区 weighs 2 and 123番 weighs
// 3. The same rule refuses 12番 standing alone but takes -3番, where a hyphen opens the text. In
// Rule5 a five-digit number before 丁目 is too long.
TEST_F(HouseNumberGrammarJPNTest, ChomeBanchiGoAndGaikuRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule5, u"3丁目5番12", {{NR1, u"3丁目", 3, "LR"}, {NR2, u"5番", 3, "LR"},
                               {NR3, u"12", 3, "LR"}}, 7},
      // A building number after the ban, and a Kanji chome number.
      {kRule5, u"3丁目5番12号棟", {}, -1},
      {kRule5, u"本町三丁目5番地12号", {}, -1},
      {kRule5, u"3丁目5番", {}, -1},
      {kRule5, u"12345丁目5番1", {}, -1},
      {kRule6, u"3丁目第5街区", {{NR1, u"3丁目", 3, "LR"}, {NR2, u"第5街区", 2, "LR"}}, 7},
      {kRule6, u"本町三丁目第5街区", {}, -1},
      {kRule7, u"5街区3番", {{NR1, u"5街区", 2, "LR"}, {NR2, u"3番", 2, "LR"}}, 5},
      {kRule7, u"5街区123番", {{NR1, u"5街区", 2, "LR"}, {NR2, u"123番", 3, "LR"}}, 7},
      {kRule7, u"-3番", {{NR2, u"-3番", 2, "LR"}}, 3},
      {kRule7, u"12番", {}, -1},
      {kRule7, u"5街区3番A", {{NR1, u"5街区", 2, "LR"}, {NR2, u"3番A", 2, "LR"}}, 6},
  });
}

// Rule8 can put a street token before the numbers, and the Latin form keeps the blank in it:
// "HONCHO " is 7 characters, 3CHOME 6 and 5BANCHI 7, which gives the end of 20. Rule9 reads a
// Kanji numeral before 丁目 but not after it, and keeps the separator, - or の, at the front of the
// third part.
TEST_F(HouseNumberGrammarJPNTest, ChomeBanchiGoSequencesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule8, u"3丁目5番地", {{NR1, u"3丁目", 3, "LR"}, {NR2, u"5番地", 3, "LR"}}, 6},
      {kRule8, u"本町3丁目5番地",
       {{STREET, u"本町", 3, "LR"}, {NR1, u"3丁目", 3, "LR"}, {NR2, u"5番地", 3, "LR"}}, 8},
      {kRule8, u"3丁目 5番地", {}, -1},
      {kRule8, u"3丁5番", {{NR1, u"3丁", 3, "LR"}, {NR2, u"5番", 3, "LR"}}, 4},
      {kRule9, u"4丁目5-3",
       {{NR1, u"4丁目", 3, "LM"}, {NR2, u"5", 3, "LM"}, {NR3, u"-3", 3, "LM"}}, 6},
      {kRule9, u"四丁目5の3",
       {{NR1, u"四丁目", 3, "LM"}, {NR2, u"5", 3, "LM"}, {NR3, u"の3", 3, "LM"}}, 6},
      {kRule9, u"4丁目五-3", {}, -1},
      {kRule9, u"3丁5-2", {}, -1},
      {kRule9L, u"12 BOX 5", {{NR1, u"12", 3, "LM"}, {NR2, u" BOX 5", 3, "LM"}}, 8},
      {kRule9L, u"3CHOME 5-2",
       {{NR1, u"3CHOME", 3, "LM"}, {NR2, u"5", 3, "LM"}, {NR3, u"-2", 3, "LM"}}, 10},
      {kRule9L, u"3丁目5-2", {}, -1},
      {kRule7L, u"5 BANCHI 2", {}, -1},
      {kRule8L, u"HONCHO 3CHOME5BANCHI",
       {{STREET, u"HONCHO ", 3, "LR"}, {NR1, u"3CHOME", 3, "LR"}, {NR2, u"5BANCHI", 3, "LR"}},
       20},
  });
}

// Here the match flags can differ within one result: in 12番外3 the number is a left match and 番外3 a
// right match. For 部 the digits count: one gives weight 2, four give weight 3 and five are
// refused. In 3部12-5-2 everything after 12 goes into a single third part, -5-2.
TEST_F(HouseNumberGrammarJPNTest, BangaiBuBankochiAndNeFormsAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule3, u"12番外3", {{NR1, u"12", 2, "L"}, {NR2, u"番外3", 2, "R"}}, 5},
      {kRule3, u"番外3", {}, -1},
      {kRule11, u"3部", {{NR1, u"3部", 2, "LR"}}, 2},
      {kRule11, u"1234部", {{NR1, u"1234部", 3, "LR"}}, 5},
      {kRule11, u"3部12-5-2",
       {{NR1, u"3部", 2, "LR"}, {NR2, u"12", 2, "LR"}, {NR3, u"-5-2", 3, "LR"}}, 8},
      {kRule11, u"12345部", {}, -1},
      {kRule12, u"イ部12-3",
       {{NR1, u"イ部", 2, "MR"}, {NR2, u"12", 2, "MR"}, {NR3, u"-3", 2, "MR"}}, 6},
      {kRule12, u"東部12", {{NR1, u"東部", 2, "MR"}, {NR2, u"12", 2, "MR"}}, 4},
      {kRule12L, u"BUNKYO 12", {}, -1},
      {kRule14, u"5番耕地12", {}, -1},
      {kRule14, u"上野5番耕地12",
       {{NR1, u"上野5番耕地", 2, "MR"}, {NR2, u"12", 2, "MR"}}, 8},
      {kRule15, u"ABCNE 5", {}, -1},
      {kRule15L, u"ABCNE 5", {{NR1, u"ABCNE", 2, "MR"}, {NR2, u"5", 2, "MR"}}, 7},
  });
}

// ChomeBanGoChainAlone runs this same text through Rule1, at index 24, and gets 2番3号 as one second
// part. The three tokens here therefore depend on Rule5 standing at index 0.
TEST_F(HouseNumberGrammarJPNTest, WholeGrammarTriesTheChainAfterTheEarlierRules) {
  ExpectCases(probe, {
      // Rule5 comes first and gives the go its own token.
      {kHouseNumber, u"1丁目2番3号",
       {{NR1, u"1丁目", 3, "LR"}, {NR2, u"2番", 3, "LR"}, {NR3, u"3号", 3, "LR"}}, 7},
  });
}

TEST_F(HouseNumberGrammarJPNTest, NameBeforeTheNumbersIsRefusedAfterABlank) {
  // The name form of the first part reads a town area in front of its block
  // numbers, but not one that a blank opens and a number without 丁目
  // closes: a scan that starts at the blank before 三ノ丸 finds nothing, one
  // that starts after it reads the same tokens as the text without it.
  const std::vector<JapaneseToken> read = {
      {NR1, u"三ノ丸", 3, "LR"}, {NR1, u"3", 3, "LR"}, {NR2, u"-1", 3, "LR"}, {NR3, u"-2", 3, "LR"}};
  // The optional last field is the start position. The end still counts from the beginning of the
  // text: starting at 3 in 中区 三ノ丸3-1-2, the 8 characters read end at 11.
  ExpectCases(probe, {
      {kHouseNumber, u"三ノ丸3-1-2", read, 8},
      {kHouseNumber, u" 三ノ丸3-1-2", {}, -1},
      {kHouseNumber, u" 三ノ丸3-1-2", read, 9, 1},
      {kHouseNumber, u"中区 三ノ丸3-1-2", read, 11, 3},
      {kHouseNumber, u"中区 三ノ丸3-1-2", {}, -1, 2},
  });
}

// A part can be left out without a gap in the scan: 5番地左3 gives a first and a third part and ends
// at 5. The Latin variant drops both the blank in 3 CHOME and the hyphen before 12, yet its end of
// 10 counts them.
TEST_F(HouseNumberGrammarJPNTest, ChomeBanGoChainAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule1, u"1丁目2番3号", {{NR1, u"1丁目", 3, "LR"}, {NR2, u"2番3号", 3, "LR"}}, 7},
      {kRule1, u"12番地", {{NR1, u"12番地", 3, "LR"}}, 4},
      {kRule1, u"三番地", {{NR1, u"三番地", 3, "LR"}}, 3},
      // The banchi token takes no text: the go token follows the first part.
      {kRule1, u"5番地左3", {{NR1, u"5番地", 3, "LR"}, {NR3, u"左3", 3, "LR"}}, 5},
      // Never Latin text, never a housing or building-like name.
      {kRule1, u"12-3", {}, -1},
      {kRule1, u"県営若葉住宅12", {}, -1},
      {kRule1L, u"3 CHOME-12", {{NR1, u"3CHOME", 3, "LR"}, {NR2, u"12", 3, "LR"}}, 10},
      {kRule1L, u"-3-12", {}, -1},
  });
  // After a Kanji place name the separators stay in the banchi and go texts.
  const JapaneseScan scan = RunAlone(&rules, &contexts, kRule1, u"本町1-2-3", 2);
  // The run starts at 2, so 本町 lies behind the position but is still part of the input that the
  // rule can look back on. It yields no token of its own.
  EXPECT_EQ(scan.tokens, (std::vector<JapaneseToken>{
                             {NR1, u"1", 3, "LR"}, {NR2, u"-2", 3, "LR"}, {NR3, u"-3", 3, "LR"}}));
  // Two characters skipped plus the five of 1-2-3.
  EXPECT_EQ(scan.end, 7);
}

// Many rows are pairs that differ in one detail. Rule10 gives 12番地 weight 2 and イ12番地 weight 3;
// Rule20L takes MAR but not MAY; Rule25 needs more than a plain number before 号, and then stops
// after -3, at 4. Rule2L passes a leading hyphen without keeping it, so -12-3 GO starts with the
// token 12 but ends at 8. Rule23 reads just the numeral of 三富沢団地 and ends at 1.
TEST_F(HouseNumberGrammarJPNTest, BanGoMarkersAndSpecialFormsAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule10, u"12番地", {{NR2, u"12番地", 2, "LR"}}, 4},
      {kRule10, u"イ12番地", {{NR2, u"イ12番地", 3, "LR"}}, 5},
      {kRule10, u"12番耕地", {}, -1},
      {kRule10L, u"12BANCHI3GO", {{NR2, u"12BANCHI3GO", 3, "LR"}}, 11},
      {kRule10L, u"12BAN", {{NR2, u"12BAN", 2, "LR"}}, 5},
      {kRule24, u"無番地", {{NR2, u"無番地", 3, "LMR"}}, 3},
      {kRule24, u"官無番地", {{NR2, u"官無番地", 3, "LMR"}}, 4},
      {kRule20L, u"5-MAR-2",
       {{NR1, u"5", 2, "M"}, {NR2, u"-MAR", 2, "M"}, {NR3, u"-2", 2, "M"}}, 7},
      {kRule20L, u"5-MAY-2", {}, -1},
      {kRule19L, u"1/2?3", {{NR1, u"1", 2, "M"}, {NR2, u"/2", 2, "M"}, {NR3, u"?3", 2, "M"}}, 5},
      // Rule17L makes the lone number NR1 where Rule17 makes it NR2.
      {kRule17L, u"12", {{NR1, u"12", 1, "LR"}}, 2},
      {kRule17, u"12丁目", {{NR2, u"12丁目", 3, "LR"}}, 4},
      {kRule17, u"12", {}, -1},
      {kRule23, u"三富沢団地", {{NR1, u"三", 2, "LR"}}, 1},
      {kRule25, u"12-3A4号", {{NR1, u"12", 2, "LR"}, {NR2, u"-3", 2, "LR"}}, 4},
      {kRule25, u"12-3号", {}, -1},
      {kRule16, u"本町5-イ", {{NR1, u"本町", 3, "LR"}, {NR2, u"5-イ", 3, "LR"}}, 5},
      {kRule18, u"イロ12", {{NR1, u"イロ12", 1, "LR"}}, 4},
      {kRule20, u"本郷1線", {{NR2, u"本郷1線", 3, "LMR"}}, 4},
      // A compass word and a number with 線 are a first part of Rule13's.
      {kRule20, u"北1線", {}, -1},
      {kRule20, u"1線", {}, -1},
      {kRule21, u"中通12", {{NR2, u"中通12", 3, "LMR"}}, 4},
      {kRule21, u"中央通12", {{NR2, u"中央通12", 3, "LMR"}}, 5},
      {kRule21, u"本中央通12", {}, -1},
      {kRule19, u"第3土地区画5街区", {{NR2, u"第3土地区画5街区", 3, "LMR"}}, 9},
      {kRule19, u"第12345土地区画5街区", {}, -1},
      {kRule4, u"1条2丁目3", {{NR1, u"1条2丁目3", 3, "LR"}}, 6},
      {kRule4, u"三丁目5", {}, -1},
      {kRule2L, u"-12-3 GO", {{NR2, u"12", 2, "LR"}, {NR3, u"-3GO", 2, "LR"}}, 8},
      {kRule2L, u"12-3", {}, -1},
  });
}

TEST_F(HouseNumberGrammarJPNTest, ObjectCarriesTheOrderingTexts) {
  HouseNumberGrammarJPN one(&rules);
  EXPECT_EQ(S(one.Iroha()),
            u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセス");
  EXPECT_EQ(one.Iroha().GetCharLength(), 47u);
  // The three texts cover both ways a string is stored: 47 characters do not fit the inline
  // buffer, while the texts of 10 and 7 do.
  EXPECT_FALSE(one.Iroha().UsesInlineBuffer());
  EXPECT_EQ(S(one.TenHeavenlyStems()), u"甲乙丙丁戊己庚辛壬癸");
  EXPECT_TRUE(one.TenHeavenlyStems().UsesInlineBuffer());
  EXPECT_EQ(S(one.KatakanaMusicNotes()), u"イロハニホヘト");
  EXPECT_TRUE(one.KatakanaMusicNotes().UsesInlineBuffer());
  HouseNumberGrammarJPN two(&rules);
  EXPECT_EQ(one.GetRuleStack(), two.GetRuleStack());
  // Exactly 2 means that no other object of this class is alive, in the fixture or left over from
  // an earlier test.
  EXPECT_EQ(HouseNumberGrammarJPN::Statics().instanceCount, 2);
  // The rule stack is shared, but the ordering texts are read through each object, so the second
  // one must carry equal contents.
  EXPECT_EQ(S(two.Iroha()), S(one.Iroha()));
}

TEST_F(HouseNumberGrammarJPNTest, SharedStackIsBuiltOnceAndReleasedWithTheLast) {
  {
    GrammarSet one(&rules, &contexts, JapaneseTesting::kJapan, kHouseNumber, NR1);
    GrammarSet two(&rules, &contexts, JapaneseTesting::kJapan, kHouseNumber, NR1);
    ASSERT_EQ(one.GetRuleStack(), two.GetRuleStack());
    EXPECT_EQ(one.GetRuleStack()->GetCount(), 44u);
  }
  // Both sets are gone here. The pointer and the counter are checked together, because a counter
  // left above zero would keep a later first object from being recognised as the first.
  EXPECT_EQ(HouseNumberGrammarJPN::Statics().stack, nullptr);
  EXPECT_EQ(HouseNumberGrammarJPN::Statics().instanceCount, 0);
}

TEST_F(HouseNumberGrammarJPNTest, FailedFirstBuildLeavesNoStack) {
  int refused = 0;
  // Steps of 4096 bytes up to 524288 move the point of failure through the build until a heap is
  // large enough.
  for (std::uint64_t budget = 0; budget <= (1u << 19); budget += 4096) {
    ZBRL::HeapManager tight(budget, "Tight");
    try {
      GrammarSet set(&tight, &contexts, JapaneseTesting::kJapan, kHouseNumber, NR1);
      EXPECT_EQ(set.GetRuleStack()->GetCount(), 44u) << budget;
      // Leaves the loop on the first complete build, before the checks that expect empty statics;
      // the set is released on the way out.
      break;
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      ++refused;
    }
    // Checked after the exception has left the try block: a refused build must return its memory
    // and undo the instance count, or the next construction would rely on a stack that does not
    // exist.
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    EXPECT_EQ(HouseNumberGrammarJPN::Statics().stack, nullptr) << budget;
    EXPECT_EQ(HouseNumberGrammarJPN::Statics().instanceCount, 0) << budget;
  }
  // At least eleven refusals put the first sufficient budget at 45056 bytes or more, so the
  // failures are spread over the build.
  EXPECT_GT(refused, 10);
}

// The order is part of what is tested: the three ordering texts at 0 to 2, the direction list at
// 3, then the units from 4 to 63.
TEST_F(HouseNumberGrammarJPNTest, RegistersItsTextsHintsThenTheUnits) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, kHouseNumber, NR1);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  // An assertion that ends the test, since the fixed indexes below reach up to 63.
  ASSERT_EQ(entries.Count(), 64u);
  EXPECT_EQ(S(entries[0].name), u"awIroha");
  EXPECT_EQ(S(entries[0].description), u"Hiragana ordering symbols 1 - ");
  // The set has been destroyed by now, so the registered text must still be readable without the
  // grammar object it came from.
  EXPECT_EQ(entries[0].value.GetCharLength(), 47u);
  EXPECT_EQ(S(entries[1].name), u"awTenHeavenlySteam");
  EXPECT_EQ(S(entries[1].value), u"甲乙丙丁戊己庚辛壬癸");
  EXPECT_EQ(S(entries[2].name), u"awKatakanaMusicNotes");
  EXPECT_EQ(S(entries[2].description), u"Katakana ordering (IROHA) like A B C D E F G");
  EXPECT_EQ(S(entries[3].name), u"m_asHnoDirectionHints");
  EXPECT_EQ(S(entries[3].description), u"HNO Direction hints");
  ASSERT_NE(entries[3].list, nullptr);
  EXPECT_EQ(S(entries[3].list[0]), u"上");
  EXPECT_EQ(S(entries[3].list[2]), u"中");
  // The empty string closes the list after its three words, at 0 to 2.
  EXPECT_TRUE(entries[3].list[3].IsEmpty());
  EXPECT_EQ(S(entries[4].name), u"g_kusBanKochi");
  EXPECT_EQ(S(entries[61].name), u"g_kusTokyoBldg");
  EXPECT_EQ(S(entries[62].name), u"s_akusIrohaSortL");
  EXPECT_EQ(S(entries[63].name), u"s_akusMonthHint");
}

}  // namespace
}  // namespace QV
