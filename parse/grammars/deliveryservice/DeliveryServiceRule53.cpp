// Delivery-service rule 53: a locality, a post-box phrase and a number ("THIMPHU PO BOX 12"):
// the locality stays in the box's descriptor.
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBoxLevelFlags = 65;

bool RecognizeDelivery53(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment numbered(segment);
  if (numbered.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  TextSegment rest(numbered);
  TextSegment locality;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(locality, LocalityGrammar, pass, false, true);
  if (rest.HasNoUnits() || locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery53(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment number =
      rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1);
  DeliveryTypeText(value) = rest.GetText(0);
  DeliveryNumberText(value) = number.GetText(0);
  value.Level = kBoxLevelFlags;
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 53) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery53,
    &BuildDelivery53};

}  // namespace QV
