// Delivery-service rule 515: a street, a post-box phrase and its number ("MAIN ST PO BOX 12");
// the street, of either pass, goes on as a piece.
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the street grammar.
constexpr std::uint32_t kBothPasses = 3;

// The number and the box phrase at the end, a street for all the rest.
bool SplitStreetBoxAndNumber(TextSegment& rest, TextSegment& street, ParseWorkspace* workspace,
                             GeneralParser& parser) {
  if (rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  std::uint32_t pass = kBothPasses;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  return !street.HasNoUnits() && rest.HasNoUnits();
}

bool RecognizeDelivery515(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment street;
  if (!SplitStreetBoxAndNumber(rest, street, workspace, parser)) return false;
  MarkDelivery(segment, passValue, 100, 60, street.GetWeight() + 1, street.GetHintMask() | D_DS);
  return true;
}

bool BuildDelivery515(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment number =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1);
  const TextSegment box = rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
  TextSegment street;
  std::uint32_t pass = kBothPasses;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  DeliveryTypeText(value) = box.GetText(0);
  DeliveryNumberText(value) = number.GetText(0);
  AddStreetPiece(results, street, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 515) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery515,
    &BuildDelivery515};

}  // namespace QV
