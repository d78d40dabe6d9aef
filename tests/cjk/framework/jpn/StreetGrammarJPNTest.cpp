// Tests of the Japanese street grammar (element id 23): the whole grammar
// through its GrammarSet, single start rules run alone, its rule stack's
// lifecycle and what it registers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/GrammarRun.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/StreetGrammarJPN.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using JapaneseTesting::JapaneseScan;
using JapaneseTesting::JapaneseToken;
using Testing::S;
using StreetGrammarJPNTest = JapaneseGrammarTest;

// kStreet selects the grammar by element id, while STREET is the token class. They are not
// interchangeable, and a street scan can also yield TOKEN_CLASS_NR1 tokens for a numbered part.
constexpr std::int32_t kStreet = 23;
constexpr std::int32_t STREET = TOKEN_CLASS_STREET;

// The start rules by their place on the stack (the order they are tried).
enum StartRule : std::uint64_t {
  // Each value is an index given to RuleStack::At, so the values must run from 0 without gaps in
  // stack order. The number in a name is not the place: kRule36 is at 1 and kRule2 at 40.
  // Inserting a rule shifts every value after it, and kStartRules with them.
  kRule0 = 0,
  kRule36 = 1,
  kRule1 = 2,
  kRule9 = 3,
  kRule9L = 4,
  kRule8 = 5,
  kRule3 = 6,
  kRule3L = 7,
  kRule5 = 8,
  kRule5L = 9,
  kRule12 = 10,
  kRule12L = 11,
  kRule13 = 12,
  kRule13L = 13,
  kRule14 = 14,
  kRule14L = 15,
  kRule15 = 16,
  kRule15L = 17,
  kRule16 = 18,
  kRule16L = 19,
  kRule17 = 20,
  kRule17L = 21,
  kRule18 = 22,
  kRule18L = 23,
  kRule35L = 24,
  kRule7 = 25,
  kRule7L = 26,
  kRule19 = 27,
  kRule19L = 28,
  kRule20 = 29,
  kRule20L = 30,
  kRule21 = 31,
  // A rule and its L partner need not be neighbours: kRule39L is at 32 but kRule39 at 67. In the
  // cases below, the L rules are the ones run on Latin text.
  kRule39L = 32,
  kRule21L = 33,
  kRule22 = 34,
  kRule22L = 35,
  kRule4 = 36,
  kRule4L = 37,
  kRule6 = 38,
  kRule6L = 39,
  kRule2 = 40,
  kRule2L = 41,
  kRule24 = 42,
  kRule24L = 43,
  kRule25 = 44,
  kRule10 = 45,
  kRule10L = 46,
  kRule11 = 47,
  kRule11L = 48,
  kRule26 = 49,
  kRule26L = 50,
  kRule27 = 51,
  kRule27L = 52,
  kRule32 = 53,
  kRule33 = 54,
  kRule28 = 55,
  kRule36L = 56,
  kRule34L = 57,
  kRule37L = 58,
  kRule28L = 59,
  kRule30L = 60,
  kRule31 = 61,
  kRule29 = 62,
  kRule29L = 63,
  kRule34 = 64,
  kRule37 = 65,
  kRule38 = 66,
  kRule39 = 67,
  kRule38L = 68,
  kRule31L = 69,
};
// One more than the last index, 69. The lifecycle tests compare it with the real stack's count, so
// a rule added to the grammar but not to the enum is noticed there.
constexpr std::uint64_t kStartRules = 70;

