// The CJK parse strategies the strategy selection calls: the evaluation
// strategy (the graph of PARSE_STRATEGY_CMD's machine), the token strategy,
// and the element strategies that load the Japanese and Hong Kong token
// patterns into the token strategy engine's lists.
//
// The element strategies load the built-in pattern sets
// (patterns/TokenPatternRows.h), key arrays on the given allocator, and
// leave the list they loaded selected:
//
//   JapaneseElementStrategy               list A: groups 1 to 8
//   JapaneseSupplementaryElementStrategy  list B: {S.1}, {S.2, S.3}
//   HongKongElementStrategy               list B: {H.1}
//
// The token strategy (type 2, which no machine of a block is given) adds to
// that graph a permutation path, which tries arrangements of the candidate
// classes when the line's table has no pattern, and the counting of a
// confirmed combination into the line's table.
//
// Thread-safety: run while a processor is built.

#ifndef QV_CJK_STRATEGIES_PARSESTRATEGIES_H
#define QV_CJK_STRATEGIES_PARSESTRATEGIES_H

namespace QV {

class StrategyBuildContext;
class TokenStrategyEngine;
namespace ZBRL {
class Allocator;
}

// States "Get Token Combination", "Scan Tokens", "Evaluate Tokens",
// "EndState" and "Init States" with their four commands and nine
// transitions, entered from the machine's start state on "StartEvent".
bool BuildEvaluationStrategy(StrategyBuildContext& context);
// "Start", "EndState", "Init States", "Generate Permutation", "Scan
// Tokens", "Evaluate Tokens", "Sort Tokens", "Store Tokens", "Get Token
// Combination", "Scan Tokens2", "Evaluate Tokens2": nine commands, nineteen
// transitions.
bool BuildTokenStrategy(StrategyBuildContext& context);
void JapaneseElementStrategy(TokenStrategyEngine& engine, ZBRL::Allocator* allocator);
void JapaneseSupplementaryElementStrategy(TokenStrategyEngine& engine,
                                          ZBRL::Allocator* allocator);
void HongKongElementStrategy(TokenStrategyEngine& engine, ZBRL::Allocator* allocator);

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_PARSESTRATEGIES_H
