// RomanisedRuleRows: the romanised rule table is kept in two halves, each in
// a file of its own, and joined in order when the table is first parsed
// (RomanisedRuleTable, EvaluationRules.h). Row n - 1 of the joined table is
// rule n, so an "actions as rule n" of the second half may name a row of the
// first; the sub-lists of both halves are joined too, the first half's
// ahead, and every row may name any of them.
//
// Both halves are constant data with static storage; any thread may read them.

#ifndef QV_CJK_EVALUATION_ROMANISEDRULEROWS_H
#define QV_CJK_EVALUATION_ROMANISEDRULEROWS_H

#include <cstddef>

namespace QV {

struct RuleTableRow;
struct RuleTableSubList;

// One half of the romanised rule table: its rows in table order and the sub-lists they use.
struct RomanisedRuleRows {
  const RuleTableRow* rows;
  std::size_t rowCount;
  const RuleTableSubList* subLists;
  std::size_t subListCount;
};

RomanisedRuleRows RomanisedRulesFirstHalf();   // rules 1-58, EvaluationRulesRomanisedA.cpp
RomanisedRuleRows RomanisedRulesSecondHalf();  // rules 59-116, EvaluationRulesRomanisedB.cpp

}  // namespace QV

#endif  // QV_CJK_EVALUATION_ROMANISEDRULEROWS_H