// One start rule of the grammar, run alone from the start of `text`.
JapaneseScan RunAlone(ZBRL::Allocator* rules, ZBRL::Allocator* contexts, std::uint64_t index,
                      const std::u16string& text) {
  // The set is made only to get at the grammar's rules. It is declared before `one`, so `one` is
  // destroyed first, while the stack its rule came from still exists.
  GrammarSet set(rules, contexts, JapaneseTesting::kJapan, kStreet, STREET);
  RuleStack one(rules);
  one.Push(set.GetRuleStack()->At(index));
  ScanState state(rules, contexts);
  state.BeginText();
  const UniString input = Testing::U(text);
  // The one-rule stack is passed straight to the runner instead of being installed in the set. The
  // set's stack is shared between instances, and this way nothing has to be put back, unlike in
  // SingleRuleScan.
  RunGrammarStack(&one, state, input, contexts, STREET, true);
  JapaneseScan scan{{}, state.position};
  for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
    const ParseItem& item = state.Item(i);
    // The letters are added in the fixed order L, M, R, and the tokens are compared as strings. An
    // expected value must therefore be written "LR" or "MR"; "RL" could not match.
    std::string flags;
    if (item.info.LeftMatch) flags += 'L';
    if (item.info.MiddleMatch) flags += 'M';
    if (item.info.RightMatch) flags += 'R';
    scan.tokens.push_back({item.tokenClass, S(item.text), item.info.MatchingWeight, flags});
  }
  return scan;
}

// The counterpart of ScanCase for a single rule: `rule` is a place on the stack, not an element
// id.
struct AloneCase {
  std::uint64_t rule;
  std::u16string text;
  std::vector<JapaneseToken> tokens;
  std::int32_t end;  // -1: nothing found
};

// Every case gets its own GrammarSet and ScanState through RunAlone, so no case depends on the one
// before it. The checks are EXPECTs, so a failing case does not hide the later ones, and the trace
// names the rule and text that failed.
void ExpectAlone(ZBRL::Allocator* rules, ZBRL::Allocator* contexts,
                 const std::vector<AloneCase>& cases) {
  for (const AloneCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rule at " << c.rule << ", text \""
                                      << Testing::Narrow(c.text) << "\"");
    const JapaneseScan scan = RunAlone(rules, contexts, c.rule, c.text);
    EXPECT_EQ(scan.tokens, c.tokens);
    // RunAlone reports the raw position, which is 0 after a refusal, so the table's -1 is mapped
    // to 0 before comparing.
    EXPECT_EQ(scan.end, c.end < 0 ? 0 : c.end);
  }
}

// These texts go through the full stack, so they also test the order of the rules. 山田第3地割 gives
// two tokens from one scan, the name and the numbered land division, and the end 6 covers both.
// 北1条西2丁目 stops at 4 and leaves 2丁目 for a later scan.
TEST_F(StreetGrammarJPNTest, WholeGrammarFindsJouGridsAndLandDivisions) {
  ExpectCases(probe, {
      {kStreet, u"北1条西2丁目", {{STREET, u"北1条西", 3, "LR"}}, 4},
      {kStreet, u"第3地割", {{STREET, u"第3地割", 3, "LR"}}, 4},
      {kStreet, u"  第3地割", {{STREET, u"第3地割", 3, "LR"}}, 6},
      {kStreet, u"DAI 3 CHIWARI", {{STREET, u"DAI3CHIWARI", 3, "LR"}}, 13},
      // The name before the land division is tried second, before the rest.
      {kStreet, u"山田第3地割",
       {{STREET, u"山田", 3, "LR"}, {TOKEN_CLASS_NR1, u"第3地割", 3, "MR"}}, 6},
  });
}

// The digit limits differ by rule: kRule1 refuses the five digits of 北12345条西, while kRule9
// accepts 12345条. Order matters too, as kRule3 wants the direction after 通, so 三条通東3本町 passes and
// 三条東通3本町 does not. For SANJO DORI HIGASHI 3 the end is 20, but the token has 18 characters: the
// spaces before DORI and before 3 are dropped, the one before HIGASHI is kept.
TEST_F(StreetGrammarJPNTest, JouDooriAndChiwariRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule1, u"北十二条西", {{STREET, u"北十二条西", 3, "LR"}}, 5},
      {kRule1, u"北12345条西", {}, -1},
      {kRule1, u"KITA 1 JO NISHI", {}, -1},
      {kRule9, u"12345条中道東3町", {{STREET, u"12345条中道東3町", 3, "MR"}}, 11},
      {kRule8, u"四条通烏丸東入ル", {{STREET, u"四条通烏丸東入ル", 3, "MR"}}, 8},
      // The first direction word of the list within reach wins: 上ル
      // though 東入ル stands earlier.
      {kRule8, u"四条通烏丸東入ル上ル", {{STREET, u"四条通烏丸東入ル上ル", 3, "MR"}}, 10},
      {kRule8, u"四条通烏丸", {}, -1},
      {kRule3, u"三条通東3本町", {{STREET, u"三条通東3本町", 3, "MR"}}, 7},
      {kRule3, u"三条東通3本町", {}, -1},
      {kRule3L, u"SANJO DORI HIGASHI 3", {{STREET, u"SANJODORI HIGASHI3", 3, "MR"}}, 20},
      {kRule3L, u"SANJOU DORI HIGASHI 3", {}, -1},
      {kRule5, u"中通東西本町", {{STREET, u"中通東西本町", 3, "MR"}}, 6},
  });
}

