// Delivery-service rule 15 (CHE): a post-box phrase, a number marker and the
// number ("POSTFACH NR. 12").
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Cuts the post-box phrase and then a number marker from the front, and needs what remains to be a
// number. The marker is required: without one the rule fails even if a number follows the phrase.
// The build leaves the split to AssignTypeAndRest, run on the whole range again.
bool RecognizeDelivery15(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits()) return false;
  if (rest.TakeLongestPrefixWhere(&IsNumberSignToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  // The remainder is judged as one joined token, so a non-digit in any part of it fails the rule.
  // Emptiness is tested before the join.
  if (rest.HasNoUnits() || rest.GetJoinedToken().digitsOnly == 0) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery15(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  AssignTypeAndRest(segment, AsDelivery(token), workspace, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 15) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery15, &BuildDelivery15};

}  // namespace QV
