// Delivery-service rule 517: a street, a post-box phrase without a number and a station word
// ("MAIN ST RR STN").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery517(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeStreetAndBoxWord(segment, workspace, parser, passValue, true);
}

bool BuildDelivery517(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  return BuildStreetAndBoxType(segment, AsDelivery(token), results, workspace, parser, true);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 517) = {
    8, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery517,
    &BuildDelivery517};

}  // namespace QV
