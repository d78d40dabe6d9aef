// Locality rule 40: a locality name followed by its province ("ROMA RM",
// "DILI DILI"); the province is handed on as a child.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality40(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment locality = TakeLocalityPrefix(rest);
  if (HasNoCharacters(locality) || !locality.HasSpanFlag10()) return false;
  TextSegment province;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(province, ProvinceGrammar, pass, false, true);
  if (!HasNoCharacters(rest) || HasNoCharacters(province)) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_PV1, passValue);
  return true;
}

bool BuildLocality40(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  const TextSegment name = TakeLocalityPrefix(rest);
  locality.Level = 0x1;
  AssignLocalityName(locality, name);
  AddChildValue(results, &GrammarResultSet::ProvinceList, rest, 0x1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 40) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality40,
    &BuildLocality40};

}  // namespace QV
