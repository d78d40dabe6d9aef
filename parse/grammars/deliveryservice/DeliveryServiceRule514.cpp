// Delivery-service rule 514: an optional street and a post-box phrase at the end ("MAIN ST
// GENERAL DELIVERY").
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery514(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment street;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  if (!street.HasNoUnits() && rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).HasNoUnits() ||
      !rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, street.GetWeight() + 1, street.GetHintMask() | D_DS);
  return true;
}

bool BuildDelivery514(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment street;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  DeliveryTypeText(AsDelivery(token)) =
      rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).GetText(0);
  AddStreetPiece(results, street, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 514) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery514,
    &BuildDelivery514};

}  // namespace QV