// kRule14 and kRule19 share the opening 烏丸通三条上ル; the kRule14 text goes on to a town name, the
// kRule19 text ends there. kRule22L keeps its spaces in the token, so text length and end are both
// 23, unlike the kRule3L case.
TEST_F(StreetGrammarJPNTest, KyotoStreetAndBlockRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule14, u"烏丸通三条上ル場之町", {{STREET, u"烏丸通三条上ル場之町", 2, "MR"}}, 10},
      // Six characters before 通 are more than the street stretch holds.
      {kRule14, u"東洞院高倉烏丸通三条上ル場之町", {}, -1},
      {kRule19, u"烏丸通三条上ル", {{STREET, u"烏丸通三条上ル", 2, "MR"}}, 7},
      {kRule20, u"中通3番町", {{STREET, u"中通3番町", 2, "MR"}}, 5},
      {kRule21, u"本町", {}, -1},
      {kRule21, u"本3番中町", {{STREET, u"本3番中町", 2, "MR"}}, 5},
      {kRule22, u"烏丸通室町東入", {{STREET, u"烏丸通室町東入", 2, "MR"}}, 7},
      {kRule7, u"烏丸通室町東本町", {{STREET, u"烏丸通室町東本町", 3, "MR"}}, 8},
      {kRule22L, u"KARASUMA DORI MUROMACHI",
       {{STREET, u"KARASUMA DORI MUROMACHI", 2, "MR"}}, 23},
  });
}

// kRule12 needs something after 条 and refuses 北3条, which kRule4 takes with the lower weight 2.
// kRule4 also accepts five digits where kRule12 does not. kRule6 splits 東5号 into a street and a
// number token but keeps 東5右 as one. A leading hyphen is passed over by kRule12L, giving end 13
// for a ten-character token, and refused by kRule13L.
TEST_F(StreetGrammarJPNTest, SectionChomeAndCompassRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule12, u"北3条西", {{STREET, u"北3条西", 3, "LR"}}, 4},
      {kRule12, u"北3条", {}, -1},
      {kRule12, u"四条通室町東入ル", {{STREET, u"四条通室町東入", 3, "LR"}}, 7},
      {kRule12, u"北12345条西", {}, -1},
      {kRule4, u"北3条", {{STREET, u"北3条", 2, "LM"}}, 3},
      {kRule4, u"北12345条", {{STREET, u"北12345条", 2, "LM"}}, 7},
      {kRule13, u"四条通", {{STREET, u"四条通", 3, "LR"}}, 3},
      {kRule15, u"東5号北", {{STREET, u"東5号北", 3, "LR"}}, 4},
      {kRule15, u"HIGASHI 5 GO KITA", {}, -1},
      {kRule15L, u"KITA 5 GO HIGASHI", {{STREET, u"KITA5GOHIGASHI", 3, "LR"}}, 17},
      {kRule15L, u"KITA 5 GO HIGASHI 12", {}, -1},
      {kRule16, u"大通西", {{STREET, u"大通西", 3, "LR"}}, 3},
      {kRule17, u"西3丁目通", {{STREET, u"西3丁目通", 3, "LR"}}, 5},
      {kRule17, u"西三丁目通", {}, -1},
      {kRule18, u"本町3条", {{STREET, u"本町3条", 3, "LR"}}, 4},
      {kRule6, u"東5号", {{STREET, u"東", 2, "L"}, {TOKEN_CLASS_NR1, u"5号", 2, "LM"}}, 3},
      {kRule6, u"東5右", {{STREET, u"東5右", 2, "LM"}}, 3},
      {kRule6L, u"HIGASHI 5 GO",
       {{STREET, u"HIGASHI", 2, "L"}, {TOKEN_CLASS_NR1, u"5GO", 2, "LM"}}, 12},
      {kRule13L, u"-SANJO DORI", {}, -1},
      {kRule12L, u"-SAN JO NISHI", {{STREET, u"SANJONISHI", 3, "LR"}}, 13},
  });
}

