// SingleRuleScan: one scan of a Japanese element grammar with only the k-th
// rule of its stack installed (the rest put back afterwards), so a rule can
// be tested on text an earlier rule would take.
//
//     ScanOutcome scan = SingleRuleScan(&rules, &contexts, 29, 2, u"MRJOHN");
//     scan.tokens.empty()

#ifndef QV_TESTS_CJK_FRAMEWORK_JPN_SINGLERULESCAN_H
#define QV_TESTS_CJK_FRAMEWORK_JPN_SINGLERULESCAN_H

#include <cstdint>
#include <string>

#include "base/Allocator.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV::JapaneseTesting {

inline JapaneseScan SingleRuleScan(ZBRL::Allocator* rules, ZBRL::Allocator* contexts,
                                   std::int32_t elementId, std::uint64_t ruleIndex,
                                   const std::u16string& text) {
  GrammarSet set(rules, contexts, kJapan, elementId, ScannerClass(elementId));
  RuleStack saved(rules);
  saved.Assign(*set.GetRuleStack());
  RuleStack one(rules);
  one.Push(saved.At(ruleIndex));
  set.SetRuleStack(one);
  ScanState state(rules, contexts);
  state.BeginText();
  const UniString input = Testing::U(text);
  set.Run(state, input);
  JapaneseScan scan{{}, state.position};
  for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
    const ParseItem& item = state.Item(i);
    std::string flags;
    if (item.info.LeftMatch) flags += 'L';
    if (item.info.MiddleMatch) flags += 'M';
    if (item.info.RightMatch) flags += 'R';
    scan.tokens.push_back({item.tokenClass, Testing::S(item.text), item.info.MatchingWeight, flags});
  }
  set.SetRuleStack(saved);
  return scan;
}

}  // namespace QV::JapaneseTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_JPN_SINGLERULESCAN_H
