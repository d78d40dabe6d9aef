// Delivery-service rule 505 (CAN): "BOX", its number and a delivery word of
// value bit 0x100000 with what follows it ("BOX 12 STN A").
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Checks the first three units by position: the word BOX, a number and a station word. Units after
// the third are not examined here; the builder hands them on together with the station word as a
// further delivery piece.
bool RecognizeDelivery505(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!segment.GetUnitToken(0).text.EqualsAscii("BOX")) return false;
  UniString number(segment.GetUnitToken(1).text);
  // The hyphen is removed from a copy for the test, so "12-3" is checked as "123" while the
  // builder stores the text with its hyphen.
  number.RemoveCodePoint('-');
  if (!IsHashNumber(number)) return false;
  if (!IsDeliveryServiceFlagWord(segment.GetUnitToken(2).text, segment.GetCountryIndex())) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery505(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  DeliveryTypeText(value) = TextSegment::ConstructSub(segment, 0, 1).GetText(0);
  DeliveryNumberText(value) = TextSegment::ConstructSub(segment, 1, 1).GetText(0);
  TextSegment rest(segment);
  // Dropping BOX and 12 from "BOX 12 STN A" leaves STN A for the nested piece.
  rest.DropFrontUnits(2);
  AddDeliveryPiece(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 505) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery505, &BuildDelivery505};

}  // namespace QV
