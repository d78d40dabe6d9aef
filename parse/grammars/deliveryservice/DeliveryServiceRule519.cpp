// Delivery-service rule 519 (CAN): a post-box phrase, its number and a
// street after them ("PO BOX 12 MAIN ST").
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Type and number taken off a copy; `rest` keeps what follows.
bool TakeTypeAndNumber(const TextSegment& segment, ParseWorkspace* workspace,
                       GeneralParser& parser, TextSegment& type, TextSegment& number,
                       TextSegment& rest) {
  rest = segment;
  type = TakeBoxType(rest, workspace, parser);
  if (type.HasNoUnits()) return false;
  TextSegment probe(rest);
  if (!probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  number = TakeBoxNumber(rest, workspace, parser);
  return !number.HasNoUnits() && !rest.HasNoUnits();
}

bool RecognizeDelivery519(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment type, number, rest;
  if (!TakeTypeAndNumber(segment, workspace, parser, type, number, rest)) return false;
  if (!rest.MatchSubGrammar(StreetGrammar, kDeliveryFirstPass, true)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery519(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment type = TakeBoxType(rest, workspace, parser);
  const TextSegment number = TakeBoxNumber(rest, workspace, parser);
  DeliveryTypeText(value) = type.GetText(0);
  DeliveryNumberText(value) = number.GetText(0);
  AddStreetPiece(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 519) = {
    6, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery519, &BuildDelivery519};

}  // namespace QV
