// Delivery-service rule 55: a locality and a post-box phrase ("THIMPHU GPO"), kept together as
// the descriptor.
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery55(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment locality;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(locality, LocalityGrammar, pass, false, true);
  if (rest.HasNoUnits() || locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery55(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1);
  DeliveryTypeText(value) = rest.GetText(0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 55) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery55,
    &BuildDelivery55};

}  // namespace QV
