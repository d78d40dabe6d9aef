// Delivery-service rule 4 (BRA): a post-box phrase, a number, "KM" and a
// second number ("CAIXA POSTAL 12 KM 5").
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Consumes a copy of the segment from left to right: box phrase, number, KM, second number. The
// segment itself is marked only after every step has succeeded, and the shared builder fills in
// the token.
bool RecognizeDelivery4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits()) return false;
  if (rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  if (!rest.GetUnitMatchText(0).EqualsAscii("KM")) return false;
  rest.DropFrontUnits(1);
  // The second number must use up the copy, so "CAIXA POSTAL 12 KM 5" passes while a further word
  // after the 5 fails.
  if (rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).HasNoUnits() ||
      !rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 4) = {
    6, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery4, &BuildBoxTypeAndRest};

}  // namespace QV
