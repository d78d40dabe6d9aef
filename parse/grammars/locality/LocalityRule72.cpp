// Locality rule 72: a Mexican building (building rule 102) followed by a
// locality; both are handed on as children.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kBuildingRule = 102;
constexpr std::uint32_t kBothPasses = 3;
constexpr std::uint32_t kNoLevel = 0x80000000u;

// The longest token prefix that building rule 102 accepts, tried from the
// whole range down, into `building` with the rule's marks; false when none
// is.
bool FindBuildingPrefix(const TokenRange& range, std::uint32_t passFlags, TokenRange& building) {
  for (std::uint64_t n = range.GetCount(); n >= 1; --n) {
    TokenRange prefix = TokenRange::ConstructSub(range, 0, n);
    if (prefix.TryRuleOfGrammar0(kBuildingRule, passFlags, true)) {
      building = prefix;
      return true;
    }
  }
  return false;
}

bool RecognizeLocality72(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TokenRange building;
  if (!FindBuildingPrefix(segment, passValue, building)) return false;
  TokenRange rest(segment);
  rest.Subtract(building);
  if (rest.IsEmpty()) return false;
  segment.AddHint(building.GetHintMask() | C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6,
                  building.GetWeight());
  return true;
}

bool BuildLocality72(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  TokenRange building;
  if (!FindBuildingPrefix(segment, kBothPasses, building)) return false;
  AddChildValue(results, &GrammarResultSet::BuildingList, building, kNoLevel);
  TokenRange rest(segment);
  rest.Subtract(building);
  AddChildValue(results, &GrammarResultSet::LocalityList, rest, kNoLevel);
  segment.Clear();
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 72) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality72, &BuildLocality72};

}  // namespace QV
