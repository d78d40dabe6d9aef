// Street rule 630 (AUS): a leading sub-building part, then the street
// ("UNIT 4 12 MAIN STREET"). A line that begins with a delivery-service part
// is left to other rules. The street value itself stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The shortest leading sub-building part, pass 1 and else pass 2.
TextSegment TakeLeadingSubBuilding(TextSegment& street) {
  TextSegment unit(street);
  std::uint32_t pass = 1;
  street.TakeShortestPrefixOf(unit, SubBuildingGrammar, pass, false, true);
  if (unit.HasNoUnits()) {
    pass = 2;
    street.TakeShortestPrefixOf(unit, SubBuildingGrammar, pass, false, true);
  }
  return unit;
}

bool RecognizeStreet630(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment probe(segment);
  TextSegment delivery(probe);
  std::uint32_t pass = 1;
  probe.TakeLongestPrefixOf(delivery, DeliveryServiceGrammar, pass, true, true);
  if (!delivery.HasNoUnits()) return false;
  const TextSegment unit = TakeLeadingSubBuilding(segment);
  if (unit.HasNoUnits() || segment.HasNoUnits()) return false;
  TextSegment street(segment);
  if (!street.MatchSubGrammar7(3, true)) return false;
  MarkStreetDirect(segment, unit.GetHintMask() | street.GetHintMask(), 2, passValue, 100);
  return true;
}

bool BuildStreet630(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment street(segment);
  const TextSegment unit = TakeLeadingSubBuilding(street);
  AddSubBuildingWithLevel(results, unit, kPartWithoutLevel);
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 630) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet630, &BuildStreet630};

}  // namespace QV
