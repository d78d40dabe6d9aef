// Delivery-service rule 150: a post-box phrase, its number and further words ("POSTFACH 12 34
// BERLIN", second pass).
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Works from the front: the post-box phrase, then the longest run of digit groups, and at least
// one token must still remain. "POSTFACH 12 34 BERLIN" gives POSTFACH, 12 34 and BERLIN. The build
// repeats these cuts in the same order, as each one starts where the last ended.
bool RecognizeDelivery150(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  // The second test refuses a phrase and number with nothing after them.
  if (rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  MarkDelivery(segment, passValue, 0, 70, 1);
  return true;
}

bool BuildDelivery150(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  DeliveryTypeText(value) = TakeBoxType(rest, workspace, parser).GetText(0);
  DeliveryNumberText(value) =
      rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).GetText(0);
  // The leading-text field takes the words that here stand after the number.
  DeliveryLeadingText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 150) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery150,
    &BuildDelivery150};

}  // namespace QV
