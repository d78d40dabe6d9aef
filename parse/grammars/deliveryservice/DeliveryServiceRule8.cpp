// Delivery-service rule 8: a post-box phrase as the whole range; the box word's level flags
// kept. A New Zealand "RD" alone is a road, not a rural delivery.
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeDelivery8(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState& state, std::uint32_t passValue) {
  if (segment.GetCountryIndex() == Country::kNZL && segment.GetMatchText().EqualsAscii("RD")) {
    return false;
  }
  return RecognizeWholeBoxAddingWeight(segment, workspace, parser, state, passValue);
}


}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 8) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery8,
    &BuildWholeBoxWithLexiconFlags};

}  // namespace QV
