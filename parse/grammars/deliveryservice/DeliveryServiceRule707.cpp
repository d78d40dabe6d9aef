// Delivery-service rule 707: a New Zealand rural delivery written with its number first
// ("2 RD", "12A RD").
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kRuralDeliveryLevel = 0x200000;
constexpr std::int32_t kRuralDeliveryAux = 64;

bool RecognizeDelivery707(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange front(segment);
  const TokenRange box = front.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
  if (box.IsEmpty() || front.IsEmpty()) return false;
  if (box.GetMatchText().EqualsAscii("RD")) return false;
  if (front.GetJoinedToken().digitsAndLettersOnly == 0) return false;
  for (std::uint64_t i = 0; i + 1 < front.GetCount(); ++i) {
    if (!front.GetToken(i).trailingSeparators.IsEmpty()) return false;
  }
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery707(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange front(segment);
  const TokenRange box = front.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
  DeliveryNumberText(value) = front.GetText(0);
  DeliveryTypeText(value) = box.GetText(0);
  value.Level |= kRuralDeliveryLevel;
  value.Attribute = kRuralDeliveryAux;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 707) = {
    3, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1, &RecognizeDelivery707,
    &BuildDelivery707};

}  // namespace QV
