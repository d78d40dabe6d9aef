// Delivery-service rule 501: a Canadian post-box phrase, its number and an optional rural
// designator at the end ("PO BOX 12 RR 3").
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Reads a box phrase from the front and an optional rural designator from the end, which leaves
// the number in between. Recognizer and builder take the parts in the same order with the same
// predicates, so a change to one split has to be made in the other.
constexpr std::uint32_t kRuralStreetLevel = 2;

bool RecognizeDelivery501(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  // The result is ignored because the designator is optional. "PO BOX 12 RR 3" loses RR 3 here, so
  // the check below sees just 12.
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  if (rest.TakeLongestPrefixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).IsEmpty() ||
      !rest.IsEmpty()) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery501(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  DeliveryTypeText(value) = TakeBoxType(rest, workspace, parser).GetText(0);
  AddStreetPiece(results, rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1),
                 kRuralStreetLevel);
  // Must follow both takes, or the number would still contain the box phrase or the designator.
  DeliveryNumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 501) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery501,
    &BuildDelivery501};

}  // namespace QV
