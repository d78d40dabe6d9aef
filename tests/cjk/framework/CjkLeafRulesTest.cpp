// Tests of the white-space leaf and the CJK leaf rules.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/framework/SkipSpaces.h"
#include "support/MatchTestSupport.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;

UniString U(const std::u16string& units) {
  return UniString::ConstructFromUnitsCounted(units.c_str(), static_cast<std::uint32_t>(units.size()));
}

std::u16string Units(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

struct Outcome {
  bool result;
  std::int32_t position;
  std::u16string matched;
  bool failed;
  std::int32_t itemCount;
  std::int32_t matchedLength;
  std::int32_t start;
};

class CjkLeafRulesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    memo.Clear();
    EXPECT_EQ(heap.liveBytes, 0) << "blocks leaked";
  }
  Outcome Run(const Rule& rule, const std::u16string& text, std::int32_t start = 0) {
    const UniString input = U(text);
    MatchContext context(&heap, &input, &memo);
    context.SetPosition(start);
    const bool result = rule.Parse(context);
    const MatchInfo& info = context.GetMatchInfo();
    return {result,         context.GetPosition(), Units(context.GetMatchedText()),
            context.HasFailed(), info.itemCount,   info.matchedLength,
            info.start};
  }

  CountingAllocator heap;
  RuleMemo memo{&heap, 10};
};

void Expect(const Outcome& got, const Outcome& want, const char* name) {
  EXPECT_EQ(got.result, want.result) << name;
  EXPECT_EQ(got.position, want.position) << name;
  EXPECT_TRUE(got.matched == want.matched) << name;
  EXPECT_EQ(got.failed, want.failed) << name;
  EXPECT_EQ(got.itemCount, want.itemCount) << name;
  EXPECT_EQ(got.matchedLength, want.matchedLength) << name;
  EXPECT_EQ(got.start, want.start) << name;
}

TEST_F(CjkLeafRulesTest, SkipSpacesStopsAtATab) {
  const SkipSpaces skip;
  EXPECT_EQ(skip.GetId(), 0u);
  Expect(Run(skip, u"\u3000\uFEFF \u00A0\tX"), {true, 4, u"", false, 0, 0, -1}, "spaces");
  Expect(Run(skip, u"AB", 2), {true, 2, u"", false, 0, 0, -1}, "end of text");
}

TEST_F(CjkLeafRulesTest, KanjiNumbers) {
  const ExtractKanjiNumber number;
  const ExtractKanjiNumber single(true);
  const struct Case {
    const char* name;
    const Rule& rule;
    std::u16string text;
    Outcome expected;
  } cases[] = {
      {"whole year", number, u"二〇〇五年", {true, 4, u"二〇〇五", false, 0, 0, 0}},
      {"maru after a numeral", number, u"三丸", {true, 2, u"三丸", false, 0, 0, 0}},
      {"maru alone", number, u"丸", {false, 1, u"", true, 0, 0, -1}},
      {"zero alone", number, u"0", {false, 1, u"", true, 0, 0, -1}},
      {"ten then zero", number, u"十0", {true, 2, u"十0", false, 0, 0, 0}},
      {"zero before a numeral", number, u"O一", {true, 2, u"O一", false, 0, 0, 0}},
      {"white space skipped", number, u"\u3000 五", {true, 3, u"五", false, 0, 0, 2}},
      {"failure past the white space", number, u"  X", {false, 3, u"", true, 0, 0, -1}},
      {"end of text", number, u"", {false, 1, u"", true, 0, 0, -1}},
      {"single kanji", single, u"二十", {true, 1, u"二", false, 0, 0, 0}},
  };
  for (const Case& k : cases) Expect(Run(k.rule, k.text), k.expected, k.name);
}

