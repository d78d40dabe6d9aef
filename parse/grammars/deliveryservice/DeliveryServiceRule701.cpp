// Delivery-service rule 701 (NZL, certified lists): a post-box phrase, an
// optional marker and the box number; a rural delivery "RD" gets a level
// flag of its own.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kRuralDeliveryLevel = 0x200001;
constexpr std::uint32_t kBoxLevelFlags = 65;

bool BuildDelivery701(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const TextSegment type = AssignTypeAndRest(segment, value, workspace, parser);
  value.Level = type.GetMatchText().EqualsAscii("RD") ? kRuralDeliveryLevel : kBoxLevelFlags;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 701) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeBoxWordThenNumber, &BuildDelivery701};

}  // namespace QV
