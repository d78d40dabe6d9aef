// Delivery-service rule 22 (BRA, GBR): words in front of a post-box phrase
// and its number ("MILL HOUSE PO BOX 12"), the words being no street,
// building or sub-building of their own.
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool IsPlainLead(const TokenRange& lead, ParseWorkspace* workspace, GeneralParser& parser) {
  for (std::int32_t g : {StreetGrammar, BuildingGrammar, SubBuildingGrammar}) {
    TextSegment copy = TextSegment::ConstructFromRange(lead);
    if (copy.TestSubGrammar(g, kDeliveryFirstPass, true)) return false;
  }
  return !IsStreetKeywordRange(lead, workspace, &parser);
}

bool RecognizeDelivery22(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange lead;
  if (!SplitLeadBoxAndNumber(segment, workspace, parser, lead) || lead.IsEmpty()) return false;
  if (!IsPlainLead(lead, workspace, parser)) return false;
  MarkDelivery(segment, passValue, 90, 60, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 22) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery22, &BuildBoxTypeAndMarkedNumber};

}  // namespace QV
