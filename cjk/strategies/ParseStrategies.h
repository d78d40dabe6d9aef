// The CJK parse strategies the strategy selection calls: the evaluation
// strategy (the graph of PARSE_STRATEGY_CMD's machine), the token strategy,
// and the element strategies that load the Japanese and Hong Kong token
// patterns into the token strategy engine's lists.
//
// Stand-in: the CJK parse strategies replace these. The evaluation
// strategy's graph is complete; the token strategy builds nothing, and the
// element strategies select their lists (Japanese main: list A with its
// eight groups; supplementary and Hong Kong: list B) but load no pattern.
//
// Thread-safety: run while a processor is built.

#ifndef QV_CJK_STRATEGIES_PARSESTRATEGIES_H
#define QV_CJK_STRATEGIES_PARSESTRATEGIES_H

namespace QV {

class StrategyBuildContext;
class TokenStrategyEngine;

// States "Start", "Get Token Combination", "Scan Tokens", "Evaluate
// Tokens", "EndState", "Init States" with their commands and transitions.
bool BuildEvaluationStrategy(StrategyBuildContext& context);
bool BuildTokenStrategy(StrategyBuildContext& context);
void JapaneseElementStrategy(TokenStrategyEngine& engine);
void JapaneseSupplementaryElementStrategy(TokenStrategyEngine& engine);
void HongKongElementStrategy(TokenStrategyEngine& engine);

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_PARSESTRATEGIES_H
