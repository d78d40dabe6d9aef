// Sub-building rule 40 (CHN, GBR, HKG, MYS, NZL): marker words and two numbers joined by
// "&" ("APT 5 & 6").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {


}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 40) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeMarkerNumberPair, &BuildMarkerAndNumber};

}  // namespace QV
