// RuleApplicability: whether a grammar rule may run on a token range now.
//
// Before a sub-grammar runs one rule by id, and for each enabled rule its
// apply function walks, the driver asks whether the rule may run: in the
// current pass under the id it is listed by, on a match text and a number of
// word units within the rule's bounds, on tokens of the rule's letter/digit
// kind, and while the parse's rule-run budget lasts.
//
//     std::uint32_t pass = kPassFirst;
//     if (RuleApplicabilityTest(rule, id, range, pass)) ... run it ...
//
// Pass values: 1 the first rule pass, 2 the second, 3 both (a sub-grammar
// called outside the passes). A rule listed as 100000 + N is rule N's second
// variant:
//
//   pass | mode 1, N | mode 1, 100000+N | mode 2, N | mode 2, 100000+N
//   1    | runs      | refused          | refused   | refused
//   2    | refused   | runs             | runs      | refused
//   3    | runs      | runs             | runs      | runs
//
// A test that passes every other step counts one rule run on the range's
// token store (whatever the budget then answers); refused rules cost
// nothing. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_RULEAPPLICABILITY_H
#define QV_PARSE_RULEAPPLICABILITY_H

#include <cstdint>

namespace QV {

class TokenRange;
struct GrammarRule;

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId, const TokenRange& range,
                           const std::uint32_t& pass);
// The bounds, kind and budget steps alone, without the pass gates.
bool RuleBoundsTest(const GrammarRule& rule, const TokenRange& range);

}  // namespace QV

#endif  // QV_PARSE_RULEAPPLICABILITY_H
