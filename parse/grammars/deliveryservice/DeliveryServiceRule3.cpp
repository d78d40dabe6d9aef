// Delivery-service rule 3 (BEL, BHS, CHN, CRI, FIN, NOR, PHL, TWN; second
// variant FRA): a post-box phrase, optional markers, the box number and
// words after it ("PB 12 SENTRUM"); the words are kept as leading text.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLeadingTextLevel = 0x40;

bool RecognizeDelivery3(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty()) return false;
  DropLeadingMarkers(rest, workspace, parser);
  if (rest.GetCount() < 2) return false;
  const TokenEntry& number = rest.GetToken(0);
  if (number.digitsOnly == 0 || number.trailingSeparators.IsEmpty()) return false;
  segment.AddHint(D_DS, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildDelivery3(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange afterType(segment);
  const TokenRange type = TakeBoxType(afterType, workspace, parser);
  TokenRange tail(afterType);
  DropLeadingMarkers(tail, workspace, parser);
  tail.DropFront(1);
  DeliveryLeadingText(value) = tail.GetText(0);
  DeliveryTypeText(value) = type.GetText(0);
  DeliveryNumberText(value) =
      TokenRange::ConstructSub(afterType, 0, afterType.GetCount() - tail.GetCount()).GetText(0);
  value.Level |= kLeadingTextLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 3) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery3, &BuildDelivery3};

}  // namespace QV
