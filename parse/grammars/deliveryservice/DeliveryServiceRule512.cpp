// Delivery-service rule 512: a Canadian keyword phrase, a station word and its name and number
// (an optional rural designator at the end).
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery512(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeKeywordStation(segment, workspace, parser, passValue, true);
}

bool BuildDelivery512(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  return BuildKeywordStation(segment, AsDelivery(token), results, workspace, parser, true);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 512) = {
    6, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery512,
    &BuildDelivery512};

}  // namespace QV