// kRule2 gives the aza part a token of its own if it is long enough: 字東山 has three characters and
// is split off, 字東 has two and stays in the street token. Digits after it are left unread, so
// 大字上野字東山123 ends at 7. In the kRule24 case 番外地 is consumed but not kept: the token is 本町, the end
// 5.
TEST_F(StreetGrammarJPNTest, AzaAndUnnumberedLandRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule2, u"大字上野字東山123",
       {{STREET, u"大字上野", 2, "LM"}, {TOKEN_CLASS_NR1, u"字東山", 2, "LM"}}, 7},
      // The aza token would hold two characters: the third form takes both.
      {kRule2, u"大字上野字東123", {{STREET, u"大字上野字東", 2, "LM"}}, 6},
      {kRule2, u"上野字東山五番地",
       {{STREET, u"上野", 2, "LM"}, {TOKEN_CLASS_NR1, u"字東山五番地", 2, "LM"}}, 8},
      {kRule2L, u", OAZA KAMINO 12", {{STREET, u"OAZAKAMINO ", 2, "LM"}}, 14},
      {kRule24, u"本町番外地", {{STREET, u"本町", 1, "R"}}, 5},
      {kRule24, u"番外地", {}, -1},
      {kRule24, u"本町", {}, -1},
      {kRule25, u"三条上ル", {{STREET, u"三条上ル", 1, "R"}}, 4},
      {kRule25, u" 三条上ル", {{STREET, u" 三条上ル", 1, "R"}}, 5},
      {kRule25, u"   三条上ル", {}, -1},
  });
}

// The weight of a kRule11 match rises from 2 to 3 when a second name follows 通, as in 中央通リ本町3,
// where the end 6 leaves the number unread. The two kRule10L cases differ only in the leading
// comma and space, and only the text that has them matches.
TEST_F(StreetGrammarJPNTest, FreeStreetNamesAlone) {
  ExpectAlone(&rules, &contexts, {
      // The リ after 通 is passed over and not kept.
      {kRule11, u"中央通リ", {{STREET, u"中央通", 2, "LR"}}, 4},
      {kRule11, u"中央通リ本町3", {{STREET, u"中央通本町", 3, "LR"}}, 6},
      {kRule11, u"12本町", {}, -1},
      {kRule11, u"甲", {{STREET, u"甲", 2, "LR"}}, 1},
      {kRule10, u"3番中央", {{STREET, u"3番中央", 2, "R"}}, 4},
      // A name right before the number needs the line's end or a second part.
      {kRule10, u"中央本町1-2", {}, -1},
      {kRule10, u"無番地", {}, -1},
      {kRule10L, u", KITA-ICHIJO NISHI 2", {{STREET, u"KITA-ICHIJONISHI", 2, "R"}}, 19},
      {kRule10L, u"KITA-ICHIJO NISHI 2", {}, -1},
      // Two characters a step: MIDORI-CHO ends at the hyphen, ASAHI-CHO
      // one character early.
      {kRule11L, u"MIDORI-CHO DORI 1",
       {{STREET, u"MIDORI-CHODORI", 3, "LR"}}, 15},
      {kRule11L, u"ASAHI-CHO DORI 1", {}, -1},
      {kRule11L, u"3-CHOME", {{TOKEN_CLASS_NR1, u"3-CHOME", 3, "R"}}, 7},
  });
}

