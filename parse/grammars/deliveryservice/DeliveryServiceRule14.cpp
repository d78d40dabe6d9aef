// Delivery-service rule 14: a Thai delivery service: words that are no street and a qualifier
// word after them.
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Splits a range into leading words and a qualifier at its end, and refuses it when the whole is a
// post-box phrase or the leading words are a street. The build makes the same suffix cut, so the
// words become the type and the qualifier gets a field of its own.
constexpr std::uint32_t kQualifiedFlag = 0x20000;

bool RecognizeDelivery14(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // Tested on the whole range before any cut, so a post-box phrase that happens to end in a
  // qualifier word is not claimed here.
  if (IsPostBoxToken(segment, workspace, &parser)) return false;
  TokenRange lead(segment);
  if (lead.TakeLongestSuffixWhere(&IsQualifierWordSegment, workspace, parser, 0, 1).IsEmpty() ||
      lead.IsEmpty()) {
    return false;
  }
  TextSegment front = TextSegment::ConstructFromRange(lead);
  // Only the words before the qualifier are tried as a street, under the first-pass flags.
  if (front.TestSubGrammar7(kDeliveryFirstPass, false)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery14(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange lead(segment);
  const TokenRange qualifier =
      lead.TakeLongestSuffixWhere(&IsQualifierWordSegment, workspace, parser, 0, 1);
  DeliveryTypeText(value) = lead.GetText(0);
  DeliveryQualifierText(value) = qualifier.GetText(0);
  // Adds the flag and keeps the bits already in Level.
  value.Level |= kQualifiedFlag;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 14) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery14,
    &BuildDelivery14};

}  // namespace QV
