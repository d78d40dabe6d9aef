// The evaluation bodies of the Japanese, Chinese, Hong Kong, Macanese,
// Korean and romanised check handlers: each reads the token references of
// the command's combination, computes its build-time conditions, binds its
// rule table to them and runs it, first row that holds wins. What lasts is
// what the applied actions wrote into the handler's results (and, for the
// Korean body when no rule holds, TOKEN_OK as the record's event; the
// wrappers overwrite it).
//
//     EvaluationContext context(allocator, record);
//     EvaluateTokensKOR(context, handler);
//
// Thread-safety: one evaluation, one thread; the parsed tables are
// constant once built and may be shared.

#ifndef QV_CJK_EVALUATION_EVALUATIONRULES_H
#define QV_CJK_EVALUATION_EVALUATIONRULES_H

#include <cstddef>

namespace QV {

class CheckHandler;
class ParseItemList;
class RuleTable;
struct EvaluationContext;

void EvaluateTokensKOR(EvaluationContext& context, CheckHandler& handler);
// The Japanese body: every token of the list counts, whatever its line
// group; when no row holds the record's event is TOKEN_OK and the results
// stay as the checks left them.
void EvaluateTokensJPN(EvaluationContext& context, CheckHandler& handler);
void RunEvaluationRulesCHN(EvaluationContext& context, CheckHandler& handler);
void RunEvaluationRulesHKG(EvaluationContext& context, CheckHandler& handler);
void RunEvaluationRulesMAC(EvaluationContext& context, CheckHandler& handler);
// The romanised body (Latin-letter input of any CJK country): every token
// counts, whatever its line group; the record's event is TOKEN_OK whether a
// row held or not.
void EvaluateTokensRomanised(EvaluationContext& context, CheckHandler& handler);
// The romanised table's build-time conditions for a token list, as the body
// computes them before it binds the table: index n - 1 holds Cn.
inline constexpr std::size_t kRomanisedConditionCount = 25;
void RomanisedConditions(const ParseItemList& tokens,
                         bool (&conditions)[kRomanisedConditionCount]);

// The parsed tables (built on first use).
const RuleTable& KoreanRuleTable();
const RuleTable& JapaneseRuleTable();
const RuleTable& ChineseRuleTable();
const RuleTable& HongKongRuleTable();
const RuleTable& MacaneseRuleTable();
// Both halves of the romanised table joined (RomanisedRuleRows.h).
const RuleTable& RomanisedRuleTable();

}  // namespace QV

#endif  // QV_CJK_EVALUATION_EVALUATIONRULES_H
