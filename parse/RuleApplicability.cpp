/*
 * Measures a token range once and tests grammar rules against the result. The tests run in a fixed
 * order joined by `&&`: pass gates, then bounds and kinds, then the budget step, which changes the
 * store's counter and so must stay last.
 */
#include "parse/RuleApplicability.h"

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"

namespace QV {
namespace {

// The letter (2) and digit (1) bits of the range's tokens.
std::uint32_t KindsOf(const TokenRange& range) {
  std::uint32_t seen = 0;
  // Stops early at 3, since no further token can add a bit.
  for (std::uint64_t i = 0; i < range.GetCount() && seen != 3; ++i) {
    const TokenEntry& t = range.GetToken(i);
    if (t.hasLetters) seen |= 2;
    if (t.hasDigits) seen |= 1;
  }
  return seen;
}

// Counts one rule run; true while the budget lasts (the counter answers
// true once it passes its limit).
bool TakesBudgetStep(Tokenizer* store) { return store == nullptr || !store->CountRuleStep(); }

}  // namespace

void RuleRangeShape::Measure(const TokenRange& range) {
  m_known = true;
  m_store = range.GetTokenizer();
  m_start = range.GetStart();
  m_count = range.GetCount();
  m_chars = range.GetMatchText().GetCharLength();
  m_units = TextSegment::UnitCountOf(range);
  m_kinds = KindsOf(range);
}

// The shape is new on each call, so the range is always measured; callers trying many rules on one
// range save that by passing a shape.
bool RuleBoundsTest(const GrammarRule& rule, const TokenRange& range) {
  RuleRangeShape shape;
  shape.Refresh(range);
  return shape.Passes(rule) && TakesBudgetStep(shape.GetStore());
}

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId, const TokenRange& range,
                           const std::uint32_t& pass) {
  // The gates come first, so a rule refused by its pass costs no measuring.
  return PassesRulePassGates(rule, ruleId, pass) && RuleBoundsTest(rule, range);
}

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId,
                           const RuleRangeShape& shape, const std::uint32_t& pass) {
  return PassesRulePassGates(rule, ruleId, pass) && shape.Passes(rule) &&
         TakesBudgetStep(shape.GetStore());
}

}  // namespace QV
