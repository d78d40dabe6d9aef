// Street rule 436 (FRA): a leading delivery-service part and a street,
// covering the whole line ("BP 12 RUE DE LA PAIX"). The score is 100 when the
// street is found in the first pass, 70 when only the second finds it. The
// street value itself stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The leading delivery-service part, pass 1 and else pass 2.
TextSegment TakeDeliveryService(TextSegment& rest) {
  TextSegment delivery(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  if (delivery.HasNoUnits()) {
    pass = 2;
    rest.TakeLongestPrefixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  }
  return delivery;
}

bool RecognizeStreet436(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  const TextSegment delivery = TakeDeliveryService(segment);
  if (delivery.HasNoUnits() || segment.HasNoUnits()) return false;
  TextSegment street(segment);
  std::uint32_t pass = 1;
  std::int32_t score = 100;
  segment.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  if (street.HasNoUnits()) {
    pass = 2;
    score = 70;
    segment.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  }
  if (street.HasNoUnits() || !segment.HasNoUnits()) return false;
  MarkStreetDirect(segment, delivery.GetHintMask() | street.GetHintMask(), 2, passValue, score);
  return true;
}

bool BuildStreet436(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment street(segment);
  const TextSegment delivery = TakeDeliveryService(street);
  AddPart(results, &GrammarResultSet::DeliveryServiceList, delivery);
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 436) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet436, &BuildStreet436};

}  // namespace QV
