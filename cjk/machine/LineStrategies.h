// The line strategies: the graphs a CJK processor's main machine runs once
// per address. Each builder adds its country's states (with their commands
// in order) and transitions to the machine of a build context and answers
// true; the Chinese and the Macanese graph are one graph, and so are the
// Taiwanese and the Korean one.
//
//   Japan       32 states, 65 transitions: line scan, parse strategy, then
//               the element chain and the token evaluation
//   Hong Kong   31 states, 62 transitions: the same with the Chinese chain
//   China/Macau 30 states, 59 transitions: line scan and line check, the
//               element chain (street and house number scanned together),
//               the token evaluation
//   Taiwan/Korea 32 states, 63 transitions: the same, street and house
//               number in separate states
//
// States, events and commands are named by their texts; every name used is
// registered with the machine's registry.
//
// Thread-safety: builders run while the machine's owner is built.

#ifndef QV_CJK_MACHINE_LINESTRATEGIES_H
#define QV_CJK_MACHINE_LINESTRATEGIES_H

namespace QV {

class StrategyBuildContext;

bool BuildJapaneseLineStrategy(StrategyBuildContext& context);
bool BuildHongKongLineStrategy(StrategyBuildContext& context);
bool BuildChineseLineStrategy(StrategyBuildContext& context);
bool BuildMacaneseLineStrategy(StrategyBuildContext& context);
bool BuildTaiwaneseLineStrategy(StrategyBuildContext& context);
bool BuildKoreanLineStrategy(StrategyBuildContext& context);

}  // namespace QV

#endif  // QV_CJK_MACHINE_LINESTRATEGIES_H
