// Delivery-service rule 506: a Canadian "BOX" and its number with nothing after it ("BOX 123",
// "BOX #12", "BOX 12-3").
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Accepts the word BOX and a number when no characters follow them, and the builder then copies
// the first two units into type and number.
bool RecognizeDelivery506(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!segment.GetUnitToken(0).text.EqualsAscii("BOX")) return false;
  // A lone BOX gets an empty number here, which avoids reading a unit that does not exist.
  UniString number = segment.GetUnitCount() > 1 ? segment.GetUnitToken(1).text : UniString();
  number.RemoveCodePoint('-');
  if (!IsHashNumber(number)) return false;
  TextSegment rest(segment);
  rest.DropFrontUnits(2);
  // This separates the rule from 505: "BOX 12 STN A" still has STN A left and is refused.
  if (!HasNoCharacters(rest)) return false;
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery506(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  DeliveryTypeText(value) = TextSegment::ConstructSub(segment, 0, 1).GetText(0);
  // Taken from the segment and not from the cleaned copy, so "BOX 12-3" keeps its hyphen.
  DeliveryNumberText(value) = TextSegment::ConstructSub(segment, 1, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 506) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery506,
    &BuildDelivery506};

}  // namespace QV
