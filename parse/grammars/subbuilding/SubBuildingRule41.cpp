// Sub-building rule 41 (CHN, GBR, HKG, IRL): marker words and two numbers joined by
// "&" ("APT 5 & 6"). It repeats rule 40.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {


}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 41) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeMarkerNumberPair, &BuildMarkerAndNumber};

}  // namespace QV
