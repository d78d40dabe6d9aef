// The romanised rule table, rules 59-116.

#include "cjk/evaluation/RomanisedRuleRows.h"
#include "cjk/evaluation/RuleTable.h"

namespace QV {

// Stand-in: rules 59-116 are not written yet; the second half is empty.
RomanisedRuleRows RomanisedRulesSecondHalf() { return {nullptr, 0, nullptr, 0}; }

}  // namespace QV
