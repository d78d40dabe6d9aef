// Delivery-service rule 720: a locality or a keyword phrase and a delivery service after it
// (New Zealand).
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery720(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (segment.HasSpanFlag4()) return false;
  TextSegment rest(segment);
  TextSegment delivery;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  if (delivery.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment front(rest);
  const TextSegment phrase =
      front.TakeLongestPrefixWhere(&IsKeywordTable14Segment, workspace, parser, 0, 1);
  TextSegment element;
  if (!phrase.HasNoUnits()) {
    if (!front.HasNoUnits() || !(phrase.HasSpanFlag10() || phrase.HasSpanFlag20())) return false;
    element = phrase;
  } else {
    pass = kBothPasses;
    rest.TakeLongestSuffixOf(element, LocalityGrammar, pass, false, true);
    if (element.HasNoUnits() || !rest.HasNoUnits()) return false;
  }
  MarkDelivery(segment, passValue, 100, 60, delivery.GetWeight() + element.GetWeight(),
               delivery.GetHintMask() | element.GetHintMask());
  return true;
}

bool BuildDelivery720(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  return SplitDeliveryServiceAndElement(segment, results, PieceSide::kSuffix,
                                        ElementList::kLocality);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 720) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery720,
    &BuildDelivery720};

}  // namespace QV
