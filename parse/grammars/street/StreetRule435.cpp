// Street rule 435 (FRA): a street followed by a delivery-service phrase
// ("RUE DE LA PAIX BP 12"); 100 when the street reads in the first pass,
// 60 when only the second pass reads it. The build hands both parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet435(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment service = CutTrailingService(rest, 1);
  if (service.HasNoUnits() || rest.HasNoUnits()) return false;
  std::int32_t score = 0;
  const TextSegment street = CutStreetSuffixScored(rest, 60, score);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, service.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  return true;
}

bool BuildStreet435(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  AddServiceAfterStreet(results, segment, 1, kPartWithoutLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 435) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet435, &BuildStreet435};

}  // namespace QV
