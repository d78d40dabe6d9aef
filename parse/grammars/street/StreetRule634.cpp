// Street rule 634 (AUS, certified lists): a delivery-service phrase, then a
// street ("LOCKED BAG 4 12 MAIN ST"). The shortest street at the end is
// taken, so the phrase in front is as long as it can be; both become values
// of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutShortestStreet(TextSegment& rest) {
  TextSegment street(rest);
  std::uint32_t pass = 1;
  rest.TakeShortestSuffixOf(street, StreetGrammar, pass, false, true);
  return street;
}

bool RecognizeStreet634(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment street = CutShortestStreet(rest);
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment delivery(rest);
  if (!delivery.MatchSubGrammar4(kStreetBothPasses, true)) return false;
  MarkStreetDirect(segment, street.GetHintMask() | delivery.GetHintMask(), 2, passValue, 100);
  return true;
}

bool BuildStreet634(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment street = CutShortestStreet(rest);
  DeliveryServiceToken* delivery = AddDeliveryServicePart(results, rest);
  if (delivery != nullptr) delivery->Level = 1;
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 634) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet634, &BuildStreet634};

}  // namespace QV