// In 第12街区 both digits go to the first number, so 街区 has none of its own and the match stops at 3
// with weight 2. In 第1 2街区 the space separates the numbers, the match reaches 6 and the weight is
// 3. For kRule27L a number may follow SHI, but a further name after it or a separate word before
// it causes a refusal.
TEST_F(StreetGrammarJPNTest, DaiAndCityLandRulesAlone) {
  ExpectAlone(&rules, &contexts, {
      // 街区 counts only after a number of its own.
      {kRule26, u"第12街区", {{STREET, u"第12", 2, "LR"}}, 3},
      {kRule26, u"第1 2街区", {{STREET, u"第12街区", 3, "LR"}}, 6},
      {kRule26L, u"DAI 3 5 GAIKU", {{STREET, u"DAI35GAIKU", 3, "LR"}}, 13},
      {kRule27, u"八王子市", {{STREET, u"八王子市", 2, "R"}}, 4},
      {kRule27, u"東京都 八王子市", {}, -1},
      {kRule27, u"八王子市 市役所", {}, -1},
      {kRule27, u"市有地", {{STREET, u"市有地", 2, "R"}}, 3},
      {kRule27, u"本町3丁目市", {}, -1},
      {kRule27L, u"HACHIOJI SHI 1-2", {{STREET, u"HACHIOJI SHI", 2, "R"}}, 12},
      {kRule27L, u"HACHIOJI SHI HONCHO", {}, -1},
      {kRule27L, u"NISHI HACHIOJI SHI", {}, -1},
  });
}

// The last character's fate depends on what follows: 中央北3 keeps 北 and ends at 3, while 中央北 alone
// gives 中央 and ends at 2, so 北 is left unread. HONCHO-3-CHOME yields two tokens with different
// weights, 2 for the name and 3 for the number. Without a name in front, the same number part is
// refused.
TEST_F(StreetGrammarJPNTest, GenericStreetNamesAlone) {
  ExpectAlone(&rules, &contexts, {
      // A compass word is taken back only before a number or 通.
      {kRule28, u"中央北3", {{STREET, u"中央北", 2, "R"}}, 3},
      {kRule28, u"中央北", {{STREET, u"中央", 2, "R"}}, 2},
      {kRule28, u"本町3番", {{STREET, u"本町", 2, "R"}}, 2},
      {kRule28, u"3丁目", {{STREET, u"3丁目", 2, "R"}}, 3},
      {kRule28, u"3丁目本町", {{STREET, u"3丁目本町", 3, "R"}}, 5},
      {kRule28, u"中央 本町3丁目", {{STREET, u"中央 本町", 2, "R"}}, 5},
      {kRule28L, u"KITA-KU", {}, -1},
      {kRule28L, u"APT 5", {}, -1},
      {kRule28L, u"2ND", {}, -1},
      // The hyphen before the chome number is passed over, the one after it kept.
      {kRule28L, u"HONCHO-3-CHOME",
       {{STREET, u"HONCHO", 2, "R"}, {TOKEN_CLASS_NR1, u"3-CHOME", 3, "R"}}, 14},
      {kRule28L, u"-3-CHOME", {}, -1},
  });
}

