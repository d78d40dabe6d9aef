// Delivery-service rule 740 (NZL): a delivery phrase of the country's
// keyword table standing alone ("COUNTER DELIVERY").
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kKeywordPhraseLevel = 0x100000;

bool RecognizeDelivery740(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  const TokenEntry& first = segment.GetToken(0);
  if (first.originReference == 1) return false;
  if (first.originReference <= 3 && segment.HasSpanFlag4()) return false;
  if (first.digitsOnly != 0 || first.lettersOnly == 0) return false;
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(&IsKeywordTable14Segment, workspace, parser, 0, 1)
          .HasNoUnits() ||
      !rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery740(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  DeliveryTypeText(value) =
      rest.TakeLongestPrefixWhere(&IsKeywordTable14Segment, workspace, parser, 0, 1).GetText(0);
  value.Level |= kKeywordPhraseLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 740) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery740, &BuildDelivery740};

}  // namespace QV
