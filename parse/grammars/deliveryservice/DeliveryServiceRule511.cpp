// Delivery-service rule 511: a Canadian keyword phrase, a station word and its name, no number last
// (an optional rural designator at the end).
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery511(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeKeywordStation(segment, workspace, parser, passValue, false);
}

bool BuildDelivery511(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  return BuildKeywordStation(segment, AsDelivery(token), results, workspace, parser, false);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 511) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery511,
    &BuildDelivery511};

}  // namespace QV