// Several of these rules look at the text after the match without consuming it. kRule38 takes 一ツ家
// before 3 but not before 町, and kRule31L takes KITA only when a number follows; in both, the end
// leaves the number unread. kRule36 wants the division number in digits, so 第三地割 fails where 第3地割
// passes. HONCHO, AZA gives two STREET tokens, and the comma and space are in neither.
TEST_F(StreetGrammarJPNTest, SpecialStreetFormsAlone) {
  ExpectAlone(&rules, &contexts, {
      {kRule33, u"川西", {{STREET, u"川西", 2, "LR"}}, 2},
      {kRule33, u"川西町", {}, -1},
      // A character above U+FFFF is no place character, whatever its low
      // 16 bits (U+24E0A against 上, U+4E0A).
      {kRule33, u"\U00024E0A西", {}, -1},
      {kRule39L, u"JUNI-GOCHI", {{STREET, u"JUNI-GOCHI", 2, "LR"}}, 10},
      {kRule39L, u"JU-GOCHI", {{STREET, u"JU-GOCHI", 2, "LR"}}, 8},
      // After JU the number word GO is taken; CHI then fails.
      {kRule39L, u"JUGOCHI", {}, -1},
      {kRule36, u"山田第3地割",
       {{STREET, u"山田", 3, "LR"}, {TOKEN_CLASS_NR1, u"第3地割", 3, "MR"}}, 6},
      {kRule36, u"第3地割", {}, -1},
      {kRule36, u"山田第三地割", {}, -1},
      {kRule37, u"東荘", {{STREET, u"東荘", 3, "R"}}, 2},
      {kRule37, u"ABCDE中荘", {}, -1},
      {kRule38, u"一ツ家3", {{STREET, u"一ツ家", 3, "M"}}, 3},
      {kRule38, u"一ツ家町", {}, -1},
      {kRule39, u"一ノ通リ", {{STREET, u"一ノ通リ", 3, "LR"}}, 4},
      {kRule31L, u"KITA 3", {{STREET, u"KITA", 2, "R"}}, 4},
      {kRule31L, u"KITA", {}, -1},
      {kRule34L, u"SAKURA-DORI 3", {{STREET, u"SAKURA-DORI", 3, "R"}}, 11},
      {kRule34L, u"SAKURA DORI 3", {}, -1},
      {kRule32, u"幹線東", {{STREET, u"幹線東", 2, "LR"}}, 3},
      {kRule36L, u"HONCHO, AZA",
       {{STREET, u"HONCHO", 3, "L"}, {STREET, u"AZA", 3, "L"}}, 11},
      {kRule30L, u"HONMACHI 3", {{STREET, u"HONMACHI", 2, "R"}}, 8},
  });
}

TEST_F(StreetGrammarJPNTest, SharedStackIsBuiltOnceAndReleasedWithTheLast) {
  {
    GrammarSet one(&rules, &contexts, JapaneseTesting::kJapan, kStreet, STREET);
    GrammarSet two(&rules, &contexts, JapaneseTesting::kJapan, kStreet, STREET);
    // Equal pointers show that the second set reuses the first one's stack. The counts checked
    // here are absolute, so this test needs every other street GrammarSet to be gone when it
    // starts.
    ASSERT_EQ(one.GetRuleStack(), two.GetRuleStack());
    EXPECT_EQ(one.GetRuleStack()->GetCount(), kStartRules);
    EXPECT_EQ(StreetGrammarJPN::Statics().instanceCount, 2);
  }
  // Both sets have left the block, so the count is back to 0 and the stack pointer is cleared. A
  // pointer left behind would make the next set use a released stack.
  EXPECT_EQ(StreetGrammarJPN::Statics().stack, nullptr);
  EXPECT_EQ(StreetGrammarJPN::Statics().instanceCount, 0);
}

TEST_F(StreetGrammarJPNTest, FailedFirstBuildLeavesNoStack) {
  int refused = 0;
  // The heap grows by 2048 bytes a round, so the build runs out of memory at a different depth as
  // the budget rises. Each round either throws and is counted or succeeds and ends the loop.
  for (std::uint64_t budget = 0; budget <= (1u << 19); budget += 2048) {
    // The heap is declared outside the try block so that it outlives the set and can still be
    // inspected after the exception.
    ZBRL::HeapManager tight(budget, "Tight");
    try {
      GrammarSet set(&tight, &contexts, JapaneseTesting::kJapan, kStreet, STREET);
      EXPECT_EQ(set.GetRuleStack()->GetCount(), kStartRules) << budget;
      // Leaving here skips the checks below, which are meant for refused builds only.
      break;
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      ++refused;
    }
    // A failed build must give back every block it took and reset the shared statics. A count or
    // pointer left over would make the next round treat a half-built stack as ready.
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    EXPECT_EQ(StreetGrammarJPN::Statics().stack, nullptr) << budget;
    EXPECT_EQ(StreetGrammarJPN::Statics().instanceCount, 0) << budget;
  }
  // More than five refusals means that at least the budgets 0 to 10240 failed, so the loop did
  // test failed builds and did not succeed at once.
  EXPECT_GT(refused, 5);
}

