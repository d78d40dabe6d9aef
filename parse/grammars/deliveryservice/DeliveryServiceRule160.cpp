// Delivery-service rule 160: words ending in a delivery-service qualifier word (second pass).
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Recognises words that end in a qualifier, but uses the split only as a test. The build makes no
// cut: the whole text, qualifier included, becomes the type, and the level is set to a fixed
// value.
constexpr std::uint32_t kQualifiedLevel = 0x20002;

bool RecognizeDelivery160(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The cut shortens `rest`, so the second test sees what stands before the qualifier; a qualifier
  // alone is refused.
  if (rest.TakeLongestSuffixWhere(&IsQualifierWordSegment, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 0, 70, 1);
  return true;
}

bool BuildDelivery160(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  DeliveryTypeText(value) = segment.GetText(0);
  // Overwrites Level; 0x20002 is 0x20000 and 0x2 together.
  value.Level = kQualifiedLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 160) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery160,
    &BuildDelivery160};

}  // namespace QV