TEST_F(CjkLeafRulesTest, OrderingSymbolsKanaAndHyphens) {
  const ExtractKanaKanjiOrderingSymbol symbol(&heap, false);
  const ExtractKanaKanjiOrderingSymbol symbolAfterSpaces(&heap, true);
  const ExtractKanaSymbol kana;
  const ExtractHyphen hyphen;
  const struct Case {
    const char* name;
    const Rule& rule;
    std::u16string text;
    Outcome expected;
  } cases[] = {
      {"iroha", symbol, u"イ", {true, 1, u"イ", false, 1, 1, 0}},
      {"kana outside the iroha order", symbol, u"ン", {true, 1, u"ン", false, 0, 0, 0}},
      {"stem", symbol, u"甲", {true, 1, u"甲", false, 1, 1, 0}},
      {"extra kanji", symbol, u"無", {true, 1, u"無", false, 1, 1, 0}},
      {"latin letter", symbol, u"A", {false, 1, u"", true, 0, 0, -1}},
      {"end of text", symbol, u"", {false, 0, u"", true, 0, 0, -1}},
      {"space not skipped", symbol, u" イ", {false, 1, u"", true, 0, 0, -1}},
      {"space skipped", symbolAfterSpaces, u" イ", {true, 2, u"イ", false, 1, 1, 1}},
      {"only spaces left", symbolAfterSpaces, u"  ", {false, 2, u"", true, 0, 0, -1}},
      {"half-width kana", kana, u"\uFF76", {true, 1, u"\uFF76", false, 0, 0, 0}},
      {"kanji is no kana", kana, u"町", {false, 0, u"", true, 0, 0, -1}},
      {"fullwidth full stop", hyphen, u"\uFF0E", {true, 1, u"\uFF0E", false, 1, 1, 0}},
      {"prolonged sound mark after space", hyphen, u" ー", {true, 2, u"ー", false, 1, 1, 1}},
      {"fullwidth question mark", hyphen, u"\uFF1F", {true, 1, u"\uFF1F", false, 1, 1, 0}},
      {"ascii full stop", hyphen, u".", {false, 1, u"", true, 0, 0, -1}},
      {"hyphen at end", hyphen, u"", {false, 1, u"", true, 0, 0, -1}},
  };
  for (const Case& k : cases) Expect(Run(k.rule, k.text), k.expected, k.name);
  for (std::uint32_t cp : HyphenCharacters) {
    const std::u16string text(1, static_cast<char16_t>(cp));
    EXPECT_TRUE(Run(hyphen, text).result) << cp;
  }
}

TEST_F(CjkLeafRulesTest, LeavesFailAtOnceWhileTheFlagIsSetAndClonesKeepTheirSymbols) {
  const ExtractKanaKanjiOrderingSymbol symbol(&heap, true);
  const ExtractKanjiNumber number;
  const ExtractHyphen hyphen;
  const ExtractKanaSymbol kana;
  const UniString input = U(u" 一");
  for (const Rule* rule : {static_cast<const Rule*>(&symbol), static_cast<const Rule*>(&number),
                           static_cast<const Rule*>(&hyphen), static_cast<const Rule*>(&kana)}) {
    MatchContext context(&heap, &input, &memo);
    context.SetFailed(true);
    EXPECT_FALSE(rule->Parse(context));
    EXPECT_EQ(context.GetPosition(), 0);
    EXPECT_TRUE(context.GetMatchedText().IsEmpty());
  }
  RuleHandle clone = RuleHandle::ConstructFromRule(&heap, symbol);
  EXPECT_EQ(clone.node->GetId(), symbol.GetId());
  Expect(Run(*clone.node, u" 癸"), {true, 2, u"癸", false, 1, 1, 1}, "clone");
  clone.Release();
}

TEST_F(CjkLeafRulesTest, DirectionsAndFloors) {
  const ExtractGeoDirection direction(&heap, false);
  const ExtractGeoDirection optionalDirection(&heap, true);
  const ExtractFloorDescr floor(&heap);
  const struct Case {
    const char* name;
    const Rule& rule;
    std::u16string text;
    Outcome expected;
  } cases[] = {
      {"kanji direction", direction, u" 西区", {true, 2, u"西", false, 1, 1, 1}},
      {"latin direction", direction, u"NISHI1", {true, 5, u"NISHI", false, 1, 5, 0}},
      {"no direction", direction, u" X", {false, 2, u"", true, 0, 0, -1}},
      {"optional, none: nothing consumed", optionalDirection, u" X", {true, 0, u"", false, 0, 0, -1}},
      {"floor word whole", floor, u"FLOOR2", {true, 5, u"FLOOR", false, 1, 5, 0}},
      {"listed word without boundary", floor, u"FLAT", {true, 2, u"FL", false, 1, 2, 0}},
      {"floor kanji after space", floor, u" 階", {true, 2, u"階", false, 1, 1, 1}},
      {"lone letter", floor, u"B", {true, 1, u"B", false, 1, 1, 0}},
      {"letter before a digit", floor, u"B1", {true, 1, u"B", false, 1, 1, 0}},
      {"letter with a letter after", floor, u"AB1", {false, 1, u"", true, 0, 0, -1}},
  };
  for (const Case& k : cases) Expect(Run(k.rule, k.text), k.expected, k.name);
  // A letter with a letter before it.
  Expect(Run(floor, u"AB1", 1), {false, 2, u"", true, 0, 0, -1}, "letter after a letter");
  RuleHandle clone = RuleHandle::ConstructFromRule(&heap, floor);
  Expect(Run(*clone.node, u"RM."), {true, 3, u"RM.", false, 1, 3, 0}, "clone");
  clone.Release();
}

}  // namespace
}  // namespace QV
