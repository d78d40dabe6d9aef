#include "parse/RuleApplicability.h"

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"

namespace QV {
namespace {

constexpr std::uint32_t kSecondVariantBase = 100000;

bool PassesPassGates(const GrammarRule& rule, std::uint32_t id, std::uint32_t pass) {
  const bool second = id > kSecondVariantBase;
  if (pass == 1) {
    if (second || rule.passMode == 2) return false;
  } else if (pass != 3) {
    if (rule.passMode == 1 && !second) return false;
    if (rule.passMode == 2 && second) return false;
  }
  return (pass & rule.passMode) != 0 || id >= kSecondVariantBase;
}

bool Within(std::uint64_t value, std::uint32_t low, std::uint32_t high) {
  return value >= low && value <= high;
}

// Letters and digits of the range's tokens against the rule's kind mask.
bool PassesKind(const GrammarRule& rule, const TokenRange& range) {
  std::uint32_t seen = 0;
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    const TokenEntry& t = range.GetToken(i);
    if (t.hasLetters) seen |= 2;
    if (t.hasDigits) seen |= 1;
    if (seen == 3) return (rule.kindMask & RULE_KIND_ANY) != 0;
  }
  if (seen == 1 && (rule.kindMask & RULE_KIND_DIGITS)) return true;
  if (seen == 2 && (rule.kindMask & RULE_KIND_LETTERS)) return true;
  return seen != 0 && (rule.kindMask & RULE_KIND_ANY) != 0;
}

}  // namespace

bool RuleBoundsTest(const GrammarRule& rule, const TokenRange& range) {
  if (!Within(range.GetMatchText().GetCharLength(), rule.minChars, rule.maxChars)) return false;
  if (!Within(TextSegment::UnitCountOf(range), rule.minUnits, rule.maxUnits)) return false;
  if (!PassesKind(rule, range)) return false;
  // The budget answers true once the run counter passes its limit.
  Tokenizer* store = range.GetTokenizer();
  return store == nullptr || !store->CountRuleStep();
}

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId, const TokenRange& range,
                           const std::uint32_t& pass) {
  return PassesPassGates(rule, ruleId, pass) && RuleBoundsTest(rule, range);
}

}  // namespace QV
