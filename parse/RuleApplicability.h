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

#include "parse/GrammarRule.h"
#include "parse/TokenRange.h"

namespace QV {

class Tokenizer;

// What the bounds and kind tests read of a range (its match text's length,
// its word units, the letter/digit kind of its tokens), worked out once for
// the many rules a driver tries on one extent. Refresh works it out again
// only when the range's store or extent changed.
class RuleRangeShape {
 public:
  // The drivers refresh the shape once per listed rule: the unchanged
  // extent is answered here, the work done out of line.
  void Refresh(const TokenRange& range) {
    if (m_known && m_store == range.GetTokenizer() && m_start == range.GetStart() &&
        m_count == range.GetCount()) {
      return;
    }
    Measure(range);
  }
  // The bounds and kind tests alone (no budget step).
  bool Passes(const GrammarRule& rule) const {
    if (m_chars < rule.minChars || m_chars > rule.maxChars) return false;
    if (m_units < rule.minUnits || m_units > rule.maxUnits) return false;
    // Letters and digits of the range's tokens against the rule's kind mask.
    if (m_kinds == 0) return false;
    if (m_kinds == 1 && (rule.kindMask & RULE_KIND_DIGITS)) return true;
    if (m_kinds == 2 && (rule.kindMask & RULE_KIND_LETTERS)) return true;
    return (rule.kindMask & RULE_KIND_ANY) != 0;
  }
  Tokenizer* GetStore() const { return m_store; }

 private:
  void Measure(const TokenRange& range);

  bool m_known = false;
  Tokenizer* m_store = nullptr;
  std::uint64_t m_start = 0;
  std::uint64_t m_count = 0;
  std::uint64_t m_chars = 0;
  std::uint64_t m_units = 0;
  std::uint32_t m_kinds = 0;  // 1 digits, 2 letters
};

bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId, const TokenRange& range,
                           const std::uint32_t& pass);
// The pass gates alone (the table above).
inline bool PassesRulePassGates(const GrammarRule& rule, std::uint32_t id, std::uint32_t pass) {
  constexpr std::uint32_t kSecondVariantBase = 100000;
  const bool second = id > kSecondVariantBase;
  if (pass == 1) {
    if (second || rule.passMode == 2) return false;
  } else if (pass != 3) {
    if (rule.passMode == 1 && !second) return false;
    if (rule.passMode == 2 && second) return false;
  }
  return (pass & rule.passMode) != 0 || id >= kSecondVariantBase;
}
// The bounds, kind and budget steps alone, without the pass gates.
bool RuleBoundsTest(const GrammarRule& rule, const TokenRange& range);
// The same tests on a shape already refreshed for the range.
bool RuleApplicabilityTest(const GrammarRule& rule, std::uint32_t ruleId,
                           const RuleRangeShape& shape, const std::uint32_t& pass);

}  // namespace QV

#endif  // QV_PARSE_RULEAPPLICABILITY_H
