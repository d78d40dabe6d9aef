// Locality rule 43: a Chinese locality with plain words (no digits, no
// address words) after or before it; the plain words are handed on as the
// other level.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr ElementHintMask kLocalityLevels = C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;

// The longest locality prefix and suffix (any rule's answer), each with
// what is left beside it.
struct LocalityAtAnEnd {
  TextSegment prefix, afterPrefix, suffix, beforeSuffix;
};

void FindLocalityAtAnEnd(const TextSegment& segment, LocalityAtAnEnd& parts) {
  parts.afterPrefix = segment;
  std::uint32_t pass = 1;
  parts.afterPrefix.TakeLongestPrefixOf(parts.prefix, LocalityGrammar, pass, false, false);
  parts.beforeSuffix = segment;
  pass = 1;
  parts.beforeSuffix.TakeLongestSuffixOf(parts.suffix, LocalityGrammar, pass, false, false);
}

// 1: the prefix is the locality; 2: the suffix is; 0: neither.
int Reading(const LocalityAtAnEnd& parts) {
  if (!parts.prefix.IsEmpty() && IsPlainPart(parts.afterPrefix)) {
    const ElementHintMask hints = parts.prefix.GetHintMask();
    return hints != 0 && (hints & ~kLocalityLevels) == 0 ? 1 : 0;
  }
  return !parts.suffix.IsEmpty() && IsPlainPart(parts.beforeSuffix) ? 2 : 0;
}

bool RecognizeLocality43(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  LocalityAtAnEnd parts;
  FindLocalityAtAnEnd(segment, parts);
  if (Reading(parts) == 0) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_LO2, passValue);
  return true;
}

bool BuildLocality43(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  LocalityAtAnEnd parts;
  FindLocalityAtAnEnd(segment, parts);
  if (parts.prefix.IsEmpty() && parts.suffix.IsEmpty()) return false;
  if (!parts.prefix.IsEmpty() && IsPlainPart(parts.afterPrefix)) {
    locality.Level = 0x1;
    AssignLocalityName(locality, parts.prefix);
    AddLocalityChild(results, parts.afterPrefix, C_LO2, 0x2);
    return true;
  }
  if (parts.suffix.IsEmpty() || !IsPlainPart(parts.beforeSuffix)) return true;
  locality.Level = 0x2;
  AssignLocalityName(locality, parts.suffix);
  AddLocalityChild(results, parts.beforeSuffix, C_LO1, 0x1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 43) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality43,
    &BuildLocality43};

}  // namespace QV
