// Delivery-service rule 503: a Canadian post-box phrase without a number and a delivery word of
// value bit 0x100000 ("PO BOX STN A"); the rest is a delivery piece.
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery503(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  if (!TakeBoxNumber(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  if (!IsDeliveryServiceFlagWord(rest.GetUnitToken(0).text, segment.GetCountryIndex())) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery503(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  DeliveryTypeText(value) = TakeBoxType(rest, workspace, parser).GetText(0);
  DeliveryNumberText(value) = TakeBoxNumber(rest, workspace, parser).GetText(0);
  AddDeliveryPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 503) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery503,
    &BuildDelivery503};

}  // namespace QV
