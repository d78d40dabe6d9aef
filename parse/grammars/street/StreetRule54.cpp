// Street rule 54: a street followed by a delivery service ("MAIN STREET PO
// BOX 5"). The build hands both parts to the result set; the rule's own
// street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutDeliveryService(TextSegment& rest) {
  return CutSuffixEitherPass(rest, DeliveryServiceGrammar, false, true);
}

bool RecognizeStreet54(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment service = CutDeliveryService(rest);
  if (service.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street(rest);
  if (!street.MatchSubGrammar7(1, true) && !street.MatchSubGrammar7(2, true)) return false;
  SetHintAndWeight(segment, service.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet54(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  AddDeliveryServicePart(results, CutDeliveryService(rest));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 54) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet54, &BuildStreet54};

}  // namespace QV
