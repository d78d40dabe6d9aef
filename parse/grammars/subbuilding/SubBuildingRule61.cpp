// Sub-building rule 61 (CHN): listed, but recognises nothing; its build
// would keep the whole text as the qualifier.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding61(TextSegment&, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                            std::uint32_t) {
  return false;
}

bool BuildSubBuilding61(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text1() = segment.GetText(D_SBLDG);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 61) = {
    2, 15, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding61, &BuildSubBuilding61};

}  // namespace QV
