// Sub-building rule 2: marker words alone ("BASEMENT").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Tests the segment as a whole against the house number marker predicate, without cutting a prefix
// first, and marks it when the predicate holds. The build then copies the full text.
bool RecognizeSubBuilding2(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (!IsHouseNumberMarkerToken(segment, workspace, &parser)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding2(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The marker goes into Text4, as in rules 175, 176 and 201, and Text2 stays untouched because
  // there is no number.
  static_cast<SubBuildingValue&>(value).Text4() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 2) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeSubBuilding2,
    &BuildSubBuilding2};

}  // namespace QV
