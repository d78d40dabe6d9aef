// Street rule 55: a delivery-service phrase, then a street ("RMB 12 MAIN
// ROAD"). The street is the shortest tail the street grammar reads, the
// whole part before it must read as a delivery service. The build hands
// both parts to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutShortestStreet(TextSegment& rest) {
  TextSegment street(rest);
  std::uint32_t pass = 1;
  rest.TakeShortestSuffixOf(street, StreetGrammar, pass, false, true);
  return street;
}

bool RecognizeStreet55(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment street = CutShortestStreet(rest);
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment service(rest);
  if (!service.MatchSubGrammar4(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, service.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet55(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment street = CutShortestStreet(rest);
  if (DeliveryServiceToken* v = AddDeliveryServicePart(results, rest)) v->Level = 1;
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 55) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet55, &BuildStreet55};

}  // namespace QV
