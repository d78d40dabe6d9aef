// Sub-building rule 21 (TLS, UKR): two parts ending in ordinal numbers
// before one or two marker words at the end; the whole text is the
// qualifier.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding21(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, 2, 1).IsEmpty()) {
    return false;
  }
  if (rest.TakeShortestPrefixWhere(EndsWithOrdinalNumber, workspace, parser).IsEmpty()) {
    return false;
  }
  if (rest.TakeShortestPrefixWhere(EndsWithOrdinalNumber, workspace, parser).IsEmpty()) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding21(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 21) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding21, &BuildSubBuilding21};

}  // namespace QV
