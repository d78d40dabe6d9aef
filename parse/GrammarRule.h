// GrammarRule: one rule of a sub-grammar, a pair of functions (recognise,
// build) with the limits of the ranges it accepts, and the rule tables that
// map rule ids to rules.
//
// A rule lives in a source file of its own under parse/grammars/<grammar>/
// and defines one constant record with QV_DEFINE_GRAMMAR_RULE:
//
//     QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 12) = {
//         1, 1024, 1, 1024, 4, 1, &RecognizeStreet12, &BuildStreet12};
//
// tools/gen_rule_tables.py collects these definitions at build time into
// the fifteen tables of BuiltInGrammarRuleTables(), so adding a rule touches
// no driver and no shared list. The drivers reach the tables only through
// the pointer their GeneralParser was constructed with; tests hand in tables
// of synthetic rules.
//
// Thread-safety: rules and tables are constants, read by every parse.
#ifndef QV_PARSE_GRAMMARRULE_H
#define QV_PARSE_GRAMMARRULE_H

#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

class TextSegment;
class ParseWorkspace;
class GeneralParser;
struct GrammarRunState;
struct ParseToken;
struct GrammarBuildContext;
class GrammarResultSet;

// The fifteen sub-grammars (SubGrammar, parse/ElementHints.h) index the
// rule tables, the busy flags and the memo slots.
constexpr std::int32_t kSubGrammarCount = 15;

// Tests the segment; on success adds its hints and weight and sets its score.
using GrammarRecognizeFunction = bool (*)(TextSegment& segment, ParseWorkspace* workspace,
                                          GeneralParser& parser, GrammarRunState& state,
                                          std::uint32_t passValue);
// Fills the value's texts; may add further values to the result set.
using GrammarBuildFunction = bool (*)(TextSegment& segment, ParseToken& value,
                                      GrammarBuildContext* context, GrammarResultSet* results,
                                      ParseWorkspace* workspace, GeneralParser& parser,
                                      GrammarRunState& state);

// Kind-mask bits of a rule: the kinds of range it accepts.
enum GrammarRuleKind : std::uint32_t {
  RULE_KIND_DIGITS = 1,   // digits and no letters
  RULE_KIND_LETTERS = 2,  // letters and no digits
  RULE_KIND_ANY = 4,      // any range with a letter or a digit
};

struct GrammarRule {
  static constexpr std::uint32_t kNoLimit = 1024;  // stands for no maximum
  std::uint32_t minChars;   // of the range's match text, inclusive
  std::uint32_t maxChars;
  std::uint32_t minUnits;   // word units of the range, inclusive
  std::uint32_t maxUnits;
  std::uint32_t kindMask;   // GrammarRuleKind bits
  std::uint32_t passMode;   // 1 or 2: the rule pass it runs in under its plain id
  GrammarRecognizeFunction recognize;
  GrammarBuildFunction build;
};

// A listed id above this names rule (id - kSecondVariant) as its second
// variant, which runs in the second pass.
constexpr std::int64_t kSecondVariant = 100000;
constexpr std::int32_t FoldRuleId(std::int64_t id) {
  return static_cast<std::int32_t>(id > kSecondVariant ? id - kSecondVariant : id);
}
// The value a recognise function receives: 2 for a second variant, else
// the rule's pass mode.
constexpr std::uint32_t RulePassValue(std::int64_t id, const GrammarRule& rule) {
  return id > kSecondVariant ? 2u : rule.passMode;
}

// The fifteen rule tables: table g has slots[g] entries, indexed by rule id,
// null where no rule has that id.
struct GrammarRuleTables {
  const GrammarRule* const* tables[kSubGrammarCount];
  std::uint32_t slots[kSubGrammarCount];

  // The rule of grammar g with folded id `id`; null when there is none.
  const GrammarRule* Find(std::int32_t g, std::int64_t id) const {
    if (g < 0 || g >= kSubGrammarCount || id <= 0) return nullptr;
    const std::int32_t folded = FoldRuleId(id);
    if (folded <= 0 || static_cast<std::uint32_t>(folded) >= slots[g]) return nullptr;
    return tables[g][folded];
  }
};

// The tables of the rules compiled into the library.
const GrammarRuleTables& BuiltInGrammarRuleTables();

}  // namespace QV

// Defines the constant record of rule `id` of grammar `grammar` (a
// SubGrammar name). One per rule file.
#define QV_DEFINE_GRAMMAR_RULE(grammar, id)                    \
  extern const ::QV::GrammarRule QvGrammarRule_##grammar##_##id; \
  constexpr ::QV::GrammarRule QvGrammarRule_##grammar##_##id

#endif  // QV_PARSE_GRAMMARRULE_H
