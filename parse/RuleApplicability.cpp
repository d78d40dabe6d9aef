#include "parse/RuleApplicability.h"

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"

namespace QV {
namespace {

constexpr std::uint32_t kSecondVariantBase = 100000;

}  // namespace

bool PassesRulePassGates(const GrammarRule& rule, std::uint32_t id, std::uint32_t pass) {
  const bool second = id > kSecondVariantBase;
  if (pass == 1) {
    if (second || rule.passMode == 2) return false;
  } else if (pass != 3) {
    if (rule.passMode == 1 && !second) return false;
    if (rule.passMode == 2 && second) return false;
  }
  return (pass & rule.passMode) != 0 || id >= kSecondVariantBase;
}

namespace {

bool Within(std::uint64_t value, std::uint32_t low, std::uint32_t high) {
  return value >= low && value <= high;
}

// The letter (2) and digit (1) bits of the range's tokens.
std::uint32_t KindsOf(const TokenRange& range) {
  std::uint32_t seen = 0;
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

void RuleRangeShape::Refresh(const TokenRange& range) {
  if (m_known && m_store == range.GetTokenizer() && m_start == range.GetStart() &&
      m_count == range.GetCount()) {
    return;
  }
  m_known = true;
  m_store = range.GetTokenizer();
  m_start = range.GetStart();
  m_count = range.GetCount();
  m_chars = range.GetMatchText().GetCharLength();
  m_units = TextSegment::UnitCountOf(range);
  m_kinds = KindsOf(range);
}

bool RuleRangeShape::Passes(const GrammarRule& rule) const {
  if (!Within(m_chars, rule.minChars, rule.maxChars)) return false;
  if (!Within(m_units, rule.minUnits, rule.maxUnits)) return false;
  // Letters and digits of the range's tokens against the rule's kind mask.
  if (m_kinds == 0) return false;
  if (m_kinds == 1 && (rule.kindMask & RULE_KIND_DIGITS)) return true;
  if (m_kinds == 2 && (rule.kindMask & RULE_KIND_LETTERS)) return true;
  return (rule.kindMask & RULE_KIND_ANY) != 0;
}

bool RuleBoundsTest(const GrammarRule& rule, const TokenRange& range) {
  RuleRangeShape shape;
  shape.Refresh(range);
  return shape.Passes(rule) && TakesBudgetStep(shape.GetStore());
}

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId, const TokenRange& range,
                           const std::uint32_t& pass) {
  return PassesRulePassGates(rule, ruleId, pass) && RuleBoundsTest(rule, range);
}

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId,
                           const RuleRangeShape& shape, const std::uint32_t& pass) {
  return PassesRulePassGates(rule, ruleId, pass) && shape.Passes(rule) &&
         TakesBudgetStep(shape.GetStore());
}

}  // namespace QV