TEST_F(StreetGrammarJPNTest, RegistersTheSharedKeywordsThenTheLists) {
  KeywordRegistry registry(&rules);
  {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, kStreet, STREET);
    set.RegisterHints(registry);
  }
  const auto& entries = registry.GetEntries();
  // The order of registration is part of the expectation. Entries 0 to 56 come first, ending with
  // g_kusHITOTSUYA, and the lists begin at 57. A keyword added to the first part shifts every
  // later index here.
  ASSERT_EQ(entries.Count(), 66u);
  EXPECT_EQ(S(entries[0].name), u"g_kusBAN_KANA");
  EXPECT_EQ(S(entries[56].name), u"g_kusHITOTSUYA");
  EXPECT_EQ(S(entries[57].name), u"s_akusGeoDirectionHints");
  EXPECT_EQ(S(entries[58].name), u"g_kusStreetHintBS");
  EXPECT_EQ(S(entries[60].name), u"g_kusKAN");
  EXPECT_EQ(S(entries[61].name), u"s_akusSOU_SUFFIXES");
  EXPECT_EQ(S(entries[62].name), u"s_akusOpenBrackets");
  EXPECT_EQ(S(entries[63].name), u"s_akusCloseBrackets");
  EXPECT_EQ(S(entries[64].name), u"s_akusDirectionHints");
  EXPECT_EQ(S(entries[65].name), u"s_akusDirectionHintsLatin");
}

#ifndef NDEBUG
// The test is compiled only without NDEBUG. EXPECT_DEATH runs the call in a child process, so its
// abort does not end the test program, and the message must contain the given text.
TEST(StreetGrammarJPNWords, SearchLengthPastTheListEndIsRefusedAtBuild) {
  // The list has 13 words and its empty end; 14 would read past the array.
  EXPECT_DEATH(ExtractWordFromList(ZBRL::GetDefaultAllocator(),
                                   StreetGrammarJPN::s_akusJpnLatinNumbersSorted,
                                   StreetGrammarJPN::kJpnLatinNumbersCount + 1, true),
               "past the word list");
}
#endif

TEST_F(StreetGrammarJPNTest, NodeMakersBuildOnTheDefaultAllocator) {
  // A leaf on the grammar's allocator, a NotMatch over it made twice.
  RuleHandle leaf = RuleHandle::ConstructFromRule(&rules, ExtractHyphen());
  // Both nodes are made over the same leaf, yet they must differ in address and id, so the maker
  // may not hand out a cached node. They come from the default allocator although the leaf lives
  // on `rules`.
  RuleHandle first = MakeNotMatch_Rule(*leaf.node);
  RuleHandle second = MakeNotMatch_Rule(*leaf.node);
  EXPECT_EQ(first.GetCount(), 1);
  EXPECT_EQ(first.allocator, ZBRL::GetDefaultAllocator());
  EXPECT_NE(first.node, second.node);
  EXPECT_NE(first.node->GetId(), second.node->GetId());
  first.Release();
  second.Release();
  // The leaf outlives the nodes made over it.
  EXPECT_EQ(leaf.GetCount(), 1);
  EXPECT_NE(leaf.node->GetSize(), 0u);
  // The leaf came from `rules`, which TearDown expects to find empty.
  leaf.Release();
}

TEST(StreetGrammarJPNWords, RomajiNumbersStaySortedAndEnded) {
  const UniString* words = StreetGrammarJPN::s_akusJpnLatinNumbersSorted;
  // The loop starts at 1 because each word is compared with the one before it. The comparison is
  // strict, so a duplicate word fails as well as a misplaced one.
  for (std::uint64_t i = 1; i < StreetGrammarJPN::kJpnLatinNumbersCount; ++i) {
    EXPECT_LT(S(words[i - 1]), S(words[i])) << i;
  }
  EXPECT_EQ(S(words[11]), u"SHICHI");
  // The entry just past the counted words must be the empty string that ends the list, so a word
  // added without raising the count fails here.
  EXPECT_TRUE(words[StreetGrammarJPN::kJpnLatinNumbersCount].IsEmpty());
}

}  // namespace
}  // namespace QV
